/*
 * Paints rows of full stops across the gaps that leader tabs leave in a laid-out text document. A
 * paint first lets QTextEdit draw the text, then walks the blocks that meet the repainted area,
 * measures their gaps from the text layout and fills them. The gaps are measured again at each
 * paint, so no stored positions have to follow a change of text or width.
 */
#include "report/gui/ReportTextView.h"

#include "report/gui/RtfDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>

#include <cmath>

namespace report
{

namespace
{

// position counts from the start of the block but a fragment's position from the start of the
// document, hence the subtraction. A position inside no fragment gets the block's own character
// font.
QFont FontAt(const QTextBlock &block, int position)
{
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (f.isValid() && position >= f.position() - block.position() &&
            position < f.position() - block.position() + f.length())
            return f.charFormat().font();
    }
    return block.charFormat().font();
}

void DrawDots(QPainter &painter, const DotLeaderSpan &span, const QPaintDevice *device)
{
    const QFontMetricsF metrics(span.Font, device);
    const qreal step = metrics.horizontalAdvance(QLatin1Char('.'));
    if (step <= 0)
        return;
    // A third of a dot clear of the label; as many dots as the room holds.
    const qreal first = span.Left + step / 3;
    // Rounding down keeps the last dot clear of the text after the tab: with Left 10, Right 30 and
    // a step of 3, first is 11 and floor(19 / 3) gives 6 dots, ending at 29.
    const int count = static_cast<int>(std::floor((span.Right - first) / step));
    if (count < 1)
        return;
    painter.setFont(span.Font);
    painter.drawText(QPointF(first, span.Baseline), QString(count, QLatin1Char('.')));
}

} // namespace

std::vector<DotLeaderSpan> DotLeaderSpans(const QTextBlock &block)
{
    std::vector<DotLeaderSpan> spans;
    const QTextLayout *layout = block.layout();
    if (layout == nullptr || layout->lineCount() == 0 ||
        block.blockFormat().property(LeaderTabsProperty).toList().isEmpty())
        return spans;
    const QString text = block.text();
    const QPointF origin = layout->position();
    for (int i = text.indexOf(QLatin1Char('\t')); i >= 0;
         i = text.indexOf(QLatin1Char('\t'), i + 1)) {
        const QTextLine line = layout->lineForTextPosition(i);
        if (!line.isValid())
            continue;
        const qreal left = line.cursorToX(i);
        // The caret position after the tab is where the following text starts, so the two
        // positions bound the gap.
        const qreal right = line.cursorToX(i + 1);
        if (right <= left)
            continue;
        spans.push_back({origin.x() + left, origin.x() + right,
                         origin.y() + line.y() + line.ascent(), FontAt(block, i)});
    }
    return spans;
}

ReportTextView::ReportTextView(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
}

void ReportTextView::paintEvent(QPaintEvent *event)
{
    QTextEdit::paintEvent(event);
    QPainter painter(viewport());
    // Layout positions count from the top of the document, so the painter is shifted back by the
    // scroll values and the repainted rectangle forward by them.
    const QPointF offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.translate(-offset);
    painter.setPen(palette().color(QPalette::Text));
    const QRectF shown = QRectF(event->rect()).translated(offset);
    const QAbstractTextDocumentLayout *layout = document()->documentLayout();
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const QRectF box = layout->blockBoundingRect(b);
        if (box.bottom() < shown.top())
            continue;
        // Blocks run from top to bottom, so the ones after this are below the area too.
        if (box.top() > shown.bottom())
            break;
        for (const DotLeaderSpan &span : DotLeaderSpans(b))
            DrawDots(painter, span, viewport());
    }
}

} // namespace report
