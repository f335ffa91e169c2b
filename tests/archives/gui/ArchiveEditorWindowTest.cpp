// The archive editor driven from the main window's archive commands, as
// the user drives it: Add, a bad value refused with its message, a good one
// accepted, Apply, Ok; the project saved and opened again holds the record.
// Each editor is saved to a picture in both languages. Closing the editor
// with a typed name not applied asks first, whichever way it is closed, also
// when Ok is clicked while the name is still in its row's editor; Apply
// clicked then applies the value typed. A click on a row of the grid moves
// neither the record list nor the grid's rows under the pointer.

#include "archives/gui/ArchiveEditorWindow.h"
#include "archives/RecordFields.h"
#include "archives/gui/ArchiveGrids.h"
#include "archives/gui/ArchiveKindName.h"
#include "archives/gui/RecordDescriptionWindow.h"
#include "model/gui/PropertyGrid.h"
#include "support/GridTyping.h"
#include "support/HeadlessMainForm.h"
#include "support/Keys.h"
#include "support/ModalWindows.h"
#include "support/TestPictures.h"
#include "support/Waits.h"
#include "ui/gui/MainForm.h"
#include "ui/gui/QtDialogs.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

using archives::ArchiveEditorWindow;
using archives::EditorCommand;

struct EditorCase {
    int Command;
    model::ArchiveKind Kind;
    int Row;           // a numeric row of the kind
    const char *Bad;   // refused there
    const char *Good;  // accepted there
    float Stored;      // the field afterwards
    const char *Title; // window caption, Italian
};

float StoredField(const model::ArchiveSet &a, model::ArchiveKind kind, int position)
{
    switch (kind) {
    case model::ArchiveMasonry:
        return a.MasonryArchive[position].FMax;
    case model::ArchiveTies:
        return a.TieArchive[position].Diameter;
    case model::ArchiveSlabs:
        return a.SlabArchive[position].G2k;
    default:
        return a.OpeningArchive[position].Width;
    }
}

std::string StoredName(const model::ArchiveSet &a, model::ArchiveKind kind, int position)
{
    switch (kind) {
    case model::ArchiveMasonry:
        return a.MasonryArchive[position].Name;
    case model::ArchiveTies:
        return a.TieArchive[position].Name;
    case model::ArchiveSlabs:
        return a.SlabArchive[position].Name;
    default:
        return a.OpeningArchive[position].Name;
    }
}

void StoredNameReset(model::ArchiveSet &a, model::ArchiveKind kind, const std::string &name)
{
    switch (kind) {
    case model::ArchiveMasonry:
        a.MasonryArchive[0].Name = name;
        break;
    case model::ArchiveTies:
        a.TieArchive[0].Name = name;
        break;
    case model::ArchiveSlabs:
        a.SlabArchive[0].Name = name;
        break;
    default:
        a.OpeningArchive[0].Name = name;
        break;
    }
}

std::string KindName(const EditorCase &c)
{
    return testsupport::ArchiveKindName(c.Kind);
}

// What the test lists show of a case (and so the name CTest gives it).
void PrintTo(const EditorCase &c, std::ostream *os)
{
    *os << KindName(c);
}

class ArchiveEditorCommand : public ::testing::TestWithParam<EditorCase>
{
  protected:
    QTemporaryDir dir;
    model::ScriptedDialogs dialogs;

    ui::MainFormOptions Options(const char *language)
    {
        return testsupport::HeadlessOptions(dir, dialogs, language);
    }

    // Runs `act` on the editor the command opens; the editor must be closed
    // by `act`.
    static void WithEditor(ui::MainForm &form, int command,
                           const std::function<void(ArchiveEditorWindow &)> &act)
    {
        bool seen = false;
        QTimer::singleShot(0, [&]() {
            auto *editor = qobject_cast<ArchiveEditorWindow *>(QApplication::activeModalWidget());
            if (editor == nullptr)
                return;
            seen = true;
            act(*editor);
            if (editor->isVisible())
                editor->RunCommand(EditorCommand::Ok);
        });
        form.ExecuteCommand(command);
        QApplication::processEvents();
        EXPECT_TRUE(seen) << "command " << command << " opened no archive editor";
    }
};

TEST_P(ArchiveEditorCommand, AddsEditsRefusesAppliesAndSaves)
{
    const EditorCase &c = GetParam();
    const std::string project = dir.filePath("archivio.qvx").toStdString();
    int added = -1;
    for (const char *language : {"ITA", "ENG"}) {
        ui::MainForm form(Options(language));
        form.show();
        const int before = archives::ArchiveCount(form.state().Archives, c.Kind);
        WithEditor(form, c.Command, [&](ArchiveEditorWindow &editor) {
            if (language == std::string("ITA")) {
                EXPECT_EQ(editor.windowTitle().toStdString(), c.Title);
            }
            editor.RunCommand(EditorCommand::Add);
            added = before;
            EXPECT_EQ(editor.counter()->value(), before + 1);
            ui::PropertyGrid &grid = *editor.grid();
            QTreeWidgetItem *row = archives::FindRow(grid, c.Row);
            ASSERT_NE(row, nullptr);
            dialogs.Messages.clear();
            grid.CommitUserValue(row, QString::fromLatin1(c.Bad));
            ASSERT_EQ(dialogs.Messages.size(), 1u);
            EXPECT_EQ(dialogs.Messages[0].Text,
                      language == std::string("ITA") ? "Valore non Valido" : "Value not valid");
            EXPECT_EQ(dialogs.Messages[0].Icon, model::MsgIcon::Warning);
            grid.CommitUserValue(archives::FindRow(grid, c.Row), QString::fromLatin1(c.Good));
            EXPECT_EQ(dialogs.Messages.size(), 1u);
            // The name row, wherever the kind has it.
            QTreeWidgetItem *name =
                c.Kind == model::ArchiveTies
                    ? archives::FindRow(grid, archives::RowTieName)
                    : ui::PropertyGrid::Child(grid.Category(0),
                                              c.Kind == model::ArchiveMasonry ? 10 : 1);
            ASSERT_NE(name, nullptr);
            grid.CommitUserValue(name, QStringLiteral("Prova, %1").arg(language));
            editor.RunCommand(EditorCommand::Apply);
            QApplication::processEvents();
            EXPECT_FALSE(QFontInfo(editor.tree()->font()).family().isEmpty());
            editor.grab().save(QString::fromStdString(testsupport::PicturePath(
                "archive-editor-" + std::to_string(c.Kind) + "-" + language + ".png")));
            // Info describes the record just applied.
            bool described = false;
            QTimer::singleShot(0, [&]() {
                auto *info = qobject_cast<archives::RecordDescriptionWindow *>(
                    QApplication::activeModalWidget());
                if (info == nullptr)
                    return;
                described = true;
                EXPECT_TRUE(info->text()->toPlainText().contains(
                    QStringLiteral("Stringa Identificativa: Prova_ %1").arg(language)));
                info->grab().save(QString::fromStdString(testsupport::PicturePath(
                    "archive-info-" + KindName(c) + "-" + language + ".png")));
                info->close();
            });
            editor.RunCommand(EditorCommand::Info);
            EXPECT_TRUE(described);
            editor.RunCommand(EditorCommand::Ok);
        });
        const model::ArchiveSet &a = form.state().Archives;
        ASSERT_EQ(archives::ArchiveCount(a, c.Kind), before + 1);
        EXPECT_EQ(StoredName(a, c.Kind, added), std::string("Prova_ ") + language);
        EXPECT_FLOAT_EQ(StoredField(a, c.Kind, added), c.Stored);
        EXPECT_EQ(form.state().ArchiveEditor.RecordIndex, 0);
        if (language == std::string("ENG")) {
            dialogs.FileAnswers = {project};
            form.ExecuteCommand(ui::CmdSaveAs);
        }
    }
    // The project keeps the archives it was saved with.
    ui::MainForm reopened(Options("ITA"));
    dialogs.FileAnswers = {project};
    dialogs.Answers = {model::MsgAnswer::No}; // the start-up wall is not saved
    reopened.ExecuteCommand(ui::CmdOpen);
    const model::ArchiveSet &a = reopened.state().Archives;
    ASSERT_GT(archives::ArchiveCount(a, c.Kind), added);
    EXPECT_EQ(StoredName(a, c.Kind, added), "Prova_ ENG");
    EXPECT_FLOAT_EQ(StoredField(a, c.Kind, added), c.Stored);
}

using namespace archives;
const EditorCase kEditorCases[] = {
    {ui::CmdMasonryArchive, model::ArchiveMasonry, RowFMax, "-5", "1500.456", 1500.46f,
     "Archivio Murature"},
    {ui::CmdTieArchive, model::ArchiveTies, RowDiameter, "0", "12.345", 12.35f,
     "Definizione Tirante"},
    {ui::CmdSlabArchive, model::ArchiveSlabs, RowG2k, "-1", "1.5", 1.5f, "Definizione Solaio"},
    {ui::CmdOpeningArchive, model::ArchiveOpenings, RowWidth, "0", "1.234", 1.234f,
     "Definizione Aperture"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, ArchiveEditorCommand, ::testing::ValuesIn(kEditorCases),
                         [](const ::testing::TestParamInfo<EditorCase> &info) {
                             return KindName(info.param);
                         });

// A value typed into its row and Apply clicked straight away, without
// Enter: the archive holds the value, and Ok then closes without a question.
class ArchiveEditorClickedAfterTyping : public ::testing::TestWithParam<EditorCase>
{
};

TEST_P(ArchiveEditorClickedAfterTyping, ApplyStoresTheValueInItsEditor)
{
    const EditorCase &c = GetParam();
    QTemporaryDir dir;
    model::ScriptedDialogs dialogs;
    ui::MainForm form(testsupport::HeadlessOptions(dir, dialogs));
    form.show();
    ui::AppState &s = form.state();
    archives::ArchiveEditorContext context{s.ArchiveEditor, s.Archives, s.Wall,
                                           s.Session,       s.Texts,    dialogs};
    ArchiveEditorWindow editor(context, c.Kind, &form);
    ASSERT_TRUE(testsupport::ShowActive(&editor));
    QWidget *typing = testsupport::OpenRowEditor(*editor.grid(), FindRow(*editor.grid(), c.Row));
    ASSERT_NE(typing, nullptr);
    testsupport::TypeOver(typing, QString::fromLatin1(c.Good));
    QTest::mouseClick(editor.button(EditorCommand::Apply), Qt::LeftButton);
    EXPECT_FLOAT_EQ(StoredField(s.Archives, c.Kind, 0), c.Stored);
    EXPECT_TRUE(dialogs.Messages.empty());
    // Applied: closing asks nothing.
    QTest::mouseClick(editor.button(EditorCommand::Ok), Qt::LeftButton);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_FLOAT_EQ(StoredField(s.Archives, c.Kind, 0), c.Stored);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ArchiveEditorClickedAfterTyping, ::testing::ValuesIn(kEditorCases),
                         [](const ::testing::TestParamInfo<EditorCase> &info) {
                             return KindName(info.param);
                         });

// ---------------------------------------------------------------------------
// Closing the editor while it shows a name typed and not applied.

// OkClicked: a mouse click on Ok in the active window, which moves the
// focus as it does for the user.
enum class CloseBy { OkButton, OkClicked, CloseButton, Escape };

struct ClosingCase {
    const char *Name;
    model::ArchiveKind Kind;
    CloseBy Way;
    bool LeftInEditor; // the name is still in its row's open editor
};

void PrintTo(const ClosingCase &c, std::ostream *os)
{
    *os << c.Name;
}

QTreeWidgetItem *NameRow(const ui::PropertyGrid &grid, model::ArchiveKind kind)
{
    if (kind == model::ArchiveTies)
        return archives::FindRow(grid, archives::RowTieName);
    return grid.CategoryCount() < 1
               ? nullptr
               : ui::PropertyGrid::Child(grid.Category(0), kind == model::ArchiveMasonry ? 10 : 1);
}

void CloseEditor(ArchiveEditorWindow &editor, CloseBy way)
{
    switch (way) {
    case CloseBy::OkButton:
        editor.button(EditorCommand::Ok)->click();
        break;
    case CloseBy::OkClicked:
        QTest::mouseClick(editor.button(EditorCommand::Ok), Qt::LeftButton);
        break;
    case CloseBy::CloseButton:
        editor.close();
        break;
    case CloseBy::Escape:
        testsupport::PressKey(&editor, Qt::Key_Escape);
        break;
    }
}

const char *const kUnappliedQuestion =
    "Le modifiche al record non sono state applicate.\nApplicarle prima di chiudere?";

class ArchiveEditorClosing : public ::testing::TestWithParam<ClosingCase>
{
};

// Under each answer: Yes applies the typed name and closes, No closes
// without it, Cancel keeps the window open with the name still in its row
// (and closing again asks again).
TEST_P(ArchiveEditorClosing, AsksBeforeATypedNameIsLost)
{
    const ClosingCase &c = GetParam();
    QTemporaryDir dir;
    model::ScriptedDialogs dialogs;
    ui::MainForm form(testsupport::HeadlessOptions(dir, dialogs));
    form.show();
    ui::AppState &s = form.state();
    const std::string before = StoredName(s.Archives, c.Kind, 0);
    const QString typed = QStringLiteral("Nome nuovo");
    archives::ArchiveEditorContext context{s.ArchiveEditor, s.Archives, s.Wall,
                                           s.Session,       s.Texts,    dialogs};
    for (model::MsgAnswer answer :
         {model::MsgAnswer::Yes, model::MsgAnswer::No, model::MsgAnswer::Cancel}) {
        const char *answerName = answer == model::MsgAnswer::Yes  ? "Yes"
                                 : answer == model::MsgAnswer::No ? "No"
                                                                  : "Cancel";
        SCOPED_TRACE(answerName);
        StoredNameReset(s.Archives, c.Kind, before);
        ArchiveEditorWindow editor(context, c.Kind, &form);
        ui::PropertyGrid &grid = *editor.grid();
        QTreeWidgetItem *name = NameRow(grid, c.Kind);
        ASSERT_NE(name, nullptr);
        if (c.Way == CloseBy::OkClicked) {
            ASSERT_TRUE(testsupport::ShowActive(&editor));
        } else {
            editor.show();
        }
        if (c.LeftInEditor && c.Way == CloseBy::OkClicked) {
            QWidget *typing = testsupport::OpenRowEditor(grid, name);
            ASSERT_NE(typing, nullptr);
            testsupport::TypeOver(typing, typed);
        } else if (c.LeftInEditor) {
            grid.tree()->setCurrentItem(name, 1);
            grid.tree()->editItem(name, 1);
            auto *line = grid.tree()->viewport()->findChild<QLineEdit *>();
            ASSERT_NE(line, nullptr);
            line->setText(typed);
        } else {
            grid.CommitUserValue(name, typed);
        }
        dialogs.Messages.clear();
        dialogs.Answers = {answer};
        CloseEditor(editor, c.Way);
        ASSERT_EQ(dialogs.Messages.size(), 1u);
        EXPECT_EQ(dialogs.Messages[0].Text, kUnappliedQuestion);
        EXPECT_EQ(dialogs.Messages[0].Buttons, model::MsgButtons::YesNoCancel);
        EXPECT_EQ(dialogs.Messages[0].Icon, model::MsgIcon::Question);
        EXPECT_EQ(editor.isVisible(), answer == model::MsgAnswer::Cancel);
        EXPECT_EQ(StoredName(s.Archives, c.Kind, 0),
                  answer == model::MsgAnswer::Yes ? typed.toStdString() : before);
        if (answer == model::MsgAnswer::Cancel) {
            QTreeWidgetItem *kept = NameRow(grid, c.Kind);
            ASSERT_NE(kept, nullptr);
            EXPECT_EQ(ui::PropertyGrid::Value(kept), typed);
            dialogs.Answers = {model::MsgAnswer::No};
            CloseEditor(editor, c.Way);
            EXPECT_EQ(dialogs.Messages.size(), 2u);
            EXPECT_FALSE(editor.isVisible());
            EXPECT_EQ(StoredName(s.Archives, c.Kind, 0), before);
        }
        // Closed: the model relinked and the first record current again.
        EXPECT_EQ(s.ArchiveEditor.RecordIndex, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Closing, ArchiveEditorClosing,
    ::testing::Values(ClosingCase{"MasonryOk", model::ArchiveMasonry, CloseBy::OkButton, false},
                      ClosingCase{"TiesOk", model::ArchiveTies, CloseBy::OkButton, false},
                      ClosingCase{"SlabsOk", model::ArchiveSlabs, CloseBy::OkButton, false},
                      ClosingCase{"OpeningsOk", model::ArchiveOpenings, CloseBy::OkButton, false},
                      ClosingCase{"MasonryCloseButtonNameInItsEditor", model::ArchiveMasonry,
                                  CloseBy::CloseButton, true},
                      ClosingCase{"SlabsEscape", model::ArchiveSlabs, CloseBy::Escape, false}),
    [](const ::testing::TestParamInfo<ClosingCase> &info) { return info.param.Name; });

// Ok clicked while the name is still in its row's editor, without Enter.
INSTANTIATE_TEST_SUITE_P(
    ClickedAfterTyping, ArchiveEditorClosing,
    ::testing::Values(
        ClosingCase{"MasonryOkClickedNameInItsEditor", model::ArchiveMasonry, CloseBy::OkClicked,
                    true},
        ClosingCase{"TiesOkClickedNameInItsEditor", model::ArchiveTies, CloseBy::OkClicked, true},
        ClosingCase{"SlabsOkClickedNameInItsEditor", model::ArchiveSlabs, CloseBy::OkClicked, true},
        ClosingCase{"OpeningsOkClickedNameInItsEditor", model::ArchiveOpenings, CloseBy::OkClicked,
                    true}),
    [](const ::testing::TestParamInfo<ClosingCase> &info) { return info.param.Name; });

// Nothing to lose, nothing asked: an editor closed untouched (slabs are
// completed for their grid without being edited), after Apply, or after a
// refused value, which leaves the record as it was.
TEST(ArchiveEditorClosingQuietly, NothingTypedAppliedOrRefusedAsksNothing)
{
    QTemporaryDir dir;
    model::ScriptedDialogs dialogs;
    ui::MainForm form(testsupport::HeadlessOptions(dir, dialogs));
    ui::AppState &s = form.state();
    archives::ArchiveEditorContext context{s.ArchiveEditor, s.Archives, s.Wall,
                                           s.Session,       s.Texts,    dialogs};
    const struct {
        model::ArchiveKind Kind;
        int Row;
        const char *Bad;
    } kinds[] = {{model::ArchiveMasonry, RowFMax, "-5"},
                 {model::ArchiveTies, RowDiameter, "0"},
                 {model::ArchiveSlabs, RowG2k, "-1"},
                 {model::ArchiveOpenings, RowWidth, "0"}};
    for (const auto &k : kinds) {
        SCOPED_TRACE(testsupport::ArchiveKindName(k.Kind));
        dialogs.Messages.clear();
        {
            ArchiveEditorWindow editor(context, k.Kind, &form);
            editor.show();
            CloseEditor(editor, CloseBy::OkButton);
            EXPECT_FALSE(editor.isVisible());
        }
        {
            ArchiveEditorWindow editor(context, k.Kind, &form);
            editor.show();
            editor.grid()->CommitUserValue(NameRow(*editor.grid(), k.Kind),
                                           QStringLiteral("Applicato"));
            editor.RunCommand(EditorCommand::Apply);
            CloseEditor(editor, CloseBy::Escape);
            EXPECT_FALSE(editor.isVisible());
        }
        EXPECT_EQ(StoredName(s.Archives, k.Kind, 0), "Applicato");
        EXPECT_TRUE(dialogs.Messages.empty());
        {
            ArchiveEditorWindow editor(context, k.Kind, &form);
            editor.show();
            editor.grid()->CommitUserValue(archives::FindRow(*editor.grid(), k.Row),
                                           QString::fromLatin1(k.Bad));
            ASSERT_EQ(dialogs.Messages.size(), 1u); // the refusal's warning
            CloseEditor(editor, CloseBy::CloseButton);
            EXPECT_FALSE(editor.isVisible());
            EXPECT_EQ(dialogs.Messages.size(), 1u);
        }
    }
}

// The question in the program's own message box, in both languages: it
// keeps its text on a 1024 x 768 screen.
TEST(ArchiveEditorClosingQuietly, QuestionBoxInBothLanguages)
{
    QTemporaryDir dir;
    model::ScriptedDialogs scripted;
    const struct {
        const char *Language, *Text;
    } cases[] = {
        {"ITA", kUnappliedQuestion},
        {"ENG", "The changes to the record have not been applied.\nApply them before closing?"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Language);
        ui::MainForm form(testsupport::HeadlessOptions(dir, scripted, c.Language));
        form.show();
        ui::AppState &s = form.state();
        ui::QtDialogs boxes(&form);
        archives::ArchiveEditorContext context{s.ArchiveEditor, s.Archives, s.Wall,
                                               s.Session,       s.Texts,    boxes};
        ArchiveEditorWindow editor(context, model::ArchiveMasonry, &form);
        editor.show();
        editor.grid()->CommitUserValue(NameRow(*editor.grid(), model::ArchiveMasonry),
                                       QStringLiteral("Nome nuovo"));
        bool asked = false;
        testsupport::WhenModal<QMessageBox>([&](QMessageBox &box) {
            asked = true;
            EXPECT_EQ(box.text().toStdString(), c.Text);
            EXPECT_EQ(box.windowTitle().toStdString(), "Veltora");
            EXPECT_LE(box.width(), 1024);
            EXPECT_LE(box.height(), 768);
            box.grab().save(QString::fromStdString(testsupport::PicturePath(
                std::string("archive-editor-unapplied-question-") + c.Language + ".png")));
            box.button(QMessageBox::Cancel)->click();
        });
        CloseEditor(editor, CloseBy::OkButton);
        EXPECT_TRUE(asked);
        EXPECT_TRUE(editor.isVisible());
        editor.grab().save(QString::fromStdString(testsupport::PicturePath(
            std::string("archive-editor-kept-open-") + c.Language + ".png")));
    }
}

// The variants of the grids and pictures: a circular anchor plate and a
// timber slab, whose captions and read-only rows follow the record.
TEST(ArchiveEditorPictures, CircularPlateAndTimberSlab)
{
    QTemporaryDir dir;
    model::ScriptedDialogs dialogs;
    ui::MainForm form(testsupport::HeadlessOptions(dir, dialogs));
    ui::AppState &s = form.state();
    s.Archives.TieArchive[0].PlateHeight = -1;
    s.Archives.TieArchive[0].TieKind = 2;
    s.Archives.SlabArchive[0].SlabKind = 2;
    archives::ArchiveEditorContext context{s.ArchiveEditor, s.Archives, s.Wall,
                                           s.Session,       s.Texts,    dialogs};
    {
        ArchiveEditorWindow ties(context, model::ArchiveTies, &form);
        ties.show();
        QTreeWidgetItem *base = archives::FindRow(*ties.grid(), RowPlateBase);
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(ui::PropertyGrid::Caption(base).toStdString(), "Diametro Capochiave [mm]");
        EXPECT_TRUE(ui::PropertyGrid::IsReadOnly(base));
        QApplication::processEvents();
        ties.grab().save(
            QString::fromStdString(testsupport::PicturePath("archive-editor-circular-plate.png")));
        ties.reject();
    }
    {
        ArchiveEditorWindow slabs(context, model::ArchiveSlabs, &form);
        slabs.show();
        QTreeWidgetItem *g1k = archives::FindRow(*slabs.grid(), RowG1k);
        ASSERT_NE(g1k, nullptr);
        EXPECT_TRUE(ui::PropertyGrid::IsReadOnly(g1k));
        EXPECT_EQ(ui::PropertyGrid::Value(g1k).toStdString(), "0.72");
        EXPECT_NE(archives::FindRow(*slabs.grid(), RowJoistWidth), nullptr);
        QApplication::processEvents();
        slabs.grab().save(
            QString::fromStdString(testsupport::PicturePath("archive-editor-timber-slab.png")));
        slabs.reject();
    }
}

// ---------------------------------------------------------------------------
// The first click on a row of the grid shows the row's help below the rows;
// the record list, and the rows of the grid, stay where they were under the
// pointer, so that the next click lands on the row the user aims at. At the
// window's default size, in both languages, at the platform's font size and
// at a desktop's 11 points; CTest runs it also on a 1024 x 768 screen, on
// one scaled by 125 % and on a 1024 x 768 one scaled by 125 %, where the
// record list stands above the grid.

namespace
{

// Where the rows of a tree stand in its window.
std::vector<QRect> RowPlaces(const QTreeWidget *tree)
{
    std::vector<QRect> places;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it != nullptr; ++it) {
        const QRect r = tree->visualItemRect(*it);
        places.emplace_back(tree->viewport()->mapTo(tree->window(), r.topLeft()), r.size());
    }
    return places;
}

// The first two rows that take a value and stand in sight.
std::vector<QTreeWidgetItem *> RowsInSight(const ui::PropertyGrid &grid)
{
    std::vector<QTreeWidgetItem *> rows;
    QTreeWidget *tree = grid.tree();
    for (QTreeWidgetItemIterator it(tree); *it != nullptr && rows.size() < 2; ++it)
        if ((*it)->parent() != nullptr && !ui::PropertyGrid::IsReadOnly(*it) &&
            tree->viewport()->rect().contains(tree->visualItemRect(*it)))
            rows.push_back(*it);
    return rows;
}

// The application's font for the test, given back at its end.
struct AppFont {
    QFont Kept = QApplication::font();
    explicit AppFont(int pointSize)
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(pointSize > 0
                              ? pointSize
                              : QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSize());
        QApplication::setFont(font);
    }
    ~AppFont() { QApplication::setFont(Kept); }
};

} // namespace

TEST(ArchiveEditorLayout, AClickOnTheGridMovesNoRow)
{
    QTemporaryDir dir;
    model::ScriptedDialogs dialogs;
    for (const char *language : {"ITA", "ENG"}) {
        ui::MainForm form(testsupport::HeadlessOptions(dir, dialogs, language));
        ui::AppState &s = form.state();
        archives::ArchiveEditorContext context{s.ArchiveEditor, s.Archives, s.Wall,
                                               s.Session,       s.Texts,    dialogs};
        for (int points : {0, 11}) {
            const AppFont font(points);
            for (model::ArchiveKind kind : {model::ArchiveMasonry, model::ArchiveTies,
                                            model::ArchiveSlabs, model::ArchiveOpenings}) {
                const std::string name = testsupport::ArchiveKindName(kind) + "-" + language + "-" +
                                         std::to_string(QApplication::font().pointSize()) + "pt";
                SCOPED_TRACE(name);
                ArchiveEditorWindow editor(context, kind, &form);
                editor.show();
                ASSERT_TRUE(testsupport::WaitShown(&editor));
                testsupport::Settle();
                const QSize area = editor.screen()->availableGeometry().size();
                const std::string picture = "archive-editor-click-" + name + "-" +
                                            std::to_string(area.width()) + "x" +
                                            std::to_string(area.height());
                editor.grab().save(
                    QString::fromStdString(testsupport::PicturePath(picture + "-before.png")));
                ui::PropertyGrid &grid = *editor.grid();
                QTreeWidget *rows = grid.tree();
                const std::vector<QTreeWidgetItem *> aimed = RowsInSight(grid);
                ASSERT_EQ(aimed.size(), 2u);
                const QRect list = editor.tree()->geometry();
                const std::vector<QRect> records = RowPlaces(editor.tree());
                const std::vector<QRect> cells = RowPlaces(rows);
                // Each click where the value of its row stood in the window at
                // first, as the user aims at it.
                const int valueX = rows->header()->sectionViewportPosition(1) + 8;
                const QPoint aims[2] = {
                    rows->viewport()->mapTo(
                        &editor, QPoint(valueX, rows->visualItemRect(aimed[0]).center().y())),
                    rows->viewport()->mapTo(
                        &editor, QPoint(valueX, rows->visualItemRect(aimed[1]).center().y()))};
                for (int k = 0; k < 2; ++k) {
                    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                                      rows->viewport()->mapFrom(&editor, aims[k]));
                    testsupport::Settle();
                    ASSERT_NE(rows->currentItem(), nullptr);
                    EXPECT_EQ(
                        ui::PropertyGrid::Caption(rows->currentItem()).toStdString(),
                        ui::PropertyGrid::Caption(aimed[static_cast<std::size_t>(k)]).toStdString())
                        << "click " << k + 1 << " landed on another row";
                    EXPECT_EQ(editor.tree()->geometry(), list) << "click " << k + 1;
                    EXPECT_EQ(RowPlaces(editor.tree()), records) << "click " << k + 1;
                    EXPECT_EQ(RowPlaces(rows), cells) << "click " << k + 1;
                }
                editor.grab().save(
                    QString::fromStdString(testsupport::PicturePath(picture + "-after.png")));
                editor.reject();
            }
        }
    }
}

} // namespace
