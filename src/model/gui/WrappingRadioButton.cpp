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

void WrappingRadioButton::paintEvent(QPaintEvent *event)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    if (fontMetrics().size(Qt::TextShowMnemonic, text()).width() <= contents.width()) {
        QRadioButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    // The indicator and the first line stand where the style puts them on a
    // button of one line; the further lines follow below.
    QStyleOptionButton first = option;
    first.rect.setHeight(QRadioButton::sizeHint().height());
    QStyleOptionButton indicator = first;
    indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &first, this);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);
    const QRect line = style()->subElementRect(QStyle::SE_RadioButtonContents, &first, this);
    const int top = line.top() + (line.height() - fontMetrics().height()) / 2;
    const QRect text(contents.left(), top, contents.width(), height() - top);
    painter.drawItemText(text, Qt::AlignLeft | Qt::AlignTop | TextFlags, option.palette,
                         isEnabled(), this->text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect =
            painter.boundingRect(text, Qt::AlignLeft | Qt::AlignTop | TextFlags, this->text());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrappingRadioButton::hitButton(const QPoint &pos) const
{
    // Every line of the caption is part of the button.
    return rect().contains(pos);
}

} // namespace model
