#pragma once
// What a change of a row of an archive grid does to the working copy of its
// kind, shared by the archive editor and the single-record editor: typed
// numbers checked (with the warning of a rejected value), choices with the
// values derived from them, check boxes. A change that needs the grid built
// again calls the window's rebuild.

#include "archives/ArchiveEditor.h"
#include "archives/RecordFields.h"
#include "texts/UiTexts.h"

#include <cstdint>
#include <functional>

class QTreeWidgetItem;

namespace model
{
class UserDialogs;
}

namespace ui
{
class PropertyGrid;
}

namespace archives
{

struct RowChangeContext {
    ui::PropertyGrid &Grid;
    ArchiveEditorState &Editor;
    const model::Session &Session;
    const texts::UiTexts &Texts;
    model::UserDialogs &Dialogs;
    std::function<void()> Rebuild; // builds the grid again from the working copy
    float GammaMMaximum = ArchiveGammaMMaximum;
};

// The code of a list row, the state of a check-box row.
std::int16_t RowCode(const QTreeWidgetItem *item);
bool RowTicked(const QTreeWidgetItem *item);

// The warning of a rejected value, with the range line when the physical
// range refused it.
void WarnRejected(const RowChangeContext &c, const FieldResult &result);

// A typed number's outcome shown in its row (and warned of when rejected);
// the grid is built again when the row asks for it.
void ShowFieldResult(const RowChangeContext &c, QTreeWidgetItem *item, const FieldResult &result);

// Dispatches to the kind's handler below.
void RowChanged(const RowChangeContext &c, ArchiveKind kind, QTreeWidgetItem *item, int id);

void MasonryRowChanged(const RowChangeContext &c, QTreeWidgetItem *item, int id);
void TieRowChanged(const RowChangeContext &c, QTreeWidgetItem *item, int id);
void SlabRowChanged(const RowChangeContext &c, QTreeWidgetItem *item, int id);
void OpeningRowChanged(const RowChangeContext &c, QTreeWidgetItem *item, int id);

} // namespace archives
