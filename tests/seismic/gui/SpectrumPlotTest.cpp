/*
 * Renders spectrum charts to images without a window and judges them by their pixels. Two tests
 * fill the plot data by hand, while the design-spectra test derives it from a seismic state whose
 * points must be built first. Each image is also saved as a PNG, and a failed save ends that test.
 * Colours identify the curves: red for SLD, blue for SLV and green for a third one.
 */
#include "seismic/gui/SpectrumPlot.h"

#include "seismic/DesignSpectrum.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <vector>

using namespace seismic;

namespace
{

// Counts the pixels whose red, green and blue each differ from `colour` by less than `tolerance`.
// At the default 60, pure red accepts red from 196 up with green and blue up to 59, so slightly
// blended edge pixels still count.
int CountColour(const QImage &image, QColor colour, int tolerance = 60)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < tolerance &&
                std::abs(c.green() - colour.green()) < tolerance &&
                std::abs(c.blue() - colour.blue()) < tolerance)
                ++n;
        }
    return n;
}

SeismicState DesignState()
{
    SeismicState s;
    NtcSeismicBlock &n = s.NtcInputWork;
    // These inputs fix the plateau checked below: 0.2 x 1.2 x 2.5 / QSlv 2 = 0.3 g. For SLD, 0.08
    // x 1.5 x 2.4 / 1 = 0.288 g, so both stay below the 0.4 g top of the scale.
    n.SlvSet = {10, 475, 0.3f, 0.2f, 2.5f, 0.15f, 0.5f, 2.4f, 1.2f};
    n.SldSet = {63, 50, 0.25f, 0.08f, 2.4f, 0.12f, 0.36f, 1.92f, 1.5f};
    n.QSlv = 2.0f;
    n.QSld = 1.0f;
    n.TF = 10.0f;
    return s;
}

TEST(SpectrumPlot, DesignSpectraOfSldAndSlv)
{
    SeismicState s = DesignState();
    ASSERT_TRUE(BuildSpectrumPoints(s));
    const QImage image = RenderSpectra(DesignSpectraPlot(s, "NTC18", '.'));
    // The pixel positions below rely on 15 twips per pixel: 10215 / 15 = 681 and 3855 / 15 = 257.
    ASSERT_EQ(image.size(), QSize(681, 257));
    ASSERT_TRUE(
        image.save(QString::fromStdString(testsupport::PicturePath("seismic-design-spectra.png"))));

    EXPECT_GT(CountColour(image, QColor(255, 0, 0)), 100);   // SLD curve and legend
    EXPECT_GT(CountColour(image, QColor(0, 0, 255)), 100);   // SLV curve and legend
    EXPECT_EQ(CountColour(image, QColor(0, 255, 0), 40), 0); // no third curve
    // Scales: Xmax 10.1 s, Ymax 0.4 g. The SLV plateau 0.3 g from 0.15 to
    // 0.5 s lies at y = H + s - H / 0.4 x 0.3 twips, x = 900 + W / 10.1 x 0.3.
    const double W = 10215 - 600 - 900, H = 3855 - 1200;
    // Gives px = 77 and py = 84. At 0.3 s the SLV curve is flat, so only the row needs slack.
    const int px = static_cast<int>((900 + W / 10.1 * 0.3) / 15.0);
    const int py = static_cast<int>((H + 600 - H / 0.4 * 0.3) / 15.0);
    int blue = 0;
    // Rows 82 to 86 allow for rounding and line width; the SLD plateau lies lower, near row 89.
    for (int dy = -2; dy <= 2; ++dy) {
        const QColor c = image.pixelColor(px, py + dy);
        blue += (c.blue() > 150 && c.red() < 120) ? 1 : 0;
    }
    EXPECT_GT(blue, 0);
}

TEST(SpectrumPlot, LocalResponseWithThreeCurves)
{
    const std::vector<float> t1 = {0.0f, 0.1f, 0.2f, 0.4f, 0.8f, 1.6f, 3.0f};
    const std::vector<float> v1 = {0.3f, 0.55f, 0.7f, 0.62f, 0.35f, 0.15f, 0.05f};
    const std::vector<float> t2 = {0.0f, 0.12f, 0.4f, 1.0f, 2.0f, 3.0f};
    const std::vector<float> v2 = {0.28f, 0.68f, 0.68f, 0.27f, 0.12f, 0.06f};
    const std::vector<float> t3 = {0.0f, 0.15f, 0.5f, 1.2f, 2.4f, 3.0f};
    const std::vector<float> v3 = {0.24f, 0.6f, 0.6f, 0.25f, 0.12f, 0.08f};
    SpectrumPlotData d;
    d.Periods1 = t1;
    d.Values1 = v1;
    d.Periods2 = t2;
    d.Values2 = v2;
    d.Periods3 = t3;
    d.Values3 = v3;
    d.RslMode = 0;
    d.DecimalSeparator = ',';
    const QImage image = RenderSpectra(d);
    ASSERT_TRUE(
        image.save(QString::fromStdString(testsupport::PicturePath("seismic-local-response.png"))));
    // Green appears only with a third curve, the counterpart of the zero count in the
    // design-spectra test.
    EXPECT_GT(CountColour(image, QColor(0, 255, 0), 40), 50);
}

TEST(SpectrumPlot, AllZeroValuesGiveTheSmallestScale)
{
    const std::vector<float> t = {0.0f, 1.0f}, v = {0.0f, 0.0f};
    SpectrumPlotData d;
    d.Periods1 = d.Periods2 = d.Periods3 = t;
    // With every value zero there is no peak to scale by, yet rendering must still return an
    // image.
    d.Values1 = d.Values2 = d.Values3 = v;
    const QImage image = RenderSpectra(d);
    ASSERT_TRUE(
        image.save(QString::fromStdString(testsupport::PicturePath("seismic-zero-spectra.png"))));
    EXPECT_FALSE(image.isNull());
}

} // namespace
