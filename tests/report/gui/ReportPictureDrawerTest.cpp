// The report's pictures of the analysed five-storey wall: every view is
// drawn at its surface's proportions and is not blank.

#include "report/gui/ReportPictureDrawer.h"

#include "analysis/AnalysisRun.h"
#include "analysis/CapacityChart.h"
#include "model/gui/ChartCanvas.h"
#include "report/ReportTestSupport.h"
#include "results/PgaTables.h"
#include "results/gui/CapacityChartPlot.h"
#include "results/gui/PgaCharts.h"
#include "seismic/DesignSpectrum.h"
#include "seismic/Spectra.h"
#include "seismic/gui/SpectrumPlot.h"
#include "support/ChartTextChecks.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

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
    ASSERT_EQ(analysis::RunKinematicAnalysis(run), analysis::AnalysisOutcome::Ran);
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
// with the Eurocode 8 input in force, the PGA diagram of every mechanism,
// whose legend covers none of its bars.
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
            model::ChartTextLog log;
            const QImage image = drawer.Render(slot);
            ASSERT_FALSE(image.isNull()) << slot.Placeholder;
            EXPECT_GT(NonWhitePixels(image), 500) << slot.Placeholder;
            // The tall bars of mechanisms 7 and 8 stand where the legend
            // would go: it finds another place.
            if (slot.Kind == PictureKind::PgaDiagramEc8)
                testsupport::ExpectLegendCoversNothing("Eurocode 8 PGA diagram", log, image.size());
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

// Where the texts of one picture went, checked with the font's metrics:
// tick labels keep clear of each other, marked points' labels of every other
// text and inside the picture, titles lie inside the picture, and no text is
// smaller than 7 pt where the picture is placed `placedTwips` wide (0: a
// window's picture, shown at its own size). Returns the smallest size in points.
double CheckTexts(const std::string &name, const std::vector<model::ChartTextItem> &items,
                  QSize image, double placedTwips)
{
    const QRectF picture(QPointF(0, 0), QSizeF(image));
    testsupport::ExpectMarkerLabelsClear(name, items, image);
    double smallest = 1e9;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const model::ChartTextItem &a = items[i];
        if (a.Role == model::ChartTextRole::TickLabel)
            for (std::size_t j = i + 1; j < items.size(); ++j)
                if (items[j].Role == a.Role && !items[j].Text.trimmed().isEmpty() &&
                    !a.Text.trimmed().isEmpty()) {
                    EXPECT_FALSE(a.Rect.intersects(items[j].Rect))
                        << name << ": \"" << a.Text.toStdString() << "\" and \""
                        << items[j].Text.toStdString() << "\" run together";
                }
        if (a.Role == model::ChartTextRole::Title || a.Role == model::ChartTextRole::AxisTitle) {
            EXPECT_TRUE(picture.contains(a.Rect))
                << name << ": \"" << a.Text.toStdString() << "\" is cut";
        }
        if (placedTwips > 0) {
            // Twips a pixel where the picture is placed, 20 twips a point.
            const double points = a.PixelSize * placedTwips / image.width() / 20.0;
            smallest = std::min(smallest, points);
            EXPECT_GE(points, 7.0) << name << ": \"" << a.Text.toStdString() << "\"";
        }
    }
    return smallest;
}

std::string KindName(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Spectrum:
        return "design spectra";
    case PictureKind::FrontElevation:
        return "front elevation";
    case PictureKind::SideSection:
        return "side section";
    case PictureKind::PanelView:
    case PictureKind::GableView:
        return "single panel";
    case PictureKind::PgaDiagramEc8:
        return "PGA diagram (EC8)";
    case PictureKind::PgaChart:
    case PictureKind::TrChart:
        return "PGA and return period";
    case PictureKind::CapacitySlv:
    case PictureKind::CapacitySlc:
        return "capacity-demand";
    default:
        return "3-D view";
    }
}

// Every chart and 2-D drawing of the analysed wall's report, in both
// languages, with the charts the windows show at their own sizes.
TEST(ReportPictureDrawer, ChartTextsLegibleWhereThePicturesArePlaced)
{
    analysis_test::Project p;
    AnalysedFiveStorey(p);
    if (HasFatalFailure())
        return;
    std::map<std::string, double> smallest; // by picture kind, for the record
    for (const char *language : {"ITA", "ENG"}) {
        p.Session.UiLanguage = language;
        p.Session.DecimalSeparator = std::string(language) == "ITA" ? ',' : '.';
        texts::LoadUiTexts(p.Texts, language, p.Session.CodeEdition);
        for (int ec8 : {0, -1}) {
            p.Seismic.Ec8Active = static_cast<std::int16_t>(ec8);
            p.Seismic.NtcActive = static_cast<std::int16_t>(-1 - ec8);
            p.Seismic.Ec8Input.LimitStateSpectra = 1; // with its SLC charts
            ReportContext ctx = report_test::ContextOf(p);
            ReportPictureDrawer drawer(ctx);
            for (const PictureSlot &slot : ReportPictureSlots(ctx)) {
                if (slot.Kind == PictureKind::WallModel3D || slot.Kind == PictureKind::Mechanism3D)
                    continue; // the OpenGL views carry no text
                // Under Eurocode 8 the charts that change: the PGA diagram,
                // and the capacity charts, whose du* may reach the right end.
                if (ec8 != 0 && slot.Kind != PictureKind::PgaDiagramEc8 &&
                    slot.Kind != PictureKind::CapacitySlv && slot.Kind != PictureKind::CapacitySlc)
                    continue;
                model::ChartTextLog log;
                const QImage image = drawer.Render(slot);
                ASSERT_FALSE(image.isNull()) << slot.Placeholder;
                ASSERT_FALSE(log.Items.empty()) << slot.Placeholder;
                // The PGA and return-period charts of one limit state stand
                // side by side, about 8 cm wide each.
                const bool pair =
                    slot.Kind == PictureKind::PgaChart || slot.Kind == PictureKind::TrChart;
                const double placed = pair ? 4535 : slot.WidthTwips;
                const std::string name = std::string(language) + " " + slot.Placeholder;
                const double points = CheckTexts(name, log.Items, image.size(), placed);
                const std::string kind = KindName(slot.Kind);
                smallest[kind] = std::min(smallest.count(kind) ? smallest[kind] : 1e9, points);
                image.save(QString::fromStdString(testsupport::PicturePath(
                    "legible-" + std::string(language) + "-" +
                    (ec8 == 0                                  ? slot.Placeholder
                     : slot.Kind == PictureKind::PgaDiagramEc8 ? std::string("ec8")
                                                               : "ec8-" + slot.Placeholder) +
                    ".png")));
            }
        }
        p.Seismic.Ec8Active = 0;
        p.Seismic.NtcActive = -1;

        // The windows' pictures, 15 twips a pixel.
        seismic::SeismicState s = p.Seismic;
        s.NtcInputWork = s.NtcInput;
        ASSERT_TRUE(seismic::BuildSpectrumPoints(s));
        seismic::SpectrumPlotData design =
            seismic::DesignSpectraPlot(s, p.Session.CodeEdition, p.Session.DecimalSeparator);
        struct Window {
            const char *Name;
            std::function<QImage()> Render;
        };
        const analysis::AnalysisState &a = p.State;
        const Window windows[] = {
            {"spectrum-window",
             [&] { return seismic::RenderSpectra(design, QSizeF(10215, 3855)); }},
            {"local-response-window",
             [&] {
                 seismic::SpectrumPlotData local = design;
                 local.RslMode = 0;
                 return seismic::RenderSpectra(local, QSizeF(7800, 6120));
             }},
            {"capacity-window",
             [&] {
                 analysis::MechResult mech = a.MechResults[0];
                 analysis::CapacityChart chart;
                 const seismic::SpectrumContext spectra =
                     seismic::MakeSpectrumContext(p.Session, p.Seismic, p.Options);
                 EXPECT_TRUE(analysis::PrepareCapacityChart(spectra, mech, 1, chart, p.Dialogs));
                 results::CapacityChartOptions o;
                 o.Title = p.Texts.ResultTexts[25];
                 o.DecimalSeparator = p.Session.DecimalSeparator;
                 return results::RenderCapacityChart(chart, o);
             }},
            {"pga-window",
             [&] {
                 std::vector<float> pga, tr;
                 float sitePga = 0, siteTr = 0;
                 results::MechPgaTable(a, 2, pga, tr, sitePga, siteTr);
                 results::PgaChartOptions o;
                 o.DecimalSeparator = p.Session.DecimalSeparator;
                 return results::RenderPgaTrChart(QSizeF(8655, 4095), -3, siteTr, a.MechCount, tr,
                                                  p.Texts, o);
             }},
        };
        for (const Window &w : windows) {
            model::ChartTextLog log;
            const QImage image = w.Render();
            ASSERT_FALSE(log.Items.empty()) << w.Name;
            CheckTexts(std::string(language) + " " + w.Name, log.Items, image.size(), 0);
            image.save(QString::fromStdString(testsupport::PicturePath(
                "legible-" + std::string(language) + "-" + w.Name + ".png")));
        }
    }
    // Thirty mechanisms under a PGA chart placed 8 cm wide: their numbers
    // keep clear of each other.
    std::vector<float> thirty(31, 0.0f);
    for (int i = 1; i <= 30; ++i)
        thirty[static_cast<std::size_t>(i)] = 0.05f * static_cast<float>(i % 7);
    model::ChartTextLog log;
    const QImage many =
        model::RenderChartPicture(QSizeF(4800, 3500), 7.5, [&](QPainter &painter, QSize device) {
            results::DrawPgaTrCharts(painter, QSizeF(4800, 3500), device, 3, 0.2f, 30, thirty, 3500,
                                     p.Texts, {});
        });
    CheckTexts("thirty mechanisms", log.Items, many.size(), 4535);
    many.save(QString::fromStdString(testsupport::PicturePath("legible-thirty-mechanisms.png")));

    for (const auto &[kind, points] : smallest)
        std::printf("smallest text of %s: %.2f pt\n", kind.c_str(), points);
}

} // namespace
