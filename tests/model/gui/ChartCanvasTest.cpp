#include "model/gui/ChartCanvas.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

using namespace model;

TEST(ChartCanvas, FrameGeometryOfTheChartSurfaces)
{
    const struct {
        double W, H;
        long Nx;
        double PW, PH, XA, T;
        long XS, YS;
    } cases[] = {
        {8000, 3615, 10, 6500, 2415, 3015, 600, 650, 241}, // capacity chart
        {8655, 4095, 5, 7155, 2895, 3495, 600, 1431, 289}, // PGA chart of four mechanisms
        {8655, 4095, 2, 7155, 2895, 3495, 600, 3577, 289}, // one mechanism: the middle slot
        {1400, 1000, 10, -100, -200, 400, 600, -10, -20},  // too small: no usable step
    };
    for (const auto &c : cases) {
        const ChartFrame f = FrameGeometry(c.W, c.H, 600, c.Nx);
        EXPECT_DOUBLE_EQ(f.PW, c.PW) << c.W;
        EXPECT_DOUBLE_EQ(f.PH, c.PH) << c.W;
        EXPECT_DOUBLE_EQ(f.XA, c.XA) << c.W;
        EXPECT_DOUBLE_EQ(f.T, c.T) << c.W;
        EXPECT_EQ(f.XS, c.XS) << c.W;
        EXPECT_EQ(f.YS, c.YS) << c.W;
    }
    // nearest() rounds halves to even: 6500.5 gives 6500, 6501.5 gives 6502.
    EXPECT_EQ(FrameGeometry(8000.5, 3615, 600, 2).XS, 3250);
    EXPECT_EQ(FrameGeometry(8001.5, 3615, 600, 2).XS, 3251);
}

TEST(ChartCanvas, GridOfAnUnusableScaleOrStepDrawsNothing)
{
    for (double yMax : {0.0, -1.0, std::nan(""), static_cast<double>(INFINITY)}) {
        const QImage image = RenderChartPicture(QSizeF(8000, 3615), 15, [&](QPainter &p, QSize d) {
            ChartCanvas c(p, QSizeF(8000, 3615), d);
            const ChartFrame f = FrameGeometry(8000, 3615, 600, 10);
            DrawFrame(c, f, Qt::SolidLine);
            DrawHorizontalGrid(c, f, yMax, 3, true, '.');
        });
        // Only the four frame lines: the row of the first grid line (y = T +
        // YS) is white inside the plot.
        const int y = static_cast<int>(std::lround((600 + 241) / 15.0));
        EXPECT_EQ(image.pixelColor(300, y), QColor(Qt::white)) << yMax;
    }
    // A negative step never starts the loop (it would run backwards for ever).
    const QImage tiny = RenderChartPicture(QSizeF(1400, 1000), 15, [](QPainter &p, QSize d) {
        ChartCanvas c(p, QSizeF(1400, 1000), d);
        const ChartFrame f = FrameGeometry(1400, 1000, 600, 10);
        DrawFrame(c, f, Qt::SolidLine);
        DrawHorizontalGrid(c, f, 0.5, 3, true, '.');
    });
    EXPECT_FALSE(tiny.isNull());
}

TEST(ChartCanvas, PaletteAndNumbers)
{
    EXPECT_EQ(PaletteColour(8), QColor(128, 128, 128));
    EXPECT_EQ(PaletteColour(13), QColor(255, 0, 255));
    EXPECT_EQ(PaletteColour(16), QColor(0, 0, 0));
    EXPECT_EQ(ChartNumber(0.25, "0.000", ','), "0,250");
    EXPECT_EQ(ChartNumber(575.3, "0", '.'), "575");
}
