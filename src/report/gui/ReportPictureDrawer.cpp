#include "report/gui/ReportPictureDrawer.h"

#include "analysis/CapacityChart.h"
#include "results/PgaTables.h"
#include "results/gui/CapacityChartPlot.h"
#include "results/gui/PgaCharts.h"
#include "seismic/DesignSpectrum.h"
#include "seismic/Spectra.h"
#include "seismic/gui/SpectrumPlot.h"
#include "view/gui/GlScene.h"
#include "view/gui/PainterCanvas.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace report
{

namespace
{

// A menu caption as a drawing title: its access-key marks dropped ("&&" is
// a literal ampersand).
std::string CaptionTitle(const std::string &caption)
{
    QString text = QString::fromStdString(caption);
    text.replace(QStringLiteral("&&"), QChar(1)).remove(QLatin1Char('&')).replace(QChar(1), '&');
    return text.toStdString();
}

} // namespace

ReportPictureDrawer::ReportPictureDrawer(const ReportContext &ctx, double scale)
    : m_ctx(ctx), m_scale(scale)
{
    m_painters[PictureKind::Spectrum] = [this](const PictureSlot &slot, QImage &image) {
        return DrawSpectrum(slot, image);
    };
    for (PictureKind kind : {PictureKind::WallModel3D, PictureKind::Mechanism3D})
        m_painters[kind] = [this](const PictureSlot &slot, QImage &image) {
            return DrawView3D(slot, image);
        };
    for (PictureKind kind : {PictureKind::FrontElevation, PictureKind::SideSection,
                             PictureKind::PanelView, PictureKind::GableView})
        m_painters[kind] = [this](const PictureSlot &slot, QImage &image) {
            return DrawView2D(slot, image);
        };
    for (PictureKind kind : {PictureKind::CapacitySlv, PictureKind::CapacitySlc})
        m_painters[kind] = [this](const PictureSlot &slot, QImage &image) {
            return DrawCapacity(slot, image);
        };
    for (PictureKind kind :
         {PictureKind::PgaDiagramEc8, PictureKind::PgaChart, PictureKind::TrChart})
        m_painters[kind] = [this](const PictureSlot &slot, QImage &image) {
            return DrawPgaPicture(slot, image);
        };
}

ReportPictureDrawer::~ReportPictureDrawer() = default;

// The wall model, or mechanism slot.Index, at azimuth 0 as the main window
// sets its view up afresh for each picture.
bool ReportPictureDrawer::DrawView3D(const PictureSlot &slot, QImage &image)
{
    view::ViewState camera;
    view::InitMainView3D(camera);
    camera.ViewAzimuth = 0;
    const bool mechanism = slot.Kind == PictureKind::Mechanism3D;
    if (mechanism) {
        if (!m_mechanisms)
            m_mechanisms = std::make_unique<analysis::AnalysisState>(m_ctx.Analysis);
        m_mechanisms->CurrentMech = static_cast<std::int16_t>(slot.Index);
    }
    view::SceneInput input{m_ctx.Wall, mechanism ? *m_mechanisms : m_ctx.Analysis};
    input.MechanismScene = mechanism;
    if (!m_gl)
        m_gl = std::make_unique<view::OffscreenGl>();
    const QImage drawn = m_gl->Render(camera, input, image.size(), view::ViewWindow::Main);
    if (drawn.isNull())
        return false; // no OpenGL context: the placeholder stays
    image = drawn.convertToFormat(QImage::Format_RGB32);
    return true;
}

// The front elevation, the side section, or one panel (a storey panel or
// the gable) alone, at zoom 1 with nothing selected.
bool ReportPictureDrawer::DrawView2D(const PictureSlot &slot, QImage &image) const
{
    const model::WallModel &w = m_ctx.Wall;
    const std::size_t count = std::min<std::size_t>(
        static_cast<std::size_t>(std::max<std::int16_t>(w.PanelCount, 0)), w.StoreyPanels.size());
    view::Drawing2DInput input{w,
                               std::span<const model::StoreyPanel>(w.StoreyPanels.data(), count)};
    input.DecimalSeparator = m_ctx.Session.DecimalSeparator;
    int mode = 0;
    switch (slot.Kind) {
    case PictureKind::FrontElevation:
        input.Title = CaptionTitle(m_ctx.Texts.FrontViewCaption);
        break;
    case PictureKind::SideSection:
        mode = 1;
        input.Title = CaptionTitle(m_ctx.Texts.SideSectionCaption);
        break;
    default: {
        mode = 2;
        const int k = slot.Index;
        if (slot.Kind == PictureKind::GableView)
            input.Panels = std::span<const model::StoreyPanel>(&w.GablePanel, 1);
        else if (k >= 0 && static_cast<std::size_t>(k) < count)
            input.Panels = std::span<const model::StoreyPanel>(&w.StoreyPanels[k], 1);
        else
            return false;
        input.Title = (m_ctx.Italian() ? "Parete Muraria n° " : "Wall n° ") + std::to_string(k + 1);
    }
    }
    bool ok = false;
    const QImage drawn = view::RenderView2D(mode, input, image.size(), &ok);
    if (drawn.isNull())
        return false;
    image = drawn.convertToFormat(QImage::Format_RGB32);
    return true;
}

// The capacity-demand chart of mechanism slot.Index at SLV or SLC, as the
// results window draws it. The non-linear check that prepares the chart
// works on a copy of the record.
bool ReportPictureDrawer::DrawCapacity(const PictureSlot &slot, QImage &image) const
{
    const analysis::AnalysisState &a = m_ctx.Analysis;
    const int k = slot.Index;
    if (k < 0 || k >= a.MechCount || static_cast<std::size_t>(k) >= a.MechResults.size())
        return false;
    analysis::MechResult mech = a.MechResults[static_cast<std::size_t>(k)];
    const std::int16_t state = slot.Kind == PictureKind::CapacitySlv ? 1 : 2;
    analysis::CapacityChart chart;
    const seismic::SpectrumContext spectra =
        seismic::MakeSpectrumContext(m_ctx.Session, m_ctx.Seismic, m_ctx.Options);
    if (!analysis::PrepareCapacityChart(spectra, mech, state, chart, m_ctx.Dialogs))
        return false;
    results::CapacityChartOptions options;
    options.LimitState = state;
    options.Title = ItemAt(m_ctx.Texts.ResultTexts, 25);
    options.DecimalSeparator = m_ctx.Session.DecimalSeparator;
    QPainter painter(&image);
    results::DrawCapacityChart(painter, QSizeF(slot.WidthTwips, slot.HeightTwips), image.size(),
                               chart, options);
    return true;
}

void ReportPictureDrawer::SetPainter(PictureKind kind, Painter painter)
{
    m_painters[kind] = std::move(painter);
}

QImage ReportPictureDrawer::Render(const PictureSlot &slot)
{
    const auto it = m_painters.find(slot.Kind);
    if (it == m_painters.end() || !it->second)
        return {};
    // The views are drawn at the screen's 15 twips a pixel, as the windows
    // show them (their line widths and texts are in pixels); the charts at
    // the finer scale.
    const bool isView =
        slot.Kind != PictureKind::Spectrum && slot.Kind != PictureKind::PgaChart &&
        slot.Kind != PictureKind::TrChart && slot.Kind != PictureKind::PgaDiagramEc8 &&
        slot.Kind != PictureKind::CapacitySlv && slot.Kind != PictureKind::CapacitySlc;
    const double scale = isView ? 1.0 : m_scale;
    const QSize size(static_cast<int>(std::lround(slot.WidthTwips / 15.0 * scale)),
                     static_cast<int>(std::lround(slot.HeightTwips / 15.0 * scale)));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!it->second(slot, image))
        return {};
    return image;
}

bool ReportPictureDrawer::Draw(const PictureSlot &slot, ReportPicture &picture)
{
    const QImage image = Render(slot);
    if (image.isNull())
        return false;
    picture.Png = PngBytes(image);
    picture.WidthPx = image.width();
    picture.HeightPx = image.height();
    return !picture.Png.empty();
}

// The SLD and SLV design spectra of the input in force, drawn as the
// seismic windows draw them (design-spectrum view, margin 600, labels on,
// solid lines).
bool ReportPictureDrawer::DrawSpectrum(const PictureSlot &slot, QImage &image) const
{
    // A copy: the report changes no seismic state. The spectra are those of
    // the confirmed input.
    seismic::SeismicState s = m_ctx.Seismic;
    if (s.NtcActive != 0) {
        s.NtcInputWork = s.NtcInput;
        if (!seismic::BuildSpectrumPoints(s))
            return false;
    } else if (s.Ec8Active != 0)
        seismic::BuildSpectrumPoints2(s);
    else
        return false;
    s.RslMode = 5;
    seismic::SpectrumPlotData data;
    data.Periods1 = s.DesignCurveSldPeriods;
    data.Values1 = s.DesignCurveSldValues;
    data.Periods2 = s.DesignCurveSlvPeriods;
    data.Values2 = s.DesignCurveSlvValues;
    data.Periods3 = s.DesignCurveSlvPeriods;
    data.Values3 = s.DesignCurveSlvValues;
    data.Margin = 600;
    data.Labels = true;
    data.DrawStyle = 0;
    data.RslMode = 5;
    data.CodeEdition = m_ctx.Session.CodeEdition;
    data.DecimalSeparator = m_ctx.Session.DecimalSeparator;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    seismic::DrawSpectra(painter, QSizeF(slot.WidthTwips, slot.HeightTwips), image.size(), data);
    return true;
}

// The Eurocode 8 PGA diagram, or the PGA (or return-period) bar chart of
// limit state slot.Index, with the user's decimal separator.
bool ReportPictureDrawer::DrawPgaPicture(const PictureSlot &slot, QImage &image) const
{
    const analysis::AnalysisState &a = m_ctx.Analysis;
    if (a.MechCount <= 0)
        return false;
    results::PgaChartOptions options;
    options.DecimalSeparator = m_ctx.Session.DecimalSeparator;
    const QSizeF logical(slot.WidthTwips, slot.HeightTwips);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (slot.Kind == PictureKind::PgaDiagramEc8) {
        const seismic::LimitStateParams &slv = m_ctx.Seismic.Design.Slv;
        std::vector<float> linear, nonLinear;
        results::CollectMechPga(a, slv.S, linear, nonLinear, &options.Outcomes,
                                &options.NonLinearOutcomes);
        // Series: 0 linear, 1 non-linear, 2 both.
        const std::int16_t analysisKind = m_ctx.Options.AnalysisKind;
        const std::int16_t series = analysisKind == 1 ? 0 : analysisKind == 2 ? 1 : 2;
        results::DrawPgaChart(painter, logical, image.size(), series, slv.S * slv.Ag, a.MechCount,
                              linear, nonLinear, m_ctx.Texts, options);
        return true;
    }
    if (slot.Index < 0 || slot.Index > 5)
        return false;
    std::vector<float> pga, tr;
    float sitePga = 0, siteTr = 0;
    results::MechPgaTable(a, static_cast<std::int16_t>(slot.Index), pga, tr, sitePga, siteTr,
                          &options.Outcomes);
    // The chart kind is the limit state from 1, negative for return periods.
    const bool periods = slot.Kind == PictureKind::TrChart;
    const auto state = static_cast<std::int16_t>(slot.Index + 1);
    results::DrawPgaTrCharts(painter, logical, image.size(), periods ? -state : state,
                             periods ? siteTr : sitePga, a.MechCount, periods ? tr : pga,
                             slot.HeightTwips, m_ctx.Texts, options);
    return true;
}

namespace
{

void PutBigEndian32(std::string &out, std::uint32_t v)
{
    out.push_back(static_cast<char>(v >> 24));
    out.push_back(static_cast<char>(v >> 16));
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v));
}

// Appends one chunk: length, type, data, CRC of type and data.
void PutChunk(std::string &out, const char (&type)[5], std::string_view data)
{
    PutBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t crcFrom = out.size();
    out.append(type, 4);
    out.append(data);
    const auto *bytes = reinterpret_cast<const Bytef *>(out.data() + crcFrom);
    PutBigEndian32(
        out, static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(out.size() - crcFrom))));
}

} // namespace

// 8-bit RGB, or RGBA for an image with an alpha channel, with the image's
// resolution, as Qt writes them. The report has some forty pictures to
// encode: every row goes unfiltered and zlib works at its fastest level,
// which costs a little size (about a tenth on the report's pictures) for
// several times the speed of Qt's adaptive filters at the default level.
std::string PngBytes(const QImage &image)
{
    if (image.isNull())
        return {};
    const bool alpha = image.hasAlphaChannel();
    const QImage rgb =
        image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int width = rgb.width(), height = rgb.height();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * (alpha ? 4 : 3);
    std::string raw;
    raw.resize((rowBytes + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        char *row = raw.data() + (rowBytes + 1) * static_cast<std::size_t>(y);
        row[0] = 0; // filter type None
        std::memcpy(row + 1, rgb.constScanLine(y), rowBytes);
    }
    z_stream z{};
    if (deflateInit(&z, Z_BEST_SPEED) != Z_OK)
        return {};
    std::string compressed;
    compressed.resize(deflateBound(&z, static_cast<uLong>(raw.size())));
    z.next_in = reinterpret_cast<Bytef *>(raw.data());
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = reinterpret_cast<Bytef *>(compressed.data());
    z.avail_out = static_cast<uInt>(compressed.size());
    const int status = deflate(&z, Z_FINISH);
    compressed.resize(z.total_out);
    deflateEnd(&z);
    if (status != Z_STREAM_END)
        return {};

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    PutBigEndian32(header, static_cast<std::uint32_t>(width));
    PutBigEndian32(header, static_cast<std::uint32_t>(height));
    header += std::string_view("\x08", 1);     // bit depth
    header.push_back(alpha ? '\x06' : '\x02'); // colour type
    header += std::string_view("\0\0\0", 3);   // deflate, adaptive filters, no interlace
    PutChunk(png, "IHDR", header);
    if (image.dotsPerMeterX() > 0 || image.dotsPerMeterY() > 0) {
        std::string phys;
        PutBigEndian32(phys, static_cast<std::uint32_t>(std::max(image.dotsPerMeterX(), 0)));
        PutBigEndian32(phys, static_cast<std::uint32_t>(std::max(image.dotsPerMeterY(), 0)));
        phys.push_back('\x01'); // per metre
        PutChunk(png, "pHYs", phys);
    }
    PutChunk(png, "IDAT", compressed);
    PutChunk(png, "IEND", {});
    return png;
}

} // namespace report
