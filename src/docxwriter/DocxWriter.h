#pragma once
// veltora-docx: builds the DOCX calculation report from the files the
// program's DOCX export leaves in its work folder. It reads the directive
// "dir.txt" (one instruction per line):
//   <Nomefile>     TAB the .docx to write
//   <Frontespizio> TAB the front-page template; its package (styles, page
//                      set-up) becomes the report's, its body the first page
//   <ImmagineINS>  TAB template;picture; $placeholder$; caption;...
//                      the template's body follows the front page, each
//                      paragraph holding a placeholder replaced by its
//                      picture (24-bit BMP, stored as PNG) and caption
//   <TabellaAPP>   TAB a table: title row, unit row, a row of zeros, then
//                      data rows, fields joined by "; " (the unit row by ";");
//                      the titles "psi2" and "eps" are shown as the Greek
//                      letters they stand for (psi with index 2, epsilon)
// The tables follow under the heading of "02_dati_str.docx" when that
// template stands beside the front page. Each has its grid of column widths
// fitted to its contents (TableLayout.h); one too wide for the front page's
// portrait text width stands in a landscape section of its own.
//
// The export writes the directive and the tables in UTF-8, so names in any
// script reach the report as typed. Older versions wrote them in
// Windows-1252: each file is read as UTF-8 when its bytes are well-formed
// UTF-8 and as Windows-1252 otherwise (model::Utf8OrCp1252ToUtf8), so the
// work folder of an older export still gives its accented names whole.
//
// The report is written as every file of the program is (model/FileReplace.h):
// a report the user may not write is refused, one that is replaced keeps its
// mode and owner, a link is written through, and a failure leaves the old
// report whole. Before it replaces the old report, the new one is read back
// and every XML part of it checked (XmlCheck.h): a report that a word
// processor could not load is never reported as made. Its messages name the
// file that could not be read or written and the reason, in the language
// given ("ITA" or "ENG").

#include <string>
#include <vector>

namespace docxwriter
{

struct DirectivePicture {
    std::string File;        // BMP path
    std::string Placeholder; // e.g. "$imm3d$"
    std::string Caption;
};

struct Directive {
    std::string ReportPath;
    std::string FrontPage;
    std::string PictureTemplate;
    std::vector<DirectivePicture> Pictures;
    std::vector<std::string> Tables;
};

// Reads a file of the work folder, the directive or a table, as UTF-8 text
// (see above). False when it cannot be read, with `error` saying why in
// `language`.
bool ReadExportFile(const std::string &path, std::string &utf8Text, const std::string &language,
                    std::string &error);

// Parses the directive (UTF-8 text). False with a message when a line is not
// one of the four instructions, or the report or front page is missing.
bool ParseDirective(const std::string &text, Directive &directive, std::string &error);

// One CSV table of the export: its rows of fields, the first two the title
// and unit rows; the row of zeros is dropped.
std::vector<std::vector<std::string>> ReadExportTable(const std::string &utf8Text);

// A 24-bit uncompressed BMP (bottom-up or top-down) as a PNG file's bytes.
// False when the bytes are not such a bitmap.
bool BmpToPng(const std::string &bmp, std::string &png, int &width, int &height);

// Text made safe inside an XML element or attribute: & < > " escaped,
// control characters made spaces (the tab kept), and U+FFFE, U+FFFF, an
// encoded surrogate or bytes that are not UTF-8, none of which XML allows,
// each made U+FFFD, the replacement character.
std::string XmlText(const std::string &text);

// Writes the report the directive names; a picture that cannot be read is
// named in its place. False with a message in `language` when a template or
// table cannot be read, the report cannot be written, or a part of it is not
// well-formed XML (a template broken by hand); no half-written report is
// left behind, and a report that may not be replaced is kept.
bool BuildDocx(const Directive &directive, const std::string &language, std::string &error);

} // namespace docxwriter
