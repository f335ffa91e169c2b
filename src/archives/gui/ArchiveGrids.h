#pragma once
// The property grids of the archive editor, one builder per kind of record:
// each empties the grid and builds its rows from the record, with the row
// ids of archives/RecordFields.h. Rows are found again by id, and the name
// row by its position in the data category (row 10 for masonry, row 1
// otherwise).

#include "model/Records.h"
#include "texts/UiTexts.h"

#include <QString>

class QTreeWidgetItem;

namespace ui
{
class PropertyGrid;
}

namespace archives
{

void BuildMasonryGrid(ui::PropertyGrid &grid, const model::MasonryMaterial &m,
                      const texts::UiTexts &t, const std::string &codeEdition, char separator);
void BuildTieGrid(ui::PropertyGrid &grid, const model::TieType &tie, const texts::UiTexts &t,
                  char separator);
// The record must already be completed (CompleteSlabForGrid).
void BuildSlabGrid(ui::PropertyGrid &grid, const model::SlabType &s, const texts::UiTexts &t,
                   char separator);
void BuildOpeningGrid(ui::PropertyGrid &grid, const model::OpeningType &o, const texts::UiTexts &t,
                      char separator);

// The first row with this id, or nullptr.
QTreeWidgetItem *FindRow(const ui::PropertyGrid &grid, int id);

// The text of the name row of the kind's grid (1 masonry, 2 ties, 3 slabs, 4
// openings); empty when the grid has none.
QString NameRowText(const ui::PropertyGrid &grid, int kind);

// Row id given to the opening-kind list, which has no id of its own.
inline constexpr int RowOpeningKind = 3336;

} // namespace archives
