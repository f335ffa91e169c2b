/*
 * Checks how archive records are found by identifier and copied into a wall's panels, and the
 * strengths, loads and roof thrust worked out from them. The masonry, opening and slab archives
 * used here end in a spare record that their count leaves out, so several tests ask whether a
 * lookup or an update reaches it. Panels hold their own copies of the records, which is why the
 * tests change an archive or an identifier first, then refresh or relink, and only then read the
 * panel. Scripted dialogs collect the messages a user would have seen.
 */
#include "model/ArchiveLinks.h"
#include "model/ArchiveRecords.h"
#include "model/WorkingCopy.h"

#include "model/ModelFixture.h"

#include <gtest/gtest.h>

namespace
{

// FmUsed is not set here: RefreshMasonry derives it from FMin and FMax by knowledge level, and a
// copy that misses that step ends with Fcd 0. The factors give a divisor of 2 × 1.35 = 2.7.
model::MasonryMaterial Masonry(std::int16_t id, float fmin, float fmax, float tau0)
{
    model::MasonryMaterial m;
    m.Id = id;
    m.Name = "M" + std::to_string(id);
    m.FMin = fmin;
    m.FMax = fmax;
    m.Tau0Min = tau0;
    m.Tau0Used = tau0;
    m.GammaM = 2.0f;
    m.ConfidenceFactor = 1.35f;
    m.CorrectionFactor = 1.5f;
    return m;
}

// Strengths are multiples of the identifier, so a result tells which record it came from: 7 gives
// FMin 7000, FMax 14000 and tau0 140. The count is taken before the spare is appended; the other
// way round, the spare would pass for a real record.
model::ArchiveSet ArchiveWithMasonry(std::initializer_list<std::int16_t> ids)
{
    model::ArchiveSet a;
    a.MasonryArchive.clear();
    for (std::int16_t id : ids)
        a.MasonryArchive.push_back(Masonry(id, 1000.0f * id, 2000.0f * id, 20.0f * id));
    a.MasonryArchiveCount = static_cast<std::int16_t>(a.MasonryArchive.size());
    a.MasonryArchive.emplace_back();
    return a;
}

TEST(IndexOfArchiveId, FirstMatchAndNeverTheSpare)
{
    // The two records with identifier 9 stand at positions 1 and 2, and the first must win. A miss
    // also returns 0, the position of a real record, so only ArchiveHasId can tell a miss from a
    // match at the front.
    auto a = ArchiveWithMasonry({4, 9, 9});
    a.MasonryArchive.back().Id = 12; // the spare
    EXPECT_EQ(model::IndexOfArchiveId(a, model::ArchiveMasonry, 9), 1);
    EXPECT_EQ(model::IndexOfArchiveId(a, model::ArchiveMasonry, 12), 0);
    EXPECT_FALSE(model::ArchiveHasId(a, model::ArchiveMasonry, 12));
    EXPECT_EQ(model::IndexOfArchiveId(a, model::ArchiveNone, 9), 0);
}

TEST(FindById, OpeningSpareIsFoundTieIsNot)
{
    const auto session = modeltest::ShippedSession();
    const auto a = modeltest::ShippedArchives(session);
    // The lookup by record accepts the spare, while the lookup by position does not and falls back
    // to 0 for the same identifier.
    const std::int16_t spareId = static_cast<std::int16_t>(a.OpeningArchiveCount + 1);
    const auto o = model::FindOpeningTypeById(a, spareId);
    EXPECT_EQ(o.Name, "Apertura Generica");
    EXPECT_EQ(model::IndexOfArchiveId(a, model::ArchiveOpenings, spareId), 0);
    // An unknown tie comes back as a blank record with Id 0, not as the first record, so callers
    // can recognise the miss.
    const auto t = model::FindTieTypeById(a, 999);
    EXPECT_EQ(t.Id, 0);
    EXPECT_TRUE(t.Name.empty());
    EXPECT_EQ(model::FindTieTypeById(a, 2).Name, a.TieArchive[1].Name);
}

TEST(RefreshMasonry, LooksUpByIdentifierSoNoPanelChangesMaterial)
{
    auto a = ArchiveWithMasonry({1, 2, 7});
    auto m = modeltest::Wall({3.0f, 3.0f, 3.0f});
    m.StoreyPanels[0].MasonryId = 5; // not in the archive: keeps its own copy
    m.StoreyPanels[0].Masonry = Masonry(5, 1500, 2500, 30);
    m.StoreyPanels[1].MasonryId = 7;
    m.StoreyPanels[2].MasonryId = 0; // unset: the first record
    model::Session session;
    model::ScriptedDialogs dialogs;
    model::RefreshMasonry(m, a, session, dialogs);
    EXPECT_EQ(m.StoreyPanels[0].MasonryId, 5);
    EXPECT_EQ(m.StoreyPanels[0].Masonry.Name, "M5");
    EXPECT_EQ(m.StoreyPanels[1].MasonryId, 7);
    EXPECT_EQ(m.StoreyPanels[1].Masonry.Name, "M7");
    EXPECT_EQ(m.StoreyPanels[2].MasonryId, 1);
    EXPECT_EQ(m.StoreyPanels[2].Masonry.Name, "M1");
    // LC1: FmUsed = FMin; fd = f / (γM FC) × correction coefficient.
    EXPECT_FLOAT_EQ(m.StoreyPanels[1].Fcd, 7000.0f / (2.0f * 1.35f) * 1.5f);
    EXPECT_FLOAT_EQ(m.StoreyPanels[1].Fvd, 140.0f / (2.0f * 1.35f) * 1.5f);
    EXPECT_FLOAT_EQ(m.StoreyPanels[0].Fcd, 0.0f); // its copy's FmUsed was never set
    // Panel 2 started at 0 and was given the first record's identifier; the gable ends with the
    // same 1.
    EXPECT_EQ(m.GablePanel.MasonryId, 1);
    EXPECT_TRUE(dialogs.Messages.empty());
}

TEST(RefreshMasonry, GableTakesTheTopPanelsMasonry)
{
    auto a = ArchiveWithMasonry({1, 2});
    // Level 1 takes the mean strength: record 2 has FMin 2000 and FMax 4000, hence the 3000 below.
    // Level 0 would give 2000.
    a.MasonryArchive[1].KnowledgeLevel = 1;
    auto m = modeltest::Wall({3.0f});
    m.StoreyPanels[0].MasonryId = 2;
    m.RoofKind = 2;
    model::Session session;
    model::ScriptedDialogs dialogs;
    model::RefreshMasonry(m, a, session, dialogs);
    EXPECT_EQ(m.GablePanel.MasonryId, 2);
    EXPECT_EQ(m.GablePanel.Masonry.Name, "M2");
    EXPECT_FLOAT_EQ(m.GablePanel.Masonry.FmUsed, 3000.0f); // LC2: mean
    EXPECT_FLOAT_EQ(m.GablePanel.Fcd, m.StoreyPanels[0].Fcd);
}

TEST(RefreshMasonry, EmptyArchiveIsReloadedOrGetsTheDefault)
{
    model::ArchiveSet a;
    auto m = modeltest::Wall({3.0f});
    m.StoreyPanels[0].MasonryId = 0;
    model::Session session;
    // With no such folder the reload finds nothing, so the generic masonry has to fill the
    // archive. The panel then takes that record's identifier, -1, in place of its unset 0.
    session.ProgramFolder = "/nonexistent-veltora";
    model::ScriptedDialogs dialogs;
    model::RefreshMasonry(m, a, session, dialogs);
    EXPECT_EQ(dialogs.Messages.size(), 4u); // the reload reports each missing file
    EXPECT_EQ(a.MasonryArchiveCount, 1);
    EXPECT_EQ(m.StoreyPanels[0].Masonry.Name, "Materiale Generico");
    EXPECT_EQ(m.StoreyPanels[0].MasonryId, -1);
    // γM FC = 2.7, FmUsed 0: strengths 0, not NaN.
    EXPECT_FLOAT_EQ(m.StoreyPanels[0].Fcd, 0.0f);
}

TEST(UpdateDesignStrengths, ZeroPartialFactorsGiveZeroNotInfinity)
{
    // GammaM and ConfidenceFactor are left at their initial values, so the divisor is zero and a
    // plain 1000 / 0 would be infinite.
    model::StoreyPanel p;
    p.Masonry.FmUsed = 1000;
    p.Masonry.Tau0Used = 20;
    p.Masonry.CorrectionFactor = 1;
    model::UpdateDesignStrengths(p);
    EXPECT_FLOAT_EQ(p.Fcd, 0.0f);
    EXPECT_FLOAT_EQ(p.Fvd, 0.0f);
}

TEST(CalcRoofThrust, HalfAtThirtyDegreesZeroFlat)
{
    model::StoreyPanel roof;
    roof.HalfFloorLength = 2.5f;
    roof.Slab.QuasiPermanentLoad = 4.0f;
    roof.RoofAngle = 30.0f;
    // 2.5 × 4 × 6 = 60, halved to 30. The half is the sine of 30 degrees; a tangent would give
    // about 34.6.
    EXPECT_NEAR(model::CalcRoofThrust(roof, 6.0f), 0.5f * 2.5f * 4.0f * 6.0f, 1e-4f);
    roof.RoofAngle = 0.0f;
    EXPECT_FLOAT_EQ(model::CalcRoofThrust(roof, 6.0f), 0.0f);
}

TEST(UpdateLoads, MeansAndQuasiPermanentLoads)
{
    model::ArchiveSet a;
    a.SlabArchive = {model::DefaultSlab(), {}};
    a.SlabArchiveCount = 1;
    model::UpdateSlabLoads(a);
    // A default slab starts with a quasi-permanent load of 0, so the 1.1 can only come from the
    // update.
    EXPECT_FLOAT_EQ(a.SlabArchive[0].QuasiPermanentLoad, 0.5f + 0.5f + 0.1f * 1.0f);
    EXPECT_FLOAT_EQ(a.SlabArchive[1].QuasiPermanentLoad, 0.0f); // the spare is not touched
}

TEST(RelinkArchives, CopiesRecordsAgainAndKeepsPositions)
{
    const auto session = modeltest::ShippedSession();
    auto a = modeltest::ShippedArchives(session);
    auto m = modeltest::Wall({3.0f});
    m.EditedPanelIndex = 0;
    model::PanelView view;
    model::SelectPanel(m, 0, "ITA", view);
    model::AddOpening(m, a);
    model::AddTie(m, a);
    model::AddTie(m, a);
    // AddOpening and AddTie work on the copy that SelectPanel made, so it must be put back into
    // the wall before relinking. Doing this after the edits below would overwrite them.
    m.StoreyPanels[0] = m.PanelWorkingCopy[0];
    m.StoreyPanels[0].Ties[1].Id = 3;
    m.StoreyPanels[0].Ties[1].AssignedForce = 12.5f;
    // Changed only in the archive, after the tie was added: the panel can show 33 only if
    // relinking copies the record with Id 3 again. Position and assigned force belong to the
    // placed tie and must survive that copy.
    a.TieArchive[2].Diameter = 33.0f;
    model::RelinkArchives(m, a);
    const auto &p = m.StoreyPanels[0];
    // The new opening's generic Id is not among the records: the first record.
    EXPECT_EQ(p.Openings[0].Id, a.OpeningArchive[0].Id);
    EXPECT_FLOAT_EQ(p.Openings[0].Width, a.OpeningArchive[0].Width);
    EXPECT_FLOAT_EQ(p.Openings[0].X, 0.5f);
    EXPECT_FLOAT_EQ(p.Ties[1].Diameter, 33.0f);
    EXPECT_FLOAT_EQ(p.Ties[1].X, 0.6f);
    EXPECT_FLOAT_EQ(p.Ties[1].AssignedForce, 12.5f);
}

} // namespace
