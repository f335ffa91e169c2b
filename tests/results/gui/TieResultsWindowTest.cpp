#include "results/gui/TieResultsWindow.h"

#include "model/UserDialogs.h"
#include "project/ProjectWriter.h"
#include "ui/gui/MainForm.h"

#include "analysis/AnalysisTestModel.h"
#include "support/HeadlessMainForm.h"
#include "support/ModalWindows.h"
#include "support/SeismicInput.h"
#include "support/TestPictures.h"
#include "support/TextFit.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>

#include <sstream>

namespace
{

QString Cell(const QTableWidget *grid, int row, int column)
{
    const QTableWidgetItem *item = grid->item(row, column);
    return item ? item->text() : QString();
}

QString Header(const QTableWidget *grid, int column)
{
    const QTableWidgetItem *item = grid->horizontalHeaderItem(column);
    return item ? item->text() : QString();
}

void ClickPicture(results::TieResultsWindow &w)
{
    QLabel *p = w.Picture();
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, p->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, p->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(p, &press);
    QApplication::sendEvent(p, &release);
}

// Every value the tie-rod run stored, and the mechanisms found: what the
// window must leave as it found it.
std::string StoredResults(const ui::AppState &s)
{
    std::ostringstream out;
    auto panel = [&out](const model::StoreyPanel &p) {
        out << p.RequiredTieForce << ' ' << p.DesignAlpha << ' ' << p.TiesRestrain << '\n';
        for (const model::TieRecord &t : p.Ties)
            out << t.Diameter << ' ' << t.PlateBase << ' ' << t.AssignedForce << ' '
                << t.BearingCapacity << ' ' << t.PunchingCapacity << ' ' << t.YieldForce << ' '
                << t.PlateBendingLimit << ' ' << t.DesignForceLimit << ' ' << t.PlateDesignMoment
                << ' ' << t.PlateDesignShear << ' ' << t.PlateBendingRatio << ' '
                << t.PlateShearRatio << '\n';
    };
    for (const model::StoreyPanel &p : s.Wall.StoreyPanels)
        panel(p);
    panel(s.Wall.GablePanel);
    out << s.Analysis.MechCount << ' ' << s.Analysis.AnalysisDone;
    for (int k = 0; k < s.Analysis.MechCount; ++k)
        out << ' ' << s.Analysis.MechResults[static_cast<std::size_t>(k)].Alpha0;
    return out.str();
}

std::string ProjectBytes(const ui::AppState &s)
{
    return project::ProjectFileBytes(
        {s.Wall, s.Archives, s.Session.CodeEdition, s.Options, s.Seismic, s.Analysis.AnalysisDone});
}

// The five-storey wall (two ties under each of the upper three floors, the
// second one of the third storey to design, the others existing; a gable
// held by a ring beam), analysed from the main window.
void AnalysedFiveStoreys(ui::MainForm &form, model::ScriptedDialogs &dialogs)
{
    analysis_test::Project p;
    analysis_test::FiveStoreyProject(p);
    p.Wall.StoreyPanels[2].Ties[1].TieKind = 2;
    p.Wall.GablePanel.RingBeam = -1;
    analysis_test::LinkArchives(p);
    ui::AppState &s = form.state();
    s.Wall = p.Wall;
    s.Archives = p.Archives;
    testsupport::ConfirmSeismicInput(s);
    dialogs.Messages.clear();
    form.ExecuteCommand(ui::CmdRunAnalysis);
    for (const auto &m : dialogs.Messages)
        ADD_FAILURE() << m.Title << ": " << m.Text;
    ASSERT_EQ(s.Analysis.AnalysisDone, -1);
}

TEST(TieResultsWindow, OpensFromItsCommandOnTheAnalysedFiveStoreyWall)
{
    for (const char *language : {"ITA", "ENG"}) {
        SCOPED_TRACE(language);
        QTemporaryDir dir;
        model::ScriptedDialogs dialogs;
        ui::MainForm form(testsupport::HeadlessOptions(dir, dialogs, language));
        AnalysedFiveStoreys(form, dialogs);
        ui::AppState &s = form.state();
        s.Editor.View.View2DZoom = 2.5;
        const std::string results = StoredResults(s);
        const std::string bytes = ProjectBytes(s);
        const bool english = std::string(language) == "ENG";

        bool shown = false;
        testsupport::WhenModal<results::TieResultsWindow>([&](results::TieResultsWindow &w) {
            shown = true;
            EXPECT_EQ(w.windowTitle(), "Risultati Tiranti");
            EXPECT_EQ(w.Frame(0)->title(), "Tiranti Verificati");
            EXPECT_EQ(w.Frame(3)->title(), "Verifica Piastre Capochiave");
            // Five existing ties on storeys 3 to 5, one to design, the
            // gable's ring beam; the anchor plates of all six ties.
            QTableWidget *verified = w.Grid(0);
            ASSERT_EQ(verified->rowCount(), 5);
            EXPECT_EQ(Cell(verified, 0, 0), "Par 3- Tir. 1");
            EXPECT_EQ(Cell(verified, 1, 0), "Par 4- Tir. 1");
            EXPECT_EQ(Cell(verified, 4, 0), "Par 5- Tir. 2");
            EXPECT_TRUE(Cell(verified, 0, 6) == "Verificato" ||
                        Cell(verified, 0, 6) == "Non Verificato");
            EXPECT_EQ(Header(verified, 0).trimmed(), english ? "Truss" : "Tirante");
            ASSERT_EQ(w.Grid(1)->rowCount(), 1);
            EXPECT_EQ(Cell(w.Grid(1), 0, 0), "Par 3- Tir. 2");
            // The designed bar is at least the smallest diameter allowed.
            EXPECT_GE(Cell(w.Grid(1), 0, 3).toDouble(), s.Options.TieDiameterMin);
            ASSERT_EQ(w.Grid(2)->rowCount(), 1);
            EXPECT_EQ(Cell(w.Grid(2), 0, 0), "Cop - Cordolo ");
            EXPECT_EQ(w.Grid(3)->rowCount(), 6);
            EXPECT_EQ(Cell(w.Grid(3), 1, 0), "Par 3- Tir. 2");
            EXPECT_TRUE(w.Grid(3)->isEnabled());
            EXPECT_EQ(Header(w.Grid(3), 1).trimmed(), "Med [kN*mm]");
            // Opening set the shared 2-D zoom back to 1.
            EXPECT_EQ(s.Editor.View.View2DZoom, 1.0);
            EXPECT_EQ(w.Drawing().size(), w.Picture()->size());

            // Larger: the frames fill the window at once, the drawing keeps
            // its size until the picture is clicked.
            const QSize before = w.Picture()->size();
            w.resize(w.width() + 300, w.height() + 200);
            QApplication::processEvents();
            EXPECT_NEAR(w.Frame(0)->geometry().right() + 1, w.width() - 8, 1);
            EXPECT_NEAR(w.Frame(3)->geometry().bottom() + 1, w.height() - 8, 1);
            EXPECT_EQ(w.Drawing().size(), before);
            ClickPicture(w);
            EXPECT_EQ(w.Drawing().size(), w.Picture()->size());
            w.grab().save(QString::fromStdString(testsupport::PicturePath(
                std::string("tie-results-five-storeys-") + language + ".png")));
            w.reject();
        });
        form.ExecuteCommand(ui::CmdTieReport);
        EXPECT_TRUE(shown);
        EXPECT_EQ(StoredResults(s), results);
        EXPECT_EQ(ProjectBytes(s), bytes);
    }
}

// A window too narrow for the grids' texts on one line beside the picture
// wraps their headers and cells between words instead of scrolling
// sideways or cutting them; narrower still, the grids stand under the
// picture. At every width the page scrolls only down, every header and value
// shows whole, every row can be reached, and the picture keeps its least
// size of 300 pixels each way.
TEST(TieResultsWindow, NarrowWindowWrapsItsGridsInsteadOfScrollingSideways)
{
    QTemporaryDir dir;
    model::ScriptedDialogs dialogs;
    ui::MainForm form(testsupport::HeadlessOptions(dir, dialogs, "ENG"));
    AnalysedFiveStoreys(form, dialogs);
    bool shown = false;
    testsupport::WhenModal<results::TieResultsWindow>([&](results::TieResultsWindow &w) {
        shown = true;
        for (const int width : {1100, 900, 700, 600}) {
            w.resize(width, 560);
            testsupport::Settle();
            const std::string at = std::to_string(width) + " px";
            auto *area = w.findChild<QScrollArea *>();
            ASSERT_NE(area, nullptr);
            EXPECT_LE(area->widget()->width(), area->viewport()->width()) << at;
            testsupport::TextFit fit(QString::fromStdString(at));
            fit.PagesScrollOnlyDown();
            fit.CheckWindow(&w);
            for (int k = 0; k < 4; ++k)
                fit.CheckRowsShown(w.Grid(k), w.Grid(k)->rowCount(),
                                   QStringLiteral("grid %1").arg(k));
            for (const QString &f : fit.Faults())
                ADD_FAILURE() << f.toStdString();
            // Every row inside its frame, and so reached by scrolling down.
            for (int k = 0; k < 4; ++k)
                EXPECT_LE(w.Grid(k)->geometry().bottom(), w.Frame(k)->height()) << at << " " << k;
            EXPECT_GE(w.Picture()->width(), 300) << at;
            EXPECT_GE(w.Picture()->height(), 300) << at;
            w.grab().save(QString::fromStdString(
                testsupport::PicturePath("tie-results-narrow-" + std::to_string(width) + ".png")));
        }
        w.reject();
    });
    form.ExecuteCommand(ui::CmdTieReport);
    EXPECT_TRUE(shown);
}

// Without an analysis, or on a wall with neither ties nor ring beams, the
// command has nothing to show: no window opens.
TEST(TieResultsWindow, CommandDoesNothingWithoutAnalysisOrRestraints)
{
    QTemporaryDir dir;
    model::ScriptedDialogs dialogs;
    ui::MainForm form(testsupport::HeadlessOptions(dir, dialogs));
    ui::AppState &s = form.state();
    bool opened = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto *w =
                qobject_cast<results::TieResultsWindow *>(QApplication::activeModalWidget())) {
            opened = true;
            w->reject();
        }
    });
    watch.start(10);

    analysis_test::Project p;
    analysis_test::FiveStoreyProject(p);
    s.Wall = p.Wall;
    ASSERT_EQ(s.Analysis.AnalysisDone, 0);
    form.ExecuteCommand(ui::CmdTieReport); // ties, no analysis

    analysis_test::Project bare;
    analysis_test::BasicProject(bare);
    s.Wall = bare.Wall;
    testsupport::ConfirmSeismicInput(s);
    form.ExecuteCommand(ui::CmdRunAnalysis);
    ASSERT_EQ(s.Analysis.AnalysisDone, -1);
    form.ExecuteCommand(ui::CmdTieReport); // analysed, nothing restrains the wall
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_TRUE(dialogs.Messages.empty());
}

struct WindowFixture : ::testing::Test {
    analysis_test::Project P;
    double Zoom = 1.0;
    results::TieResultsInputs Inputs(char separator = '.')
    {
        return {P.Wall, P.Options, P.Texts, separator, P.Dialogs, Zoom, "Prospetto Frontale"};
    }
};

// A wall held only by ring beams: the picture and the ring-beam grid are
// filled, the tie grids show their headers only; without the anchor-plate
// check its grid takes no input; English headers, Italian captions.
TEST_F(WindowFixture, RingBeamsOnlyInEnglish)
{
    analysis_test::BasicProject(P);
    analysis_test::AddStorey(P, 3.0f, 5.0f, 0.4f);
    texts::LoadUiTexts(P.Texts, "ENG", "NTC18");
    P.Wall.StoreyPanels[0].RingBeam = -1;
    P.Wall.StoreyPanels[0].RequiredTieForce = 17.25f;
    P.Wall.StoreyPanels[0].DesignAlpha = 0.3f;
    P.Options.CheckAnchorPlates = 0;
    results::TieResultsWindow w(Inputs(','));
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), "Risultati Tiranti");
    EXPECT_EQ(w.Frame(2)->title(), "Reazioni Cordoli");
    QTableWidget *rings = w.Grid(2);
    ASSERT_EQ(rings->rowCount(), 1);
    EXPECT_EQ(Cell(rings, 0, 0), "Par 1- Cordolo ");
    EXPECT_EQ(Cell(rings, 0, 1), "17,25");
    EXPECT_EQ(Cell(rings, 0, 2), "0,3000");
    EXPECT_EQ(rings->item(0, 1)->textAlignment(), int(Qt::AlignCenter));
    EXPECT_EQ(Header(rings, 1).trimmed(), "Absorbed strength [kN]");
    EXPECT_EQ(Header(w.Grid(1), 2).trimmed(), "base  min. [mm]");
    for (int k : {0, 1, 3}) {
        EXPECT_EQ(w.Grid(k)->rowCount(), 0) << k;
        EXPECT_GT(w.Grid(k)->columnCount(), 0) << k;
    }
    EXPECT_FALSE(w.Grid(3)->isEnabled());
    // Equal columns over 98 % of the grid.
    const int expected = static_cast<int>(
        std::lround(std::round((w.Frame(2)->width() * 15.0 - 240) * 0.98 / 3) / 15.0));
    EXPECT_NEAR(rings->columnWidth(0), expected, 1);
    // The drawing is the wall, not a blank picture.
    const QImage &d = w.Drawing();
    int dark = 0;
    for (int y = 0; y < d.height(); y += 2)
        for (int x = 0; x < d.width(); x += 2)
            dark += qGray(d.pixel(x, y)) < 200;
    EXPECT_GT(dark, 50);
    w.grab().save(QString::fromStdString(testsupport::PicturePath("tie-results-ring-beams.png")));
}

// A window far smaller than its margins keeps every size at zero or more.
TEST_F(WindowFixture, TinyWindowKeepsSizesAtZeroOrMore)
{
    analysis_test::BasicProject(P);
    analysis_test::AddTie(P.Wall.StoreyPanels[0], analysis_test::ExistingTie(2.0f, 2.7f));
    results::TieResultsWindow w(Inputs());
    w.show();
    w.resize(12, 12);
    QApplication::processEvents();
    for (int k = 0; k < 4; ++k) {
        EXPECT_GE(w.Frame(k)->width(), 0);
        EXPECT_GE(w.Grid(k)->height(), 0);
    }
    EXPECT_GE(w.Picture()->width(), 0);
    ClickPicture(w);
    EXPECT_EQ(w.Grid(0)->rowCount(), 1);
}

} // namespace
