/*
 * Converts a project in the old numbered-block layout into the current model. The text is read
 * strictly in sequence, and the file's version number decides which optional blocks and items are
 * there, so one item read too many or too few shifts all that follow. ReadOldProjectFile empties
 * the model, reads the general settings and the counts, then calls the four block functions in
 * file order; later ones rely on panel geometry, roof kind and tie limits stored by earlier ones.
 * Loads, openings, masonry and ties become new archive records, which the closing steps link and
 * refresh. A read error is thrown midway and leaves the target partly filled.
 */
#include "project/OldProjectReader.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/ArchiveFiles.h"
#include "model/ArchiveLinks.h"
#include "model/ArchiveRecords.h"
#include "model/CodeTables.h"
#include "model/PanelList.h"
#include "model/TextCodec.h"
#include "project/ClearModel.h"
#include "project/ProjectGrammar.h"
#include "project/ProjectLinks.h"
#include "project/ProjectReader.h"
#include "project/ReadRanges.h"
#include "project/SiteBlockReader.h"
#include "seismic/SeismicDefaults.h"

namespace project
{

using namespace model;

namespace
{

// The address that ends the message about side walls of old files.
constexpr const char *SupportAddress = "assistenza@veltora.it";
// Kept in single precision with these digits, so a converted angle comes out the same at each
// reading.
constexpr float Pi = 3.1415927f; // as the old files' angles were converted

// What the block functions share: the item reader, the project being filled, the read-only program
// state and the file's version. It holds references, so it must not outlive the objects it was
// built from.
struct OldReader {
    ProjectItemReader &In;
    ProjectData &D;
    const ProjectState &State;
    std::int16_t Version = 0;

    // Title consumes one text item and Skip a whole line; both discard the content, but they
    // advance the reader differently and are not interchangeable.
    void Title() { (void)In.TextItem(); }
    void Skip() { (void)In.WholeLine(); }

    // The next Id after the last record's. It stays at 32767 instead of overflowing the 16-bit
    // type.
    std::int16_t NewId(std::int16_t previousId)
    {
        return static_cast<std::int16_t>(previousId < 32767 ? previousId + 1 : 32767);
    }

    // Called before a record is appended, with the count as it stands, so that an archive never
    // grows past MaxArchiveCount here.
    void CheckRoom(std::int16_t count)
    {
        if (count >= MaxArchiveCount)
            In.Fail(ReadFault::BadCount, "too many archive records");
    }

    // A slab record for a load line: G2k 0, the last use category.
    SlabType &AppendSlab(const std::string &name, float g1k, float qk, float psi2)
    {
        ArchiveSet &a = D.Archives;
        CheckRoom(a.SlabArchiveCount);
        SlabType s;
        s.Id = a.SlabArchiveCount > 0 ? NewId(a.SlabArchive[a.SlabArchiveCount - 1].Id) : 1;
        s.Name = name;
        s.G1k = g1k;
        s.Qk = qk;
        s.Psi2 = psi2;
        s.UseCategory = 12;
        // With G2k at 0, G1k 3.0, Qk 2.0 and Psi2 0.3 give 3.0 + 0.3 * 2.0 = 3.6.
        s.QuasiPermanentLoad = s.G1k + s.G2k + s.Psi2 * s.Qk;
        // Two places past the old count: one for the new record and one for the default record
        // kept behind the archive. The resize may move the storage, so a reference returned by an
        // earlier call must not be used after this one.
        a.SlabArchive.resize(static_cast<std::size_t>(a.SlabArchiveCount) + 2);
        a.SlabArchive[a.SlabArchiveCount] = s;
        ++a.SlabArchiveCount;
        a.SlabArchive[a.SlabArchiveCount] = DefaultSlab();
        return a.SlabArchive[a.SlabArchiveCount - 1];
    }

    // Reads a count and refuses it when negative or above the limit, before a loop depends on it.
    std::int16_t Count(std::int16_t limit, const char *what)
    {
        // Taken before the item is read, so that the error names the line the count stands on.
        const int line = In.Line();
        const std::int16_t n = In.Int16();
        if (n < 0 || n > limit)
            throw ProjectReadError(ReadFault::BadCount, line,
                                   std::string(what) + ": count " + std::to_string(n));
        return n;
    }

    // A value converted from the file's units or positions (N/mm² to kN/m²,
    // radians to degrees, an elevation in the wall to one in the panel) must
    // stay a number the current format can hold, as every item read is.
    float Converted(float value, int line, const char *what) const
    {
        if (!std::isfinite(value))
            throw ProjectReadError(ReadFault::OutOfRange, line,
                                   std::string(what) + " beyond the range of a real number");
        return value;
    }

    // No bounds check: k must be below the panel count, and Top needs at least one panel.
    // ReadOldProjectFile makes sure of both before the first block is read.
    StoreyPanel &Panel(int k) { return D.Wall.StoreyPanels[k]; }
    StoreyPanel &Top() { return Panel(D.Wall.PanelCount - 1); }
};

// Reads blocks 12 to 16: panel geometry, gable, pitched roof, openings and floor slabs. Block 12
// must come first, since the roof blocks use the top panel's thickness and the openings are placed
// by each panel's base and height.
void ReadPanelBlocks(OldReader &r, std::int16_t openingLines)
{
    WallModel &w = r.D.Wall;
    ProjectItemReader &in = r.In;
    const int n = w.PanelCount;

    r.Skip(); // block 12: the panels
    for (int k = 0; k < n; ++k) {
        StoreyPanel &p = r.Panel(k);
        const int line = in.Line();
        (void)in.Int16();
        p.Width = in.Real();
        p.Height = in.Real();
        p.Thickness = in.Real();
        p.OrthogonalOffset = in.Real();
        p.BaseZ = in.Real();
        // Half the thickness just read is taken off the position in the file: 0.10 in a panel 0.30
        // thick gives an eccentricity of -0.05.
        p.SlabEccentricity =
            r.Converted(in.Real() - p.Thickness / 2.0f, line, "floor eccentricity");
        p.WedgeHeight = in.Real();
        // The top panel sets the building height of both seismic blocks.
        if (k == n - 1)
            CheckRangedReal(p.BaseZ + p.Height, line, model::ValueField::SeismicBuildingHeight,
                            "building height (base + height of the top storey panel)");
    }

    StoreyPanel &g = w.GablePanel;
    r.Skip(); // block 13: a gable on a panel line flagged -1
    for (int k = 0; k < n; ++k) {
        const int line = in.Line();
        // All eight items are read before the flag is tested, because an unflagged line still has
        // its values and they must be consumed. If several lines are flagged, the last one sets
        // the gable, though each adds a slab record.
        const std::int16_t flag = in.Int16();
        const float ridge = in.Real();
        const float height = in.Real();
        const float g1k = in.Real();
        const float qk = in.Real();
        const float halfFloor = in.Real();
        const float slabPosition = in.Real();
        const float psi2 = in.Real();
        if (flag != -1)
            continue;
        w.RoofKind = 2;
        g.Thickness = r.Top().Thickness;
        g.RidgePosition = ridge;
        g.Height = height;
        g.HalfFloorLength = halfFloor;
        g.SlabEccentricity =
            r.Converted(slabPosition - r.Top().Thickness / 2.0f, line, "roof floor eccentricity");
        // The reference is good until the next AppendSlab, so the copy and the geometry defaults
        // are done at once.
        SlabType &slab = r.AppendSlab("Solaio Copertura", g1k, qk, psi2);
        g.Slab = slab;
        SlabGeometryDefaults(slab);
    }

    r.Skip(); // block 14: a pitched roof on a panel line flagged -1
    for (int k = 0; k < n; ++k) {
        const int line = in.Line();
        const float g1k = in.Real();
        const float qk = in.Real();
        const float psi2 = in.Real();
        const float halfFloor = in.Real();
        const float slabPosition = in.Real();
        const float angle = in.Real();
        const float thrust = in.Real();
        const std::int16_t span = in.Int16();
        // Here the flag closes the line instead of opening it. A flagged line sets RoofKind to 1
        // even if block 13 had set it to 2, so the pitched roof prevails when a file has both.
        const std::int16_t flag = in.Int16();
        if (flag != -1)
            continue;
        w.RoofKind = 1;
        g.HalfFloorLength = halfFloor;
        g.SlabEccentricity =
            r.Converted(slabPosition - r.Top().Thickness / 2.0f, line, "roof floor eccentricity");
        g.Slab = r.AppendSlab("Solaio Copertura", g1k, qk, psi2);
        // Radians to degrees: 0.5236 * 180 / Pi gives about 30.
        g.RoofAngle = r.Converted(angle * 180.0f / Pi, line, "roof angle");
        g.RoofThrust = thrust;
        // The old files write a yes as -1; the model's direction code is 1 for that and 0 for any
        // other value.
        g.SlabDirection = span == -1 ? 1 : 0;
    }

    r.Skip(); // block 15: openings placed by their sill elevation in the wall
    ArchiveSet &a = r.D.Archives;
    for (int i = 0; i < openingLines; ++i) {
        const int line = in.Line();
        (void)in.Int16();
        const float width = in.Real();
        const float height = in.Real();
        const float x = in.Real();
        const float z = in.Real();
        for (int k = 0; k < n; ++k) {
            StoreyPanel &p = r.Panel(k);
            const float top = p.BaseZ + p.Height;
            // The base belongs to the panel and the top does not. With panels from 0 to 3.0 and
            // from 3.0 to 6.0, a sill at 3.0 goes to the upper one with a sill height of 0. An
            // opening whose sill lies in no panel is left out, though its items have been read.
            if (!(p.BaseZ <= z && z < top))
                continue;
            if (p.OpeningCount >= MaxItemsPerPanel)
                in.Fail(ReadFault::BadCount, "too many openings in a panel");
            r.CheckRoom(a.OpeningArchiveCount);
            // The new type is the generic opening kept behind the archive,
            // which moves one place on.
            const OpeningType spare = a.OpeningArchive[a.OpeningArchiveCount];
            // The new type takes over the spare's Id and its other fields; width, height, sill
            // height and name are then set from the file. The spare moved behind it gets the next
            // Id. It was copied by value because the resize below may move the archive.
            OpeningType o = spare;
            o.Width = width;
            o.Height = height;
            o.SillHeight = r.Converted(z - p.BaseZ, line, "opening sill height");
            // Numbered by its place in the file, from 1, so the numbers have gaps where an opening
            // fell in no panel.
            o.Name = "Apertura n\xC2\xB0 " + std::to_string(i + 1);
            a.OpeningArchive.resize(static_cast<std::size_t>(a.OpeningArchiveCount) + 2);
            a.OpeningArchive[a.OpeningArchiveCount] = o;
            ++a.OpeningArchiveCount;
            a.OpeningArchive[a.OpeningArchiveCount] = spare;
            a.OpeningArchive[a.OpeningArchiveCount].Id = r.NewId(spare.Id);
            OpeningRecord rec;
            // Copies the archive part into the panel's record, which adds the horizontal position
            // to it.
            static_cast<OpeningType &>(rec) = o;
            rec.X = x;
            p.Openings.push_back(rec);
            p.OpeningCount = static_cast<std::int16_t>(p.Openings.size());
        }
    }

    r.Skip(); // block 16: the floor slab of each panel
    for (int k = 0; k < n; ++k) {
        StoreyPanel &p = r.Panel(k);
        const float g1k = in.Real();
        const float qk = in.Real();
        const float halfFloor = in.Real();
        const float psi2 = in.Real();
        SlabType &slab =
            r.AppendSlab("Solaio Livello n\xC2\xB0" + std::to_string(k + 1), g1k, qk, psi2);
        p.Slab = slab;
        p.HalfFloorLength = halfFloor;
        // The block has no item for the slab depth, so every panel gets this fixed value.
        p.SlabDepth = 0.25f;
        SlabGeometryDefaults(slab);
    }
}

// Gives each panel a masonry record of its own, even when two panels name the same type, because
// the improvements and the γM belong to the panel's lines. The panel keeps the Id of its record.
void ReadMasonryBlock(OldReader &r)
{
    ProjectItemReader &in = r.In;
    ArchiveSet &a = r.D.Archives;
    r.Skip(); // block 17: the masonry of each panel
    for (int k = 0; k < r.D.Wall.PanelCount; ++k) {
        const int line = in.Line();
        const std::int16_t type = in.Int16();
        const float e = in.Real();
        const float f = in.Real();
        const float gm = in.Real();
        const float unitWeight = in.Real();
        const float tau = in.Real();
        (void)in.Real(); // the file's correction value; recomputed below
        // The item is present in version 45 alone; reading it for another version would take the
        // start of the name line as a number.
        const float gammaM = r.Version == 45 ? in.Real() : 2.0f;
        const std::string nameLine = Cp1252ToUtf8(in.WholeLine());
        r.Skip();
        std::array<std::int16_t, 7> improvements{};
        for (std::int16_t &flag : improvements)
            flag = in.Int16();

        r.CheckRoom(a.MasonryArchiveCount);
        // The file counts types from 0 and the lookup from 1. The result is a copy, so the changes
        // below leave the archive's own record as it was, while the confidence factor and
        // knowledge level set from blocks 2 and 3 come along with it.
        MasonryMaterial m = LinkMasonry(a, static_cast<std::int16_t>(type + 1));
        m.GammaM = gammaM;
        m.Improvements = improvements;
        if (type == 11) {
            // A material typed by hand: strengths and moduli in N/mm² in the
            // file, kN/m² in the model.
            m.EMin = m.EMax = r.Converted(e * 1000.0f, line, "masonry E");
            m.FMin = m.FMax = r.Converted(f * 1000.0f, line, "masonry f");
            m.GMin = m.GMax = r.Converted(gm * 1000.0f, line, "masonry G");
            m.UnitWeight = unitWeight;
            m.Tau0Min = m.Tau0Max = r.Converted(tau * 1000.0f, line, "masonry tau");
            m.Name = m.Name + ": " + nameLine;
            const CodeRange &levels = CodeRangeOf(CodeField::KnowledgeLevel);
            // The level comes from block 3 or, before version 15, from the archive record, which
            // has not been checked in this reader. It is tested before the strengths are derived.
            if (m.KnowledgeLevel < levels.Minimum || m.KnowledgeLevel > levels.Maximum)
                throw ProjectReadError(ReadFault::OutOfRange, line,
                                       "knowledge level " + std::to_string(m.KnowledgeLevel) +
                                           " of a masonry typed by hand outside " +
                                           std::to_string(levels.Minimum) + ".." +
                                           std::to_string(levels.Maximum));
            DeriveMasonryStrengths(m);
        }
        // The 2008 rule: the file is read under "NTC08".
        m.CorrectionFactor =
            MasonryFactor2008(static_cast<std::int16_t>(m.MasonryType - 1), m.Improvements);
        m.Id =
            a.MasonryArchiveCount > 0 ? r.NewId(a.MasonryArchive[a.MasonryArchiveCount - 1].Id) : 1;
        a.MasonryArchive.resize(static_cast<std::size_t>(a.MasonryArchiveCount) + 2);
        a.MasonryArchive[a.MasonryArchiveCount] = m;
        ++a.MasonryArchiveCount;
        a.MasonryArchive[a.MasonryArchiveCount] = DefaultMasonry();
        r.Panel(k).MasonryId = m.Id;
    }
    RefreshMasonry(r.D.Wall, a, r.State.Session, r.State.Dialogs);
}

// Reads blocks 18 to 23. Side-wall data go to the Legacy fields and no side wall is built from
// them; ties become archive records and panel records.
void ReadSideWallAndTieBlocks(OldReader &r, Flag onlyChainRupture)
{
    ProjectItemReader &in = r.In;
    const int n = r.D.Wall.PanelCount;
    model::AnalysisOptions &o = r.D.Options;

    r.Skip(); // block 18: not used
    // One line per panel must still be passed over to reach block 19.
    for (int k = 0; k < n; ++k)
        r.Skip();

    r.Skip(); // block 19: side-wall loads, no side wall
    for (int k = 0; k < n; ++k) {
        StoreyPanel &p = r.Panel(k);
        const int line = in.Line();
        const float angle = r.Converted(in.Real() * 180.0f / Pi, line, "side-wall angle");
        (void)in.Int16();
        const float thickness = in.Real();
        const float g1k = in.Real();
        const float qk = in.Real();
        const float psi2 = in.Real();
        const float halfFloor = in.Real();
        const float slabPosition = in.Real();
        const float thrust = in.Real();
        // The file has one angle per panel, used for both ends.
        p.LegacyEndAngle = p.LegacyStartAngle = angle;
        p.LegacySideThickness = thickness;
        SlabType &slab = r.AppendSlab(
            "Solaio Ammorsamento Livello n\xC2\xB0" + std::to_string(k + 1), g1k, qk, psi2);
        p.LegacySideSlab = slab;
        SlabGeometryDefaults(slab);
        p.LegacySideHalfFloorLength = halfFloor;
        p.LegacySideLoadArm =
            r.Converted(slabPosition - thickness / 2.0f, line, "side-wall load arm");
        p.ComputeThrust = thrust;
        p.SideWallCount = 0;
        // Called with a count of 0, after the Legacy fields are filled.
        BuildSideWallList(p);
    }

    // These limits must be read before the ties, which may take their plate and diameter from
    // them. Below version 16 the options keep the values they had.
    if (r.Version >= 16) { // block 20: tie design limits
        r.Skip();
        o.PlateBaseMin = in.Real();
        o.PlateHeightMin = in.Real();
        (void)in.Real();
        o.TieDiameterMin = in.Real();
        for (int i = 0; i < 4; ++i)
            (void)in.Real();
    }

    ArchiveSet &a = r.D.Archives;
    for (int k = 0; k < n; ++k) { // block 21: the ties of each panel
        StoreyPanel &p = r.Panel(k);
        r.Title();
        const std::int16_t count = r.Count(MaxItemsPerPanel, "ties of a panel");
        // The heading line is there only when the panel has ties; skipping it for a count of 0
        // would lose a line of the next panel.
        if (count != 0)
            r.Skip();
        for (int j = 0; j < count; ++j) {
            const int line = in.Line();
            TieType t;
            t.Pretension = in.Real();
            const float height = in.Real();
            t.PlateBase = in.Real();
            t.PlateHeight = in.Real();
            t.PlateThickness = in.Real();
            // N/mm² to kN/m², m to cm
            t.SteelStrength = r.Converted(in.Real() * 1000.0f, line, "tie steel strength");
            t.UltimateStrain = in.Real();
            t.SteelModulus = r.Converted(in.Real() * 1000.0f, line, "tie steel modulus");
            const float x = in.Real();
            t.Length = r.Converted(in.Real() * 100.0f, line, "tie length");
            t.Diameter = in.Real();
            (void)in.Real();
            // Kinds 1 to 3 in the file, 0 to 2 in the model.
            t.TieKind = RangedCode(in, CodeField::TieKind, -1);
            t.OnlyChainRupture = onlyChainRupture;
            // Tie and level are both numbered from 0 here, unlike the openings and floor slabs,
            // whose names start at 1.
            t.Name = "Tirante " + std::to_string(j) + " del livello " + std::to_string(k);
            // Model kind 2, written as 3 in the file, does not use its own plate and diameter: the
            // limits of block 20 replace them. The plate thickness stays as read.
            if (t.TieKind == 2) {
                t.PlateBase = o.PlateBaseMin;
                t.PlateHeight = o.PlateHeightMin;
                t.Diameter = o.TieDiameterMin;
            }
            r.CheckRoom(a.TieArchiveCount);
            t.Id = a.TieArchiveCount > 0 ? r.NewId(a.TieArchive[a.TieArchiveCount - 1].Id) : 1;
            a.TieArchive.resize(static_cast<std::size_t>(a.TieArchiveCount) + 2);
            a.TieArchive[a.TieArchiveCount] = t;
            ++a.TieArchiveCount;
            a.TieArchive[a.TieArchiveCount] = DefaultTieType();
            TieRecord rec;
            static_cast<TieType &>(rec) = t;
            rec.X = x;
            // From an elevation in the wall to one in the panel: a tie at 5.8 in a panel with its
            // base at 3.0 gets Y 2.8.
            rec.Y = r.Converted(height - p.BaseZ, line, "tie height in its panel");
            p.Ties.push_back(rec);
        }
        p.TieCount = count;
    }

    r.Skip(); // block 22: not used
    for (int k = 0; k < n; ++k) {
        (void)in.Real();
        (void)in.Real();
    }

    WallModel &w = r.D.Wall;
    r.Skip(); // block 23: the flags of each panel
    for (int k = 0; k < n; ++k) {
        StoreyPanel &p = r.Panel(k);
        (void)in.Int16();
        const std::int16_t span = in.Int16();
        const std::int16_t gableSpan = in.Int16();
        const std::int16_t ringBeam = in.Int16();
        const std::int16_t confined = in.Int16();
        // The 1 stands in for the missing item below version 16 and is never stored, as the test
        // further down repeats the version check.
        const std::int16_t gableRingBeam = r.Version >= 16 ? in.Int16() : 1;
        // A value other than 0 or -1 leaves the panel's field as it was, here and for the flags
        // below. The direction is recoded to 1 or 0, while the ring beam and confinement flags are
        // stored as read.
        if (span == 0 || span == -1)
            p.SlabDirection = span == -1 ? 1 : 0;
        // Depends on the RoofKind set by blocks 13 and 14. Each panel line can set the gable's
        // fields, so the last valid one counts.
        if (w.RoofKind == 2 && (gableSpan == 0 || gableSpan == -1))
            w.GablePanel.SlabDirection = gableSpan == -1 ? 1 : 0;
        if (ringBeam == 0 || ringBeam == -1)
            p.RingBeam = ringBeam;
        if (confined == 0 || confined == -1)
            p.Confined = confined;
        if (r.Version >= 16 && (gableRingBeam == 0 || gableRingBeam == -1))
            w.GablePanel.RingBeam = gableRingBeam;
        p.SideWallCount = 0;
    }
    // Shown for every file that gets this far, whatever its side-wall lines held.
    r.State.Dialogs.Message("Veltora",
                            std::string("Versione del modello obsoleta. Le parete ortogonali non "
                                        "sono leggibili, si consiglia di inviare il modello ad ") +
                                SupportAddress,
                            MsgIcon::None, MsgButtons::Ok);
}

// Reads blocks 24 to 29 into the shared design set and the NTC inputs, and completes the EC8
// inputs with the height, storey count and behaviour factor. The panels must have been read, as
// the height comes from the top one.
void ReadSeismicBlocks(OldReader &r, std::int16_t t1Flag, std::int16_t gammaFlag)
{
    ProjectItemReader &in = r.In;
    seismic::SeismicState &s = r.D.Seismic;
    seismic::SeismicDesignSet &d = s.Design;
    seismic::NtcSeismicBlock &n = s.NtcInput;

    r.Skip(); // block 24
    ReadSpectralRow(in, d.Slv);
    d.TE = in.Real();
    d.TF = in.Real();
    // Both seismic blocks take the behaviour factor.
    d.QSlv = RangedReal(in, model::ValueField::SeismicQSlv, "behaviour factor q SLV");
    d.Gamma = in.Real();
    (void)in.Real();
    (void)in.Real();
    d.QSld = 1.0f;

    // Block 25: categories stored 0-based; without it, soil A and T1.
    std::int16_t topo = 1, soil = 1;
    // The last argument shifts the stored code by 1, so a 0 in the file becomes category 1.
    if (r.Version >= 2) {
        topo = RangedCode(in, CodeField::NtcTopoCategory, 1);
        soil = RangedCode(in, CodeField::NtcSoilCategory, 1);
        n.StoreyCount = in.Real();
    }
    if (r.Version >= 11) // block 26
        d.T1 = in.Real();
    r.Skip(); // block 27
    ReadSpectralRow(in, d.Sld);
    ReadLegacySiteBlock(in, n.Legacy); // block 28

    // The zone is the one block 7 gave or, below version 23, the one already in the EC8 inputs.
    n.Zone = s.Ec8Input.Zone;
    const double cu = n.Legacy.GetDouble(hazard::LegacySiteRecord::OffCU);
    // The file has the coefficient and not the class, so the class is found from it; the index
    // counts from 0 and the class from 1. The site block must therefore be read before this line.
    n.UseClass = static_cast<std::int16_t>(seismic::UseClassIndex(cu) + 1);
    n.T1Auto = t1Flag;
    n.GammaAuto = gammaFlag;
    n.TopoCategory = topo;
    n.SoilCategory = soil;
    const StoreyPanel &top = r.Top();
    // A top panel with its base at 6.0 and a height of 3.2 gives 9.2 in both inputs. The sum was
    // range-checked with block 12.
    n.BuildingHeight = s.Ec8Input.BuildingHeight = top.BaseZ + top.Height;
    n.QSlv = s.Ec8Input.QSlv = d.QSlv;
    n.VN = static_cast<float>(n.Legacy.GetDouble(hazard::LegacySiteRecord::OffVN));
    // Taken from the panels, while the NTC storey count is an item of block 25.
    s.Ec8Input.StoreyCount = r.D.Wall.PanelCount;

    if (r.Version >= 44) { // block 29: TR before PVR
        d.Slv.TR = in.Real();
        d.Slv.PVR = in.Real();
        d.Slv.TcStar = in.Real();
        d.Sld.TR = in.Real();
        d.Sld.PVR = in.Real();
        d.Sld.TcStar = in.Real();
    }
}

} // namespace

void ReadOldProjectFile(std::string_view bytes, ProjectData &d, const ProjectState &state)
{
    ProjectItemReader in(bytes);
    OldReader r{in, d, state};
    r.Title();
    r.Version = in.Int16();

    // A copy, so that loading the 2008 archives does not change the edition of the user's session.
    Session session = state.Session;
    session.CodeEdition = "NTC08"; // the archives of the 2008 code
    // Runs before any block is stored, since it would wipe the inputs. The gable, strips and
    // working copy are outside what it clears and are emptied on the lines after it.
    ClearModel(d.Wall, d.Archives, d.Seismic, session, state.Dialogs);
    d.Wall.GablePanel = StoreyPanel{};
    d.Wall.BendingStrips.clear();
    d.Wall.StripCount = 0;
    d.Wall.PanelWorkingCopy.clear();
    d.CodeEdition = "NTC08";
    ArchiveSet &a = d.Archives;
    // Bounded by both the count and the real size, with a negative count taken as 0, so the loops
    // below stay within the archive.
    const std::size_t masonryCount = std::min<std::size_t>(
        a.MasonryArchive.size(), static_cast<std::size_t>(std::max<int>(a.MasonryArchiveCount, 0)));

    // Blocks 2 and 3 give every masonry record its confidence factor and
    // knowledge level; without them the records keep their own (a factor of
    // 0 would divide the design strengths by zero).
    if (r.Version >= 2) {
        r.Title();
        const float fc = in.Real();
        for (std::size_t i = 0; i < masonryCount; ++i)
            a.MasonryArchive[i].ConfidenceFactor = fc;
    }
    if (r.Version >= 15) {
        r.Title();
        const std::int16_t level = RangedCode(in, CodeField::KnowledgeLevel);
        for (std::size_t i = 0; i < masonryCount; ++i)
            a.MasonryArchive[i].KnowledgeLevel = level;
    }
    // Blocks 4 and 5 go to both seismic blocks.
    r.Title();
    const std::int16_t t1Flag = RangedCode(in, CodeField::Ec8AutomaticT1);
    r.Title();
    const std::int16_t gammaFlag = RangedCode(in, CodeField::Ec8AutomaticGamma);

    seismic::SeismicState &s = d.Seismic;
    if (r.Version >= 21) { // block 6: local seismic response
        r.Title();
        ReadRslFit(in, s);
    }
    if (r.Version >= 23) { // block 7: Eurocode 8
        seismic::Ec8SeismicBlock &e = s.Ec8Input;
        r.Title();
        // Flags in the general blocks use 1 for yes, unlike the -1 of the panel blocks; any other
        // value reads as no.
        s.Ec8Active = in.Int16() == 1 ? True : False;
        // Zone and ground type 0-based in the file.
        e.Zone = RangedCode(in, CodeField::Ec8Zone, 1);
        e.SoilCategory = RangedCode(in, CodeField::Ec8GroundType, 1);
        e.SpectrumType = RangedCode(in, CodeField::Ec8SpectrumType);
        e.ImportanceFactor =
            RangedReal(in, model::ValueField::Ec8ImportanceFactor, "EC8 importance factor");
        e.AgR = RangedReal(in, model::ValueField::SeismicAg, "EC8 reference ag");
        e.FactorV = RangedReal(in, model::ValueField::Ec8FactorV, "EC8 factor nu");
        e.ImportanceClass = 2;
        e.T1Auto = t1Flag;
        e.GammaAuto = gammaFlag;
        if (r.Version >= 24) // block 8
            e.F0 = RangedReal(in, model::ValueField::SeismicF0, "EC8 F0");
    }
    model::AnalysisOptions &o = d.Options;
    // The order of this list is the order in the file; each flag has a title of its own before it.
    for (Flag *flag : {&o.FiniteStrengthOverturning, &o.FiniteStrengthVerticalBending,
                       &o.FiniteStrengthHorizontalBending}) { // block 9
        r.Title();
        *flag = in.Int16() == 1 ? True : False;
    }
    Flag onlyChainRupture = False;
    if (r.Version >= 18) { // block 10
        r.Title();
        onlyChainRupture = in.Int16() == 1 ? True : False;
        const std::size_t ties = std::min<std::size_t>(
            a.TieArchive.size(), static_cast<std::size_t>(std::max<int>(a.TieArchiveCount, 0)));
        // Sets the ties loaded from the archive; the ties read later from block 21 get the same
        // value through the function's argument.
        for (std::size_t i = 0; i < ties; ++i)
            a.TieArchive[i].OnlyChainRupture = onlyChainRupture;
    }

    r.Title(); // block 11
    const int countLine = in.Line();
    const std::int16_t panels = in.Int16();
    // The building height needs a top panel: a file without one is damaged.
    if (panels < 1 || panels > MaxPanelCount)
        throw ProjectReadError(ReadFault::BadCount, countLine,
                               "storey panels: count " + std::to_string(panels));
    r.Title();
    std::int16_t openings = in.Int16();
    if (openings > 32000)
        in.Fail(ReadFault::BadCount, "too many openings");
    // A negative count is read as no openings, whereas the panel count above is refused.
    if (openings < 0)
        openings = 0;
    d.Wall.PanelCount = panels;
    // One place more than the panels, for the sentinel above the top: 3 panels give 4 entries,
    // with the sentinel at index 3. The vector is not resized afterwards, so references to panels
    // hold during the block functions.
    d.Wall.StoreyPanels.assign(static_cast<std::size_t>(panels) + 1, StoreyPanel{});

    ReadPanelBlocks(r, openings);
    ReadMasonryBlock(r);
    ReadSideWallAndTieBlocks(r, onlyChainRupture);
    ReadSeismicBlocks(r, t1Flag, gammaFlag);

    // ClearModel set both flags to 0, so exactly one input ends up active: EC8 if block 7 says so,
    // otherwise NTC.
    if (s.Ec8Active != True)
        s.NtcActive = True;
    // A recognised setting decides the edition, whatever the file's active input; with any other
    // text the active input decides.
    const std::string &setting = state.NormUsingSetting;
    if (setting == "NTC08" || setting == "NTC18" || setting == "EC8")
        d.CodeEdition = setting;
    else
        d.CodeEdition = s.Ec8Active == True ? "EC8" : "NTC08";

    // Completion: the top sentinel, the masonry and every copy of an archive
    // record refreshed, the slab loads. The roof sits on the wall.
    WallModel &w = d.Wall;
    UpdateTopSentinel(w);
    w.GablePanel.ShapeKind = w.RoofKind; // the roof panel always has the shape of its kind
    if (w.RoofKind != 0) {
        // The roof takes its width from the lowest panel and its base from the top of the highest
        // one.
        w.GablePanel.Width = w.StoreyPanels[0].Width;
        w.GablePanel.BaseZ = r.Top().BaseZ + r.Top().Height;
    }
    RefreshMasonry(w, a, state.Session, state.Dialogs);
    RelinkArchives(w, a);
    UpdateSlabLoads(a);
}

} // namespace project
