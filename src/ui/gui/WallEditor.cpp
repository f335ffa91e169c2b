#include "ui/gui/WallEditor.h"

#include "model/UserDialogs.h"
#include "ui/AppState.h"
#include "ui/EditModes.h"
#include "ui/EditorValues.h"
#include "ui/ModelTree.h"
#include "ui/gui/PropertyGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <utility>

namespace ui
{
namespace
{

QString Q(const std::string &s)
{
    return QString::fromStdString(s);
}

PropertyKind KindOf(RowKind kind)
{
    switch (kind) {
    case RowKind::CheckBox:
        return PropertyKind::Boolean;
    case RowKind::List:
        return PropertyKind::List;
    case RowKind::Heading:
        return PropertyKind::Heading;
    default:
        return PropertyKind::Text;
    }
}

// The 0-based category that holds a row (the category row itself included),
// whatever is collapsed above it.
int CategoryOf(const PropertyGrid &grid, QTreeWidgetItem *item)
{
    while (item != nullptr && item->parent() != nullptr)
        item = item->parent();
    return item == nullptr ? -1 : grid.tree()->indexOfTopLevelItem(item);
}

} // namespace

void FillGrid(PropertyGrid &grid, const GridRows &rows)
{
    QTreeWidget *tree = grid.tree();
    const int current = tree->currentItem() != nullptr ? grid.RowIndex(tree->currentItem()) : -1;
    const int scroll = tree->verticalScrollBar()->value();
    grid.Clear();
    QTreeWidgetItem *category = nullptr;
    QTreeWidgetItem *restore = nullptr;
    int row = 0;
    for (const GridRow &r : rows) {
        QTreeWidgetItem *item = nullptr;
        if (r.Kind == RowKind::Category) {
            item = category = grid.AddCategory(Q(r.Caption));
            grid.SetExpanded(category, true);
        } else {
            const PropertyKind kind = KindOf(r.Kind);
            item = grid.AddItem(category, kind, Q(r.Caption),
                                kind == PropertyKind::List ? QString() : Q(r.Value));
            for (const GridChoice &c : r.Choices)
                grid.AddChoice(item, Q(c.Text), c.Code);
            if (kind == PropertyKind::List)
                grid.SetValue(item, Q(r.Value));
            if (r.Kind == RowKind::CheckBox)
                grid.SetCheckBoxStyle(item, true);
            if (!r.Description.empty())
                grid.SetDescription(item, Q(r.Description));
            if (r.ReadOnly)
                grid.SetReadOnly(item, true);
        }
        if (r.Id != 0)
            PropertyGrid::SetId(item, r.Id);
        if (row++ == current)
            restore = item;
    }
    if (restore != nullptr)
        grid.SetSelected(restore);
    tree->verticalScrollBar()->setValue(scroll);
}

WallEditor::WallEditor(AppState &state, model::UserDialogs &dialogs, const Controls &controls,
                       std::function<void()> changed, QObject *parent)
    : QObject(parent), m_s(state), m_dialogs(dialogs), m_c(controls), m_changed(std::move(changed))
{
    // Typed numbers reach the handlers with the user's separator and two
    // decimals.
    auto format = [this](GridName name) {
        return [this, name](QTreeWidgetItem *item, QString &text) {
            text = Q(FormatTypedValue(name, PropertyGrid::Id(item), text.toStdString(),
                                      m_s.Session.DecimalSeparator));
        };
    };
    connect(m_c.PanelGrid, &PropertyGrid::FormatValue, this, format(GridName::Panel));
    connect(m_c.RoofGrid, &PropertyGrid::FormatValue, this, format(GridName::Roof));
    connect(m_c.SideWallGrid, &PropertyGrid::FormatValue, this, format(GridName::SideWall));

    using Handler = void (*)(AppState &, model::UserDialogs &, int, const std::string &);
    auto changedIn = [this](Handler handler) {
        return [this, handler](QTreeWidgetItem *item) {
            handler(m_s, m_dialogs, PropertyGrid::Id(item),
                    PropertyGrid::Value(item).toStdString());
            AfterChange();
        };
    };
    connect(m_c.PanelGrid, &PropertyGrid::ValueChanged, this, changedIn(&PanelGridValueChanged));
    connect(m_c.RoofGrid, &PropertyGrid::ValueChanged, this, changedIn(&RoofGridValueChanged));
    connect(m_c.SideWallGrid, &PropertyGrid::ValueChanged, this,
            changedIn(&SideWallGridValueChanged));

    connect(m_c.PanelGrid, &PropertyGrid::SelectionChanged, this, [this](QTreeWidgetItem *item) {
        const bool elements = m_s.Session.EditMode == 0 || m_s.Session.EditMode == 1;
        PickEditElement(m_s, elements ? CategoryOf(*m_c.PanelGrid, item) : -1);
        if (elements) {
            const QSignalBlocker block(m_c.ElementList);
            m_c.ElementList->setCurrentIndex(EditListIndex(m_s));
            m_changed();
        }
    });
    connect(m_c.SideWallGrid, &PropertyGrid::SelectionChanged, this, [this](QTreeWidgetItem *item) {
        // Category 0 holds the panel's own rows; category i + 1 side wall i.
        PickSideWall(m_s, CategoryOf(*m_c.SideWallGrid, item) - 1);
    });
    m_gridViewport = m_c.PanelGrid->tree()->viewport();
    m_gridViewport->installEventFilter(this);

    connect(m_c.Tree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item, int) { TreeNodeClicked(item); });
    m_treeViewport = m_c.Tree->viewport();
    m_treeViewport->installEventFilter(this);
    connect(m_c.Close, &QAbstractButton::clicked, this, [this]() {
        // The close button takes no focus: a value still in a grid's editor
        // is committed first, as Enter would, and goes with the working copy.
        for (PropertyGrid *grid : {m_c.PanelGrid, m_c.RoofGrid, m_c.SideWallGrid})
            grid->CommitTypedValue();
        if (!EditPaneMayClose(m_s, m_dialogs))
            return;
        CloseEditPane(m_s);
        AfterChange();
    });
}

bool WallEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Compared by address only: the filter also sees the events of a
    // viewport whose view is being destroyed.
    const bool tree = watched == m_treeViewport;
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (watched == m_gridViewport && mouse->button() == Qt::RightButton &&
            (m_s.Session.EditMode == 0 || m_s.Session.EditMode == 1)) {
            ClearEditPick(m_s);
            m_changed();
        } else if (tree && mouse->button() == Qt::LeftButton) {
            m_treeDrag = false;
            m_treePress = mouse->position().toPoint();
            if (m_c.Tree->itemAt(m_treePress) == nullptr) {
                // A click on empty tree space selects no panel.
                m_s.Shell.LevelEntry = 1;
                AfterChange();
            }
        }
    } else if (tree && event->type() == QEvent::MouseMove) {
        // A drag of the tree moves only its drop highlight: the node under
        // the pointer is marked, the selection stays on the selector's node
        // and nothing acts on the release.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!(mouse->buttons() & Qt::LeftButton))
            return QObject::eventFilter(watched, event);
        const QPoint at = mouse->position().toPoint();
        if (!m_treeDrag && (at - m_treePress).manhattanLength() < QApplication::startDragDistance())
            return true;
        if (!m_treeDrag) {
            m_treeDrag = true;
            HighlightTreeNode();
        }
        SetDropHighlight(m_c.Tree->itemAt(at));
        return true;
    } else if (tree && event->type() == QEvent::MouseButtonRelease && m_treeDrag) {
        // The release that ends a drag never reaches the tree: a press on the
        // selected node leaves the tree's selection to the release, which
        // would select the node under the drop while the selector and the
        // grids stay on their level; nor is it a click.
        m_treeDrag = false;
        SetDropHighlight(nullptr);
        HighlightTreeNode();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void WallEditor::SetDropHighlight(QTreeWidgetItem *item)
{
    if (item == m_dropTarget)
        return;
    if (m_dropTarget != nullptr)
        m_dropTarget->setBackground(0, QBrush());
    m_dropTarget = item;
    if (item != nullptr) {
        QColor mark = m_c.Tree->palette().color(QPalette::Highlight);
        mark.setAlpha(60);
        item->setBackground(0, mark);
    }
}

void WallEditor::TreeNodeClicked(QTreeWidgetItem *item)
{
    int node = 0;
    for (QTreeWidgetItemIterator it(m_c.Tree); *it != nullptr; ++it) {
        ++node;
        if (*it == item)
            break;
    }
    const int entry = TreeNodeEntry(m_s.Wall, node);
    if (entry == 0 || !LevelControlsEnabled(m_s)) {
        // The press selected the node in the view: the tree shows the
        // selector's node again.
        HighlightTreeNode();
        return;
    }
    m_s.Shell.LevelEntry = entry;
    AfterChange();
}

bool WallEditor::Execute(int id)
{
    switch (id) {
    case CmdEditOpenings:
        OpeningsCommand(m_s, m_dialogs);
        break;
    case CmdEditTies:
        TiesCommand(m_s, m_dialogs);
        break;
    case CmdEditSideWalls:
        SideWallsCommand(m_s, m_dialogs);
        break;
    case CmdAddElement:
        AddElement(m_s, m_dialogs);
        break;
    case CmdRemoveElement:
        RemoveElement(m_s);
        break;
    default:
        return false;
    }
    AfterChange();
    return true;
}

int WallEditor::PanelArchives()
{
    const int kind = ui::PanelArchives(m_s);
    AfterChange();
    return kind;
}

void WallEditor::AfterChange()
{
    Sync();
    m_changed();
}

void WallEditor::Sync()
{
    LayoutEditPanes();
    ShowGrids();
    FillModelTree();
    HighlightTreeNode();
    m_c.Tree->setEnabled(LevelControlsEnabled(m_s));
}

void WallEditor::LayoutEditPanes()
{
    const int mode = m_s.Session.EditMode;
    const bool pane = mode >= 0 && mode <= 2;
    // The model view's caption comes with leaving a mode; until the first
    // mode the frame keeps the caption of the start-up.
    if (pane || m_laidOutMode != -1)
        m_c.Frame->setTitle(Q(EditFrameCaption(m_s)));
    m_laidOutMode = mode;
    m_c.PanelGrid->setVisible(mode != 2);
    m_c.RoofGrid->setVisible(!pane);
    m_c.SideWallGrid->setVisible(mode == 2);
    m_c.FrameBar->setVisible(pane);
    m_c.Close->setVisible(pane);
    m_c.Close->setToolTip(Q(m_s.Texts.ArchiveMenuTexts[0]));
    m_c.ElementList->hide();
}

void WallEditor::ShowGrids()
{
    const int mode = m_s.Session.EditMode;
    if (mode == 0 || mode == 1) {
        FillGrid(*m_c.PanelGrid, EditGridRows(m_s, mode));
        const QSignalBlocker block(m_c.ElementList);
        m_c.ElementList->clear();
        for (const std::string &entry : EditListEntries(m_s, mode))
            m_c.ElementList->addItem(Q(entry), m_c.ElementList->count() + 1);
        m_c.ElementList->setCurrentIndex(EditListIndex(m_s));
    } else {
        FillGrid(*m_c.PanelGrid, PanelGridRows(m_s, m_s.Shell.LevelEntry));
    }
    FollowTopPanel(m_s.Wall);
    FillGrid(*m_c.RoofGrid, RoofGridRows(m_s));
    if (mode == 2)
        FillGrid(*m_c.SideWallGrid, SideWallGridRows(m_s, m_s.Wall.EditedPanelIndex));
}

void WallEditor::FillModelTree()
{
    const std::vector<TreeNode> nodes = ModelTreeNodes(m_s);
    // Rebuilt only when the nodes change, so that a click never deletes the
    // node it was made on.
    QStringList have;
    for (QTreeWidgetItemIterator it(m_c.Tree); *it != nullptr; ++it)
        have << (*it)->data(0, Qt::UserRole).toString() + QLatin1Char('|') + (*it)->text(0);
    QStringList want;
    for (const TreeNode &n : nodes)
        want << Q(n.Key) + QLatin1Char('|') + Q(n.Text);
    if (have == want)
        return;
    m_dropTarget = nullptr;
    m_c.Tree->clear();
    QTreeWidgetItem *root = nullptr;
    for (const TreeNode &n : nodes) {
        auto *item = root == nullptr ? new QTreeWidgetItem(m_c.Tree) : new QTreeWidgetItem(root);
        item->setText(0, Q(n.Text));
        item->setData(0, Qt::UserRole, Q(n.Key));
        if (root == nullptr)
            root = item;
    }
    if (root != nullptr)
        root->setExpanded(true);
}

void WallEditor::HighlightTreeNode()
{
    const int match = TreeNodeOfEntry(m_s.Wall, m_s.Shell.LevelEntry);
    int node = 0;
    const QSignalBlocker block(m_c.Tree);
    for (QTreeWidgetItemIterator it(m_c.Tree); *it != nullptr; ++it) {
        ++node;
        const bool on = node == match;
        (*it)->setForeground(0, on ? QBrush(Qt::blue) : QBrush(Qt::black));
        (*it)->setSelected(on);
    }
}

} // namespace ui
