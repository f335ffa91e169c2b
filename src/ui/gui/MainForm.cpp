#include "ui/gui/MainForm.h"

#include <QOpenGLWidget>

namespace ui {

MainForm::MainForm(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Veltora"));
    m_picture = new QOpenGLWidget(this);
    setCentralWidget(m_picture);
    resize(1024, 720);
}

} // namespace ui
