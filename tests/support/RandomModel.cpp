/*
 * Fills a whole model with random values for tests: archives, a wall, analysis options, seismic
 * data and the code edition. The archives come first because the wall copies its slabs, masonry,
 * openings and tie-rods out of them. One switch adds decimals beyond those the file stores; the
 * other narrows the ranges and places the parts of the wall so that they fit together. The draws
 * share one engine, so adding, dropping or moving a draw changes what the later ones yield for the
 * same seed.
 */
#include "support/RandomModel.h"

#include "model/ArchiveRecords.h"
#include "model/CodeTables.h"
#include "model/Format.h"
#include "model/SideWalls.h"
#include "model/TextCodec.h"
#include "model/ValueRanges.h"
#include "project/ReadRanges.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace testsupport
{

namespace
{

using namespace model;
using project::CodeField;
using project::CodeRange;
using project::CodeRangeOf;

// The draws of one model, in a fixed order, from the generator of its seed.
class Generator
{
  public:
    Generator(std::mt19937 &rng, bool extraDigits, bool buildable)
        : Rng_(rng), ExtraDigits_(extraDigits), Buildable_(buildable)
    {
    }

    void Fill(ArchiveSet &archives, WallModel &wall, AnalysisOptions &options,
              seismic::SeismicState &seismic, std::string &codeEdition)
    {
        FillArchives(archives);
        // The two kinds of wall take different numbers of draws, so one seed need not give the
        // same options and seismic data with both.
        if (Buildable_)
            FillBuildableWall(wall, archives);
        else
            FillWall(wall, archives);
        FillOptions(options);
        FillSeismic(seismic);
        const char *editions[] = {"NTC08", "NTC18", "EC8"};
        codeEdition = editions[Int(0, 2)];
    }

  private:
    // Both ends are included and lo must not exceed hi. The standard fixes the engine's numbers
    // but not how a distribution uses them, so a seed may give another model with another standard
    // library.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(Rng_); }
    bool Chance(int percent) { return Int(1, 100) <= percent; }
    Flag AFlag() { return Chance(50) ? True : False; }

    // A value between lo and hi, now and then one of the two ends.
    float Between(double lo, double hi, const char *pattern = "0.000")
    {
        double v = std::uniform_real_distribution<double>(lo, hi)(Rng_);
        // Each end comes up in about four draws of a hundred, which the uniform draw alone would
        // hardly ever give. The first draw is made even when an end then replaces it.
        if (Chance(8))
            v = Chance(50) ? lo : hi;
        // Rounding comes first, because Digits expects a value that already has no more decimals
        // than the pattern.
        return Digits(RoundAsShown(static_cast<float>(v), pattern), lo, hi, pattern);
    }
    // With extra digits, `stored` (a value as the file stores it with
    // `pattern`, between lo and hi) plus a tenth to four tenths of its last
    // stored decimal, towards the inside of lo..hi: the file stores it as
    // `stored` again.
    float Digits(float stored, double lo, double hi, const char *pattern)
    {
        if (!ExtraDigits_)
            return stored;
        // The decimals are the characters behind the point: three for "0.000", none for "0".
        const char *point = std::strchr(pattern, '.');
        const int decimals = point ? static_cast<int>(std::strlen(point + 1)) : 0;
        // The part stays below half of the last stored decimal, so rounding drops it again: with
        // "0.000", 1.25 may become 1.2503 and is stored as 1.250. On very large values it vanishes
        // in the cast: near 200000000 neighbouring floats lie 16 apart.
        const double part =
            std::uniform_real_distribution<double>(0.1, 0.4)(Rng_) * std::pow(10.0, -decimals);
        const double up = static_cast<double>(stored) + part;
        // At the upper end the part is taken off instead: 10 in a range up to 10 may become
        // 9.9997. The max keeps a range narrower than the part from being left at its lower end.
        return static_cast<float>(up <= hi ? up : std::max(lo, stored - part));
    }
    // For a buildable model the field's row in BuildableRanges replaces its general range; a field
    // without a row, such as SeismicAg, keeps the general one. The first matching row wins, so a
    // second row for the same field would have no effect.
    float In(ValueField field, const char *pattern = "0.000")
    {
        const ValueRange &r = RangeOf(field);
        if (Buildable_)
            for (const BuildableRange &b : BuildableRanges)
                if (b.Field == field)
                    return Between(b.Minimum, b.Maximum, pattern);
        return Between(r.Minimum, r.Maximum, pattern);
    }
    // Codes are drawn over their whole range for both kinds of model; BuildableRanges does not
    // narrow them.
    std::int16_t Code(CodeField field)
    {
        const CodeRange &r = CodeRangeOf(field);
        return static_cast<std::int16_t>(Int(r.Minimum, r.Maximum));
    }
    // A name the file keeps as typed: Windows-1252 characters, commas
    // included, no blank or comma at its start (the file cannot tell those
    // from the spaces and the comma before the name).
    std::string Name()
    {
        // A piece added here has to exist in Windows-1252, also because FillSeismic passes such
        // names through Utf8ToCp1252.
        static const std::vector<std::string> pieces = {"Muro", " ", ",", "è",  "€", "°", "x",
                                                        "Ø",    "2", "'", "\"", "ß", "(", "-"};
        // Nine names in ten start with a letter; the tenth may start with any piece, which is
        // where the trimming below matters.
        std::string name = Chance(10) ? "" : "N";
        for (int i = Int(0, 12); i > 0; --i)
            name += pieces[static_cast<std::size_t>(Int(0, static_cast<int>(pieces.size()) - 1))];
        // " ,x" becomes "x". A name of nothing but blanks and commas finds no position, and
        // erasing up to npos then leaves it empty, which is a valid result.
        return name.erase(0, name.find_first_not_of(" ,"));
    }

    // An archive of a few records, with the spare element behind them.
    template <class T> void Records(std::vector<T> &list, std::int16_t &count)
    {
        // At least one record, because Pick draws an index from 0 to count - 1. The loops that
        // fill the records stop at count, so the spare element keeps its default values.
        count = static_cast<std::int16_t>(Int(1, 6));
        list.assign(static_cast<std::size_t>(count) + 1, T{});
    }

    void FillArchives(ArchiveSet &a)
    {
        Records(a.OpeningArchive, a.OpeningArchiveCount);
        for (std::int16_t i = 0; i < a.OpeningArchiveCount; ++i) {
            OpeningType &o = a.OpeningArchive[i];
            // The values follow the member order of OpeningType, and a braced list is evaluated
            // from left to right, so the order of the draws is fixed here too. Ids run from 1, one
            // above the index.
            o = {static_cast<std::int16_t>(i + 1),  static_cast<std::int16_t>(Int(0, 3)),
                 In(ValueField::OpeningWidth),      In(ValueField::OpeningHeight),
                 In(ValueField::OpeningSillHeight), Name()};
        }
        Records(a.SlabArchive, a.SlabArchiveCount);
        for (std::int16_t i = 0; i < a.SlabArchiveCount; ++i) {
            SlabType &s = a.SlabArchive[i];
            s.Id = static_cast<std::int16_t>(i + 1);
            s.UseCategory = Code(CodeField::SlabUseCategory);
            s.G2k = In(ValueField::SlabG2k);
            s.Qk = In(ValueField::SlabQk);
            s.Psi2 = In(ValueField::SlabPsi2);
            s.Name = Name();
            s.SlabKind = Code(CodeField::SlabKind);
            s.JoistHeight = Between(0.1, 0.6);
            s.ToppingThickness = Between(0.01, 0.1);
            s.JoistSpacing = Between(0.2, 1.2);
            s.JoistWidth = Between(0.05, 0.2);
            // A generic slab of G1k 0 reads as 0.01 (a weight the file always
            // holds); the others weigh what their build-up gives.
            s.G1k = Buildable_ ? Between(1, 4) : Between(0.001, 1000);
            // Comes after the joist and topping sizes are set, since the weight follows from the
            // build-up. The G1k draw above is made for these kinds as well, so the kind does not
            // change the number of draws.
            if (s.SlabKind > 0)
                SlabWeight(s);
        }
        Records(a.TieArchive, a.TieArchiveCount);
        for (std::int16_t i = 0; i < a.TieArchiveCount; ++i) {
            TieType &t = a.TieArchive[i];
            t.Id = static_cast<std::int16_t>(i + 1);
            t.TieKind = Code(CodeField::TieKind);
            t.Pretension = In(ValueField::TiePretension);
            t.Diameter = In(ValueField::TieDiameter);
            t.Length = In(ValueField::TieLength);
            t.PlateBase = In(ValueField::TiePlateBase);
            t.PlateHeight = In(ValueField::TiePlateHeight);
            t.PlateThickness = In(ValueField::TiePlateThickness);
            t.SteelStrength = In(ValueField::TieSteelStrength);
            t.UltimateStrain = In(ValueField::TieUltimateStrain);
            t.SteelModulus = In(ValueField::TieSteelModulus);
            t.RibHeight = In(ValueField::TieRibHeight);
            t.RibThickness = In(ValueField::TieRibThickness);
            t.PlateStrength = In(ValueField::TiePlateStrength);
            t.OnlyChainRupture = AFlag();
            t.RigidPlate = AFlag();
            t.Name = Name();
        }
        Records(a.MasonryArchive, a.MasonryArchiveCount);
        for (std::int16_t i = 0; i < a.MasonryArchiveCount; ++i) {
            MasonryMaterial &m = a.MasonryArchive[i];
            m.Id = static_cast<std::int16_t>(i + 1);
            m.MasonryType = static_cast<std::int16_t>(Int(1, 8));
            // Minimum and maximum are drawn independently. For a buildable model their order comes
            // from the table alone, where the two ranges of a pair meet at one value: FMin ends at
            // 3000 and FMax starts there.
            m.Tau0Min = In(ValueField::MasonryTau0Min);
            m.Tau0Max = In(ValueField::MasonryTau0Max);
            m.FMin = In(ValueField::MasonryFMin);
            m.FMax = In(ValueField::MasonryFMax);
            m.GMin = In(ValueField::MasonryGMin);
            m.GMax = In(ValueField::MasonryGMax);
            m.EMin = In(ValueField::MasonryEMin);
            m.EMax = In(ValueField::MasonryEMax);
            m.UnitWeight = In(ValueField::MasonryUnitWeight);
            for (std::int16_t &f : m.Improvements)
                f = static_cast<std::int16_t>(Int(0, 1));
            m.CorrectionFactor = In(ValueField::MasonryCorrectionFactor);
            m.KnowledgeLevel = Code(CodeField::KnowledgeLevel);
            m.MaterialCategory = Code(CodeField::MasonryMaterialCategory);
            m.ExecutionClass = Code(CodeField::MasonryExecutionClass);
            m.GammaM = In(ValueField::MasonryGammaM);
            // The knowledge level is the index here, so it has to be drawn before this step and
            // its code range has to stay inside ConfidenceFactors.
            if (Buildable_)
                // As the project's links give it (the file keeps the level).
                m.ConfidenceFactor = ConfidenceFactors[static_cast<std::size_t>(m.KnowledgeLevel)];
            m.Name = Name();
        }
    }

    // The index stops at count - 1, so the spare element is not handed out; count must be at least
    // 1. The reference points into the archive, and the callers copy what they take.
    template <class T> const T &Pick(const std::vector<T> &list, std::int16_t count)
    {
        return list[static_cast<std::size_t>(Int(0, count - 1))];
    }

    std::vector<TieRecord> Ties(const ArchiveSet &a, int n)
    {
        std::vector<TieRecord> ties(static_cast<std::size_t>(n));
        for (TieRecord &t : ties) {
            // Copies the archive's part of the record only; the position belongs to the single
            // tie-rod and is drawn next. FillBuildableWall later replaces that position for its
            // storeys and its gable.
            static_cast<TieType &>(t) = Pick(a.TieArchive, a.TieArchiveCount);
            t.X = In(ValueField::TieX);
            t.Y = In(ValueField::TieY);
        }
        return ties;
    }

    // Draws what storeys and gables have in common, for both kinds of wall. Width and BaseZ are
    // left to the caller.
    void PanelFields(StoreyPanel &p, const ArchiveSet &a)
    {
        p.Height = In(ValueField::PanelHeight);
        p.Thickness = In(ValueField::PanelThickness);
        p.OrthogonalOffset = In(ValueField::PanelOrthogonalOffset);
        p.Slab = Pick(a.SlabArchive, a.SlabArchiveCount);
        p.Masonry = Pick(a.MasonryArchive, a.MasonryArchiveCount);
        // The id has to match the masonry copied into the panel; code that replaces the masonry
        // later sets the id again, as both walls do for the gable.
        p.MasonryId = p.Masonry.Id;
        p.HalfFloorLength = In(ValueField::PanelHalfFloorLength);
        p.SlabEccentricity = In(ValueField::PanelSlabEccentricity);
        p.SlabDirection = static_cast<std::int16_t>(Int(0, 1));
        p.RingBeam = AFlag();
    }

    // A wall whose values are drawn over the general ranges without regard to each other: panels
    // differ in width, and openings and tie-rods may lie anywhere their ranges allow. It may have
    // no panel at all. Only the stacking of the panels is kept in order.
    void FillWall(WallModel &w, const ArchiveSet &a)
    {
        w.PanelCount = static_cast<std::int16_t>(Int(0, 4));
        w.StoreyPanels.assign(static_cast<std::size_t>(w.PanelCount) + 1, {});
        float top = 0.0f;
        for (std::int16_t i = 0; i < w.PanelCount; ++i) {
            StoreyPanel &p = w.StoreyPanels[i];
            PanelFields(p, a);
            p.Width = In(ValueField::PanelWidth);
            // On the ground or on the panel below, now and then with a gap.
            if (ExtraDigits_) {
                // Left unrounded, so that without a gap the panel starts exactly at the top of the
                // one below.
                p.BaseZ = top + (Chance(30) ? Between(0, 2) : 0.0f);
            } else {
                p.BaseZ = RoundAsShown(top + (Chance(30) ? Between(0, 2) : 0.0f), "0.000");
                // The float sum in top can lie a hair above its rounded form, say 5.4000006
                // against 5.4. The rounded base would then sit inside the panel below, so it moves
                // up by a thousandth, to 5.401.
                if (p.BaseZ < top)
                    p.BaseZ = RoundAsShown(top + 0.001f, "0.000");
            }
            top = p.BaseZ + p.Height;
            PanelPlacing(p, 0, 1);
            p.OpeningCount = static_cast<std::int16_t>(Int(0, 3));
            for (int k = 0; k < p.OpeningCount; ++k) {
                OpeningRecord o;
                static_cast<OpeningType &>(o) = Pick(a.OpeningArchive, a.OpeningArchiveCount);
                o.X = In(ValueField::OpeningX);
                p.Openings.push_back(o);
            }
            p.TieCount = static_cast<std::int16_t>(Int(0, 2));
            p.Ties = Ties(a, p.TieCount);
            p.SideWallCount = static_cast<std::int16_t>(Int(0, 2));
            if (p.SideWallCount == 0)
                continue;
            // These ride on the side-wall lines only.
            p.WedgeHeight = In(ValueField::PanelWedgeHeight);
            p.Confined = AFlag();
            p.ComputeThrust = Chance(50) ? 1.0f : 0.0f;
            for (int k = 0; k < p.SideWallCount; ++k) {
                SideWallRecord s;
                s.LowerBase = In(ValueField::SideWallLowerBase);
                s.Angle = In(ValueField::SideWallAngle);
                s.Thickness = In(ValueField::SideWallThickness);
                s.X = In(ValueField::SideWallX);
                s.Thrust = In(ValueField::SideWallThrust);
                // Has to run before push_back, which stores a copy: a later update of s would not
                // reach the panel.
                UpdateSideWall(s, 0, p, p);
                p.SideWalls.push_back(s);
            }
        }
        // The element behind the last panel carries the height of the wall's top; in a wall
        // without panels it is element 0, at height 0.
        w.StoreyPanels[w.PanelCount].BaseZ = top;
        w.RoofKind = Code(CodeField::RoofKind);
        StoreyPanel &g = w.GablePanel;
        PanelFields(g, a);
        g.ShapeKind = w.RoofKind;
        // Without a panel there is no index PanelCount - 1 to read, and the gable keeps the
        // masonry that PanelFields drew.
        if (w.PanelCount > 0) {
            // The roof is of the top panel's masonry and as wide as the wall.
            g.Masonry = w.StoreyPanels[w.PanelCount - 1].Masonry;
            g.MasonryId = g.Masonry.Id;
            g.Width = w.StoreyPanels[0].Width;
        }
        // Drawn freely here, whereas the buildable wall sets its gable on the wall's top.
        g.BaseZ = In(ValueField::PanelBaseZ);
        g.RidgePosition = In(ValueField::PanelRidgePosition);
        g.RoofAngle = In(ValueField::PanelRoofAngle);
        g.RoofThrust = In(ValueField::PanelRoofThrust);
        g.TieCount = static_cast<std::int16_t>(Int(0, 2));
        g.Ties = Ties(a, g.TieCount);
    }

    // The panel's offset, slab depth (between slabLo and slabHi m) and loads,
    // drawn in this order by both kinds of wall.
    void PanelPlacing(StoreyPanel &p, double slabLo, double slabHi)
    {
        p.CoplanarOffset = In(ValueField::PanelCoplanarOffset);
        p.SlabDepth = Between(slabLo, slabHi);
        p.DistributedLoad = In(ValueField::PanelDistributedLoad);
        p.LoadEccentricity = In(ValueField::PanelLoadEccentricity);
        p.LoadContribution = static_cast<std::int16_t>(Int(0, 1));
        p.Bidirectionality = In(ValueField::PanelBidirectionality);
    }

    // A wall of one to four storeys resting on each other, each with its
    // openings side by side inside it, its tie-rods under its top, its side
    // walls at its ends (UpdateSideWall gives them its height), and a roof
    // as wide as the wall with its ridge over it.
    void FillBuildableWall(WallModel &w, const ArchiveSet &a)
    {
        // Never zero, so the gable below can take the masonry of the top panel without a check.
        w.PanelCount = static_cast<std::int16_t>(Int(1, 4));
        w.StoreyPanels.assign(static_cast<std::size_t>(w.PanelCount) + 1, {});
        // Drawn once for all storeys and the gable; FillWall draws a width for each panel.
        const float width = In(ValueField::PanelWidth);
        float top = 0.0f;
        for (std::int16_t i = 0; i < w.PanelCount; ++i) {
            StoreyPanel &p = w.StoreyPanels[i];
            PanelFields(p, a);
            p.Width = width;
            // Rounding the base before the height is added keeps float errors from building up
            // from storey to storey.
            p.BaseZ = ExtraDigits_ ? top : RoundAsShown(top, "0.000");
            top = p.BaseZ + p.Height;
            PanelPlacing(p, 0.2, 0.4);
            // One slot of the width each; an opening that does not fit its
            // slot is left out.
            const int slots = Int(0, 3);
            for (int k = 0; k < slots; ++k) {
                OpeningRecord o;
                static_cast<OpeningType &>(o) = Pick(a.OpeningArchive, a.OpeningArchiveCount);
                const float slot = width / static_cast<float>(slots);
                // Leaves 0.2 free at each end of the slot. A width of 9 in three slots gives 3
                // each; an opening 1.2 wide then has 1.4 of room. In the second slot X runs from
                // 3.2 to 4.6, so the opening ends at 5.8 at the latest, and neighbours stay at
                // least 0.4 apart.
                const float room = slot - o.Width - 0.4f;
                // The second test keeps 0.3 between the opening and the panel's top: a sill of 1
                // under a height of 2.4 needs a panel of 3.7.
                if (room < 0.0f || o.SillHeight + o.Height > p.Height - 0.3f)
                    continue;
                const float from = slot * static_cast<float>(k) + 0.2f;
                o.X = Between(from, from + room);
                p.Openings.push_back(o);
            }
            // Counted after the loop, since openings that did not fit were skipped and slots may
            // be larger.
            p.OpeningCount = static_cast<std::int16_t>(p.Openings.size());
            p.TieCount = static_cast<std::int16_t>(Int(0, 2));
            p.Ties = Ties(a, p.TieCount);
            // Replaces the positions drawn in Ties: at least 0.3 from the wall's ends and 0.2 to
            // 0.6 below the panel's top, so 2.4 to 2.8 in a panel 3 high.
            for (TieRecord &t : p.Ties) {
                t.X = Between(0.3, width - 0.3);
                t.Y = Between(p.Height - 0.6, p.Height - 0.2);
            }
            p.SideWallCount = static_cast<std::int16_t>(Int(0, 2));
            if (p.SideWallCount == 0)
                continue;
            // The panel's height becomes the limit only below 2; with heights from 2.6 on, as the
            // table has them, the upper end is 2.
            p.WedgeHeight = Between(0.5, std::min(2.0f, p.Height));
            p.Confined = AFlag();
            p.ComputeThrust = Chance(50) ? 1.0f : 0.0f;
            const bool atEnd = Chance(50);
            for (int k = 0; k < p.SideWallCount; ++k) {
                SideWallRecord s;
                s.LowerBase = In(ValueField::SideWallLowerBase);
                s.Angle = In(ValueField::SideWallAngle);
                s.Thickness = In(ValueField::SideWallThickness);
                // Two side walls stand one at each end, the first at 0 and the second at the full
                // width; a single one goes to the end that atEnd drew.
                s.X = (p.SideWallCount == 2 ? k == 1 : atEnd) ? width : 0.0f;
                s.Thrust = In(ValueField::SideWallThrust);
                UpdateSideWall(s, 0, p, p);
                p.SideWalls.push_back(s);
            }
        }
        w.StoreyPanels[w.PanelCount].BaseZ = ExtraDigits_ ? top : RoundAsShown(top, "0.000");
        w.RoofKind = Code(CodeField::RoofKind);
        StoreyPanel &g = w.GablePanel;
        // The height and masonry drawn in here are replaced below: the gable gets a lower height
        // of its own and the masonry of the top storey.
        PanelFields(g, a);
        g.Height = Between(1, 3);
        g.ShapeKind = w.RoofKind;
        g.Masonry = w.StoreyPanels[w.PanelCount - 1].Masonry;
        g.MasonryId = g.Masonry.Id;
        g.Width = width;
        g.BaseZ = w.StoreyPanels[w.PanelCount].BaseZ;
        // Keeps the ridge off the ends: between 2 and 8 over a wall 10 wide.
        g.RidgePosition = Between(0.2 * width, 0.8 * width);
        g.RoofAngle = In(ValueField::PanelRoofAngle);
        g.RoofThrust = In(ValueField::PanelRoofThrust);
        g.TieCount = static_cast<std::int16_t>(Int(0, 2));
        g.Ties = Ties(a, g.TieCount);
        // Moves the gable's tie-rods into its lower half, clear of the wall's ends.
        for (TieRecord &t : g.Ties) {
            t.X = Between(0.3, width - 0.3);
            t.Y = Between(0.2, g.Height / 2);
        }
    }

    void FillOptions(AnalysisOptions &o)
    {
        for (Flag *f :
             {&o.FiniteStrengthOverturning, &o.FiniteStrengthVerticalBending,
              &o.FiniteStrengthHorizontalBending, &o.CheckAnchorPlates, &o.AdvancedNonLinearOnly})
            *f = AFlag();
        // Plate limits are kept in mm and stored in cm.
        // mm, stored in cm with three decimals.
        o.PlateBaseMin = Digits(static_cast<float>(Int(50, 400)), 50, 400, "0.00");
        // Two decimals of a millimetre are three of a centimetre: 123.45 mm is stored as 12.345.
        // Hence the pattern "0.00" here.
        o.PlateHeightMin = Digits(static_cast<float>(Int(50, 400)), 50, 400, "0.00");
        // The maxima start at 400, where the minima end, so a minimum cannot exceed its maximum.
        o.PlateBaseMax = Digits(static_cast<float>(Int(400, 1000)), 400, 1000, "0.00");
        o.PlateHeightMax = Digits(static_cast<float>(Int(400, 1000)), 400, 1000, "0.00");
        o.TieDiameterMin = In(ValueField::TieDiameter);
        o.TieDiameterMax = In(ValueField::TieDiameter);
        o.DampingSlv = In(ValueField::OptionDampingSlv);
        o.DampingSlc = In(ValueField::OptionDampingSlc);
        o.AnalysisKind = Code(CodeField::AnalysisKind);
        o.NonLinearStates = Code(CodeField::NonLinearStates);
        o.TieUpperWall = static_cast<float>(Int(0, 5));
        o.TieLowerWall = static_cast<float>(Int(0, 5));
        o.TieForceFactor = Between(0, 10);
        for (std::int16_t &f : o.PgaStateFlags)
            f = static_cast<std::int16_t>(Int(0, 1));
    }

    // The pattern comes from the caller because the decimals stored depend on the block; the
    // design spectra keep five.
    void Spectral(seismic::LimitStateParams &row, const char *pattern)
    {
        row.Ag = In(ValueField::SeismicAg, pattern);
        row.F0 = In(ValueField::SeismicF0, pattern);
        row.S = In(ValueField::SeismicS, pattern);
        row.TB = In(ValueField::SeismicTB, pattern);
        row.TC = In(ValueField::SeismicTC, pattern);
        row.TD = In(ValueField::SeismicTD, pattern);
    }

    std::vector<float> Points(int n)
    {
        std::vector<float> v(static_cast<std::size_t>(n));
        for (float &x : v)
            x = Between(0, 10, "0.0000");
        return v;
    }

    void FillSeismic(seismic::SeismicState &s)
    {
        s.Ec8Active = AFlag();
        // The two codes are never active together, though both may be off. When EC8 is active the
        // second draw is not made, so the draws that follow shift by one.
        s.NtcActive = s.Ec8Active == True ? False : AFlag();
        seismic::Ec8SeismicBlock &e = s.Ec8Input;
        e.Zone = Code(CodeField::Ec8Zone);
        e.SoilCategory = Code(CodeField::Ec8GroundType);
        e.ImportanceClass = Code(CodeField::Ec8ImportanceClass);
        e.SpectrumType = Code(CodeField::Ec8SpectrumType);
        e.ImportanceFactor = In(ValueField::Ec8ImportanceFactor);
        e.BuildingHeight = In(ValueField::SeismicBuildingHeight);
        // A pattern without decimals gives a whole number; with extra digits 3 may become 3.3,
        // which is stored as 3.
        e.StoreyCount = In(ValueField::Ec8StoreyCount, "0");
        e.Gamma = In(ValueField::SeismicGamma);
        e.QSlv = In(ValueField::SeismicQSlv);
        e.AgR = In(ValueField::SeismicAg);
        e.FactorV = In(ValueField::Ec8FactorV);
        e.F0 = In(ValueField::SeismicF0);
        e.T1Auto = Code(CodeField::Ec8AutomaticT1);
        e.GammaAuto = Code(CodeField::Ec8AutomaticGamma);
        e.LimitStateSpectra = Code(CodeField::Ec8LimitStateSpectra);
        e.StateOverride = Code(CodeField::Ec8StateOverride);
        for (int i = 0; i < 4; ++i) {
            e.StateAg[i] = In(ValueField::SeismicAg);
            e.StateS[i] = In(ValueField::SeismicS);
            e.StateF0[i] = In(ValueField::SeismicF0);
            e.StateTB[i] = In(ValueField::SeismicTB);
            e.StateTC[i] = In(ValueField::SeismicTC);
            e.StateTD[i] = In(ValueField::SeismicTD);
        }
        seismic::NtcSeismicBlock &n = s.NtcInput;
        n.Zone = static_cast<std::int16_t>(Int(0, 4));
        n.SoilCategory = Code(CodeField::NtcSoilCategory);
        n.TopoCategory = Code(CodeField::NtcTopoCategory);
        n.UseClass = Code(CodeField::NtcUseClass);
        n.BuildingHeight = In(ValueField::SeismicBuildingHeight);
        n.StoreyCount = In(ValueField::Ec8StoreyCount, "0");
        n.Gamma = In(ValueField::SeismicGamma);
        n.QSlv = In(ValueField::SeismicQSlv);
        n.T1Auto = static_cast<std::int16_t>(Int(0, 1));
        n.GammaAuto = static_cast<std::int16_t>(Int(0, 1));
        n.RslActive = static_cast<std::int16_t>(Int(0, 1));
        hazard::SiteHazardRecord &r = n.Hazard;
        // The hazard record takes its texts as Windows-1252 bytes, while the names in the archives
        // stay as Name built them.
        r.SetSiteName(Utf8ToCp1252(Name()));
        r.SetLibraryText(Utf8ToCp1252(Name()));
        for (int ls = 0; ls < 4; ++ls) {
            r.SetPVR(ls, Digits(static_cast<float>(Int(1, 99)), 1, 99, "0.00000"));
            r.SetTR(ls, Digits(static_cast<float>(Int(1, 2500)), 1, 2500, "0.00000"));
            // Drawn as whole hundred-thousandths, 23456 giving 0.23456, so the value has no more
            // than the five decimals the file keeps until SiteDigits adds its part.
            r.SetAg(ls, Int(0, 100000) / 1e5 + SiteDigits());
            r.SetF0(ls, Int(100000, 300000) / 1e5 + SiteDigits());
        }
        seismic::SeismicDesignSet &d = s.Design;
        Spectral(d.Slv, "0.00000");
        Spectral(d.Sld, "0.00000");
        d.TE = In(ValueField::SeismicTE, "0.00000");
        d.TF = In(ValueField::SeismicTF, "0.00000");
        d.Gamma = In(ValueField::SeismicGamma, "0.00000");
        d.QSlv = In(ValueField::SeismicQSlv, "0.00000");
        d.T1 = In(ValueField::SeismicT1, "0.00000");
        d.QSld = Between(0.001, 100, "0.00000"); // 0 stands for 1
        for (float *v : {&s.RslSlvFitS, &s.RslSlvFitTB, &s.RslSlvFitTC, &s.RslSldFitS,
                         &s.RslSldFitTB, &s.RslSldFitTC})
            *v = Between(0, 5);
        s.RslSlvReady = static_cast<std::int16_t>(Int(0, 1));
        // A spectrum that is not ready still gets a single point, so the lists are not empty.
        // Periods and values take the same count.
        const int slv = s.RslSlvReady == 1 ? Int(1, 30) : 1;
        s.RslSlvPeriods = Points(slv);
        s.RslSlvValues = Points(slv);
        s.RslSldReady = static_cast<std::int16_t>(Int(0, 1));
        const int sld = s.RslSldReady == 1 ? Int(1, 30) : 1;
        s.RslSldPeriods = Points(sld);
        s.RslSldValues = Points(sld);
    }

    // The digits the site library gives beyond the five decimals the file
    // keeps of a site value.
    double SiteDigits()
    {
        // At most 0.000004, less than half of the fifth decimal, so rounding to five decimals
        // gives the drawn value back.
        return ExtraDigits_ ? std::uniform_real_distribution<double>(1e-6, 4e-6)(Rng_) : 0.0;
    }

    // The values of walls that stand: storeys a few metres high, masonry of
    // the code's tables, floors of houses, steel tie-rods.
    struct BuildableRange {
        ValueField Field;
        double Minimum, Maximum;
    };
    // In reads these rows in place of the general ranges. FillBuildableWall builds on them:
    // changing the heights, widths or opening sizes changes how many openings fit their slots, and
    // the paired masonry ranges must not overlap, or a minimum could pass its maximum.
    static constexpr BuildableRange BuildableRanges[] = {
        {ValueField::PanelHeight, 2.6, 4.2},
        {ValueField::PanelWidth, 4, 12},
        {ValueField::PanelThickness, 0.3, 0.8},
        {ValueField::PanelCoplanarOffset, 0, 0.3},
        {ValueField::PanelOrthogonalOffset, 0, 0.1},
        {ValueField::PanelHalfFloorLength, 1.5, 3.5},
        {ValueField::PanelSlabEccentricity, 0, 0.2},
        {ValueField::PanelBidirectionality, 0, 50},
        {ValueField::PanelDistributedLoad, 0, 10},
        {ValueField::PanelLoadEccentricity, 0, 0.1},
        {ValueField::PanelRoofAngle, 15, 35},
        {ValueField::PanelRoofThrust, 0, 15},
        {ValueField::SlabG2k, 0.5, 2.5},
        {ValueField::SlabQk, 1, 4},
        {ValueField::SlabPsi2, 0.2, 0.6},
        {ValueField::MasonryFMin, 1000, 3000},
        {ValueField::MasonryFMax, 3000, 5000},
        {ValueField::MasonryTau0Min, 20, 60},
        {ValueField::MasonryTau0Max, 60, 100},
        {ValueField::MasonryGMin, 300000, 600000},
        {ValueField::MasonryGMax, 600000, 900000},
        {ValueField::MasonryEMin, 900000, 1500000},
        {ValueField::MasonryEMax, 1500000, 2500000},
        {ValueField::MasonryUnitWeight, 15, 22},
        {ValueField::MasonryCorrectionFactor, 1, 1.5},
        {ValueField::MasonryGammaM, 2, 3},
        {ValueField::OpeningWidth, 0.8, 1.4},
        {ValueField::OpeningHeight, 1.2, 2.4},
        {ValueField::OpeningSillHeight, 0, 1},
        {ValueField::TiePretension, 0, 20},
        {ValueField::TieDiameter, 16, 30},
        {ValueField::TieLength, 300, 1000},
        {ValueField::TiePlateHeight, 150, 300},
        {ValueField::TiePlateBase, 150, 300},
        {ValueField::TiePlateThickness, 10, 25},
        {ValueField::TieSteelStrength, 200000, 350000},
        {ValueField::TieSteelModulus, 200000000, 210000000},
        {ValueField::TieUltimateStrain, 0.05, 0.25},
        {ValueField::TieRibHeight, 0, 50},
        {ValueField::TieRibThickness, 0, 10},
        {ValueField::TiePlateStrength, 200000, 350000},
        {ValueField::SideWallLowerBase, 0.5, 2},
        {ValueField::SideWallAngle, 20, 45},
        {ValueField::SideWallThickness, 0.3, 0.6},
        {ValueField::SideWallThrust, 0, 20},
        {ValueField::OptionDampingSlv, 5, 15},
        {ValueField::OptionDampingSlc, 5, 15},
    };

    // A reference, so the draws advance the caller's engine and not a copy of it.
    std::mt19937 &Rng_;
    bool ExtraDigits_;
    bool Buildable_;
};

} // namespace

// The Generator lives for this call only; what carries over is the state of Rng_, so a second call
// goes on from there and draws new values. Fields that are not assigned on the way keep what the
// caller passed in.
void RandomModel::Fill(model::ArchiveSet &archives, model::WallModel &wall,
                       model::AnalysisOptions &options, seismic::SeismicState &seismic,
                       std::string &codeEdition)
{
    Generator(Rng_, Digits_ == Digits::Extra, Walls_ == Walls::Buildable)
        .Fill(archives, wall, options, seismic, codeEdition);
}

} // namespace testsupport
