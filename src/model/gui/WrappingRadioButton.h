#pragma once
// Options whose captions are long sentences (the ground types and classes
// of use of the seismic input) would make their window wider than a small
// screen. A WrappingRadioButton breaks its caption between words over more
// lines when its layout gives it less width than the caption needs on one,
// and asks for the height those lines take; the indicator stays beside the
// first line. A caption that fits is drawn as any option's.

#include <QRadioButton>
#include <QStyleOptionButton>

namespace model
{

class WrappingRadioButton : public QRadioButton
{
    Q_OBJECT
  public:
    explicit WrappingRadioButton(QWidget *parent = nullptr);

    // Pixels left of the caption (the indicator and its spacing) and the
    // room for the caption in a button `width` pixels wide.
    int TextLeft() const;
    int TextRoom(int width) const { return width - TextLeft(); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // Least: as wide as the caption's widest word, one line high.
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

  private:
    // The caption's size laid out in `room` pixels, mnemonics drawn.
    QSize TextSize(int room) const;
    // The caption takes more than one line at the present width.
    bool Wraps() const;
    // The style's option of a button of one line, at the top of this one.
    QStyleOptionButton FirstLine() const;
    // Where the caption's lines are drawn.
    QRect CaptionRect() const;
};

} // namespace model
