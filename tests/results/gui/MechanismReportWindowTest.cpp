// The single-mechanism table against the PGA window of the same analysis:
// the activation PGA of each mechanism reads the same in both, under the
// Italian-code input and under the Eurocode 8 input as its window confirms
// it (under the edition in force), whose searches find ag and whose PGA
// window and report state the site PGA S·ag.

#include "results/gui/MechanismReportWindow.h"

#include "analysis/AnalysisRun.h"
#include "e2e/FixtureProjects.h"
#include "results/gui/PgaWindows.h"
#include "seismic/Ec8Input.h"
#include "support/TestPictures.h"
#include "support/Waits.h"

#include <QTableWidget>
#include <gtest/gtest.h>

#include <cmath>

namespace
{

struct InputCase {
    const char *Name;
    const char *Edition;
    bool Ec8;
};

void PrintTo(const InputCase &c, std::ostream *os)
{
    *os << c.Name;
}

class SingleMechanismTable : public ::testing::TestWithParam<InputCase>
{
};

// A number shown with a comma or a point, to three decimals.
// Shows a window and saves its picture for a person to look at.
void SaveWindow(QWidget &w, const std::string &name)
{
    w.show();
    testsupport::Settle();
    EXPECT_TRUE(w.grab().save(QString::fromStdString(testsupport::PicturePath(name))));
    w.close();
}

double Thousandths(const QString &text)
{
    QString t = text;
    bool ok = false;
    const double v = t.replace(',', '.').remove(QStringLiteral("> ")).toDouble(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return std::round(v * 1000.0) / 1000.0;
}

TEST_P(SingleMechanismTable, StatesThePgaOfThePgaWindow)
{
    const InputCase &c = GetParam();
    analysis_test::Project p;
    e2e_test::TwoStoreySoilC(p);
    p.Session.CodeEdition = c.Edition;
    texts::LoadUiTexts(p.Texts, "ITA", c.Edition);
    if (c.Ec8) {
        // Soil C: S 1.15 of EN 1998-1 Table 3.2, so that ag and S·ag differ.
        analysis_test::SetEc8Site(p);
        seismic::Ec8SeismicBlock &e = p.Seismic.Ec8Input;
        e.SoilCategory = 3;
        for (float &s : e.StateS)
            s = 1.15f;
        e.S = 1.15f;
        p.Seismic.Ec8InputWork = e;
        ASSERT_TRUE(seismic::ConfirmEc8Input(p.Seismic));
    }
    auto run = p.Context();
    ASSERT_EQ(analysis::RunKinematicAnalysis(run), analysis::AnalysisOutcome::Ran);
    ASSERT_EQ(p.State.MechCount, 2);
    const float soil = p.Seismic.Design.Slv.S;
    ASSERT_NE(soil, 1.0f);

    // The PGA window of the input in force, with one mechanism left in the
    // results at a time: its smallest PGA is that mechanism's.
    for (int k = 0; k < p.State.MechCount; ++k) {
        SCOPED_TRACE("mechanism " + std::to_string(k + 1));
        const analysis::MechResult &m = p.State.MechResults[static_cast<std::size_t>(k)];
        analysis::AnalysisState one;
        one.AppendMechResult() = m;
        const results::PgaWindowInputs in{one,     p.Options, p.Seismic.Design,
                                          p.Texts, ',',       p.Dialogs};
        QString linear, nonLinear;
        const std::string picture = std::string(c.Name) + "-mechanism-" + std::to_string(k + 1);
        if (c.Ec8) {
            results::PgaWindow window(in);
            window.SelectKind(0);
            linear = window.SmallestText();
            window.SelectKind(1);
            nonLinear = window.SmallestText();
            SaveWindow(window, "pga-window-" + picture + ".png");
        } else {
            results::PgaHistogramWindow window(in);
            window.SelectState(analysis::LsSlv);
            linear = window.SmallestText();
            window.SelectState(analysis::LsSlvNonLinear);
            nonLinear = window.SmallestText();
            SaveWindow(window, "pga-window-" + picture + ".png");
        }

        const model::Session &session = p.Session;
        results::ReportVeltora table({m, p.Seismic, p.Options.AnalysisKind, session, p.Texts});
        SaveWindow(table, "mechanism-table-" + picture + ".png");
        const QTableWidget *lin = table.LinearTable();
        const QTableWidget *nl = table.NonLinearTable();
        ASSERT_EQ(lin->item(13, 0)->text(), "PGA (SLV):");
        ASSERT_EQ(nl->item(5, 0)->text(), "PGA NL (SLV):");
        EXPECT_EQ(lin->item(13, 1)->text().startsWith('>'), linear.startsWith('>'));
        EXPECT_DOUBLE_EQ(Thousandths(lin->item(13, 1)->text()), Thousandths(linear))
            << lin->item(13, 1)->text().toStdString() << " in the table, " << linear.toStdString()
            << " in the PGA window";
        EXPECT_DOUBLE_EQ(Thousandths(nl->item(5, 1)->text()), Thousandths(nonLinear))
            << nl->item(5, 1)->text().toStdString() << " in the table, " << nonLinear.toStdString()
            << " in the PGA window";
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, SingleMechanismTable,
                         ::testing::Values(InputCase{"ntc18_italian_input", "NTC18", false},
                                           InputCase{"ntc18_eurocode8_input", "NTC18", true},
                                           InputCase{"ntc08_eurocode8_input", "NTC08", true}),
                         [](const auto &info) { return std::string(info.param.Name); });

} // namespace
