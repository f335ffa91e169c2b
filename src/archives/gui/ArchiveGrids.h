#pragma once
// The property grids of the archive editors, one builder per kind of record:
// each adds the kind's categories and rows, built from the record, after
// what the grid already holds, with the row ids of archives/RecordFields.h.
// Rows are found again by id, and the name row by its position in the data
// category (row 10 for masonry, row 1 otherwise).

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
// The tie-rod grid of the single-record editor: one category with the name
// (no id), the kind, the bar and plate sizes (the plate height included,
// read-only with the bar diameter and plate base and thickness for a
// tie-rod to design), the steel and the chain-rupture check box.
void BuildTieRecordGrid(ui::PropertyGrid &grid, const model::TieType &tie, const texts::UiTexts &t,
                        char separator);
enum class SlabRows {
    WithBuildUp, // the archive editor: slab kind and joist build-up, G1k computed for kinds 1, 2
    LoadsOnly,   // the single-record editor: the loads only, G1k always typed
};
// WithBuildUp: the record must already be completed (CompleteSlabForGrid).
void BuildSlabGrid(ui::PropertyGrid &grid, const model::SlabType &s, const texts::UiTexts &t,
                   char separator, SlabRows rows = SlabRows::WithBuildUp);
void BuildOpeningGrid(ui::PropertyGrid &grid, const model::OpeningType &o, const texts::UiTexts &t,
                      char separator);

// The first row with this id, or nullptr.
QTreeWidgetItem *FindRow(const ui::PropertyGrid &grid, int id);

// The text of the name row of the kind's grid (1 masonry, 2 ties, 3 slabs, 4
// openings) in its data category (0-based); empty when the grid has none.
QString NameRowText(const ui::PropertyGrid &grid, int kind, int category = 0);

// Row id given to the opening-kind list, which has no id of its own.
inline constexpr int RowOpeningKind = 3336;

} // namespace archives
