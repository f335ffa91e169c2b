/*
 * Turns lists of control descriptions into the window's menu bar and toolbars, and keeps their
 * actions in step with a state callback. MakeAction and AddEntries stamp an id on the actions and
 * record them in a shared list of guarded pointers, from which the lookups and RefreshStates work.
 * A rebuild marks old actions as dropped and leaves their deletion to the event loop. Toolbars
 * made by BuildToolbar also spread over rows: Measure reads the widths, Wrap moves actions between
 * rows, and the event filter runs Wrap again when the window changes.
 */
#include "ui/gui/CommandBar.h"

#include "ui/gui/CommandIcons.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace ui
{

namespace
{

// A dynamic property that was never set reads as 0, so 0 serves as "no id" and must not be given
// to a real command.
const char *kIdProperty = "veltoraCommandId";
// How a split button or popup shows its menu, and its own picture size:
// set on its button again in each row it moves to.
const char *kPopupModeProperty = "veltoraPopupMode";
// Stored only when a control's picture size differs from that of its toolbar; without it the
// button follows the toolbar.
const char *kIconSizeProperty = "veltoraIconSize";

QString Q(const std::string &s)
{
    return QString::fromStdString(s);
}

// Gives the button of a split button or popup in `toolbar` its popup mode
// and picture size.
void DressButton(QToolBar *toolbar, QAction *action)
{
    // The result is null when the action is not on this toolbar, and also when its widget is not a
    // tool button, as with a combo box.
    auto *button = qobject_cast<QToolButton *>(toolbar->widgetForAction(action));
    if (button == nullptr)
        return;
    if (const QVariant mode = action->property(kPopupModeProperty); mode.isValid())
        button->setPopupMode(static_cast<QToolButton::ToolButtonPopupMode>(mode.toInt()));
    if (const QVariant size = action->property(kIconSizeProperty); size.isValid())
        button->setIconSize(QSize(size.toInt(), size.toInt()));
}

// The width a toolbar's layout gives a control's widget: its size hint
// within its least and largest sizes.
int ItemWidth(const QWidget *w)
{
    if (w == nullptr)
        return 0;
    // The larger of the two hints is taken first and the limits applied after. With hints of 40
    // and 55 and limits of 0 and 50 the result is 50.
    return std::clamp(std::max(w->sizeHint().width(), w->minimumSizeHint().width()),
                      w->minimumWidth(), w->maximumWidth());
}

// The widths of a wrapping toolbar's controls, and what its row needs
// around them.
struct RowMeasure {
    QList<QAction *> Actions; // over all rows, in order
    QList<int> Widths;
    int Spacing = 0;
    int Frame = 0; // margins and frame of a row, beside its controls
};

} // namespace

// Works for plain actions, menu actions and separators alike; a separator carries no id and gives
// 0.
int ControlId(const QAction *action)
{
    return action != nullptr ? action->property(kIdProperty).toInt() : 0;
}

// The window is the parent and so owns this object. The filter is installed on the window alone,
// so events of its child widgets do not arrive here.
CommandBar::CommandBar(QMainWindow *window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

// The parent decides the action's lifetime and also how it is cleaned up: DropActionsUnder finds
// it by walking up its parents, and the clearing code deletes only actions whose parent is the bar
// being cleared.
QAction *CommandBar::MakeAction(const BarControl &control, QObject *parent)
{
    auto *action = new QAction(Q(control.Caption), parent);
    action->setProperty(kIdProperty, control.Id);
    // The caption keeps its access-key marks for the menu text, while the tips are shown as plain
    // text and need them stripped.
    const QString tip = Q(StripAccessKeys(control.Caption));
    action->setToolTip(tip);
    action->setStatusTip(tip);
    // An id without a command entry, such as a popup's, keeps its caption and tips but gets no
    // icon, shortcut or check mark.
    if (const CommandInfo *info = FindCommand(control.Id)) {
        if (info->Icon[0] != '\0')
            action->setIcon(CommandIcon(QString::fromLatin1(info->Icon)));
        if (info->Shortcut[0] != '\0')
            action->setShortcut(QKeySequence(QString::fromLatin1(info->Shortcut)));
        action->setCheckable(info->Checked != nullptr);
    }
    // Popups have no command of their own, but executing them is harmless.
    const int id = control.Id;
    // The id is captured by value because the control description belongs to the caller and may be
    // gone when the action is triggered.
    connect(action, &QAction::triggered, this, [this, id]() { emit Execute(id); });
    Track(action);
    return action;
}

// The list holds guarded pointers: a deleted action turns into a null entry, which RefreshStates
// later removes. Nothing here takes ownership.
void CommandBar::Track(QAction *action)
{
    m_actions.append(action);
}

// Calls itself for nested popups, so a submenu's actions have that submenu as parent and are
// deleted along with it.
void CommandBar::AddEntries(QMenu *menu, const std::vector<BarControl> &entries)
{
    for (const BarControl &entry : entries) {
        // A group start on the first entry adds nothing, so a menu does not open with a separator.
        if (entry.GroupStart && !menu->isEmpty())
            menu->addSeparator();
        if (entry.Type == ControlType::Popup) {
            QMenu *sub = menu->addMenu(Q(entry.Caption));
            // The id goes on the menu's own action, the one that stands in the parent menu. That
            // lets FindControl and ApplyState treat a submenu like a plain command.
            sub->menuAction()->setProperty(kIdProperty, entry.Id);
            Track(sub->menuAction());
            connect(sub, &QMenu::aboutToShow, this, &CommandBar::RefreshStates);
            AddEntries(sub, entry.Entries);
        } else {
            menu->addAction(MakeAction(entry, menu));
        }
    }
}

// Needed because deleteLater leaves the actions alive until the event loop runs again. Without the
// mark, FindControls could return an old action beside its replacement. Walking up the parents
// also catches actions deep inside submenus.
void CommandBar::DropActionsUnder(QObject *root)
{
    for (const QPointer<QAction> &a : m_actions) {
        if (a == nullptr)
            continue;
        for (QObject *o = a; o != nullptr; o = o->parent()) {
            if (o == root) {
                a->setProperty("veltoraDropped", true);
                break;
            }
        }
    }
}

void CommandBar::ClearMenuBar()
{
    QMenuBar *bar = m_window->menuBar();
    DropActionsUnder(bar);
    // The list is copied before clear() empties the bar. A menu's action has the menu as parent,
    // not the bar, so the test below leaves it to be deleted with its menu.
    const QList<QAction *> actions = bar->actions();
    bar->clear();
    for (QAction *a : actions)
        if (a->parent() == bar)
            a->deleteLater();
    // Menus made by addMenu are children of the bar.
    for (QMenu *menu : bar->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly))
        menu->deleteLater();
}

void CommandBar::BuildMenuBar(const std::vector<BarControl> &controls)
{
    ClearMenuBar();
    QMenuBar *bar = m_window->menuBar();
    for (const BarControl &control : controls) {
        if (control.Type == ControlType::Popup) {
            QMenu *menu = bar->addMenu(Q(control.Caption));
            menu->menuAction()->setProperty(kIdProperty, control.Id);
            Track(menu->menuAction());
            connect(menu, &QMenu::aboutToShow, this, &CommandBar::RefreshStates);
            AddEntries(menu, control.Entries);
        } else {
            bar->addAction(MakeAction(control, bar));
        }
    }
    // Sets the top-level entries, which are visible before any menu has been opened and so cannot
    // wait for aboutToShow.
    RefreshStates();
}

QToolBar *CommandBar::BuildToolbar(const QString &objectName, const QString &title,
                                   const std::vector<BarControl> &controls, int iconSize)
{
    QToolBar *toolbar = m_window->findChild<QToolBar *>(objectName);
    if (toolbar == nullptr) {
        toolbar = new QToolBar(title, m_window);
        toolbar->setObjectName(objectName);
        toolbar->setMovable(false); // no gripper
        toolbar->setFloatable(false);
        m_window->addToolBar(Qt::TopToolBarArea, toolbar);
        // Registered once, on creation. Later calls find the toolbar by name and reuse this entry
        // with its rows.
        m_toolbars.push_back({toolbar, {}});
    }
    for (WrappingToolbar &w : m_toolbars) {
        if (w.First == toolbar) {
            // The order matters. Unwrap brings all controls back to the first row, so that
            // FillToolbar, which empties that row only, reaches every old one; Wrap then spreads
            // the new ones.
            Unwrap(w);
            FillToolbar(toolbar, controls, iconSize);
            Wrap(w);
        }
    }
    return toolbar;
}

const CommandBar::WrappingToolbar *CommandBar::Wrapping(const QString &objectName) const
{
    for (const WrappingToolbar &w : m_toolbars)
        if (w.First != nullptr && w.First->objectName() == objectName)
            return &w;
    return nullptr;
}

QList<QToolBar *> CommandBar::ToolbarRows(const QString &objectName) const
{
    QList<QToolBar *> rows;
    if (const WrappingToolbar *w = Wrapping(objectName)) {
        rows.append(w->First);
        for (const QPointer<QToolBar> &row : w->More)
            if (row != nullptr)
                rows.append(row);
    } else if (auto *toolbar = m_window->findChild<QToolBar *>(objectName)) {
        // A toolbar that BuildToolbar did not make, for instance one filled by FillToolbar alone,
        // counts as a single row.
        rows.append(toolbar);
    }
    return rows;
}

namespace
{

// Actions are gathered row by row, top to bottom, which restores the order they had on one row. No
// rows gives an empty measure with zero spacing and frame.
RowMeasure Measure(const QList<QToolBar *> &rows)
{
    RowMeasure m;
    if (rows.isEmpty())
        return m;
    QToolBar *first = rows.first();
    m.Spacing = first->layout() != nullptr ? first->layout()->spacing() : 0;
    for (QToolBar *row : rows) {
        for (QAction *a : row->actions()) {
            m.Actions.append(a);
            m.Widths.append(ItemWidth(row->widgetForAction(a)));
        }
    }
    // What the first row's layout asks beyond its shown controls and the
    // spacing between them: its margins and frame, the same on every row.
    int shown = 0, controls = 0;
    for (QAction *a : first->actions()) {
        if (!a->isVisible())
            continue;
        shown += ItemWidth(first->widgetForAction(a));
        ++controls;
    }
    // With a size hint of 210, three shown controls of 60 and a spacing of 5, the frame is 210 -
    // 180 - 10 = 20. Hidden separators are left out because the layout gives them no room.
    m.Frame =
        std::max(0, first->sizeHint().width() - shown - m.Spacing * std::max(controls - 1, 0));
    return m;
}

} // namespace

// Gives the same answer however the toolbar is wrapped at the moment. With a frame of 10, a
// spacing of 2 and two controls of 30, it is 10 + 30 + 2 + 30 = 72.
int CommandBar::ToolbarWidth(const QString &objectName) const
{
    const RowMeasure m = Measure(ToolbarRows(objectName));
    int width = m.Frame, controls = 0;
    for (int k = 0; k < m.Actions.size(); ++k) {
        // A group's separator shows everywhere but at the row's start.
        if (m.Actions[k]->isSeparator() && controls == 0)
            continue;
        width += m.Widths[k] + (controls > 0 ? m.Spacing : 0);
        ++controls;
    }
    return width;
}

// `row` is the 0-based index of the new row, so the first extra row, index 1, gets a name ending
// in "Row2".
QToolBar *CommandBar::AddRow(const WrappingToolbar &toolbar, int row)
{
    QToolBar *first = toolbar.First;
    auto *bar = new QToolBar(first->windowTitle(), m_window);
    bar->setObjectName(first->objectName() + QStringLiteral("Row") + QString::number(row + 1));
    bar->setMovable(false);
    bar->setFloatable(false);
    // Picture size, button style and spacing must match the first row, since Wrap decides with
    // widths and a frame measured on the existing rows.
    bar->setIconSize(first->iconSize());
    bar->setToolButtonStyle(first->toolButtonStyle());
    if (bar->layout() != nullptr && first->layout() != nullptr)
        bar->layout()->setSpacing(first->layout()->spacing());
    m_window->addToolBarBreak(Qt::TopToolBarArea);
    m_window->addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

void CommandBar::Unwrap(WrappingToolbar &toolbar)
{
    QList<QAction *> moved;
    for (const QPointer<QToolBar> &row : toolbar.More) {
        if (row == nullptr)
            continue;
        // A copy, because removeAction changes the row's own list during the loop.
        const QList<QAction *> actions = row->actions();
        for (QAction *a : actions)
            row->removeAction(a);
        moved += actions;
        m_window->removeToolBarBreak(row);
        m_window->removeToolBar(row);
        // Deletion waits for the event loop, so the row is detached from the window now; otherwise
        // a lookup by object name could still find it beside a new row of the same name.
        row->setParent(nullptr);
        row->deleteLater();
    }
    toolbar.More.clear();
    for (QAction *a : moved) {
        // Wrap hides a separator that begins a row. Back on the first row it may stand between two
        // groups again, so it is shown.
        a->setVisible(true);
        toolbar.First->addAction(a);
        // A toolbar makes a new button when an action is added to it, so the popup mode and
        // picture size have to be set again.
        DressButton(toolbar.First, a);
    }
}

void CommandBar::Wrap(WrappingToolbar &toolbar)
{
    if (toolbar.First == nullptr)
        return;
    QList<QToolBar *> rows{toolbar.First};
    for (const QPointer<QToolBar> &row : toolbar.More)
        if (row != nullptr)
            rows.append(row);
    const RowMeasure m = Measure(rows);
    // Each control goes on the current row while the row holds it beside
    // the controls before it, with its group's separator; else it starts
    // the next row, where that separator is not shown.
    const int room = m_window->width() - m.Frame;
    // Starts with one empty row, so there is at least one wanted row even with no controls, and
    // the first toolbar is never among the rows removed below.
    QList<QList<QAction *>> wanted(1);
    int used = 0;
    QAction *separator = nullptr;
    int separatorWidth = 0;
    for (int k = 0; k < m.Actions.size(); ++k) {
        QAction *a = m.Actions[k];
        if (a->isSeparator()) {
            separator = a;
            separatorWidth = m.Widths[k];
            continue;
        }
        QList<QAction *> &row = wanted.last();
        const int withSeparator =
            m.Widths[k] + (separator != nullptr ? separatorWidth + m.Spacing : 0);
        // An empty row accepts its control whatever the width, so one wider than the window still
        // gets a place. With room for 100, no spacing, 80 used, a separator of 6 and a control of
        // 30, the sum of 116 starts a new row.
        if (!row.isEmpty() && used + m.Spacing + withSeparator > room) {
            wanted.append(QList<QAction *>());
            if (separator != nullptr)
                wanted.last().append(separator);
            wanted.last().append(a);
            // The separator that begins the row will be hidden, so only the control's width
            // counts.
            used = m.Widths[k];
        } else {
            if (separator != nullptr)
                row.append(separator);
            row.append(a);
            used += (row.size() > 1 ? m.Spacing : 0) + withSeparator;
        }
        separator = nullptr;
    }
    if (separator != nullptr)
        wanted.last().append(separator);

    // This early return also ends the cycle with the event filter: moving controls can cause
    // another LayoutRequest, which calls Wrap again and finds nothing left to change.
    bool same = wanted.size() == rows.size();
    for (int r = 0; same && r < rows.size(); ++r)
        same = rows[r]->actions() == wanted[r];
    if (same)
        return;
    // A row keeps the controls it begins with as wanted and lets go of the
    // others, which are added again in order; every control that changes
    // row leaves its old row first: the panel selector's box can stand in
    // one toolbar only.
    for (int r = 0; r < rows.size(); ++r) {
        // If the rows hold A B C and D E but should hold A B and C D E, the first keeps A B and
        // drops C, the second drops both; then C, D and E are added in that order.
        const QList<QAction *> current = rows[r]->actions();
        qsizetype kept = 0;
        while (r < wanted.size() && kept < current.size() && kept < wanted[r].size() &&
               current[kept] == wanted[r][kept])
            ++kept;
        for (qsizetype k = kept; k < current.size(); ++k)
            rows[r]->removeAction(current[k]);
    }
    while (rows.size() > wanted.size()) {
        QToolBar *row = rows.takeLast();
        toolbar.More.removeAll(row);
        m_window->removeToolBarBreak(row);
        m_window->removeToolBar(row);
        row->setParent(nullptr);
        row->deleteLater();
    }
    while (rows.size() < wanted.size()) {
        rows.append(AddRow(toolbar, static_cast<int>(rows.size())));
        toolbar.More.append(rows.last());
    }
    for (int r = 0; r < wanted.size(); ++r) {
        // Starts after the controls the row kept. The start index is read once, before the
        // additions make the row longer.
        for (qsizetype k = rows[r]->actions().size(); k < wanted[r].size(); ++k) {
            rows[r]->addAction(wanted[r][k]);
            DressButton(rows[r], wanted[r][k]);
        }
        for (QAction *a : wanted[r])
            if (a->isSeparator())
                a->setVisible(a != wanted[r].first());
    }
}

// Only reacts to the events and passes them on, so the window still does its own resizing and
// layout.
bool CommandBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window &&
        (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        for (WrappingToolbar &w : m_toolbars)
            Wrap(w);
    return QObject::eventFilter(watched, event);
}

void CommandBar::FillToolbar(QToolBar *toolbar, const std::vector<BarControl> &controls,
                             int iconSize)
{
    if (!toolbar->actions().isEmpty()) {
        DropActionsUnder(toolbar);
        // Taken before clear(), which empties the list but leaves the actions themselves alive.
        const QList<QAction *> old = toolbar->actions();
        toolbar->clear();
        // Deleted later: the command being executed may be one of them.
        for (QAction *a : old)
            if (a->parent() == toolbar)
                a->deleteLater();
        for (QMenu *menu : toolbar->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly))
            menu->deleteLater();
    }
    toolbar->setIconSize(QSize(iconSize, iconSize));
    // Tight spacing, so that the 26 controls of the Standard toolbar fit
    // the window's design width with their 32-pixel pictures.
    if (toolbar->layout() != nullptr)
        toolbar->layout()->setSpacing(0);

    for (const BarControl &control : controls) {
        if (control.GroupStart && !toolbar->actions().isEmpty())
            toolbar->addSeparator();
        switch (control.Type) {
        case ControlType::ComboBox: {
            auto *combo = new QComboBox(toolbar);
            combo->setProperty(kIdProperty, control.Id);
            combo->setToolTip(Q(StripAccessKeys(control.Caption)));
            // As wide as its longest entry, whatever the font.
            combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            QAction *action = toolbar->addWidget(combo);
            // The combo box and its action both carry the id. Searches and state changes go
            // through the action, since that is what the list tracks.
            action->setProperty(kIdProperty, control.Id);
            Track(action);
            const int id = control.Id;
            // `activated` fires when the user picks an entry, even the current one, but not when
            // code sets the index, so filling or moving the selector does not execute a command.
            connect(combo, qOverload<int>(&QComboBox::activated), this,
                    [this, id](int) { emit Execute(id); });
            if (id == CmdPanelSelector)
                m_selector = combo;
            break;
        }
        case ControlType::SplitButton:
        case ControlType::Popup: {
            QAction *action = MakeAction(control, toolbar);
            auto *menu = new QMenu(toolbar);
            menu->setProperty(kIdProperty, control.Id);
            connect(menu, &QMenu::aboutToShow, this, &CommandBar::RefreshStates);
            AddEntries(menu, control.Entries);
            action->setMenu(menu);
            // With MenuButtonPopup the main part of the button executes the command and the arrow
            // opens the menu; with InstantPopup a press opens the menu at once.
            action->setProperty(kPopupModeProperty, control.Type == ControlType::SplitButton
                                                        ? QToolButton::MenuButtonPopup
                                                        : QToolButton::InstantPopup);
            if (control.IconSize != iconSize)
                action->setProperty(kIconSizeProperty, control.IconSize);
            toolbar->addAction(action);
            // Must follow addAction, because the button does not exist until the action is on the
            // toolbar.
            DressButton(toolbar, action);
            break;
        }
        case ControlType::Button:
        default:
            toolbar->addAction(MakeAction(control, toolbar));
            break;
        }
    }
    RefreshStates();
}

// Several actions may share an id, for example a menu entry and a toolbar button. They come in the
// order they were made.
QList<QAction *> CommandBar::FindControls(int id) const
{
    QList<QAction *> found;
    for (const QPointer<QAction> &a : m_actions)
        if (a != nullptr && ControlId(a) == id && !a->property("veltoraDropped").toBool())
            found.append(a);
    return found;
}

QAction *CommandBar::FindControl(int id) const
{
    const QList<QAction *> found = FindControls(id);
    return found.isEmpty() ? nullptr : found.first();
}

// Separators are not counted: with A, a separator, B and C, position 2 is B. Hidden controls do
// count.
QAction *CommandBar::ToolbarControl(const QString &objectName, int position) const
{
    if (position < 1)
        return nullptr;
    int at = 0;
    for (QToolBar *row : ToolbarRows(objectName)) {
        for (QAction *a : row->actions()) {
            if (a->isSeparator())
                continue;
            if (++at == position)
                return a;
        }
    }
    return nullptr;
}

// Does nothing for actions without an id or before a state provider is set, so RefreshStates has
// to run after the provider is installed.
void CommandBar::ApplyState(QAction *action)
{
    const int id = ControlId(action);
    if (id == 0 || !m_stateOf)
        return;
    const CommandState state = m_stateOf(id);
    if (state.Checkable) {
        // Must come before setChecked, which an action that is not checkable ignores. Setting the
        // tick from code does not emit `triggered`, so no command runs.
        action->setCheckable(true);
        action->setChecked(state.Checked);
    }
    action->setEnabled(state.Enabled);
}

void CommandBar::RefreshStates()
{
    // Drops the entries of deleted actions, which would otherwise pile up with each rebuild.
    m_actions.removeAll(QPointer<QAction>());
    for (const QPointer<QAction> &a : m_actions)
        if (a != nullptr && !a->property("veltoraDropped").toBool())
            ApplyState(a);
}

} // namespace ui
