/*
 * Turns numbers into the text shown in input boxes, rounds them the same way, and sets the Enter
 * and read-only behaviour of widgets.
 */
#include "seismic/gui/SeismicBoxes.h"

#include "model/Format.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace seismic
{

QString ShownNumber(double value, const char *pattern, char separator)
{
    std::string text = model::FormatDot(value, pattern);
    for (char &c : text)
        if (c == '.')
            c = separator;
    return QString::fromStdString(text);
}

float RoundedAs(double value, const char *pattern)
{
    // Going through the text makes the result equal what a box shows: 1.234 with "0.00" gives
    // 1.23.
    return model::ParseDot(model::FormatDot(value, pattern));
}

void NoDefaultButtons(QWidget *window)
{
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

void LockBox(QLineEdit *box, bool locked)
{
    box->setReadOnly(locked);
    QPalette p = box->palette();
    if (locked) {
        p.setColor(QPalette::Base, box->palette().color(QPalette::Button));
        p.setColor(QPalette::Text, QColor(128, 128, 128));
    } else {
        // The normal colours come from the application, because the box's own palette may still
        // hold the grey of an earlier lock.
        const QPalette normal = QApplication::palette(box);
        p.setColor(QPalette::Base, normal.color(QPalette::Base));
        p.setColor(QPalette::Text, normal.color(QPalette::Text));
    }
    box->setPalette(p);
}

} // namespace seismic
