// The results window opened from the main window's command on analysed
// projects: stepping through the mechanisms, resizing, exporting, the
// single-mechanism table, and pictures of both in both languages.

#include "results/gui/ResultWindow.h"

#include "analysis/AnalysisRun.h"
#include "analysis/AnalysisTestModel.h"
#include "analysis/CapacityChart.h"
#include "analysis/OverturningFixture.h"
#include "results/CurvesCsv.h"
#include "results/gui/MechanismReportWindow.h"
#include "seismic/Spectra.h"
#include "support/HeadlessMainForm.h"
#include "support/ModalWindows.h"
#include "support/TestPictures.h"
#include "ui/AnalysisInputs.h"
#include "ui/gui/AppSettings.h"
#include "ui/gui/CommandBar.h"
#include "view/gui/ViewWidget.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{

namespace fs = std::filesystem;

// Returns the file's bytes unchanged. Binary mode matters because the checks below look for "\r\n"
// and for the single byte \xB0. A file that cannot be opened gives an empty string, not an error,
// so a missing export shows up as a failed comparison.
std::string Read(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The linear blocks of a mechanism results table: one per mechanism.
int Blocks(const std::string &csv)
{
    // Counts by the Italian heading even when the window runs in English, so the callers also pin
    // down that this CSV heading does not follow the interface language.
    int n = 0;
    // Each search resumes one character after the last hit, so a heading is counted once and the
    // loop ends at npos. Text without the heading, an empty file included, gives 0.
    for (std::size_t at = csv.find("Risultati Analisi Cinematica Lineare"); at != std::string::npos;
         at = csv.find("Risultati Analisi Cinematica Lineare", at + 1))
        ++n;
    return n;
}

// Column 1, the default, holds the values and column 0 the captions. A cell without an item reads
// as an empty string, so a missing cell fails the comparison instead of dereferencing null.
QString Cell(const QTableWidget *grid, int row, int column = 1)
{
    const QTableWidgetItem *item = grid->item(row, column);
    return item ? item->text() : QString();
}

// Looks at the value column. A missing item gives an invalid QColor, which equals none of the
// colours expected below.
QColor Background(const QTableWidget *grid, int row)
{
    const QTableWidgetItem *item = grid->item(row, 1);
    return item ? item->background().color() : QColor();
}

// Pending layout and paint events are handled first, so that the picture shows the window as it
// stands after the last change.
void SavePng(QWidget &w, const std::string &name)
{
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QString::fromStdString(testsupport::PicturePath(name))));
}

// Every widget of the window lies inside its parent.
void ExpectInsideParents(const QWidget &window)
{
    // The search is recursive, so nested widgets are checked against their own direct parent.
    // Hidden widgets are passed over because their geometry may be stale, and windows because
    // theirs is in screen coordinates.
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisible() || w->parentWidget() == nullptr || w->isWindow())
            continue;
        // A child's geometry is in its parent's coordinates, so it is compared with rect(), which
        // starts at 0,0, and not with the parent's geometry(). The separate isEmpty() test lets
        // zero-sized widgets through, since QRect::contains() is false for them.
        const QRect room = w->parentWidget()->rect();
        EXPECT_TRUE(room.contains(w->geometry()) || w->geometry().isEmpty())
            << w->metaObject()->className() << " " << w->geometry().x() << "," << w->geometry().y()
            << " " << w->width() << "x" << w->height() << " in " << room.width() << "x"
            << room.height();
    }
}

// Every test gets its own temporary folder, removed with the fixture, and its own scripted
// dialogs. The main forms are built on those dialogs, so a test queues answers in them beforehand
// and reads the recorded messages afterwards. Messages add up within one test, hence the clear()
// calls before a count matters.
struct ResultWindowTest : ::testing::Test {
    QTemporaryDir dir;
    model::ScriptedDialogs dialogs;

    // Gives a path inside the temporary folder. It creates nothing, so a file found there later
    // was written by the command under test.
    std::string File(const std::string &name) const
    {
        return dir.filePath(name.c_str()).toStdString();
    }

    // Puts an analysed project into the main window's state, its inputs
    // noted as a completed run notes them.
    static void Install(ui::AppState &s, const model::WallModel &wall,
                        const seismic::SeismicState &seismic, const model::AnalysisOptions &options,
                        const analysis::AnalysisState &analysis, const std::string &edition)
    {
        // The parts are copied into the form's state, so what the window does to them leaves the
        // caller's project as it was, and the same project can be installed again for the next
        // language or case.
        s.Wall = wall;
        s.Seismic = seismic;
        s.Options = options;
        s.Analysis = analysis;
        // Flags are -1 for true and 0 for false here. Without this one the report command has no
        // analysis to show, as the end of NoMechanismOpensEmptyWithAMessage checks.
        s.Analysis.AnalysisDone = -1;
        s.Session.CodeEdition = edition;
        // The comma is why the expected cell texts below read "0,778" and not "0.778".
        s.Session.DecimalSeparator = ',';
        texts::LoadUiTexts(s.Texts, s.Session.UiLanguage, edition);
        // Comes last because it notes the inputs from the state, which must already hold the wall,
        // seismic data, options and edition assigned above.
        ui::NoteAnalysisInputs(s);
    }

    // Opens the window from its command, runs `walk` in it and closes it.
    void OpenResults(ui::MainForm &form, std::function<void(results::ResultQvx &)> walk)
    {
        // Guards against a window that never opens: the checks inside `walk` would then be skipped
        // without a failure.
        bool shown = false;
        // The handler must be registered before the command runs, because the command does not
        // return while the modal window is open. An ASSERT that fails inside `walk` leaves only
        // `walk`, so close() still runs and the modal loop ends.
        testsupport::WhenModal<results::ResultQvx>([&](results::ResultQvx &w) {
            shown = true;
            walk(w);
            w.close();
        });
        form.ExecuteCommand(ui::CmdMechanismReport);
        EXPECT_TRUE(shown);
    }
};

TEST_F(ResultWindowTest, FiveStoreyProjectWalkResizeExportInBothLanguages)
{
    analysis_test::Project p;
    analysis_test::FiveStoreyProject(p);
    analysis::AnalysisContext ctx = p.Context();
    // The analysis runs once; both languages then show the same results, so differences between
    // the two passes come from the texts alone.
    ASSERT_EQ(analysis::RunKinematicAnalysis(ctx), analysis::AnalysisOutcome::Ran);
    const int count = p.State.MechCount;
    // With at least three mechanisms there is one in the middle, where both step commands must be
    // enabled.
    ASSERT_GT(count, 2);

    for (const char *language : {"ITA", "ENG"}) {
        SCOPED_TRACE(language);
        const bool italian = std::string(language) == "ITA";
        ui::MainForm form(testsupport::HeadlessOptions(dir, dialogs, language));
        ui::AppState &s = form.state();
        Install(s, p.Wall, p.Seismic, p.Options, p.State, "NTC18");
        // A copy taken before the window opens, compared at the end to show that viewing, resizing
        // and exporting leave the results untouched.
        const analysis::AnalysisState before = s.Analysis;
        dialogs.Messages.clear();

        OpenResults(form, [&](results::ResultQvx &w) {
            EXPECT_EQ(w.windowTitle(), "Dettagli del Cinematismo");
            EXPECT_EQ(w.CurrentMech(), 0);
            // Just the start of the title is compared, because the mechanism's own name follows
            // it.
            const std::string first = italian ? "Cinematismo n° 1: " : "Verification parameters1: ";
            EXPECT_TRUE(w.PictureFrame()->title().startsWith(QString::fromStdString(first)))
                << w.PictureFrame()->title().toStdString();
            EXPECT_FALSE(w.Command(ui::CmdPreviousMechanism)->isEnabled());
            EXPECT_TRUE(w.Command(ui::CmdNextMechanism)->isEnabled());
            EXPECT_TRUE(w.SlvButton()->isChecked());
            EXPECT_FALSE(w.Chart().isNull());
            EXPECT_FALSE(QFontInfo(w.LinearGrid()->font()).family().isEmpty());
            EXPECT_EQ(Cell(w.LinearGrid(), 0, 0),
                      italian ? "Verifica Lineare SLD" : "Linear Verification SLD");
            SavePng(w, std::string("results-window-five-storey-") + language + ".png");

            // To the last mechanism and back to the first.
            for (int k = 1; k < count; ++k) {
                w.Command(ui::CmdNextMechanism)->trigger();
                EXPECT_EQ(w.CurrentMech(), k);
                EXPECT_TRUE(w.Command(ui::CmdPreviousMechanism)->isEnabled());
                // With four mechanisms, for example, k runs from 1 to 3 and the next command must
                // be disabled only at 3.
                EXPECT_EQ(w.Command(ui::CmdNextMechanism)->isEnabled(), k != count - 1);
                EXPECT_TRUE(w.PictureFrame()->title().contains(QString(": ")));
            }
            // Execute() is called by command id, not through the action that is now disabled, so
            // this checks the window's own limit at the last index.
            w.Execute(ui::CmdNextMechanism); // stays on the last one
            EXPECT_EQ(w.CurrentMech(), count - 1);
            // Runs count - 1 times, as many steps as the way forward: with four mechanisms k is 2,
            // 1, 0.
            for (int k = count - 2; k >= 0; --k)
                w.Command(ui::CmdPreviousMechanism)->trigger();
            EXPECT_EQ(w.CurrentMech(), 0);
            EXPECT_FALSE(w.Command(ui::CmdPreviousMechanism)->isEnabled());
            // Leaves the window on index 1. The resize checks and the exports below, which read
            // MechResults[1], depend on it.
            w.Execute(ui::CmdNextMechanism);

            // A resize lays the window out again and keeps the mechanism.
            for (const QSize size : {QSize(700, 480), QSize(1400, 900)}) {
                // One size is small and one large. The events must be processed before the
                // geometry is read, or the layout may still be that of the previous size.
                w.resize(size);
                QApplication::processEvents();
                EXPECT_EQ(w.CurrentMech(), 1);
                ExpectInsideParents(w);
                EXPECT_EQ(w.Picture()->width() > 0, true);
            }

            // SLC chart, then the chart saved as a picture.
            w.SlcButton()->click();
            EXPECT_TRUE(w.SlcButton()->isChecked());
            EXPECT_FALSE(w.Chart().isNull());
            // File answers are queued before each command, since the scripted dialog replies at
            // once instead of waiting for a user. The list is assigned anew each time, so no
            // earlier answer is left in it.
            dialogs.FileAnswers = {File("chart.bmp")};
            w.Execute(ui::CmdSaveCapacityCurve);
            // A BMP header takes 54 bytes, so more than 1000 bytes means that pixel data was
            // written too.
            EXPECT_GT(fs::file_size(File("chart.bmp")), 1000u);
            dialogs.FileAnswers = {File("view.bmp")};
            w.Execute(ui::CmdSaveMechanismImage);
            EXPECT_GT(fs::file_size(File("view.bmp")), 1000u);

            // The CSV of the mechanism on show, then of all of them.
            dialogs.FileAnswers = {File("one.csv")};
            w.Execute(ui::CmdExportMechanismResults);
            const std::string one = Read(File("one.csv"));
            // rfind() with position 0 can match only at the start, so this means "begins with the
            // name and a CR LF". The name is that of index 1, the mechanism on show.
            EXPECT_EQ(one.rfind(s.Analysis.MechResults[1].Name + "\r\n", 0), 0u);
            EXPECT_EQ(Blocks(one), 1);
            dialogs.FileAnswers = {File("all.csv")};
            w.Execute(ui::CmdExportAllResults);
            EXPECT_EQ(Blocks(Read(File("all.csv"))), count);

            // Curves: No gives the mechanism on show, Yes every mechanism.
            dialogs.Answers = {model::MsgAnswer::No};
            dialogs.FileAnswers = {File("curves.csv")};
            w.Execute(ui::CmdExportNonLinearResults);
            // back() is the latest message, the question just asked. It is expected in Italian in
            // both passes.
            EXPECT_EQ(dialogs.Messages.back().Text,
                      "Si vogliono salvare i risultati di tutti i meccanismi?");
            EXPECT_EQ(Read(File("curves.csv")).rfind("Curva di Domanda\r\n", 0), 0u);
            dialogs.Answers = {model::MsgAnswer::Yes};
            dialogs.FileAnswers = {File("allcurves.csv")};
            w.Execute(ui::CmdExportNonLinearResults);
            // The degree sign is one byte in this file, unlike the UTF-8 one in the window titles.
            // The literal ends right after \xB0 because a hex escape would take in any hex digits
            // that followed. Finding the last mechanism's number shows that the export went
            // through to the end.
            EXPECT_NE(Read(File("allcurves.csv")).find("Cinematismo n\xB0" + std::to_string(count)),
                      std::string::npos);

            // The single-mechanism table of the mechanism on show.
            bool tableShown = false;
            testsupport::WhenModal<results::ReportVeltora>([&](results::ReportVeltora &t) {
                tableShown = true;
                EXPECT_EQ(t.windowTitle(),
                          italian ? "Report del Cinematismo" : "Kinematism Report");
                EXPECT_EQ(t.LinearTable()->rowCount(), 15);
                EXPECT_EQ(t.NonLinearTable()->rowCount(), 11);
                EXPECT_EQ(Cell(t.LinearTable(), 0, 0), "alfao");
                // Column 1 of the first row must hold a value and not the placeholder.
                EXPECT_NE(Cell(t.LinearTable(), 0), "N.D.");
                EXPECT_TRUE(Cell(t.NonLinearTable(), 1).contains(',')); // the user's separator
                SavePng(t, std::string("results-table-five-storey-") + language + ".png");
                t.close();
            });
            w.Execute(ui::CmdViewMechanismResults);
            EXPECT_TRUE(tableShown);
        });

        // Closing the window resets the index to -1 in the shared state, so the value tells
        // whether a mechanism is on show.
        EXPECT_EQ(s.Analysis.CurrentMech, -1);
        // Nothing of the results changed, the chart's curves included.
        ASSERT_EQ(s.Analysis.MechCount, before.MechCount);
        for (int k = 0; k < count; ++k) {
            // Exact equality is right even for floating-point values: nothing may be recalculated,
            // so the numbers must be the very ones copied before.
            EXPECT_TRUE(s.Analysis.MechResults[k].CurveStorage ==
                        before.MechResults[k].CurveStorage)
                << k;
            EXPECT_EQ(s.Analysis.MechResults[k].Ts, before.MechResults[k].Ts) << k;
        }
    }
}

// The hand-worked one-storey overturning (NTC 2018) in the window: the rows
// of its grids, one mechanism so neither step command is enabled.
// A middle drag pans the mechanism; the next and the previous mechanism and
// a double click show the scene anew with that pan kept.
TEST_F(ResultWindowTest, MechanismsShownKeepThePan)
{
    analysis_test::Project p;
    analysis_test::FiveStoreyProject(p);
    analysis::AnalysisContext ctx = p.Context();
    ASSERT_EQ(analysis::RunKinematicAnalysis(ctx), analysis::AnalysisOutcome::Ran);
    // A second mechanism is needed for the step forward and back.
    ASSERT_GT(p.State.MechCount, 1);
    ui::MainForm form(testsupport::HeadlessOptions(dir, dialogs));
    Install(form.state(), p.Wall, p.Seismic, p.Options, p.State, "NTC18");
    OpenResults(form, [&](results::ResultQvx &w) {
        view::ViewWidget *picture = w.Picture();
        // A reference to the live view state, so the checks at the end read the values after the
        // steps and the double click.
        const view::ViewState &v = picture->State();
        EXPECT_EQ(v.PanX, 0);
        EXPECT_EQ(v.PanY, 0);
        // x grows by 30 and y falls by 20 from one point to the next, which moves the pan along
        // both axes.
        for (const QPointF at : {QPointF(60, 60), QPointF(90, 40), QPointF(120, 20)}) {
            // A move event is caused by no button, hence NoButton; the drag shows in the buttons
            // held, MiddleButton. sendEvent() delivers it at once, so the pan can be read straight
            // after the loop.
            QMouseEvent move(QEvent::MouseMove, at, picture->mapToGlobal(at), Qt::NoButton,
                             Qt::MiddleButton, Qt::NoModifier);
            QApplication::sendEvent(picture, &move);
        }
        // Copied by value, because `v` follows every later change and would otherwise be compared
        // with itself.
        const std::int16_t panX = v.PanX, panY = v.PanY;
        // The pan must differ from the starting zeros, or a view that reset it would pass the
        // checks below.
        ASSERT_GT(panX, 0);
        ASSERT_NE(panY, 0);
        w.Command(ui::CmdNextMechanism)->trigger();
        EXPECT_EQ(w.CurrentMech(), 1);
        w.Command(ui::CmdPreviousMechanism)->trigger();
        const QPointF at(30, 30);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, picture->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(picture, &twice);
        // Checked after both steps and the double click together, so a reset by any of them shows
        // here.
        EXPECT_EQ(v.PanX, panX);
        EXPECT_EQ(v.PanY, panY);
        EXPECT_EQ(v.ViewElevation, 20);
    });
}

// One verified mechanism is installed in a new form for each language, so the numbers expected are
// the same in both passes and only the texts differ.
TEST_F(ResultWindowTest, HandWorkedOverturningGridsInBothLanguages)
{
    analysis_test::Fixture f("NTC18");
    f.SetStoreys(1);
    f.Verify(0, 0);
    for (const char *language : {"ITA", "ENG"}) {
        SCOPED_TRACE(language);
        const bool italian = std::string(language) == "ITA";
        ui::MainForm form(testsupport::HeadlessOptions(dir, dialogs, language));
        Install(form.state(), f.Wall, f.Seismic, f.Options, f.State, "NTC18");
        OpenResults(form, [&](results::ResultQvx &w) {
            // Index 0 is both the first and the last mechanism here, so neither direction has
            // anywhere to go.
            EXPECT_FALSE(w.Command(ui::CmdPreviousMechanism)->isEnabled());
            EXPECT_FALSE(w.Command(ui::CmdNextMechanism)->isEnabled());
            EXPECT_TRUE(w.PictureFrame()->title().endsWith(
                italian ? "1: Cinematismo a quota zero" : "1: Kinematism at zero quote"));
            const QTableWidget *lin = w.LinearGrid();
            const QTableWidget *nl = w.NonLinearGrid();
            EXPECT_EQ(Cell(lin, 1), "0,778");
            EXPECT_EQ(Cell(lin, 4), "0,972");
            EXPECT_EQ(Cell(lin, 5), "N.R.");
            // Colours carry the outcome: green behind row 0 of the linear grid, and in the
            // non-linear grid red behind the unsatisfied result in row 3 and red text in row 4.
            EXPECT_EQ(Background(lin, 0), QColor(0, 255, 0));
            EXPECT_EQ(Cell(nl, 4), "1,290");
            EXPECT_EQ(Cell(nl, 7), "1,330");
            EXPECT_EQ(Cell(nl, 3),
                      italian ? "Verifica Non Soddisfatta" : "Not Satisfied verification");
            EXPECT_EQ(Background(nl, 3), QColor(255, 0, 0));
            EXPECT_EQ(nl->item(4, 1)->foreground().color(), QColor(255, 0, 0));
            // SLC is picked before the export so that an export following the button would write
            // different curves and fail the comparison below.
            w.SlcButton()->click();
            EXPECT_FALSE(w.Chart().isNull());
            SavePng(w, std::string("results-window-one-storey-") + language + ".png");

            // The curves of the mechanism on show are those of SLV even with
            // SLC picked: the same file as the SLV chart's demand curve.
            dialogs.Answers = {model::MsgAnswer::No};
            dialogs.FileAnswers = {File("one-storey-curves.csv")};
            w.Execute(ui::CmdExportNonLinearResults);
            // A copy, so that whatever preparing the charts does to it stays out of f.State, which
            // is installed again for the next language.
            analysis::MechResult m = f.State.MechResults[0];
            const seismic::SpectrumContext ctx =
                seismic::MakeSpectrumContext(form.state().Session, f.Seismic, f.Options);
            std::string error;
            // State 1 gives the SLV curves and state 2 the SLC ones. The chart is declared inside
            // the loop, so nothing carries over from one state to the other.
            for (std::int16_t state : {1, 2}) {
                analysis::CapacityChart chart;
                ASSERT_TRUE(analysis::PrepareCapacityChart(ctx, m, state, chart, f.Dialogs));
                const std::string expected = File("expected-" + std::to_string(state) + ".csv");
                // Written as "ITA" in both passes: the exported file must match it in the English
                // window too.
                ASSERT_TRUE(results::WriteCurvesCsv(expected, chart.WorkSde, chart.WorkSe, m.DCurve,
                                                    m.ACurve, "ITA", error));
                // The comparison must be true for state 1 and false for state 2. The second half
                // matters: if both states gave the same curves, the match with SLV would prove
                // nothing.
                EXPECT_EQ(Read(File("one-storey-curves.csv")) == Read(expected), state == 1)
                    << state;
            }
            w.SlvButton()->click();
        });
    }
}

// A linear analysis: the non-linear grid keeps its placeholders, no chart,
// no limit-state button; a non-linear one leaves the linear grid alone.
TEST_F(ResultWindowTest, GridsOfTheChecksTheAnalysisRan)
{
    analysis_test::Fixture f("NTC18");
    f.SetStoreys(1);
    f.Verify(0, 0);
    ui::MainForm form(testsupport::HeadlessOptions(dir, dialogs));
    // Kind 1 is the linear analysis and 2 the non-linear one. The results installed are the same
    // both times and hold both checks, so the window has to choose the grid by the option and not
    // by what values it finds.
    for (std::int16_t kind : {1, 2}) {
        f.Options.AnalysisKind = kind;
        Install(form.state(), f.Wall, f.Seismic, f.Options, f.State, "NTC18");
        OpenResults(form, [&](results::ResultQvx &w) {
            const QTableWidget *unfilled = kind == 1 ? w.NonLinearGrid() : w.LinearGrid();
            const QTableWidget *filled = kind == 1 ? w.LinearGrid() : w.NonLinearGrid();
            for (int r = 0; r < unfilled->rowCount(); ++r)
                EXPECT_EQ(Cell(unfilled, r), "N.D.") << kind << " row " << r;
            // Yellow marks a row left on its placeholder, as opposed to the green and red of a
            // check that ran.
            EXPECT_EQ(Background(unfilled, 0), QColor(255, 255, 0));
            // Row 1 reads the same in either grid, so one expected text serves both kinds.
            EXPECT_EQ(Cell(filled, 1), "0,778");
            // The chart is missing exactly for kind 1, and the limit-state buttons are enabled
            // exactly for kind 2.
            EXPECT_EQ(w.Chart().isNull(), kind == 1);
            EXPECT_EQ(w.SlvButton()->isEnabled(), kind == 2);
            EXPECT_EQ(w.SlcButton()->isEnabled(), kind == 2);
        });
    }
}

// The placement saved in the settings (twips) sizes and places the window,
// moved back inside the screen's work area when it lies beyond it.
TEST_F(ResultWindowTest, SavedPlacementKeptInsideTheWorkArea)
{
    analysis_test::Fixture f("NTC18");
    f.SetStoreys(1);
    f.Verify(0, 0);
    ui::MainForm form(testsupport::HeadlessOptions(dir, dialogs));
    Install(form.state(), f.Wall, f.Seismic, f.Options, f.State, "NTC18");
    // The expected places are worked out from the actual work area, so the cases do not depend on
    // one screen size. The first case does need room for 800 by 600 pixels at 100,100.
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    // A pixel is 15 twips here: 12000 x 9000 gives 800 x 600, and 1500 gives 100. On a work area
    // 1920 wide starting at 0, the second case is saved at x = 1619 and moves back to 1920 - 800 =
    // 1120. The third is saved at x = -200 with a width of 2220 and becomes 1920 wide at x = 0.
    const struct {
        QRect Saved;  // twips
        QPoint Place; // pixels
        QSize Size;   // pixels
    } cases[] = {{QRect(1500, 1500, 12000, 9000), QPoint(100, 100), QSize(800, 600)},
                 {QRect((area.right() - 300) * 15, 1500, 12000, 9000),
                  QPoint(area.x() + area.width() - 800, 100), QSize(800, 600)},
                 // Wider than the screen: as wide as the work area.
                 {QRect(-3000, 1500, (area.width() + 300) * 15, 9000), QPoint(area.x(), 100),
                  QSize(area.width(), 600)}};
    for (const auto &c : cases) {
        // Stored before the window is opened, since the placement is applied on opening.
        form.settings().StoreResultPlacement(c.Saved);
        OpenResults(form, [&](results::ResultQvx &w) {
            EXPECT_EQ(w.size(), c.Size);
            EXPECT_EQ(w.pos(), c.Place);
        });
    }
}

// An analysis that found nothing after one that found mechanisms: the
// window opens on its placeholders with a message, and no earlier result
// shows; without any analysis the command does nothing.
TEST_F(ResultWindowTest, NoMechanismOpensEmptyWithAMessage)
{
    analysis_test::Fixture f("NTC18");
    f.SetStoreys(1);
    f.Verify(0, 0);
    ui::MainForm form(testsupport::HeadlessOptions(dir, dialogs));
    ui::AppState &s = form.state();
    Install(s, f.Wall, f.Seismic, f.Options, f.State, "NTC18");
    // Install() has left AnalysisDone at -1, so the state is now that of a finished analysis with
    // an empty result list, which differs from no analysis at all.
    s.Analysis.ClearMechResults();
    s.Analysis.NoMechanismFound = -1;
    dialogs.Messages.clear();
    OpenResults(form, [&](results::ResultQvx &w) {
        EXPECT_EQ(w.CurrentMech(), -1);
        // The title stops after the sign, with no number, because no mechanism is on show.
        EXPECT_EQ(w.PictureFrame()->title(), "Cinematismo n° ");
        for (int r = 0; r < 9; ++r)
            EXPECT_EQ(Cell(w.NonLinearGrid(), r), "N.D.");
        EXPECT_TRUE(w.Chart().isNull());
        // Walks the ids as a range, so it relies on them being consecutive and on the window
        // having an action for each. An id added in between is checked here as well.
        for (int id = ui::CmdPreviousMechanism; id <= ui::CmdExportNonLinearResults; ++id)
            EXPECT_FALSE(w.Command(id)->isEnabled()) << id;
        w.resize(900, 600);
        // Called directly although its action is disabled, to check that the command itself stops
        // when there are no results.
        w.Execute(ui::CmdExportAllResults); // does nothing: no dialog asked
        QApplication::processEvents();
        EXPECT_EQ(w.CurrentMech(), -1);
    });
    // Exactly one message: neither the resize nor the refused export may add another. The ASSERT
    // also protects the index 0 below.
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text,
              "Analisi Cinematica Completata!... Nessun Cinematismo Trovato!!");
    // No title recorded means that no file dialog was asked for.
    EXPECT_TRUE(dialogs.FileTitles.empty());

    // Both flags at 0 mean that no analysis has been run.
    s.Analysis.AnalysisDone = 0;
    s.Analysis.NoMechanismFound = 0;
    bool opened = false;
    // If the command did open a modal window, its event loop would fire this timer, which notes
    // the window and closes it, so the test fails instead of hanging.
    QTimer::singleShot(0, [&opened] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            opened = true;
            w->close();
        }
    });
    // The flags were changed directly in the state, so the control is still enabled at this point;
    // it is expected to be disabled after the command has run.
    EXPECT_TRUE(form.commandBar()->FindControl(ui::CmdMechanismReport)->isEnabled());
    form.ExecuteCommand(ui::CmdMechanismReport);
    // Lets the timer fire when nothing opened. It must do so before the function ends, because it
    // holds a reference to `opened`.
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    // Without an analysis the command says so by being disabled.
    EXPECT_FALSE(form.commandBar()->FindControl(ui::CmdMechanismReport)->isEnabled());
}

// An index outside the results (the -1 an earlier closing leaves, or past
// the last mechanism) is never read: the window shows its placeholders.
TEST_F(ResultWindowTest, IndexOutsideTheResultsShowsPlaceholders)
{
    analysis_test::Fixture f("NTC18");
    f.SetStoreys(1);
    f.Verify(0, 0);
    // The value a closed window leaves behind. The constructor is expected to start on the first
    // mechanism in that case, as the check for 0 below shows.
    f.State.CurrentMech = -1;
    f.Session.CodeEdition = "NTC18";
    f.Session.DecimalSeparator = ',';
    // Built directly on the fixture's data without a main form, so LoadKinem() can be given
    // indexes that the step commands would not reach.
    results::ResultQvx w({f.Wall, f.State, f.Options, f.Seismic, f.Session, f.Texts, f.Dialogs},
                         nullptr);
    EXPECT_EQ(w.CurrentMech(), 0);
    // With one mechanism, 0 is the only valid index: -1 lies just before it, 1 just past it and 99
    // far beyond.
    for (std::int16_t index : {-1, 1, 99}) {
        w.LoadKinem(index);
        // The width becomes 639, 641 and 739, a new size each time, so the resize is a real change
        // made while no mechanism is on show.
        w.resize(640 + index, 480);
        QApplication::processEvents();
        EXPECT_EQ(w.CurrentMech(), -1) << index;
        EXPECT_EQ(Cell(w.LinearGrid(), 1), "N.D.") << index;
    }
    // A valid index after the bad ones must fill the grid again, so the placeholders are not a
    // final state.
    w.LoadKinem(0);
    EXPECT_EQ(Cell(w.LinearGrid(), 1), "0,778");
}

} // namespace
