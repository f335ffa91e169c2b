#include "view/ViewCamera.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

model::Extents Extents(float width, float depth, float height)
{
    model::Extents e;
    e.Width = width;
    e.Depth = depth;
    e.Height = height;
    e.Diagonal = std::sqrt(depth * depth + height * height);
    return e;
}

struct FitCase {
    const char *Name;
    float W, H;       // picture, pixels
    model::Extents E; // model
    view::ViewWindow Window;
    float Scale, CentreX, CentreY, CentreZ, Largest, Smallest, Axis;
};

// Hand-worked: p = the smaller side, E = max(width, diagonal),
// scale p / (1.6 E) (results window p / (1.3 E)), limits 3x and 0.1x the
// 1.6 fit, axis scale * width * 10.
const FitCase FitCases[] = {
    // 6 m wide, 3 x 4 m depth/height: diagonal 5 < 6, fitted by the width.
    {"square", 480, 480, Extents(6, 3, 4), view::ViewWindow::Main, 50.0f, -2.4f, 0, -2.7f, 150.0f,
     5.0f, 3000.0f},
    // A picture wider than high uses its height.
    {"wide", 800, 480, Extents(6, 3, 4), view::ViewWindow::Main, 50.0f, -2.4f, 0, -2.7f, 150.0f,
     5.0f, 3000.0f},
    {"tall", 480, 900, Extents(6, 3, 4), view::ViewWindow::Main, 50.0f, -2.4f, 0, -2.7f, 150.0f,
     5.0f, 3000.0f},
    // 5 m wide, 6 x 8 m: the diagonal of 10 m decides.
    {"diagonal", 640, 400, Extents(5, 6, 8), view::ViewWindow::Main, 25.0f, -4.0f, 0, -4.5f, 75.0f,
     2.5f, 1250.0f},
    // The results window draws the same model 1.6 / 1.3 larger, lower and
    // further back; the zoom limits stay those of the main window's fit.
    {"results", 640, 400, Extents(5, 6, 8), view::ViewWindow::Results, 400.0f / 13.0f, -4.0f, -1.0f,
     -4.0f, 75.0f, 2.5f, 1250.0f},
    // A picture of zero size draws everything at the target point.
    {"empty picture", 0, 300, Extents(4, 0, 3), view::ViewWindow::Main, 0, -1.6f, 0, -1.8f, 0, 0,
     0},
};

class FitViewScaleTest : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(FitViewScaleTest, ScaleCentreLimitsAndAxes)
{
    const FitCase &c = GetParam();
    view::ViewState v;
    view::FitViewScale(v, c.W, c.H, c.E, c.Window);
    EXPECT_NEAR(v.ViewScale, c.Scale, 1e-4f);
    EXPECT_NEAR(v.ViewCentreX, c.CentreX, 1e-5f);
    EXPECT_NEAR(v.ViewCentreY, c.CentreY, 1e-5f);
    EXPECT_NEAR(v.ViewCentreZ, c.CentreZ, 1e-5f);
    EXPECT_NEAR(v.ViewScaleLimits[0], c.Largest, 1e-3f);
    EXPECT_NEAR(v.ViewScaleLimits[1], c.Smallest, 1e-4f);
    EXPECT_NEAR(v.AxisLength, c.Axis, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Pictures, FitViewScaleTest, ::testing::ValuesIn(FitCases),
                         testsupport::CaseName());

TEST(ViewCamera, EyeAndUpFollowTheElevation)
{
    struct Case {
        std::int16_t Elevation;
        std::array<float, 3> Eye, Up;
    };
    // Below |200| the eye keeps 50 units off the axis; from there it closes
    // in as (550 - |e|) / 7 and stands above the target at ±550.
    const Case cases[] = {
        {20, {50, 50, 40}, {-20.0f / 550, -20.0f / 550, 1}},
        {-199, {50, 50, -398}, {199.0f / 550, 199.0f / 550, 1}},
        {200, {50, 50, 400}, {-200.0f / 550, -200.0f / 550, 1}},
        {410, {20, 20, 820}, {-410.0f / 550, -410.0f / 550, 0.4f}},
        {550, {0, 0, 1100}, {-1, -1, 0}},
        {-550, {0, 0, -1100}, {1, 1, 0}},
    };
    for (const Case &c : cases) {
        view::ViewState v;
        v.ViewElevation = c.Elevation;
        const view::Camera cam = view::CameraFor(v);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(cam.Eye[k], c.Eye[k], 1e-5f) << c.Elevation << " eye " << k;
            EXPECT_NEAR(cam.Up[k], c.Up[k], 1e-5f) << c.Elevation << " up " << k;
        }
    }
}

TEST(ViewCamera, ProjectionIsCentredOnThePicture)
{
    const view::Projection p = view::ProjectionFor(640.6f, 401.4f);
    EXPECT_EQ(p.ViewportWidth, 641);
    EXPECT_EQ(p.ViewportHeight, 401);
    EXPECT_FLOAT_EQ(p.Left, -320.3f);
    EXPECT_FLOAT_EQ(p.Right, 320.3f);
    EXPECT_FLOAT_EQ(p.Bottom, -200.7f);
    EXPECT_FLOAT_EQ(p.Top, 200.7f);
    EXPECT_FLOAT_EQ(p.Near, -1500);
    EXPECT_FLOAT_EQ(p.Far, 1500);
}

TEST(ViewCamera, ReinitialisingKeepsAzimuthAndPan)
{
    view::ViewState v;
    v.ViewElevation = -300;
    v.ViewAzimuth = 125;
    v.PanX = 14;
    v.PanY = -6;
    view::InitMainView3D(v);
    EXPECT_EQ(v.ViewElevation, 20);
    EXPECT_EQ(v.ViewAzimuth, 125);
    EXPECT_EQ(v.PanX, 14);
    EXPECT_EQ(v.PanY, -6);
    EXPECT_FLOAT_EQ(v.AzimuthStep, 5);
    view::InitResultView3D(v);
    EXPECT_EQ(v.PanX, 0);
    EXPECT_EQ(v.PanY, 0);
    EXPECT_FLOAT_EQ(v.AzimuthStep, 2);
}

} // namespace
