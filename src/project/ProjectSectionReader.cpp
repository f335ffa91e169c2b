// Sections 2 to 23 of project files of versions 46 to 56, with the branches
// of the older layouts.

#include "model/ArchiveLinks.h"
#include "model/ArchiveRecords.h"
#include "model/CodeTables.h"
#include "model/Format.h"
#include "model/SideWalls.h"
#include "project/ProjectLinks.h"
#include "project/ProjectReader.h"
#include "project/ReadRanges.h"
#include "project/SiteBlockReader.h"

#include <algorithm>
#include <cmath>

namespace project
{

using namespace model;

namespace
{

// The line is noted before the number is read, since reading moves the reader on and the error
// must name the count's own line. Callers size their lists only after this check, so a damaged
// count cannot ask for an oversized allocation.
std::int16_t CountItem(ProjectItemReader &in, std::int16_t limit, const char *what)
{
    const int line = in.Line();
    const std::int16_t n = in.Int16();
    if (n < 0 || n > limit)
        throw ProjectReadError(ReadFault::BadCount, line,
                               std::string(what) + ": count " + std::to_string(n) + " outside 0.." +
                                   std::to_string(limit));
    return n;
}

// Title lines are consumed without being compared, so only the order of the items tells the
// sections apart. Reading one item too many or too few anywhere puts everything behind it out of
// step.
void Header(ProjectItemReader &in)
{
    (void)in.TextItem();
}

void ReadOpeningArchive(ProjectItemReader &in, ArchiveSet &a)
{
    Header(in);
    const std::int16_t n = CountItem(in, MaxArchiveCount, "opening archive");
    // A list of n records holds n + 1 elements, the last one a spare outside the count. With n = 3
    // the file fills elements 0 to 2 and element 3 is the spare; with n = 0 the spare is element
    // 0, which is what the link functions then return. The other archives follow the same pattern.
    a.OpeningArchive.resize(static_cast<std::size_t>(n) + 1);
    a.OpeningArchiveCount = n;
    for (std::int16_t i = 0; i < n; ++i) {
        OpeningType &o = a.OpeningArchive[i];
        o.Id = in.Int16();
        o.Kind = in.Int16();
        o.Width = in.Real();
        o.Height = in.Real();
        o.SillHeight = in.Real();
        // The rest of the line, commas included (older readers cut the name
        // at its first comma and lost the rest).
        o.Name = in.RestOfLine();
    }
    OpeningType spare = DefaultOpeningType();
    // The spare takes the number after the count, 4 behind three records.
    spare.Id = static_cast<std::int16_t>(n + 1);
    a.OpeningArchive[n] = spare;
}

void ReadSlabArchive(ProjectItemReader &in, ArchiveSet &a)
{
    Header(in);
    const std::int16_t n = CountItem(in, MaxArchiveCount, "slab archive");
    a.SlabArchive.resize(static_cast<std::size_t>(n) + 1);
    a.SlabArchiveCount = n;
    for (std::int16_t i = 0; i < n; ++i) {
        SlabType &s = a.SlabArchive[i];
        s.Id = in.Int16();
        s.UseCategory = RangedCode(in, CodeField::SlabUseCategory);
        s.G1k = in.Real();
        s.G2k = in.Real();
        s.Qk = in.Real();
        s.Psi2 = in.Real();
        s.Name = in.RestOfLine();
        // Not stored in the file but derived from the loads just read: G1k 3, G2k 2, Qk 2 and Psi2
        // 0.3 give 3 + 2 + 0.6 = 5.6.
        s.QuasiPermanentLoad = s.G1k + s.G2k + s.Psi2 * s.Qk;
    }
    a.SlabArchive[n] = DefaultSlab();
}

void ReadSlabBuildUp(ProjectItemReader &in, ArchiveSet &a, UserDialogs &dialogs)
{
    Header(in);
    const int line = in.Line();
    const std::int16_t n = CountItem(in, MaxArchiveCount, "slab build-up");
    // The lines carry no Id and are matched to the slab types by position, so there may not be
    // more of them than types.
    if (n > a.SlabArchiveCount)
        throw ProjectReadError(ReadFault::BadCount, line,
                               "slab build-up: " + std::to_string(n) + " lines for " +
                                   std::to_string(a.SlabArchiveCount) + " slab types");
    // A smaller count shortens the slab archive to it.
    a.SlabArchiveCount = n;
    // With 5 slab types and 3 lines, records 3 and 4 are cut off and the spare moves to element 3,
    // which is why it is written again.
    a.SlabArchive.resize(static_cast<std::size_t>(n) + 1);
    a.SlabArchive[n] = DefaultSlab();
    for (std::int16_t i = 0; i < n; ++i) {
        SlabType &s = a.SlabArchive[i];
        s.SlabKind = RangedCode(in, CodeField::SlabKind);
        s.JoistHeight = in.Real();
        s.ToppingThickness = in.Real();
        s.JoistSpacing = in.Real();
        s.JoistWidth = in.Real();
        CheckSlabWeight(s, dialogs);
        SlabGeometryDefaults(s);
    }
}

void ReadTieArchive(ProjectItemReader &in, ArchiveSet &a, std::int16_t version)
{
    Header(in);
    const std::int16_t n = CountItem(in, MaxArchiveCount, "tie archive");
    a.TieArchive.resize(static_cast<std::size_t>(n) + 1);
    a.TieArchiveCount = n;
    for (std::int16_t i = 0; i < n; ++i) {
        TieType &t = a.TieArchive[i];
        t.Id = in.Int16();
        t.TieKind = RangedCode(in, CodeField::TieKind);
        t.Pretension = in.Real();
        t.Diameter = in.Real();
        t.Length = in.Real();
        // This layout stores the plate and rib sizes unscaled, as the record keeps them. The name
        // closes the line in both layouts and has to be read last, because it takes everything up
        // to the line's end.
        if (version >= 49) {
            t.PlateBase = in.Real();
            t.PlateHeight = in.Real();
            t.PlateThickness = in.Real();
            t.SteelStrength = in.Real();
            t.UltimateStrain = in.Real();
            t.SteelModulus = in.Real();
            t.RibHeight = in.Real();
            t.RibThickness = in.Real();
            t.PlateStrength = in.Real();
            t.OnlyChainRupture = in.FlagItem();
            t.RigidPlate = in.FlagItem();
            t.Name = in.RestOfLine();
            continue;
        }
        // Versions up to 48: plate sizes A and B and the thickness in cm.
        const int line = in.Line();
        const float plateA = in.Real();
        const float plateB = in.Real();
        t.PlateThickness = in.Real() * 10.0f;
        t.SteelStrength = in.Real();
        t.UltimateStrain = in.Real();
        t.SteelModulus = in.Real();
        t.OnlyChainRupture = in.FlagItem();
        t.Name = in.RestOfLine();
        // The old layout has no items for ribs, plate strength or rigidity. Fixed rib sizes are
        // used, the plate gets the strength of the tie's steel, and it counts as rigid.
        t.RibHeight = 50.0f;
        t.RibThickness = 10.0f;
        t.PlateStrength = t.SteelStrength;
        t.RigidPlate = True;
        if (plateB < 0.0f) {
            // A circular plate: A is its diameter.
            t.PlateBase = plateA * 10.0f;
            // The negative B is stored unscaled, so its sign still tells a circular plate from the
            // square one below, whose height is positive.
            t.PlateHeight = plateB;
        } else {
            // The square plate of the same area, A x B cm² in mm².
            const float area = plateA * plateB * 100.0f;
            // Since B is not negative here, a negative area comes from A. The negated comparison
            // also catches NaN, which a plain test for less than zero would let through, and the
            // second test catches an overflow to infinity.
            if (!(area >= 0.0f) || !std::isfinite(area))
                throw ProjectReadError(ReadFault::OutOfRange, line,
                                       "tie type: anchor plate with a negative area");
            // A plate of 10 x 40 cm has 40000 mm² and becomes a square with a side of 200 mm.
            t.PlateBase = std::sqrt(area);
            t.PlateHeight = 1.0f;
        }
    }
    a.TieArchive[n] = DefaultTieType();
}

void ReadMasonryArchive(ProjectItemReader &in, ArchiveSet &a)
{
    Header(in);
    const std::int16_t n = CountItem(in, MaxArchiveCount, "masonry archive");
    a.MasonryArchive.resize(static_cast<std::size_t>(n) + 1);
    a.MasonryArchiveCount = n;
    for (std::int16_t i = 0; i < n; ++i) {
        MasonryMaterial &m = a.MasonryArchive[i];
        m.Id = in.Int16();
        m.MasonryType = in.Int16();
        m.Tau0Min = in.Real();
        m.Tau0Max = in.Real();
        m.FMin = in.Real();
        m.FMax = in.Real();
        m.GMin = in.Real();
        m.GMax = in.Real();
        m.EMin = in.Real();
        m.EMax = in.Real();
        m.UnitWeight = in.Real();
        // The number of items read is the size of the record's array, so changing that size would
        // shift every later item of the file.
        for (std::int16_t &f : m.Improvements)
            f = in.Int16();
        m.CorrectionFactor = in.Real();
        // DeriveMasonryStrengths uses this level directly as a table index, so it has to pass the
        // range check first.
        m.KnowledgeLevel = RangedCode(in, CodeField::KnowledgeLevel);
        m.MaterialCategory = RangedCode(in, CodeField::MasonryMaterialCategory);
        m.ExecutionClass = RangedCode(in, CodeField::MasonryExecutionClass);
        m.GammaM = in.Real();
        m.Name = in.RestOfLine();
        // Runs once the minimum and maximum strengths and the level are in place, since all the
        // derived values are computed from them.
        DeriveMasonryStrengths(m);
    }
    a.MasonryArchive[n] = DefaultMasonry();
}

void ReadPanels(ProjectItemReader &in, ProjectData &d, std::int16_t version)
{
    WallModel &w = d.Wall;
    Header(in);
    const std::int16_t n = CountItem(in, MaxPanelCount, "storey panels");
    // Unlike the resize used for the archives, assign replaces every element, so nothing of
    // earlier panels remains. Element n lies outside PanelCount and keeps its default values here.
    w.StoreyPanels.assign(static_cast<std::size_t>(n) + 1, StoreyPanel{});
    w.PanelCount = n;
    for (std::int16_t i = 0; i < n; ++i) {
        StoreyPanel &p = w.StoreyPanels[i];
        p.Height = in.Real();
        p.Width = in.Real();
        p.Thickness = in.Real();
        p.BaseZ = in.Real();
        if (version >= 52)
            p.CoplanarOffset = in.Real();
        p.OrthogonalOffset = in.Real();
        const std::int16_t slabId = in.Int16();
        p.HalfFloorLength = in.Real();
        p.SlabDepth = in.Real();
        p.SlabEccentricity = in.Real();
        p.SlabDirection = in.Int16();
        const std::int16_t masonryId = in.Int16();
        p.RingBeam = in.FlagItem();
        p.DistributedLoad = in.Real();
        p.LoadEccentricity = in.Real();
        p.LoadContribution = in.Int16();
        // Only the counts stand on the panel's line. The records follow in their own sections,
        // where ReadOpenings and ReadTies size the lists from these numbers.
        p.OpeningCount = CountItem(in, MaxItemsPerPanel, "openings of a panel");
        p.TieCount = CountItem(in, MaxItemsPerPanel, "ties of a panel");
        if (version >= 50)
            p.Bidirectionality = in.Real();
        p.MasonryId = masonryId;
        // Linking copies whole records, so the archives must be complete by now, the slab build-up
        // included; a later change to an archive would not reach the panel.
        p.Slab = LinkSlab(d.Archives, slabId);
        p.Masonry = LinkMasonry(d.Archives, masonryId);
        if (version >= 52) {
            // Panels rest on the ground and on each other; a gap stays.
            if (i == 0 && p.BaseZ < 0.0f)
                p.BaseZ = 0.0f;
            // With a panel below from 0 to 3.0, one stored at 2.9 is raised to 3.0 and one stored
            // at 3.2 stays there. The loop runs upwards, so a raised panel in turn lifts the one
            // that rests on it. Files before version 52 keep their levels as stored.
            if (i > 0) {
                const StoreyPanel &below = w.StoreyPanels[i - 1];
                const float top = below.BaseZ + below.Height;
                if (top > p.BaseZ)
                    p.BaseZ = top;
            }
        }
    }
}

void ReadSideWalls(ProjectItemReader &in, ProjectData &d)
{
    WallModel &w = d.Wall;
    Header(in);
    // The limit is the largest value of the type, so this check refuses only negative counts. The
    // limit that matters is the one per panel, tested in the loop.
    const std::int16_t n = CountItem(in, 32767, "side walls");
    for (std::int16_t k = 0; k < n; ++k) {
        const int line = in.Line();
        const std::int16_t number = in.Int16();
        // Panels are numbered from 1 in the file: number 1 is element 0. The upper bound also
        // keeps a line from reaching the spare element behind the last panel.
        if (number < 1 || number > w.PanelCount)
            throw ProjectReadError(ReadFault::BadCount, line,
                                   "a side wall names panel " + std::to_string(number) + " of " +
                                       std::to_string(w.PanelCount));
        StoreyPanel &p = w.StoreyPanels[number - 1];
        // SideWallCount is updated after each wall is added, so it tells how many lines this panel
        // has received so far.
        if (p.SideWallCount >= MaxItemsPerPanel)
            throw ProjectReadError(ReadFault::BadCount, line, "too many side walls on a panel");
        SideWallRecord s;
        s.LowerBase = in.Real();
        s.UpperBase = in.Real();
        s.Angle = in.Real();
        s.Thickness = in.Real();
        s.X = in.Real();
        // The wedge height, the confinement and the thrust mode belong to the panel although each
        // wall line repeats them, so the last line that names a panel decides.
        p.WedgeHeight = in.Real();
        p.Confined = in.FlagItem();
        const float thrust = in.Real();
        // Negative, "-0.000" included: the thrust given for this wall.
        if (std::signbit(thrust)) {
            // The sign is a flag and the size is the value: -12.5 stores a thrust of 12.5 with
            // ComputeThrust 0, while 12.5 stores the same thrust with ComputeThrust 1. A
            // comparison with zero would miss the negative zero, hence signbit.
            s.Thrust = -thrust;
            p.ComputeThrust = 0.0f;
        } else {
            s.Thrust = thrust;
            p.ComputeThrust = 1.0f;
        }
        // The line has no slab of its own. The wall takes the slab type and the half floor length
        // of its panel, so the panels must have been read before.
        s.Slab = LinkSlab(d.Archives, p.Slab.Id);
        s.HalfFloorLength = p.HalfFloorLength;
        UpdateSideWall(s, 0, p, p);
        p.SideWalls.push_back(s);
        p.SideWallCount = static_cast<std::int16_t>(p.SideWalls.size());
    }
}

void ReadSideWallsOld(ProjectItemReader &in, ProjectData &d)
{
    WallModel &w = d.Wall;
    Header(in);
    const int line = in.Line();
    const std::int16_t n = in.Int16();
    // These files repeat the panel count here; a smaller one drops the top
    // panels, a larger one has no panels to describe.
    if (n < 0 || n > w.PanelCount)
        throw ProjectReadError(ReadFault::BadCount, line,
                               "side walls of " + std::to_string(n) + " panels for " +
                                   std::to_string(w.PanelCount));
    // With 4 panels and a count of 3, the list shrinks to 4 elements and the former top panel sits
    // in the spare's place, so that element is reset. The later sections loop over the reduced
    // PanelCount.
    if (n < w.PanelCount) {
        w.PanelCount = n;
        w.StoreyPanels.resize(static_cast<std::size_t>(n) + 1);
        w.StoreyPanels[n] = StoreyPanel{};
    }
    for (std::int16_t i = 0; i < n; ++i) {
        StoreyPanel &p = w.StoreyPanels[i];
        // The field holds the code only until BuildSideWallList, at the end of this pass, replaces
        // it with the number of records.
        p.SideWallCount = in.Int16(); // the legacy side-wall code
        p.LegacySideThickness = in.Real();
        p.LegacyEndBase = in.Real();
        p.LegacyStartBase = in.Real();
        p.WedgeHeight = in.Real();
        p.LegacyEndAngle = in.Real();
        p.LegacyStartAngle = in.Real();
        p.LegacySideSlab = LinkSlab(d.Archives, in.Int16());
        p.LegacySideHalfFloorLength = in.Real();
        p.LegacySideLoadArm = in.Real();
        p.Confined = in.FlagItem();
        p.ComputeThrust = in.Real();
        // Comes after all the legacy items because the records copy them; the position of an end
        // wall also needs the panel width read earlier.
        BuildSideWallList(p);
    }
}

void ReadOpenings(ProjectItemReader &in, ProjectData &d)
{
    Header(in);
    (void)in.Int16(); // the total; the panels' counts decide
    WallModel &w = d.Wall;
    for (std::int16_t i = 0; i < w.PanelCount; ++i) {
        StoreyPanel &p = w.StoreyPanels[i];
        // The list gets the length announced on the panel's line, and the section's lines are then
        // dealt out in order, first all those of panel 0, then those of panel 1.
        p.Openings.assign(static_cast<std::size_t>(p.OpeningCount), OpeningRecord{});
        for (OpeningRecord &o : p.Openings) {
            (void)in.Int16(); // the panel index, informative only
            const std::int16_t id = in.Int16();
            const float x = in.Real();
            // Assigning through the base type fills the archive part of the record, and the
            // position from the line is put in after it.
            static_cast<OpeningType &>(o) = LinkOpening(d.Archives, id);
            o.X = x;
        }
    }
}

// Panel ties and gable ties use the same line layout, so both loops of ReadTies come through here.
// All items of the line are read before the record is filled.
void ReadTieLine(ProjectItemReader &in, const ArchiveSet &a, TieRecord &t)
{
    (void)in.Int16(); // the panel index, informative only
    const std::int16_t id = in.Int16();
    const float x = in.Real();
    const float y = in.Real();
    static_cast<TieType &>(t) = LinkTie(a, id);
    t.X = x;
    t.Y = y;
}

void ReadTies(ProjectItemReader &in, ProjectData &d)
{
    Header(in);
    const int line = in.Line();
    const std::int16_t total = in.Int16();
    WallModel &w = d.Wall;
    int panelTies = 0;
    for (std::int16_t i = 0; i < w.PanelCount; ++i)
        panelTies += w.StoreyPanels[i].TieCount;
    // The gable's number of ties is not stored; it is what the panels leave of the total. A total
    // of 7 with panels holding 2 and 3 leaves 2 for the gable. A total below the panels' sum gives
    // a negative rest and is refused.
    const int gableTies = total - panelTies;
    if (gableTies < 0 || gableTies > MaxItemsPerPanel)
        throw ProjectReadError(ReadFault::BadCount, line,
                               "tie count " + std::to_string(total) + " for " +
                                   std::to_string(panelTies) + " ties of the panels");
    for (std::int16_t i = 0; i < w.PanelCount; ++i) {
        StoreyPanel &p = w.StoreyPanels[i];
        p.Ties.assign(static_cast<std::size_t>(p.TieCount), TieRecord{});
        for (TieRecord &t : p.Ties)
            ReadTieLine(in, d.Archives, t);
    }
    // The gable's lines come after those of the panels, so this block has to stay behind the loop.
    StoreyPanel &g = w.GablePanel;
    g.TieCount = static_cast<std::int16_t>(gableTies);
    g.Ties.assign(static_cast<std::size_t>(gableTies), TieRecord{});
    for (TieRecord &t : g.Ties)
        ReadTieLine(in, d.Archives, t);
}

void ReadRoof(ProjectItemReader &in, ProjectData &d)
{
    Header(in);
    WallModel &w = d.Wall;
    w.RoofKind = RangedCode(in, CodeField::RoofKind);
    // The gable already holds its ties from the section before. The fields are therefore set one
    // by one; assigning a fresh StoreyPanel here would lose the ties.
    StoreyPanel &g = w.GablePanel;
    g.Height = in.Real();
    g.RidgePosition = in.Real();
    g.Thickness = in.Real();
    g.BaseZ = in.Real();
    g.OrthogonalOffset = in.Real();
    const std::int16_t slabId = in.Int16();
    g.HalfFloorLength = in.Real();
    g.SlabEccentricity = in.Real();
    g.SlabDirection = in.Int16();
    g.MasonryId = in.Int16();
    g.RingBeam = in.FlagItem();
    g.RoofAngle = in.Real();
    g.RoofThrust = in.Real();
    g.Slab = LinkSlab(d.Archives, slabId);
    g.Masonry = LinkMasonry(d.Archives, g.MasonryId);
    g.ShapeKind = w.RoofKind;
    // The section has no width item, so the gable takes that of the bottom panel. With no panels,
    // element 0 is only the spare, hence the test.
    g.Width = w.PanelCount > 0 ? w.StoreyPanels[0].Width : 0.0f;
}

// Each version test stands at the place its item has in the file, so the blocks cannot be
// regrouped by version without reading wrong items.
void ReadCalcSettings(ProjectItemReader &in, model::AnalysisOptions &o, std::int16_t v)
{
    Header(in);
    o.FiniteStrengthOverturning = in.FlagItem();
    o.FiniteStrengthVerticalBending = in.FlagItem();
    o.FiniteStrengthHorizontalBending = in.FlagItem();
    if (v >= 49)
        o.CheckAnchorPlates = in.FlagItem();
    // From version 48 the plate limits are stored in cm.
    const float plateScale = v >= 48 ? 10.0f : 1.0f;
    // From version 48 a stored 20 becomes 200; in older files the number is taken as it stands.
    o.PlateBaseMin = in.Real() * plateScale;
    o.PlateHeightMin = in.Real() * plateScale;
    o.TieDiameterMin = in.Real();
    o.PlateBaseMax = in.Real() * plateScale;
    o.PlateHeightMax = in.Real() * plateScale;
    o.TieDiameterMax = in.Real();
    if (v >= 47)
        o.DampingSlv = in.Real();
    if (v >= 54)
        o.DampingSlc = in.Real();
    if (v >= 49)
        o.AnalysisKind = RangedCode(in, CodeField::AnalysisKind);
    if (v >= 54)
        o.NonLinearStates = RangedCode(in, CodeField::NonLinearStates);
    if (v >= 48) {
        o.TieUpperWall = in.Real();
        o.TieLowerWall = in.Real();
        o.TieForceFactor = in.Real();
    }
    // Versions 51 to 53 carry five flags. The sixth came with version 54 and is read separately
    // right behind them.
    if (v >= 51)
        for (int k = 0; k < 5; ++k)
            o.PgaStateFlags[k] = in.Int16();
    if (v >= 54)
        o.PgaStateFlags[5] = in.Int16();
    if (v >= 53)
        o.AdvancedNonLinearOnly = in.FlagItem();

    // What the older layouts lack takes its default.
    if (v == 48) {
        o.CheckAnchorPlates = True;
        o.AnalysisKind = 0;
    }
    // Covers versions 48 to 53; from 54 on the file supplies all of these values, and setting them
    // here would overwrite what was just read.
    if (v >= 48 && v < 54) {
        // Version 53 has already read this flag, so only 48 to 52 take the default.
        if (v < 53)
            o.AdvancedNonLinearOnly = True;
        o.PgaStateFlags[5] = 1;
        o.DampingSlc = 10.0f;
        o.NonLinearStates = 0;
    }
}

void ReadEc8Params(ProjectItemReader &in, seismic::SeismicState &s, std::int16_t v)
{
    Header(in);
    seismic::Ec8SeismicBlock &e = s.Ec8Input;
    s.Ec8Active = in.FlagItem();
    // The height of a confirmed input is the one the user gave this wall.
    e.HeightByUser = s.Ec8Active == True;
    // The Ranged readers are given the field as well as the item, so that a number which is
    // readable but outside the field's range is reported as a fault instead of entering the block.
    e.Zone = RangedCode(in, CodeField::Ec8Zone);
    e.SoilCategory = RangedCode(in, CodeField::Ec8GroundType);
    e.ImportanceClass = RangedCode(in, CodeField::Ec8ImportanceClass);
    e.SpectrumType = RangedCode(in, CodeField::Ec8SpectrumType);
    e.ImportanceFactor = RangedReal(in, ValueField::Ec8ImportanceFactor, "EC8 importance factor");
    e.BuildingHeight = RangedReal(in, ValueField::SeismicBuildingHeight, "EC8 building height");
    e.StoreyCount = RangedReal(in, ValueField::Ec8StoreyCount, "EC8 storey count");
    e.Gamma = RangedReal(in, ValueField::SeismicGamma, "EC8 participation factor");
    e.QSlv = RangedReal(in, ValueField::SeismicQSlv, "EC8 behaviour factor");
    e.AgR = RangedReal(in, ValueField::SeismicAg, "EC8 reference ag");
    e.FactorV = RangedReal(in, ValueField::Ec8FactorV, "EC8 factor nu");
    e.F0 = RangedReal(in, ValueField::SeismicF0, "EC8 F0");
    e.T1Auto = RangedCode(in, CodeField::Ec8AutomaticT1);
    e.GammaAuto = RangedCode(in, CodeField::Ec8AutomaticGamma);
    // Before version 54 the section for the single limit states does not exist. Going on would
    // swallow the title of the NTC section as its header.
    if (v < 54)
        return;
    Header(in);
    e.LimitStateSpectra = RangedCode(in, CodeField::Ec8LimitStateSpectra);
    e.StateOverride = RangedCode(in, CodeField::Ec8StateOverride);
    // The values are stored state by state, six for each of the four, not as one row per quantity.
    for (int i = 0; i < 4; ++i) {
        e.StateAg[i] = RangedReal(in, ValueField::SeismicAg, "EC8 ag of a limit state");
        e.StateS[i] = RangedReal(in, ValueField::SeismicS, "EC8 S of a limit state");
        e.StateF0[i] = RangedReal(in, ValueField::SeismicF0, "EC8 F0 of a limit state");
        e.StateTB[i] = RangedReal(in, ValueField::SeismicTB, "EC8 TB of a limit state");
        e.StateTC[i] = RangedReal(in, ValueField::SeismicTC, "EC8 TC of a limit state");
        e.StateTD[i] = RangedReal(in, ValueField::SeismicTD, "EC8 TD of a limit state");
    }
}

void ReadNtcParams(ProjectItemReader &in, seismic::SeismicState &s)
{
    Header(in);
    seismic::NtcSeismicBlock &n = s.NtcInput;
    s.NtcActive = in.FlagItem();
    // The height of a confirmed input is the one the user gave this wall.
    n.HeightByUser = s.NtcActive == True;
    n.Zone = in.Int16();
    n.SoilCategory = RangedCode(in, CodeField::NtcSoilCategory);
    n.TopoCategory = RangedCode(in, CodeField::NtcTopoCategory);
    n.UseClass = RangedCode(in, CodeField::NtcUseClass);
    // This first height is overwritten a few items later but still has to be consumed, or the
    // items behind it would shift.
    n.BuildingHeight = in.Real();
    n.StoreyCount = in.Real();
    n.Gamma = in.Real();
    n.QSlv = in.Real();
    n.BuildingHeight = in.Real(); // written twice; the second stands
    n.T1Auto = in.Int16();
    n.GammaAuto = in.Int16();
}

void ReadDesignSet(ProjectItemReader &in, seismic::SeismicState &s, std::int16_t v)
{
    seismic::SeismicDesignSet &d = s.Design;
    Header(in);
    // The file holds the SLV row, then the common values, then a second title and the SLD row.
    ReadSpectralRow(in, d.Slv);
    d.TE = in.Real();
    d.TF = in.Real();
    d.Gamma = in.Real();
    d.QSlv = in.Real();
    d.T1 = in.Real();
    Header(in);
    ReadSpectralRow(in, d.Sld);
    if (v >= 47) {
        const float q = in.Real();
        // A stored factor of zero or less becomes 1, and so does NaN, for which the comparison is
        // false. DeriveSeismicAfterRead then gets a damping of 5 % from it.
        d.QSld = q > 0.0f ? q : 1.0f;
        s.NtcInput.QSld = d.QSld;
    } else {
        d.QSld = 1.0f;
    }
    // The EC8 section has no items for these values, so they are copied from the SLV row and the
    // common values above. This happens whether or not EC8 input is active.
    seismic::Ec8SeismicBlock &e = s.Ec8Input;
    e.S = d.Slv.S;
    e.TB = d.Slv.TB;
    e.TC = d.Slv.TC;
    e.TD = d.Slv.TD;
    e.TE = d.TE;
    e.TF = d.TF;
}

// Reads one spectrum as a flag, a count and then pairs of period and value. The last two pointers
// may be null; when given, they receive a copy of the points, but only if points were read.
void ReadSpectrum(ProjectItemReader &in, std::int16_t &ready, std::vector<float> &periods,
                  std::vector<float> &values, std::vector<float> *lastPeriods,
                  std::vector<float> *lastValues)
{
    Header(in);
    ready = in.Int16();
    const int line = in.Line();
    // The count is present even when the flag says there are no points, so it is consumed in both
    // cases but checked only when points follow.
    const std::int16_t n = in.Int16();
    if (ready != 1) {
        // No point lines follow; the arrays keep their first element.
        periods.resize(1);
        values.resize(1);
        return;
    }
    if (n < 1 || n > MaxSpectrumPoints)
        throw ProjectReadError(ReadFault::BadCount, line,
                               "spectrum of " + std::to_string(n) + " points");
    periods.assign(static_cast<std::size_t>(n), 0.0f);
    values.assign(static_cast<std::size_t>(n), 0.0f);
    for (std::int16_t i = 0; i < n; ++i) {
        periods[i] = in.Real();
        values[i] = in.Real();
    }
    if (lastPeriods)
        *lastPeriods = periods;
    if (lastValues)
        *lastValues = values;
}

} // namespace

// Follows the order of the file, which is also the order of dependence: the archives come before
// the panels that copy from them, the panels before the walls, openings and ties that are attached
// to them, and the EC8 parameters before the design set that completes their block. A fault leaves
// the data partly filled, so the caller must discard it when this throws.
void ReadProjectSections(ProjectItemReader &in, ProjectData &d, ReadInfo &info,
                         const Session &session, UserDialogs &dialogs)
{
    const std::int16_t v = info.Version;
    if (v >= 47) {
        Header(in);
        const int line = in.Line();
        d.CodeEdition = in.TextItem();
        // Other editions stop the read at once. The message quotes at most 20 characters, so a
        // damaged item cannot flood it.
        if (d.CodeEdition != "NTC08" && d.CodeEdition != "NTC18" && d.CodeEdition != "EC8")
            throw ProjectReadError(ReadFault::OutOfRange, line,
                                   "unknown code edition \"" + d.CodeEdition.substr(0, 20) + "\"");
    } else {
        // Version 46 has no item for the edition, and none may be read for it.
        d.CodeEdition = "NTC08";
    }

    ReadOpeningArchive(in, d.Archives);
    ReadSlabArchive(in, d.Archives);
    // Comes before the panels because they copy the slab records, and this section both completes
    // those records and may shorten the list.
    if (v >= 48)
        ReadSlabBuildUp(in, d.Archives, dialogs);
    ReadTieArchive(in, d.Archives, v);
    ReadMasonryArchive(in, d.Archives);

    ReadPanels(in, d, v);
    RefreshMasonry(d.Wall, d.Archives, session, dialogs);
    // Both branches leave a list of side-wall records and its length in SideWallCount, so the
    // later sections need not know which layout was read.
    if (v >= 50)
        ReadSideWalls(in, d);
    else
        ReadSideWallsOld(in, d);
    ReadOpenings(in, d);
    ReadTies(in, d);
    ReadRoof(in, d);

    ReadCalcSettings(in, d.Options, v);
    ReadEc8Params(in, d.Seismic, v);
    ReadNtcParams(in, d.Seismic);

    Header(in);
    seismic::NtcSeismicBlock &ntc = d.Seismic.NtcInput;
    // The old block is read into its own structure and converted right away, so
    // DeriveSeismicAfterRead need not tell the layouts apart.
    if (v <= 48) {
        ReadLegacySiteBlock(in, ntc.Legacy);
        ConvertLegacySite(ntc);
    } else {
        // Versions 49 to 54 have the shorter layout. A version 55 file arrives here as 50 and gets
        // the full one through its flag.
        const bool fullLayout = v == 56 || info.Version55File;
        ReadSiteBlock(in, ntc.Hazard, fullLayout);
    }

    ReadDesignSet(in, d.Seismic, v);

    Header(in);
    seismic::SeismicState &s = d.Seismic;
    ReadRslFit(in, s);

    Header(in);
    // Only noted here. ReadProjectBytes acts on it after the new project is live, and only the
    // value 1 counts as a completed analysis.
    info.AnalysisRun = in.Int16();

    // A version 46 file ends with the analysis flag. In later files only the SLV spectrum is also
    // copied to the Last arrays.
    if (v >= 47) {
        ReadSpectrum(in, s.RslSlvReady, s.RslSlvPeriods, s.RslSlvValues, &s.RslLastPeriods,
                     &s.RslLastValues);
        ReadSpectrum(in, s.RslSldReady, s.RslSldPeriods, s.RslSldValues, nullptr, nullptr);
    }
}

} // namespace project
