// The single-record editor as a caller shows it (no command of the main
// window opens it): in new-record mode a record is started from another one
// picked in the reference row, a bad value and one the analysis would refuse
// are refused with their warnings, a good one accepted, Ok appends the
// record; the project saved and opened again holds it. In edit mode Ok
// writes over the record it opened on and the walls using it follow; Ok
// clicked while a value is still in its row's editor writes that value.
// Each kind is saved to a picture in both languages.

#include "archives/gui/RecordNewForm.h"
#include "archives/RecordFields.h"
#include "archives/gui/ArchiveGrids.h"
#include "archives/gui/ArchiveKindName.h"
#include "model/ArchiveLinks.h"
#include "model/gui/PropertyGrid.h"
#include "support/GridTyping.h"
#include "support/HeadlessMainForm.h"
#include "support/TestPictures.h"
#include "support/Waits.h"
#include "ui/gui/MainForm.h"

#include <QApplication>
#include <QFontInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace
{

using archives::RecordNewForm;
using ui::PropertyGrid;

struct RecordCase {
    model::ArchiveKind Kind;
    int Reference;     // the reference row's id
    const char *Title; // window caption, Italian
    int Row;           // a numeric row of the kind
    const char *Bad;   // refused there by the row's own rule
    const char *Good;  // accepted there
    float Stored;      // the field afterwards
    int OutRow;        // a row whose physical range refuses OutText
    const char *OutText;
};

float StoredField(const model::ArchiveSet &a, model::ArchiveKind kind, int position)
{
    const auto at = static_cast<std::size_t>(position);
    switch (kind) {
    case model::ArchiveMasonry:
        return a.MasonryArchive[at].GammaM;
    case model::ArchiveTies:
        return a.TieArchive[at].PlateHeight;
    case model::ArchiveSlabs:
        return a.SlabArchive[at].G1k;
    default:
        return a.OpeningArchive[at].Width;
    }
}

void PrintTo(const RecordCase &c, std::ostream *os)
{
    *os << testsupport::ArchiveKindName(c.Kind);
}

// The name row of the data category (the second category).
QTreeWidgetItem *NameRow(const PropertyGrid &grid, model::ArchiveKind kind)
{
    return grid.CategoryCount() < 2
               ? nullptr
               : PropertyGrid::Child(grid.Category(1), kind == model::ArchiveMasonry ? 10 : 1);
}

class RecordNewFormTest : public ::testing::TestWithParam<RecordCase>
{
  protected:
    QTemporaryDir dir;
    model::ScriptedDialogs dialogs;

    archives::ArchiveEditorContext Context(ui::MainForm &form)
    {
        ui::AppState &s = form.state();
        return {s.ArchiveEditor, s.Archives, s.Wall, s.Session, s.Texts, dialogs};
    }
};

TEST_P(RecordNewFormTest, StartsFromAnotherRecordRefusesAndAppends)
{
    const RecordCase &c = GetParam();
    const std::string project = dir.filePath("record.qvx").toStdString();
    int added = -1;
    for (const char *language : {"ITA", "ENG"}) {
        const bool italian = language == std::string("ITA");
        ui::MainForm form(testsupport::HeadlessOptions(dir, dialogs, language));
        form.show();
        ui::AppState &s = form.state();
        const int before = archives::ArchiveCount(s.Archives, c.Kind);
        ASSERT_GE(before, 2);
        s.ArchiveEditor.RecordMode = 0;
        RecordNewForm editor(Context(form), c.Kind, &form);
        editor.show();
        if (italian) {
            EXPECT_EQ(editor.windowTitle().toStdString(), c.Title);
        }
        PropertyGrid &grid = *editor.grid();
        // New-record mode starts from the record whose identifier is the count.
        EXPECT_EQ(s.ArchiveEditor.RecordIndex,
                  model::IndexOfArchiveId(s.Archives, c.Kind, static_cast<std::int16_t>(before)));
        QTreeWidgetItem *reference = archives::FindRow(grid, c.Reference);
        ASSERT_NE(reference, nullptr);
        EXPECT_EQ(PropertyGrid::Caption(reference).toStdString(),
                  italian ? "Parti da:" : "Parts from:");
        // Start from the first record instead.
        const std::int16_t firstId = archives::RecordId(s.Archives, c.Kind, 0);
        grid.CommitUserValue(reference, QString::number(firstId));
        // The grid is built again: the reference row is a new one.
        reference = archives::FindRow(grid, c.Reference);
        ASSERT_NE(reference, nullptr);
        if (c.Kind == model::ArchiveOpenings) {
            EXPECT_EQ(PropertyGrid::ValueText(reference).toStdString(),
                      s.Archives.OpeningArchive[0].Name +
                          (s.Archives.OpeningArchive[0].Kind == 0
                               ? (italian ? ": Finestra" : ": Window")
                               : (italian ? ": Porta" : ": Door")));
        }
        ASSERT_NE(NameRow(grid, c.Kind), nullptr);
        EXPECT_EQ(PropertyGrid::Value(NameRow(grid, c.Kind)).toStdString(),
                  archives::RecordName(s.Archives, c.Kind, 0));

        dialogs.Messages.clear();
        grid.CommitUserValue(archives::FindRow(grid, c.Row), QString::fromLatin1(c.Bad));
        ASSERT_EQ(dialogs.Messages.size(), 1u);
        EXPECT_EQ(dialogs.Messages[0].Text, italian ? "Valore non Valido" : "Value not valid");
        EXPECT_EQ(dialogs.Messages[0].Icon, model::MsgIcon::Warning);
        grid.CommitUserValue(archives::FindRow(grid, c.OutRow), QString::fromLatin1(c.OutText));
        ASSERT_EQ(dialogs.Messages.size(), 2u);
        EXPECT_EQ(dialogs.Messages[1].Text.rfind(
                      italian ? "Valore non Valido\n" : "Value not valid\n", 0),
                  0u)
            << dialogs.Messages[1].Text;
        grid.CommitUserValue(archives::FindRow(grid, c.Row), QString::fromLatin1(c.Good));
        EXPECT_EQ(dialogs.Messages.size(), 2u);
        grid.CommitUserValue(NameRow(grid, c.Kind), QStringLiteral("Nuovo, %1").arg(language));
        QApplication::processEvents();
        EXPECT_FALSE(QFontInfo(grid.font()).family().isEmpty());
        editor.grab().save(QString::fromStdString(testsupport::PicturePath(
            "record-new-" + testsupport::ArchiveKindName(c.Kind) + "-" + language + ".png")));

        EXPECT_EQ(editor.okButton()->text().toStdString(), "Ok");
        EXPECT_EQ(editor.exitButton()->text().toStdString(), italian ? "Esci" : "Exit");
        editor.okButton()->click();
        EXPECT_FALSE(editor.isVisible());
        ASSERT_EQ(archives::ArchiveCount(s.Archives, c.Kind), before + 1);
        added = before;
        EXPECT_EQ(archives::RecordName(s.Archives, c.Kind, added),
                  std::string("Nuovo_ ") + language);
        EXPECT_FLOAT_EQ(StoredField(s.Archives, c.Kind, added), c.Stored);
        const std::int16_t id = archives::RecordId(s.Archives, c.Kind, added);
        EXPECT_GT(id, 0);
        for (int i = 0; i < added; ++i)
            EXPECT_NE(archives::RecordId(s.Archives, c.Kind, i), id);
        if (!italian) {
            dialogs.FileAnswers = {project};
            form.ExecuteCommand(ui::CmdSaveAs);
        }
    }
    // The project keeps the archives it was saved with.
    ui::MainForm reopened(testsupport::HeadlessOptions(dir, dialogs, "ITA"));
    dialogs.FileAnswers = {project};
    dialogs.Answers = {model::MsgAnswer::No}; // the start-up wall is not saved
    reopened.ExecuteCommand(ui::CmdOpen);
    const model::ArchiveSet &a = reopened.state().Archives;
    ASSERT_GT(archives::ArchiveCount(a, c.Kind), added);
    EXPECT_EQ(archives::RecordName(a, c.Kind, added), "Nuovo_ ENG");
    EXPECT_FLOAT_EQ(StoredField(a, c.Kind, added), c.Stored);
}

using namespace archives;
const RecordCase kRecordCases[] = {
    // γM up to 99 here, where the archive editor stops at 9.
    {model::ArchiveMasonry, RowReferenceMasonry, "Definizione Muratura", RowGammaM, "99.01", "99",
     99.0f, RowUnitWeight, "0"},
    {model::ArchiveTies, RowReferenceTie, "Definizione Tirante", RowPlateHeight, "0", "12.345",
     12.35f, RowUltimateStrain, "2"},
    // G1k is typed here whatever the slab kind.
    {model::ArchiveSlabs, RowReferenceSlab, "Definizione Solaio", RowG1k, "-1", "3.2", 3.2f, RowQk,
     "5000"},
    {model::ArchiveOpenings, RowReferenceOpening, "Definizione Aperture", RowWidth, "0", "1.234",
     1.234f, RowHeight, "2000"},
};

std::string RecordCaseName(const ::testing::TestParamInfo<RecordCase> &info)
{
    return testsupport::ArchiveKindName(info.param.Kind);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RecordNewFormTest, ::testing::ValuesIn(kRecordCases),
                         RecordCaseName);

// Edit mode, a value typed into its row and Ok clicked straight away,
// without Enter: the record holds the value.
class RecordNewFormClickedAfterTyping : public RecordNewFormTest
{
};

TEST_P(RecordNewFormClickedAfterTyping, OkWritesTheValueInItsEditor)
{
    const RecordCase &c = GetParam();
    ui::MainForm form(testsupport::HeadlessOptions(dir, dialogs));
    form.show();
    ui::AppState &s = form.state();
    s.ArchiveEditor.RecordMode = 1;
    s.ArchiveEditor.RecordIndex = 1;
    const int count = archives::ArchiveCount(s.Archives, c.Kind);
    RecordNewForm editor(Context(form), c.Kind, &form);
    ASSERT_TRUE(testsupport::ShowActive(&editor));
    QWidget *typing = testsupport::OpenRowEditor(*editor.grid(), FindRow(*editor.grid(), c.Row));
    ASSERT_NE(typing, nullptr);
    testsupport::TypeOver(typing, QString::fromLatin1(c.Good));
    QTest::mouseClick(editor.okButton(), Qt::LeftButton);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_EQ(archives::ArchiveCount(s.Archives, c.Kind), count);
    EXPECT_FLOAT_EQ(StoredField(s.Archives, c.Kind, 1), c.Stored);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RecordNewFormClickedAfterTyping, ::testing::ValuesIn(kRecordCases),
                         RecordCaseName);

TEST(RecordNewFormEdit, OkWritesOverTheRecordAndTheWallsFollow)
{
    QTemporaryDir dir;
    model::ScriptedDialogs dialogs;
    ui::MainForm form(testsupport::HeadlessOptions(dir, dialogs));
    ui::AppState &s = form.state();
    // A wall whose floor uses the second slab type.
    s.Wall.PanelCount = 1;
    s.Wall.StoreyPanels.assign(2, model::StoreyPanel{});
    s.Wall.StoreyPanels[0].Height = 3;
    s.Wall.StoreyPanels[0].Slab = s.Archives.SlabArchive[1];
    const int count = s.Archives.SlabArchiveCount;
    s.ArchiveEditor.RecordMode = 1;
    s.ArchiveEditor.RecordIndex = 1;
    archives::ArchiveEditorContext context{s.ArchiveEditor, s.Archives, s.Wall,
                                           s.Session,       s.Texts,    dialogs};
    {
        RecordNewForm editor(context, model::ArchiveSlabs, &form);
        editor.show();
        // Identifiers run 1, 2, 3 ...: edit mode opens on the current record.
        ASSERT_EQ(s.ArchiveEditor.RecordIndex, 1);
        EXPECT_EQ(s.ArchiveEditor.SlabWorkingCopy.Id, s.Archives.SlabArchive[1].Id);
        PropertyGrid &grid = *editor.grid();
        // Category C: ψ2 0.6, read-only; category 12: ψ2 editable.
        grid.CommitUserValue(archives::FindRow(grid, RowUseCategory), QStringLiteral("2"));
        EXPECT_TRUE(PropertyGrid::IsReadOnly(archives::FindRow(grid, RowPsi2)));
        EXPECT_EQ(PropertyGrid::Value(archives::FindRow(grid, RowPsi2)).toStdString(), "0.60");
        grid.CommitUserValue(archives::FindRow(grid, RowG2k), QStringLiteral("2.25"));
        // Exit writes nothing.
        editor.exitButton()->click();
    }
    EXPECT_NE(s.Archives.SlabArchive[1].G2k, 2.25f);
    {
        RecordNewForm editor(context, model::ArchiveSlabs, &form);
        PropertyGrid &grid = *editor.grid();
        grid.CommitUserValue(archives::FindRow(grid, RowUseCategory), QStringLiteral("2"));
        grid.CommitUserValue(archives::FindRow(grid, RowG2k), QStringLiteral("2.25"));
        EXPECT_EQ(editor.RecordElem(), 1);
    }
    EXPECT_EQ(s.Archives.SlabArchiveCount, count);
    const model::SlabType &slab = s.Archives.SlabArchive[1];
    EXPECT_FLOAT_EQ(slab.G2k, 2.25f);
    EXPECT_FLOAT_EQ(slab.Psi2, 0.6f);
    EXPECT_FLOAT_EQ(slab.QuasiPermanentLoad, slab.G1k + slab.G2k + 0.6f * slab.Qk);
    EXPECT_FLOAT_EQ(s.Wall.StoreyPanels[0].Slab.G2k, 2.25f);
}

TEST(RecordNewFormEdit, ATieRodToDesignStartsFromSizesOfOne)
{
    QTemporaryDir dir;
    model::ScriptedDialogs dialogs;
    ui::MainForm form(testsupport::HeadlessOptions(dir, dialogs, "ENG"));
    ui::AppState &s = form.state();
    s.ArchiveEditor.RecordMode = 1;
    s.ArchiveEditor.RecordIndex = 0;
    s.Archives.TieArchive[0].TieKind = 0;
    archives::ArchiveEditorContext context{s.ArchiveEditor, s.Archives, s.Wall,
                                           s.Session,       s.Texts,    dialogs};
    RecordNewForm editor(context, model::ArchiveTies, &form);
    editor.show();
    PropertyGrid &grid = *editor.grid();
    grid.CommitUserValue(archives::FindRow(grid, RowTieKind), QStringLiteral("2"));
    const int sized[] = {RowDiameter, RowPlateHeight, RowPlateBase, RowPlateThickness};
    for (int id : sized) {
        QTreeWidgetItem *row = archives::FindRow(grid, id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(PropertyGrid::Value(row).toStdString(), "1.00") << id;
        EXPECT_TRUE(PropertyGrid::IsReadOnly(row)) << id;
    }
    QApplication::processEvents();
    editor.grab().save(
        QString::fromStdString(testsupport::PicturePath("record-new-tie-to-design.png")));
    grid.CommitUserValue(archives::FindRow(grid, RowTieKind), QStringLiteral("0"));
    EXPECT_FALSE(PropertyGrid::IsReadOnly(archives::FindRow(grid, RowDiameter)));
    ASSERT_EQ(editor.RecordElem(), 0);
    const model::TieType &t = s.Archives.TieArchive[0];
    EXPECT_EQ(t.TieKind, 0);
    EXPECT_FLOAT_EQ(t.Diameter, 1.0f);
    EXPECT_FLOAT_EQ(t.PlateHeight, 1.0f);
    EXPECT_FLOAT_EQ(t.PlateBase, 1.0f);
    EXPECT_FLOAT_EQ(t.PlateThickness, 1.0f);
}

} // namespace
