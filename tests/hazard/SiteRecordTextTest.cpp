/*
 * Checks that a record's fixed-width text buffers come out as UTF-8, either without their zero
 * padding or at full width.
 */
#include "hazard/SiteRecordText.h"

#include <gtest/gtest.h>

namespace
{

TEST(SiteRecordText, AnsiBufferText)
{
    hazard::SiteHazardRecord r;
    r.SetSiteName("L'Aquila\xE0");
    EXPECT_EQ(hazard::AnsiBufferText(r, true), "L'Aquilaà");
    const std::string whole = hazard::AnsiBufferText(r, false);
    EXPECT_EQ(whole.size(), 256u + 1u); // 'à' takes two bytes in UTF-8
    EXPECT_EQ(hazard::AnsiBufferText2048(r, true), "");
    EXPECT_EQ(hazard::AnsiBufferText2048(r, false).size(), 2048u);
}

} // namespace
