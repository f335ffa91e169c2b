#pragma once
// Column widths of the report's tables, chosen so that a reader never breaks
// a value inside its cell, whatever font it draws the report with.
//
// A table is its title row (bold), its unit row and its data rows. Titles
// may wrap between their words; a unit or a value stays whole on one line.
// Texts are measured with widths per character that are the wider of Arial
// (whose metrics Liberation Sans shares) and DejaVu Sans, the faces a reader
// on Windows or Debian draws the report's Arial with, so an estimate never
// falls short of what the reader needs.
//
// The layout tried first is the largest cell font, 9 pt down to 7 pt, at
// which every row fits the portrait text width; then the same in a landscape
// section. Every column is then at least as wide as its widest value and
// unit; the space left over widens the columns in proportion, so the table
// spans the text width. When no page holds every row whole even at 7 pt,
// the same search lets texts wrap between their words; only when the widest
// words of the columns together overrun the landscape page at 7 pt do the
// columns share it in proportion, and a long word may break.

#include <string>
#include <vector>

namespace docxwriter
{

// Cell margin left and right, twips (0.1 cm), set on every table.
inline constexpr int CellMarginTwips = 57;

// The estimated width of a UTF-8 text at `points`, in twips (1/20 pt).
double StringWidthTwips(const std::string &utf8, double points, bool bold);

struct TableLayout {
    int HalfPoints = 18;      // cell font size
    bool Landscape = false;   // in a landscape section
    std::vector<int> Columns; // widths in twips, one per column of the widest row
    int Width() const;        // their sum
};

// rows[0] the titles, rows[1] the units, then the data; rows may differ in
// length (a missing cell is empty). The text widths are those of a portrait
// and a landscape page, twips.
TableLayout LayOutTable(const std::vector<std::vector<std::string>> &rows, int portraitWidth,
                        int landscapeWidth);

} // namespace docxwriter
