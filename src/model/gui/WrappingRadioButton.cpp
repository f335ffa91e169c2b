#include "model/gui/WrappingRadioButton.h"

#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace model
{

namespace
{

constexpr int TextFlags = Qt::TextWordWrap | Qt::TextShowMnemonic;

} // namespace

WrappingRadioButton::WrappingRadioButton(QWidget *parent) : QRadioButton(parent)
{
    // Its height follows its width; the lines it takes may not be cut.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum, QSizePolicy::RadioButton);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrappingRadioButton::TextLeft() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this).left() -
           option.rect.left();
}

QSize WrappingRadioButton::TextSize(int room) const
{
    return fontMetrics()
        .boundingRect(QRect(0, 0, std::max(room, 1), 100000), Qt::AlignLeft | TextFlags, text())
        .size();
}

int WrappingRadioButton::heightForWidth(int width) const
{
    // The style's height for one line, and a line more for each line the
    // caption wraps onto.
    const int oneLine = QRadioButton::sizeHint().height();
    const int lines = TextSize(TextRoom(width)).height();
    return oneLine + std::max(0, lines - fontMetrics().height());
}

QSize WrappingRadioButton::minimumSizeHint() const
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    int widest = 0;
    for (const QString &word : text().split(space, Qt::SkipEmptyParts))
        widest = std::max(widest, fontMetrics().size(Qt::TextShowMnemonic, word).width());
    // A little more than the widest word: what the style adds around a
    // caption on one line.
    const int chrome =
        QRadioButton::sizeHint().width() - fontMetrics().size(Qt::TextShowMnemonic, text()).width();
    return {std::max(chrome, 0) + widest, QRadioButton::sizeHint().height()};
}

bool WrappingRadioButton::Wraps() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    return fontMetrics().size(Qt::TextShowMnemonic, text()).width() > contents.width();
}

QStyleOptionButton WrappingRadioButton::FirstLine() const
{
    QStyleOptionButton first;
    initStyleOption(&first);
    first.rect.setHeight(QRadioButton::sizeHint().height());
    return first;
}

QRect WrappingRadioButton::CaptionRect() const
{
    // The first line where the style puts the caption of a button of one
    // line; the further lines below it.
    const QStyleOptionButton first = FirstLine();
    const QRect line = style()->subElementRect(QStyle::SE_RadioButtonContents, &first, this);
    const int top = line.top() + (line.height() - fontMetrics().height()) / 2;
    const QRect room(line.left(), top, TextRoom(width()), height() - top);
    return fontMetrics().boundingRect(room, Qt::AlignLeft | Qt::AlignTop | TextFlags, text());
}

void WrappingRadioButton::paintEvent(QPaintEvent *event)
{
    if (!Wraps()) {
        QRadioButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton indicator = FirstLine();
    indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &indicator, this);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);
    const QRect caption = CaptionRect();
    painter.drawItemText(caption, Qt::AlignLeft | Qt::AlignTop | TextFlags, indicator.palette,
                         isEnabled(), text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = caption;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrappingRadioButton::hitButton(const QPoint &pos) const
{
    if (!Wraps())
        return QRadioButton::hitButton(pos);
    // The indicator and every line of the caption.
    const QStyleOptionButton first = FirstLine();
    return style()->subElementRect(QStyle::SE_RadioButtonIndicator, &first, this).contains(pos) ||
           CaptionRect().contains(pos);
}

} // namespace model
