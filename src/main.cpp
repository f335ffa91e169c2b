#include "ui/gui/MainForm.h"

#include <QApplication>
#include <QSurfaceFormat>

int main(int argc, char **argv)
{
    // Fixed-function GL and GLU need a compatibility context; it must be the
    // default before the application object exists.
    QSurfaceFormat format;
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltora"));
    QApplication::setOrganizationName(QStringLiteral("VELTORA"));

    ui::MainForm window;
    window.show();
    return app.exec();
}
