// The wall editor in the main window, driven through the command ids, the
// grids' own commits and selections and the tree's clicks; and a value left
// in a grid's editor, taken by a click on the toolbar, the edit pane's close
// button or the exit question.

#include "ui/gui/MainForm.h"

#include "model/Format.h"
#include "support/GridTyping.h"
#include "support/Keys.h"
#include "support/MainFormPicture.h"
#include "support/TestPictures.h"
#include "support/Waits.h"
#include "ui/gui/CommandBar.h"
#include "ui/gui/GridDriver.h"
#include "ui/gui/PropertyGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace
{

using griddriver::Choose;
using griddriver::Row;
using griddriver::Shown;
using griddriver::Type;

struct WallEditorWindow : ::testing::Test {
    QTemporaryDir dir;
    model::ScriptedDialogs dialogs;

    ui::MainFormOptions Options(const char *language = "ITA")
    {
        ui::MainFormOptions o;
        o.ShowSplash = false;
        o.ShowProgress = false;
        o.SettingsFile = dir.filePath("settings.ini");
        o.ConfigFolder = dir.filePath("config");
        o.ProgramFolder = QStringLiteral(VELTORA_BIN_DIR);
        o.Dialogs = &dialogs;
        o.OpenUrl = [](const QUrl &) { return true; };
        QSettings ini(o.SettingsFile, QSettings::IniFormat);
        ini.setValue("LANG_USING/Message", QString::fromLatin1(language));
        return o;
    }

    // A mouse event at `at` with the buttons `held` after it.
    static void Mouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held)
    {
        const QPointF local(at);
        QMouseEvent e(type, local, w->mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void Click(QWidget *w, Qt::MouseButton button, QPoint at = QPoint(5, 5))
    {
        Mouse(w, QEvent::MouseButtonPress, at, button, button);
        Mouse(w, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    // The window with its view drawn; a blank view fails.
    static void Save(ui::MainForm &form, const std::string &name)
    {
        const QImage shot = testsupport::MainFormPicture(form);
        EXPECT_GT(testsupport::DrawnViewPixels(form, shot), 500) << name;
        EXPECT_TRUE(shot.save(QString::fromStdString(testsupport::PicturePath(name))));
    }
};

TEST_F(WallEditorWindow, GridsFollowTheSelectorAndTheTree)
{
    ui::MainForm form(Options());
    form.show();
    ui::AppState &s = form.state();
    form.ExecuteCommand(ui::CmdAddWall);
    form.ExecuteCommand(ui::CmdAddWall);
    ASSERT_EQ(s.Wall.PanelCount, 3);
    QTreeWidget *tree = form.modelTree();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *root = tree->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 3);
    EXPECT_EQ(root->text(0), "Pareti:");
    EXPECT_EQ(root->child(0)->text(0), "Parete 3");

    // A click on "Parete 3" shows the top storey and highlights its node.
    const QRect top = tree->visualItemRect(root->child(0));
    Click(tree->viewport(), Qt::LeftButton, top.center());
    EXPECT_EQ(form.LevelEntry(), 4);
    EXPECT_EQ(form.commandBar()->PanelSelector()->currentIndex(), 3);
    EXPECT_EQ(form.panelGrid()->Category(0)->text(0), "Elemento Parete n° 3");
    EXPECT_TRUE(root->child(0)->isSelected());
    EXPECT_EQ(root->child(0)->foreground(0).color(), QColor(Qt::blue));
    EXPECT_EQ(root->child(1)->foreground(0).color(), QColor(Qt::black));
    // The root selects nothing; empty space selects no panel.
    Click(tree->viewport(), Qt::LeftButton, tree->visualItemRect(root).center());
    EXPECT_EQ(form.LevelEntry(), 4);
    Click(tree->viewport(), Qt::LeftButton, QPoint(5, tree->viewport()->height() - 5));
    EXPECT_EQ(form.LevelEntry(), 1);
    EXPECT_EQ(form.panelGrid()->Category(0)->text(0), "Nessuna Parete");

    // The selector's upper-wall command refills the grid.
    form.ExecuteCommand(ui::CmdUpperWall);
    EXPECT_EQ(form.panelGrid()->Category(0)->text(0), "Elemento Parete n° 1");
    EXPECT_EQ(Shown(form.panelGrid(), 1041),
              QString::fromStdString(
                  model::FormatFixed2(s.Wall.StoreyPanels[0].Height, s.Session.DecimalSeparator)));
}

// Up and Down step through the levels wherever the focus is in the window:
// a grid or the tree never moves a row of its own, and the tree's highlight
// and the selector stay on the same panel.
TEST_F(WallEditorWindow, ArrowKeysStepTheLevelFromTheGridsAndTheTree)
{
    ui::MainForm form(Options());
    form.show();
    form.ExecuteCommand(ui::CmdAddWall);
    form.ExecuteCommand(ui::CmdAddWall);
    ASSERT_EQ(form.state().Wall.PanelCount, 3);
    Choose(form, 2);
    QTreeWidget *tree = form.modelTree();
    QTreeWidgetItem *root = tree->topLevelItem(0);
    auto highlighted = [&]() {
        QStringList on;
        for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
            if ((*it)->isSelected())
                on << (*it)->text(0);
        return on.join(QLatin1Char(','));
    };
    struct Step {
        ui::PropertyGrid *Grid; // null: the focus is in the model tree
        Qt::Key Key;
        int Entry; // the selector's entry after the key
        const char *Node;
    };
    ui::PropertyGrid *panel = form.panelGrid();
    ui::PropertyGrid *roof = form.roofGrid();
    const Step steps[] = {
        {panel, Qt::Key_Up, 3, "Parete 2"},   {panel, Qt::Key_Up, 4, "Parete 3"},
        {panel, Qt::Key_Up, 4, "Parete 3"},   {nullptr, Qt::Key_Down, 3, "Parete 2"},
        {roof, Qt::Key_Up, 4, "Parete 3"},    {nullptr, Qt::Key_Down, 3, "Parete 2"},
        {panel, Qt::Key_Down, 2, "Parete 1"}, {nullptr, Qt::Key_Down, 1, ""},
        {nullptr, Qt::Key_Down, 1, ""},       {nullptr, Qt::Key_Up, 2, "Parete 1"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(std::string(step.Grid == nullptr ? "tree" : "grid") +
                     (step.Key == Qt::Key_Up ? " up" : " down"));
        QWidget *focus = step.Grid == nullptr ? static_cast<QWidget *>(tree) : step.Grid->tree();
        // A grid's current row: the key must not move it.
        if (step.Grid != nullptr)
            step.Grid->tree()->setCurrentItem(step.Grid->tree()->topLevelItem(0)->child(0));
        focus->setFocus(Qt::OtherFocusReason);
        testsupport::PressKey(focus, step.Key);
        EXPECT_EQ(form.LevelEntry(), step.Entry);
        EXPECT_EQ(form.commandBar()->PanelSelector()->currentIndex(), step.Entry - 1);
        EXPECT_EQ(highlighted(), QString::fromLatin1(step.Node));
        if (step.Grid != nullptr) {
            EXPECT_EQ(step.Grid->RowIndex(step.Grid->tree()->currentItem()), 1);
        }
    }
    EXPECT_EQ(form.panelGrid()->Category(0)->text(0), "Elemento Parete n° 1");
    EXPECT_EQ(root->text(0), "Pareti:");

    // With a row's editor open the key steps the level all the same; the
    // grid is rebuilt and the editor goes with it.
    QTreeWidget *gridTree = form.panelGrid()->tree();
    gridTree->editItem(Row(form.panelGrid(), 1042), 1);
    auto *editor = gridTree->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setFocus(Qt::OtherFocusReason);
    testsupport::PressKey(editor, Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(form.LevelEntry(), 3);
    EXPECT_EQ(form.panelGrid()->Category(0)->text(0), "Elemento Parete n° 2");
    EXPECT_EQ(highlighted(), "Parete 2");
}

// Dragging over the tree moves only the drop highlight: the selection, the
// selector and the model stay as they were, also when the button is
// released over the node the drag started from.
TEST_F(WallEditorWindow, TreeDragMovesOnlyTheDropHighlight)
{
    ui::MainForm form(Options());
    form.show();
    form.ExecuteCommand(ui::CmdAddWall);
    form.ExecuteCommand(ui::CmdAddWall);
    Choose(form, 3); // Parete 2
    QTreeWidget *tree = form.modelTree();
    QWidget *viewport = tree->viewport();
    QTreeWidgetItem *root = tree->topLevelItem(0);
    const QPoint top = tree->visualItemRect(root->child(0)).center();    // Parete 3
    const QPoint bottom = tree->visualItemRect(root->child(2)).center(); // Parete 1
    auto send = [viewport](QEvent::Type type, QPoint at, Qt::MouseButton button,
                           Qt::MouseButtons held) { Mouse(viewport, type, at, button, held); };
    auto marked = [&]() {
        QStringList on;
        for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
            if ((*it)->background(0).style() != Qt::NoBrush)
                on << (*it)->text(0);
        return on.join(QLatin1Char(','));
    };
    const int panels = form.state().Wall.PanelCount;
    for (const QPoint end : {bottom, top}) {
        send(QEvent::MouseButtonPress, top, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, (top + bottom) / 2, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, bottom, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(marked(), "Parete 1");
        EXPECT_TRUE(root->child(1)->isSelected());
        EXPECT_FALSE(root->child(0)->isSelected());
        send(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(form.LevelEntry(), 3);
        EXPECT_TRUE(root->child(1)->isSelected());
        EXPECT_EQ(tree->selectedItems().size(), 1);
        EXPECT_EQ(marked(), "");
        EXPECT_EQ(form.state().Wall.PanelCount, panels);
    }
    // A click after a drag is a click again.
    Click(viewport, Qt::LeftButton, top);
    EXPECT_EQ(form.LevelEntry(), 4);
    EXPECT_TRUE(root->child(0)->isSelected());
}

// After any drag of the tree, wherever it starts and ends, the tree's
// selection, the selector and the grids show the same level, and the next
// click is a click.
TEST_F(WallEditorWindow, TreeSelectorAndGridsAgreeAfterAnyDrag)
{
    ui::MainForm form(Options());
    form.show();
    form.ExecuteCommand(ui::CmdAddWall);
    form.ExecuteCommand(ui::CmdAddWall);
    QTreeWidget *tree = form.modelTree();
    QWidget *viewport = tree->viewport();
    QTreeWidgetItem *root = tree->topLevelItem(0);
    auto centre = [&](int node) { // 0 the root, k the k-th wall from the top
        return tree->visualItemRect(node == 0 ? root : root->child(node - 1)).center();
    };
    auto send = [viewport](QEvent::Type type, QPoint at, Qt::MouseButton button,
                           Qt::MouseButtons held) { Mouse(viewport, type, at, button, held); };
    auto selected = [&]() {
        QStringList on;
        for (QTreeWidgetItem *item : tree->selectedItems())
            on << item->text(0);
        return on.join(QLatin1Char(',')).toStdString();
    };
    struct Case {
        int Entry;    // the selector's entry before the drag (3: Parete 2)
        int From, To; // tree nodes: 0 root, 1 Parete 3, 2 Parete 2, 3 Parete 1
        const char *Node;
    };
    const Case cases[] = {
        {3, 2, 3, "Parete 2"}, {3, 2, 1, "Parete 2"}, {3, 2, 0, "Parete 2"},
        {4, 1, 3, "Parete 3"}, {2, 3, 3, "Parete 1"}, {2, 0, 2, "Parete 1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("drag from node " + std::to_string(c.From) + " to " + std::to_string(c.To));
        Choose(form, c.Entry);
        const QPoint from = centre(c.From), to = centre(c.To);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, from + QPoint(0, 30), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        QApplication::processEvents();
        EXPECT_EQ(form.LevelEntry(), c.Entry);
        EXPECT_EQ(form.commandBar()->PanelSelector()->currentIndex(), c.Entry - 1);
        EXPECT_EQ(selected(), c.Node);
        EXPECT_EQ(form.panelGrid()->Category(0)->text(0),
                  QStringLiteral("Elemento Parete n° %1").arg(c.Entry - 1));
        // The next click selects its wall everywhere.
        const int other = c.Entry == 4 ? 3 : 1;
        Click(viewport, Qt::LeftButton, centre(other));
        EXPECT_EQ(form.LevelEntry(), 5 - other);
        EXPECT_EQ(selected(), root->child(other - 1)->text(0).toStdString());
        EXPECT_EQ(form.panelGrid()->Category(0)->text(0),
                  QStringLiteral("Elemento Parete n° %1").arg(4 - other));
    }
}

// A value typed in a row's editor is committed, and checked with its message
// when refused, before Up or Down move to another level: the typed value
// never goes with the grid the key rebuilds.
TEST_F(WallEditorWindow, LevelKeysCommitTheValueBeingTyped)
{
    ui::MainForm form(Options("ENG"));
    form.show();
    ui::AppState &s = form.state();
    form.ExecuteCommand(ui::CmdAddWall);
    form.ExecuteCommand(ui::CmdAddWall);
    ASSERT_EQ(s.Wall.PanelCount, 3);
    const char sep = s.Session.DecimalSeparator;
    struct Case {
        int Entry; // the level being edited
        int Row;   // thickness 1043, width 1042
        const char *Typed;
        Qt::Key Key;
        float Stored; // the panel's value after the key
        const char *Message;
    };
    const Case cases[] = {
        {4, 1043, "0.35", Qt::Key_Down, 0.35f, ""},
        {2, 1042, "7.25", Qt::Key_Up, 7.25f, ""},
        {2, 1042, "wide", Qt::Key_Up, 7.25f, "Value not valid"},
        {4, 1043, "-0.3", Qt::Key_Down, 0.35f, "Thickness [m] = -0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.Typed) + (c.Key == Qt::Key_Up ? " up" : " down"));
        Choose(form, c.Entry);
        dialogs.Messages.clear();
        QTreeWidget *gridTree = form.panelGrid()->tree();
        gridTree->editItem(Row(form.panelGrid(), c.Row), 1);
        auto *editor = gridTree->findChild<QLineEdit *>();
        ASSERT_NE(editor, nullptr);
        editor->setFocus(Qt::OtherFocusReason);
        editor->setText(QString::fromLatin1(c.Typed).replace(QLatin1Char('.'), QChar(sep)));
        testsupport::PressKey(editor, c.Key);
        QApplication::processEvents();
        const model::StoreyPanel &panel =
            s.Wall.StoreyPanels[static_cast<std::size_t>(c.Entry - 2)];
        const float stored = c.Row == 1043 ? panel.Thickness : panel.Width;
        EXPECT_FLOAT_EQ(stored, c.Stored);
        ASSERT_EQ(dialogs.Messages.size(), *c.Message == 0 ? 0u : 1u)
            << (dialogs.Messages.empty() ? "" : dialogs.Messages[0].Text);
        if (*c.Message != 0) {
            EXPECT_EQ(dialogs.Messages[0].Text.rfind(c.Message, 0), 0u) << dialogs.Messages[0].Text;
        }
        // The key moved the level all the same, and the grid shows it.
        const int entry = c.Entry + (c.Key == Qt::Key_Up ? 1 : -1);
        EXPECT_EQ(form.LevelEntry(), entry);
        EXPECT_EQ(form.panelGrid()->Category(0)->text(0),
                  QStringLiteral("Wall Element n° %1").arg(entry - 1));
    }
}

TEST_F(WallEditorWindow, TypedValuesAreFormattedCheckedAndShownAsStored)
{
    ui::MainForm form(Options("ENG"));
    form.show();
    ui::AppState &s = form.state();
    const char sep = s.Session.DecimalSeparator;
    Choose(form, 2);
    Type(form.panelGrid(), 1042, QStringLiteral("7.256"));
    EXPECT_FLOAT_EQ(s.Wall.StoreyPanels[0].Width, 7.26f);
    EXPECT_EQ(Shown(form.panelGrid(), 1042),
              QString::fromStdString(model::FormatFixed2(7.26f, sep)));
    dialogs.Messages.clear();
    Type(form.panelGrid(), 1042, QStringLiteral("wide"));
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Value not valid");
    EXPECT_EQ(dialogs.Messages[0].Title, "Veltora");
    EXPECT_EQ(Shown(form.panelGrid(), 1042),
              QString::fromStdString(model::FormatFixed2(7.26f, sep)));
    // A thickness outside its physical range is told with that range.
    dialogs.Messages.clear();
    const float thickness = s.Wall.StoreyPanels[0].Thickness;
    Type(form.panelGrid(), 1043, QStringLiteral("-0.3"));
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text,
              std::string("Thickness [m] = -0") + sep + "3 (allowed from 0 excluded to 1000)");
    EXPECT_FLOAT_EQ(s.Wall.StoreyPanels[0].Thickness, thickness);
    EXPECT_EQ(Shown(form.panelGrid(), 1043),
              QString::fromStdString(model::FormatFixed2(thickness, sep)));
    // No wall selected: the row shows the stored zero again, not a text of
    // its own.
    Choose(form, 1);
    dialogs.Messages.clear();
    Type(form.panelGrid(), 1042, QStringLiteral("2"));
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "No Wall Selected");
    EXPECT_EQ(Shown(form.panelGrid(), 1042),
              QString::fromStdString(model::FormatFixed2(0.0f, sep)));
}

TEST_F(WallEditorWindow, RedrawsDuringAnOpeningModeKeepTheEdits)
{
    ui::MainForm form(Options());
    form.show();
    ui::AppState &s = form.state();
    const int stored = s.Wall.StoreyPanels[0].OpeningCount;
    Choose(form, 2);
    form.ExecuteCommand(ui::CmdEditOpenings);
    ASSERT_EQ(s.Session.EditMode, 0);
    EXPECT_TRUE(form.commandBar()->FindControl(ui::CmdEditOpenings)->isChecked());
    EXPECT_FALSE(form.modelTree()->isEnabled());
    EXPECT_FALSE(form.commandBar()->FindControl(ui::CmdUpperWall)->isEnabled());
    EXPECT_FALSE(form.commandBar()->FindControl(ui::CmdAddWall)->isEnabled());
    EXPECT_TRUE(form.closeButton()->isVisible());
    EXPECT_FALSE(form.roofGrid()->isVisible());
    EXPECT_EQ(form.editFrame()->title(), "Gestione Aperture");

    form.ExecuteCommand(ui::CmdAddElement);
    const int id = 2300 + stored;
    Type(form.panelGrid(), id, QStringLiteral("1.5"));
    ASSERT_EQ(s.Wall.PanelWorkingCopy.front().OpeningCount, stored + 1);
    // Resizes, the slabs toggle and the level keys redraw the view.
    form.resize(form.width() + 40, form.height() + 30);
    QApplication::processEvents();
    form.ExecuteCommand(ui::CmdToggleSlabs);
    form.ExecuteCommand(ui::CmdUpperWall); // disabled: nothing
    EXPECT_EQ(form.LevelEntry(), 2);
    ASSERT_EQ(s.Wall.PanelWorkingCopy.front().OpeningCount, stored + 1);
    EXPECT_EQ(Shown(form.panelGrid(), id),
              QString::fromStdString(model::FormatFixed2(1.5f, s.Session.DecimalSeparator)));
    EXPECT_EQ(form.elementList()->count(), stored + 1);

    // The 3-D view command leaves without writing back.
    form.ExecuteCommand(ui::CmdView3d);
    EXPECT_EQ(s.Session.EditMode, -1);
    EXPECT_EQ(s.Wall.StoreyPanels[0].OpeningCount, stored);
    EXPECT_TRUE(form.modelTree()->isEnabled());
    EXPECT_FALSE(form.closeButton()->isVisible());
    EXPECT_TRUE(form.roofGrid()->isVisible());

    // The close button writes back and selects no panel.
    form.ExecuteCommand(ui::CmdEditOpenings);
    form.ExecuteCommand(ui::CmdAddElement);
    form.closeButton()->click();
    EXPECT_EQ(s.Session.EditMode, -1);
    EXPECT_EQ(s.Wall.StoreyPanels[0].OpeningCount, stored + 1);
    EXPECT_EQ(form.LevelEntry(), 1);
    EXPECT_EQ(form.editFrame()->title(), "Gestione Pareti");
}

TEST_F(WallEditorWindow, EditGridSelectionPicksTheElement)
{
    ui::MainForm form(Options());
    form.show();
    ui::AppState &s = form.state();
    Choose(form, 2);
    form.ExecuteCommand(ui::CmdEditTies);
    for (int i = 0; i < 3; ++i)
        form.ExecuteCommand(ui::CmdAddElement);
    ASSERT_EQ(form.panelGrid()->CategoryCount(), 3);
    // The X row of the third tie, then its category.
    QTreeWidgetItem *row = Row(form.panelGrid(), 2402);
    form.panelGrid()->tree()->setCurrentItem(row);
    EXPECT_EQ(s.Editor.SelectedTie, 2);
    EXPECT_EQ(form.elementList()->currentIndex(), 2);
    form.panelGrid()->tree()->setCurrentItem(form.panelGrid()->Category(1));
    EXPECT_EQ(s.Editor.SelectedTie, 1);
    Click(form.panelGrid()->tree()->viewport(), Qt::RightButton);
    EXPECT_EQ(s.Editor.SelectedTie, -1);
    form.ExecuteCommand(ui::CmdEditTies);
    EXPECT_EQ(s.Session.EditMode, -1);
    EXPECT_EQ(s.Wall.StoreyPanels[0].TieCount, 3);
}

TEST_F(WallEditorWindow, SideWallModeShowsItsOwnGrid)
{
    ui::MainForm form(Options());
    form.show();
    ui::AppState &s = form.state();
    Choose(form, 2);
    form.ExecuteCommand(ui::CmdEditSideWalls);
    ASSERT_EQ(s.Session.EditMode, 2);
    EXPECT_FALSE(form.panelGrid()->isVisible());
    EXPECT_FALSE(form.roofGrid()->isVisible());
    EXPECT_TRUE(form.sideWallGrid()->isVisible());
    const int before = s.Wall.StoreyPanels[0].SideWallCount;
    form.ExecuteCommand(ui::CmdAddElement);
    EXPECT_EQ(s.Wall.StoreyPanels[0].SideWallCount, before + 1);
    // Picking the new side wall's category and removing it.
    form.sideWallGrid()->tree()->setCurrentItem(form.sideWallGrid()->Category(before + 1));
    EXPECT_EQ(s.Editor.SelectedSideWall, before);
    form.ExecuteCommand(ui::CmdRemoveElement);
    EXPECT_EQ(s.Wall.StoreyPanels[0].SideWallCount, before);
    form.closeButton()->click();
    EXPECT_FALSE(form.sideWallGrid()->isVisible());
    EXPECT_TRUE(form.panelGrid()->isVisible());
}

// Pictures of the window in the model view and in each edit mode, in both
// languages, with the grids filled, for a person to look at.
TEST_F(WallEditorWindow, ScreenshotsOfEveryEditMode)
{
    for (const char *language : {"ITA", "ENG"}) {
        ui::MainForm form(Options(language));
        form.show();
        ui::AppState &s = form.state();
        form.ExecuteCommand(ui::CmdAddWall);
        Type(form.roofGrid(), 2600, QStringLiteral("2"));
        ASSERT_EQ(s.Wall.RoofKind, 2);
        Choose(form, 2);
        const QFontInfo font(form.panelGrid()->tree()->font());
        EXPECT_FALSE(font.family().isEmpty());
        const std::string tag = std::string("-") + language + ".png";
        Save(form, "veltora-editor-model" + tag);
        form.ExecuteCommand(ui::CmdEditOpenings);
        form.ExecuteCommand(ui::CmdAddElement);
        Save(form, "veltora-editor-openings" + tag);
        form.closeButton()->click();
        Choose(form, 3);
        form.ExecuteCommand(ui::CmdEditTies);
        form.ExecuteCommand(ui::CmdAddElement);
        Save(form, "veltora-editor-ties" + tag);
        form.closeButton()->click();
        Choose(form, 2);
        form.ExecuteCommand(ui::CmdEditSideWalls);
        form.ExecuteCommand(ui::CmdAddElement);
        Save(form, "veltora-editor-sidewalls" + tag);
        form.closeButton()->click();
        Choose(form, 4);
        EXPECT_EQ(form.panelGrid()->Category(0)->text(0), "Timpano");
        Save(form, "veltora-editor-gable" + tag);
    }
}

// ---------------------------------------------------------------------------
// A value typed into a grid row and not yet committed when a control that
// takes no focus (a toolbar button, the edit pane's close button, the title
// bar) acts on the model: the value is taken first, as Enter would take it.

struct WallEditorClickedAfterTyping : WallEditorWindow {
    // The toolbar button that runs a command.
    static QToolButton *ToolButton(ui::MainForm &form, int id)
    {
        for (QAction *action : form.commandBar()->FindControls(id))
            for (QObject *control : action->associatedObjects())
                if (auto *button = qobject_cast<QToolButton *>(control);
                    button != nullptr && button->isVisible())
                    return button;
        return nullptr;
    }
};

TEST_F(WallEditorClickedAfterTyping, ASaveTakesTheWidthInItsEditor)
{
    enum class SaveBy { ToolbarButton, ExitQuestion };
    for (SaveBy way : {SaveBy::ToolbarButton, SaveBy::ExitQuestion}) {
        SCOPED_TRACE(way == SaveBy::ToolbarButton ? "toolbar" : "exit question");
        const std::string project =
            dir.filePath(way == SaveBy::ToolbarButton ? "toolbar.qvx" : "exit.qvx").toStdString();
        {
            ui::MainForm form(Options("ENG"));
            ASSERT_TRUE(testsupport::ShowActive(&form));
            Choose(form, 2);
            QWidget *typing =
                testsupport::OpenRowEditor(*form.panelGrid(), Row(form.panelGrid(), 1042));
            ASSERT_NE(typing, nullptr);
            testsupport::TypeOver(typing, QStringLiteral("7.25"));
            dialogs.FileAnswers = {project};
            if (way == SaveBy::ToolbarButton) {
                QToolButton *save = ToolButton(form, ui::CmdSaveTool);
                ASSERT_NE(save, nullptr);
                QTest::mouseClick(save, Qt::LeftButton);
                EXPECT_FLOAT_EQ(form.state().Wall.StoreyPanels[0].Width, 7.25f);
                dialogs.Answers = {model::MsgAnswer::No};
            } else {
                dialogs.Answers = {model::MsgAnswer::Yes};
            }
            form.close();
            EXPECT_TRUE(dialogs.FileAnswers.empty()) << "not saved";
        }
        ui::MainForm reopened(Options("ENG"));
        dialogs.FileAnswers = {project};
        dialogs.Answers = {model::MsgAnswer::No};
        reopened.ExecuteCommand(ui::CmdOpen);
        ASSERT_GE(reopened.state().Wall.StoreyPanels.size(), 1u);
        EXPECT_FLOAT_EQ(reopened.state().Wall.StoreyPanels[0].Width, 7.25f);
    }
}

TEST_F(WallEditorClickedAfterTyping, ThePaneCloseButtonTakesTheOpeningInItsEditor)
{
    ui::MainForm form(Options());
    ASSERT_TRUE(testsupport::ShowActive(&form));
    ui::AppState &s = form.state();
    const int stored = s.Wall.StoreyPanels[0].OpeningCount;
    Choose(form, 2);
    form.ExecuteCommand(ui::CmdEditOpenings);
    form.ExecuteCommand(ui::CmdAddElement);
    // The new opening's right edge.
    QWidget *typing =
        testsupport::OpenRowEditor(*form.panelGrid(), Row(form.panelGrid(), 3000 + stored));
    ASSERT_NE(typing, nullptr);
    testsupport::TypeOver(typing, QStringLiteral("1.5"));
    QTest::mouseClick(form.closeButton(), Qt::LeftButton);
    EXPECT_EQ(s.Session.EditMode, -1);
    ASSERT_EQ(s.Wall.StoreyPanels[0].OpeningCount, stored + 1);
    const model::OpeningRecord &added =
        s.Wall.StoreyPanels[0].Openings[static_cast<std::size_t>(stored)];
    EXPECT_NEAR(added.X + added.Width, 1.5f, 1e-5f);
    EXPECT_TRUE(dialogs.Messages.empty());
}

} // namespace
