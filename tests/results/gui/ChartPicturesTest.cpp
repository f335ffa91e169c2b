#include "results/gui/CapacityChartPlot.h"
#include "results/gui/PgaCharts.h"

#include "model/gui/ChartCanvas.h"
#include "model/gui/SavePicture.h"
#include "support/ChartTextChecks.h"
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

// The curves of FiveSeries within x ≤ 0.24 m, so that the x axis runs to
// 0.3 m, with their marked points moved: du* on the capacity curve, SDe and
// SDe,z on the demand curves.
CapacityChart Marked(float du, float sde, float sdez)
{
    CapacityChart c = FiveSeries();
    c.Series[0].Points.back().X = 0.24f;
    for (int s : {1, 2})
        for (analysis::ChartPoint &p : c.Series[s].Points)
            p.X *= 0.2f;
    c.Series[0].MarkerX = du;
    c.Series[1].MarkerX = sde;
    c.Series[2].MarkerX = sdez;
    return c;
}

TEST(CapacityChartPlot, MarkerLabelsKeepOffTheOtherTextsAndInsideThePicture)
{
    const struct {
        const char *Name;
        CapacityChart Chart;
    } cases[] = {
        {"du-at-the-right-end", Marked(0.285f, 0.05f, 0.06f)},
        {"du-past-the-axis", Marked(0.31f, 0.05f, 0.06f)},
        {"du-at-the-left-end", Marked(0.0f, 0.05f, 0.06f)},
        {"two-marks-close-together", Marked(0.1f, 0.101f, 0.2f)},
        {"three-marks-at-the-right-end", Marked(0.29f, 0.28f, 0.285f)},
    };
    // The window's picture, and the report's finer one.
    const struct {
        const char *Name;
        QSizeF Twips;
        double TwipsPerPixel;
    } sizes[] = {{"window", QSizeF(8000, 3615), 15.0}, {"report", QSizeF(6700, 3650), 5.0}};
    for (const auto &c : cases)
        for (const auto &size : sizes) {
            for (std::int16_t state : {1, 2}) {
                CapacityChartOptions o;
                o.LimitState = state;
                o.Title = "ANALISI CINEMATICA NON LINEARE";
                o.DecimalSeparator = ',';
                model::ChartTextLog log;
                const QImage image =
                    RenderCapacityChart(c.Chart, o, size.Twips, size.TwipsPerPixel);
                const std::string name = std::string(c.Name) + "-" + size.Name;
                testsupport::ExpectMarkerLabelsClear(name, log.Items, image.size());
                // Each label stays in the order of its mark, so it reads as
                // the label of its band.
                std::vector<std::pair<float, double>> marks; // mark x [m], label left [px]
                for (int s = 0; s < 3; ++s)
                    for (const model::ChartTextItem &t : log.Items)
                        if (t.Role == model::ChartTextRole::Marker &&
                            t.Text.toStdString() == c.Chart.Series[s].MarkerLabel)
                            marks.emplace_back(c.Chart.Series[s].MarkerX, t.Rect.left());
                ASSERT_EQ(marks.size(), 3u) << name;
                std::sort(marks.begin(), marks.end());
                for (std::size_t i = 1; i < marks.size(); ++i)
                    EXPECT_LT(marks[i - 1].second, marks[i].second) << name;
                if (state == 2)
                    image.save(QString::fromStdString(
                        testsupport::PicturePath("capacity-marks-" + name + ".png")));
            }
        }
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

namespace
{

// Dark pixels in columns x0..x1 and rows y0..y1 (pixels, inclusive).
int DarkPixels(const QImage &image, int x0, int x1, int y0, int y1)
{
    int n = 0;
    for (int y = std::max(0, y0); y <= std::min(image.height() - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(image.width() - 1, x1); ++x)
            n += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return n;
}

} // namespace

// A bar whose value is a lower bound carries an arrow upwards, 240 twips
// long with a head 75 twips each way, and the arrow stays inside the plot:
// where it would leave it, the scale grows. On the chart of
// BarsSiteLineAndSlots (slot 2 at 3762 twips, the axis at 3495, PH 2895,
// YMax 0.5) the bar of 0.4 ends at 1179 twips and its arrow at 939. A return
// period of 2496 years at the top of its chart (YMax 2596) would put the
// arrow into the title: the scale becomes 2496·2895/2625 = 2752.7, the bar
// ends 270 twips below the plot's top (600), the arrow 30.
TEST(PgaCharts, BoundsHaveAnArrowInsideThePlot)
{
    const texts::UiTexts t = Texts("ITA");
    const QSizeF size(8655, 4095);
    const int x2 = static_cast<int>(std::lround(3762 / 15.0));
    PgaChartOptions bound;
    bound.Outcomes = {pga::PgaOutcome::Reached, pga::PgaOutcome::Reached,
                      pga::PgaOutcome::BeyondEnd, pga::PgaOutcome::NoValue,
                      pga::PgaOutcome::Reached};
    // The head's left stroke, left of the slot's dotted line.
    const auto head = [x2](const QImage &image, double tipTwips) {
        const int tip = static_cast<int>(std::lround(tipTwips / 15.0));
        return DarkPixels(image, x2 - 6, x2 - 3, tip - 1, tip + 7);
    };
    const std::vector<float> pga = {0, 0.1f, 0.4f, 0.0f, 0.3f};
    const QImage plain = RenderPgaTrChart(size, 3, 0.25f, 4, pga, t, {});
    const QImage arrow = RenderPgaTrChart(size, 3, 0.25f, 4, pga, t, bound);
    arrow.save(QString::fromStdString(testsupport::PicturePath("pga-chart-bound.png")));
    EXPECT_EQ(head(plain, 939), 0);
    EXPECT_GT(head(arrow, 939), 0);
    // The bar itself as before.
    const int yBar = static_cast<int>(std::lround((3495 - 2895 / 0.5 * 0.2) / 15));
    EXPECT_EQ(arrow.pixelColor(x2, yBar), QColor(0, 255, 0));

    const std::vector<float> tr = {0, 100, 2496, 0, 50};
    const QImage trArrow = RenderPgaTrChart(size, -3, 475, 4, tr, t, bound);
    trArrow.save(QString::fromStdString(testsupport::PicturePath("tr-chart-bound.png")));
    EXPECT_GT(head(trArrow, 630), 0);
    // Nothing of it above the plot (600 twips, 40 pixels): the columns
    // around the slot there are as without the bound, title and all.
    const QImage trPlain = RenderPgaTrChart(size, -3, 475, 4, tr, t, {});
    EXPECT_EQ(trArrow.copy(x2 - 8, 0, 17, 39), trPlain.copy(x2 - 8, 0, 17, 39));
    const int yTop = static_cast<int>(std::lround((3495 - 2625 + 15) / 15.0));
    EXPECT_EQ(trArrow.pixelColor(x2 + 2, yTop), QColor(0, 255, 0));
}

// The legend of the PGA chart stands where the chart puts it (top right)
// unless a bar is there: then in the free part of the plot nearest to it,
// or, when every place inside would cover a bar, above the plot.
TEST(PgaCharts, LegendCoversNoBar)
{
    auto eight = [](std::vector<float> v) {
        v.insert(v.begin(), 0.0f); // element 0 unused
        return v;
    };
    const struct {
        const char *Name;
        std::vector<float> Linear, NonLinear;
        float Site;
        bool Above; // every place inside covers a bar
    } cases[] = {
        {"short-bars", eight({0.1f, 0.12f, 0.1f, 0.08f, 0.1f, 0.11f, 0.1f, 0.09f}),
         eight({0.12f, 0.1f, 0.14f, 0.1f, 0.12f, 0.1f, 0.11f, 0.1f}), 0.05f, false},
        {"tall-bars-at-the-right", eight({0.1f, 0.12f, 0.1f, 0.08f, 0.1f, 0.11f, 0.45f, 0.45f}),
         eight({0.12f, 0.1f, 0.14f, 0.1f, 0.12f, 0.1f, 0.45f, 0.45f}), 0.05f, false},
        {"tall-bars-everywhere", eight(std::vector<float>(8, 0.45f)),
         eight(std::vector<float>(8, 0.44f)), 0.3f, true},
    };
    for (const auto &c : cases) {
        for (const QSizeF &size : {QSizeF(4800, 3500), QSizeF(11295, 7215)}) {
            model::ChartTextLog log;
            const QImage image =
                RenderPgaChart(size, 2, c.Site, 8, c.Linear, c.NonLinear, Texts("ITA"), {});
            const std::string name =
                std::string(c.Name) + "-" + std::to_string(static_cast<int>(size.width()));
            const QRectF legend = testsupport::ExpectLegendCoversNothing(name, log, image.size());
            int bars = 0;
            for (const model::ChartBoxItem &b : log.Boxes)
                bars += b.Role == model::ChartBoxRole::Bar ? 1 : 0;
            EXPECT_EQ(bars, 16) << name;
            // The top of the plot: the middle of its highest tick label.
            double plotTop = image.height();
            for (const model::ChartTextItem &t : log.Items)
                if (t.Role == model::ChartTextRole::TickLabel)
                    plotTop = std::min(plotTop, t.Rect.center().y());
            if (c.Above)
                EXPECT_LE(legend.bottom(), plotTop) << name;
            else
                EXPECT_GE(legend.top(), plotTop) << name;
            image.save(
                QString::fromStdString(testsupport::PicturePath("pga-legend-" + name + ".png")));
        }
    }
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
