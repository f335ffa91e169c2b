#pragma once
// The command-bar layer: menu bar and toolbars built from the command
// layouts, every control a QAction carrying its command id. It finds a
// control by its id, raises Execute with the id of the control the user
// executed (the panel selector included), and asks the window for the
// ticked and enabled state of every control before menus are shown and after
// every command.

#include "ui/Commands.h"

#include <QComboBox>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QAction;

class QMainWindow;
class QMenu;
class QMenuBar;
class QToolBar;

namespace ui
{

class CommandBar : public QObject
{
    Q_OBJECT
  public:
    explicit CommandBar(QMainWindow *window);

    // Replaces the menu bar's controls.
    void BuildMenuBar(const std::vector<BarControl> &controls);
    // Fills a toolbar (made on first use, docked at the top) with controls;
    // an existing toolbar of that name is emptied and refilled in place.
    QToolBar *BuildToolbar(const QString &objectName, const QString &title,
                           const std::vector<BarControl> &controls, int iconSize);
    // Empties a toolbar placed anywhere (the edit panes' toolbar) and fills it.
    void FillToolbar(QToolBar *toolbar, const std::vector<BarControl> &controls, int iconSize);
    // Deletes the menu bar's controls.
    void ClearMenuBar();

    // The first control carrying the id (menu bar first, then the toolbars),
    // or nullptr.
    QAction *FindControl(int id) const;
    QList<QAction *> FindControls(int id) const;
    // The control at a 1-based position of a toolbar; nullptr past the end.
    QAction *ToolbarControl(const QString &objectName, int position) const;
    // The combo box of the panel selector (id 1040), when a toolbar has it.
    QComboBox *PanelSelector() const { return m_selector; }

    // The state asked for each control by id.
    void SetStateProvider(std::function<CommandState(int)> provider)
    {
        m_stateOf = std::move(provider);
    }
    void RefreshStates();

  signals:
    void Execute(int id);

  private:
    QAction *MakeAction(const BarControl &control, QObject *parent);
    void AddEntries(QMenu *menu, const std::vector<BarControl> &entries);
    void Track(QAction *action);
    // Marks the controls under root as gone before they are deleted.
    void DropActionsUnder(QObject *root);
    void ApplyState(QAction *action);

    QMainWindow *m_window;
    QList<QPointer<QAction>> m_actions;
    QList<QPointer<QToolBar>> m_toolbars;
    QPointer<QComboBox> m_selector;
    std::function<CommandState(int)> m_stateOf;
};

// The id a control carries (0 for none).
int ControlId(const QAction *action);

} // namespace ui
