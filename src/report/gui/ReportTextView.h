#pragma once
// The text view of the report windows: a read-only QTextEdit that also draws
// the dot leaders of the report's value lines. The report leaves the dots to
// its reader (a right tab stop with a dot leader, "\tldot"); Qt's tab stops
// have no leader, so the view fills the room each such tab leaves with full
// stops in the font of the text there, after the text is drawn.

#include <QFont>
#include <QTextBlock>
#include <QTextEdit>

#include <vector>

namespace report
{

// The room a tab to a stop with a dot leader leaves in a laid-out block, in
// document coordinates: from the end of the text before the tab to the start
// of the text after it, on the line's baseline, and the font to draw the
// dots in. None for a block without leader stops (RtfDocument.h) or not yet
// laid out.
struct DotLeaderSpan {
    qreal Left = 0, Right = 0, Baseline = 0;
    QFont Font;
};
std::vector<DotLeaderSpan> DotLeaderSpans(const QTextBlock &block);

class ReportTextView : public QTextEdit
{
  public:
    explicit ReportTextView(QWidget *parent = nullptr);

  protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace report
