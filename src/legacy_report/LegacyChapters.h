#pragma once
// The chapters of the older, self-contained report ("Preview-Relazione"
// opened from code): plain lines of runs and tab-aligned tables, no dot
// leaders and no captions. Each chapter writes its Italian form when the
// language is exactly "ITA" and its English form otherwise, with the user's
// decimal separator, and returns (or appends) UTF-8 RTF source. Texts from
// the user (site, masonry and mechanism names) go through RtfEscape, so the
// picture markers "§" and "ç" appear only where the chapters put them.
//
//   Azione_Sismica      site data, SLV and SLD spectrum values, marker "§"
//   ParametriProgetto   the design criteria (contact point set back)
//   Materiali           masonry of every storey panel, design strengths
//   Geometria           width, height, thickness of every storey panel
//   Carichi             self weight and floor loads, the roof row
//   Carichi_orto        floor loads of the side walls
//   DescTiranti         every tie-rod of the storey panels
//   Tiranti_Verifiche   N_Ed against the three capacities; designed sizes
//   Cinematismi         every mechanism, named in the report's language, each
//                       ending in marker "ç"

#include "report/ReportContext.h"

#include <string>

namespace legacy_report
{

// The picture markers, UTF-8: the design spectra and the PGA chart; the
// 3-D views of the wall and of each mechanism.
inline constexpr const char *ChartMarker = "§";
inline constexpr const char *ViewMarker = "ç";

void Azione_Sismica(const report::ReportContext &ctx, std::string &text);
void ParametriProgetto(const report::ReportContext &ctx, std::string &text);
std::string Materiali(const report::ReportContext &ctx);
std::string Geometria(const report::ReportContext &ctx);
std::string Carichi(const report::ReportContext &ctx);
std::string Carichi_orto(const report::ReportContext &ctx);
std::string DescTiranti(const report::ReportContext &ctx);
std::string Tiranti_Verifiche(const report::ReportContext &ctx);
void Cinematismi(const report::ReportContext &ctx, std::string &text);

} // namespace legacy_report
