#include "model/gui/FrameTitle.h"

#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace model
{

int BelowTitle(const QGroupBox *frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title().isEmpty() ? QStringLiteral("Ag") : frame->title();
    option.lineWidth = 1;
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    if (frame->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    return frame->style()
               ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame)
               .bottom() +
           1;
}

} // namespace model
