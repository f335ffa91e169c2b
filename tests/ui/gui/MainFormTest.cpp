/*
 * Drives the main window through ExecuteCommand with command ids, as its menus and toolbars would,
 * then reads the outcome from the application state, the bars, the view and the files it wrote.
 * The fixture stands in for the world outside: a temporary folder takes settings and recent files,
 * scripted dialogs supply answers and record messages, and a lambda records addresses instead of
 * opening them. Answers must be queued before the command that asks for them. Some tests build a
 * second window on the same folder, to see what one session hands to the next. Analysis flags in
 * the state use -1 for true.
 */
#include "ui/gui/MainForm.h"

#include "model/RecentFiles.h"
#include "report/gui/ReportPreview.h"
#include "support/MainFormPicture.h"
#include "support/ModalWindows.h"
#include "support/SeismicInput.h"
#include "support/TestPictures.h"
#include "support/ToolbarRows.h"
#include "support/Waits.h"
#include "ui/gui/AppSettings.h"
#include "ui/gui/CommandBar.h"
#include "ui/gui/PropertyGrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QOpenGLWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QtGui/qguiapplication_platform.h>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace
{

// A form keeps a pointer to dialogs, and its opener captures this fixture, so forms are created as
// locals of the tests and end before it. The temporary folder is deleted together with the
// fixture.
struct MainFormFixture : ::testing::Test {
    QTemporaryDir dir;
    model::ScriptedDialogs dialogs;
    std::vector<QUrl> opened;
    bool openerWorks = true; // false: no program of the system takes a file

    // Each call names the same files, so a second form finds the settings and recent projects of
    // the first. A null language leaves the settings file alone, while an empty one that is not
    // null is written to it; that is how the test of unknown languages stores an empty value.
    ui::MainFormOptions Options(const QString &storedLanguage = QString())
    {
        ui::MainFormOptions o;
        o.ShowSplash = false;
        // With the progress window off, an analysis leaves no extra top-level window behind. The
        // tests that look for that window switch it on themselves.
        o.ShowProgress = false;
        o.SettingsFile = dir.filePath("settings.ini");
        o.ConfigFolder = dir.filePath("config");
        o.ProgramFolder = QStringLiteral(VELTORA_BIN_DIR);
        o.Dialogs = &dialogs;
        // Returning false plays a system with no program for the file. The form then has to tell
        // the user where the report was saved.
        o.OpenUrl = [this](const QUrl &url) {
            opened.push_back(url);
            return openerWorks;
        };
        if (!storedLanguage.isNull()) {
            // QSettings writes its values to disk at the latest when it is destroyed, here at the
            // end of the block, so the file is complete before the form that reads it is built.
            QSettings ini(o.SettingsFile, QSettings::IniFormat);
            ini.setValue("LANG_USING/Message", storedLanguage);
        }
        return o;
    }

    static QStringList TopMenus(ui::MainForm &form)
    {
        QStringList captions;
        for (QAction *a : form.menuBar()->actions())
            captions << a->text();
        return captions;
    }
    // The File menu is taken by position, as the first one on the bar, because its caption could
    // change with the language. Separators become dashes, so order and grouping can be compared as
    // one list.
    static QStringList FileMenu(ui::MainForm &form)
    {
        QStringList captions;
        QMenu *file = form.menuBar()->actions().at(0)->menu();
        for (QAction *a : file->actions())
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return captions;
    }
    // A control that does not exist reads as unchecked. Only a true result therefore shows that
    // the control is there at all.
    static bool Checked(ui::MainForm &form, int id)
    {
        QAction *a = form.commandBar()->FindControl(id);
        return a != nullptr && a->isChecked();
    }
};

TEST_F(MainFormFixture, HoldsAnOpenGLPictureBox)
{
    ui::MainForm form(Options());
    form.show();
    ASSERT_NE(form.picture(), nullptr);
    EXPECT_TRUE(form.picture()->isVisible());
}

TEST_F(MainFormFixture, StartsInItalianWithTheDefaultState)
{
    ui::MainForm form(Options());
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.state().Session.UiLanguage, "ITA");
    EXPECT_EQ(form.state().Session.CodeEdition, "NTC18");
    EXPECT_EQ(form.windowTitle(), "Veltora ");
    EXPECT_EQ(TopMenus(form), (QStringList{"&File", "&Preferenze", "Dati Struttura", "&Relazione",
                                           "&Manuale", "&Info su Veltora...", "News Veltora"}));
    // No recent files: the File menu ends with "&Esci".
    EXPECT_EQ(FileMenu(form), (QStringList{"Nuovo", "&Apri", "&Salva", "&Salva con Nome",
                                           "&Importa da DXF", "-", "&Esci"}));
    EXPECT_EQ(form.state().Options.DampingSlv, 8.0f);
    // Level entries count from 1, and 1 means no wall. The start-up model has one panel, so the
    // selector holds two entries.
    EXPECT_EQ(form.LevelEntry(), 1);
    EXPECT_EQ(form.state().Wall.PanelCount, 1);
    ASSERT_NE(form.commandBar()->PanelSelector(), nullptr);
    EXPECT_EQ(form.commandBar()->PanelSelector()->count(), 2);
    EXPECT_EQ(form.commandBar()->PanelSelector()->currentText(), "Nessuna Parete");
    EXPECT_EQ(form.editFrame()->title(), "Gestione Parete");
    EXPECT_FALSE(form.frameBar()->isVisible());
}

TEST_F(MainFormFixture, UnknownStoredLanguageFallsBackToItalian)
{
    // The stored code must match exactly: lower-case eng is not taken for ENG, and an unsupported
    // or empty value ends in Italian as well.
    for (const char *stored : {"eng", "FRA", ""}) {
        ui::MainForm form(Options(QString::fromLatin1(stored)));
        EXPECT_EQ(form.state().Session.UiLanguage, "ITA") << stored;
        EXPECT_EQ(TopMenus(form).at(1), "&Preferenze") << stored;
        EXPECT_TRUE(Checked(form, ui::CmdItalian)) << stored;
        EXPECT_FALSE(Checked(form, ui::CmdEnglish)) << stored;
    }
}

TEST_F(MainFormFixture, LanguageSwitchRebuildsTheBarsAndStoresTheSetting)
{
    ui::MainForm form(Options("ITA"));
    form.ExecuteCommand(ui::CmdEnglish);
    QApplication::processEvents();
    EXPECT_EQ(TopMenus(form), (QStringList{"&File", "&Preferences", "Structure Data", "&Report",
                                           "&Guide", "&Info on Veltora...", "News Veltora"}));
    EXPECT_EQ(form.settings().StoredLanguage(), "ENG");
    EXPECT_TRUE(Checked(form, ui::CmdEnglish));
    EXPECT_FALSE(Checked(form, ui::CmdItalian));
    EXPECT_EQ(form.commandBar()->FindControl(ui::CmdSaveTool)->text(), "&Save");
    EXPECT_EQ(form.commandBar()->FindControl(ui::CmdAddElement)->text(), "Add Element");
    // This caption is expected in Italian under the English setting too, unlike its neighbours on
    // the bars.
    EXPECT_EQ(form.commandBar()->FindControls(ui::CmdRunOptimised).first()->text(),
              "Esegui Analisi Cinematica Ottimizzata");
    EXPECT_EQ(form.commandBar()->PanelSelector()->currentText(), "No walls");
    // The old bars are gone: one control per id and bar, no stale ones.
    EXPECT_EQ(form.commandBar()->FindControls(ui::CmdSave).size(), 1);
    EXPECT_EQ(form.commandBar()->FindControls(ui::CmdSaveTool).size(), 1);
    EXPECT_EQ(form.commandBar()->FindControls(ui::CmdPanelSelector).size(), 1);
    EXPECT_EQ(form.commandBar()->FindControls(ui::CmdSeismicNtc).size(), 2); // menu and toolbar

    form.ExecuteCommand(ui::CmdItalian);
    QApplication::processEvents();
    EXPECT_EQ(TopMenus(form).at(1), "&Preferenze");
    EXPECT_EQ(form.settings().StoredLanguage(), "ITA");
}

TEST_F(MainFormFixture, CommandStatesFollowTheState)
{
    ui::MainForm form(Options());
    // The pointer is kept through the commands below, which works because none of them rebuilds
    // the bars. A language switch does, and after one the control would have to be looked up
    // again.
    QAction *optimised = form.commandBar()->FindControl(ui::CmdRunOptimised);
    ASSERT_NE(optimised, nullptr);
    EXPECT_FALSE(optimised->isEnabled());
    EXPECT_TRUE(Checked(form, ui::CmdNtc2018));
    EXPECT_FALSE(Checked(form, ui::CmdNtc2008));
    EXPECT_TRUE(Checked(form, ui::CmdView3d));
    EXPECT_TRUE(Checked(form, ui::CmdViewZeroFloor));
    EXPECT_FALSE(Checked(form, ui::CmdViewAxes));
    EXPECT_FALSE(Checked(form, ui::CmdSeismicNtc));
    EXPECT_TRUE(Checked(form, ui::CmdToggleSlabs));

    // The slabs and the axes are independent switches, while the front and 3-D views exclude each
    // other: choosing one has to clear the mark of the other.
    form.ExecuteCommand(ui::CmdToggleSlabs);
    form.ExecuteCommand(ui::CmdViewAxes);
    form.ExecuteCommand(ui::CmdFrontView);
    EXPECT_FALSE(Checked(form, ui::CmdToggleSlabs));
    EXPECT_TRUE(Checked(form, ui::CmdViewAxes));
    EXPECT_TRUE(Checked(form, ui::CmdFrontView));
    EXPECT_FALSE(Checked(form, ui::CmdView3d));

    // The state is changed behind the form's back, so the bar learns of it only through
    // RefreshStates. Changes made by ExecuteCommand need no such call, as the checks around this
    // block show.
    form.state().Analysis.AnalysisDone = -1;
    form.state().Analysis.AppendMechResult();
    form.commandBar()->RefreshStates();
    EXPECT_TRUE(optimised->isEnabled());
    // A code-edition switch discards the results.
    form.ExecuteCommand(ui::CmdNtc2008);
    EXPECT_EQ(form.state().Session.CodeEdition, "NTC08");
    EXPECT_EQ(form.state().Analysis.MechCount, 0);
    EXPECT_EQ(form.state().Analysis.AnalysisDone, 0);
    EXPECT_FALSE(optimised->isEnabled());
    EXPECT_TRUE(Checked(form, ui::CmdNtc2008));
    // One entry samples the form texts, which have to go with the code edition. The test that
    // opens an NTC08 project looks at the same entry.
    EXPECT_EQ(form.state().Texts.NtcFormTexts[23], "Fattori di Struttura");
}

// The commands that show what an analysis left are disabled, in the menus
// and on the toolbar alike, until an analysis has run, and again once its
// mechanisms are cancelled.
TEST_F(MainFormFixture, CommandsThatShowAnAnalysisWaitForOne)
{
    ui::MainForm form(Options());
    const int commands[] = {ui::CmdMechanismReport, ui::CmdReport, ui::CmdPgaHistograms,
                            ui::CmdTieReport};
    // The assertion inside needs a function returning void, which this lambda is. If it fails it
    // leaves the lambda only, and the test carries on with its next step.
    auto expectEnabled = [&](bool enabled, const char *when) {
        for (const int id : commands) {
            const QList<QAction *> controls = form.commandBar()->FindControls(id);
            ASSERT_FALSE(controls.isEmpty()) << id;
            for (const QAction *a : controls)
                EXPECT_EQ(a->isEnabled(), enabled) << when << ": " << id;
        }
    };
    // The calculation report stands in the Report menu and on the toolbar.
    EXPECT_EQ(form.commandBar()->FindControls(ui::CmdReport).size(), 2);
    expectEnabled(false, "before any analysis");

    analysis::AnalysisState &a = form.state().Analysis;
    // A finished analysis is imitated by the flag and one appended mechanism. The commands are
    // judged by the state alone, so nothing has to be computed.
    a.AnalysisDone = -1;
    a.AppendMechResult();
    form.commandBar()->RefreshStates();
    expectEnabled(true, "after an analysis");

    // With a mechanism to lose, the command asks first, hence the queued Yes. No RefreshStates
    // follows, because the command itself has to bring the controls up to date.
    dialogs.Answers = {model::MsgAnswer::Yes};
    form.ExecuteCommand(ui::CmdCancelMechanisms);
    expectEnabled(false, "once the mechanisms are cancelled");
}

TEST_F(MainFormFixture, EveryToolbarButtonHasAnIconAndATooltip)
{
    ui::MainForm form(Options());
    const QList<QToolBar *> bars = form.findChildren<QToolBar *>();
    ASSERT_EQ(bars.size(), 2);
    int buttons = 0;
    for (QToolBar *bar : bars) {
        for (QAction *a : bar->actions()) {
            // The panel selector is a drop-down list and not a button, so it is left out of both
            // the icon check and the count.
            if (a->isSeparator() || ui::ControlId(a) == ui::CmdPanelSelector)
                continue;
            ++buttons;
            EXPECT_FALSE(a->icon().isNull()) << ui::ControlId(a);
            EXPECT_FALSE(a->toolTip().isEmpty()) << ui::ControlId(a);
            // In a menu caption the ampersand marks the access key; in a tooltip it would appear
            // as a plain character.
            EXPECT_FALSE(a->toolTip().contains('&')) << ui::ControlId(a);
        }
    }
    // The Standard toolbar has 26 controls, and without the selector 25 are left. The other bar
    // adds 3.
    EXPECT_EQ(buttons, 25 + 3);
    EXPECT_EQ(ui::ControlId(form.commandBar()->ToolbarControl("StandardToolbar", 12)),
              ui::CmdPanelSelector);
    EXPECT_EQ(ui::ControlId(form.commandBar()->ToolbarControl("StandardToolbar", 25)),
              ui::CmdToggleSlabs);
}

// The Standard toolbar goes on over as many rows as the window's width
// needs and back onto one when it widens: at every width each control shows
// inside its row, none in the overflow menu, all 26 in the order of the
// command table, and the panel selector keeps its entry.
TEST_F(MainFormFixture, ToolbarWrapsKeepingEveryCommandInOrder)
{
    ui::MainForm form(Options());
    form.show();
    form.ExecuteCommand(ui::CmdAddWall);
    // Entry 2 has index 1 in the list. It differs from the first entry, so a selector that lost
    // its choice while the bar wrapped would be noticed below.
    form.SetLevelEntry(2);
    // The expected order comes from the command table and not from a list in the test, so adding a
    // command to the table needs no change here.
    std::vector<int> table;
    for (const ui::BarControl &c : ui::StandardToolbar(form.state().Texts))
        table.push_back(c.Id);
    // At its default width the toolbar holds every control on one row, as
    // wide as it then asks to be.
    form.resize(form.DefaultSize());
    testsupport::Settle();
    ASSERT_EQ(testsupport::StandardToolbarRows(form).size(), 1);
    // The width is measured, because it depends on the fonts and style of the system. The
    // assertion after it guarantees that the narrowest width tried below really is too small for
    // one row.
    const int oneRow = testsupport::StandardToolbarRows(form).first()->sizeHint().width();
    ASSERT_GT(oneRow, form.minimumWidth());
    // Narrow, wider, narrow again, one row, in between.
    for (const int asked : {form.minimumWidth(), oneRow - 40, form.minimumWidth() + 20, oneRow,
                            (form.minimumWidth() + oneRow) / 2}) {
        form.resize(asked, 700);
        testsupport::Settle();
        // The width the window got decides what is expected, not the one asked for, since minimum
        // sizes and the window system may change it.
        const int width = form.width();
        const QList<QToolBar *> rows = testsupport::StandardToolbarRows(form);
        // This checks both directions: a single row from oneRow upwards, and more than one below
        // it. At oneRow - 40 a bar still on one row fails just as a split bar does at oneRow.
        EXPECT_EQ(rows.size() == 1, width >= oneRow) << width;
        std::vector<int> shown;
        for (QToolBar *row : rows) {
            // Qt gives this object name to the button that opens a toolbar's overflow menu. If it
            // is visible, some control did not fit into its row.
            for (QToolButton *b : row->findChildren<QToolButton *>())
                EXPECT_FALSE(b->objectName() == "qt_toolbar_ext_button" && b->isVisible()) << width;
            for (QAction *a : row->actions()) {
                if (a->isSeparator())
                    continue;
                shown.push_back(ui::ControlId(a));
                const QWidget *w = row->widgetForAction(a);
                // right() is the last pixel inside the widget, so it must be below the row's
                // width: in a row 100 wide, the last visible pixel is 99.
                EXPECT_TRUE(w != nullptr && w->isVisible() && w->geometry().right() < row->width())
                    << width << ": " << ui::ControlId(a);
            }
        }
        EXPECT_EQ(shown, table) << width;
        EXPECT_EQ(form.commandBar()->PanelSelector()->currentIndex(), 1) << width;
        // Position 12 counts on across the rows, so callers can address a control by toolbar name
        // and number without knowing how the bar is split.
        EXPECT_EQ(ui::ControlId(form.commandBar()->ToolbarControl("StandardToolbar", 12)),
                  ui::CmdPanelSelector)
            << width;
    }
}

TEST_F(MainFormFixture, ExitQuestionCancelKeepsTheWindowOpen)
{
    ui::MainForm form(Options());
    form.show();
    dialogs.Answers = {model::MsgAnswer::Cancel};
    // close() returns false when the window refuses the close event, which is how a Cancel reaches
    // the code that asked for the close.
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Title, "Uscita da Veltora");
    EXPECT_EQ(dialogs.Messages[0].Text, "Vuoi salvare prima di uscire?");
    EXPECT_EQ(dialogs.Messages[0].Buttons, model::MsgButtons::YesNoCancel);
    EXPECT_TRUE(form.picture()->isVisible());
}

TEST_F(MainFormFixture, YesThenCancelledSaveAsKeepsTheProgramOpen)
{
    ui::MainForm form(Options("ENG"));
    form.show();
    dialogs.Answers = {model::MsgAnswer::Yes}; // no file answer: Save As cancelled
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(dialogs.Messages.at(0).Title, "Exit from Veltora");
    // One recorded title proves that Save As was opened. The start-up project has no path yet, so
    // saving has to ask for a name.
    EXPECT_EQ(dialogs.FileTitles.size(), 1u);
}

TEST_F(MainFormFixture, YesSavesThenCloses)
{
    const std::string path = dir.filePath("casa rossa.qvx").toStdString();
    ui::MainForm form(Options());
    form.show();
    dialogs.Answers = {model::MsgAnswer::Yes};
    dialogs.FileAnswers = {path};
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(std::filesystem::exists(path));
    // The saved project heads the recent-files list.
    std::vector<std::string> recent;
    // The list is read from the config folder and not from the form, so this checks what the next
    // session will find on disk.
    model::ReadRecentFiles(model::RecentListPath(dir.filePath("config").toStdString()), recent);
    EXPECT_EQ(recent[0], path);
}

TEST_F(MainFormFixture, NoClosesWithoutSaving)
{
    ui::MainForm form(Options());
    form.show();
    dialogs.Answers = {model::MsgAnswer::No};
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(dialogs.FileTitles.empty());
}

TEST_F(MainFormFixture, SavedProjectsReopenFromTheFileMenu)
{
    const std::string path = dir.filePath("torre.qvx").toStdString();
    {
        // The first form ends with this scope. The one built after it knows only what was saved to
        // disk, as after a restart.
        ui::MainForm form(Options());
        dialogs.FileAnswers = {path};
        // A project without a path makes plain Save ask for a name, which uses up the queued file
        // answer.
        form.ExecuteCommand(ui::CmdSave);
        EXPECT_EQ(form.windowTitle(), "Veltora torre.qvx");
        EXPECT_EQ(form.state().Session.CurrentProjectPath, path);
    }
    // The next start lists it in the File menu.
    ui::MainForm form(Options());
    // The first six items are the same as with no recent projects, so the comparison starts at
    // index 6 with the exit entry. The separator and the file name follow it.
    EXPECT_EQ(FileMenu(form).mid(6), (QStringList{"&Esci", "-", "torre.qvx"}));
    // Emptied so that the path found below can only have come from the recent-file command.
    form.state().Session.CurrentProjectPath.clear();
    dialogs.Answers = {model::MsgAnswer::No}; // the start-up wall is not saved
    form.ExecuteCommand(ui::CmdRecentFirst);
    EXPECT_EQ(form.state().Session.CurrentProjectPath, path);
    EXPECT_EQ(form.windowTitle(), "Veltora torre.qvx");

    // A project that has gone away is reported and leaves the list.
    std::filesystem::remove(path);
    dialogs.Messages.clear();
    form.ExecuteCommand(ui::CmdRecentFirst);
    // A single message means that the missing file is reported without the question about saving
    // first, since that question would be recorded here as well.
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Il modello non e' stato trovato");
    EXPECT_TRUE(form.state().Session.CurrentProjectPath.empty());
    EXPECT_TRUE(form.state().Session.RecentFiles[0].empty());
    EXPECT_EQ(FileMenu(form).last(), "&Esci");
}

TEST_F(MainFormFixture, CommandLineProjectIsOpenedAndNamedInTheCaption)
{
    const std::string path = dir.filePath("casa rossa.qvx").toStdString();
    {
        ui::MainForm form(Options());
        dialogs.FileAnswers = {path};
        form.ExecuteCommand(ui::CmdSaveAs);
        ASSERT_TRUE(std::filesystem::exists(path));
    }
    ui::MainFormOptions o = Options();
    // The command line is one string, and the quotes keep a path with a space together. The test
    // of a start-up project further down passes its path without them.
    o.CommandLine = QStringLiteral("\"%1\"").arg(QString::fromStdString(path));
    ui::MainForm form(o);
    EXPECT_EQ(form.windowTitle(), "Veltora casa rossa.qvx");
    EXPECT_EQ(form.state().Session.CurrentProjectPath, path);
    EXPECT_EQ(form.state().Wall.PanelCount, 1);
    EXPECT_EQ(form.commandBar()->PanelSelector()->count(), 2);
}

TEST_F(MainFormFixture, OpenedProjectBringsItsCodeEdition)
{
    const std::string path = dir.filePath("vecchia.qvx").toStdString();
    {
        ui::MainForm form(Options());
        // The edition is changed before saving so that the file differs from the NTC18 the next
        // window starts with; otherwise opening it would prove nothing.
        form.ExecuteCommand(ui::CmdNtc2008);
        dialogs.FileAnswers = {path};
        form.ExecuteCommand(ui::CmdSaveAs);
        ASSERT_TRUE(std::filesystem::exists(path));
    }
    ui::MainForm form(Options());
    ASSERT_EQ(form.state().Session.CodeEdition, "NTC18");
    dialogs.FileAnswers = {path};
    dialogs.Answers = {model::MsgAnswer::No}; // the start-up wall is not saved
    form.ExecuteCommand(ui::CmdOpen);
    EXPECT_EQ(form.windowTitle(), "Veltora vecchia.qvx");
    EXPECT_EQ(form.state().Session.CodeEdition, "NTC08");
    EXPECT_EQ(form.state().Texts.NtcFormTexts[23], "Fattori di Struttura");
    EXPECT_TRUE(Checked(form, ui::CmdNtc2008));
    EXPECT_FALSE(Checked(form, ui::CmdNtc2018));
    // A cancelled open changes nothing.
    form.ExecuteCommand(ui::CmdOpen);
    // The file name and the answer queued above are used up by the first open, so this second one
    // gets no name and counts as cancelled.
    EXPECT_EQ(form.windowTitle(), "Veltora vecchia.qvx");
}

TEST_F(MainFormFixture, ResizeNeverMovesTheSelectedLevel)
{
    ui::MainForm form(Options());
    form.show();
    model::WallModel &wall = form.state().Wall;
    wall.PanelCount = 3;
    // Count and list are set by hand and have to fit together. The list is one longer than the
    // count: 4 for three panels here, and 2 for one panel below.
    wall.StoreyPanels.resize(4);
    form.SetLevelEntry(3);
    EXPECT_EQ(form.LevelEntry(), 3);
    // Three panels and the entry for no wall make 4. Entry 3 is the second panel, since entry 2 is
    // the first.
    EXPECT_EQ(form.commandBar()->PanelSelector()->count(), 4);
    EXPECT_EQ(form.commandBar()->PanelSelector()->currentText(), "Parete 2");
    for (int i = 0; i < 3; ++i) {
        form.resize(1000 + 40 * i, 700);
        QApplication::processEvents();
        EXPECT_EQ(form.LevelEntry(), 3);
    }
    // Out-of-range entries are clamped, never left pointing past the top.
    form.SetLevelEntry(9);
    // The 9 is cut down to the last entry, 4. From there one step up stays at 4, just as one step
    // down from 1 stays at 1.
    EXPECT_EQ(form.LevelEntry(), 4);
    form.ExecuteCommand(ui::CmdUpperWall);
    EXPECT_EQ(form.LevelEntry(), 4);
    form.SetLevelEntry(1);
    form.ExecuteCommand(ui::CmdLowerWall);
    EXPECT_EQ(form.LevelEntry(), 1);
    // A model that lost panels pulls the selection back.
    form.SetLevelEntry(4);
    // Nothing tells the form that the model has shrunk; the resize makes it compare the two again.
    // One panel leaves entries 1 and 2, so the selected 4 falls to 2.
    wall.PanelCount = 1;
    wall.StoreyPanels.resize(2);
    form.resize(1100, 720);
    QApplication::processEvents();
    EXPECT_EQ(form.LevelEntry(), 2);
    // The window keeps 60 % of its design size.
    form.resize(200, 100);
    QApplication::processEvents();
    EXPECT_GE(form.width(), 747);
    EXPECT_GE(form.height(), 427);
}

TEST_F(MainFormFixture, DroppedFileShowsOnlyTheFirstPath)
{
    ui::MainForm form(Options());
    form.show();
    // Both events refer to this object without owning it, so it has to outlive them and is deleted
    // by the test.
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile("/tmp/a.qvx"), QUrl::fromLocalFile("/tmp/b.qvx"),
                   QUrl::fromLocalFile("/tmp/c.qvx")});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    // In a real drag, Qt sends the drop only to a widget that accepted the drag on entry. Sending
    // events by hand skips that link, so acceptance is checked separately.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &drop);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "/tmp/a.qvx");
    EXPECT_TRUE(opened.empty()); // nothing is opened
    delete data;
}

TEST_F(MainFormFixture, DocumentsAndPagesGoOnlyThroughUrls)
{
    // Without a manual the user is told, with the program's title.
    QTemporaryDir program;
    QDir(program.path()).mkpath("Data");
    // The program folder is a copy holding only Data, so the manual is absent at first. It can
    // then be added below without touching the build folder.
    std::filesystem::copy(VELTORA_BIN_DIR "/Data", program.filePath("Data").toStdString(),
                          std::filesystem::copy_options::recursive);
    ui::MainFormOptions o = Options("ENG");
    o.ProgramFolder = program.path();
    ui::MainForm form(o);
    dialogs.Messages.clear();
    form.ExecuteCommand(ui::CmdManual);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Title, "Veltora");
    EXPECT_EQ(dialogs.Messages[0].Text, "Manual under construction ... Contact assistance");
    EXPECT_EQ(dialogs.Messages[0].Icon, model::MsgIcon::Information);

    QDir(program.path()).mkpath("Help");
    // The file has to exist, but need not be a real PDF, because the opener only records the
    // address.
    std::ofstream(program.filePath("Help/Veltora.pdf").toStdString()) << "%PDF";
    form.ExecuteCommand(ui::CmdManual);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].isLocalFile());
    EXPECT_EQ(opened[0].toLocalFile(), program.filePath("Help/Veltora.pdf"));

    form.ExecuteCommand(ui::CmdNews);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].scheme(), "https");

    // A news address that is not a web page is never handed over.
    form.state().Shell.NewsAddress = "file:///etc/passwd";
    form.ExecuteCommand(ui::CmdNews);
    form.state().Shell.NewsAddress = "calc.exe";
    form.ExecuteCommand(ui::CmdNews);
    // Still two: neither the file address nor the bare program name reached the opener. No message
    // was given either, as the message count after the report shows.
    EXPECT_EQ(opened.size(), 2u);

    // A report saved from its preview opens as a file URL, once. The
    // analysis found no mechanism: the report says so.
    analysis::AnalysisState &a = form.state().Analysis;
    a.AnalysisDone = -1;
    a.NoMechanismFound = -1;
    const QString report = program.filePath("relazione.rtf");
    // The command does not return while the modal preview is open, so the action on the preview
    // has to be registered beforehand. The shown flag proves that it ran; without it, a preview
    // that never opened would go unnoticed.
    auto saveReport = [&] {
        dialogs.FileAnswers.push_back(report.toStdString());
        bool shown = false;
        testsupport::WhenModal<report::ReportPreview>([&](report::ReportPreview &preview) {
            shown = true;
            preview.Save();
        });
        form.ExecuteCommand(ui::CmdReport);
        EXPECT_TRUE(shown);
    };
    saveReport();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[2], QUrl::fromLocalFile(report));
    // The path is expected to be empty whether or not the system took the file, so a report
    // already dealt with is not left pending for a later command.
    EXPECT_TRUE(form.state().Shell.ReportFilePath.empty());
    EXPECT_EQ(dialogs.Messages.size(), 1u); // only the missing manual was told

    // No program of the system opens it: the user is told where it was saved.
    openerWorks = false;
    saveReport();
    ASSERT_EQ(dialogs.Messages.size(), 2u);
    EXPECT_NE(dialogs.Messages[1].Text.find("The report was saved in\n" + report.toStdString()),
              std::string::npos)
        << dialogs.Messages[1].Text;
    EXPECT_TRUE(form.state().Shell.ReportFilePath.empty());
}

// After the calculation report the window is back on the 3-D model view,
// whatever it showed before: a 2-D drawing, or an edit mode with its pane.
TEST_F(MainFormFixture, CalculationReportReturnsToTheModelView)
{
    ui::MainForm form(Options());
    form.show();
    analysis::AnalysisState &a = form.state().Analysis;
    a.AnalysisDone = -1;
    a.NoMechanismFound = -1; // a report without mechanisms
    const int before[] = {ui::CmdFrontView, ui::CmdSideSection, ui::CmdEditOpenings,
                          ui::CmdEditSideWalls};
    for (const int command : before) {
        SCOPED_TRACE(command);
        // Entry 2 is the start-up wall. It is selected again in each round because the round
        // before may have changed the level, and the edit commands work on a selected panel.
        form.SetLevelEntry(2);
        form.ExecuteCommand(command);
        // View mode 0 with edit mode -1 is the state the report has to restore. If the command had
        // not left it, the checks below would pass without proving anything.
        ASSERT_TRUE(form.state().Session.ViewMode != 0 || form.state().Session.EditMode != -1);
        // Differs from the 0 expected afterwards, so a view angle that is not reset is noticed.
        form.state().View.ViewAzimuth = 40;
        bool shown = false;
        testsupport::WhenModal<report::ReportPreview>([&](report::ReportPreview &preview) {
            shown = true;
            // The preview is dismissed without saving: the way back to the model view must not
            // depend on a report having been written.
            preview.reject();
        });
        form.ExecuteCommand(ui::CmdReport);
        EXPECT_TRUE(shown);
        const ui::AppState &s = form.state();
        EXPECT_EQ(s.Session.ViewMode, 0);
        EXPECT_EQ(s.Session.EditMode, -1);
        EXPECT_EQ(s.Shell.EditItemKind, 0);
        EXPECT_EQ(s.View.ViewAzimuth, 0);
        EXPECT_FALSE(form.picture()->ShowsDrawing());
        EXPECT_TRUE(form.panelGrid()->isVisible());
        EXPECT_TRUE(form.roofGrid()->isVisible());
        EXPECT_FALSE(form.sideWallGrid()->isVisible());
        EXPECT_FALSE(form.frameBar()->isVisible());
        EXPECT_TRUE(form.modelTree()->isEnabled());
        EXPECT_TRUE(form.commandBar()->FindControl(ui::CmdUpperWall)->isEnabled());
    }
}

// The file dialogs that menu entries open take the entry's caption as their
// title, without its access-key mark.
TEST_F(MainFormFixture, DialogTitlesFromMenuCaptionsShowNoAccessKey)
{
    // Each title is the menu caption without its ampersand, so the caption &Salva con Nome gives
    // Salva con Nome.
    const struct {
        const char *Language;
        int Command;
        const char *Title;
    } cases[] = {
        {"ITA", ui::CmdImportDxf, "Importa da DXF"},
        {"ENG", ui::CmdImportDxf, "Import from DXF"},
        {"ITA", ui::CmdOpen, "Apri"},
        {"ENG", ui::CmdOpen, "Open"},
        {"ITA", ui::CmdSaveAs, "Salva con Nome"},
        {"ENG", ui::CmdSaveAs, "Save with name"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.Language) + " " + std::to_string(c.Command));
        ui::MainForm form(Options(QString::fromLatin1(c.Language)));
        dialogs.FileTitles.clear();
        // Assigned and not appended, so an answer that a command did not ask for does not pile up
        // for the next case.
        dialogs.Answers = {model::MsgAnswer::No}; // no save before opening
        form.ExecuteCommand(c.Command);           // the file dialog is cancelled
        ASSERT_EQ(dialogs.FileTitles.size(), 1u);
        EXPECT_EQ(dialogs.FileTitles[0], c.Title);
    }
}

TEST_F(MainFormFixture, CancelMechanismsAsksOnlyWhenThereAreSome)
{
    ui::MainForm form(Options());
    analysis::AnalysisState &a = form.state().Analysis;
    // The analysis has run but found nothing. There is nothing to lose, so both flags are cleared
    // without a question.
    a.AnalysisDone = -1;
    a.NoMechanismFound = -1;
    form.ExecuteCommand(ui::CmdCancelMechanisms);
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_EQ(a.AnalysisDone, 0);
    EXPECT_EQ(a.NoMechanismFound, 0);

    a.AppendMechResult();
    a.AnalysisDone = -1;
    dialogs.Answers = {model::MsgAnswer::No};
    form.ExecuteCommand(ui::CmdCancelMechanisms);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Title, "Veltora");
    EXPECT_EQ(dialogs.Messages[0].Text, "Eliminare i Cinematismi salvati?");
    // After a No, the mechanism and the done flag both have to stay, because either one alone
    // would describe an analysis that never took place.
    EXPECT_EQ(a.MechCount, 1);
    EXPECT_EQ(a.AnalysisDone, -1);

    dialogs.Answers = {model::MsgAnswer::Yes};
    form.ExecuteCommand(ui::CmdCancelMechanisms);
    EXPECT_EQ(a.MechCount, 0);
    EXPECT_EQ(a.AnalysisDone, 0);
}

TEST_F(MainFormFixture, AnalysisCommandRunsThePreprocessing)
{
    ui::MainForm form(Options());
    dialogs.Messages.clear();
    form.ExecuteCommand(ui::CmdRunAnalysis);
    // No confirmed seismic input: the pre-processing refuses and says so.
    EXPECT_EQ(form.state().Analysis.PreprocessOk, 0);
    EXPECT_EQ(form.state().Analysis.AnalysisDone, 0);
    ASSERT_FALSE(dialogs.Messages.empty());
    EXPECT_NE(dialogs.Messages[0].Text.find("Parametri Sismici Assenti"), std::string::npos);
}

TEST_F(MainFormFixture, NewAsksBeforeEmptyingAModelWithPanels)
{
    ui::MainForm form(Options());
    ASSERT_EQ(form.state().Wall.PanelCount, 1); // the start-up wall
    // Path and title imitate an opened project, though no such file was saved. Cancel has to leave
    // the title and the panels alone, and No has to clear them together with the path.
    form.state().Session.CurrentProjectPath = "/tmp/x.qvx";
    form.setWindowTitle("Veltora x.qvx");

    dialogs.Answers = {model::MsgAnswer::Cancel};
    // The toolbar's command is tried with Cancel and the menu's with No, so both are seen to ask
    // before a model is emptied.
    form.ExecuteCommand(ui::CmdNewTool);
    EXPECT_EQ(form.state().Wall.PanelCount, 1);
    EXPECT_EQ(form.windowTitle(), "Veltora x.qvx");
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Vuoi salvare prima di uscire?");

    dialogs.Answers = {model::MsgAnswer::No};
    form.ExecuteCommand(ui::CmdNew);
    EXPECT_EQ(form.state().Wall.PanelCount, 0);
    EXPECT_EQ(form.windowTitle(), "Veltora ");
    EXPECT_TRUE(form.state().Session.CurrentProjectPath.empty());
    // Without panels only the entry for no wall is left.
    EXPECT_EQ(form.commandBar()->PanelSelector()->count(), 1);

    // Without panels nothing is asked.
    dialogs.Messages.clear();
    form.ExecuteCommand(ui::CmdNew);
    EXPECT_TRUE(dialogs.Messages.empty());
}

TEST_F(MainFormFixture, WallsAreAddedAndRemovedThroughTheSelector)
{
    ui::MainForm form(Options());
    form.ExecuteCommand(ui::CmdAddWall);
    EXPECT_EQ(form.state().Wall.PanelCount, 2);
    EXPECT_EQ(form.commandBar()->PanelSelector()->count(), 3);
    // Adding a wall does not select it, so the steps upwards below start from entry 1.
    EXPECT_EQ(form.LevelEntry(), 1);
    // Two panels make 3 the last entry. The first two steps go from 1 to 3, and the third has
    // nowhere to go and must not run past the end.
    form.ExecuteCommand(ui::CmdUpperWall);
    form.ExecuteCommand(ui::CmdUpperWall);
    form.ExecuteCommand(ui::CmdUpperWall);
    EXPECT_EQ(form.LevelEntry(), 3);
    EXPECT_EQ(form.commandBar()->PanelSelector()->currentText(), "Parete 2");
    form.ExecuteCommand(ui::CmdDeleteWall);
    EXPECT_EQ(form.state().Wall.PanelCount, 1);
    // Removing the selected wall leaves none selected, which is the starting point of the refusal
    // below.
    EXPECT_EQ(form.LevelEntry(), 1);
    // With no wall selected, removing warns and removes nothing.
    dialogs.Messages.clear();
    form.ExecuteCommand(ui::CmdDeleteWall);
    EXPECT_EQ(form.state().Wall.PanelCount, 1);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Nessuna parete selezionata da rimuovere");
}

TEST_F(MainFormFixture, AnalysisRunsWithItsProgressWindow)
{
    ui::MainFormOptions o = Options();
    o.ShowProgress = true;
    ui::MainForm form(o);
    // A site on the hazard grid: the PGA searches of the start-up storey's
    // vertical bending scale its action through the library.
    testsupport::ConfirmSeismicInput(form.state());
    dialogs.Messages.clear();
    form.ExecuteCommand(ui::CmdRunAnalysis);
    // A message would mean that the run was stopped or limited. Each one is turned into a failure
    // carrying its text, so the log gives the reason and not just a wrong flag.
    for (const auto &m : dialogs.Messages)
        ADD_FAILURE() << m.Title << ": " << m.Text;
    EXPECT_EQ(form.state().Analysis.PreprocessOk, -1);
    EXPECT_EQ(form.state().Analysis.AnalysisDone, -1);
    EXPECT_TRUE(form.commandBar()->FindControl(ui::CmdRunOptimised)->isEnabled());
    // The progress window is found among the application's top-level windows by its class name. It
    // is still open after the run, so it is closed at the end and cannot be mistaken for the
    // window of a later test.
    QWidget *progress = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("analysis::DialogProcess") && w->isVisible())
            progress = w;
    EXPECT_NE(progress, nullptr);
    if (progress != nullptr)
        progress->close();
}

namespace
{

// Where a top-level window stands among the screen's windows, bottom up:
// the place of the screen's child that holds it (the window itself, or the
// frame a window manager put it in).
int StackingPlace(const QWidget &window)
{
    // Null on a platform other than X11. The function then answers -1, which the caller's
    // assertion turns into a failure.
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return -1;
    xcb_connection_t *c = x11->connection();
    // XCB replies are allocated with malloc and belong to the caller. The pointer's deleter frees
    // each one, also when the climb below overwrites it, and a query that fails gives null.
    auto tree = [c](xcb_window_t w) {
        return std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)>(
            xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr), &std::free);
    };
    auto held = static_cast<xcb_window_t>(window.winId());
    // Climbs from the window to its outermost ancestor below the root. A framed window ends with
    // held on the frame, while one placed directly on the root stops the loop at once.
    for (auto up = tree(held); up && up->parent != up->root; up = tree(held))
        held = up->parent;
    // The loop also ends when a query fails, so the window reached is asked once more. Without an
    // answer its place is unknown, and the result is -1.
    const auto top = tree(held);
    if (!top)
        return -1;
    const auto screen = tree(top->root);
    const xcb_window_t *children = xcb_query_tree_children(screen.get());
    // The index is the stacking place itself, because the server lists the children from the
    // lowest to the highest: place 5 lies in front of place 2.
    for (int k = 0; k < xcb_query_tree_children_length(screen.get()); ++k)
        if (children[k] == held)
            return k;
    return -1;
}

} // namespace

// A project that records a completed analysis, named on the command line,
// is analysed while the main window is built: its progress window stays in
// front of the main window shown after it, as the program starts.
TEST_F(MainFormFixture, ProgressWindowOfAStartUpProjectStaysInFront)
{
    const std::string path = dir.filePath("analizzata.qvx").toStdString();
    {
        // This form runs its analysis with the progress window off, so the window found further
        // down can only belong to the second form.
        ui::MainForm form(Options());
        testsupport::ConfirmSeismicInput(form.state());
        form.ExecuteCommand(ui::CmdRunAnalysis);
        ASSERT_EQ(form.state().Analysis.AnalysisDone, -1);
        dialogs.FileAnswers = {path};
        form.ExecuteCommand(ui::CmdSaveAs);
        ASSERT_TRUE(std::filesystem::exists(path));
    }
    ui::MainFormOptions o = Options();
    o.ShowProgress = true;
    o.CommandLine = QString::fromStdString(path);
    ui::MainForm form(o);
    ASSERT_EQ(form.state().Analysis.AnalysisDone, -1);
    QWidget *progress = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("analysis::DialogProcess") && w->isVisible())
            progress = w;
    ASSERT_NE(progress, nullptr);
    form.show();
    testsupport::Settle();
    // Without this check a form that was not found would have place -1, and the comparison below
    // would hold for a progress window found at any place.
    ASSERT_GE(StackingPlace(form), 0);
    EXPECT_GT(StackingPlace(*progress), StackingPlace(form));
    progress->close();
}

// The DOCX export's pictures that cannot be written are reported in the
// user's language: the lead from the program's texts, then the file and
// the reason, three pictures, three messages.
TEST_F(MainFormFixture, UnsavedDocxPictureIsReportedInTheUserLanguage)
{
    // Foreign is a piece of the other language's wording. It must not occur in the message, so a
    // text that mixes both languages fails even if its lead is right.
    struct Case {
        const char *Language, *Lead, *Foreign;
    };
    for (const Case &c : {Case{"ITA", "Impossibile salvare l'immagine\n", "the image"},
                          Case{"ENG", "the image can not be saved\n", "Impossibile"}}) {
        ui::MainForm form(Options(QString::fromLatin1(c.Language)));
        dialogs.Messages.clear();
        // The folder does not exist, so each of the three pictures fails to be written and is
        // reported on its own.
        form.DocxPictures()(dir.filePath("no-such-folder").toStdString());
        ASSERT_EQ(dialogs.Messages.size(), 3u) << c.Language;
        for (const auto &m : dialogs.Messages) {
            // Searching backwards from position 0 can match only at the very start. A result of 0
            // therefore means that the message begins with the lead.
            EXPECT_EQ(m.Text.rfind(c.Lead, 0), 0u) << c.Language << ": " << m.Text;
            EXPECT_EQ(m.Text.find(c.Foreign), std::string::npos) << c.Language << ": " << m.Text;
            EXPECT_NE(m.Text.find("no-such-folder"), std::string::npos) << m.Text;
        }
    }
}

// A model its project file cannot hold as it stands (a storey whose opening
// count disagrees with its list) is not analysed: the analysis command says
// why, in the program's language, and opens no progress window. Sound again,
// the model is analysed while a storey's openings are being edited: the
// panel being edited, the selected level and the view stay as they were.
TEST_F(MainFormFixture, AnalysisSaysWhyAModelItsFileCannotHoldIsNotAnalysed)
{
    ui::MainFormOptions o = Options();
    o.ShowProgress = true;
    ui::MainForm form(o);
    ui::AppState &s = form.state();
    testsupport::ConfirmSeismicInput(s);
    const int openings = static_cast<int>(s.Wall.StoreyPanels[0].Openings.size());
    // Only the count is raised, and the list keeps its length. With no openings in the list, for
    // example, the message would give a count of 1 and a list of 0.
    s.Wall.StoreyPanels[0].OpeningCount = static_cast<std::int16_t>(openings + 1);
    const auto progressShown = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("analysis::DialogProcess") && w->isVisible())
                return w;
        // Both returns need the same type for the lambda's return type to be deduced, and a bare
        // nullptr would not match the widget pointer above.
        return static_cast<QWidget *>(nullptr);
    };
    dialogs.Messages.clear();
    form.ExecuteCommand(ui::CmdRunAnalysis);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Icon, model::MsgIcon::Warning);
    EXPECT_EQ(dialogs.Messages[0].Text,
              "L'analisi non è stata eseguita: il file di progetto non può contenere il modello "
              "così com'è\n(parete 1, aperture: conteggio " +
                  std::to_string(openings + 1) + ", elenco " + std::to_string(openings) + ").");
    EXPECT_EQ(s.Analysis.AnalysisDone, 0);
    EXPECT_EQ(progressShown(), nullptr);
    // A refusal must not mend the model on the quiet: the wrong count has to be there still.
    EXPECT_EQ(s.Wall.StoreyPanels[0].OpeningCount, openings + 1);

    s.Wall.StoreyPanels[0].OpeningCount = static_cast<std::int16_t>(openings);
    form.SetLevelEntry(2);
    form.ExecuteCommand(ui::CmdEditOpenings);
    form.ExecuteCommand(ui::CmdAddElement);
    // Edit mode 0 is the editing of openings; -1 would mean that nothing is being edited.
    ASSERT_EQ(s.Session.EditMode, 0);
    ASSERT_EQ(s.Wall.PanelWorkingCopy.size(), 1u);
    // The added opening exists only in the working copy, which now has one more than the stored
    // panel. That difference shows below whether the analysis merged or discarded the edit.
    ASSERT_EQ(s.Wall.PanelWorkingCopy[0].OpeningCount, openings + 1);
    s.View.ViewAzimuth = 30;
    dialogs.Messages.clear();
    form.ExecuteCommand(ui::CmdRunAnalysis);
    for (const auto &m : dialogs.Messages)
        ADD_FAILURE() << m.Title << ": " << m.Text;
    EXPECT_EQ(s.Analysis.AnalysisDone, -1);
    EXPECT_EQ(s.Session.EditMode, 0);
    EXPECT_EQ(form.LevelEntry(), 2);
    ASSERT_EQ(s.Wall.PanelWorkingCopy.size(), 1u);
    EXPECT_EQ(s.Wall.PanelWorkingCopy[0].OpeningCount, openings + 1);
    // The stored panel still lacks the new opening, so the run did not write the unfinished edit
    // into the model.
    EXPECT_EQ(s.Wall.StoreyPanels[0].OpeningCount, openings);
    // An analysis leaves the view angle as it was, whereas the calculation report sets it back to
    // 0.
    EXPECT_EQ(s.View.ViewAzimuth, 30);
    if (QWidget *progress = progressShown())
        progress->close();
}

// Pictures of the window in both languages, for a person to look at.
TEST_F(MainFormFixture, ScreenshotsInBothLanguages)
{
    for (const char *language : {"ITA", "ENG"}) {
        ui::MainForm form(Options(QString::fromLatin1(language)));
        form.show();
        QApplication::processEvents();
        const QFontInfo font(form.menuBar()->font());
        EXPECT_FALSE(font.family().isEmpty());
        const QImage shot = testsupport::MainFormPicture(form);
        // A window whose view stayed blank would still give a picture. The bound is kept low,
        // because it only has to show that something was drawn.
        EXPECT_GT(testsupport::DrawnViewPixels(form, shot), 500);
        // The placeholder passes through PicturePath unchanged and is filled in afterwards, which
        // gives one file for each language.
        shot.save(QString::fromStdString(testsupport::PicturePath("veltora-main-%1.png"))
                      .arg(QString::fromLatin1(language)));
    }
}

} // namespace
