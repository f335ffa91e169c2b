#pragma once
// Small helpers shared by the seismic input windows: their layouts given in
// twips (15 to a pixel at 96 dpi), numbers shown with the user's decimal
// separator, and the read-only look of a box.

#include <QRect>
#include <QSize>
#include <QString>

class QLineEdit;
class QWidget;

namespace seismic
{

inline constexpr int TwipsPerPixel = 15;

inline QRect Twips(int left, int top, int width, int height)
{
    return QRect(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel,
                 height / TwipsPerPixel);
}
inline QSize TwipsSize(int width, int height)
{
    return QSize(width / TwipsPerPixel, height / TwipsPerPixel);
}

// value with a fixed pattern ("0", "0.00", "0.000", ...) and the separator.
QString ShownNumber(double value, const char *pattern, char separator);
// value as the pattern shows it (rounded to its decimals).
float RoundedAs(double value, const char *pattern);

// Makes every push button of a window neither its default nor an automatic
// default one, so that Enter in a box only validates that box and never
// presses a button (a dialog makes its first button the default otherwise).
// Called once the window's buttons are built.
void NoDefaultButtons(QWidget *window);

// Read-only with the button-face background and grey text, or editable with
// the normal window colours.
void LockBox(QLineEdit *box, bool locked);

} // namespace seismic
