#include "model/gui/ScreenFit.h"

#include "support/Waits.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <gtest/gtest.h>

namespace
{

struct AreaCase {
    const char *What;
    QRect Window, Area, Expected;
};

// A 1920 x 1080 screen with a 40-pixel taskbar at the bottom, a 1280 x 1024
// one with panels on the left and at the top, and the 1024 x 819 a
// 1280 x 1024 screen leaves at a scale of 125 %.
const QRect kWide(0, 0, 1920, 1040), kPanels(64, 32, 1216, 992), kScaled(0, 0, 1024, 819);
const AreaCase kAreaCases[] = {
    {"inside: unchanged", {100, 100, 1176, 722}, kWide, {100, 100, 1176, 722}},
    {"beyond the right edge: its right edge on the area's",
     {1000, 100, 1176, 722},
     kWide,
     {744, 100, 1176, 722}},
    {"beyond the left edge", {-300, 100, 1176, 722}, kWide, {0, 100, 1176, 722}},
    {"above the area", {100, -50, 1176, 722}, kWide, {100, 0, 1176, 722}},
    {"below the bottom", {100, 600, 1176, 722}, kWide, {100, 318, 1176, 722}},
    {"wider than the area: as wide", {-10, 0, 2000, 722}, kWide, {0, 0, 1920, 722}},
    {"larger both ways: the whole area", {50, 50, 2500, 1500}, kWide, {0, 0, 1920, 1040}},
    {"behind the panels", {0, 0, 1246, 712}, kPanels, {64, 32, 1216, 712}},
    {"the results window placed at -127 on a scaled screen",
     {-127, 50, 1176, 722},
     kScaled,
     {0, 50, 1024, 722}},
    {"the main window 1495 wide on a scaled screen", {0, 0, 1495, 900}, kScaled, {0, 0, 1024, 819}},
};

TEST(ScreenFit, WindowNoLargerThanTheAreaAndInsideIt)
{
    for (const AreaCase &c : kAreaCases)
        EXPECT_EQ(model::FitInsideArea(c.Window, c.Area), c.Expected) << c.What;
}

QRect Area(const QWidget &w)
{
    return w.screen()->availableGeometry();
}

// Shown, a window larger than its screen and partly off it is brought
// inside, a resizable one and a fixed-size one alike.
TEST(ScreenFit, EveryWindowShownInsideItsScreen)
{
    model::FitWindowsToScreen();
    QWidget probe;
    const QRect area = Area(probe);
    QWidget plain;
    plain.setGeometry(area.x() - 200, area.y() - 100, area.width() + 300, area.height() + 200);
    QDialog fixed;
    fixed.setFixedSize(area.width() + 50, 300);
    fixed.move(area.x() + area.width() / 2, area.y() + 40);
    for (QWidget *w : {&plain, static_cast<QWidget *>(&fixed)}) {
        w->show();
        testsupport::Settle();
        // Fitted again once the desktop, if any, has framed it.
        (void)testsupport::WaitUntil([&] { return area.contains(w->frameGeometry()); });
        EXPECT_TRUE(area.contains(w->frameGeometry()))
            << w->metaObject()->className() << " " << w->frameGeometry().x() << ","
            << w->frameGeometry().y() << " " << w->frameGeometry().width() << "x"
            << w->frameGeometry().height();
        w->hide();
    }
    EXPECT_EQ(fixed.height(), 300);
}

// Qt centres a dialog on its parent keeping only the dialog's own rectangle
// on the screen: a tall dialog over a window at the top of the screen would
// open with its title bar above the screen. It opens with its frame, title
// bar included, inside: the frame the desktop drew, or room for a title bar
// of the style's height on a desktop that draws none.
TEST(ScreenFit, CentredDialogKeepsItsTitleBarOnTheScreen)
{
    model::FitWindowsToScreen();
    QWidget parent;
    const QRect area = Area(parent);
    parent.setGeometry(area.x(), area.y(), area.width(), area.height() / 2);
    parent.show();
    testsupport::Settle();
    for (const int height : {area.height() - 80, area.height() / 2}) {
        QDialog dialog(&parent);
        dialog.resize(300, height);
        dialog.show();
        testsupport::Settle();
        const auto outerOf = [&dialog] {
            QRect outer = dialog.frameGeometry();
            if (outer == dialog.geometry())
                outer.setTop(outer.top() - dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight,
                                                                       nullptr, &dialog));
            return outer;
        };
        (void)testsupport::WaitUntil([&] { return area.contains(outerOf()); });
        const QRect outer = outerOf();
        EXPECT_TRUE(area.contains(outer)) << height << ": " << outer.x() << "," << outer.y() << " "
                                          << outer.width() << "x" << outer.height();
        EXPECT_EQ(dialog.height(), height);
        dialog.hide();
    }
}

// Contents larger than the screen scroll in a window that fits; contents
// that fit show whole, without scroll bars.
TEST(ScreenFit, ContentsScrollOnlyWhenTheScreenIsTooSmall)
{
    model::FitWindowsToScreen();
    for (const bool large : {true, false}) {
        QDialog window;
        auto *contents = new QLabel;
        const QRect area = Area(window);
        contents->setFixedSize(large ? area.size() + QSize(200, 200) : QSize(300, 200));
        QScrollArea *scroll = model::ScrollingContents(&window, contents);
        model::FixToContents(&window, scroll);
        window.show();
        testsupport::Settle();
        (void)testsupport::WaitUntil([&] { return area.contains(window.frameGeometry()); });
        EXPECT_TRUE(area.contains(window.frameGeometry())) << large;
        EXPECT_EQ(scroll->horizontalScrollBar()->isVisible(), large);
        EXPECT_EQ(scroll->verticalScrollBar()->isVisible(), large);
        if (!large) {
            EXPECT_EQ(window.size(), QSize(300, 200));
        }
    }
}

} // namespace
