#include "report/gui/ReportPictureDrawer.h"

#include "seismic/DesignSpectrum.h"
#include "seismic/gui/SpectrumPlot.h"

#include <QBuffer>

#include <cmath>
#include <span>

namespace report
{

ReportPictureDrawer::ReportPictureDrawer(const ReportContext &ctx, double scale)
    : m_ctx(ctx), m_scale(scale)
{
    m_painters[PictureKind::Spectrum] = [this](const PictureSlot &slot, QImage &image) {
        return DrawSpectrum(slot, image);
    };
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
    const QSize size(static_cast<int>(std::lround(slot.WidthTwips / 15.0 * m_scale)),
                     static_cast<int>(std::lround(slot.HeightTwips / 15.0 * m_scale)));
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

std::string PngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return bytes.toStdString();
}

} // namespace report
