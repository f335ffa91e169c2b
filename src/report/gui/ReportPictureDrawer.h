#pragma once
// Draws the report's pictures on the spot, each as an image the size of its
// surface (15 twips a pixel, drawn at twice that resolution for print), and
// hands it over as PNG bytes: nothing goes through the system clipboard or a
// fixed temporary file.
//
// The design spectra are drawn here. The 3-D views, the 2-D drawings and the
// PGA and capacity charts come from the windows that own those drawings,
// registered with SetPainter; a kind without a painter is not drawn, and
// its placeholder stays in the preview and is dropped from a saved file.

#include "report/ReportPictures.h"

#include <QImage>

#include <functional>
#include <map>

namespace report
{

class ReportPictureDrawer : public ReportPictureSource
{
  public:
    // Draws `slot` into `image` (already sized and filled white); false when
    // it cannot.
    using Painter = std::function<bool(const PictureSlot &slot, QImage &image)>;

    explicit ReportPictureDrawer(const ReportContext &ctx, double scale = 2.0);

    void SetPainter(PictureKind kind, Painter painter);
    bool Draw(const PictureSlot &slot, ReportPicture &picture) override;

    // The image of a slot as Draw makes it; null when it is not drawn.
    QImage Render(const PictureSlot &slot);

  private:
    bool DrawSpectrum(const PictureSlot &slot, QImage &image) const;

    const ReportContext &m_ctx;
    double m_scale;
    std::map<PictureKind, Painter> m_painters;
};

// PNG bytes of an image.
std::string PngBytes(const QImage &image);

} // namespace report
