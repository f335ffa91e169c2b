/*
 * Turns the wall model, the archives, the settings and the seismic data into the text of a project
 * file and puts it on disk. The section writers append to one ProjectLineWriter in the order fixed
 * by ProjectFileBytes. Before a save, WhyTheFileCannotHold compares the counts with the read
 * limits and with their lists, then produces the bytes and looks for numbers that are not finite.
 * WriteProjectFile passes those bytes to an atomic replacement that first tests that they open
 * again, and writes the site file last, when the NTC input is active.
 */
#include "project/ProjectWriter.h"

#include "model/FileReplace.h"
#include "model/TextCodec.h"

#include "pga/SiteHazardFile.h"
#include "project/ProjectGrammar.h"
#include "project/ProjectReader.h"
#include "project/ProjectSections.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>
#include <utility>

namespace project
{

using namespace model;

namespace
{

// The pattern sets how many decimals survive a save: with P3, 0.1232 and 0.1234 come out alike.
constexpr const char *P3 = "0.000";
constexpr const char *P4 = "0.0000";
constexpr const char *P5 = "0.00000";
constexpr const char *P6 = "0.000000";

// Bounds the loops over archives, panels and panel items, so a count larger than its list cannot
// index past the end, and spare records behind the count are not written.
template <class T> std::size_t CountOf(const std::vector<T> &list, std::int16_t count)
{
    // The negative case is removed before the cast, because -1 as a size_t would be huge and min
    // would then choose the whole list. For a list of 3, a count of 5 gives 3 and a count of -1
    // gives 0.
    return std::min(list.size(), static_cast<std::size_t>(std::max<std::int16_t>(count, 0)));
}

// The lines a section writes for the items of the n storey panels: each
// list up to its count. The model's CountPanelItems sums the counts alone;
// the count line must match the lines that follow it even where a count
// exceeds its list, or a reader would take the next section for items.
template <class T>
std::size_t PanelItemTotal(const WallModel &m, std::size_t n, std::vector<T> StoreyPanel::*list,
                           std::int16_t StoreyPanel::*count)
{
    std::size_t total = 0;
    // n must not exceed the number of storey panels, since they are indexed unchecked; the callers
    // pass a CountOf result. Two panels with counts 2 and 5 over lists of 2 and 3 items give 5,
    // not 7.
    for (std::size_t i = 0; i < n; ++i)
        total += CountOf(m.StoreyPanels[i].*list, m.StoreyPanels[i].*count);
    return total;
}

// A section that starts with the number of its item lines.
void CountedSection(ProjectLineWriter &w, const char *header, std::size_t count)
{
    // The caller must follow this with exactly `count` lines.
    w.TextLine(header);
    w.IntegerLine(static_cast<long long>(count));
}

void WriteArchives(ProjectLineWriter &w, const ArchiveSet &a)
{
    // The bound is taken once and serves both the count line and the loop, so the two cannot
    // differ. The other archives do the same.
    const std::size_t nOpen = CountOf(a.OpeningArchive, a.OpeningArchiveCount);
    CountedSection(w, SectionOpeningArchive, nOpen);
    for (std::size_t i = 0; i < nOpen; ++i) {
        const OpeningType &o = a.OpeningArchive[i];
        w.Int(o.Id).Int(o.Kind).Num(o.Width, P3).Num(o.Height, P3).Num(o.SillHeight, P3);
        w.Text(o.Name).EndLine();
    }

    const std::size_t nSlab = CountOf(a.SlabArchive, a.SlabArchiveCount);
    CountedSection(w, SectionSlabArchive, nSlab);
    for (std::size_t i = 0; i < nSlab; ++i) {
        const SlabType &s = a.SlabArchive[i];
        w.Int(s.Id).Int(s.UseCategory).Num(s.G1k, P3).Num(s.G2k, P3).Num(s.Qk, P3);
        w.Num(s.Psi2, P3).Text(s.Name).EndLine();
    }
    // Slab records are split over two sections. The build-up lines carry no Id, so a line belongs
    // to the slab at the same position in the section before; both loops need the same bound and
    // order.
    CountedSection(w, SectionSlabBuildUp, nSlab);
    for (std::size_t i = 0; i < nSlab; ++i) {
        const SlabType &s = a.SlabArchive[i];
        w.Int(s.SlabKind).Num(s.JoistHeight, P3).Num(s.ToppingThickness, P3);
        w.Num(s.JoistSpacing, P3).Num(s.JoistWidth, P3).EndLine();
    }

    const std::size_t nTie = CountOf(a.TieArchive, a.TieArchiveCount);
    CountedSection(w, SectionTieArchive, nTie);
    for (std::size_t i = 0; i < nTie; ++i) {
        const TieType &t = a.TieArchive[i];
        // The file's own order: plate base before plate height, ultimate
        // strain before the elastic modulus.
        w.Int(t.Id).Int(t.TieKind).Num(t.Pretension, P3).Num(t.Diameter, P3).Num(t.Length, P3);
        w.Num(t.PlateBase, P3).Num(t.PlateHeight, P3).Num(t.PlateThickness, P3);
        w.Num(t.SteelStrength, P3).Num(t.UltimateStrain, P3).Num(t.SteelModulus, P3);
        w.Num(t.RibHeight, P3).Num(t.RibThickness, P3).Num(t.PlateStrength, P3);
        w.FlagItem(t.OnlyChainRupture).FlagItem(t.RigidPlate).Text(t.Name).EndLine();
    }

    const std::size_t nMas = CountOf(a.MasonryArchive, a.MasonryArchiveCount);
    CountedSection(w, SectionMasonryArchive, nMas);
    for (std::size_t i = 0; i < nMas; ++i) {
        const MasonryMaterial &m = a.MasonryArchive[i];
        w.Int(m.Id).Int(m.MasonryType).Num(m.Tau0Min, P3).Num(m.Tau0Max, P3);
        w.Num(m.FMin, P3).Num(m.FMax, P3).Num(m.GMin, P3).Num(m.GMax, P3);
        w.Num(m.EMin, P3).Num(m.EMax, P3).Num(m.UnitWeight, P3);
        // Each entry becomes one item, so a change in the size of this array would shift
        // everything from the correction factor onward.
        for (std::int16_t f : m.Improvements)
            w.Int(f);
        w.Num(m.CorrectionFactor, P3).Int(m.KnowledgeLevel).Int(m.MaterialCategory);
        w.Int(m.ExecutionClass).Num(m.GammaM, P3).Text(m.Name).EndLine();
    }
}

void WritePanels(ProjectLineWriter &w, const WallModel &m)
{
    // This bound governs the side walls, openings and ties below as well, so their lines refer
    // only to panels written here.
    const std::size_t n = CountOf(m.StoreyPanels, m.PanelCount);
    CountedSection(w, SectionPanels, n);
    for (std::size_t i = 0; i < n; ++i) {
        const StoreyPanel &p = m.StoreyPanels[i];
        w.Num(p.Height, P3).Num(p.Width, P3).Num(p.Thickness, P3).Num(p.BaseZ, P3);
        // Only the Id of the slab goes into the panel line; its loads and build-up stand in the
        // archive sections.
        w.Num(p.CoplanarOffset, P3).Num(p.OrthogonalOffset, P3).Int(p.Slab.Id);
        w.Num(p.HalfFloorLength, P3).Num(p.SlabDepth, P3).Num(p.SlabEccentricity, P3);
        w.Int(p.SlabDirection).Int(p.MasonryId).FlagItem(p.RingBeam);
        w.Num(p.DistributedLoad, P3).Num(p.LoadEccentricity, P3).Int(p.LoadContribution);
        // These are the bounded counts, equal to the lines the panel gets in the openings and ties
        // sections. The side walls have no count here; the panel number on their own lines assigns
        // them.
        w.Int(static_cast<long long>(CountOf(p.Openings, p.OpeningCount)));
        w.Int(static_cast<long long>(CountOf(p.Ties, p.TieCount)));
        w.Num(p.Bidirectionality, P3).EndLine();
    }

    // Side walls: the panel fields of items 7 to 9 ride on every wall line.
    CountedSection(w, SectionSideWalls,
                   PanelItemTotal(m, n, &StoreyPanel::SideWalls, &StoreyPanel::SideWallCount));
    for (std::size_t i = 0; i < n; ++i) {
        const StoreyPanel &p = m.StoreyPanels[i];
        const std::size_t k = CountOf(p.SideWalls, p.SideWallCount);
        for (std::size_t j = 0; j < k; ++j) {
            const SideWallRecord &s = p.SideWalls[j];
            // Panels are numbered from 1 here but from 0 in the openings and ties sections: the
            // first panel is 1 in this section and 0 in those. The wedge height and the confined
            // flag belong to the panel and repeat on each of its walls. ComputeThrust has no item
            // of its own; the sign given to the thrust below is its only trace.
            w.Int(static_cast<long long>(i + 1)).Num(s.LowerBase, P3).Num(s.UpperBase, P3);
            w.Num(s.Angle, P3).Num(s.Thickness, P3).Num(s.X, P3).Num(p.WedgeHeight, P3);
            w.FlagItem(p.Confined);
            // A thrust given wall by wall is stored negative.
            if (p.ComputeThrust == 0.0f)
                w.Negative(s.Thrust, P3);
            else
                w.Num(s.Thrust, P3);
            w.EndLine();
        }
    }

    CountedSection(w, SectionOpenings,
                   PanelItemTotal(m, n, &StoreyPanel::Openings, &StoreyPanel::OpeningCount));
    for (std::size_t i = 0; i < n; ++i) {
        const StoreyPanel &p = m.StoreyPanels[i];
        const std::size_t k = CountOf(p.Openings, p.OpeningCount);
        // An opening is stored as a reference and a position; its width, height and sill stand in
        // the archive under that Id.
        for (std::size_t j = 0; j < k; ++j)
            w.Int(static_cast<long long>(i))
                .Int(p.Openings[j].Id)
                .Num(p.Openings[j].X, P3)
                .EndLine();
    }

    // The ties of the roof panel share the section with those of the storey panels, so they must
    // be in the total on its count line.
    const StoreyPanel &g = m.GablePanel;
    const std::size_t gableTies = CountOf(g.Ties, g.TieCount);
    CountedSection(w, SectionTies,
                   gableTies + PanelItemTotal(m, n, &StoreyPanel::Ties, &StoreyPanel::TieCount));
    for (std::size_t i = 0; i < n; ++i) {
        const StoreyPanel &p = m.StoreyPanels[i];
        const std::size_t k = CountOf(p.Ties, p.TieCount);
        for (std::size_t j = 0; j < k; ++j) {
            const TieRecord &t = p.Ties[j];
            w.Int(static_cast<long long>(i)).Int(t.Id).Num(t.X, P3).Num(t.Y, P3).EndLine();
        }
    }
    // The roof panel takes the index after the last storey panel: with three storey panels, those
    // are 0 to 2 and the roof is 3. A change in how n is found would attach these ties to another
    // panel.
    for (std::size_t j = 0; j < gableTies; ++j) {
        const TieRecord &t = g.Ties[j];
        w.Int(static_cast<long long>(n)).Int(t.Id).Num(t.X, P3).Num(t.Y, P3).EndLine();
    }

    w.TextLine(SectionRoof);
    w.IntegerLine(m.RoofKind);
    // There is a single roof panel, so the section has no count. Its line has its own set and
    // order of items, with ridge position, roof angle and roof thrust, and cannot be treated as a
    // storey panel line.
    w.Num(g.Height, P3).Num(g.RidgePosition, P3).Num(g.Thickness, P3).Num(g.BaseZ, P3);
    w.Num(g.OrthogonalOffset, P3).Int(g.Slab.Id).Num(g.HalfFloorLength, P3);
    w.Num(g.SlabEccentricity, P3).Int(g.SlabDirection).Int(g.MasonryId).FlagItem(g.RingBeam);
    w.Num(g.RoofAngle, P3).Num(g.RoofThrust, P3).EndLine();
}

void WriteSettings(ProjectLineWriter &w, const model::AnalysisOptions &o)
{
    w.TextLine(SectionCalcSettings);
    w.FlagItem(o.FiniteStrengthOverturning).FlagItem(o.FiniteStrengthVerticalBending);
    w.FlagItem(o.FiniteStrengthHorizontalBending).FlagItem(o.CheckAnchorPlates);
    // Plate limits are held in mm and stored in cm.
    w.Num(o.PlateBaseMin / 10.0f, P3).Num(o.PlateHeightMin / 10.0f, P3).Num(o.TieDiameterMin, P3);
    // Tie diameters are not divided, unlike the plate sizes beside them: a plate base of 400
    // becomes 40.000, while a diameter of 30 stays 30.000.
    w.Num(o.PlateBaseMax / 10.0f, P3).Num(o.PlateHeightMax / 10.0f, P3).Num(o.TieDiameterMax, P3);
    w.Num(o.DampingSlv, P3).Num(o.DampingSlc, P3).Int(o.AnalysisKind).Int(o.NonLinearStates);
    // The pattern "0" writes the two wall values without decimals, although they go through Num.
    w.Num(o.TieUpperWall, "0").Num(o.TieLowerWall, "0").Num(o.TieForceFactor, P3);
    // One item per flag; the last flag of the line comes after them, so its position depends on
    // the size of this array.
    for (std::int16_t f : o.PgaStateFlags)
        w.Int(f);
    w.FlagItem(o.AdvancedNonLinearOnly).EndLine();
}

void WriteEc8(ProjectLineWriter &w, const seismic::SeismicState &s)
{
    const seismic::Ec8SeismicBlock &e = s.Ec8Input;
    w.TextLine(SectionEc8);
    // The block is written whether or not it is active, with the active flag as first item, so
    // input for a code not in use is kept across a save. WriteNtc does the same.
    w.FlagItem(s.Ec8Active).Int(e.Zone).Int(e.SoilCategory).Int(e.ImportanceClass);
    w.Int(e.SpectrumType).Num(e.ImportanceFactor, P3).Num(e.BuildingHeight, P3);
    w.Num(e.StoreyCount, "0").Num(e.Gamma, P3).Num(e.QSlv, P3).Num(e.AgR, P3);
    w.Num(e.FactorV, P3).Num(e.F0, P3).Int(e.T1Auto).Int(e.GammaAuto).EndLine();

    w.TextLine(SectionEc8States);
    w.Int(e.LimitStateSpectra).Int(e.StateOverride).EndLine();
    // Four lines follow whatever the two items above say, one for each index shared by the six
    // arrays.
    for (int i = 0; i < 4; ++i) {
        w.Num(e.StateAg[i], P3).Num(e.StateS[i], P3).Num(e.StateF0[i], P3);
        w.Num(e.StateTB[i], P3).Num(e.StateTC[i], P3).Num(e.StateTD[i], P3).EndLine();
    }
}

void WriteNtc(ProjectLineWriter &w, const seismic::SeismicState &s)
{
    // Two parts of this block are written elsewhere: the hazard record in the SISM08 section and
    // RslActive in the RSL section.
    const seismic::NtcSeismicBlock &n = s.NtcInput;
    w.TextLine(SectionNtc);
    // The building height is stored twice; readers keep the second.
    w.FlagItem(s.NtcActive).Int(n.Zone).Int(n.SoilCategory).Int(n.TopoCategory);
    // The height is the sixth and the tenth of twelve items; dropping either would shift those
    // behind it.
    w.Int(n.UseClass).Num(n.BuildingHeight, P3).Num(n.StoreyCount, "0").Num(n.Gamma, P3);
    w.Num(n.QSlv, P3).Num(n.BuildingHeight, P3).Int(n.T1Auto).Int(n.GammaAuto).EndLine();
}

// Appends the doubles found at these byte offsets, in the order listed, to the current line. It
// does not end the line, so several calls can build one line and the caller must close it.
void Reals(ProjectLineWriter &w, const hazard::SiteHazardRecord &r,
           std::initializer_list<std::size_t> offsets, const char *pattern = P5)
{
    for (std::size_t off : offsets)
        w.Num(r.GetDouble(off), pattern);
}

void WriteSism08(ProjectLineWriter &w, const hazard::SiteHazardRecord &r)
{
    // The record is addressed by byte offset, with 4 bytes for an integer and 8 for a real. The
    // lines follow the order of the file, which is not that of the record, so neither can be
    // derived from the other.
    w.TextLine(SectionSism08);
    for (std::size_t off : {0, 4, 304, 560, 564, 568, 572, 576, 580, 584})
        w.Int32(r.GetInt32(off));
    w.EndLine();
    // Nine integers, from offset 308 to 340 inclusive.
    for (std::size_t off = 308; off <= 340; off += 4)
        w.Int32(r.GetInt32(off));
    w.EndLine();
    // The length passed is the fixed width of the field, not that of the name in it; the library
    // text at the end is handled the same way.
    w.RawLine(r.Bytes.data() + hazard::SiteHazardRecord::OffSiteName,
              hazard::SiteHazardRecord::SiteNameWidth);
    // Five reals make up this line. It is built in three steps because the fourth has four
    // decimals and the others five.
    Reals(w, r, {264, 272, 280});
    w.Num(r.GetDouble(288), P4);
    Reals(w, r, {296});
    w.EndLine();
    // Three adjacent blocks of nine reals, 72 bytes each, one block per line: 344, 416 and 488,
    // ending at 560.
    for (std::size_t first : {344, 416, 488}) {
        for (std::size_t k = 0; k < 9; ++k)
            w.Num(r.GetDouble(first + 8 * k), P5);
        w.EndLine();
    }
    // Three groups of nine arrays of three reals, one line per element.
    for (std::size_t group : {3000, 3216, 3432}) {
        // The arrays lie one after another in the record but are written across: the first line of
        // the first group takes offsets 3000, 3024 and so on to 3192, the second starts at 3008. A
        // group is 9 * 24 = 216 bytes, which is the step between the three starts.
        for (std::size_t e = 0; e < 3; ++e) {
            for (std::size_t a = 0; a < 9; ++a)
                w.Num(r.GetDouble(group + 24 * a + 8 * e), P5);
            w.EndLine();
        }
    }
    // Four lines of four consecutive reals; each line starts 32 bytes after the one before, so the
    // last begins at 3744.
    for (std::size_t k = 0; k < 4; ++k) {
        Reals(w, r, {3648 + 32 * k, 3656 + 32 * k, 3664 + 32 * k, 3672 + 32 * k});
        w.EndLine();
    }
    // Byte offset of an element in an array of doubles: element 2 lies 16 bytes after the start.
    auto row = [&](std::size_t off, int element) { return off + 8 * element; };
    // From here most lines join two arrays of four reals, all of the first and then all of the
    // second, not alternating.
    for (int i = 0; i < 4; ++i)
        w.Num(r.GetDouble(row(hazard::SiteHazardRecord::OffPVR, i)), P5);
    for (int i = 0; i < 4; ++i)
        w.Num(r.GetDouble(row(hazard::SiteHazardRecord::OffTR, i)), P5);
    w.EndLine();
    // The third value has six decimals and its neighbours five; the pattern goes by position, not
    // by size.
    for (int i = 0; i < 4; ++i)
        w.Num(r.GetDouble(row(hazard::SiteHazardRecord::OffAg, i)), i == 2 ? P6 : P5);
    for (int i = 0; i < 4; ++i)
        w.Num(r.GetDouble(row(hazard::SiteHazardRecord::OffF0, i)), P5);
    w.EndLine();
    // This line holds four items instead of eight, and here it is the second value that has six
    // decimals.
    for (int i = 0; i < 4; ++i)
        w.Num(r.GetDouble(row(hazard::SiteHazardRecord::OffTcStar, i)), i == 1 ? P6 : P5);
    w.EndLine();
    // The same four values as two lines above, now beside TB and with five decimals throughout.
    for (int i = 0; i < 4; ++i)
        w.Num(r.GetDouble(row(hazard::SiteHazardRecord::OffAg, i)), P5);
    for (int i = 0; i < 4; ++i)
        w.Num(r.GetDouble(row(hazard::SiteHazardRecord::OffTB, i)), P5);
    w.EndLine();
    for (int i = 0; i < 4; ++i)
        w.Num(r.GetDouble(row(hazard::SiteHazardRecord::OffTC, i)), P5);
    for (int i = 0; i < 4; ++i)
        w.Num(r.GetDouble(row(hazard::SiteHazardRecord::OffTD, i)), P5);
    w.EndLine();
    for (int i = 0; i < 4; ++i)
        w.Num(r.GetDouble(row(hazard::SiteHazardRecord::OffS, i)), P5);
    // Four single reals fill the second half of the line that S begins.
    Reals(w, r, {876, 884, 892, 900});
    w.EndLine();
    // Seven consecutive integers, from 2964 to 2988, split over lines of three, two and two.
    w.Int32(r.GetInt32(2964)).Int32(r.GetInt32(2968)).Int32(r.GetInt32(2972)).EndLine();
    w.Int32(r.GetInt32(2976)).Int32(r.GetInt32(2980)).EndLine();
    w.Int32(r.GetInt32(2984)).Int32(r.GetInt32(2988)).EndLine();
    // The real behind those integers comes first and the one in front of them second, so these two
    // lines run against the order of the record.
    w.Num(r.GetDouble(2992), P5).EndLine();
    w.Num(r.GetDouble(2956), P5).EndLine();
    w.RawLine(r.Bytes.data() + hazard::SiteHazardRecord::OffLibraryText,
              hazard::SiteHazardRecord::LibraryTextWidth);
}

void WriteDesignAndResponse(ProjectLineWriter &w, const seismic::SeismicState &s, Flag done)
{
    const seismic::SeismicDesignSet &d = s.Design;
    w.TextLine(SectionSlu);
    // TE, TF, Gamma and T1 belong to the design set as a whole but are written on this line only.
    // It has eleven items; the SLD line has seven, its own six and QSld.
    w.Num(d.Slv.Ag, P5).Num(d.Slv.F0, P5).Num(d.Slv.S, P5).Num(d.Slv.TB, P5);
    w.Num(d.Slv.TC, P5).Num(d.Slv.TD, P5).Num(d.TE, P5).Num(d.TF, P5).Num(d.Gamma, P5);
    w.Num(d.QSlv, P5).Num(d.T1, P5).EndLine();
    w.TextLine(SectionSld);
    w.Num(d.Sld.Ag, P5).Num(d.Sld.F0, P5).Num(d.Sld.S, P5).Num(d.Sld.TB, P5);
    w.Num(d.Sld.TC, P5).Num(d.Sld.TD, P5).Num(d.QSld, P5).EndLine();

    w.TextLine(SectionRsl);
    // The flag comes from the NTC block, the six fit values from the seismic state itself, each on
    // its own line, SLV before SLD.
    w.Int(s.NtcInput.RslActive).EndLine();
    for (float v :
         {s.RslSlvFitS, s.RslSlvFitTB, s.RslSlvFitTC, s.RslSldFitS, s.RslSldFitTB, s.RslSldFitTC})
        w.Num(v, P3).EndLine();

    w.TextLine(SectionCheckAnalysis);
    // Whatever is not True is written as 0, so the file holds only 0 or 1 here.
    w.Int(done == True ? 1 : 0).EndLine();

    auto spectrum = [&](const char *title, std::int16_t ready, const std::vector<float> &periods,
                        const std::vector<float> &values) {
        w.TextLine(title);
        // The count is never 0: an empty spectrum is announced as one point and, when marked
        // ready, gets one line of two zeros.
        const std::size_t n = std::max<std::size_t>(periods.size(), 1);
        w.Int(ready).Int(static_cast<long long>(n)).EndLine();
        // Without the ready mark no points follow, yet the count line still gives their number: 50
        // periods and a ready value of 0 write 0 and 50 and nothing more. The count can be used
        // only together with the mark.
        if (ready != 1)
            return;
        // The periods decide the length. Missing values are written as 0 and surplus values are
        // left out, so each line has both items.
        for (std::size_t i = 0; i < n; ++i) {
            const float p = i < periods.size() ? periods[i] : 0.0f;
            const float v = i < values.size() ? values[i] : 0.0f;
            w.Num(p, P4).Num(v, P4).EndLine();
        }
    };
    spectrum(SectionRslSlv, s.RslSlvReady, s.RslSlvPeriods, s.RslSlvValues);
    spectrum(SectionRslSld, s.RslSldReady, s.RslSldPeriods, s.RslSldValues);
}

// `existed`: a file stood at the path before the save, and stays as it was;
// otherwise the save leaves no file there.
std::string SaveFailedText(const std::string &language, const std::string &path,
                           const std::string &why, bool existed)
{
    // Only the exact text "ENG" selects English and any other value gives Italian; the other
    // messages here that take a language use the same test.
    if (language == "ENG")
        return "The project could not be saved to\n" + path + "\n(" + why + ").\n" +
               (existed ? "The file that was there is unchanged." : "No file was written.");
    return "Impossibile salvare il progetto in\n" + path + "\n(" + why + ").\n" +
           (existed ? "Il file esistente non e' stato modificato."
                    : "Nessun file e' stato scritto.");
}

std::string NonFiniteText(const NonFiniteItem &v, const std::string &language)
{
    // NaN is tested first, because it is not greater than 0 and would otherwise be reported as
    // -inf.
    const std::string value = std::isnan(v.Value) ? "NaN" : (v.Value > 0 ? "+inf" : "-inf");
    if (language == "ENG")
        return "item " + std::to_string(v.Item) + " of line " + std::to_string(v.Line) +
               ", section \"" + v.Section + "\", is not a finite number (" + value + ")";
    return "il valore " + std::to_string(v.Item) + " della riga " + std::to_string(v.Line) +
           ", sezione \"" + v.Section + "\", non e' un numero finito (" + value + ")";
}

// The first count of the content that disagrees with its list, named in the
// language given; empty when every count the file writes matches its list.
std::string CountNotMatchingItsList(const ProjectFileContent &c, const std::string &language)
{
    const bool english = language == "ENG";
    // A negative count differs from any list and is caught before the cast, which would turn it
    // into a large number.
    const auto differs = [](std::size_t listed, int counted) {
        return counted < 0 || listed != static_cast<std::size_t>(counted);
    };
    const auto text = [english](const std::string &owner, const char *en, const char *it,
                                int counted, std::size_t listed) {
        return owner + ", " + (english ? en : it) + (english ? ": count " : ": conteggio ") +
               std::to_string(counted) + (english ? ", list " : ", elenco ") +
               std::to_string(listed);
    };
    const WallModel &w = c.Wall;
    // The element above the top storey is the program's, not the file's.
    if (w.PanelCount < 0 || w.StoreyPanels.size() < static_cast<std::size_t>(w.PanelCount))
        return text(english ? "wall" : "parete", "storey panels", "pannelli", w.PanelCount,
                    w.StoreyPanels.size());
    // Only panels within the count are examined, and the message numbers them from 1.
    for (std::int16_t i = 0; i < w.PanelCount; ++i) {
        const StoreyPanel &p = w.StoreyPanels[static_cast<std::size_t>(i)];
        const std::string owner = (english ? "storey panel " : "parete ") + std::to_string(i + 1);
        // The items of a panel must match exactly, while the panel list and the archives may be
        // longer than their counts. Three counted panels in a list of four pass; three counted
        // openings in a list of four are reported, since CountOf would leave the fourth out of the
        // file without a word.
        if (differs(p.Openings.size(), p.OpeningCount))
            return text(owner, "openings", "aperture", p.OpeningCount, p.Openings.size());
        if (differs(p.Ties.size(), p.TieCount))
            return text(owner, "tie-rods", "catene", p.TieCount, p.Ties.size());
        if (differs(p.SideWalls.size(), p.SideWallCount))
            return text(owner, "side walls", "ammorsamenti", p.SideWallCount, p.SideWalls.size());
    }
    // The ties are the only list of the roof panel that is written, so they are the only one
    // compared.
    const StoreyPanel &g = w.GablePanel;
    if (differs(g.Ties.size(), g.TieCount))
        return text(english ? "roof panel" : "copertura", "tie-rods", "catene", g.TieCount,
                    g.Ties.size());
    // An archive holds its records and a spare behind them; the spare is
    // the program's.
    const auto archive = [&](const auto &list, std::int16_t count, const char *en,
                             const char *it) -> std::string {
        if (count >= 0 && list.size() >= static_cast<std::size_t>(count))
            return {};
        return text(english ? en : it, "records", "record", count, list.size());
    };
    // The four results are all built before the loop starts; the first one not empty, in file
    // order, is returned.
    for (std::string why : {archive(c.Archives.OpeningArchive, c.Archives.OpeningArchiveCount,
                                    "opening archive", "archivio aperture"),
                            archive(c.Archives.SlabArchive, c.Archives.SlabArchiveCount,
                                    "slab archive", "archivio solai"),
                            archive(c.Archives.TieArchive, c.Archives.TieArchiveCount,
                                    "tie-rod archive", "archivio catene"),
                            archive(c.Archives.MasonryArchive, c.Archives.MasonryArchiveCount,
                                    "masonry archive", "archivio murature")})
        if (!why.empty())
            return why;
    return {};
}

} // namespace

// Gathers the six parts that reach the file from their owners in the live state: the code edition
// from the session and the completed mark from the analysis.
ProjectFileContent ContentOf(const ProjectState &s)
{
    return {s.Wall,    s.Archives, s.Session.CodeEdition,
            s.Options, s.Seismic,  s.Analysis.AnalysisDone};
}

// The same six parts from a project held by value. They are matched by position, so both overloads
// must keep the same order.
ProjectFileContent ContentOf(const ProjectData &d)
{
    return {d.Wall, d.Archives, d.CodeEdition, d.Options, d.Seismic, d.AnalysisDone};
}

// Works in memory and does not touch the disk. It returns bytes even for content with wrong counts
// or non-finite numbers; refusing those is left to WhyTheFileCannotHold.
std::string ProjectFileBytes(const ProjectFileContent &c, NonFiniteItem *nonFinite)
{
    ProjectLineWriter w;
    w.TextLine(SectionVersion);
    w.IntegerLine(ProjectFormatVersion);
    w.TextLine(SectionCodeEdition);
    w.TextLine(c.CodeEdition);
    WriteArchives(w, c.Archives);
    WritePanels(w, c.Wall);
    WriteSettings(w, c.Options);
    WriteEc8(w, c.Seismic);
    WriteNtc(w, c.Seismic);
    WriteSism08(w, c.Seismic.NtcInput.Hazard);
    WriteDesignAndResponse(w, c.Seismic, c.AnalysisDone);
    // Asked for after the last section, so that it covers the whole file. A caller that passes
    // null gets no sign of a non-finite number.
    if (nonFinite != nullptr)
        *nonFinite = w.FirstNonFinite();
    return w.Bytes();
}

// Lists the counted archive records whose names have characters with no Windows-1252 byte, with
// those characters, one entry per record even when names repeat. The save below does not consult
// it, so such a name does not stop a save; a caller has to ask beforehand.
std::vector<UnstorableName> NamesTheFileCannotHold(const ProjectFileContent &c)
{
    std::vector<UnstorableName> found;
    const auto check = [&](NamedArchive archive, const auto &list, std::int16_t count) {
        for (std::size_t i = 0; i < CountOf(list, count); ++i) {
            std::string missing = CharactersWithoutCp1252Byte(list[i].Name);
            if (!missing.empty())
                found.push_back({archive, list[i].Name, std::move(missing)});
        }
    };
    const ArchiveSet &a = c.Archives;
    check(NamedArchive::Openings, a.OpeningArchive, a.OpeningArchiveCount);
    check(NamedArchive::Slabs, a.SlabArchive, a.SlabArchiveCount);
    check(NamedArchive::Ties, a.TieArchive, a.TieArchiveCount);
    check(NamedArchive::Masonry, a.MasonryArchive, a.MasonryArchiveCount);
    return found;
}

// Names the first count above its limit, or returns an empty text. A count equal to the limit
// passes. The declared counts are used as they stand, not cut to their lists. The text is English
// whatever the language.
std::string CountBeyondReadLimits(const ProjectFileContent &c)
{
    auto over = [](std::size_t n, int limit, const char *what) {
        return n > static_cast<std::size_t>(limit)
                   ? std::string(what) + ": " + std::to_string(n) + " > " + std::to_string(limit)
                   : std::string();
    };
    // Negative counts are taken as 0 here; CountNotMatchingItsList reports them afterwards.
    const auto panelCount = static_cast<std::size_t>(std::max<int>(c.Wall.PanelCount, 0));
    std::string why = over(panelCount, MaxPanelCount, "storey panels");
    const std::pair<std::size_t, const char *> archives[] = {
        {static_cast<std::size_t>(std::max<int>(c.Archives.MasonryArchiveCount, 0)),
         "masonry archive"},
        {static_cast<std::size_t>(std::max<int>(c.Archives.TieArchiveCount, 0)), "tie archive"},
        {static_cast<std::size_t>(std::max<int>(c.Archives.SlabArchiveCount, 0)), "slab archive"},
        {static_cast<std::size_t>(std::max<int>(c.Archives.OpeningArchiveCount, 0)),
         "opening archive"},
    };
    // The test for an empty text keeps the first excess found, here and in the steps below.
    for (const auto &[n, what] : archives)
        if (why.empty())
            why = over(n, MaxArchiveCount, what);
    auto panelItems = [&](const StoreyPanel &p) {
        if (why.empty())
            why = over(static_cast<std::size_t>(std::max<int>(p.OpeningCount, 0)), MaxItemsPerPanel,
                       "openings of a panel");
        if (why.empty())
            why = over(static_cast<std::size_t>(std::max<int>(p.TieCount, 0)), MaxItemsPerPanel,
                       "ties of a panel");
        if (why.empty())
            why = over(static_cast<std::size_t>(std::max<int>(p.SideWallCount, 0)),
                       MaxItemsPerPanel, "side walls of a panel");
    };
    // The second bound is needed because this check runs before the panel count has been compared
    // with its list.
    for (std::size_t i = 0; i < panelCount && i < c.Wall.StoreyPanels.size(); ++i)
        panelItems(c.Wall.StoreyPanels[i]);
    panelItems(c.Wall.GablePanel);
    // Points matter only when the ready mark is 1, the same condition under which they are
    // written.
    if (why.empty() && c.Seismic.RslSlvReady == 1)
        why = over(c.Seismic.RslSlvPeriods.size(), MaxSpectrumPoints, "SLV spectrum points");
    if (why.empty() && c.Seismic.RslSldReady == 1)
        why = over(c.Seismic.RslSldPeriods.size(), MaxSpectrumPoints, "SLD spectrum points");
    return why;
}

// Returns an empty text when the content can be stored, otherwise the reason. `bytes` may be null;
// it is filled only on success and keeps its former content on a refusal.
std::string WhyTheFileCannotHold(const ProjectFileContent &content, const std::string &language,
                                 std::string *bytes)
{
    std::string why = CountBeyondReadLimits(content);
    if (why.empty())
        why = CountNotMatchingItsList(content, language);
    if (!why.empty())
        return why;
    // Non-finite numbers are looked for by producing the whole file, since the writer knows the
    // section, line and item the message names. The bytes are then handed on, so a save does not
    // produce them twice.
    NonFiniteItem nonFinite;
    std::string written = ProjectFileBytes(content, &nonFinite);
    if (nonFinite.Found)
        return NonFiniteText(nonFinite, language);
    if (bytes != nullptr)
        *bytes = std::move(written);
    return {};
}

std::string WouldNotOpenAgainText(std::string refusal, const std::string &language)
{
    // SaveFailedText puts this reason in brackets and adds its own full stop, so one at the end is
    // removed. The empty case is tested first because back() needs at least one character.
    if (!refusal.empty() && refusal.back() == '.')
        refusal.pop_back();
    return (language == "ENG" ? "the file written would not open again: "
                              : "il file scritto non si potrebbe riaprire: ") +
           refusal;
}

SaveResult WriteProjectFile(const ProjectFileContent &content, const std::string &path,
                            const std::string &language)
{
    SaveResult result;
    std::string error;
    // Taken before anything is written: the failure text depends on whether a file stood there
    // before the save.
    const bool existed = StampOfFile(path).Exists;
    std::string bytes;
    // A refusal here returns before the disk is touched; otherwise `bytes` now holds the complete
    // file.
    if (const std::string why = WhyTheFileCannotHold(content, language, &bytes); !why.empty()) {
        result.Message = SaveFailedText(language, path, why, existed);
        return result;
    }
    // The new file is read back as Open will read it before it replaces the
    // old one: whatever the writer and the reader may disagree on, no save
    // leaves a file its own Open refuses.
    const auto opensAgain = [&language](const std::string &written, std::string &why) {
        // An empty refusal means the text can be opened; any other becomes the error that the
        // replacement reports.
        std::string refusal = WhyOpenWouldRefuse(written, language);
        if (refusal.empty())
            return true;
        why = WouldNotOpenAgainText(std::move(refusal), language);
        return false;
    };
    if (!ReplaceFileAtomically(path, bytes, language, error, opensAgain)) {
        result.Message = SaveFailedText(language, path, error, existed);
        return result;
    }
    // Set before the site file is tried: if that fails, the project still counts as saved, Ok
    // stays true, and only CompanionOk and the message tell of the failure. Callers must look at
    // both flags.
    result.Ok = true;
    // The site file follows the project file, so a failed project save never writes one. With the
    // NTC input inactive this step is skipped.
    if (content.Seismic.NtcActive == True) {
        pga::SiteFileResult site = pga::SaveSiteHazardFile(path, content.Seismic, language);
        if (!site.Ok) {
            result.CompanionOk = false;
            result.Message =
                (language == "ENG"
                     ? "The project was saved, but its site file could not be written:\n" +
                           site.Path
                     : "Il progetto è stato salvato, ma non è stato possibile "
                       "scrivere il file del sito:\n" +
                           site.Path) +
                "\n" + site.Error;
        }
    }
    return result;
}

} // namespace project
