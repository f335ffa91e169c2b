// An option whose caption is a long sentence: in a frame narrower than the
// caption it goes on over more lines, its layout gives it the height they
// take, and a click on any of its lines selects it; in a frame wide enough
// it stands on one line at the height of any option.

#include "model/gui/WrappingRadioButton.h"

#include "support/Waits.h"

#include <QApplication>
#include <QButtonGroup>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{

void Click(QWidget *w, QPoint at)
{
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

} // namespace

TEST(WrappingRadioButton, LongCaptionGoesOnOverLinesThatAllSelectIt)
{
    QWidget frame;
    auto *layout = new QVBoxLayout(&frame);
    auto *other = new QRadioButton(QStringLiteral("II: Edifici ordinari"));
    auto *option = new model::WrappingRadioButton;
    option->setText(QStringLiteral("III: Edifici importanti in relazione alle conseguenze di un "
                                   "eventuale collasso [scuole, teatri,...]"));
    QButtonGroup group;
    group.addButton(other);
    group.addButton(option);
    other->setChecked(true);
    layout->addWidget(other);
    layout->addWidget(option);
    const int oneLine = QRadioButton(option->text()).sizeHint().height();

    // Wide enough: one line, as any option.
    frame.resize(layout->sizeHint().width() + 20, layout->sizeHint().height());
    frame.show();
    testsupport::Settle();
    EXPECT_EQ(option->height(), oneLine);

    // A third of that: three lines or more, all inside the option.
    frame.setFixedWidth(frame.width() / 3);
    frame.setFixedHeight(frame.heightForWidth(frame.width()));
    testsupport::Settle();
    const int line = option->fontMetrics().lineSpacing();
    EXPECT_GE(option->height(), oneLine + 2 * line);
    EXPECT_GE(option->width(), option->minimumSizeHint().width());

    // A click on the caption's last line selects it.
    Click(option, QPoint(option->TextLeft() + 2, option->height() - line / 2 - 1));
    EXPECT_TRUE(option->isChecked());
}
