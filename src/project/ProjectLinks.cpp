/*
 * Turns the identifiers and legacy codes of a project file into whole model records. The link
 * functions look up the position of an Id in one archive and return the record by value, so a
 * panel keeps its copy when the archive is later resized. The other two functions complete a
 * record in place from fields the reader has already filled.
 */
#include "project/ProjectLinks.h"

#include "model/ArchiveLinks.h"
#include "model/CodeTables.h"
#include "model/SideWalls.h"

namespace project
{

using namespace model;

namespace
{

template <class R> const R &At(const std::vector<R> &list, std::int16_t index)
{
    // The lists always hold their spare element, so index 0 exists.
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[index] : list.front();
}

} // namespace

SlabType LinkSlab(const ArchiveSet &a, std::int16_t id)
{
    return At(a.SlabArchive, IndexOfArchiveId(a, ArchiveSlabs, id));
}

MasonryMaterial LinkMasonry(const ArchiveSet &a, std::int16_t id)
{
    return At(a.MasonryArchive, IndexOfArchiveId(a, ArchiveMasonry, id));
}

OpeningType LinkOpening(const ArchiveSet &a, std::int16_t id)
{
    return At(a.OpeningArchive, IndexOfArchiveId(a, ArchiveOpenings, id));
}

TieType LinkTie(const ArchiveSet &a, std::int16_t id)
{
    return At(a.TieArchive, IndexOfArchiveId(a, ArchiveTies, id));
}

void DeriveMasonryStrengths(MasonryMaterial &m)
{
    m.ConfidenceFactor = ConfidenceFactors[static_cast<std::size_t>(m.KnowledgeLevel)];
    m.FMean = (m.FMin + m.FMax) / 2.0f;
    m.Tau0Mean = (m.Tau0Min + m.Tau0Max) / 2.0f;
    // With FMin 2 and FMax 3, level 0 uses 2.0 while levels 1 and 2 use the mean, 2.5.
    m.FmUsed = m.KnowledgeLevel != 0 ? m.FMean : m.FMin;
    m.Tau0Used = m.KnowledgeLevel != 0 ? m.Tau0Mean : m.Tau0Min;
}

void BuildSideWallList(StoreyPanel &p)
{
    // SideWallCount holds the code on entry and the number of records on return: code 2 builds one
    // start wall and leaves 1, which a second call would take for an end wall.
    const std::int16_t code = p.SideWallCount;
    p.SideWalls.clear();
    auto wall = [&](float x, float lowerBase, float angle) {
        SideWallRecord s;
        s.HalfFloorLength = p.LegacySideHalfFloorLength;
        s.LoadArm = p.LegacySideLoadArm;
        s.Thickness = p.LegacySideThickness;
        s.Slab = p.LegacySideSlab;
        s.X = x;
        s.LowerBase = lowerBase;
        s.Angle = angle;
        UpdateSideWall(s, 0, p, p);
        p.SideWalls.push_back(s);
    };
    if (code == 2 || code == 3)
        wall(0.0f, p.LegacyStartBase, p.LegacyStartAngle);
    if (code == 1 || code == 3)
        wall(p.Width, p.LegacyEndBase, p.LegacyEndAngle);
    p.SideWallCount = static_cast<std::int16_t>(p.SideWalls.size());
}

} // namespace project
