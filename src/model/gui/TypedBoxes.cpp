#include "model/gui/TypedBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace model
{

TypedBoxes::TypedBoxes(QWidget *window) : QObject(window) {}

void TypedBoxes::Add(std::initializer_list<QLineEdit *> boxes, When when, Take take)
{
    const std::size_t value = values_.size();
    values_.push_back({when, std::move(take)});
    for (QLineEdit *edit : boxes) {
        const std::size_t index = boxes_.size();
        boxes_.push_back({edit, value, false, {}});
        connect(edit, &QLineEdit::textEdited, this, [this, index](const QString &text) {
            boxes_[index].Typed = true;
            boxes_[index].Edited = text;
        });
        // The program's own writing of the box (the user's edit comes with
        // its text, in whichever order Qt sends the two signals).
        connect(edit, &QLineEdit::textChanged, this, [this, index](const QString &text) {
            if (text != boxes_[index].Edited)
                boxes_[index].Typed = false;
        });
        connect(edit, &QLineEdit::returnPressed, this, [this, value] {
            if (values_[value].Trigger == When::Enter || IsTyped(value))
                TakeValue(value);
        });
        if (when == When::EnterOrLeave)
            edit->installEventFilter(this);
    }
}

void TypedBoxes::AddButton(QAbstractButton *button)
{
    buttons_.push_back(button);
}

TypedBoxes::Box *TypedBoxes::Find(const QObject *edit)
{
    const auto at =
        std::find_if(boxes_.begin(), boxes_.end(), [edit](const Box &b) { return b.Edit == edit; });
    return at == boxes_.end() ? nullptr : &*at;
}

const TypedBoxes::Box *TypedBoxes::Find(const QObject *edit) const
{
    return const_cast<TypedBoxes *>(this)->Find(edit);
}

bool TypedBoxes::Typed(const QLineEdit *box) const
{
    const Box *b = Find(box);
    return b != nullptr && b->Typed;
}

void TypedBoxes::Forget(QLineEdit *box)
{
    if (Box *b = Find(box))
        b->Typed = false;
}

bool TypedBoxes::IsTyped(std::size_t value) const
{
    return std::any_of(boxes_.begin(), boxes_.end(),
                       [value](const Box &b) { return b.Value == value && b.Typed; });
}

bool TypedBoxes::TakeValue(std::size_t value)
{
    // Untyped first: the take writes the boxes, and a refusal must not be
    // taken again by the next button.
    for (Box &b : boxes_)
        if (b.Value == value)
            b.Typed = false;
    return values_[value].TakeText();
}

bool TypedBoxes::TakeTyped()
{
    bool all = true;
    for (std::size_t value = 0; value < values_.size(); ++value)
        if (IsTyped(value) && !TakeValue(value))
            all = false;
    return all;
}

bool TypedBoxes::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    const Box *b = Find(watched);
    if (b == nullptr || !b->Typed)
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    // A box's own context menu does not leave it, nor does another window
    // coming to the front (a message, another program): the box keeps its
    // text and the focus comes back to it. A window being closed takes
    // nothing either.
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ||
        !b->Edit->window()->isVisible())
        return false;
    // The focus is already on the widget that takes it: a click on a button
    // that takes the boxes itself takes this one after the click.
    if (reason == Qt::MouseFocusReason) {
        auto *to = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
        if (to != nullptr && std::find(buttons_.begin(), buttons_.end(), to) != buttons_.end())
            return false;
    }
    TakeValue(b->Value);
    return false;
}

} // namespace model
