// Where the program's windows stand on the screen. Every main window opens
// inside the screen's available area, its frame (title bar included)
// inside too, at the platform's font size and at a desktop's 11 points, in
// both languages; none is squeezed below what its layout needs, none needs
// more than the screen has, and every caption, frame title, label, box and
// toolbar button shows whole; CTest runs this on the usual screen, on a
// 1024 x 768 one and on a 1280 x 1024 one scaled by 125 %, and the results,
// tie-rod results, PGA and Eurocode 8 windows and the main window's toolbar
// also on a 1024 x 768 one scaled by 125 %: their grids show every row and
// cell whole, and their pages never scroll sideways. On the 1024 x 768
// screens a window manager frames every window and keeps a panel out of the
// work area (tests/support/gui/window-manager.cpp). The tie-rod results
// keep their front elevation at a size where the wall and its title can be
// read. In the main window the three frames keep their places whatever
// wall is chosen, and the 3-D view keeps its share of the width.

#include "results/gui/MechanismReportWindow.h"
#include "results/gui/PgaWindows.h"
#include "results/gui/ResultWindow.h"
#include "results/gui/TieResultsWindow.h"
#include "seismic/gui/LocalResponseWindow.h"
#include "seismic/gui/NtcInputWindow.h"
#include "ui/Commands.h"
#include "ui/gui/CommandBar.h"
#include "ui/gui/MainForm.h"

#include "support/AnalysedMainForm.h"
#include "support/ModalWindows.h"
#include "support/TestPictures.h"
#include "support/TextFit.h"
#include "support/ToolbarRows.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>

#include <array>
#include <cstdlib>
#include <functional>

namespace
{

struct Pass {
    const char *Language;
    int PointSize; // 0: the platform's own size
};

const Pass kPasses[] = {{"ITA", 0}, {"ENG", 0}, {"ITA", 11}, {"ENG", 11}};

class WindowsOnScreen : public testsupport::AnalysedFormSuite
{
  protected:
    // DejaVu Sans, the wider of Debian's sans fonts.
    void Use(const Pass &pass)
    {
        UseFontAndLanguage("DejaVu Sans", pass.PointSize, pass.Language);
        m_pass = pass;
        QApplication::processEvents();
    }

    std::string Name(const char *window) const
    {
        return std::string(window) + " [" + m_pass.Language + ", " +
               std::to_string(QApplication::font().pointSize()) + " pt]";
    }

    // Wholly inside the available area of its screen, and at least as large
    // as its layout's minimum, which fits that area too; its texts whole.
    // A window the program places (every one but the main window, which the
    // window manager places) keeps its title bar inside too: the one the
    // desktop drew, or, on a desktop that draws none, room for one of the
    // style's height. With `whole`, each of its grids shows all its rows and
    // columns, and a page that scrolls does so only down. A picture of it
    // goes to build/test-pictures/, named with the screen's size and the
    // font's: at 11 points, and with `whole` at every size.
    // The frame around a window: the one the desktop drew, or, for a
    // window the program places on a desktop that draws none, room for a
    // title bar of the style's height.
    static QRect Outer(const QWidget &w, bool placedByProgram)
    {
        QRect outer = w.frameGeometry();
        if (placedByProgram && outer == w.geometry())
            outer.setTop(outer.top() -
                         w.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w));
        return outer;
    }

    void ExpectOnScreen(QWidget &w, const char *window, bool placedByProgram = true,
                        bool whole = false)
    {
        testsupport::Settle();
        const QRect area = w.screen()->availableGeometry();
        // A window manager tells where it put a window's frame some time
        // after the window shows, and the program fits the window once more
        // then: the frame comes inside, or the wait ends at its limit.
        (void)testsupport::WaitUntil([&] { return area.contains(Outer(w, placedByProgram)); });
        if (m_pass.PointSize == 11 || whole) {
            const QString file = QStringLiteral("on-screen-%1x%2-%3-%4-%5pt.png")
                                     .arg(area.width())
                                     .arg(area.height())
                                     .arg(QString::fromLatin1(window).replace(' ', '-'),
                                          QString::fromLatin1(m_pass.Language))
                                     .arg(QApplication::font().pointSize());
            w.grab().save(QString::fromStdString(testsupport::PicturePath(file.toStdString())));
            // The whole screen as well, with the frame and the panel the
            // desktop draws (on the tests' own screens).
            if (m_pass.PointSize == 11)
                w.screen()->grabWindow(0).save(QString::fromStdString(testsupport::PicturePath(
                    QString(file).replace(".png", "-screen.png").toStdString())));
        }
        const QRect outer = Outer(w, placedByProgram);
        EXPECT_TRUE(area.contains(outer))
            << Name(window) << ": " << outer.x() << "," << outer.y() << " " << outer.width() << "x"
            << outer.height() << " with its title bar on " << area.width() << "x" << area.height();
        QSize least = w.minimumSize();
        if (const QLayout *layout = w.layout(); layout != nullptr) {
            least = least.expandedTo(layout->totalMinimumSize());
            EXPECT_TRUE(w.width() >= least.width() && w.height() >= least.height())
                << Name(window) << ": " << w.width() << "x" << w.height() << " below "
                << least.width() << "x" << least.height();
        }
        const QSize frame = outer.size() - w.size();
        EXPECT_TRUE(least.width() + frame.width() <= area.width() &&
                    least.height() + frame.height() <= area.height())
            << Name(window) << ": its least size " << least.width() << "x" << least.height()
            << " with its title bar is larger than " << area.width() << "x" << area.height();
        testsupport::TextFit fit(QString::fromStdString(Name(window)));
        if (whole)
            fit.PagesScrollOnlyDown();
        fit.CheckWindow(&w);
        if (whole) {
            int k = 0;
            for (QAbstractItemView *grid : w.findChildren<QAbstractItemView *>())
                if (grid->isVisibleTo(&w) && qobject_cast<QHeaderView *>(grid) == nullptr)
                    fit.CheckRowsShown(grid, grid->model()->rowCount(),
                                       QStringLiteral("grid %1").arg(k++));
        }
        for (const QString &f : fit.Faults())
            ADD_FAILURE() << f.toStdString();
    }

    // The value boxes of a PGA window (the labels that show `values`) show
    // their border on all four sides: on a screen scaled by 125 % a border
    // drawn on a box's outermost pixels is left out at some places of the
    // window, and the value reads as cut. A side's border is told from the
    // background a few pixels beyond it.
    void ExpectValueBoxesWhole(QWidget &w, const char *window, const QStringList &values)
    {
        testsupport::Settle();
        const QImage image = w.grab().toImage();
        const qreal dpr = image.devicePixelRatio();
        const auto gray = [&](qreal x, qreal y) {
            return qGray(image.pixel(static_cast<int>(x * dpr), static_cast<int>(y * dpr)));
        };
        int boxes = 0;
        for (const QLabel *box : w.findChildren<QLabel *>()) {
            if (!box->isVisible() || !values.contains(box->text()))
                continue;
            ++boxes;
            const QRectF r(box->mapTo(&w, QPoint(0, 0)), box->size());
            const QPointF mid = r.center();
            // Each side: its outermost two pixels, and the point beyond it.
            struct Side {
                const char *Name;
                QPointF From, Step, Beyond;
            };
            const Side sides[] = {
                {"right", {r.right() - 2, mid.y()}, {1, 0}, {r.right() + 3, mid.y()}},
                {"left", {r.left() + 2, mid.y()}, {-1, 0}, {r.left() - 3, mid.y()}},
                {"bottom", {mid.x(), r.bottom() - 2}, {0, 1}, {mid.x(), r.bottom() + 3}},
                {"top", {mid.x(), r.top() + 2}, {0, -1}, {mid.x(), r.top() - 3}}};
            for (const Side &side : sides) {
                const int beyond = gray(side.Beyond.x(), side.Beyond.y());
                bool border = false;
                for (qreal t = 0; t < 2; t += 0.5 / dpr) {
                    const QPointF p = side.From + t * side.Step;
                    border = border || std::abs(gray(p.x(), p.y()) - beyond) > 24;
                }
                EXPECT_TRUE(border) << Name(window) << ": the box \"" << box->text().toStdString()
                                    << "\" shows no " << side.Name << " border";
            }
        }
        EXPECT_EQ(boxes, 3) << Name(window);
    }

    // The front elevation of the tie-rod results: drawn, at least the 300
    // pixels each way the window keeps it at (4500 twips), and as wide as
    // its title in the drawing's font.
    void ExpectElevationSeen(results::TieResultsWindow &w)
    {
        const QLabel *picture = w.Picture();
        EXPECT_TRUE(w.DrawingMade()) << Name("tie results");
        EXPECT_EQ(w.Drawing().size(), picture->size()) << Name("tie results");
        EXPECT_GE(picture->width(), 300) << Name("tie results");
        EXPECT_GE(picture->height(), 300) << Name("tie results");
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(8);
        const QString title =
            QString::fromStdString(form().state().Texts.FrontViewCaption).remove(QLatin1Char('&'));
        EXPECT_LT(QFontMetricsF(font, &w.Drawing()).horizontalAdvance(title), picture->width())
            << Name("tie results");
    }

    // Opens a modal window with a main-window command, checks it, runs
    // `inner` on it and closes it.
    void ExpectModalOnScreen(int command, const char *window,
                             const std::function<void(QDialog &)> &inner = {}, bool whole = false)
    {
        bool shown = false;
        testsupport::WhenModal<QDialog>([&](QDialog &w) {
            shown = true;
            ExpectOnScreen(w, window, true, whole);
            if (inner)
                inner(w);
            w.reject();
        });
        form().ExecuteCommand(command);
        EXPECT_TRUE(shown) << window;
    }

    // A modal window that another one opens, by its own command.
    template <class Window>
    void ExpectInnerOnScreen(const char *window, std::function<void()> open, bool whole = false)
    {
        bool shown = false;
        testsupport::WhenModal<Window>([&](Window &w) {
            shown = true;
            ExpectOnScreen(w, window, true, whole);
            w.reject();
        });
        open();
        EXPECT_TRUE(shown) << window;
    }

    Pass m_pass{"ITA", 0};
};

} // namespace

TEST_F(WindowsOnScreen, EveryMainWindowOpensInsideTheScreen)
{
    ASSERT_EQ(form().state().Analysis.AnalysisDone, -1);
    for (const Pass &pass : kPasses) {
        Use(pass);
        form().resize(form().DefaultSize());
        form().show();
        ExpectOnScreen(form(), "main window", false);

        // The NTC input grows by its spectra when they are shown.
        ExpectModalOnScreen(ui::CmdSeismicNtc, "NTC input", [this](QDialog &w) {
            auto *ntc = qobject_cast<seismic::NtcInputWindow *>(&w);
            ASSERT_NE(ntc, nullptr);
            ASSERT_TRUE(ntc->SpectrumToggle()->isEnabled());
            ntc->SpectrumToggle()->click();
            ExpectOnScreen(w, "NTC input with its spectra");
        });
        ExpectModalOnScreen(ui::CmdCriteria, "criteria");
        ExpectModalOnScreen(ui::CmdMasonryArchive, "masonry archive");
        ExpectModalOnScreen(ui::CmdTieReport, "tie results", [this](QDialog &w) {
            auto *ties = qobject_cast<results::TieResultsWindow *>(&w);
            ASSERT_NE(ties, nullptr);
            ExpectElevationSeen(*ties);
        });
        ExpectModalOnScreen(ui::CmdReport, "report");
        ExpectModalOnScreen(ui::CmdDocxReport, "DOCX options");

        // The windows of an old project: the NTC 2008 input and the local
        // response it opens.
        ui::AppState &s = form().state();
        const bool english = std::string(pass.Language) == "ENG";
        seismic::NtcWindowMemory memory;
        seismic::NtcInputWindow old({s.Seismic, s.Wall, s.Session, s.Texts, dialogs(), memory,
                                     seismic::ProgramSiteCalls(&form(), english)},
                                    seismic::NtcWindowKind::Ntc2008, &form());
        old.show();
        ExpectOnScreen(old, "NTC 2008 input");
        old.hide();
        seismic::LocalResponseWindow local({s.Seismic, s.Session, s.Texts, dialogs()}, &form());
        local.show();
        ExpectOnScreen(local, "local response");
        local.hide();
        form().hide();
    }
}

// The windows of the results and of the PGA, and the Eurocode 8 input that
// leads to the PGA window of its own: the results window on a mechanism
// whose every check fails (its verdicts the longest texts of its grids),
// with the mechanism's table; both PGA windows,
// and the tables of the one of the Italian code, also for eight mechanisms.
// Each inside the screen, its least size too, every grid with all its rows
// in sight.
TEST_F(WindowsOnScreen, ResultAndPgaWindowsOpenInsideTheScreen)
{
    ASSERT_EQ(form().state().Analysis.AnalysisDone, -1);
    ui::AppState &s = form().state();
    ASSERT_GE(s.Analysis.MechCount, 1);
    for (const Pass &pass : kPasses) {
        Use(pass);
        form().resize(form().DefaultSize());
        form().show();
        ExpectModalOnScreen(ui::CmdSeismicEc8, "EC8 input", {}, true);
        // The first mechanism fails every check while the window shows it.
        const analysis::MechResult kept = s.Analysis.MechResults[0];
        analysis::MechResult &failing = s.Analysis.MechResults[0];
        for (float *ratio :
             {&failing.AccRatioSldGround, &failing.AccRatioSldHeight, &failing.AccRatioSlvGround,
              &failing.AccRatioSlvHeight, &failing.DispRatioSlvGround, &failing.DispRatioSlvHeight,
              &failing.DispRatioSlcGround, &failing.DispRatioSlcHeight})
            *ratio = 1.5f;
        ExpectModalOnScreen(
            ui::CmdMechanismReport, "results",
            [this](QDialog &w) {
                auto *results = qobject_cast<results::ResultQvx *>(&w);
                ASSERT_NE(results, nullptr);
                ExpectInnerOnScreen<results::ReportVeltora>("mechanism table", [results] {
                    results->Execute(ui::CmdViewMechanismResults);
                });
            },
            true);
        s.Analysis.MechResults[0] = kept;
        ExpectModalOnScreen(ui::CmdTieReport, "tie results whole", {}, true);
        ExpectModalOnScreen(
            ui::CmdPgaHistograms, "PGA histograms",
            [this](QDialog &w) {
                auto *histograms = qobject_cast<results::PgaHistogramWindow *>(&w);
                ASSERT_NE(histograms, nullptr);
                ExpectValueBoxesWhole(w, "PGA histograms",
                                      {histograms->SitePgaText(), histograms->SmallestText(),
                                       histograms->LargestText()});
                ExpectInnerOnScreen<results::PgaTablesWindow>(
                    "PGA tables", [histograms] { histograms->OpenTables(); }, true);
            },
            true);
        // The tables of more mechanisms than the window's design height
        // holds: the analysis's two, four times over.
        analysis::AnalysisState eight = s.Analysis;
        while (eight.MechCount < 8) {
            const analysis::MechResult &copied =
                s.Analysis.MechResults[static_cast<std::size_t>(eight.MechCount % 2)];
            eight.AppendMechResult() = copied;
        }
        results::PgaTablesWindow tables(
            {eight, s.Options, s.Seismic.Design, s.Texts, s.Session.DecimalSeparator, dialogs()},
            &form());
        tables.show();
        ExpectOnScreen(tables, "PGA tables of eight", true, true);
        tables.hide();
        // The PGA window that the Eurocode 8 input opens.
        results::PgaWindow ec8({s.Analysis, s.Options, s.Seismic.Design, s.Texts,
                                s.Session.DecimalSeparator, dialogs()},
                               &form());
        ec8.show();
        ExpectOnScreen(ec8, "PGA EC8", true, true);
        ExpectValueBoxesWhole(ec8, "PGA EC8",
                              {ec8.SitePgaText(), ec8.SmallestText(), ec8.LargestText()});
        ec8.hide();
        form().hide();
    }
}

// Every command of the main window's toolbar stays in reach whatever the
// screen: at the window's default size, fitted to the screen, the toolbar
// goes on over more rows, none of its controls in the overflow menu, each
// in the order of its 1-based position. The window's frame lies inside the
// work area.
TEST_F(WindowsOnScreen, EveryToolbarCommandStaysInReach)
{
    for (const Pass &pass : kPasses) {
        Use(pass);
        form().resize(form().DefaultSize());
        form().show();
        testsupport::Settle();
        const QRect area = form().screen()->availableGeometry();
        (void)testsupport::WaitUntil([&] { return area.contains(form().frameGeometry()); });
        const QRect outer = form().frameGeometry();
        EXPECT_TRUE(area.contains(outer))
            << Name("main window") << ": " << outer.x() << "," << outer.y() << " " << outer.width()
            << "x" << outer.height() << " on " << area.width() << "x" << area.height();
        const QString file = QStringLiteral("on-screen-%1x%2-main-window-toolbar-%3-%4pt.png")
                                 .arg(area.width())
                                 .arg(area.height())
                                 .arg(QString::fromLatin1(m_pass.Language))
                                 .arg(QApplication::font().pointSize());
        form().grab().save(QString::fromStdString(testsupport::PicturePath(file.toStdString())));

        const QList<QToolBar *> rows = testsupport::StandardToolbarRows(form());
        ASSERT_FALSE(rows.isEmpty());
        testsupport::TextFit fit(QString::fromStdString(Name("main window")));
        std::vector<int> shown;
        for (QToolBar *row : rows) {
            EXPECT_TRUE(row->isVisible()) << Name("main window");
            EXPECT_LE(row->geometry().right(), form().width() - 1) << Name("main window");
            fit.CheckWindow(row);
            for (QAction *a : row->actions()) {
                if (a->isSeparator())
                    continue;
                shown.push_back(ui::ControlId(a));
                const QWidget *w = row->widgetForAction(a);
                EXPECT_TRUE(w != nullptr && w->isVisible() && w->geometry().right() < row->width())
                    << Name("main window") << ": " << a->toolTip().toStdString();
            }
        }
        // In the command table's order.
        std::vector<int> table;
        for (const ui::BarControl &c : ui::StandardToolbar(form().state().Texts))
            table.push_back(c.Id);
        EXPECT_EQ(shown, table) << Name("main window");
        EXPECT_EQ(ui::ControlId(form().commandBar()->ToolbarControl("StandardToolbar", 25)),
                  ui::CmdToggleSlabs)
            << Name("main window");
        for (const QString &f : fit.Faults())
            ADD_FAILURE() << f.toStdString();
        form().hide();
    }
}

// At 1280 x 800 the 3-D view keeps at least 40 % of the main window's
// width, and choosing another wall, the gable or no wall moves no frame.
TEST_F(WindowsOnScreen, MainWindowFramesStayWhereTheyAreWhateverWallIsChosen)
{
    const int width = 1280;
    for (const Pass &pass : kPasses) {
        Use(pass);
        form().resize(width, 800);
        form().show();
        testsupport::Settle();
        const QWidget *frames[3] = {form().modelTree()->parentWidget(),
                                    form().picture()->parentWidget(), form().editFrame()};
        auto places = [&frames] {
            std::array<QRect, 3> r;
            for (int k = 0; k < 3; ++k)
                r[static_cast<std::size_t>(k)] = frames[k]->geometry();
            return r;
        };
        // From no wall up through every storey to the gable.
        for (int i = 0; i < 8; ++i)
            form().ExecuteCommand(ui::CmdLowerWall);
        QApplication::processEvents();
        ASSERT_EQ(form().LevelEntry(), 1);
        const std::array<QRect, 3> first = places();
        EXPECT_GE(form().picture()->parentWidget()->width(), width * 4 / 10) << Name("main window");
        for (int level = 2; level <= 7; ++level) {
            form().ExecuteCommand(ui::CmdUpperWall);
            QApplication::processEvents();
            ASSERT_EQ(form().LevelEntry(), level);
            EXPECT_EQ(places(), first) << Name("main window") << " level " << level;
        }
        form().hide();
    }
}
