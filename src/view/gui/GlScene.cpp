/*
 * Draws the 3-D scene with immediate-mode OpenGL, either on a context the caller has made current
 * or into an offscreen image. GlRenderer sets the fixed state and the matrices, then passes a
 * GlSink to DrawSceneContent, which issues the geometry through it. The offscreen routes share
 * DrawOffscreen, which fits the scale and runs Initialise, Render and Release in that order.
 * RenderScene3D makes a context for one picture, while OffscreenGl keeps its context and restores
 * the state around each picture.
 */
#include "view/gui/GlScene.h"

#include "model/ModelTotals.h"
#include "view/Materials.h"
#include "view/SceneSink.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>

#include <GL/gl.h>
#include <GL/glu.h>

#include <string>

namespace view
{

// Keeps the GLU type out of the header. It has no destructor that frees the handle, so Release has
// to be called before the renderer goes.
struct GlRenderer::Quadric {
    GLUquadric *Handle = nullptr;
};

namespace
{

// The scene's calls turned into immediate-mode OpenGL.
class GlSink : public SceneSink
{
  public:
    explicit GlSink(GLUquadric *quadric) : m_quadric(quadric) {}

    void SetMaterial(std::string_view name, float alpha) override
    {
        const MaterialColours m = MaterialOf(name);
        // Initialise ties the front faces' ambient and diffuse reflection to the current colour,
        // so this call sets both; the specular part is not tied to it and needs glMaterialfv.
        glColor4f(m.Colour[0], m.Colour[1], m.Colour[2], alpha);
        const GLfloat ambient[4] = {m.Ambient[0], m.Ambient[1], m.Ambient[2], alpha};
        const GLfloat specular[4] = {m.Specular[0], m.Specular[1], m.Specular[2], alpha};
        glMaterialfv(GL_FRONT, GL_AMBIENT, ambient);
        glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    }

    void Strip(const QuadStrip &strip) override
    {
        // Each pair after the first closes one quad, so four pairs give three faces. Under flat
        // shading a quad is lit from its last vertex, which means the normal of the closing pair
        // decides its shade.
        glBegin(GL_QUAD_STRIP);
        for (const StripPair &p : strip) {
            glNormal3f(p.Normal.X, p.Normal.Y, p.Normal.Z);
            glVertex3f(p.A.X, p.A.Y, p.A.Z);
            glVertex3f(p.B.X, p.B.Y, p.B.Z);
        }
        glEnd();
    }

    void Line(const Vec3 &a, const Vec3 &b, const Rgba &c, int style) override
    {
        // Stippling is enabled in Initialise, so a pattern set here stays in force until another
        // style sets its own.
        if (const auto stipple = LineStippleOf(style))
            glLineStipple(stipple->Factor, stipple->Pattern);
        // This replaces the tracked material colour too, so a face drawn after a line needs
        // SetMaterial first.
        glColor4f(c.R, c.G, c.B, c.A);
        glBegin(GL_LINES);
        glVertex3f(a.X, a.Y, a.Z);
        glVertex3f(b.X, b.Y, b.Z);
        glEnd();
    }

    void ClosedCylinder(const Vec3 &start, float length, float diameter) override
    {
        // Without a quadric, as before Initialise or after Release, the cylinder is skipped.
        if (m_quadric == nullptr)
            return;
        glPushMatrix();
        // A quarter turn about x puts the quadric's z axis along +y.
        glTranslatef(start.X, start.Y, start.Z);
        glRotatef(-90, 1, 0, 0);
        // Only the starting end gets a disk; the far end stays open. GLU takes radii, hence the
        // halved diameter.
        gluDisk(m_quadric, 0, diameter / 2, 128, 1);
        gluCylinder(m_quadric, diameter / 2, diameter / 2, length, 128, 1);
        glPopMatrix();
    }

  private:
    GLUquadric *m_quadric;
};

} // namespace

GlRenderer::GlRenderer() : m_quadric(std::make_unique<Quadric>()) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Initialise()
{
    glClearColor(1, 1, 1, 1);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glClearDepth(1);
    glEnable(GL_LINE_STIPPLE);
    glEnable(GL_BLEND);
    // A face with alpha 0.3 takes 0.3 of its own colour and 0.7 of what is already there, so the
    // drawing order matters for translucent parts.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glLineWidth(2);
    glShadeModel(GL_FLAT);
    // A repeated call keeps the existing quadric instead of leaking it.
    if (m_quadric->Handle == nullptr)
        m_quadric->Handle = gluNewQuadric();
}

void GlRenderer::Release()
{
    if (m_quadric->Handle != nullptr)
        gluDeleteQuadric(m_quadric->Handle);
    // Clearing the handle makes a second Release do nothing and lets Initialise create a new
    // quadric.
    m_quadric->Handle = nullptr;
}

void GlRenderer::Render(const ViewState &view, const SceneInput &input, int width, int height)
{
    const Projection p = ProjectionFor(static_cast<float>(width), static_cast<float>(height));
    glViewport(0, 0, p.ViewportWidth, p.ViewportHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(p.Left, p.Right, p.Bottom, p.Top, p.Near, p.Far);
    glMatrixMode(GL_MODELVIEW);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    const Camera c = CameraFor(view);
    // Issued before gluLookAt, the pan acts after the camera transform, so it shifts the picture
    // along the screen axes whatever the tilt or azimuth.
    glTranslatef(view.PanX, view.PanY, view.PanZ);
    gluLookAt(c.Eye[0], c.Eye[1], c.Eye[2], 0, 0, 0, c.Up[0], c.Up[1], c.Up[2]);
    // The light is placed in the camera's frame, before the azimuth turn:
    // turning the model turns it under a fixed light.
    glDisable(GL_LIGHTING);
    glPushMatrix();
    const GLfloat ambient[4] = {0.8f, 0.8f, 0.8f, 1};
    const GLfloat diffuse[4] = {0.6f, 0.6f, 0.6f, 1};
    const GLfloat specular[4] = {0.5f, 0.5f, 0.5f, 1};
    // The fourth component 0 makes this a direction, not a place. OpenGL transforms it by the
    // modelview matrix in force at the glLightfv call, so moving that call after the azimuth
    // rotation would turn the light with the model.
    const GLfloat position[4] = {100, -180, 500, 0};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glPopMatrix();
    glEnable(GL_LIGHTING);
    glRotatef(static_cast<float>(view.ViewAzimuth) + 90, 0, 0, 1);
    GlSink sink(m_quadric->Handle);
    DrawSceneContent(sink, view, input);
    glFlush();
}

namespace
{

QSurfaceFormat OffscreenFormat()
{
    QSurfaceFormat format;
    // Matrix stacks, glBegin and GLU drawing need the compatibility profile; a core profile lacks
    // them.
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    return format;
}

// Draws one picture on the current context into a framebuffer of its own.
QImage DrawOffscreen(const ViewState &view, const SceneInput &input, QSize size, ViewWindow window)
{
    QImage image;
    QOpenGLFramebufferObjectFormat fboFormat;
    // A framebuffer object has no depth buffer unless one is asked for, and the depth test relies
    // on it.
    fboFormat.setAttachment(QOpenGLFramebufferObject::Depth);
    QOpenGLFramebufferObject fbo(size, fboFormat);
    if (fbo.isValid() && fbo.bind()) {
        // The fit works on a copy, so the caller's zoom is neither used nor changed.
        ViewState fitted = view;
        FitViewScale(fitted, static_cast<float>(size.width()), static_cast<float>(size.height()),
                     model::ModelExtents(input.Wall), window);
        GlRenderer renderer;
        renderer.Initialise();
        renderer.Render(fitted, input, size.width(), size.height());
        renderer.Release();
        fbo.release();
        image = fbo.toImage();
    }
    return image;
}

} // namespace

QImage RenderScene3D(const ViewState &view, const SceneInput &input, QSize size, ViewWindow window)
{
    if (size.width() <= 0 || size.height() <= 0)
        return {};
    QOpenGLContext context;
    context.setFormat(OffscreenFormat());
    if (!context.create())
        return {};
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return {};
    // The framebuffer object is destroyed inside this call, while the context is still current;
    // doneCurrent must therefore come after it.
    const QImage image = DrawOffscreen(view, input, size, window);
    context.doneCurrent();
    return image;
}

// Members are destroyed in reverse order, so the surface goes before the context.
struct OffscreenGl::Context {
    QOpenGLContext Gl;
    QOffscreenSurface Surface;
    bool Usable = false;
};

OffscreenGl::OffscreenGl() = default;

OffscreenGl::~OffscreenGl() = default;

QImage OffscreenGl::Render(const ViewState &view, const SceneInput &input, QSize size,
                           ViewWindow window)
{
    if (size.width() <= 0 || size.height() <= 0)
        return {};
    // Creation is tried once. If it fails, Usable stays false and later calls return a null image
    // without trying again.
    if (!m_context) {
        m_context = std::make_unique<Context>();
        m_context->Gl.setFormat(OffscreenFormat());
        if (m_context->Gl.create()) {
            m_context->Surface.setFormat(m_context->Gl.format());
            m_context->Surface.create();
            m_context->Usable = true;
        }
    }
    if (!m_context->Usable || !m_context->Gl.makeCurrent(&m_context->Surface))
        return {};
    // Whatever a picture leaves set is taken back, so the next one starts
    // from a new context's state.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    // glPushAttrib saves the matrix mode but not the matrices, so both stacks are pushed by hand
    // and popped before the attributes.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    const QImage image = DrawOffscreen(view, input, size, window);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
    m_context->Gl.doneCurrent();
    return image;
}

} // namespace view
