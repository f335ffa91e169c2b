#pragma once
// The results windows' grids as Qt tables: a check grid (titles in column
// 0, states and ratios with their colours in column 1) and the tables of
// label, value and description rows.

#include "results/CheckGrids.h"
#include "results/MechanismReport.h"

#include <QColor>
#include <QSize>

#include <vector>

class QTableWidget;

namespace results
{

// A read-only table of plain text (under a frame's bold caption) in rows of
// one line, without row headers, selection or focus.
void UseCompactRows(QTableWidget &table);

// Columns of the layout's own width `designColumn` (pixels) when every
// header and cell fits in it; otherwise each column as wide as its header
// or widest cell, with what is left of `width` (pixels, the table's frame
// included) shared equally among them. A table too narrow for its texts
// scrolls instead of cutting them.
void FitColumnsToWidth(QTableWidget &table, int width, int designColumn = 0);

// As FitColumnsToWidth while the texts fit `width`; a table narrower than
// that wraps its cells' texts between words instead of scrolling: each
// column keeps room for its header and its widest word, and shares what is
// left of `width` by what its texts need beyond that, and each row grows to
// the lines its texts then take. Only a table too narrow even for its
// widest words scrolls.
void FitColumnsWrapping(QTableWidget &table, int width, int designColumn = 0);

// The room a table needs to show every column and row whole without
// scrolling: columns as wide as their texts, header, rows and frame, in
// pixels.
QSize TableContentSize(const QTableWidget &table);

// The colour of a cell; invalid for CellColour::None (the grid's own).
QColor CellQColor(CellColour colour);

// Writes rows 0.. of the table (the header row is the table's own).
void ShowCheckGrid(QTableWidget &table, const CheckGrid &grid);
void ShowReportRows(QTableWidget &table, const std::vector<MechanismReportRow> &rows);

} // namespace results
