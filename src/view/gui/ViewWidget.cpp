#include "view/gui/ViewWidget.h"

#include "model/ModelTotals.h"
#include "view/ViewControl.h"
#include "view/gui/GlScene.h"

#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPainter>
#include <QWheelEvent>

#include <GL/gl.h>

namespace view
{

namespace
{

int ButtonMask(Qt::MouseButtons buttons)
{
    int mask = 0;
    if (buttons & Qt::LeftButton)
        mask |= LeftButton;
    if (buttons & Qt::RightButton)
        mask |= RightButton;
    if (buttons & Qt::MiddleButton)
        mask |= MiddleButton;
    return mask;
}

} // namespace

ViewWidget::ViewWidget(ViewState &view, ViewWindow window, SceneSource source, QWidget *parent)
    : QOpenGLWidget(parent), m_view(view), m_window(window), m_source(std::move(source))
{
    setFocusPolicy(Qt::ClickFocus);
}

ViewWidget::~ViewWidget()
{
    // The context goes only in the base class's destructor, when this object
    // is no longer a ViewWidget: its end must not call back in here.
    disconnect(m_contextGone);
    if (m_renderer && context() != nullptr) {
        makeCurrent();
        ReleaseRenderer();
        doneCurrent();
    }
}

bool ViewWidget::OpenGlUsable()
{
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return false;
    context.doneCurrent();
    return true;
}

void ViewWidget::ReleaseRenderer()
{
    if (m_renderer)
        m_renderer->Release();
    m_renderer.reset();
}

void ViewWidget::initializeGL()
{
    m_renderer = std::make_unique<GlRenderer>();
    m_renderer->Initialise();
    // The quadric belongs to this context: it goes with it (a reparented
    // widget gets a new context and a new renderer).
    disconnect(m_contextGone);
    m_contextGone = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this]() {
        makeCurrent();
        ReleaseRenderer();
        doneCurrent();
    });
}

void ViewWidget::FitToPicture()
{
    FitViewScale(m_view, static_cast<float>(width()), static_cast<float>(height()),
                 model::ModelExtents(m_source().Wall), m_window);
}

void ViewWidget::ShowScene()
{
    m_showsDrawing = false;
    m_drawing = QImage();
    // The pan and the azimuth stay where the user left them (the results
    // window sets its pan to zero once, when it opens).
    InitMainView3D(m_view);
    FitToPicture();
    update();
}

void ViewWidget::ShowDrawing(const QImage &image)
{
    m_showsDrawing = true;
    m_drawing = image;
    update();
}

QImage ViewWidget::SceneImage()
{
    if (m_showsDrawing)
        return RenderScene3D(m_view, m_source(), size(), m_window);
    return grabFramebuffer();
}

void ViewWidget::resizeGL(int, int)
{
    FitToPicture();
    if (m_showsDrawing)
        emit RefreshRequested();
}

void ViewWidget::paintGL()
{
    if (m_showsDrawing) {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        QPainter painter(this);
        painter.drawImage(0, 0, m_drawing);
        return;
    }
    if (!m_renderer)
        return;
    // The light, the stipple and the materials are state of the context:
    // a QPainter frame in between may have changed them.
    m_renderer->Initialise();
    const qreal ratio = devicePixelRatioF();
    m_renderer->Render(m_view, m_source(), static_cast<int>(width() * ratio),
                       static_cast<int>(height() * ratio));
}

void ViewWidget::mousePressEvent(QMouseEvent *event)
{
    PointerDown(m_view, ButtonMask(event->button()), event->position().x(), event->position().y());
}

void ViewWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_showsDrawing)
        return;
    if (PointerMove(m_view, ButtonMask(event->buttons()), event->position().x(),
                    event->position().y(), height()))
        update();
}

void ViewWidget::mouseDoubleClickEvent(QMouseEvent *)
{
    emit RefreshRequested();
}

void ViewWidget::wheelEvent(QWheelEvent *event)
{
    event->accept();
    // The 2-D drawings keep their scale under the wheel.
    if (m_showsDrawing)
        return;
    if (WheelZoom(m_view, event->angleDelta().y()) > 0)
        update();
}

} // namespace view
