#pragma once
// Windows inside the screen. A window's default size comes from its design
// or from its layout at the desktop's font; on a small or scaled screen it
// may exceed the room the desktop leaves for windows (the screen's available
// area, without panels and taskbars). Every top-level window is therefore
// fitted when it is shown: made no larger than that area, as far as its
// minimum size allows, and moved wholly inside it, the frame the desktop
// draws around it, title bar included, inside too. A window whose contents
// cannot shrink that far shows them in a scroll area (ScrollingContents).
//
// Until the desktop has framed a window, its frame is a guess (that of the
// window's parent, or a title bar of the style's height), and a move may
// place the window's own rectangle or its frame's corner, as the window
// system decides; each window is therefore fitted once more when the
// desktop has framed it after it is shown, with the frame it really has,
// and moved inside the area if its frame stands out of it, the main window
// that the window manager placed too.
//
// Qt centres a dialog on its parent and keeps the dialog's own rectangle
// inside the screen, not its title bar: a tall dialog over a window at the
// top of the screen would open with its title bar above the screen. Such a
// dialog is brought inside once Qt has centred it.

#include <QMargins>
#include <QRect>

class QScrollArea;
class QWidget;

namespace model
{

// The outer rectangle `window` (frame included) made no larger than `area`
// and then moved inside it by the least distance; a window already inside
// is left as it is.
QRect FitInsideArea(QRect window, const QRect &area);

// The frame the desktop draws, or will draw, around a top-level window:
// its own once the desktop has framed it, else that of its parent's window
// or of any framed window, else (no window framed yet, or a desktop that
// does not say) a title bar of the style's height. None for a splash or a
// window without a frame.
QMargins WindowFrame(const QWidget *window);

// Fits a top-level widget to the available area of its screen now: shrinks
// it (a fixed-size window too, never below its layout's minimum) and moves
// it inside, frame included. A window that is no dialog and has no place of
// its own is left where the window manager puts it, and a dialog not yet
// shown where Qt will centre it. Used on every show (FitWindowsToScreen)
// and by a window that grows while shown.
void FitToScreen(QWidget *window);

// Installs once, on the running application, the filter that fits every
// normal window, dialog, tool window and splash when it is shown. Menus,
// lists and tool tips are the style's own business.
void FitWindowsToScreen();

// Lays `contents` into `window` (which has no layout yet) inside a scroll
// area without a frame: the scroll bars show only when the window is
// smaller than its contents, on a screen too small for them.
QScrollArea *ScrollingContents(QWidget *window, QWidget *contents);

// Gives a window built by ScrollingContents the fixed size that shows its
// contents whole, then fits it to its screen, where it may end smaller and
// scroll. Run again when the contents grow or shrink.
void FixToContents(QWidget *window, const QScrollArea *area);

} // namespace model
