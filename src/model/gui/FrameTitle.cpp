#include "model/gui/FrameTitle.h"

#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace model
{

namespace
{

QStyleOptionGroupBox TitleOption(const QGroupBox *frame, const QString &text)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = text;
    option.lineWidth = 1;
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    if (frame->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    return option;
}

QRect LabelRect(const QGroupBox *frame, const QString &text)
{
    const QStyleOptionGroupBox option = TitleOption(frame, text);
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                          frame);
}

// Height of one more title line.
int LineStep(const QGroupBox *frame)
{
    return frame->fontMetrics().lineSpacing();
}

} // namespace

int WrappingTitleFrame::TitleLeft() const
{
    return std::max(0, LabelRect(this, QStringLiteral("Ag")).left());
}

int WrappingTitleFrame::TitleRoom(int width) const
{
    // As much room on the right as the style leaves on the left.
    return width - 2 * TitleLeft();
}

QStringList WrappingTitleFrame::TitleLines(int width) const
{
    const QString text = title();
    const QFontMetrics fm = fontMetrics();
    const int room = TitleRoom(width);
    if (text.isEmpty() || fm.horizontalAdvance(text) <= room)
        return {text};
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (line.isEmpty() || fm.horizontalAdvance(longer) <= room) {
            line = longer;
        } else {
            lines << line;
            line = word;
        }
    }
    lines << line;
    return lines;
}

void WrappingTitleFrame::paintEvent(QPaintEvent *event)
{
    const QStringList lines = TitleLines(width());
    if (lines.size() <= 1) {
        QGroupBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    const int step = LineStep(this);
    // Every line but the last where the style puts a one-line title, each
    // a line lower than the one before.
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QRect label = LabelRect(this, lines[i]).translated(0, i * step);
        style()->drawItemText(&painter, label,
                              Qt::TextShowMnemonic | Qt::AlignLeft | int(alignment()), palette(),
                              isEnabled(), lines[i], QPalette::WindowText);
    }
    // The last line with the frame, as the style draws a frame whose title
    // is that line, lowered by the lines above it.
    const int lower = (static_cast<int>(lines.size()) - 1) * step;
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.text = lines.last();
    option.rect = QRect(0, 0, width(), std::max(0, height() - lower));
    painter.translate(0, lower);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

int BelowTitle(const QGroupBox *frame, int width)
{
    const QString text = frame->title().isEmpty() ? QStringLiteral("Ag") : frame->title();
    int below = LabelRect(frame, text).bottom() + 1;
    if (const auto *wrapping = qobject_cast<const WrappingTitleFrame *>(frame)) {
        const auto lines = wrapping->TitleLines(width < 0 ? frame->width() : width).size();
        below += (static_cast<int>(lines) - 1) * LineStep(frame);
    }
    return below;
}

} // namespace model
