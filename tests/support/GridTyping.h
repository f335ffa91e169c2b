#pragma once
// Typing into a property grid as the user does, for the window tests: a
// click on a row's value opens its editor, which takes the keyboard focus,
// and keys are typed over its text. No Enter: what commits the value (a
// click elsewhere, a key, a command) is the test's own step. The window must
// be the active one (testsupport::ShowActive), or the editor gets no focus.

#include "model/gui/PropertyGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>

namespace testsupport
{

// The editor the click opened on the row, or nullptr when none took the
// focus.
inline QWidget *OpenRowEditor(ui::PropertyGrid &grid, QTreeWidgetItem *row)
{
    QTreeWidget *tree = grid.tree();
    tree->scrollToItem(row);
    const QPoint value(tree->header()->sectionViewportPosition(1) + 8,
                       tree->visualItemRect(row).center().y());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, value);
    QWidget *editor = QApplication::focusWidget();
    return editor != nullptr && editor->parentWidget() == tree->viewport() ? editor : nullptr;
}

// The editor's whole text selected and `text` typed over it, key by key.
inline void TypeOver(QWidget *editor, const QString &text)
{
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
}

} // namespace testsupport
