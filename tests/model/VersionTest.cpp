/*
 * Pins the project format number, so changing it fails here.
 */
#include "model/Version.h"

#include <gtest/gtest.h>

TEST(Version, WritesFormat56) { EXPECT_EQ(model::ProjectFormatVersion, 56); }
