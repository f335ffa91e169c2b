#include "results/gui/PgaWindows.h"

#include "model/BmpFile.h"
#include "model/UserDialogs.h"
#include "support/TestPictures.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QTableWidget>

#include <filesystem>

using namespace results;
using analysis::AnalysisState;
using analysis::MechResult;

namespace
{

// Three mechanisms; mechanism 2 has no linear capacity. Capacity PGA of
// state s: k/10 + s/100; site PGA 0.25 + s/100, site TR 475 + s.
AnalysisState Mechanisms()
{
    AnalysisState a;
    for (int k = 1; k <= 3; ++k) {
        MechResult &m = a.AppendMechResult();
        m.AgCapacityLinear = k == 2 ? 0.0f : 0.2f;
        m.AgCapacityNonLinear = 0.1f * k;
        for (int s = 0; s < 4; ++s) {
            m.PgaCapacity(s) = k / 10.0f + s / 100.0f;
            m.TrCapacity(s) = 100.0f * k + s;
            m.PgaDemand(s) = 0.25f + s / 100.0f;
            m.TrDemand(s) = 475.0f + s;
            m.PgaRatio(s) = m.PgaCapacity(s) / m.PgaDemand(s);
            m.TrRatio(s) = m.TrCapacity(s) / m.TrDemand(s);
        }
        for (int nl = 0; nl < 2; ++nl) {
            m.NlPgaCapacity(nl) = k / 10.0f + 0.05f;
            m.NlTrCapacity(nl) = 90.0f * k;
        }
    }
    return a;
}

struct Fixture {
    AnalysisState Analysis = Mechanisms();
    model::AnalysisOptions Options;
    seismic::SeismicDesignSet Design;
    texts::UiTexts Texts;
    model::ScriptedDialogs Dialogs;
    explicit Fixture(const char *language = "ITA")
    {
        texts::LoadUiTexts(Texts, language, "NTC18");
        Design.Slv.Ag = 0.2f;
        Design.Slv.S = 1.2f;
    }
    PgaWindowInputs Inputs(char separator = '.')
    {
        return {Analysis, Options, Design, Texts, separator, Dialogs};
    }
};

void SaveWindow(QWidget &w, const std::string &name)
{
    w.show();
    testsupport::Settle();
    w.grab().save(QString::fromStdString(testsupport::PicturePath(name)));
}

} // namespace

TEST(PgaWindows, HistogramWindowOpensOnSlvWithItsValues)
{
    for (const char *language : {"ITA", "ENG"}) {
        Fixture f(language);
        PgaHistogramWindow w(f.Inputs());
        EXPECT_EQ(w.windowTitle(), "PGA");
        EXPECT_EQ(w.SelectedState(), 2);
        EXPECT_TRUE(w.Option(2)->isChecked());
        // Default flags 0, 1, 1, 0, 1, 1: SLO and SLC cannot be chosen.
        EXPECT_FALSE(w.Option(0)->isEnabled());
        EXPECT_FALSE(w.Option(3)->isEnabled());
        EXPECT_TRUE(w.Option(5)->isEnabled());
        EXPECT_EQ(w.Option(2)->text(), "Stato limite Salvaguardia della Vita (SLV)");
        // Site 0.27; mechanism 2 has no capacity, so the smallest is 0.
        EXPECT_EQ(w.SitePgaText(), "0.2700");
        EXPECT_EQ(w.SmallestText(), "0.0000");
        EXPECT_EQ(w.LargestText(), "0.3200");
        SaveWindow(w, std::string("pga-histograms-") + language + ".png");
    }
}

// Smaller than its design size, down to its least size, the window keeps
// every caption, value and command whole: the charts give up the room.
TEST(PgaWindows, HistogramWindowKeepsItsStateAndMinimumSizeOnResize)
{
    Fixture f;
    PgaHistogramWindow w(f.Inputs(','));
    const QSize design = w.size();
    w.show();
    testsupport::Settle();
    w.Option(5)->click();
    EXPECT_EQ(w.SelectedState(), 5);
    EXPECT_EQ(w.SitePgaText(), "0.2800"); // SLC site value; "." whatever the locale
    w.resize(design.width() + 200, design.height() + 100);
    testsupport::Settle();
    EXPECT_EQ(w.SelectedState(), 5);
    EXPECT_EQ(w.Summary().PgaPicture.width(), w.Summary().TrPicture.width());
    const QSize least = w.minimumSize();
    EXPECT_LT(least.width(), design.width());
    EXPECT_LT(least.height(), design.height());
    w.resize(100, 100);
    testsupport::Settle();
    EXPECT_EQ(w.size(), least);
    EXPECT_EQ(w.SelectedState(), 5);
    for (int i = 0; i < 6; ++i)
        EXPECT_GE(w.Option(i)->width(), w.Option(i)->sizeHint().width()) << i;
    EXPECT_GE(w.Summary().PgaPicture.width(), 300);
    EXPECT_GE(w.Summary().PgaPicture.height(), 150);
    SaveWindow(w, "pga-histograms-least.png");
}

TEST(PgaWindows, ChartPicturesAreSavedAsBmpOrTheFailureIsTold)
{
    Fixture f;
    const std::string path = testsupport::PicturePath("pga-histogram-slv.bmp");
    std::filesystem::remove(path);
    f.Dialogs.FileAnswers = {"*.bmp", path, "/no/such/folder/tr.bmp"};
    PgaHistogramWindow w(f.Inputs());
    w.SavePgaPicture(); // "*.bmp": nothing
    EXPECT_FALSE(std::filesystem::exists(path));
    w.SavePgaPicture();
    ASSERT_TRUE(std::filesystem::exists(path));
    const QImage &pic = w.Summary().PgaPicture;
    EXPECT_EQ(std::filesystem::file_size(path),
              54 + model::BmpRowSize(pic.width()) * static_cast<std::size_t>(pic.height()));
    EXPECT_TRUE(f.Dialogs.Messages.empty());
    w.SaveTrPicture();
    ASSERT_EQ(f.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(f.Dialogs.Messages[0].Title, "Attenzione!");
    EXPECT_EQ(f.Dialogs.Messages[0].Icon, model::MsgIcon::Critical);
    EXPECT_NE(f.Dialogs.Messages[0].Text.find("Impossibile salvare l'immagine"), std::string::npos);
    EXPECT_NE(f.Dialogs.Messages[0].Text.find("/no/such/folder/tr.bmp"), std::string::npos);
}

TEST(PgaWindows, TablesWindowFillsTheComparedLimitStates)
{
    Fixture f;
    PgaTablesWindow w(f.Inputs(','));
    EXPECT_EQ(w.windowTitle(), "Report PGA");
    for (int k = 0; k < 6; ++k) {
        QTableWidget *t = w.Table(k);
        ASSERT_EQ(t->rowCount(), 3) << k;
        ASSERT_EQ(t->columnCount(), 7) << k;
        EXPECT_EQ(t->horizontalHeaderItem(1)->text(), "    PGA,c [g]    ");
        const bool filled = f.Options.PgaStateFlags[static_cast<std::size_t>(k)] == 1;
        EXPECT_EQ(t->item(0, 0) != nullptr, filled) << k;
    }
    EXPECT_EQ(w.Group(4)->title(), "Report Analisi PGA e Tr SLV (NL)");
    EXPECT_EQ(w.Table(2)->item(0, 0)->text(), "1");
    EXPECT_EQ(w.Table(2)->item(0, 1)->text(), "0,120");
    EXPECT_EQ(w.Table(4)->item(2, 3)->text(), "0,270"); // SLV site value repeated
    EXPECT_EQ(w.Table(5)->item(2, 4)->text(), "478,000");
    // Groups are SH/6 apart and fill the window.
    // Shown first: a resize before the window is mapped may be undone by
    // the window system's late report of the size it was shown at.
    w.show();
    testsupport::Settle();
    w.resize(1200, 900);
    testsupport::Settle();
    EXPECT_NEAR(w.Group(5)->geometry().top() - w.Group(4)->geometry().top(), 150, 1);
    EXPECT_LE(w.Group(5)->geometry().bottom(), 900);
    SaveWindow(w, "pga-tables.png");
}

TEST(PgaWindows, Eurocode8WindowShowsBothAnalysesAtFirst)
{
    for (const char *language : {"ITA", "ENG"}) {
        Fixture f(language);
        PgaWindow w(f.Inputs());
        EXPECT_EQ(w.Kind(), 2);
        EXPECT_TRUE(w.Option(2)->isChecked());
        EXPECT_EQ(w.SitePgaText(), "0.2400"); // Ag × S of SLV
        // S × linear capacity: 0.24, 0, 0.24; S × non-linear: 0.12, 0.24, 0.36.
        EXPECT_EQ(w.SmallestText(), "0.0000");
        EXPECT_EQ(w.LargestText(), "0.3600");
        SaveWindow(w, std::string("pga-ec8-window-") + language + ".png");
        w.Option(0)->click();
        EXPECT_EQ(w.Kind(), 0);
        EXPECT_EQ(w.LargestText(), "0.2400");
        w.Option(1)->click();
        EXPECT_EQ(w.SmallestText(), "0.1200");
    }
}

// A capacity beyond its search's end and a search without value, as both
// PGA windows show them in both languages: "> " before the bound in the
// value boxes and tables, "N.D." in the tables, no bar and no part in the
// smallest and largest for a search without value, an arrow over a bound's
// bar.
TEST(PgaWindows, BoundsAndMissingValuesInBothWindows)
{
    for (const char *language : {"ITA", "ENG"}) {
        SCOPED_TRACE(language);
        Fixture f(language);
        // SLV: mechanism 1 without value, mechanism 3 (0.32 g) a bound.
        f.Analysis.MechResults[0].PgaOutcomes[analysis::LsSlv] = pga::PgaOutcome::NoValue;
        f.Analysis.MechResults[2].PgaOutcomes[analysis::LsSlv] = pga::PgaOutcome::BeyondEnd;
        // Eurocode 8's non-linear SLV: mechanism 3 (0.36 g) a bound.
        f.Analysis.MechResults[2].PgaOutcomes[analysis::LsSlvNonLinear] =
            pga::PgaOutcome::BeyondEnd;
        {
            PgaHistogramWindow w(f.Inputs(','));
            EXPECT_EQ(w.SelectedState(), 2);
            EXPECT_EQ(w.SmallestText(), "0.0000"); // mechanism 2, without capacity
            EXPECT_EQ(w.LargestText(), "> 0.3200");
            EXPECT_EQ(w.Summary().Pga[1], 0.0f);
            SaveWindow(w, std::string("pga-histograms-bounds-") + language + ".png");
        }
        {
            PgaTablesWindow w(f.Inputs(','));
            EXPECT_EQ(w.Table(2)->item(0, 1)->text(), "N.D.");
            EXPECT_EQ(w.Table(2)->item(0, 5)->text(), "N.D.");
            EXPECT_EQ(w.Table(2)->item(2, 1)->text(), "> 0,320");
            EXPECT_EQ(w.Table(2)->item(2, 3)->text(), "0,270");
            // The columns are as wide as their bounds.
            QTableWidget *t = w.Table(2);
            for (int c = 1; c < 7; ++c)
                EXPECT_GE(t->columnWidth(c),
                          t->fontMetrics().horizontalAdvance(t->item(2, c)->text()))
                    << c;
            SaveWindow(w, std::string("pga-tables-bounds-") + language + ".png");
        }
        {
            PgaWindow w(f.Inputs(','));
            // S × linear: N.D., 0 (no capacity), > 0.24 (the SLV bound);
            // S × non-linear: 0.12, 0.24, > 0.36.
            EXPECT_EQ(w.SmallestText(), "0.0000");
            EXPECT_EQ(w.LargestText(), "> 0.3600");
            // The value boxes hold a bound whole.
            for (QLabel *box : w.findChildren<QLabel *>()) {
                if (box->text() == w.LargestText()) {
                    EXPECT_GE(box->contentsRect().width(),
                              box->fontMetrics().horizontalAdvance(box->text()));
                }
            }
            SaveWindow(w, std::string("pga-ec8-window-bounds-") + language + ".png");
            w.Option(0)->click();
            EXPECT_EQ(w.SmallestText(), "0.0000");
            EXPECT_EQ(w.LargestText(), "> 0.2400");
            w.Option(1)->click();
            EXPECT_EQ(w.SmallestText(), "0.1200");
            EXPECT_EQ(w.LargestText(), "> 0.3600");
        }
    }
}
