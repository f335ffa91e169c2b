#pragma once
// The toolbar pictures, drawn by the program itself so that they look the
// same on every desktop: one QIcon per picture name of the command table.

#include <QIcon>
#include <QString>

namespace ui
{

// The picture of a command table icon name ("new", "open", ...); a null icon
// for an unknown or empty name.
QIcon CommandIcon(const QString &name);

} // namespace ui
