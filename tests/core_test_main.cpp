#include "support/SettingsFolder.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Before anything runs: no test writes the user's settings.
    const testsupport::ProcessSettingsFolder settings;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
