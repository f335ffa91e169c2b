#pragma once
// The rows of the main window's Standard toolbar, top to bottom: the
// toolbar itself and the rows it goes on over on a narrow window.

#include <QList>
#include <QMainWindow>
#include <QToolBar>

#include <algorithm>

namespace testsupport
{

inline QList<QToolBar *> StandardToolbarRows(const QMainWindow &window)
{
    QList<QToolBar *> rows;
    for (QToolBar *bar : window.findChildren<QToolBar *>())
        if (bar->objectName().startsWith(QStringLiteral("StandardToolbar")) && bar->isVisible())
            rows.append(bar);
    std::sort(rows.begin(), rows.end(), [](const QToolBar *a, const QToolBar *b) {
        return a->geometry().top() < b->geometry().top();
    });
    return rows;
}

} // namespace testsupport
