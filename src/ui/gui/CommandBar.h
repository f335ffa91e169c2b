#pragma once
// The command-bar layer: menu bar and toolbars built from the command
// layouts, every control a QAction carrying its command id. It finds a
// control by its id, raises Execute with the id of the control the user
// executed (the panel selector included), and asks the window for the
// ticked and enabled state of every control before menus are shown and after
// every command.
//
// A toolbar of the window wraps: the controls that its row cannot show at
// the window's width go on to rows below it, so that none is hidden behind
// the toolbar's overflow button on a small screen. The rows are toolbars of
// their own, made and removed as the width asks; a control keeps its
// 1-based position over the rows, and its action stays the same when it
// moves.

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
    // an existing toolbar of that name is emptied and refilled in place. It
    // wraps onto rows below it at the window's width.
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
    // The control at a 1-based position of a toolbar, counted over the rows
    // it wraps onto; nullptr past the end.
    QAction *ToolbarControl(const QString &objectName, int position) const;
    // The width, pixels, that a toolbar built by BuildToolbar needs to show
    // all its controls on one row.
    int ToolbarWidth(const QString &objectName) const;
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

  protected:
    // Wraps the toolbars again when the window's width or their controls'
    // sizes change.
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // A toolbar built by BuildToolbar and the rows it wraps onto.
    struct WrappingToolbar {
        QPointer<QToolBar> First;
        QList<QPointer<QToolBar>> More;
    };
    const WrappingToolbar *Wrapping(const QString &objectName) const;
    // A toolbar and the rows it wraps onto, top to bottom; empty when there
    // is no toolbar of that name.
    QList<QToolBar *> ToolbarRows(const QString &objectName) const;
    // Puts a toolbar's controls back on its first row.
    void Unwrap(WrappingToolbar &toolbar);
    // Spreads a toolbar's controls over as many rows as the window's width
    // needs; nothing changes while the rows stay the same.
    void Wrap(WrappingToolbar &toolbar);
    QToolBar *AddRow(const WrappingToolbar &toolbar, int row);
    QAction *MakeAction(const BarControl &control, QObject *parent);
    void AddEntries(QMenu *menu, const std::vector<BarControl> &entries);
    void Track(QAction *action);
    // Marks the controls under root as gone before they are deleted.
    void DropActionsUnder(QObject *root);
    void ApplyState(QAction *action);

    QMainWindow *m_window;
    QList<QPointer<QAction>> m_actions;
    std::vector<WrappingToolbar> m_toolbars;
    QPointer<QComboBox> m_selector;
    std::function<CommandState(int)> m_stateOf;
};

// The id a control carries (0 for none).
int ControlId(const QAction *action);

} // namespace ui
