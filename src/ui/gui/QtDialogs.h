#pragma once
// Message boxes and file dialogs of the program, shown with Qt: the window's
// side of model::UserDialogs.

#include "model/UserDialogs.h"

#include <QString>

class QWidget;

namespace ui
{

class QtDialogs : public model::UserDialogs
{
  public:
    explicit QtDialogs(QWidget *parent = nullptr) : m_parent(parent) {}
    void SetParent(QWidget *parent) { m_parent = parent; }

    model::MsgAnswer Message(const std::string &title, const std::string &text, model::MsgIcon icon,
                             model::MsgButtons buttons) override;
    std::string OpenFileName(const std::string &title, const std::string &filter,
                             const std::string &initialPath) override;
    std::string SaveFileName(const std::string &title, const std::string &filter,
                             const std::string &initialPath,
                             const std::string &defaultExtension) override;

  private:
    QWidget *m_parent;
};

// "Description|*.ext|Other|*.*" to Qt's "Description (*.ext);;Other (*.*)".
// A description that already names its pattern keeps its wording.
QString QtFileFilter(const std::string &filter);

// The path with defaultExtension appended when the typed name has none.
QString WithDefaultExtension(const QString &path, const QString &defaultExtension);

} // namespace ui
