#pragma once
// The 3-D view drawn with fixed-function OpenGL and GLU on the current
// context: the fixed state every drawing relies on, the projection, the
// camera and light, and the scene of view/Scene.h. One GlRenderer per
// context: it owns the context's one GLU quadric (the anchor-plate disks
// and cylinders), created with the renderer and freed by Release while the
// context is still current.

#include "view/Scene.h"
#include "view/ViewCamera.h"

#include <QImage>
#include <QSize>

#include <memory>

namespace view
{

class GlRenderer
{
  public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer &) = delete;
    GlRenderer &operator=(const GlRenderer &) = delete;

    // The fixed state: white background, colour material, depth test,
    // blending, line stipple, lighting with one directional light, flat
    // shading, lines 2 pixels wide. Needs a current context.
    void Initialise();
    // Viewport and orthographic projection for a picture of that many
    // pixels, then the frame: clear, camera, light, azimuth, scene.
    void Render(const ViewState &view, const SceneInput &input, int width, int height);
    // Frees the quadric; call with the context current, before it goes.
    void Release();

  private:
    struct Quadric;
    std::unique_ptr<Quadric> m_quadric;
};

// The 3-D view of a picture of the given size drawn into an offscreen
// framebuffer object, as the window would show it: the scale is fitted to
// that size for the window kind (the camera angles and pan are the given
// view's). Returns a null image when no OpenGL context can be made. For the
// report and the pictures saved without a visible window.
QImage RenderScene3D(const ViewState &view, const SceneInput &input, QSize size, ViewWindow window);

// An offscreen OpenGL context kept for a series of pictures (the report's
// 3-D views): making a context, with the driver's shaders behind it, costs
// more than drawing a picture. Each picture still starts from the state a
// new context has.
class OffscreenGl
{
  public:
    OffscreenGl();
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl &) = delete;
    OffscreenGl &operator=(const OffscreenGl &) = delete;

    // RenderScene3D on this context (made on first use).
    QImage Render(const ViewState &view, const SceneInput &input, QSize size, ViewWindow window);

  private:
    struct Context;
    std::unique_ptr<Context> m_context;
};

} // namespace view
