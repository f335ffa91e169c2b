#pragma once
// The results windows' grids as Qt tables: a check grid (titles in column
// 0, states and ratios with their colours in column 1) and the tables of
// label, value and description rows.

#include "results/CheckGrids.h"
#include "results/MechanismReport.h"

#include <QColor>

#include <vector>

class QTableWidget;

namespace results
{

// A read-only table of plain text (under a frame's bold caption) in rows of
// one line, without row headers, selection or focus.
void UseCompactRows(QTableWidget &table);

// The colour of a cell; invalid for CellColour::None (the grid's own).
QColor CellQColor(CellColour colour);

// Writes rows 0.. of the table (the header row is the table's own).
void ShowCheckGrid(QTableWidget &table, const CheckGrid &grid);
void ShowReportRows(QTableWidget &table, const std::vector<MechanismReportRow> &rows);

} // namespace results
