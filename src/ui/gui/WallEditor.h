#pragma once
// The wall editor of the main window: the panel, roof and side-wall grids,
// the model tree, the editing pane's element list and close button, laid out
// for the edit mode. It fills every control from the state, hands each
// committed value and each click to the core routines (EditorValues.h,
// EditModes.h) and then fills the controls again; the window redraws the
// view through its one refresh routine.

#include "ui/EditorGrids.h"

#include <QObject>
#include <QPoint>

#include <functional>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace model
{
class UserDialogs;
}

namespace ui
{

struct AppState;
class PropertyGrid;

class WallEditor : public QObject
{
    Q_OBJECT
  public:
    struct Controls {
        PropertyGrid *PanelGrid = nullptr;    // panel, openings or ties
        PropertyGrid *RoofGrid = nullptr;     // roof cover
        PropertyGrid *SideWallGrid = nullptr; // side walls
        QTreeWidget *Tree = nullptr;
        QComboBox *ElementList = nullptr; // the openings or ties of the working copy
        QAbstractButton *Close = nullptr;
        QGroupBox *Frame = nullptr;  // the editing pane
        QWidget *FrameBar = nullptr; // the pane's toolbar
    };

    // changed: run after the editor changed the state (selector, view and
    // command states follow).
    WallEditor(AppState &state, model::UserDialogs &dialogs, const Controls &controls,
               std::function<void()> changed, QObject *parent = nullptr);

    // The pane for the mode, every grid, the tree and its highlight, and the
    // enabled state of the tree, from the state.
    void Sync();
    // The edit commands 1096, 1097, 3340, 3315 and 3316; false for any other id.
    bool Execute(int id);
    // Command 3317: the working copy written back, and the archive to open
    // (0 none).
    int PanelArchives();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void LayoutEditPanes();
    void ShowGrids();
    void FillModelTree();
    void HighlightTreeNode();
    void TreeNodeClicked(QTreeWidgetItem *item);
    // Marks the node a drag of the tree is over (none: no mark).
    void SetDropHighlight(QTreeWidgetItem *item);
    void AfterChange();

    AppState &m_s;
    model::UserDialogs &m_dialogs;
    Controls m_c;
    std::function<void()> m_changed;
    int m_laidOutMode = -1;
    QObject *m_gridViewport = nullptr;       // the panel grid's, watched for right clicks
    QObject *m_treeViewport = nullptr;       // the tree's, watched for clicks and drags
    QPoint m_treePress;                      // where the left button went down in the tree
    bool m_treeDrag = false;                 // the button moved the pointer from there
    QTreeWidgetItem *m_dropTarget = nullptr; // the node marked by the drag
};

// Fills a grid with rows; the current row and the scroll position stay
// where they were when the grid shows the same rows again.
void FillGrid(PropertyGrid &grid, const GridRows &rows);

} // namespace ui
