// The report's pictures of the analysed five-storey wall: every view is
// drawn at its surface's proportions and is not blank.

#include "report/gui/ReportPictureDrawer.h"

#include "analysis/AnalysisRun.h"
#include "report/ReportTestSupport.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

namespace
{

using namespace report;

// Pixels of every other row and column that `is` picks.
template <class Pick> int Pixels(const QImage &image, Pick is)
{
    int n = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            n += is(image.pixel(x, y));
    return n;
}

int NonWhitePixels(const QImage &image)
{
    return Pixels(image, [](QRgb c) { return c != qRgb(255, 255, 255); });
}

int RedPixels(const QImage &image)
{
    return Pixels(image, [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; });
}

// The five-storey wall analysed, with its site's SLV and SLD rows as the
// input window leaves them.
void AnalysedFiveStorey(analysis_test::Project &p)
{
    analysis_test::FiveStoreyProject(p);
    p.Seismic.NtcInputWork = p.Seismic.NtcInput;
    seismic::CopyHazardParams(p.Seismic);
    p.Seismic.NtcInput = p.Seismic.NtcInputWork;
    analysis::AnalysisContext run = p.Context();
    ASSERT_TRUE(analysis::RunKinematicAnalysis(run));
    ASSERT_GT(p.State.MechCount, 0);
}

TEST(ReportPictureDrawer, DrawsTheSpectraTheViewsAndEveryMechanism)
{
    analysis_test::Project p;
    AnalysedFiveStorey(p);
    if (HasFatalFailure())
        return;
    const std::int16_t current = p.State.CurrentMech;
    const float ts0 = p.State.MechResults[0].Ts;
    ReportContext ctx = report_test::ContextOf(p);
    ReportPictureDrawer drawer(ctx);
    int drawn = 0;
    for (const PictureSlot &slot : ReportPictureSlots(ctx)) {
        const QImage image = drawer.Render(slot);
        ASSERT_FALSE(image.isNull()) << slot.Placeholder;
        // The surface's proportions, whatever the resolution.
        EXPECT_NEAR(double(image.width()) / image.height(),
                    double(slot.WidthTwips) / slot.HeightTwips, 0.01)
            << slot.Placeholder;
        EXPECT_GT(NonWhitePixels(image), 200) << slot.Placeholder;
        image.save(QString::fromStdString(
            testsupport::PicturePath("report-picture-" + slot.Placeholder + ".png")));
        ++drawn;
    }
    // Spectra, wall, elevation, section, five panels, gable; then every
    // mechanism's view and its SLV and SLC capacity-demand charts, and the
    // PGA and return-period charts of SLD, SLV, SLV (NL) and SLC (NL).
    EXPECT_EQ(drawn, 1 + 3 + 5 + 1 + 3 * p.State.MechCount + 8);
    EXPECT_EQ(p.State.CurrentMech, current); // the live results are untouched
    EXPECT_EQ(p.State.MechResults[0].Ts, ts0);
    EXPECT_TRUE(p.Dialogs.Messages.empty());
}

// The PGA pictures of the analysed wall: per limit state the bars of the
// mechanisms against the site's PGA or return period (the red line), and,
// with the Eurocode 8 input in force, the PGA diagram of every mechanism.
TEST(ReportPictureDrawer, DrawsThePgaChartsOfTheInputInForce)
{
    analysis_test::Project p;
    AnalysedFiveStorey(p);
    if (HasFatalFailure())
        return;
    ReportContext ctx = report_test::ContextOf(p);
    int charts = 0;
    for (int ec8 : {0, -1}) {
        p.Seismic.Ec8Active = static_cast<std::int16_t>(ec8);
        p.Seismic.NtcActive = static_cast<std::int16_t>(-1 - ec8);
        ReportPictureDrawer drawer(ctx);
        for (const PictureSlot &slot : ReportPictureSlots(ctx)) {
            if (slot.Kind != PictureKind::PgaChart && slot.Kind != PictureKind::TrChart &&
                slot.Kind != PictureKind::PgaDiagramEc8)
                continue;
            const QImage image = drawer.Render(slot);
            ASSERT_FALSE(image.isNull()) << slot.Placeholder;
            EXPECT_GT(NonWhitePixels(image), 500) << slot.Placeholder;
            EXPECT_GT(RedPixels(image), 20) << slot.Placeholder; // the site's value
            const std::string name =
                slot.Kind == PictureKind::PgaDiagramEc8 ? "ec8" : slot.Placeholder;
            image.save(
                QString::fromStdString(testsupport::PicturePath("report-pga-" + name + ".png")));
            ++charts;
        }
    }
    EXPECT_EQ(charts, 8 + 1);
}

} // namespace
