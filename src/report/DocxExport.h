#pragma once
// The files the DOCX report export hands to its writer program, veltora-docx:
// the directive "dir.txt", copies of the three DOCX templates and four CSV
// tables of the wall, all in one private work folder. The writer reads the
// directive and builds the .docx; what it receives is fixed here.
//
// Directive lines (UTF-8, CR LF, pieces joined without separators, W the
// work folder):
//   <Nomefile>     TAB report name                                  always
//   <Frontespizio> TAB W/00_frontespizio_ita.docx                   always
//   <ImmagineINS>  TAB W/01_dati_str.docx;W/imm3d.bmp; $imm3d$; Parete 3D;
//                      W/imm001.bmp; $imm001$; Prospetto Frontale;
//                      W/imm002.bmp; $imm002$; Prospetto Laterale;  "Geometria"
//   <TabellaAPP>   TAB W/Tabella Geometria.csv                      "Geometria"
//   <TabellaAPP>   TAB W/Tabella Apertura.csv      "Aperture" and openings exist
//   <TabellaAPP>   TAB W/Tabella Tiranti.csv  "Tirante/cordolo" and ties exist
//   <TabellaAPP>   TAB W/Tabella Solai.csv      "Solai" and floor slabs exist
//
// Tables (UTF-8, CR LF): title row, unit row, a row of zeros (one per
// column), then one line per row with its fields joined by "; ". Reals as
// FormatDot2 ("0.00", always "."), except the steel modulus and strength of
// the ties table in scientific notation with the user's separator.

#include "model/ModelState.h"
#include "model/UserDialogs.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace report
{

// The check boxes of the export's options window, entries 1 to 13 (0 is not
// used), each 0 clear or 1 ticked. The export reads entries 3 "Geometria",
// 6 "Aperture", 7 "Tirante/cordolo" and 8 "Solai".
using ReportOptionArray = std::array<std::int16_t, 14>;
inline constexpr int OptionGeometry = 3;
inline constexpr int OptionOpenings = 6;
inline constexpr int OptionTies = 7;
inline constexpr int OptionSlabs = 8;

// Title and unit rows of the four tables.
struct CsvHeaderTexts {
    std::string GeometryTitles, GeometryUnits;
    std::string OpeningTitles, OpeningUnits;
    std::string TieTitles, TieUnits;
    std::string SlabTitles, SlabUnits;
};

// What one export works with: the work folder (no trailing separator), the
// directive's path and the stored options.
struct DocxExportState {
    std::string WorkFolder;    // `DocxWorkFolder`
    std::string DirectivePath; // `DocxDirectivePath`
    ReportOptionArray Options{};
};

inline constexpr const char *DocxTemplateNames[3] = {"00_frontespizio_ita.docx", "01_dati_str.docx",
                                                     "02_dati_str.docx"};
inline constexpr const char *DocxPictureNames[3] = {"imm3d.bmp", "imm001.bmp", "imm002.bmp"};
inline constexpr const char *DocxTableNames[4] = {"Tabella Geometria.csv", "Tabella Apertura.csv",
                                                  "Tabella Tiranti.csv", "Tabella Solai.csv"};

// The title and unit rows of the four tables. Every export writes them, in
// either report language: the DOCX has one set of captions and templates.
void SetCsvHeaders(CsvHeaderTexts &headers);

// n times "0" joined by ";" ("0;0;0" for 3); empty for n <= 0.
std::string CsvZeroRow(int n);

// Whether a report name can go into the directive: not empty and one line
// (no CR or LF); any character may stand in it. An empty text when it can,
// otherwise the message to show.
std::string CheckDocxReportName(const std::string &reportName);

// The directive's text. The counts decide the table lines as the header
// comment gives.
struct DirectiveCounts {
    int Openings = 0;
    int Ties = 0; // to verify plus to design
    int FloorSlabs = 0;
};
std::string DocxDirectiveText(const std::string &workFolder, const std::string &reportName,
                              const ReportOptionArray &options, const DirectiveCounts &counts);

// The four tables' texts, one line per vector element without its line
// end. decimalSeparator is the user's, for the scientific columns.
std::vector<std::string> GeometryCsvLines(const model::WallModel &model,
                                          const CsvHeaderTexts &headers);
std::vector<std::string> OpeningsCsvLines(const model::WallModel &model,
                                          const CsvHeaderTexts &headers);
std::vector<std::string> TiesCsvLines(const model::WallModel &model, const CsvHeaderTexts &headers,
                                      char decimalSeparator);
std::vector<std::string> SlabsCsvLines(const model::WallModel &model,
                                       const CsvHeaderTexts &headers);

// Sets DirectivePath, copies the three templates from
// programFolder/Data/recordQVX/ITA into the work folder (a failed copy says
// "Error copying file" and the export goes on) and writes "dir.txt". False,
// with "Impossibile Creare Direttiva" shown, when the directive cannot be
// written. Each failure names the file that could not be read or written
// and the system's reason, in `language` ("ITA" or "ENG"): on a full disk
// the copy in the work folder, never the template it comes from.
bool WriteDocxDirective(DocxExportState &state, const std::string &programFolder,
                        const std::string &reportName, const model::WallModel &model,
                        const std::string &language, model::UserDialogs &dialogs);

// Writes the four tables in order, each with its title and unit rows; each
// failure is shown with its own message, the file and the reason (in
// `language`), and the next table is still written. Returns how many were
// written.
int WriteDocxTables(const DocxExportState &state, const model::WallModel &model,
                    char decimalSeparator, const std::string &language,
                    model::UserDialogs &dialogs);

// Every file name an export writes into the work folder, so that the
// clean-up deletes those and nothing else.
std::vector<std::string> DocxExportFileNames();

// Deletes the export's own files from the work folder, then the folder when it
// is left empty. Does nothing for an empty path or one that is not a folder.
// A file that cannot be deleted asks Abort, Retry or Ignore.
void ClearDocxWorkFolder(const std::string &folder, model::UserDialogs &dialogs);

} // namespace report
