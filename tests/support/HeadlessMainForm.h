#pragma once
// Options of a main window for the GUI tests: no splash, no progress
// window, settings and configuration in a temporary folder, scripted
// dialogs, the program's Data folder of the build, a language.

#include "model/UserDialogs.h"
#include "ui/gui/MainForm.h"

#include <QSettings>
#include <QTemporaryDir>

namespace testsupport
{

inline ui::MainFormOptions HeadlessOptions(const QTemporaryDir &dir, model::UserDialogs &dialogs,
                                           const char *language = "ITA")
{
    ui::MainFormOptions o;
    o.ShowSplash = false;
    o.ShowProgress = false;
    o.SettingsFile = dir.filePath(QStringLiteral("settings-%1.ini").arg(language));
    o.ConfigFolder = dir.filePath("config");
    o.ProgramFolder = QStringLiteral(VELTORA_BIN_DIR);
    o.Dialogs = &dialogs;
    o.OpenUrl = [](const QUrl &) { return true; };
    QSettings ini(o.SettingsFile, QSettings::IniFormat);
    ini.setValue("LANG_USING/Message", QString::fromLatin1(language));
    return o;
}

} // namespace testsupport
