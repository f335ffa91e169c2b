#pragma once
// Frames whose contents are placed by hand: the title of a QGroupBox stands
// across its top edge, and a control placed at a fixed distance below that
// edge covers the title's lower part (its descenders) once the title's font
// is larger than the distance allows.

class QGroupBox;

namespace model
{

// The first row, in pixels from the frame's top, below a title in the
// frame's font, whether its title is set yet or comes later.
int BelowTitle(const QGroupBox *frame);

} // namespace model
