// The analysed five-storey wall (ties, a tie-rod to design, a gable on its
// ring beam, side walls, an NTC site) in the main window, followed by one
// action of the user: an edit of what the analysis read ends the analysis,
// so the commands that show it wait for the next run in the menus and on the
// toolbar, and a save records "Check Analisi" 0; an action that changes no
// input keeps it, and the save records 1.

#include "archives/RecordFields.h"
#include "archives/gui/ArchiveEditorWindow.h"
#include "archives/gui/ArchiveGrids.h"
#include "dxf/gui/DxfLayerDialog.h"
#include "report/gui/ReportPreview.h"
#include "results/gui/PgaWindows.h"
#include "results/gui/ResultWindow.h"
#include "results/gui/TieResultsWindow.h"
#include "seismic/gui/Ec8InputWindow.h"
#include "seismic/gui/NtcInputWindow.h"
#include "support/AnalysedMainForm.h"
#include "support/MainFormPicture.h"
#include "support/ModalWindows.h"
#include "support/TestPictures.h"
#include "ui/CriteriaValidation.h"
#include "ui/EditorGrids.h"
#include "ui/gui/CommandBar.h"
#include "ui/gui/CriteriaDialog.h"
#include "ui/gui/GridDriver.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace
{

using griddriver::Choose;
using griddriver::Type;
using testsupport::WhenModal;

// Storey panels 1 and 3 (selector entries 2 and 4): the first has openings
// and side walls, the third also tie-rods.
constexpr int FirstStorey = 2;
// Storey n is selector entry n + 1, so the top one of the five storeys is entry 6.
constexpr int ThirdStorey = 4;

// The commands that show an analysis, and the optimised run that starts
// from one.
constexpr int ResultCommands[] = {ui::CmdMechanismReport, ui::CmdReport, ui::CmdPgaHistograms,
                                  ui::CmdTieReport, ui::CmdRunOptimised};

// One step of the user. `What` names it in a failure, and `Do` gets the scripted dialogs too, so
// that it can queue answers before a command asks for them.
struct Action {
    const char *What;
    std::function<void(ui::MainForm &, model::ScriptedDialogs &)> Do;
};

// GoogleTest builds a new fixture for each TEST_F, so the wall is analysed once per test. Within a
// test the many actions share that one form, and BackToTheAnalysedWall undoes what the one before
// did.
class AnalysisAfterEdits : public ::testing::Test
{
  protected:
    // Holds the form, its scripted dialogs and the folder the projects are saved in, so these last
    // as long as the test.
    testsupport::AnalysedMainForm analysed;
    ui::AppState kept; // the state the analysis left

    ui::MainForm &form() { return *analysed.Form; }
    model::ScriptedDialogs &dialogs() { return analysed.Dialogs; }

    void SetUp() override
    {
        form().show();
        // AnalysisDone is -1 while an analysis stands and 0 when there is none. A fatal failure in
        // SetUp keeps the test body from running on a wall that was not analysed.
        ASSERT_EQ(form().state().Analysis.AnalysisDone, -1);
        // The optimised run below writes to the first mechanism result, so there must be at least
        // one.
        ASSERT_GT(form().state().Analysis.MechCount, 0);
        kept = form().state();
    }

    // The window back on the wall as its analysis left it: the state put
    // back whole rather than analysed again, to keep the test short.
    void BackToTheAnalysedWall()
    {
        // This assignment goes past the form's commands, so the selector entry and the view are
        // set through the form afterwards. The action before may have left another storey chosen
        // or another view open.
        form().state() = kept;
        form().SetLevelEntry(1);
        form().ExecuteCommand(ui::CmdView3d);
        // Messages and unused answers would otherwise carry over: "value refused" expects exactly
        // one message, and a leftover answer could be taken by the next question.
        dialogs().Messages.clear();
        dialogs().Answers.clear();
        dialogs().FileAnswers.clear();
    }

    // Every control of the five commands, in the menus and on the toolbar.
    void ExpectResultCommands(bool enabled, const char *what)
    {
        for (const int id : ResultCommands) {
            const QList<QAction *> controls = form().commandBar()->FindControls(id);
            // Without this check an unknown command would pass, as the loop below would have no
            // control to look at. The fatal failure leaves this helper, not the test that called
            // it.
            ASSERT_FALSE(controls.isEmpty()) << id;
            for (const QAction *a : controls)
                EXPECT_EQ(a->isEnabled(), enabled) << what << ": command " << id;
        }
    }

    // What "Check Analisi" holds in the project saved now.
    std::string SavedCheck()
    {
        // The same file is written over at each call. It is apart from the projects that the last
        // test saves and reads back, so calling this between their steps does not touch them.
        const std::string path = analysed.Dir.filePath("parete.qvx").toStdString();
        // Queued before the command, which asks for the file name while it runs.
        dialogs().FileAnswers = {path};
        form().ExecuteCommand(ui::CmdSaveAs);
        // Binary mode keeps the "\r\n" pairs as they are in the file; the searches below depend on
        // them.
        std::ifstream in(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        const std::string section = "Check Analisi\r\n";
        const std::size_t at = text.find(section);
        // A text that is neither "0" nor "1" makes the comparison fail and says why.
        if (at == std::string::npos)
            return "<no section>";
        // The value is the line after the heading. The heading is 15 characters with its line end,
        // so if it begins at 100 the value begins at 115 and runs to the next "\r\n". Should no
        // line end follow, the count becomes huge and substr stops at the end of the text.
        const std::size_t from = at + section.size();
        return text.substr(from, text.find("\r\n", from) - from);
    }

    // Each action on the analysed wall, then the commands and a save.
    void ExpectAfterEach(const std::vector<Action> &actions, bool stands)
    {
        for (const Action &a : actions) {
            SCOPED_TRACE(a.What);
            BackToTheAnalysedWall();
            // Shows that the commands were enabled just before the action, so a disabled one
            // afterwards is the action's doing and not left from the previous case.
            ExpectResultCommands(true, "before");
            a.Do(form(), dialogs());
            // The state is read before SavedCheck, which runs a command of its own. The three
            // checks cover the state, the controls and the saved file, which have to agree.
            EXPECT_EQ(form().state().Analysis.AnalysisDone, stands ? -1 : 0);
            ExpectResultCommands(stands, a.What);
            EXPECT_EQ(SavedCheck(), stands ? "1" : "0");
        }
    }
};

// Runs `act` on the archive editor that `command` opens, then its Ok.
void WithArchiveEditor(ui::MainForm &form, int command,
                       const std::function<void(archives::ArchiveEditorWindow &)> &act)
{
    // Set from inside the window's handler. If the command opens no such window, the handler does
    // not run and the check at the end fails, instead of the action passing without having done a
    // thing.
    bool shown = false;
    // The handler is set up before the command, because the command does not return until the
    // modal window is closed. It refers to locals of this function, so it has to run before the
    // function ends.
    WhenModal<archives::ArchiveEditorWindow>([&](archives::ArchiveEditorWindow &editor) {
        shown = true;
        act(editor);
        // Pressed here for every caller, so `act` must leave the editor open.
        editor.RunCommand(archives::EditorCommand::Ok);
    });
    form.ExecuteCommand(command);
    EXPECT_TRUE(shown);
}

// A field of the archive's first record, the one the wall uses, applied.
void EditFirstRecord(ui::MainForm &form, int command, int row, const char *value)
{
    WithArchiveEditor(form, command, [&](archives::ArchiveEditorWindow &editor) {
        // The record is chosen first, since the grid rows looked up next are those of the chosen
        // record.
        editor.ChooseRecord(0);
        ui::PropertyGrid &grid = *editor.grid();
        QTreeWidgetItem *item = archives::FindRow(grid, row);
        // A fatal failure here leaves only this lambda. WithArchiveEditor then still presses Ok,
        // so the modal editor closes and the test goes on to report.
        ASSERT_NE(item, nullptr);
        grid.CommitUserValue(item, QString::fromLatin1(value));
        editor.RunCommand(archives::EditorCommand::Apply);
    });
}

// The Italian-code input window, `act` then its save or cancel button.
void WithSeismicWindow(ui::MainForm &form,
                       const std::function<void(seismic::NtcInputWindow &)> &act)
{
    // Unlike the archive and criteria helpers, this one presses no button: `act` has to end with
    // save or cancel, or the modal window stays open.
    bool shown = false;
    WhenModal<seismic::NtcInputWindow>([&](seismic::NtcInputWindow &w) {
        shown = true;
        act(w);
    });
    form.ExecuteCommand(ui::CmdSeismicNtc);
    EXPECT_TRUE(shown);
}

// Presses Ok after `act`, so an empty `act` confirms the criteria as they stand.
void WithCriteria(ui::MainForm &form, const std::function<void(ui::CriteriaDialog &)> &act)
{
    bool shown = false;
    WhenModal<ui::CriteriaDialog>([&](ui::CriteriaDialog &d) {
        shown = true;
        act(d);
        d.okButton()->click();
    });
    form.ExecuteCommand(ui::CmdCriteria);
    EXPECT_TRUE(shown);
}

// Walks the whole tree, nested rows included, and returns the first row with this id, or null when
// there is none. Callers check for null before they commit a value.
QTreeWidgetItem *CriteriaRow(ui::PropertyGrid *grid, int id)
{
    for (QTreeWidgetItemIterator it(grid->tree()); *it != nullptr; ++it)
        if (ui::PropertyGrid::Id(*it) == id)
            return *it;
    return nullptr;
}

// Opens a window of the results by its command and closes it.
template <class Window> void OpenAndClose(ui::MainForm &form, int command)
{
    bool shown = false;
    WhenModal<Window>([&](Window &w) {
        shown = true;
        // Rejecting the window ends its modal loop, which lets the command below return.
        w.reject();
    });
    form.ExecuteCommand(command);
    EXPECT_TRUE(shown) << command;
}

} // namespace

TEST_F(AnalysisAfterEdits, AnEditOfWhatTheAnalysisReadEndsIt)
{
    using namespace ui;
    // The order of the cases does not matter, as each starts from the restored wall. A new input
    // of the analysis belongs in this list, and an action that leaves the inputs alone in the list
    // of the next test.
    const std::vector<Action> edits = {
        {"storey panel height",
         [](MainForm &f, model::ScriptedDialogs &) {
             // The storey is chosen before typing because the panel grid shows the chosen one.
             Choose(f, FirstStorey);
             Type(f.panelGrid(), PanelRow::Height, "3.7");
         }},
        {"storey panel load",
         [](MainForm &f, model::ScriptedDialogs &) {
             Choose(f, ThirdStorey);
             Type(f.panelGrid(), PanelRow::DistributedLoad, "2");
         }},
        {"ring beam ticked",
         [](MainForm &f, model::ScriptedDialogs &) {
             Choose(f, FirstStorey);
             Type(f.panelGrid(), PanelRow::RingBeam, "1");
         }},
        {"opening moved",
         [](MainForm &f, model::ScriptedDialogs &) {
             Choose(f, FirstStorey);
             // Entering the mode puts the opening rows in the panel grid, so it must come before
             // the value is typed.
             f.ExecuteCommand(CmdEditOpenings);
             Type(f.panelGrid(), OpeningStartBase + 2, "7");
             // Closing the mode is part of the edit: the tie case in the next test types a
             // position, leaves by a view command instead, and keeps its analysis.
             f.closeButton()->click();
         }},
        {"opening removed",
         [](MainForm &f, model::ScriptedDialogs &) {
             Choose(f, FirstStorey);
             f.ExecuteCommand(CmdEditOpenings);
             // The same command serves openings and tie-rods; the mode entered just before decides
             // which it removes.
             f.ExecuteCommand(CmdRemoveElement);
             f.closeButton()->click();
         }},
        {"tie-rod moved",
         [](MainForm &f, model::ScriptedDialogs &) {
             Choose(f, ThirdStorey);
             f.ExecuteCommand(CmdEditTies);
             Type(f.panelGrid(), TieXBase, "3");
             f.closeButton()->click();
         }},
        {"tie-rod removed",
         [](MainForm &f, model::ScriptedDialogs &) {
             Choose(f, ThirdStorey);
             f.ExecuteCommand(CmdEditTies);
             f.ExecuteCommand(CmdRemoveElement);
             f.closeButton()->click();
         }},
        {"side wall thickness",
         [](MainForm &f, model::ScriptedDialogs &) {
             Choose(f, FirstStorey);
             f.ExecuteCommand(CmdEditSideWalls);
             Type(f.sideWallGrid(), SideWallThicknessBase, "0.5");
             f.closeButton()->click();
         }},
        {"side wall added",
         [](MainForm &f, model::ScriptedDialogs &) {
             Choose(f, FirstStorey);
             f.ExecuteCommand(CmdEditSideWalls);
             f.ExecuteCommand(CmdAddElement);
             f.closeButton()->click();
         }},
        {"gable height",
         [](MainForm &f, model::ScriptedDialogs &) {
             Type(f.roofGrid(), RoofRow::RidgeHeight, "2.5");
         }},
        {"gable ring beam unticked",
         [](MainForm &f, model::ScriptedDialogs &) { Type(f.roofGrid(), RoofRow::RingBeam, "0"); }},
        {"roof kind",
         [](MainForm &f, model::ScriptedDialogs &) { Type(f.roofGrid(), RoofRow::Kind, "1"); }},
        {"masonry record the wall uses",
         [](MainForm &f, model::ScriptedDialogs &) {
             EditFirstRecord(f, CmdMasonryArchive, archives::RowFMax, "3");
         }},
        {"tie-rod type the wall uses",
         [](MainForm &f, model::ScriptedDialogs &) {
             EditFirstRecord(f, CmdTieArchive, archives::RowDiameter, "30");
         }},
        {"seismic input confirmed with another behaviour factor",
         [](MainForm &f, model::ScriptedDialogs &) {
             WithSeismicWindow(f, [](seismic::NtcInputWindow &w) {
                 w.Box(5)->setText("2,5");
                 // Setting the text from code does not raise the signals of finished typing, so
                 // the box is validated by hand before the save.
                 w.ValidateBox(5);
                 w.SaveButton()->click();
             });
         }},
        {"seismic input confirmed with another subsoil",
         [](MainForm &f, model::ScriptedDialogs &) {
             WithSeismicWindow(f, [](seismic::NtcInputWindow &w) {
                 // The next test clicks the same option and then cancels. Only the button differs,
                 // so the save is what ends the analysis.
                 w.SoilOption(2)->click();
                 w.SaveButton()->click();
             });
         }},
        {"Eurocode 8 input confirmed",
         [](MainForm &f, model::ScriptedDialogs &) {
             bool shown = false;
             // Written out here because the helper above is tied to the window of the Italian
             // code.
             WhenModal<seismic::Ec8InputWindow>([&](seismic::Ec8InputWindow &w) {
                 shown = true;
                 w.ZoneButton(2)->click();
                 w.SaveButton()->click();
             });
             f.ExecuteCommand(CmdSeismicEc8);
             EXPECT_TRUE(shown);
         }},
        {"criteria: damping",
         [](MainForm &f, model::ScriptedDialogs &) {
             WithCriteria(f, [](CriteriaDialog &d) {
                 QTreeWidgetItem *row = CriteriaRow(d.grid1(), CritDampingSlv);
                 // On a failure WithCriteria still clicks Ok after this lambda, so the dialog does
                 // not stay open.
                 ASSERT_NE(row, nullptr);
                 d.grid1()->CommitUserValue(row, QStringLiteral("9"));
             });
         }},
        {"criteria: a limit state of the PGA checks",
         [](MainForm &f, model::ScriptedDialogs &) {
             WithCriteria(f, [](CriteriaDialog &d) { d.checkBox(1)->setChecked(false); });
         }},
        {"storey added",
         [](MainForm &f, model::ScriptedDialogs &) { f.ExecuteCommand(CmdAddWall); }},
        {"storey removed",
         [](MainForm &f, model::ScriptedDialogs &) {
             // Entry 2 + 4 = 6, the fifth and top storey.
             Choose(f, FirstStorey + 4);
             f.ExecuteCommand(CmdDeleteWall);
         }},
        {"wall reflected",
         [](MainForm &f, model::ScriptedDialogs &) { f.ExecuteCommand(CmdReflectWall); }},
        {"code edition",
         [](MainForm &f, model::ScriptedDialogs &) { f.ExecuteCommand(CmdNtc2008); }},
        {"drawing imported",
         [](MainForm &f, model::ScriptedDialogs &d) {
             // File name and answers are queued before the import starts. The answers are taken in
             // order, so the one about saving must stand first.
             d.FileAnswers = {std::string(VELTORA_TEST_DIR) + "/dxf/data/facade_R2018.dxf"};
             // Not saved first; the archives kept.
             d.Answers = {model::MsgAnswer::No, model::MsgAnswer::No};
             bool shown = false;
             WhenModal<dxf::DxfLayerDialog>([&](dxf::DxfLayerDialog &layers) {
                 shown = true;
                 // Finds the layer by its name, so the test does not depend on the order in which
                 // the dialog lists them.
                 for (int i = 0; i < layers.wallList()->count(); ++i)
                     if (layers.wallList()->item(i)->text() == "MURI")
                         layers.wallList()->item(i)->setCheckState(Qt::Checked);
                 layers.okButton()->click();
             });
             f.ExecuteCommand(CmdImportDxf);
             EXPECT_TRUE(shown);
             // An import that gave no wall could end the analysis too; this shows that the drawing
             // was really read.
             EXPECT_GT(f.state().Wall.PanelCount, 0);
         }},
    };
    ExpectAfterEach(edits, false);

    // The toolbar before and after an edit, for a person to look at.
    BackToTheAnalysedWall();
    // Only the saving is checked. No picture is compared with another.
    EXPECT_TRUE(testsupport::MainFormPicture(form()).save(
        QString::fromStdString(testsupport::PicturePath("analysis-standing.png"))));
    Choose(form(), FirstStorey);
    Type(form().panelGrid(), PanelRow::RingBeam, QStringLiteral("1"));
    EXPECT_TRUE(testsupport::MainFormPicture(form()).save(
        QString::fromStdString(testsupport::PicturePath("analysis-ended-by-an-edit.png"))));
}

TEST_F(AnalysisAfterEdits, AnActionThatChangesNoInputKeepsIt)
{
    using namespace ui;
    // Several cases also check that they had an effect, since an action that did nothing would
    // keep the analysis as well.
    const std::vector<Action> actions = {
        {"views",
         [](MainForm &f, model::ScriptedDialogs &) {
             for (const int id : {CmdFrontView, CmdSideSection, CmdView3d})
                 f.ExecuteCommand(id);
         }},
        {"display options",
         [](MainForm &f, model::ScriptedDialogs &) {
             for (const int id : {CmdViewAxes, CmdViewZeroFloor, CmdToggleSlabs})
                 f.ExecuteCommand(id);
         }},
        {"zoom",
         [](MainForm &f, model::ScriptedDialogs &) {
             const double scale = f.state().View.ViewScale;
             const QPointF at(20, 20);
             // A vertical angle of 120 is one notch of a usual mouse wheel.
             QWheelEvent wheel(at, f.picture()->mapToGlobal(at), QPoint(), QPoint(0, 120),
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             // sendEvent delivers at once, so the new scale can be read on the next line.
             QApplication::sendEvent(f.picture(), &wheel);
             EXPECT_NE(f.state().View.ViewScale, scale);
         }},
        {"selection",
         [](MainForm &f, model::ScriptedDialogs &) {
             Choose(f, ThirdStorey);
             f.ExecuteCommand(CmdUpperWall);
             f.ExecuteCommand(CmdLowerWall);
             // A click on the model tree's first storey node.
             QTreeWidget *tree = f.modelTree();
             QTreeWidgetItem *storey = tree->topLevelItem(0)->child(0);
             // visualItemRect answers in coordinates of the tree's viewport, so the events below
             // go to the viewport and not to the tree itself.
             const QPointF at(tree->visualItemRect(storey).center());
             for (const QEvent::Type type :
                  {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                 // Qt wants the buttons still held after the event: the left one for a press, none
                 // for the release.
                 QMouseEvent click(type, at, tree->viewport()->mapToGlobal(at), Qt::LeftButton,
                                   type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                   Qt::NoModifier);
                 QApplication::sendEvent(tree->viewport(), &click);
             }
             // Shows that the click reached the node and moved the selection off the third storey.
             EXPECT_NE(f.LevelEntry(), ThirdStorey);
         }},
        {"opening mode entered and closed",
         [](MainForm &f, model::ScriptedDialogs &) {
             Choose(f, FirstStorey);
             f.ExecuteCommand(CmdEditOpenings);
             f.closeButton()->click();
         }},
        {"tie mode entered and left for a view",
         [](MainForm &f, model::ScriptedDialogs &) {
             Choose(f, ThirdStorey);
             f.ExecuteCommand(CmdEditTies);
             // The same value ends the analysis in "tie-rod moved", where the close button
             // follows. Here a view command leaves the mode, and the analysis must stand although
             // a position was typed.
             Type(f.panelGrid(), TieXBase, "3");
             f.ExecuteCommand(CmdFrontView);
         }},
        {"side-wall mode entered and closed",
         [](MainForm &f, model::ScriptedDialogs &) {
             Choose(f, FirstStorey);
             f.ExecuteCommand(CmdEditSideWalls);
             f.closeButton()->click();
         }},
        {"value refused",
         [](MainForm &f, model::ScriptedDialogs &d) {
             Choose(f, FirstStorey);
             Type(f.panelGrid(), PanelRow::Height, "abc");
             // The refusal shows as one message; the list was emptied before this action.
             EXPECT_EQ(d.Messages.size(), 1u);
         }},
        {"value typed as it stands",
         [](MainForm &f, model::ScriptedDialogs &) {
             Choose(f, FirstStorey);
             // Types back the very text the grid shows. Typing alone must not end the analysis;
             // the value has to differ.
             Type(f.panelGrid(), PanelRow::Height,
                  griddriver::Shown(f.panelGrid(), PanelRow::Height));
         }},
        {"language",
         [](MainForm &f, model::ScriptedDialogs &) {
             f.ExecuteCommand(CmdEnglish);
             f.ExecuteCommand(CmdItalian);
         }},
        {"results window",
         [](MainForm &f, model::ScriptedDialogs &) {
             OpenAndClose<results::ResultQvx>(f, CmdMechanismReport);
         }},
        {"PGA histograms",
         [](MainForm &f, model::ScriptedDialogs &) {
             OpenAndClose<results::PgaHistogramWindow>(f, CmdPgaHistograms);
         }},
        {"tie-rod results",
         [](MainForm &f, model::ScriptedDialogs &) {
             OpenAndClose<results::TieResultsWindow>(f, CmdTieReport);
         }},
        {"calculation report",
         [](MainForm &f, model::ScriptedDialogs &) {
             OpenAndClose<report::ReportPreview>(f, CmdReport);
         }},
        {"archive editor looked at",
         [](MainForm &f, model::ScriptedDialogs &) {
             // The empty action leaves just the Ok of the helper, so confirming an unchanged
             // archive must keep the analysis.
             WithArchiveEditor(f, CmdMasonryArchive, [](archives::ArchiveEditorWindow &) {});
         }},
        {"seismic input cancelled",
         [](MainForm &f, model::ScriptedDialogs &) {
             WithSeismicWindow(f, [](seismic::NtcInputWindow &w) {
                 w.SoilOption(2)->click();
                 w.CancelButton()->click();
             });
         }},
        {"seismic input confirmed as it stands",
         [](MainForm &f, model::ScriptedDialogs &) {
             // Pairs with the edits above that change a box or the subsoil before the same button:
             // saving equal values is no edit.
             WithSeismicWindow(f, [](seismic::NtcInputWindow &w) { w.SaveButton()->click(); });
         }},
        {"criteria confirmed as they stand",
         [](MainForm &f, model::ScriptedDialogs &) { WithCriteria(f, [](CriteriaDialog &) {}); }},
    };
    ExpectAfterEach(actions, true);
}

// The paths that change the model without an edit of the user leave the
// state of the model they end on: the optimised analysis runs again on the
// lowered seismic action and stands for it; a project whose file records an
// analysis is analysed again when it is read and stands, unless that
// analysis is refused; a later edit ends each.
TEST_F(AnalysisAfterEdits, RunsAndReadsLeaveTheStateOfTheModelTheyEndOn)
{
    // Compares only the beginning of each message, because the text may go on with values. With
    // position 0, rfind looks at the start and nowhere else.
    const auto messageBegins = [this](const std::string &text) {
        for (const auto &m : dialogs().Messages)
            if (m.Text.rfind(text, 0) == 0)
                return true;
        return false;
    };
    // An edit that the first test shows to end an analysis, used here to check that the new
    // analysis can be ended too.
    const auto tickRingBeam = [this] {
        Choose(form(), FirstStorey);
        Type(form().panelGrid(), ui::PanelRow::RingBeam, QStringLiteral("1"));
    };

    {
        SCOPED_TRACE("optimised analysis");
        BackToTheAnalysedWall();
        // A mechanism that bears only 80 % of the site's SLV action, as a
        // weaker wall would give it: the action is lowered and the wall
        // analysed again.
        form().state().Analysis.MechResults[0].PgaRatio(2) = 0.8f;
        form().ExecuteCommand(ui::CmdRunOptimised);
        ASSERT_TRUE(messageBegins("Percentuale Sismica Settata al "));
        // The hazard data differ from those of the first analysis, so the action was really
        // lowered and not merely announced.
        EXPECT_NE(form().state().Seismic.NtcInput.Hazard.Bytes, kept.Seismic.NtcInput.Hazard.Bytes);
        // The run changes an input of the analysis and still ends at -1, because the wall is
        // analysed again afterwards.
        EXPECT_EQ(form().state().Analysis.AnalysisDone, -1);
        ExpectResultCommands(true, "after the optimised analysis");
        EXPECT_EQ(SavedCheck(), "1");
        tickRingBeam();
        ExpectResultCommands(false, "after an edit");
        EXPECT_EQ(SavedCheck(), "0");
    }
    // Shared by the two blocks below: the first saves this file and the second builds its altered
    // copy from it, so they must stay in this order.
    const std::string project = analysed.Dir.filePath("analizzata.qvx").toStdString();
    {
        SCOPED_TRACE("project read with its analysis");
        BackToTheAnalysedWall();
        dialogs().FileAnswers = {project};
        form().ExecuteCommand(ui::CmdSaveAs);
        // The save has used its file name, so the open needs one of its own.
        dialogs().FileAnswers = {project};
        dialogs().Answers = {model::MsgAnswer::No}; // not saved again first
        form().ExecuteCommand(ui::CmdOpen);
        ASSERT_EQ(form().state().Session.CurrentProjectPath, project);
        EXPECT_EQ(form().state().Analysis.AnalysisDone, -1);
        ExpectResultCommands(true, "after the read");
        EXPECT_EQ(SavedCheck(), "1");
        tickRingBeam();
        ExpectResultCommands(false, "after an edit");
        EXPECT_EQ(SavedCheck(), "0");
    }
    {
        SCOPED_TRACE("project read with an analysis that is refused");
        // The file records an analysis, but no seismic input is confirmed.
        std::string text;
        {
            std::ifstream in(project, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        const std::string check = "Check Analisi\r\n";
        const std::size_t at = text.find(check);
        ASSERT_NE(at, std::string::npos);
        // Overwrites the one character after the heading, so the file says that an analysis was
        // recorded whatever it held before.
        text[at + check.size()] = '1';
        const std::string ntc = "PARAMETRI SISMICI NTC08\r\n";
        const std::size_t flag = text.find(ntc);
        ASSERT_NE(flag, std::string::npos);
        // The flag must be 1 before it is turned to 0; otherwise the copy would not differ in what
        // this case is about.
        ASSERT_EQ(text[flag + ntc.size()], '1');
        text[flag + ntc.size()] = '0';
        const std::string refused = analysed.Dir.filePath("rifiutata.qvx").toStdString();
        // The unnamed stream is closed at the end of the statement, so the whole file is written
        // before it is opened.
        std::ofstream(refused, std::ios::binary) << text;
        BackToTheAnalysedWall();
        dialogs().FileAnswers = {refused};
        dialogs().Answers = {model::MsgAnswer::No};
        form().ExecuteCommand(ui::CmdOpen);
        // This path is new to the session, so it can be the current one only if the altered file
        // was opened.
        ASSERT_EQ(form().state().Session.CurrentProjectPath, refused);
        EXPECT_TRUE(messageBegins("Parametri Sismici Assenti"));
        // The restore had put -1 back, so the 0 comes from reading the project and the refusal
        // that followed.
        EXPECT_EQ(form().state().Analysis.AnalysisDone, 0);
        ExpectResultCommands(false, "after the refused analysis");
        // The file that was read says 1 and the one saved now says 0: the save records the state
        // of the model, not what the project held when it was opened.
        EXPECT_EQ(SavedCheck(), "0");
    }
}
