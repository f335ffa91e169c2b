#include "results/gui/CapacityChartPlot.h"
#include "results/gui/PgaCharts.h"

#include "model/gui/SavePicture.h"
#include "support/TestPictures.h"
#include "texts/UiTexts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>

#include <cmath>

using namespace results;
using analysis::CapacityChart;
using analysis::ChartSeries;

namespace
{

int CountColour(const QImage &image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++n;
    return n;
}

ChartSeries Series(const char *legend, std::int16_t colour, std::vector<analysis::ChartPoint> pts,
                   float mx, float my, const char *label)
{
    ChartSeries s;
    s.Legend = legend;
    s.Colour = colour;
    s.Points = std::move(pts);
    s.LastIndex = static_cast<std::int16_t>(s.Points.size() - 1);
    s.MarkerX = mx;
    s.MarkerY = my;
    s.MarkerLabel = label;
    return s;
}

// Five series as an NTC 2018 chart of a mechanism above ground has them.
CapacityChart FiveSeries()
{
    CapacityChart c;
    c.Series[0] = Series("Cur. Capacità", 12, {{0, 0}, {0, 0.3f}, {0.1f, 0.15f}, {0.2f, 0}}, 0.08f,
                         0.17f, "du*");
    std::vector<analysis::ChartPoint> ground, height;
    for (int i = 0; i < 500; ++i) {
        const float t = i * 0.004f;
        ground.push_back({0.25f * t * t, 0.35f / (1.0f + t)});
        height.push_back({0.3f * t * t, 0.3f / (1.0f + t)});
    }
    c.Series[1] = Series("Cur. Dom. SDe", 9, ground, 0.05f, 0.2f, "SDe");
    c.Series[2] = Series("Cur. Dom. SDez", 10, height, 0.06f, 0.2f, "SDe,z");
    c.Series[3] = Series("Inters. Ts", 13, {{0.06f, 0.2f}, {0, 0}, {0, 0}}, -1, -1, " ");
    c.Series[4] = Series("Inters. Ts", 13, {{0.05f, 0.2f}, {0, 0}, {0, 0}}, -1, -1, " ");
    c.Count = 5;
    return c;
}

texts::UiTexts Texts(const char *language)
{
    texts::UiTexts t;
    texts::LoadUiTexts(t, language, "NTC18");
    return t;
}

} // namespace

TEST(CapacityChartPlot, ScaleRoundsUpByOneTenth)
{
    const struct {
        float MaxX, MaxY;
        double XMax, YMax;
    } cases[] = {{0.0734f, 0.35f, 0.2, 0.4}, {0.0f, 0.36f, 0.1, 0.5}, {0.0f, 0.0f, 0.1, 0.1}};
    for (const auto &c : cases) {
        CapacityChart chart;
        chart.Series[0] = Series("Cur. Capacità", 12, {{0, 0}, {c.MaxX, c.MaxY}}, -1, -1, "");
        chart.Count = 1;
        double xMax = 0, yMax = 0;
        CapacityChartScale(chart, xMax, yMax);
        EXPECT_NEAR(xMax, c.XMax, 1e-6) << c.MaxX;
        EXPECT_NEAR(yMax, c.YMax, 1e-6) << c.MaxY;
    }
    // Series beyond the count take no part; markers never do.
    CapacityChart chart = FiveSeries();
    chart.Count = 1;
    double xMax = 0, yMax = 0;
    CapacityChartScale(chart, xMax, yMax);
    EXPECT_NEAR(xMax, 0.3, 1e-6);
    EXPECT_NEAR(yMax, 0.4, 1e-6);
}

TEST(CapacityChartPlot, DrawsEverySeriesInItsColour)
{
    for (const char *language : {"ITA", "ENG"}) {
        const texts::UiTexts t = Texts(language);
        CapacityChartOptions o;
        o.Title = t.ResultTexts[25];
        o.DecimalSeparator = std::string(language) == "ITA" ? ',' : '.';
        const QImage image = RenderCapacityChart(FiveSeries(), o);
        ASSERT_EQ(image.size(), QSize(533, 241));
        image.save(QString::fromStdString(
            testsupport::PicturePath(std::string("capacity-chart-") + language + ".png")));
        EXPECT_GT(CountColour(image, QColor(255, 0, 0)), 50) << language;   // capacity
        EXPECT_GT(CountColour(image, QColor(0, 0, 255)), 50) << language;   // ground demand
        EXPECT_GT(CountColour(image, QColor(0, 255, 0)), 50) << language;   // demand at height
        EXPECT_GT(CountColour(image, QColor(255, 0, 255)), 20) << language; // secant lines
        EXPECT_GT(CountColour(image, QColor(0, 128, 0)), 20) << language;   // marker bands
    }
    EXPECT_FALSE(QFontInfo(QFont("Arial")).family().isEmpty());
}

TEST(CapacityChartPlot, PointsWithoutValueDrawAnEmptyFrame)
{
    CapacityChart chart = FiveSeries();
    chart.Series[1].Points[7].Y = std::nanf("");
    const QImage image = RenderCapacityChart(chart, CapacityChartOptions{});
    // No curve inside the plot (the legend at the right keeps its samples).
    const QImage plot = image.copy(QRect(61, 41, 250, 160));
    EXPECT_EQ(CountColour(plot, QColor(0, 0, 255)), 0);
    EXPECT_EQ(CountColour(plot, QColor(255, 0, 0)), 0);
    EXPECT_GT(CountColour(image, QColor(128, 128, 128)), 100); // the frame is there
}

TEST(PgaCharts, AxisTopFromTheLargestValueOrTheSite)
{
    const struct {
        float Largest, Site;
        double Addend, Top;
    } cases[] = {{0.25f, 0.2f, 0.1, 0.3},
                 {0.25f, 0.45f, 0.1, 0.5},
                 {475.3f, 100, 100, 575.3},
                 {475.3f, 712.0f, 100, 812.0},
                 {0.0f, 0.0f, 0.1, 0.1}};
    for (const auto &c : cases)
        EXPECT_NEAR(PgaChartTop(c.Largest, c.Site, c.Addend), c.Top, 1e-4) << c.Largest;
    EXPECT_TRUE(std::isnan(PgaChartTop(std::nanf(""), 0.2f, 0.1)));
    EXPECT_FLOAT_EQ(LargestValue({9.0f, 0.1f, 0.4f, 0.2f}, 3), 0.4f);
}

TEST(PgaCharts, BarsSiteLineAndSlots)
{
    // 8655 × 4095 twips, four mechanisms: slots at 2331, 3762, 5193, 6624
    // twips, the x axis at 3495, YMax 0.5 (largest 0.4), site 0.25.
    const std::vector<float> pga = {0, 0.1f, 0.4f, 0.0f, 0.3f};
    const texts::UiTexts t = Texts("ITA");
    const QImage image = RenderPgaTrChart(QSizeF(8655, 4095), 3, 0.25f, 4, pga, t, {});
    image.save(QString::fromStdString(testsupport::PicturePath("pga-chart-slv.png")));
    // The site line (red, 2 pixels) at XA − PH/YMax·s = 3495 − 2895·0.5 twips.
    const int ys = static_cast<int>(std::lround((3495 - 2895 / 0.5 * 0.25) / 15));
    int red = 0;
    for (int dy = -2; dy <= 2; ++dy)
        red += image.pixelColor(300, ys + dy) == QColor(255, 0, 0) ? 1 : 0;
    EXPECT_GE(red, 1);
    // Mechanism 2's bar (green) reaches 0.4: mid-height of the bar at slot 2.
    const int x2 = static_cast<int>(std::lround(3762 / 15.0));
    const int yBar = static_cast<int>(std::lround((3495 - 2895 / 0.5 * 0.2) / 15));
    EXPECT_EQ(image.pixelColor(x2, yBar), QColor(0, 255, 0));
    // Mechanism 3 has 0: a flat bar on the axis, nothing above it.
    const int x3 = static_cast<int>(std::lround(5193 / 15.0));
    EXPECT_NE(image.pixelColor(x3, yBar), QColor(0, 255, 0));

    const std::vector<float> tr = {0, 100, 475.3f, 0, 50};
    const QImage trImage = RenderPgaTrChart(QSizeF(8655, 4095), -3, 475, 4, tr, t, {});
    trImage.save(QString::fromStdString(testsupport::PicturePath("tr-chart-slv.png")));
    EXPECT_GT(CountColour(trImage, QColor(0, 255, 0)), 100);
}

TEST(PgaCharts, LinearAndNonLinearSideBySide)
{
    const std::vector<float> lin = {0, 0.2f, 0.1f}, nonLin = {0, 0.3f, 0.15f};
    for (const char *language : {"ITA", "ENG"}) {
        for (std::int16_t kind : {0, 1, 2}) {
            const QImage image = RenderPgaChart(QSizeF(11295, 7215), kind, 0.25f, 2, lin, nonLin,
                                                Texts(language), {});
            image.save(QString::fromStdString(testsupport::PicturePath(
                "pga-ec8-" + std::string(language) + "-" + std::to_string(kind) + ".png")));
            // The legend shows both samples whatever the kind.
            EXPECT_GT(CountColour(image, QColor(0, 255, 0)), 20) << kind;
            EXPECT_GT(CountColour(image, QColor(0, 255, 255)), 20) << kind;
        }
    }
}
