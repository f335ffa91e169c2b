#pragma once
// What a user does in the main window's editor, for the window tests: types
// a value into a grid row and commits it, picks a level in the selector.

#include "ui/gui/CommandBar.h"
#include "ui/gui/MainForm.h"
#include "ui/gui/PropertyGrid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace griddriver
{

inline QTreeWidgetItem *Row(ui::PropertyGrid *grid, int id)
{
    for (QTreeWidgetItemIterator it(grid->tree()); *it != nullptr; ++it)
        if (ui::PropertyGrid::Id(*it) == id)
            return *it;
    return nullptr;
}

inline QString Shown(ui::PropertyGrid *grid, int id)
{
    QTreeWidgetItem *row = Row(grid, id);
    return row == nullptr ? QStringLiteral("<none>") : ui::PropertyGrid::ValueText(row);
}

inline void Type(ui::PropertyGrid *grid, int id, const QString &typed)
{
    QTreeWidgetItem *row = Row(grid, id);
    ASSERT_NE(row, nullptr) << id;
    grid->CommitUserValue(row, typed);
}

// The selector's entry: 1 no wall, k + 2 storey panel k, then the gable.
inline void Choose(ui::MainForm &form, int entry)
{
    form.commandBar()->PanelSelector()->setCurrentIndex(entry - 1);
    form.ExecuteCommand(ui::CmdPanelSelector);
}

} // namespace griddriver
