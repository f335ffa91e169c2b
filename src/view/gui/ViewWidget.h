#pragma once
// The picture box of the main window and of the results window: the 3-D
// view drawn with OpenGL, or a 2-D drawing shown in its place. The pointer
// turns, tilts and pans the 3-D view, the wheel zooms it; a resize or a
// double click asks the owner to redraw by its view mode.

#include "view/Scene.h"
#include "view/ViewCamera.h"

#include <QImage>
#include <QOpenGLWidget>

#include <functional>
#include <memory>

namespace view
{

class GlRenderer;

class ViewWidget : public QOpenGLWidget
{
    Q_OBJECT
  public:
    // The scene to draw, read afresh at every frame.
    using SceneSource = std::function<SceneInput()>;

    ViewWidget(ViewState &view, ViewWindow window, SceneSource source, QWidget *parent = nullptr);
    ~ViewWidget() override;

    // Whether this system gives the program an OpenGL context it can draw
    // with; without one a picture box cannot be shown at all.
    static bool OpenGlUsable();

    // Shows the 3-D view anew: elevation 20, the window's steps, the scale
    // fitted to the picture, redrawn.
    void ShowScene();
    // Shows a 2-D drawing in place of the 3-D view, until ShowScene.
    void ShowDrawing(const QImage &image);
    bool ShowsDrawing() const { return m_showsDrawing; }
    const QImage &Drawing() const { return m_drawing; }
    // The 3-D view as the picture shows it, at its size in pixels.
    QImage SceneImage();
    ViewWindow Window() const { return m_window; }
    ViewState &State() { return m_view; }

  signals:
    // The picture was resized or double-clicked: its owner redraws it by
    // the view mode shown.
    void RefreshRequested();

  protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

  private:
    void FitToPicture();
    void ReleaseRenderer();

    ViewState &m_view;
    ViewWindow m_window;
    SceneSource m_source;
    std::unique_ptr<GlRenderer> m_renderer;
    QMetaObject::Connection m_contextGone;
    bool m_showsDrawing = false;
    QImage m_drawing;
};

} // namespace view
