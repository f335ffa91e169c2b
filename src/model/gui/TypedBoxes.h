#pragma once
// The boxes of a window whose typed text becomes a value only when the
// window takes it: on Enter, and for some boxes also when the box is left.
// A user who types a value and then confirms the window with its button,
// without Enter, has given that value all the same: the button takes every
// box typed in since it last took its value, with the box's own check, the
// one Enter makes, before it confirms anything. A box that refuses its text
// (with its own warning and reset text, as on Enter) leaves the window open.
//
// A box counts as typed from the user's first edit until it takes its value
// or the program writes another text into it (a value measured, a choice
// that sets it), so a text the program shows is never taken back as typed.
//
// A box is left when the focus goes to another widget of its window, by the
// mouse or the keyboard; another window coming to the front (a message,
// another program) or its window closing does not leave it. A box taken on
// leaving is not taken when the mouse moves the focus to one of the
// window's buttons that take the boxes themselves (AddButton): the button's
// click takes it. Its warning then comes after the click instead of in the
// middle of it, and a refusal stops the button's action.

#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace model
{

class TypedBoxes : public QObject
{
    Q_OBJECT
  public:
    // A box's own taking of its text, as Enter runs it: the check, then the
    // value stored, or the warning and the box's reset text. False when the
    // text was refused.
    using Take = std::function<bool()>;
    enum class When {
        Enter,        // Enter only, typed or not; leaving the box takes nothing
        EnterOrLeave, // Enter or leaving the box, once typed in
    };

    explicit TypedBoxes(QWidget *window);

    // One value typed over one or more boxes (a site's latitude and longitude
    // found together): typing in any of them makes the value typed, and one
    // Take reads them all.
    void Add(std::initializer_list<QLineEdit *> boxes, When when, Take take);
    void Add(QLineEdit *box, When when, Take take) { Add({box}, when, std::move(take)); }
    // A button that takes the typed boxes in its own action (TakeTyped).
    void AddButton(QAbstractButton *button);

    // Typed in since the box last took its value or the program last wrote it.
    bool Typed(const QLineEdit *box) const;
    // The typed text of the box is dropped: another choice has replaced it.
    void Forget(QLineEdit *box);
    // Takes every typed value, in the order the boxes were added; false when
    // any of them refused its text.
    bool TakeTyped();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    struct Box {
        QLineEdit *Edit = nullptr;
        std::size_t Value = 0; // index into values_
        bool Typed = false;
        QString Edited; // the text of the user's last edit
    };
    struct Value {
        When Trigger = When::Enter;
        Take TakeText;
    };

    Box *Find(const QObject *edit);
    const Box *Find(const QObject *edit) const;
    bool IsTyped(std::size_t value) const;
    bool TakeValue(std::size_t value);

    std::vector<Box> boxes_;
    std::vector<Value> values_;
    std::vector<QAbstractButton *> buttons_;
};

} // namespace model
