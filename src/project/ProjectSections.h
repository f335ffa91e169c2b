/*
 * Holds the text that opens each section, one constant per section, so the spelling lives in one
 * place. The project writer puts these strings out as whole lines, which makes them part of the
 * file format: editing one changes the files that are saved.
 */
#pragma once
// The header lines of the 23 sections of a project file, in file order.

namespace project
{

inline constexpr const char *SectionVersion = "VERSIONE UTILIZZATA";
inline constexpr const char *SectionCodeEdition = "NORMA UTILIZZATA";
inline constexpr const char *SectionOpeningArchive = "ARCHIVIO APERTURE";
inline constexpr const char *SectionSlabArchive = "ARCHIVIO SOLAI";
inline constexpr const char *SectionSlabBuildUp = "TIPOLOGIA SOLAI";
inline constexpr const char *SectionTieArchive = "ARCHIVIO TIRANTI";
inline constexpr const char *SectionMasonryArchive = "ARCHIVIO MURATURA";
inline constexpr const char *SectionPanels = "CARATTERISTICHE GEOMETRICHE PARETI";
inline constexpr const char *SectionSideWalls = "CARATTERISTICHE GEOMETRICHE AMMORSAMENTI";
inline constexpr const char *SectionOpenings = "CARATTERISTICHE APERTURE";
inline constexpr const char *SectionTies = "CARATTERISTICHE TIRANTI";
inline constexpr const char *SectionRoof = "CARATTERISTICHE COPERTURA";
inline constexpr const char *SectionCalcSettings = "CARATTERISTICHE DI CALCOLO";
// This text is also the start of the next header, so a search has to compare whole lines, not
// prefixes.
inline constexpr const char *SectionEc8 = "PARAMETRI SISMICI EC8";
inline constexpr const char *SectionEc8States = "PARAMETRI SISMICI EC8 SPETTRI SL";
inline constexpr const char *SectionNtc = "PARAMETRI SISMICI NTC08";
inline constexpr const char *SectionSism08 = "PARAMETRI SISMICI SISM08";
inline constexpr const char *SectionSlu = "PARAMETRI ALLO SLU";
inline constexpr const char *SectionSld = "PARAMETRI ALLO SLD";
// Both spectrum headers below begin with this text too, so the same whole-line comparison is
// needed.
inline constexpr const char *SectionRsl = "RSL";
inline constexpr const char *SectionCheckAnalysis = "Check Analisi";
inline constexpr const char *SectionRslSlv = "RSL SLV";
inline constexpr const char *SectionRslSld = "RSL SLD";

} // namespace project
