/*
 * Shows version details in two modal boxes that end with accept(), either from a single-shot timer
 * or from the user's first key or click. InfoForm is frameless and paints its whole surface
 * itself, while InfoAsVeltora is built from frames, labels and check boxes. Both draw the same
 * facade through DrawLogo, which scales to the rectangle it is given.
 */
#include "ui/gui/InfoBoxes.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace ui
{

namespace
{

// A small picture of the product: a masonry facade with a tie-rod.
void DrawLogo(QPainter &p, const QRectF &r)
{
    // Pen, brush and render hint are restored at the end, so the caller's painter settings
    // survive.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor brick(196, 112, 72);
    p.setPen(QPen(QColor(130, 70, 45), 1.2));
    p.setBrush(brick);
    // The roof peak is at the top centre and the eaves lie 30 % down: 45 pixels below the top for
    // the splash picture, which is 150 high.
    QPolygonF facade;
    facade << r.bottomLeft() << r.bottomRight() << QPointF(r.right(), r.top() + r.height() * 0.3)
           << QPointF(r.center().x(), r.top()) << QPointF(r.left(), r.top() + r.height() * 0.3);
    p.drawPolygon(facade);
    // Eight courses need seven lines between them. At a height of 150 the wall takes 105 pixels,
    // so the lines are 13.125 apart.
    const qreal rows = 8;
    for (int i = 1; i < rows; ++i) {
        const qreal y = r.top() + r.height() * 0.3 + i * (r.height() * 0.7 / rows);
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    p.setBrush(QColor(170, 210, 240));
    // Each window is a fifth of the width and stays 0.8 of its own width from its side: at 140
    // wide, 28 pixels with a gap of 22.4.
    const qreal w = r.width() / 5;
    p.drawRect(QRectF(r.left() + w * 0.8, r.top() + r.height() * 0.45, w, r.height() * 0.22));
    p.drawRect(QRectF(r.right() - w * 1.8, r.top() + r.height() * 0.45, w, r.height() * 0.22));
    p.setPen(QPen(QColor(70, 90, 120), 3));
    // The tie-rod runs between the eaves (30 %) and the window tops (45 %). It sticks out 4 pixels
    // on both sides, so callers must leave a margin around the rectangle.
    const qreal tie = r.top() + r.height() * 0.38;
    p.drawLine(QPointF(r.left() - 4, tie), QPointF(r.right() + 4, tie));
    p.restore();
}

} // namespace

InfoForm::InfoForm(const InfoTexts &texts, int closeAfterMs, QWidget *parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_texts(texts)
{
    setModal(true);
    setFixedSize(454, 263); // 6810 x 3945 twips
    // The box has no child control to take the keyboard, so it must accept focus itself for
    // keyPressEvent to be reached.
    setFocusPolicy(Qt::StrongFocus);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The countdown starts at construction, not when the box is shown. The timer is a child of the
    // dialog and is deleted with it.
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(closeAfterMs);
    connect(m_timer, &QTimer::timeout, this, &QDialog::accept);
    m_timer->start();
}

void InfoForm::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(245, 240, 228));
    sky.setColorAt(1, QColor(214, 200, 178));
    p.fillRect(rect(), sky);
    p.setPen(QColor(120, 100, 80));
    // A one-pixel outline extends one pixel beyond the rectangle's size, so the rectangle is
    // shrunk to keep the right and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    DrawLogo(p, QRectF(30, 60, 140, 150));

    QFont title(QStringLiteral("DejaVu Sans"));
    // Sizes in pixels keep the text in step with the fixed rectangles, whatever the font
    // resolution of the screen.
    title.setPixelSize(44);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(120, 50, 30));
    p.drawText(QRectF(190, 50, 250, 60), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Veltora"));
    QFont body(QStringLiteral("DejaVu Sans"));
    body.setPixelSize(13);
    p.setFont(body);
    p.setPen(QColor(50, 45, 40));
    p.drawText(QRectF(192, 110, 250, 20), Qt::AlignLeft, m_texts.VersionText);
    p.drawText(QRectF(192, 130, 250, 20), Qt::AlignLeft, m_texts.BuildText);
    p.drawText(QRectF(192, 150, 250, 20), Qt::AlignLeft, m_texts.ModelVersionText);
    body.setPixelSize(11);
    // The painter keeps its own copy of the font, so the smaller size needs another setFont.
    p.setFont(body);
    p.drawText(QRectF(192, 190, 250, 40), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Analisi Cinematica Lineare e Non Lineare"));
}

void InfoForm::keyPressEvent(QKeyEvent *)
{
    // QDialog's own handler is not called, so Escape accepts the box like any other key instead of
    // rejecting it.
    accept();
}

void InfoForm::mousePressEvent(QMouseEvent *)
{
    accept();
}

InfoAsVeltora::InfoAsVeltora(const InfoTexts &texts, int closeAfterMs, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setModal(true);
    setWindowTitle(QStringLiteral("Informazioni su Veltora"));

    const QFont serif(QStringLiteral("Times New Roman"), 12);
    auto whiteFrame = [this](QWidget *parentWidget) {
        auto *frame = new QFrame(parentWidget);
        // Without this the frame would not paint the white Window colour set in its palette.
        frame->setAutoFillBackground(true);
        QPalette pal = frame->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, Qt::black);
        frame->setPalette(pal);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->installEventFilter(this);
        return frame;
    };

    QFrame *frameA = whiteFrame(this);
    frameA->setObjectName(QStringLiteral("FrameA"));
    auto *logo = new QLabel(frameA);
    QPixmap picture(72, 72);
    // A new pixmap has undefined contents, so it is filled first, in the white of the frame.
    picture.fill(Qt::white);
    {
        // The inner block ends the painter before the pixmap is handed to the label.
        QPainter p(&picture);
        DrawLogo(p, QRectF(8, 6, 56, 60));
    }
    logo->setPixmap(picture);
    m_version = new QLabel(QStringLiteral("Veltora ") + texts.VersionText, frameA);
    m_build = new QLabel(texts.BuildText, frameA);
    m_model = new QLabel(texts.ModelVersionText, frameA);
    auto *labels = new QVBoxLayout;
    for (QLabel *l : {m_version, m_build, m_model}) {
        l->setFont(serif);
        labels->addWidget(l);
    }
    auto *aLayout = new QHBoxLayout(frameA);
    aLayout->addWidget(logo);
    aLayout->addLayout(labels, 1);

    QFrame *frame1 = whiteFrame(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto *lin = new QCheckBox(QStringLiteral("Analisi Cinematica Lineare"), frame1);
    auto *nonLin = new QCheckBox(QStringLiteral("Analisi Cinematica Non Lineare"), frame1);
    auto *bLayout = new QVBoxLayout(frame1);
    // The two boxes only display what the program offers: ticked and disabled, they are tied to no
    // setting.
    for (QCheckBox *c : {lin, nonLin}) {
        c->setFont(serif);
        c->setChecked(true);
        c->setEnabled(false);
        bLayout->addWidget(c);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frameA);
    layout->addWidget(frame1);
    // The size hint is taken once the layouts are filled, and the larger value wins in each
    // direction: a hint of 300 x 220 gives 350 x 220.
    setFixedSize(sizeHint().expandedTo(QSize(350, 203))); // 5250 x 3045 twips at least

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(closeAfterMs);
    connect(m_timer, &QTimer::timeout, this, &QDialog::accept);
    m_timer->start();
}

void InfoAsVeltora::keyPressEvent(QKeyEvent *)
{
    accept();
}

void InfoAsVeltora::mousePressEvent(QMouseEvent *)
{
    accept();
}

// Watches the two white frames for mouse presses. Returning true consumes the press, so it does
// not travel on to mousePressEvent and accept a second time; other events take the normal path.
bool InfoAsVeltora::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ui
