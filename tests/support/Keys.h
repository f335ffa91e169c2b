#pragma once
// Key presses as the user makes them: sent to the widget with the focus
// through the application, so that a key the widget leaves unhandled goes on
// to its parents and its window (a dialog's default button, a window's own
// key handling).

#include "support/Waits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

namespace testsupport
{

inline void PressKey(QWidget *target, Qt::Key key, const QString &text = {},
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// Gives `box` the focus, selects its whole text, types `text` over it one
// key at a time and ends with Enter.
inline void TypeAndEnter(QWidget *box, const QString &text)
{
    box->setFocus(Qt::OtherFocusReason);
    PressKey(box, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    for (const QChar c : text)
        PressKey(box, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c));
    PressKey(box, Qt::Key_Return, QStringLiteral("\r"));
}

// Clicks into `box`, types `text` over its whole text key by key, and leaves
// it without Enter.
inline void TypeOver(QLineEdit *box, const QString &text)
{
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
}

// A left click on `button`, as from the mouse: the button takes the focus
// on the press and acts on the release. A push button is clicked in its
// middle, a check box or option button on its mark, at its left end (its
// middle may lie beyond its text, where it takes no click).
inline void Click(QAbstractButton *button)
{
    const bool marked = button->isCheckable() && qobject_cast<QPushButton *>(button) == nullptr;
    const int half = button->height() / 2;
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
                      marked ? QPoint(half, half) : button->rect().center());
}

} // namespace testsupport
