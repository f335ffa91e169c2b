#include "ui/gui/CommandBar.h"

#include "ui/gui/CommandIcons.h"

#include <QAction>
#include <QComboBox>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace ui
{

namespace
{

const char *kIdProperty = "veltoraCommandId";

QString Q(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

int ControlId(const QAction *action)
{
    return action != nullptr ? action->property(kIdProperty).toInt() : 0;
}

CommandBar::CommandBar(QMainWindow *window) : QObject(window), m_window(window) {}

QAction *CommandBar::MakeAction(const BarControl &control, QObject *parent)
{
    auto *action = new QAction(Q(control.Caption), parent);
    action->setProperty(kIdProperty, control.Id);
    const QString tip = Q(StripAccessKeys(control.Caption));
    action->setToolTip(tip);
    action->setStatusTip(tip);
    if (const CommandInfo *info = FindCommand(control.Id)) {
        if (info->Icon[0] != '\0')
            action->setIcon(CommandIcon(QString::fromLatin1(info->Icon)));
        if (info->Shortcut[0] != '\0')
            action->setShortcut(QKeySequence(QString::fromLatin1(info->Shortcut)));
        action->setCheckable(info->Checked != nullptr);
    }
    // Popups have no command of their own, but executing them is harmless.
    const int id = control.Id;
    connect(action, &QAction::triggered, this, [this, id]() { emit Execute(id); });
    Track(action);
    return action;
}

void CommandBar::Track(QAction *action)
{
    m_actions.append(action);
}

void CommandBar::AddEntries(QMenu *menu, const std::vector<BarControl> &entries)
{
    for (const BarControl &entry : entries) {
        if (entry.GroupStart && !menu->isEmpty())
            menu->addSeparator();
        if (entry.Type == ControlType::Popup) {
            QMenu *sub = menu->addMenu(Q(entry.Caption));
            sub->menuAction()->setProperty(kIdProperty, entry.Id);
            Track(sub->menuAction());
            connect(sub, &QMenu::aboutToShow, this, &CommandBar::RefreshStates);
            AddEntries(sub, entry.Entries);
        } else {
            menu->addAction(MakeAction(entry, menu));
        }
    }
}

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
        m_toolbars.append(toolbar);
    }
    FillToolbar(toolbar, controls, iconSize);
    return toolbar;
}

void CommandBar::FillToolbar(QToolBar *toolbar, const std::vector<BarControl> &controls,
                             int iconSize)
{
    if (!toolbar->actions().isEmpty()) {
        DropActionsUnder(toolbar);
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
            action->setProperty(kIdProperty, control.Id);
            Track(action);
            const int id = control.Id;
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
            toolbar->addAction(action);
            if (auto *button = qobject_cast<QToolButton *>(toolbar->widgetForAction(action))) {
                button->setPopupMode(control.Type == ControlType::SplitButton
                                         ? QToolButton::MenuButtonPopup
                                         : QToolButton::InstantPopup);
                if (control.IconSize != iconSize)
                    button->setIconSize(QSize(control.IconSize, control.IconSize));
            }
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

QAction *CommandBar::ToolbarControl(const QString &objectName, int position) const
{
    QToolBar *toolbar = m_window->findChild<QToolBar *>(objectName);
    if (toolbar == nullptr || position < 1)
        return nullptr;
    int at = 0;
    for (QAction *a : toolbar->actions()) {
        if (a->isSeparator())
            continue;
        if (++at == position)
            return a;
    }
    return nullptr;
}

void CommandBar::ApplyState(QAction *action)
{
    const int id = ControlId(action);
    if (id == 0 || !m_stateOf)
        return;
    const CommandState state = m_stateOf(id);
    if (state.Checkable) {
        action->setCheckable(true);
        action->setChecked(state.Checked);
    }
    action->setEnabled(state.Enabled);
}

void CommandBar::RefreshStates()
{
    m_actions.removeAll(QPointer<QAction>());
    for (const QPointer<QAction> &a : m_actions)
        if (a != nullptr && !a->property("veltoraDropped").toBool())
            ApplyState(a);
}

} // namespace ui
