#include "ui/gui/MainForm.h"

#include <QApplication>
#include <QStringList>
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

    // The whole command line is one project path: a path with blanks may
    // come unquoted, split into several arguments.
    ui::MainFormOptions options;
    QStringList args = QApplication::arguments();
    args.removeFirst();
    options.CommandLine = args.join(QLatin1Char(' '));

    ui::MainForm window(options);
    if (window.StartFailed())
        return 1;
    window.show();
    return app.exec();
}
