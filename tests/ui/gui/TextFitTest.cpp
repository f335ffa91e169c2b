// Every window of the program, opened at its own default size in both
// languages, under both of Debian's sans fonts, at the platform's own font
// size and at a desktop's 11 points, filled from one analysed wall: each
// caption, header, tab, option, entry and cell it shows fits the space its
// widget gives it, and so does each of the program's messages in its box.
// A picture of each window goes to build/test-pictures/ for a person to
// look at.

#include "analysis/gui/DialogProcess.h"
#include "archives/gui/ArchiveEditorWindow.h"
#include "dxf/gui/DxfLayerDialog.h"
#include "hazard/HazardLibrary.h"
#include "hazard/gui/SiteDialog.h"
#include "model/UserDialogs.h"
#include "report/gui/RelazFrm.h"
#include "report/gui/ReportPreview.h"
#include "results/gui/MechanismReportWindow.h"
#include "results/gui/PgaWindows.h"
#include "results/gui/ResultWindow.h"
#include "results/gui/TieResultsWindow.h"
#include "seismic/gui/Ec8InputWindow.h"
#include "seismic/gui/LocalResponseWindow.h"
#include "seismic/gui/NtcInputWindow.h"
#include "ui/Commands.h"
#include "ui/gui/CommandBar.h"
#include "ui/gui/CriteriaDialog.h"
#include "ui/gui/InfoBoxes.h"
#include "ui/gui/MainForm.h"
#include "ui/gui/QtDialogs.h"

#include "support/AnalysedMainForm.h"
#include "support/ModalWindows.h"
#include "support/TestPictures.h"
#include "support/TextFit.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace
{

struct Pass {
    const char *Language;
    const char *Font;
    int PointSize; // 0: the platform's own size
};

class TextFitFixture : public testsupport::AnalysedFormSuite
{
  protected:
    // Language, font and size of one pass; the window's panel selector on
    // the third storey, so that the grids hold a real panel.
    void Use(const Pass &pass)
    {
        UseFontAndLanguage(pass.Font, pass.PointSize, pass.Language);
        ThirdStorey();
        m_pass = pass;
        testsupport::Settle();
    }

    // The third storey: openings, two ties and two side walls.
    static void ThirdStorey()
    {
        for (int i = 0; i < 8; ++i)
            form().ExecuteCommand(ui::CmdLowerWall);
        for (int i = 0; i < 3; ++i)
            form().ExecuteCommand(ui::CmdUpperWall);
    }

    QString Name(const QString &window) const
    {
        return QStringLiteral("%1 [%2, %3 %4 pt]")
            .arg(window, QString::fromLatin1(m_pass.Language), QString::fromLatin1(m_pass.Font))
            .arg(QApplication::font().pointSize());
    }

    // Checks the window as it is shown now and saves its picture.
    testsupport::TextFit Check(QWidget &w, const QString &window, bool picture = true)
    {
        testsupport::Settle();
        testsupport::TextFit fit(Name(window));
        fit.CheckWindow(&w);
        if (!picture)
            return fit;
        QString file =
            QStringLiteral("text-fit-%1-%2-%3-%4pt.png")
                .arg(window, QString::fromLatin1(m_pass.Language), QString::fromLatin1(m_pass.Font))
                .arg(QApplication::font().pointSize())
                .replace(' ', '-');
        w.grab().save(QString::fromStdString(testsupport::PicturePath(file.toStdString())));
        return fit;
    }

    void Report(const testsupport::TextFit &fit)
    {
        for (const QString &f : fit.Faults())
            ADD_FAILURE() << f.toStdString();
    }

    // Opens a modal window with a main-window command, checks it and closes it.
    template <class Window>
    void CheckModal(int command, const QString &window,
                    std::function<void(Window &, testsupport::TextFit &)> more = {})
    {
        bool shown = false;
        testsupport::WhenModal<Window>([&](Window &w) {
            shown = true;
            testsupport::TextFit fit = Check(w, window);
            if (more)
                more(w, fit);
            Report(fit);
            w.reject();
        });
        form().ExecuteCommand(command);
        EXPECT_TRUE(shown) << window.toStdString();
    }

    Pass m_pass{"ITA", "DejaVu Sans", 0};
};

// The platform's size (9 points without a desktop) and the 11 points a
// desktop often sets.
const Pass kPasses[] = {
    // clang-format off
    {"ITA", "DejaVu Sans", 0},  {"ENG", "DejaVu Sans", 0},
    {"ITA", "Liberation Sans", 0},  {"ENG", "Liberation Sans", 0},
    {"ITA", "DejaVu Sans", 11}, {"ENG", "DejaVu Sans", 11},
    {"ITA", "Liberation Sans", 11}, {"ENG", "Liberation Sans", 11},
    // clang-format on
};

} // namespace

TEST_F(TextFitFixture, MainWindowAndItsEditModes)
{
    ASSERT_EQ(form().state().Analysis.AnalysisDone, -1);
    for (const Pass &pass : kPasses) {
        Use(pass);
        form().resize(form().DefaultSize());
        form().show();
        Report(Check(form(), QStringLiteral("main window")));
        // The edit modes of the third storey (openings, ties, side walls),
        // each left with the pane's close button.
        for (int mode : {ui::CmdEditOpenings, ui::CmdEditTies, ui::CmdEditSideWalls}) {
            ThirdStorey();
            form().ExecuteCommand(mode);
            ASSERT_NE(form().state().Session.EditMode, -1) << mode;
            Report(Check(form(), QStringLiteral("main window edit %1").arg(mode)));
            QToolButton *close = nullptr;
            for (QToolButton *b : form().findChildren<QToolButton *>())
                if (b->isVisible() && b->autoRaise() && b->parentWidget() != nullptr &&
                    qobject_cast<QToolBar *>(b->parentWidget()) == nullptr)
                    close = b;
            ASSERT_NE(close, nullptr);
            close->click();
            ASSERT_EQ(form().state().Session.EditMode, -1);
        }
        form().hide();
    }
}

TEST_F(TextFitFixture, InputWindows)
{
    for (const Pass &pass : kPasses) {
        Use(pass);
        // Both pages of the criteria dialog.
        CheckModal<ui::CriteriaDialog>(
            ui::CmdCriteria, QStringLiteral("criteria"),
            [this](ui::CriteriaDialog &w, testsupport::TextFit &) {
                auto *tabs = w.findChild<QTabWidget *>();
                ASSERT_NE(tabs, nullptr);
                for (int page = 1; page < tabs->count(); ++page) {
                    tabs->setCurrentIndex(page);
                    Report(Check(w, QStringLiteral("criteria page %1").arg(page + 1)));
                }
            });
        CheckModal<seismic::NtcInputWindow>(ui::CmdSeismicNtc, QStringLiteral("NTC input"));
        CheckModal<seismic::Ec8InputWindow>(ui::CmdSeismicEc8, QStringLiteral("EC8 input"));
        for (int archive :
             {ui::CmdMasonryArchive, ui::CmdTieArchive, ui::CmdSlabArchive, ui::CmdOpeningArchive})
            CheckModal<archives::ArchiveEditorWindow>(archive,
                                                      QStringLiteral("archive %1").arg(archive));
        // The about box closes itself after a while: here it stays until the
        // check closes it, however slow the machine.
        const int closeAfterMs = form().state().Shell.InfoTimerMs;
        form().state().Shell.InfoTimerMs = 24 * 3600 * 1000;
        CheckModal<ui::InfoAsVeltora>(ui::CmdAbout, QStringLiteral("about"));
        form().state().Shell.InfoTimerMs = closeAfterMs;
    }
}

TEST_F(TextFitFixture, ResultWindows)
{
    for (const Pass &pass : kPasses) {
        Use(pass);
        CheckModal<results::ResultQvx>(
            ui::CmdMechanismReport, QStringLiteral("results"),
            [this](results::ResultQvx &w, testsupport::TextFit &fit) {
                for (QTableWidget *grid : w.findChildren<QTableWidget *>())
                    fit.CheckRowsShown(grid, 100, QStringLiteral("results grid"));
                bool table = false;
                testsupport::WhenModal<results::ReportVeltora>([&](results::ReportVeltora &r) {
                    table = true;
                    Report(Check(r, QStringLiteral("mechanism table")));
                    r.reject();
                });
                w.Execute(ui::CmdViewMechanismResults);
                EXPECT_TRUE(table);
            });
        CheckModal<results::TieResultsWindow>(
            ui::CmdTieReport, QStringLiteral("tie results"),
            [](results::TieResultsWindow &w, testsupport::TextFit &fit) {
                for (int k = 0; k < 4; ++k)
                    fit.CheckRowsShown(w.Grid(k), 100, QStringLiteral("tie grid %1").arg(k));
            });
        CheckModal<results::PgaHistogramWindow>(
            ui::CmdPgaHistograms, QStringLiteral("PGA histograms"),
            [this](results::PgaHistogramWindow &w, testsupport::TextFit &) {
                bool tables = false;
                testsupport::WhenModal<results::PgaTablesWindow>([&](results::PgaTablesWindow &t) {
                    tables = true;
                    testsupport::TextFit fit = Check(t, QStringLiteral("PGA tables"));
                    // The window keeps four rows of each table in sight.
                    for (int k = 0; k < 6; ++k)
                        fit.CheckRowsShown(t.Table(k), 4, QStringLiteral("PGA table %1").arg(k));
                    Report(fit);
                    t.reject();
                });
                w.OpenTables();
                EXPECT_TRUE(tables);
            });
        // The Eurocode 8 input shows its own PGA window.
        ui::AppState &s = form().state();
        const results::PgaWindowInputs in{
            s.Analysis, s.Options, s.Seismic.Design, s.Texts, s.Session.DecimalSeparator,
            dialogs()};
        results::PgaWindow ec8(in, &form());
        ec8.show();
        Report(Check(ec8, QStringLiteral("PGA EC8")));
        ec8.hide();
    }
}

// The windows that open from inside others, or from a file: the NTC 2008
// window of old projects, the local response, the site choice, the DXF
// layers, the progress window and the splash.
TEST_F(TextFitFixture, InnerWindows)
{
    for (const Pass &pass : kPasses) {
        Use(pass);
        ui::AppState &s = form().state();
        const bool english = std::string(pass.Language) == "ENG";
        auto checkShown = [this](QWidget &w, const QString &name) {
            w.show();
            Report(Check(w, name));
            w.hide();
        };
        seismic::NtcWindowMemory memory;
        seismic::NtcInputWindow old({s.Seismic, s.Wall, s.Session, s.Texts, dialogs(), memory,
                                     seismic::ProgramSiteCalls(&form(), english)},
                                    seismic::NtcWindowKind::Ntc2008, &form());
        checkShown(old, QStringLiteral("NTC 2008 input"));
        seismic::LocalResponseWindow local({s.Seismic, s.Session, s.Texts, dialogs()}, &form());
        checkShown(local, QStringLiteral("local response"));
        hazard::SiteDialog site(hazard::ProgramLibrary(), s.Seismic.NtcInputWork.Hazard, english,
                                &form());
        checkShown(site, QStringLiteral("site"));
        // Storeys drawn in metres under a header that says millimetres: the
        // longest line below the unit, with the unit it proposes instead.
        dxf::DxfDrawing millimetres;
        millimetres.Units = 4;
        millimetres.LayerNames = {"0", "PARETI", "APERTURE", "TIRANTI"};
        for (const auto &[y, height] : {std::pair{0.0, 3.25}, std::pair{3.25, 2.85}}) {
            dxf::DxfPolyline storey;
            storey.Layer = "PARETI";
            storey.Vertices = {{0, y}, {8.5, y}, {8.5, y + height}, {0, y + height}};
            storey.VertexCount = 4;
            millimetres.Polylines.push_back(storey);
        }
        dxf::DxfLayerDialog layers(millimetres, pass.Language, &form());
        checkShown(layers, QStringLiteral("DXF layers"));
        // The same storeys drawn in inches under a header that says US
        // survey feet, the feet chosen against the inches proposed: the
        // widest unit entry and the units' longest names.
        dxf::DxfDrawing inches = millimetres;
        inches.Units = 21;
        for (dxf::DxfPolyline &storey : inches.Polylines)
            for (dxf::DxfVertex &v : storey.Vertices)
                v = {v.X / 0.0254, v.Y / 0.0254};
        dxf::DxfLayerDialog imperial(inches, pass.Language, &form());
        imperial.unitBox()->setCurrentIndex(imperial.unitBox()->count() - 1);
        checkShown(imperial, QStringLiteral("DXF layers in feet"));
        ui::InfoForm splash({QStringLiteral("Build 1.0.0"), QStringLiteral("Versione 1.0.0"),
                             QStringLiteral("Modello 1")},
                            60000, &form());
        checkShown(splash, QStringLiteral("splash"));
        analysis::ProgressWindow progress(s.Texts);
        progress.Show();
        progress.Preproc();
        progress.VerRib();
        progress.EndAnalisi();
        ASSERT_NE(progress.Current(), nullptr);
        Report(Check(*progress.Current(), QStringLiteral("progress")));
        progress.Current()->close();
    }
}

TEST_F(TextFitFixture, ReportPreview)
{
    for (const Pass &pass : kPasses) {
        Use(pass);
        CheckModal<report::ReportPreview>(ui::CmdReport, QStringLiteral("report"));
        CheckModal<report::RelazFrm>(ui::CmdDocxReport, QStringLiteral("docx options"));
    }
}

// The program's messages in the boxes it shows them in: a long message
// wraps inside its box, nothing is cut.
TEST_F(TextFitFixture, MessageBoxes)
{
    for (const Pass &pass : kPasses) {
        Use(pass);
        const texts::UiTexts &t = form().state().Texts;
        std::vector<std::string> messages;
        for (const auto *record : {&t.MessageTexts, &t.InputWarningTexts})
            for (const std::string &m : *record)
                if (!m.empty())
                    messages.push_back(m);
        // Two entries on two lines, as the local response shows them.
        messages.push_back(t.MessageTexts[0] + "\n" + t.MessageTexts[1]);
        const auto longest = std::max_element(
            messages.begin(), messages.end(),
            [](const std::string &a, const std::string &b) { return a.size() < b.size(); });
        ui::QtDialogs boxes(&form());
        for (auto m = messages.begin(); m != messages.end(); ++m) {
            bool shown = false;
            testsupport::WhenModal<QMessageBox>([&](QMessageBox &box) {
                shown = true;
                Report(Check(box, QStringLiteral("message"), m == longest));
                box.reject();
            });
            boxes.Message("Veltora", *m, model::MsgIcon::Question, model::MsgButtons::YesNoCancel);
            EXPECT_TRUE(shown) << *m;
        }
    }
}

// At the main window's own default width every button of the Standard
// toolbar shows: none falls into the overflow menu.
TEST_F(TextFitFixture, EveryToolbarButtonShowsAtTheDefaultWidth)
{
    for (const Pass &pass : kPasses) {
        Use(pass);
        form().resize(form().DefaultSize());
        form().show();
        testsupport::Settle();
        auto *bar = form().findChild<QToolBar *>(QStringLiteral("StandardToolbar"));
        ASSERT_NE(bar, nullptr);
        int shown = 0;
        for (QAction *a : bar->actions()) {
            if (a->isSeparator())
                continue;
            QWidget *w = bar->widgetForAction(a);
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(w->isVisible() && w->geometry().right() < bar->width())
                << pass.Language << " " << pass.Font << " " << pass.PointSize << ": "
                << a->toolTip().toStdString();
            ++shown;
        }
        EXPECT_EQ(shown, 26);
        EXPECT_EQ(ui::ControlId(form().commandBar()->ToolbarControl("StandardToolbar", 26)),
                  ui::CmdReflectWall);
        form().hide();
    }
}
