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

// Fits a table's columns to `width` (pixels, the table's frame included).
// While every header and cell fits on one line: columns of the layout's own
// width `designColumn` (pixels) when each text fits in it, otherwise each
// column as wide as its header or widest cell, with what is left of
// `width` shared equally among them, rows and header of one line. A table
// narrower than that wraps its headers' and cells' texts between words
// instead of scrolling or cutting them: each column keeps room for the
// widest word of its header and cells, and shares what is left of `width`
// by what its texts need beyond that; each row and the header grow to the
// lines their texts then take. Only a table narrower than
// TableLeastWidth scrolls.
void FitColumnsWrapping(QTableWidget &table, int width, int designColumn = 0);

// The least width (pixels, frame included) at which FitColumnsWrapping
// shows every text of a table whole: each column as wide as the widest
// word of its header and cells.
int TableLeastWidth(const QTableWidget &table);

// The room a table needs to show every column and row whole without
// scrolling: columns as wide as their texts on one line, frame included;
// header and rows as high as they are now, in pixels.
QSize TableContentSize(const QTableWidget &table);

// The colour of a cell; invalid for CellColour::None (the grid's own).
QColor CellQColor(CellColour colour);

// Writes rows 0.. of the table (the header row is the table's own).
void ShowCheckGrid(QTableWidget &table, const CheckGrid &grid);
void ShowReportRows(QTableWidget &table, const std::vector<MechanismReportRow> &rows);

} // namespace results
