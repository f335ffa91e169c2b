#include "ui/gui/MainForm.h"

#include <QOpenGLWidget>
#include <gtest/gtest.h>

TEST(MainForm, HoldsAnOpenGLPictureBox)
{
    ui::MainForm form;
    form.show();
    ASSERT_NE(form.picture(), nullptr);
    EXPECT_TRUE(form.picture()->isVisible());
}
