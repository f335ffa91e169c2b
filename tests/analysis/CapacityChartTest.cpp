#include "analysis/CapacityChart.h"

#include "model/UserDialogs.h"
#include "seismic/Spectra.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace analysis;

namespace
{

seismic::SeismicDesignSet DesignSet()
{
    seismic::SeismicDesignSet d;
    d.Slv = {10, 475, 0.3f, 0.2f, 2.5f, 0.15f, 0.45f, 2.4f, 1.2f};
    d.Slc = {5, 975, 0.32f, 0.26f, 2.5f, 0.16f, 0.48f, 2.64f, 1.15f};
    d.Sld = d.Slv;
    d.TE = 4.5f;
    d.TF = 10.0f;
    d.T1 = 0.3f;
    d.Gamma = 1.2f;
    d.QSlv = 2;
    d.QSld = 1;
    return d;
}

// A falling capacity curve indexed from 1; ds = 0.02 m on it.
MechResult Mechanism(float psiZ)
{
    MechResult m;
    m.DCurve = {0.0f, 0.0f, 0.05f, 0.1f};
    m.ACurve = {0.0f, 0.2f, 0.1f, 0.0f};
    m.DsStar = 0.02f;
    m.DuSlc() = 0.03f;
    m.PsiZ = psiZ;
    return m;
}

struct Case {
    const char *Edition;
    float PsiZ;
    std::int16_t LimitState;
    int Count;
};

} // namespace

TEST(CapacityChart, SeriesOfEachCodeEditionAndHeight)
{
    const Case cases[] = {{"NTC08", 0.5f, 1, 3},
                          {"NTC18", 0.0f, 1, 3},
                          {"NTC18", 0.5f, 1, 5},
                          {"NTC18", 0.5f, 2, 5},
                          {"EC8", 0.0f, 1, 3}};
    const seismic::SeismicDesignSet set = DesignSet();
    for (const Case &c : cases) {
        const seismic::SpectrumContext ctx{c.Edition, &set, 8.0f, 10.0f, "ITA"};
        MechResult m = Mechanism(c.PsiZ);
        const float tsBefore = m.Ts;
        model::ScriptedDialogs d;
        CapacityChart chart;
        ASSERT_TRUE(PrepareCapacityChart(ctx, m, c.LimitState, chart, d)) << c.Edition;
        ASSERT_EQ(chart.Count, c.Count) << c.Edition << " " << c.PsiZ;
        EXPECT_EQ(m.Ts, tsBefore); // the record keeps its analysis period

        const ChartSeries &capacity = chart.Series[0];
        EXPECT_EQ(capacity.Legend, "Cur. Capacità");
        EXPECT_EQ(capacity.Colour, 12);
        EXPECT_EQ(capacity.LastIndex, 3);
        EXPECT_EQ(capacity.MarkerLabel, "du*");
        if (c.LimitState == 2) {
            EXPECT_FLOAT_EQ(capacity.MarkerX, m.DuSlc());
            EXPECT_FLOAT_EQ(capacity.MarkerY, m.AuSlc());
        } else {
            EXPECT_FLOAT_EQ(capacity.MarkerX, 0.02f);
            EXPECT_NEAR(capacity.MarkerY, 0.16f, 1e-5f); // a* at 0.02 m
        }

        const ChartSeries &ground = chart.Series[1];
        EXPECT_EQ(ground.Legend, "Cur. Dom. SDe");
        EXPECT_EQ(ground.LastIndex, 499);
        EXPECT_EQ(ground.MarkerLabel, "SDe");
        const seismic::LimitStateParams &p = c.LimitState == 1 ? set.Slv : set.Slc;
        const bool ntc = std::string(c.Edition) != "EC8";
        if (ntc) {
            // The first point of the ground demand is ag·S at period 0,
            // scaled by η under NTC 2018.
            const double xi = c.LimitState == 1 ? 8.0 : 10.0;
            const double eta =
                std::string(c.Edition) == "NTC18" ? std::sqrt(10.0 / (5.0 + xi)) : 1.0;
            EXPECT_NEAR(ground.Points[0].Y, p.Ag * p.S * eta, 1e-5) << c.Edition;
            EXPECT_GT(ground.MarkerX, 0.0f);
        } else {
            // Eurocode 8: the demand curve is not computed.
            EXPECT_EQ(ground.Points[499].X, 0.0f);
            EXPECT_EQ(chart.WorkSe[0], 0.0f);
        }
        // The secant lines run from a demand point to the origin, no marker.
        const ChartSeries &lastSecant = chart.Series[static_cast<std::size_t>(c.Count - 1)];
        EXPECT_EQ(lastSecant.Legend, "Inters. Ts");
        EXPECT_EQ(lastSecant.Colour, 13);
        EXPECT_EQ(lastSecant.LastIndex, 2);
        EXPECT_FLOAT_EQ(lastSecant.Points[0].X, ground.MarkerX);
        EXPECT_FLOAT_EQ(lastSecant.Points[0].Y, ground.MarkerY);
        EXPECT_EQ(lastSecant.Points[2].X, 0.0f);
        EXPECT_LT(lastSecant.MarkerX, 0.0f);
        if (c.Count == 5) {
            EXPECT_EQ(chart.Series[2].Legend, "Cur. Dom. SDez");
            EXPECT_EQ(chart.Series[2].Colour, 10);
            EXPECT_EQ(chart.Series[2].MarkerLabel, "SDe,z");
            // The secant at height comes before the one at ground.
            EXPECT_FLOAT_EQ(chart.Series[3].Points[0].X, chart.Series[2].MarkerX);
            // The exported curve is the one at height, without the factor.
            EXPECT_FLOAT_EQ(chart.Series[2].Points[100].X, chart.WorkSde[100]);
        }
    }
}

TEST(CapacityChart, NoDemandPointWithoutPositiveCapacityAtDs)
{
    const seismic::SeismicDesignSet set = DesignSet();
    const seismic::SpectrumContext ctx{"NTC18", &set, 8.0f, 10.0f, "ITA"};
    MechResult m = Mechanism(0.5f);
    m.ACurve = {0.0f, 0.0f, -0.1f, -0.2f};
    model::ScriptedDialogs d;
    CapacityChart chart;
    ASSERT_TRUE(PrepareCapacityChart(ctx, m, 1, chart, d));
    EXPECT_EQ(chart.Count, 1);
    for (float v : chart.WorkSde)
        ASSERT_EQ(v, 0.0f); // an export writes 500 zero rows
}

TEST(CapacityChart, DemandAtHeightSpansUpToTheLongerPeriod)
{
    const seismic::SeismicDesignSet set = DesignSet();
    const seismic::SpectrumContext ctx{"NTC18", &set, 8.0f, 10.0f, "ITA"};
    const MechResult m = Mechanism(0.0f);
    std::array<float, DemandCurvePoints> se{}, sde{};
    NonLinearDemandsState(ctx, 0.5f, se.data(), sde.data(), m, 1);
    // 499 steps of max(3·0.5, 10)/499: the last period is TF = 10 s; at
    // ground level the displacement is Se·g·(T/2π)².
    const float step = 10.0f / 499.0f;
    float t = 0.0f;
    for (int i = 1; i < DemandCurvePoints; ++i)
        t += step;
    EXPECT_NEAR(t, 10.0f, 1e-3f);
    const float period = t / seismic::TwoPi;
    EXPECT_NEAR(sde[499], se[499] * seismic::GravityAcc * period * period, 1e-6f);
    // Period 0 stands for T1 in the spectrum.
    EXPECT_FLOAT_EQ(
        se[0], seismic::SpectrumSe(ctx, 0.2f, 2.5f, 1.2f, 0.15f, 0.45f, 2.4f, 4.5f, 10.0f, 0.3f));
}
