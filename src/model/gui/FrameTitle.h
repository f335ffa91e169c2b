#pragma once
// Frames whose contents are placed by hand: the title of a QGroupBox stands
// across its top edge, and a control placed at a fixed distance below that
// edge covers the title's lower part (its descenders) once the title's font
// is larger than the distance allows. A title longer than its frame is wide
// (a mechanism's caption on a small screen) would be cut at the frame's
// right edge: a WrappingTitleFrame breaks it between words instead.

#include <QGroupBox>
#include <QStringList>

namespace model
{

// A frame whose title goes on over further lines, broken between words,
// when the frame is narrower than the title: each line drawn as the style
// draws a one-line title, the frame lowered under the last. A title that
// fits is drawn by the style as it stands. A single word wider than the
// frame keeps a line of its own and is cut.
class WrappingTitleFrame : public QGroupBox
{
    Q_OBJECT
  public:
    using QGroupBox::QGroupBox;

    // The title's lines in a frame `width` pixels wide; one line (the title
    // as it stands) when it fits or is empty.
    QStringList TitleLines(int width) const;
    // Pixels left of a title line, and the widest line the frame takes at
    // `width`.
    int TitleLeft() const;
    int TitleRoom(int width) const;

  protected:
    void paintEvent(QPaintEvent *event) override;
};

// The first row, in pixels from the frame's top, below a title in the
// frame's font, whether its title is set yet or comes later. For a
// WrappingTitleFrame, below all the lines of its title at a frame width of
// `width` pixels (its present width when negative).
int BelowTitle(const QGroupBox *frame, int width = -1);

} // namespace model
