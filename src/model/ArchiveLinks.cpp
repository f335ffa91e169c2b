/*
 * Finds archive records by Id, copies them by value into the wall model and recomputes the
 * strengths and loads that follow from them. RefreshMasonry and RelinkArchives search through
 * Lookup, which sees only positions below both the archive's count and its list's size.
 * RefreshMasonry fills an empty archive, updates the means, copies records into the panels,
 * derives their design strengths and settles the gable last, each step reading what earlier ones
 * wrote. RelinkArchives copies slabs, masonry, openings and ties without deriving strengths.
 */
#include "model/ArchiveLinks.h"

#include "model/ArchiveFiles.h"
#include "model/ArchiveRecords.h"
#include "model/UserDialogs.h"

#include <algorithm>
#include <cmath>

namespace model
{
namespace
{

// Returns 0 both for a match at position 0 and for no match, so only `found` tells the two apart.
template <typename Record>
std::int16_t FirstIndexOf(const std::vector<Record> &list, std::int16_t count, std::int16_t id,
                          bool &found)
{
    // A negative count is raised to 0 before the cast, since -1 as an unsigned size would be huge
    // and leave the list size as the only bound. With a count of 4 and a list of 5, positions 0 to
    // 3 are searched and the spare record at 4 is not.
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int16_t>(count, 0)),
                                         list.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (list[i].Id == id) {
            found = true;
            return static_cast<std::int16_t>(i);
        }
    }
    found = false;
    return 0;
}

std::int16_t Lookup(const ArchiveSet &a, ArchiveKind kind, std::int16_t id, bool &found)
{
    switch (kind) {
    case ArchiveMasonry:
        return FirstIndexOf(a.MasonryArchive, a.MasonryArchiveCount, id, found);
    case ArchiveTies:
        return FirstIndexOf(a.TieArchive, a.TieArchiveCount, id, found);
    case ArchiveSlabs:
        return FirstIndexOf(a.SlabArchive, a.SlabArchiveCount, id, found);
    case ArchiveOpenings:
        return FirstIndexOf(a.OpeningArchive, a.OpeningArchiveCount, id, found);
    default:
        found = false;
        return 0;
    }
}

// The record the lookup links, or nothing when the archive list is empty.
template <typename Record> const Record *Linked(const std::vector<Record> &list, std::int16_t index)
{
    // The lookup gives 0 for an empty list too, and this test turns that into null so that callers
    // keep their copy. In a filled list an unknown Id links the first record.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

} // namespace

std::int16_t IndexOfArchiveId(const ArchiveSet &archives, ArchiveKind kind, std::int16_t id)
{
    bool found = false;
    return Lookup(archives, kind, id, found);
}

bool ArchiveHasId(const ArchiveSet &archives, ArchiveKind kind, std::int16_t id)
{
    bool found = false;
    Lookup(archives, kind, id, found);
    return found;
}

TieType FindTieTypeById(const ArchiveSet &archives, std::int16_t id)
{
    // There is no early exit, so the last duplicate wins, while Lookup takes the first: with Ids
    // 3, 5, 3 a search for 3 gives position 2 here and position 0 there.
    TieType result;
    const auto n = std::min<std::size_t>(
        static_cast<std::size_t>(std::max<std::int16_t>(archives.TieArchiveCount, 0)),
        archives.TieArchive.size());
    for (std::size_t i = 0; i < n; ++i)
        if (archives.TieArchive[i].Id == id)
            result = archives.TieArchive[i];
    return result;
}

OpeningType FindOpeningTypeById(const ArchiveSet &archives, std::int16_t id)
{
    OpeningType result;
    // The added 1 reaches the spare record just after the counted ones; the list size still caps
    // the range when no spare exists.
    const auto n = std::min<std::size_t>(
        static_cast<std::size_t>(std::max<std::int16_t>(archives.OpeningArchiveCount, 0)) + 1,
        archives.OpeningArchive.size());
    for (std::size_t i = 0; i < n; ++i)
        if (archives.OpeningArchive[i].Id == id)
            result = archives.OpeningArchive[i];
    return result;
}

// Touches archive records only; a panel sees the new values once RefreshMasonry has copied them.
// With FMin 2 and FMax 4 the mean is 3: KnowledgeLevel 0 uses 2, every other level uses 3.
void UpdateMasonryMeans(ArchiveSet &archives)
{
    const auto n = std::min<std::size_t>(
        static_cast<std::size_t>(std::max<std::int16_t>(archives.MasonryArchiveCount, 0)),
        archives.MasonryArchive.size());
    for (std::size_t i = 0; i < n; ++i) {
        MasonryMaterial &m = archives.MasonryArchive[i];
        // The shear strength follows the same rule as the compressive one:
        // a τ0 or knowledge level edited in the archive reaches Fvd (tie
        // punching checks) at once, not only when the project is read again.
        m.FMean = (m.FMin + m.FMax) / 2.0f;
        m.Tau0Mean = (m.Tau0Min + m.Tau0Max) / 2.0f;
        m.FmUsed = m.KnowledgeLevel != 0 ? m.FMean : m.FMin;
        m.Tau0Used = m.KnowledgeLevel != 0 ? m.Tau0Mean : m.Tau0Min;
    }
}

void UpdateSlabLoads(ArchiveSet &archives)
{
    const auto n = std::min<std::size_t>(
        static_cast<std::size_t>(std::max<std::int16_t>(archives.SlabArchiveCount, 0)),
        archives.SlabArchive.size());
    for (std::size_t i = 0; i < n; ++i) {
        SlabType &s = archives.SlabArchive[i];
        // With G1k 3, G2k 2, Qk 2 and Psi2 0.3 the load is 3 + 2 + 0.6 = 5.6.
        s.QuasiPermanentLoad = s.G1k + s.G2k + s.Psi2 * s.Qk;
    }
}

// Reads the panel's own masonry copy, so FmUsed and Tau0Used must be current in it beforehand.
// With FmUsed 3000, GammaM 2, ConfidenceFactor 1.25 and CorrectionFactor 1.5, Fcd is 3000 / 2.5 ×
// 1.5 = 1800.
void UpdateDesignStrengths(StoreyPanel &panel)
{
    const MasonryMaterial &m = panel.Masonry;
    const float divisor = m.GammaM * m.ConfidenceFactor;
    // Dividing by zero would put infinity or NaN into the strengths and into whatever is computed
    // from them.
    if (divisor == 0.0f) {
        panel.Fcd = 0.0f;
        panel.Fvd = 0.0f;
        return;
    }
    // NTC 2018 §C8.7.1: design strength = mean strength / (γM FC), times the
    // correction coefficient of table C8.5.II.
    panel.Fcd = m.FmUsed / divisor * m.CorrectionFactor;
    panel.Fvd = m.Tau0Used / divisor * m.CorrectionFactor;
}

void RefreshMasonry(WallModel &model, ArchiveSet &archives, const Session &session,
                    UserDialogs &dialogs)
{
    if (archives.MasonryArchiveCount <= 0) {
        // Replaces all four archives, not just the masonry one.
        LoadArchives(archives, session, dialogs);
        if (archives.MasonryArchiveCount <= 0) {
            archives.MasonryArchiveCount = 1;
            // The second, blank entry lies beyond the count of 1, so Lookup does not find it.
            archives.MasonryArchive.assign(2, MasonryMaterial{});
            archives.MasonryArchive[0] = DefaultMasonry();
        }
    }
    // Must come before the copying below, which carries FmUsed and Tau0Used into the panels along
    // with the rest of the record.
    UpdateMasonryMeans(archives);

    const std::int16_t count = model.PanelCount;
    for (std::int16_t i = 0; i < count && static_cast<std::size_t>(i) < model.StoreyPanels.size();
         ++i) {
        StoreyPanel &p = model.StoreyPanels[static_cast<std::size_t>(i)];
        bool found = false;
        const std::int16_t index = Lookup(archives, ArchiveMasonry, p.MasonryId, found);
        if (found) {
            // The whole record is replaced, so values changed only in the panel's copy are lost
            // here.
            p.Masonry = archives.MasonryArchive[static_cast<std::size_t>(index)];
        } else if (p.MasonryId == 0) {
            // Storing the Id makes the link explicit, so the next refresh finds it by lookup. With
            // the generic record in first place, MasonryId becomes -1.
            p.Masonry = archives.MasonryArchive[0];
            p.MasonryId = p.Masonry.Id;
        }
        // Runs also for a panel that kept its own copy; its strengths then come from the FmUsed
        // and Tau0Used held there.
        UpdateDesignStrengths(p);
    }

    if (count > 0 && static_cast<std::size_t>(count) <= model.StoreyPanels.size()) {
        const StoreyPanel &top = model.StoreyPanels[static_cast<std::size_t>(count - 1)];
        // The identifier follows the top panel for every RoofKind, but the masonry and its
        // strengths only for kind 2.
        model.GablePanel.MasonryId = top.MasonryId;
        if (model.RoofKind == 2) {
            // The gable is the same masonry as the wall below it.
            model.GablePanel.Masonry = top.Masonry;
            UpdateDesignStrengths(model.GablePanel);
        }
    } else if (model.RoofKind == 2) {
        // Without a usable top panel the gable goes by its own MasonryId; if that is unknown it
        // keeps its masonry, and its strengths are still derived again.
        bool found = false;
        const std::int16_t index =
            Lookup(archives, ArchiveMasonry, model.GablePanel.MasonryId, found);
        if (found)
            model.GablePanel.Masonry = archives.MasonryArchive[static_cast<std::size_t>(index)];
        UpdateDesignStrengths(model.GablePanel);
    }
}

namespace
{

void RelinkSlab(SlabType &slab, const ArchiveSet &a)
{
    if (const SlabType *r = Linked(a.SlabArchive, IndexOfArchiveId(a, ArchiveSlabs, slab.Id)))
        slab = *r;
}

// The Id is passed separately because the gable is relinked by the top panel's Id rather than by
// its own.
void RelinkMasonry(MasonryMaterial &masonry, std::int16_t id, const ArchiveSet &a)
{
    if (const MasonryMaterial *r =
            Linked(a.MasonryArchive, IndexOfArchiveId(a, ArchiveMasonry, id)))
        masonry = *r;
}

void RelinkTies(std::vector<TieRecord> &ties, std::int16_t tieCount, const ArchiveSet &a)
{
    const auto n = std::min<std::size_t>(
        static_cast<std::size_t>(std::max<std::int16_t>(tieCount, 0)), ties.size());
    for (std::size_t k = 0; k < n; ++k) {
        TieRecord &t = ties[k];
        // Assigning through the TieType base overwrites only the archive part of the record; what
        // TieRecord adds, such as the tie's results, stays. Openings are handled the same way.
        if (const TieType *r = Linked(a.TieArchive, IndexOfArchiveId(a, ArchiveTies, t.Id)))
            static_cast<TieType &>(t) = *r;
    }
}

} // namespace

// Goes by the Id inside each masonry copy, not by the panel's MasonryId. Call
// UpdateDesignStrengths afterwards if Fcd and Fvd are to follow the new copies.
void RelinkArchives(WallModel &model, const ArchiveSet &a)
{
    const std::int16_t count = model.PanelCount;
    for (std::int16_t i = 0; i < count && static_cast<std::size_t>(i) < model.StoreyPanels.size();
         ++i) {
        StoreyPanel &p = model.StoreyPanels[static_cast<std::size_t>(i)];
        RelinkSlab(p.Slab, a);
        RelinkMasonry(p.Masonry, p.Masonry.Id, a);
        const auto openings = std::min<std::size_t>(
            static_cast<std::size_t>(std::max<std::int16_t>(p.OpeningCount, 0)), p.Openings.size());
        for (std::size_t k = 0; k < openings; ++k) {
            OpeningRecord &o = p.Openings[k];
            if (const OpeningType *r =
                    Linked(a.OpeningArchive, IndexOfArchiveId(a, ArchiveOpenings, o.Id)))
                static_cast<OpeningType &>(o) = *r;
        }
        RelinkTies(p.Ties, p.TieCount, a);
    }
    StoreyPanel &g = model.GablePanel;
    if (model.RoofKind == 2) {
        RelinkSlab(g.Slab, a);
        const bool hasTop =
            count > 0 && static_cast<std::size_t>(count) <= model.StoreyPanels.size();
        // Read after the loop above, so an unknown Id in the top panel has already become the
        // first record's Id and the gable links the same record.
        const std::int16_t masonryId =
            hasTop ? model.StoreyPanels[static_cast<std::size_t>(count - 1)].Masonry.Id
                   : g.Masonry.Id;
        RelinkMasonry(g.Masonry, masonryId, a);
        RelinkTies(g.Ties, g.TieCount, a);
    } else if (model.RoofKind == 1) {
        // RoofKind 1 refreshes the gable's slab only; kinds other than 1 and 2 leave the gable
        // panel alone.
        RelinkSlab(g.Slab, a);
    }
}

float CalcRoofThrust(const StoreyPanel &roof, float width)
{
    // RoofAngle is in degrees. At 30 degrees, with HalfFloorLength 2, a slab load of 5 and width
    // 1.5, the thrust is 10 × 0.5 × 1.5 = 7.5.
    const float radians = roof.RoofAngle * 3.1415927f / 180.0f;
    const float load = roof.HalfFloorLength * roof.Slab.QuasiPermanentLoad;
    return static_cast<float>(static_cast<double>(load) * std::sin(static_cast<double>(radians)) *
                              static_cast<double>(width));
}

} // namespace model
