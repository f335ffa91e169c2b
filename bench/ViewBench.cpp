// Drawing the five-storey wall of the analysis benchmark (openings, ties,
// side walls, gable, slabs shown): the 3-D view into an offscreen
// framebuffer, and the front elevation onto an image. Run under a display
// (Xvfb) with Mesa's software renderer, e.g.
//   LIBGL_ALWAYS_SOFTWARE=1 QT_QPA_PLATFORM=xcb xvfb-run -a build/bench/ViewBench

#include "view/gui/GlScene.h"
#include "view/gui/PainterCanvas.h"

#include "../tests/analysis/AnalysisTestModel.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>
#include <benchmark/benchmark.h>

#include <memory>

namespace
{

QGuiApplication &App()
{
    static int argc = 1;
    static char name[] = "ViewBench";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

void FiveStoreyWall(analysis_test::Project &p)
{
    analysis_test::FiveStoreyProject(p);
    auto slabs = [](model::StoreyPanel &s) {
        s.Slab.SlabKind = 1;
        s.Slab.JoistHeight = 0.24f;
        s.Slab.ToppingThickness = 0.04f;
        s.Slab.JoistSpacing = 0.5f;
        s.Slab.JoistWidth = 0.1f;
        s.SlabDepth = 0.24f;
    };
    for (int i = 0; i < p.Wall.PanelCount; ++i)
        slabs(p.Wall.StoreyPanels[static_cast<std::size_t>(i)]);
    slabs(p.Wall.GablePanel);
    p.Wall.GablePanel.HalfFloorLength = 3.0f;
}

// One frame of the 3-D view, 800 x 600, drawn and finished (glFinish) in
// a framebuffer object that stays bound.
void BM_Scene3D(benchmark::State &state)
{
    App();
    analysis_test::Project p;
    FiveStoreyWall(p);
    QSurfaceFormat format;
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    QOpenGLContext context;
    context.setFormat(format);
    QOffscreenSurface surface;
    surface.setFormat(format);
    surface.create();
    if (!context.create() || !context.makeCurrent(&surface)) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    QOpenGLFramebufferObjectFormat fboFormat;
    fboFormat.setAttachment(QOpenGLFramebufferObject::Depth);
    QOpenGLFramebufferObject fbo(QSize(800, 600), fboFormat);
    fbo.bind();
    view::ViewState v;
    view::InitMainView3D(v);
    v.ViewAzimuth = 330;
    view::FitViewScale(v, 800, 600, model::ModelExtents(p.Wall), view::ViewWindow::Main);
    const view::SceneInput in{p.Wall, p.State};
    view::GlRenderer renderer;
    renderer.Initialise();
    for (auto _ : state) {
        renderer.Render(v, in, 800, 600);
        context.functions()->glFinish();
    }
    // Which renderer drew: Mesa's software one under LIBGL_ALWAYS_SOFTWARE.
    state.SetLabel(reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER)));
    renderer.Release();
    fbo.release();
    context.doneCurrent();
}
// The software renderer draws on worker threads: the wall time is the figure.
BENCHMARK(BM_Scene3D)->Unit(benchmark::kMillisecond)->UseRealTime();

// The front elevation, 800 x 600, painted on an image.
void BM_FrontElevation(benchmark::State &state)
{
    App();
    analysis_test::Project p;
    FiveStoreyWall(p);
    view::Drawing2DInput in{
        p.Wall, std::span<const model::StoreyPanel>(p.Wall.StoreyPanels.data(),
                                                    static_cast<std::size_t>(p.Wall.PanelCount))};
    in.Title = "Prospetto Frontale";
    for (auto _ : state) {
        QImage image = view::RenderView2D(0, in, QSize(800, 600));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FrontElevation)->Unit(benchmark::kMillisecond);

} // namespace
