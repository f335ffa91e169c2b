#include "support/SettingsFolder.h"

#include <QApplication>
#include <QSurfaceFormat>
#include <gtest/gtest.h>

#include <cstring>

int main(int argc, char **argv)
{
    // Before the application reads where the settings are: no test writes
    // the user's settings.
    const testsupport::ProcessSettingsFolder settings;
    // Test discovery runs this binary at build time, where no display exists.
    bool listOnly = false;
    for (int i = 1; i < argc; ++i)
        listOnly = listOnly || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    ::testing::InitGoogleTest(&argc, argv);
    if (listOnly)
        return RUN_ALL_TESTS();
    QSurfaceFormat format;
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
