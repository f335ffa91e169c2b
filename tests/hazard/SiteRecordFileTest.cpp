// The site record of the confirmed input, written into a project file and
// read back by the project reader, recomputes to exactly the same values.

#include "HazardTestSupport.h"
#include "hazard/SiteSelection.h"
#include "project/ProjectSections.h"
#include "project/ProjectWriter.h"
#include "project/SiteBlockReader.h"

#include <gtest/gtest.h>

namespace hazard
{
namespace
{

using hazard::SiteHazardRecord;
using test::RealLibrary;

// Puts the record into an otherwise default project, produces the file's bytes in memory and reads
// back only the site block. The search text is the section name with its line ending, so the
// reader starts on the first line after the heading.
hazard::SiteHazardRecord ThroughProjectFile(const hazard::SiteHazardRecord &record)
{
    project::ProjectData data;
    data.Seismic.NtcInput.Hazard = record;
    const std::string bytes = project::ProjectFileBytes(project::ContentOf(data));
    const std::string header = std::string(project::SectionSism08) + "\r\n";
    const std::size_t at = bytes.find(header);
    EXPECT_NE(at, std::string::npos);
    // The reader gets a view, not a copy, so bytes has to stay alive until ReadSiteBlock is done.
    project::ProjectItemReader in(std::string_view(bytes).substr(at + header.size()));
    hazard::SiteHazardRecord back;
    project::ReadSiteBlock(in, back, true);
    return back;
}

TEST(SiteRecordFile, RecomputationSurvivesTheProjectFile)
{
    struct Case {
        const char *name, *province;
        double cu;
        int soil, topo, percentMode, percent;
    };
    // The cases differ in use coefficient, soil, topography and percentage. Cagliari takes island
    // values instead of the grid, and Agliè carries a letter outside ASCII through the file.
    const Case cases[] = {{"L'Aquila", "AQ", 0.7, 2, 1, 0, 100},
                          {"Cagliari", "CA", 1.0, 3, 0, 0, 100},
                          {"Roma", "RM", 1.5, 1, 2, 1, 85},
                          {"Agliè", "TO", 2.0, 4, 3, 0, 100}};
    for (const auto &c : cases) {
        SiteChoice choice;
        ASSERT_EQ(FindMunicipalitySite(RealLibrary(), c.name, c.province, choice),
                  HazardStatus::Ok);
        hazard::SiteHazardRecord r;
        FillSiteRecord(RealLibrary(), choice, 50.0, c.cu, r);
        r.SetPercentMode(c.percentMode);
        r.SetActionPercent(c.percent);
        ASSERT_EQ(RealLibrary().Update(r, c.soil, c.topo), HazardStatus::Ok);

        hazard::SiteHazardRecord back = ThroughProjectFile(r);
        EXPECT_EQ(back.SiteName(), r.SiteName());
        EXPECT_EQ(back.LibraryText(), r.LibraryText());
        EXPECT_EQ(back.CU(), c.cu);
        // Update runs again on the record read back, so the comparisons below concern recomputed
        // values, not rows merely copied through the file. They are exact, so a digit lost from a
        // coordinate or probability on the way can show up here.
        ASSERT_EQ(RealLibrary().Update(back, c.soil, c.topo), HazardStatus::Ok) << c.name;
        for (int ls = 0; ls < 4; ++ls) {
            EXPECT_EQ(back.TR(ls), r.TR(ls)) << c.name;
            EXPECT_EQ(back.Ag(ls), r.Ag(ls)) << c.name;
            EXPECT_EQ(back.F0(ls), r.F0(ls)) << c.name;
            EXPECT_EQ(back.TcStar(ls), r.TcStar(ls)) << c.name;
            EXPECT_EQ(back.S(ls), r.S(ls)) << c.name;
            EXPECT_EQ(back.TC(ls), r.TC(ls)) << c.name;
            EXPECT_EQ(back.TD(ls), r.TD(ls)) << c.name;
            EXPECT_EQ(back.PVR(ls), r.PVR(ls)) << c.name;
        }
    }
}

} // namespace
} // namespace hazard
