#pragma once
// veltora-docx: builds the DOCX calculation report from the files the
// program's DOCX export leaves in its work folder. It reads the directive
// "dir.txt" (Windows-1252, one instruction per line):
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

// Parses the directive (UTF-8 text). False with a message when a line is not
// one of the four instructions, or the report or front page is missing.
bool ParseDirective(const std::string &text, Directive &directive, std::string &error);

// One CSV table of the export: its rows of fields, the first two the title
// and unit rows; the row of zeros is dropped.
std::vector<std::vector<std::string>> ReadExportTable(const std::string &utf8Text);

// A 24-bit uncompressed BMP (bottom-up or top-down) as a PNG file's bytes.
// False when the bytes are not such a bitmap.
bool BmpToPng(const std::string &bmp, std::string &png, int &width, int &height);

// Text made safe inside an XML element or attribute.
std::string XmlText(const std::string &text);

// Writes the report the directive names; a picture that cannot be read is
// named in its place. False with a message when a template or table cannot be read or the report
// cannot be written; no half-written report is left behind.
bool BuildDocx(const Directive &directive, std::string &error);

} // namespace docxwriter
