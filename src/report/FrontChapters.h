#pragma once
// The first chapters of the report body: the normative reference, the
// seismic action and the design-criteria paragraph. Each returns UTF-8 RTF
// source for the composer.

#include "report/ReportContext.h"

#include <cstdint>
#include <string>

namespace report
{

// The paragraph naming the code of an edition ("NTC08", "NTC18", "EC8") in
// the report's language; null for any other edition. Each Italian edition
// cites its own circular (617/2009 or 7/2019) in both languages.
const char *NormativeText(const std::string &edition, bool italian);

// "Tipo A" .. "Tipo E" ("Type A" ..) for soil categories 1..5; empty
// otherwise.
std::string SoilCategoryText(std::int16_t category, bool italian);

// The title and the paragraph naming the code. An edition other than the
// three gives the title alone.
std::string WriteNormativeReference(const ReportContext &ctx);

// The mechanism families computed with the contact point set back (a flag
// is on only at -1). English reports open with the safety-factor line; an
// Italian report with every flag off gets an empty text.
std::string WriteDesignCriteria(const ReportContext &ctx);

// "Parametri sismici di Progetto": the confirmed site input (Italian code
// first, else Eurocode 8), the SLC, SLV and SLD spectrum parameters, the
// design-spectrum picture "$imm01$" and its caption. Advances the figure
// number; when that fails it says "Impossibile Generare Sismica" and returns
// the text written so far.
std::string WriteSeismicAction(ReportContext &ctx);

} // namespace report
