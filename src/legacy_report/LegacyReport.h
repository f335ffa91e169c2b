#pragma once
// The older report as one document: the chapters in their fixed order, the
// pictures at the markers the chapters leave, and the file it saves.
//
//   1. header, A4 page set-up, right tab stops 2.5 5 8 10.5 13.5 15.5 cm ("NTC08") or
//      2.5 5 8 11.5 14.5 17 cm (other editions)
//   2. normative reference title and paragraph (none for an unknown edition)
//   3. Azione_Sismica (ends in the spectra marker "§"), ParametriProgetto
//   4. Materiali, Geometria + the wall's view marker "ç", Carichi
//   5. "\pard", stops 3 5.5 7.5 cm, Carichi_orto
//   6. "\pard", stops 3.21 .. 17.5 cm; DescTiranti when there are tie-rods
//      to verify or design (CountTies 0 + 1 > 0)
//   7. "\pard", stops 3.8 .. 15.1 cm; Tiranti_Verifiche under the same test
//   8. Cinematismi (a view marker per mechanism), the PGA chart marker "§"
//   9. closing
// Each marker becomes a placeholder of its own before the pictures are
// drawn, so a picture that cannot be drawn leaves its own place empty and
// every later picture still lands at its own marker.

#include "report/ReportContext.h"
#include "report/ReportPictures.h"

#include <string>
#include <vector>

namespace legacy_report
{

// The body as Windows-1252 RTF bytes, markers included. Reads the state,
// changes nothing.
std::string ComposeLegacyReport(const report::ReportContext &ctx);

// Turns the markers of a composed body into placeholders, in text order:
// the first "§" the design spectra, the second the PGA chart of the
// mechanisms (both 6735 x 4215 twips); the first "ç" the 3-D view of the
// wall, each later one the view of the next mechanism (6700 x 8650 twips).
// Returns the slots for InsertReportImages, in the order they are drawn.
std::vector<report::PictureSlot> LegacyPictureSlots(std::string &body);

// What Save writes: the body (pictures in), after the front page when
// includeFront and a front page was read, and followed by the validation
// text when includeValidation and it was read. Each joined part follows a
// line break, a space and a line break.
std::string LegacyReportFile(const std::string &front, const std::string &body,
                             const std::string &validation, bool includeFront,
                             bool includeValidation);

} // namespace legacy_report
