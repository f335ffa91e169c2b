#pragma once

#include <QMainWindow>

class QOpenGLWidget;

namespace ui {

// The main window: menus, toolbars, the model tree, the property grids and
// the picture box that holds the 3-D view.
class MainForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainForm(QWidget *parent = nullptr);

    QOpenGLWidget *picture() const { return m_picture; }

private:
    QOpenGLWidget *m_picture = nullptr;
};

} // namespace ui
