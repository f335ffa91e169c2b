#pragma once
// Message boxes and file dialogs of the program, shown with Qt: the window's
// side of model::UserDialogs.

#include "model/UserDialogs.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>

class QWidget;

namespace ui
{

class AppSettings;

// Where a file dialog opens: the folder last used for that kind of file
// (the extension of the filter's first pattern: "qvx", "rtf", "csv", "bmp",
// "dxf", ...), else the folder of the project in memory, else the user's
// documents folder; a folder that no longer exists is passed over. Never
// the program's own folder, which an installed system keeps read-only.
// The folder of every file the user picks is remembered for its kind, in
// the settings under "FileDialogs".
class DialogFolders
{
  public:
    // settings: where the folders are kept (none: for this run only);
    // projectPath: the project file in memory, "" while unsaved.
    DialogFolders(AppSettings *settings, std::function<std::string()> projectPath);

    QString StartFolder(const QString &kind) const;
    void Remember(const QString &kind, const QString &chosenFile);

  private:
    AppSettings *m_settings;
    std::function<std::string()> m_projectPath;
    std::map<QString, QString> m_thisRun;
};

// The kind of file a filter asks for: the lower-case extension of its first
// pattern ("File DXF (*.DXF)|*.DXF" gives "dxf"); "" when it has none.
QString DialogFileKind(const std::string &filter);

// The path a dialog starts on: the folder, with the suggested name of
// initialPath (its file-name part; a pattern such as "*.DXF" suggests none).
QString DialogStartPath(const QString &folder, const std::string &initialPath);

class QtDialogs : public model::UserDialogs
{
  public:
    explicit QtDialogs(QWidget *parent = nullptr) : m_parent(parent) {}
    void SetParent(QWidget *parent) { m_parent = parent; }
    // Where the file dialogs open; without it they open in the documents
    // folder and remember nothing.
    void SetFolders(std::shared_ptr<DialogFolders> folders) { m_folders = std::move(folders); }

    model::MsgAnswer Message(const std::string &title, const std::string &text, model::MsgIcon icon,
                             model::MsgButtons buttons) override;
    std::string OpenFileName(const std::string &title, const std::string &filter,
                             const std::string &initialPath) override;
    std::string SaveFileName(const std::string &title, const std::string &filter,
                             const std::string &initialPath,
                             const std::string &defaultExtension) override;

  private:
    QString StartPath(const std::string &filter, const std::string &initialPath) const;
    void Remember(const std::string &filter, const std::string &chosen);

    QWidget *m_parent;
    std::shared_ptr<DialogFolders> m_folders;
};

// "Description|*.ext|Other|*.*" to Qt's "Description (*.ext);;Other (*.*)".
// A description that already names its pattern keeps its wording.
QString QtFileFilter(const std::string &filter);

// The path with defaultExtension appended when the typed name has none.
QString WithDefaultExtension(const QString &path, const QString &defaultExtension);

} // namespace ui
