/*
 * Checks the splash and About boxes, and the helpers that put file filters and file names into the
 * form Qt's dialogs expect. A box runs a timer from its delay and can also be ended by hand; each
 * way tried here gives the Accepted result, so the result does not tell them apart. Tests that end
 * a box by hand use a delay of 10000 ms, so that the timer does not get there first.
 */
#include "ui/gui/InfoBoxes.h"
#include "support/TestPictures.h"
#include "support/Waits.h"
#include "ui/gui/QtDialogs.h"

#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

// The order matters: build line, version, model version. The About test finds each one in its own
// label, with the program's name put before the version.
const ui::InfoTexts kTexts{"Build 201.0.56", "(versione 1.0.0)", "Versione Modello v.56"};

// Runs the event loop until the box has closed.
bool Closes(QDialog &box)
{
    return testsupport::WaitUntil([&box] { return !box.isVisible(); });
}

TEST(InfoBoxes, SplashClosesByItselfAfterItsDelay)
{
    // The short delay keeps the test quick, but the timer fires only while an event loop runs,
    // which is what Closes provides.
    ui::InfoForm splash(kTexts, 50);
    EXPECT_EQ(splash.timer()->interval(), 50);
    splash.show();
    EXPECT_TRUE(Closes(splash));
    EXPECT_EQ(splash.result(), QDialog::Accepted);
}

TEST(InfoBoxes, SplashClosesAtAClickOrAKey)
{
    for (bool click : {true, false}) {
        ui::InfoForm splash(kTexts, 10000);
        splash.show();
        if (click) {
            // sendEvent delivers the event directly and returns once it is handled, so the box can
            // be checked right after it without waiting.
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&splash, &press);
        } else {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
            QApplication::sendEvent(&splash, &key);
        }
        EXPECT_FALSE(splash.isVisible()) << click;
        EXPECT_EQ(splash.result(), QDialog::Accepted) << click;
    }
}

TEST(InfoBoxes, AboutShowsTheVersionsInASerifFont)
{
    ui::InfoAsVeltora about(kTexts, 10000);
    EXPECT_EQ(about.windowTitle(), "Informazioni su Veltora");
    EXPECT_EQ(about.versionLabel()->text(), "Veltora (versione 1.0.0)");
    EXPECT_EQ(about.buildLabel()->text(), "Build 201.0.56");
    EXPECT_EQ(about.modelLabel()->text(), "Versione Modello v.56");
    EXPECT_EQ(about.timer()->interval(), 10000);
    about.show();
    // QFontInfo reports the font the system really uses, which may differ from the one requested,
    // hence the several accepted families.
    const QString family = QFontInfo(about.versionLabel()->font()).family();
    // Times New Roman, or its metric twin where the system has no Microsoft fonts.
    EXPECT_TRUE(family.contains("Times") || family.contains("Liberation Serif") ||
                family.contains("Serif"))
        << family.toStdString();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&about, &key);
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

// Pictures of both boxes, for a person to look at.
TEST(InfoBoxes, Pictures)
{
    ui::InfoForm splash(kTexts, 10000);
    splash.show();
    EXPECT_TRUE(
        splash.grab().save(QString::fromStdString(testsupport::PicturePath("veltora-splash.png"))));
    ui::InfoAsVeltora about(kTexts, 10000);
    about.show();
    EXPECT_TRUE(
        about.grab().save(QString::fromStdString(testsupport::PicturePath("veltora-about.png"))));
}

TEST(QtDialogs, FilterPairsBecomeQtFilters)
{
    // The input holds caption and pattern pairs split by bars. A pattern already in the caption is
    // not added a second time, pairs are joined by two semicolons, and a semicolon between
    // patterns becomes a space.
    EXPECT_EQ(ui::QtFileFilter("File (*.qvx)|*.qvx"), "File (*.qvx)");
    EXPECT_EQ(ui::QtFileFilter("Immagini|*.bmp|Tutti|*.*"), "Immagini (*.bmp);;Tutti (*.*)");
    EXPECT_EQ(ui::QtFileFilter("Testo|*.txt;*.csv"), "Testo (*.txt *.csv)");
    EXPECT_EQ(ui::WithDefaultExtension("/tmp/casa", "qvx"), "/tmp/casa.qvx");
    EXPECT_EQ(ui::WithDefaultExtension("/tmp/casa.qvx", "qvx"), "/tmp/casa.qvx");
    // An empty name has to stay empty, or it would turn into a file called just .qvx.
    EXPECT_EQ(ui::WithDefaultExtension("", "qvx"), "");
}

} // namespace
