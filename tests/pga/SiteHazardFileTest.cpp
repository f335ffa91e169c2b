// The ".dxa" site companion written beside every saved project.

#include "pga/SiteHazardFile.h"

#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

TEST(SiteHazardFile, PathReplacesOnlyTheExtensionOfTheFileName)
{
    struct Case {
        const char *project, *companion;
    } cases[] = {
        {"C:\\p\\wall.qvx", "C:\\p\\wall.dxa"},
        {"/home/a.b/wall.qvx", "/home/a.b/wall.dxa"},
        {"/home/a.b/wall", "/home/a.b/wall.dxa"}, // no extension: appended
        {"C:\\p.d\\wall", "C:\\p.d\\wall.dxa"},   // a dotted folder is never touched
        {"/p/wall.qvx.QVX", "/p/wall.qvx.dxa"},   // only the last extension
        {"/p/wall.dxa", "/p/wall.dxa.dxa"},       // never the project itself
        {"/p/wall.DXA", "/p/wall.DXA.dxa"},       // nor on a case-blind disk
        {"/p/.qvx", "/p/.qvx.dxa"},               // a name that starts with a dot
        {"wall.qvx", "wall.dxa"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pga::SiteHazardFilePath(c.project), c.companion) << c.project;
}

TEST(SiteHazardFile, BytesFollowTheLayout)
{
    seismic::NtcSeismicBlock n;
    n.Hazard.SetText(n.Hazard.OffSiteName, n.Hazard.SiteNameWidth, "Roma");
    n.Hazard.SetDouble(2992, 0.125);
    n.UseClass = 3;
    n.SoilCategory = 2;
    n.TopoCategory = 4;
    const std::string b = pga::SiteHazardFileBytes(n);
    ASSERT_EQ(b.size(), 3796u);
    EXPECT_EQ(std::memcmp(b.data(), n.Hazard.Bytes.data(), 3776), 0);
    const unsigned char tail[12] = {2, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0};
    EXPECT_EQ(std::memcmp(b.data() + 3776, tail, 12), 0);
    double copy = 0;
    std::memcpy(&copy, b.data() + 3788, 8);
    EXPECT_EQ(copy, 0.125);
}

TEST(SiteHazardFile, WrittenOnlyWhileNtcInputIsConfirmed)
{
    const testsupport::TestFolder dir("veltora-dxa-");
    const std::string project = (dir / "wall.qvx").string();
    seismic::SeismicState s;
    s.Ec8Active = -1;
    pga::SiteFileResult r = pga::SaveSiteHazardFile(project, s, "ITA");
    EXPECT_TRUE(r.Ok);
    EXPECT_FALSE(r.Written);
    EXPECT_FALSE(fs::exists(dir / "wall.dxa"));

    // An older, longer file of that name is replaced whole.
    std::ofstream(dir / "wall.dxa", std::ios::binary) << std::string(5000, 'x');
    s.Ec8Active = 0;
    s.NtcActive = -1;
    r = pga::SaveSiteHazardFile(project, s, "ITA");
    EXPECT_TRUE(r.Written);
    EXPECT_EQ(fs::file_size(dir / "wall.dxa"), 3796u);
}
