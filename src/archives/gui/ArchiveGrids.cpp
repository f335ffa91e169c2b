/*
 * Turns a record into captioned rows of a property grid: numbers become text with the session's
 * decimal separator, choices become lists of codes, and flags become check boxes. The builders
 * share the small row helpers and only read the record. Most rows carry an id by which a changed
 * row is recognised and FindRow finds it, while NameRowText relies on the name's position. Several
 * loops derive caption index and id from one counter, so the order of values, captions and ids
 * must stay in step.
 */
#include "archives/gui/ArchiveGrids.h"

#include "archives/RecordFields.h"
#include "model/Format.h"
#include "model/gui/PropertyGrid.h"

#include <QTreeWidgetItem>

namespace archives
{

namespace
{

using ui::PropertyGrid;
using ui::PropertyKind;

QString Q(const std::string &s)
{
    return QString::fromStdString(s);
}

QString Fixed2(float v, char separator)
{
    return Q(model::FormatFixed2(v, separator));
}

// An id of 0 means the row gets none: it is shown but cannot be looked up by id.
QTreeWidgetItem *Row(PropertyGrid &grid, QTreeWidgetItem *category, PropertyKind kind,
                     const std::string &caption, const QString &value, int id)
{
    QTreeWidgetItem *item = grid.AddItem(category, kind, Q(caption), value);
    if (id != 0)
        PropertyGrid::SetId(item, id);
    return item;
}

// Choice k shows texts[first + k] and stands for code firstCode + k. With first 10, count 3 and
// firstCode 0, elements 10 to 12 stand for codes 0 to 2. The table must hold at least first +
// count elements, as the index is not checked.
QTreeWidgetItem *ListRow(PropertyGrid &grid, QTreeWidgetItem *category, const std::string &caption,
                         int value, int id, const std::vector<std::string> &texts, int first,
                         int count, int firstCode)
{
    QTreeWidgetItem *item = grid.AddItem(category, PropertyKind::List, Q(caption));
    for (int k = 0; k < count; ++k)
        grid.AddChoice(item, Q(texts[static_cast<std::size_t>(first + k)]), firstCode + k);
    // The value is the code written as a number, not the text of the choice or its place in the
    // list.
    grid.SetValue(item, QString::number(value));
    if (id != 0)
        PropertyGrid::SetId(item, id);
    return item;
}

// The flag is kept as the text "1" or "0", so a check box compares and reads back like any other
// row.
QTreeWidgetItem *CheckRow(PropertyGrid &grid, QTreeWidgetItem *category, const std::string &caption,
                          bool on, int id)
{
    QTreeWidgetItem *item =
        Row(grid, category, PropertyKind::Boolean, caption, on ? QStringLiteral("1") : "0", id);
    grid.SetCheckBoxStyle(item, true);
    return item;
}

QTreeWidgetItem *Category(PropertyGrid &grid, const std::string &caption)
{
    QTreeWidgetItem *category = grid.AddCategory(Q(caption));
    grid.SetExpanded(category, true);
    return category;
}

} // namespace

void BuildMasonryGrid(PropertyGrid &grid, const model::MasonryMaterial &m, const texts::UiTexts &t,
                      const std::string &codeEdition, char sep)
{
    QTreeWidgetItem *c = Category(grid, t.PanelGridTexts[21]);
    // The order is fixed by captions 34 to 42 and by the ids counted up from RowFMin: m.EMin, at
    // index 4, gets caption 38 and id RowFMin + 4. A value moved here would appear under another's
    // caption and id.
    const float values[] = {m.FMin, m.FMax, m.Tau0Min, m.Tau0Max,   m.EMin,
                            m.EMax, m.GMin, m.GMax,    m.UnitWeight};
    for (int k = 0; k < 9; ++k)
        Row(grid, c, PropertyKind::Text, t.ArchiveFieldTexts[static_cast<std::size_t>(34 + k)],
            Fixed2(values[k], sep), RowFMin + k);
    // Nine rows come before the name, which makes it row 10, where NameRowText looks for it. A row
    // added above it, or a change of order, would make Apply take another row's text as the name.
    Row(grid, c, PropertyKind::Text, t.ArchiveFieldTexts[43], Q(m.Name), 0);
    const bool ntc08 = codeEdition == "NTC08";
    const int types = MasonryTypeChoices(codeEdition);
    // The codes start from 1 here, unlike the other lists, so element 0 of the table stands for
    // type 1. How many types are offered depends on the code edition.
    ListRow(grid, c, t.ArchiveFieldTexts[44], m.MasonryType, RowMasonryType,
            ntc08 ? t.MasonryTypeTexts2008 : t.MasonryTypeTexts2018, 0, types, 1);
    // Other editions get no improvement rows at all, so code that looks for one of them must
    // expect nullptr from FindRow.
    if (codeEdition == "NTC08" || codeEdition == "NTC18") {
        QTreeWidgetItem *heading =
            Row(grid, c, PropertyKind::Heading,
                t.MasonryFieldTexts[0] + t.ArchiveFieldTexts[ntc08 ? 33 : 50], QString(), 0);
        grid.SetExpanded(heading, true);
        const bool locked = ImprovementsLocked(m, codeEdition);
        // Captions start at element 1 in both tables, so box k pairs Improvements[k] with element
        // k + 1 and id RowFirstImprovement + k.
        for (int k = 0; k < 7; ++k) {
            const std::string &caption =
                ntc08 ? t.MasonryFieldTexts[static_cast<std::size_t>(k + 1)]
                      : t.CorrectionFactorTexts[static_cast<std::size_t>(k + 1)];
            QTreeWidgetItem *option =
                CheckRow(grid, c, caption, m.Improvements[static_cast<std::size_t>(k)] != 0,
                         RowFirstImprovement + k);
            // Locked boxes still show their state; they just cannot be changed.
            grid.SetReadOnly(option, locked);
        }
    }
    Row(grid, c, PropertyKind::Text, t.ArchiveFieldTexts[48], Fixed2(m.CorrectionFactor, sep),
        RowCorrectionFactor);
    grid.SetExpanded(Row(grid, c, PropertyKind::Heading, t.MasonryFieldTexts[9], QString(), 0),
                     true);
    // One table supplies both captions and choices: elements 10 to 12 are the choices here and 13
    // is the caption, and the next two lists take theirs from 16 to 18 and from 20 to 21.
    ListRow(grid, c, t.MasonryFieldTexts[13], m.KnowledgeLevel, RowKnowledgeLevel,
            t.MasonryFieldTexts, 10, 3, 0);
    ListRow(grid, c, t.MasonryFieldTexts[15], m.MaterialCategory, RowMaterialCategory,
            t.MasonryFieldTexts, 16, 3, 0);
    ListRow(grid, c, t.MasonryFieldTexts[19], m.ExecutionClass, RowExecutionClass,
            t.MasonryFieldTexts, 20, 2, 0);
    Row(grid, c, PropertyKind::Text, t.MasonryFieldTexts[22], Fixed2(m.GammaM, sep), RowGammaM);
}

void BuildTieGrid(PropertyGrid &grid, const model::TieType &tie, const texts::UiTexts &t, char sep)
{
    // The record has no field for the plate's shape: it is read from the height, and zero or less
    // means circular. The shape list, the caption of the plate base and the window's picture all
    // follow from this.
    const bool circular = tie.PlateHeight <= 0;
    // With tie kind 2 the bar diameter and the plate base are shown but cannot be typed.
    const bool designed = tie.TieKind == 2;
    QTreeWidgetItem *c1 = Category(grid, t.ArchiveFieldTexts[18]);
    Row(grid, c1, PropertyKind::Text, t.ArchiveFieldTexts[4], Q(tie.Name), RowTieName);
    ListRow(grid, c1, t.ArchiveFieldTexts[52], circular ? 1 : 0, RowPlateShape, t.ArchiveFieldTexts,
            53, 2, 0);
    ListRow(grid, c1, t.ArchiveFieldTexts[19], tie.TieKind, RowTieKind, t.ArchiveFieldTexts, 20, 3,
            0);
    Row(grid, c1, PropertyKind::Text, t.ArchiveFieldTexts[23], Fixed2(tie.Pretension, sep),
        RowPretension);

    QTreeWidgetItem *c2 = Category(grid, t.ArchiveFieldTexts[67]);
    grid.SetReadOnly(Row(grid, c2, PropertyKind::Text, t.ArchiveFieldTexts[24],
                         Fixed2(tie.Diameter, sep), RowDiameter),
                     designed);
    Row(grid, c2, PropertyKind::Text, t.ArchiveFieldTexts[25], Fixed2(tie.Length, sep), RowLength);
    Row(grid, c2, PropertyKind::Text, t.ArchiveFieldTexts[29], Fixed2(tie.SteelStrength, sep),
        RowSteelStrength);
    // Strains are small, so this row has four decimals: 0.0015 would lose its digits with two.
    Row(grid, c2, PropertyKind::Text, t.ArchiveFieldTexts[30],
        Q(model::FormatFixed4(tie.UltimateStrain, sep)), RowUltimateStrain);
    Row(grid, c2, PropertyKind::Text, t.ArchiveFieldTexts[31], Fixed2(tie.SteelModulus, sep),
        RowSteelModulus);

    QTreeWidgetItem *c3 = Category(grid, t.ArchiveFieldTexts[68]);
    // One field serves both shapes and only the caption changes. The plate height has no row in
    // this grid; the shape list stands in for it.
    grid.SetReadOnly(Row(grid, c3, PropertyKind::Text, t.ArchiveFieldTexts[circular ? 51 : 27],
                         Fixed2(tie.PlateBase, sep), RowPlateBase),
                     designed);
    Row(grid, c3, PropertyKind::Text, t.ArchiveFieldTexts[28], Fixed2(tie.PlateThickness, sep),
        RowPlateThickness);
    Row(grid, c3, PropertyKind::Text, t.ArchiveFieldTexts[64], Fixed2(tie.RibThickness, sep),
        RowRibThickness);
    Row(grid, c3, PropertyKind::Text, t.ArchiveFieldTexts[63], Fixed2(tie.RibHeight, sep),
        RowRibHeight);
    Row(grid, c3, PropertyKind::Text, t.ArchiveFieldTexts[65], Fixed2(tie.PlateStrength, sep),
        RowPlateStrength);

    QTreeWidgetItem *c4 = Category(grid, "Parametri Avanzati");
    CheckRow(grid, c4, t.ArchiveFieldTexts[47], tie.OnlyChainRupture != 0, RowOnlyChainRupture);
    CheckRow(grid, c4, t.ArchiveFieldTexts[66], tie.RigidPlate != 0, RowRigidPlate);
}

// The name is row 1 here too, so NameRowText finds it although it has no id. The plate height is a
// row of its own, so there is no shape list.
void BuildTieRecordGrid(PropertyGrid &grid, const model::TieType &tie, const texts::UiTexts &t,
                        char sep)
{
    const bool designed = tie.TieKind == 2;
    QTreeWidgetItem *c = Category(grid, t.ArchiveFieldTexts[18]);
    Row(grid, c, PropertyKind::Text, t.ArchiveFieldTexts[4], Q(tie.Name), 0);
    ListRow(grid, c, t.ArchiveFieldTexts[19], tie.TieKind, RowTieKind, t.ArchiveFieldTexts, 20, 3,
            0);
    Row(grid, c, PropertyKind::Text, t.ArchiveFieldTexts[23], Fixed2(tie.Pretension, sep),
        RowPretension);
    grid.SetReadOnly(Row(grid, c, PropertyKind::Text, t.ArchiveFieldTexts[24],
                         Fixed2(tie.Diameter, sep), RowDiameter),
                     designed);
    Row(grid, c, PropertyKind::Text, t.ArchiveFieldTexts[25], Fixed2(tie.Length, sep), RowLength);
    // Captions 26 to 28 and the ids from RowPlateHeight up follow this order. For tie kind 2 all
    // three rows are read-only, the thickness included, which BuildTieGrid leaves open to typing.
    const float plate[] = {tie.PlateHeight, tie.PlateBase, tie.PlateThickness};
    for (int k = 0; k < 3; ++k)
        grid.SetReadOnly(Row(grid, c, PropertyKind::Text,
                             t.ArchiveFieldTexts[static_cast<std::size_t>(26 + k)],
                             Fixed2(plate[k], sep), RowPlateHeight + k),
                         designed);
    Row(grid, c, PropertyKind::Text, t.ArchiveFieldTexts[29], Fixed2(tie.SteelStrength, sep),
        RowSteelStrength);
    Row(grid, c, PropertyKind::Text, t.ArchiveFieldTexts[30],
        Q(model::FormatFixed4(tie.UltimateStrain, sep)), RowUltimateStrain);
    Row(grid, c, PropertyKind::Text, t.ArchiveFieldTexts[31], Fixed2(tie.SteelModulus, sep),
        RowSteelModulus);
    CheckRow(grid, c, t.ArchiveFieldTexts[47], tie.OnlyChainRupture != 0, RowOnlyChainRupture);
}

void BuildSlabGrid(PropertyGrid &grid, const model::SlabType &s, const texts::UiTexts &t, char sep,
                   SlabRows rows)
{
    const bool buildUp = rows == SlabRows::WithBuildUp;
    QTreeWidgetItem *c = Category(grid, t.ArchiveFieldTexts[3]);
    Row(grid, c, PropertyKind::Text, t.ArchiveFieldTexts[4], Q(s.Name), RowName);
    // With the build-up shown, G1k can be typed for slab kind 0 alone. With LoadsOnly it can be
    // typed whatever the kind, since the rows it would be computed from are absent.
    grid.SetReadOnly(
        Row(grid, c, PropertyKind::Text, t.ArchiveFieldTexts[5], Fixed2(s.G1k, sep), RowG1k),
        buildUp && s.SlabKind != 0);
    Row(grid, c, PropertyKind::Text, t.ArchiveFieldTexts[49], Fixed2(s.G2k, sep), RowG2k);
    Row(grid, c, PropertyKind::Text, t.ArchiveFieldTexts[6], Fixed2(s.Qk, sep), RowQk);
    ListRow(grid, c, t.ArchiveFieldTexts[46], s.UseCategory, RowUseCategory, t.LoadCategoryTexts, 0,
            13, 0);
    // Psi2 is open to typing only for category 12, the last of the 13 choices, which are coded 0
    // to 12.
    grid.SetReadOnly(
        Row(grid, c, PropertyKind::Text, t.ArchiveFieldTexts[7], Fixed2(s.Psi2, sep), RowPsi2),
        s.UseCategory != 12);
    if (!buildUp)
        return;
    ListRow(grid, c, t.ArchiveFieldTexts[55], s.SlabKind, RowSlabKind, t.ArchiveFieldTexts, 56, 3,
            0);
    // Kind 0 has no joist rows, so a new kind changes which rows exist and the grid must be built
    // again to show it. The four values follow captions 59 to 62 and the ids from RowJoistHeight
    // up.
    if (s.SlabKind > 0) {
        const float build[] = {s.JoistHeight, s.ToppingThickness, s.JoistSpacing, s.JoistWidth};
        for (int k = 0; k < 4; ++k)
            Row(grid, c, PropertyKind::Text, t.ArchiveFieldTexts[static_cast<std::size_t>(59 + k)],
                Fixed2(build[k], sep), RowJoistHeight + k);
    }
}

void BuildOpeningGrid(PropertyGrid &grid, const model::OpeningType &o, const texts::UiTexts &t,
                      char sep)
{
    QTreeWidgetItem *c = Category(grid, t.ArchiveFieldTexts[10]);
    Row(grid, c, PropertyKind::Text, t.ArchiveFieldTexts[11], Q(o.Name), RowName);
    // The two choices carry their blanks in both languages.
    QTreeWidgetItem *kind = grid.AddItem(c, PropertyKind::List, Q(t.ArchiveFieldTexts[45]));
    grid.AddChoice(kind, QStringLiteral(" Finestra"), 0);
    grid.AddChoice(kind, QStringLiteral(" Porta "), 1);
    // Any kind other than 0 is shown as choice 1, so the list has a matching choice even for an
    // unexpected code. The caption of the sill height below makes the same split.
    grid.SetValue(kind, QString::number(o.Kind == 0 ? 0 : 1));
    PropertyGrid::SetId(kind, RowOpeningKind);
    Row(grid, c, PropertyKind::Text, t.ArchiveFieldTexts[12], Fixed2(o.Width, sep), RowWidth);
    Row(grid, c, PropertyKind::Text, t.ArchiveFieldTexts[13], Fixed2(o.Height, sep), RowHeight);
    Row(grid, c, PropertyKind::Text, t.ArchiveFieldTexts[o.Kind == 0 ? 14 : 15],
        Fixed2(o.SillHeight, sep), RowSillHeight);
}

// The search covers the direct children of each category, in order, and goes no deeper. The
// masonry name has no id to be found by; NameRowText reaches it.
QTreeWidgetItem *FindRow(const PropertyGrid &grid, int id)
{
    for (int c = 0; c < grid.CategoryCount(); ++c) {
        QTreeWidgetItem *category = grid.Category(c);
        for (int k = 0; k < category->childCount(); ++k)
            if (PropertyGrid::Id(category->child(k)) == id)
                return category->child(k);
    }
    return nullptr;
}

// Positions count from 1, so 10 is the row after the nine masonry values. A missing category or
// row gives an empty string, which a caller cannot tell from a name left empty.
QString NameRowText(const PropertyGrid &grid, int kind, int category)
{
    if (grid.CategoryCount() <= category)
        return {};
    QTreeWidgetItem *row = PropertyGrid::Child(grid.Category(category), kind == 1 ? 10 : 1);
    return row != nullptr ? PropertyGrid::Value(row) : QString();
}

} // namespace archives
