#pragma once
// Draws the report's pictures on the spot, each as an image the size of its
// surface (15 twips a pixel, drawn at twice that resolution for print), and
// hands it over as PNG bytes: nothing goes through the system clipboard or a
// fixed temporary file.
//
// The design spectra, the 3-D views of the wall and of each mechanism
// (offscreen framebuffer, azimuth 0, fitted as the main window fits them),
// the 2-D drawings (front elevation, side section, each panel and the
// gable, zoom 1), the capacity-demand charts of the mechanisms (SLV, SLC)
// and the PGA charts are drawn here: the Eurocode 8 PGA diagram of every
// mechanism (series as AnalysisKind asks, the site's S × ag of SLV as the
// demand line) and, per limit state, the bar charts of the mechanisms'
// activation PGA and return period against the site's, as the PGA windows
// draw them. Other charts are registered with SetPainter; a kind without a
// painter is not drawn, and its placeholder stays in the preview and is
// dropped from a saved file.

#include "report/ReportPictures.h"
#include "view/gui/GlScene.h"

#include <QImage>

#include <functional>
#include <map>
#include <memory>

namespace report
{

class ReportPictureDrawer : public ReportPictureSource
{
  public:
    // Draws `slot` into `image` (already sized and filled white); false when
    // it cannot.
    using Painter = std::function<bool(const PictureSlot &slot, QImage &image)>;

    explicit ReportPictureDrawer(const ReportContext &ctx, double scale = 2.0);
    ~ReportPictureDrawer() override;

    void SetPainter(PictureKind kind, Painter painter);
    bool Draw(const PictureSlot &slot, ReportPicture &picture) override;

    // The image of a slot as Draw makes it; null when it is not drawn.
    QImage Render(const PictureSlot &slot);

  private:
    bool DrawSpectrum(const PictureSlot &slot, QImage &image) const;
    bool DrawView3D(const PictureSlot &slot, QImage &image);
    bool DrawView2D(const PictureSlot &slot, QImage &image) const;
    bool DrawCapacity(const PictureSlot &slot, QImage &image) const;
    bool DrawPgaPicture(const PictureSlot &slot, QImage &image) const;

    const ReportContext &m_ctx;
    double m_scale;
    std::map<PictureKind, Painter> m_painters;
    // The mechanism pictures show the record CurrentMech of a copy of the
    // results, so the report changes nothing of the live state.
    std::unique_ptr<analysis::AnalysisState> m_mechanisms;
    // One OpenGL context for all the 3-D pictures of the report.
    std::unique_ptr<view::OffscreenGl> m_gl;
};

// PNG bytes of an image.
std::string PngBytes(const QImage &image);

} // namespace report
