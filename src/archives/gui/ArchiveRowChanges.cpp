/*
 * Carries an edited grid row into the editor's working copy of the record. RowChanged picks the
 * handler by archive kind, and the handler looks at the row id: choices and check boxes are stored
 * directly or through functions that derive further values, while the other rows go to a
 * Type...Number function whose FieldResult comes back through ShowFieldResult. The archives
 * themselves are not written here. Rebuild may clear the grid and its items, so it comes last in
 * each path and the item is not used after it.
 */
#include "archives/gui/ArchiveRowChanges.h"

#include "archives/gui/ArchiveGrids.h"
#include "model/Format.h"
#include "model/UserDialogs.h"
#include "model/gui/PropertyGrid.h"

#include <QTreeWidgetItem>

#include <array>

namespace archives
{

namespace
{

QString Q(const std::string &s)
{
    return QString::fromStdString(s);
}

std::string Typed(const QTreeWidgetItem *item)
{
    return ui::PropertyGrid::Value(item).toStdString();
}

} // namespace

// A missing row and a text that is no number both give 0, so a caller cannot tell them from a row
// whose code is 0.
std::int16_t RowCode(const QTreeWidgetItem *item)
{
    return item != nullptr ? static_cast<std::int16_t>(ui::PropertyGrid::Value(item).toInt()) : 0;
}

// A missing row counts as unticked, which lets the masonry handler ask for all its improvement
// rows without first checking which of them the grid shows.
bool RowTicked(const QTreeWidgetItem *item)
{
    return item != nullptr && ui::PropertyGrid::Value(item) == QStringLiteral("1");
}

void WarnRejected(const RowChangeContext &c, const FieldResult &result)
{
    c.Dialogs.Message(WarningTitle,
                      RejectionText(result, c.Texts.InputWarningTexts[0], c.Texts.Language,
                                    c.Session.DecimalSeparator),
                      model::MsgIcon::Warning, model::MsgButtons::Ok);
}

void ShowFieldResult(const RowChangeContext &c, QTreeWidgetItem *item, const FieldResult &result)
{
    // An ignored entry leaves the row, the grid and the working copy's display as they are: no
    // text is written back and no rebuild is asked for.
    if (result.Change == FieldChange::Ignored)
        return;
    // The text goes into the row before the warning opens, so the grid already shows the outcome
    // while the message is on screen.
    c.Grid.SetValue(item, Q(result.Shown));
    if (result.Change == FieldChange::Rejected)
        WarnRejected(c, result);
    // Comes after SetValue because a rebuild can destroy the item.
    if (result.Rebuild)
        c.Rebuild();
}

void RowChanged(const RowChangeContext &c, ArchiveKind kind, QTreeWidgetItem *item, int id)
{
    switch (kind) {
    case model::ArchiveMasonry:
        MasonryRowChanged(c, item, id);
        break;
    case model::ArchiveTies:
        TieRowChanged(c, item, id);
        break;
    case model::ArchiveSlabs:
        SlabRowChanged(c, item, id);
        break;
    case model::ArchiveOpenings:
        OpeningRowChanged(c, item, id);
        break;
    default:
        break;
    }
}

void MasonryRowChanged(const RowChangeContext &c, QTreeWidgetItem *item, int id)
{
    model::MasonryMaterial &m = c.Editor.MasonryWorkingCopy;
    const char sep = c.Session.DecimalSeparator;
    // The two rows work as a pair: whichever changed, both codes are read from the grid and handed
    // over together. The GammaM row is then rewritten from the working copy, without a rebuild.
    if (id == RowMaterialCategory || id == RowExecutionClass) {
        ChooseMasonryCategory(m, RowCode(FindRow(c.Grid, RowMaterialCategory)),
                              RowCode(FindRow(c.Grid, RowExecutionClass)));
        if (QTreeWidgetItem *gamma = FindRow(c.Grid, RowGammaM))
            c.Grid.SetValue(gamma, Q(model::FormatFixed2(m.GammaM, sep)));
    } else if (id == RowMasonryType) {
        m.MasonryType = RowCode(item);
        c.Rebuild();
    } else if (id >= RowFirstImprovement && id <= RowLastImprovement) {
        // The improvement rows have consecutive ids, so row k is RowFirstImprovement + k for k
        // from 0 to 6. One changed tick makes all seven be read again, since TickImprovements
        // takes the whole set and returns which options are locked.
        std::array<bool, 7> ticked{};
        for (int k = 0; k < 7; ++k)
            ticked[static_cast<std::size_t>(k)] =
                RowTicked(FindRow(c.Grid, RowFirstImprovement + k));
        const std::array<bool, 7> locked = TickImprovements(m, ticked, c.Session.CodeEdition);
        // Only options 2 and 5 are written back, with the tick now held in the working copy and
        // their locked state. The correction factor row below follows from the same call.
        for (int k : {2, 5}) {
            if (QTreeWidgetItem *option = FindRow(c.Grid, RowFirstImprovement + k)) {
                c.Grid.SetValue(option, m.Improvements[static_cast<std::size_t>(k)] != 0
                                            ? QStringLiteral("1")
                                            : QStringLiteral("0"));
                c.Grid.SetReadOnly(option, locked[static_cast<std::size_t>(k)]);
            }
        }
        if (QTreeWidgetItem *factor = FindRow(c.Grid, RowCorrectionFactor))
            c.Grid.SetValue(factor, Q(model::FormatFixed2(m.CorrectionFactor, sep)));
    } else if (id == RowKnowledgeLevel) {
        ChooseKnowledgeLevel(m, RowCode(item));
    } else {
        ShowFieldResult(c, item, TypeMasonryNumber(m, id, Typed(item), sep, c.GammaMMaximum));
    }
}

void TieRowChanged(const RowChangeContext &c, QTreeWidgetItem *item, int id)
{
    // Names, choices and ticks are stored at once; only the numbers in the default branch can be
    // rejected and bring up a warning.
    model::TieType &t = c.Editor.TieTypeWorkingCopy;
    switch (id) {
    case RowTieName:
        t.Name = ArchiveName(Typed(item));
        break;
    case RowPlateShape:
        ChoosePlateShape(t, RowCode(item));
        break;
    case RowTieKind:
        t.TieKind = RowCode(item);
        break;
    case RowOnlyChainRupture:
        t.OnlyChainRupture = RowTicked(item) ? model::True : model::False;
        break;
    case RowRigidPlate:
        t.RigidPlate = RowTicked(item) ? model::True : model::False;
        break;
    default:
        ShowFieldResult(c, item, TypeTieNumber(t, id, Typed(item), c.Session.DecimalSeparator));
        break;
    }
}

void SlabRowChanged(const RowChangeContext &c, QTreeWidgetItem *item, int id)
{
    model::SlabType &s = c.Editor.SlabWorkingCopy;
    if (id == RowUseCategory) {
        ChooseUseCategory(s, RowCode(item));
        c.Rebuild();
    } else if (id == RowSlabKind) {
        s.SlabKind = RowCode(item);
        c.Rebuild();
    } else {
        const FieldResult r = TypeSlabNumber(s, id, Typed(item), c.Session.DecimalSeparator);
        // The joist rows rebuild the grid, which shows the stored value.
        if (r.Rebuild && r.Change != FieldChange::Ignored) {
            if (r.Change == FieldChange::Rejected)
                WarnRejected(c, r);
            // Returning here keeps ShowFieldResult from writing into an item the rebuild may have
            // removed, and from rebuilding a second time. An ignored entry skips this branch even
            // if it asks for a rebuild, and ShowFieldResult then leaves it alone.
            c.Rebuild();
            return;
        }
        ShowFieldResult(c, item, r);
    }
}

void OpeningRowChanged(const RowChangeContext &c, QTreeWidgetItem *item, int id)
{
    model::OpeningType &o = c.Editor.OpeningWorkingCopy;
    if (id == RowOpeningKind)
        o.Kind = RowCode(item);
    else
        ShowFieldResult(c, item, TypeOpeningNumber(o, id, Typed(item), c.Session.DecimalSeparator));
}

} // namespace archives
