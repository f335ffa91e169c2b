// The project file as written: grammar, section layout, and the promise that
// save -> open -> save gives the same bytes.

#include "ProjectTestSupport.h"

#include "model/ArchiveRecords.h"
#include "model/Format.h"
#include "model/SideWalls.h"
#include "model/TextCodec.h"
#include "model/ValueRanges.h"
#include "project/ProjectGrammar.h"
#include "project/ProjectReader.h"
#include "project/ProjectSections.h"
#include "project/ReadRanges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

using namespace model;
using namespace project;
using projecttest::TestProject;

namespace
{

std::string LineAfter(const std::string &bytes, const std::string &header, int skip = 0)
{
    std::size_t pos = bytes.find(header + "\r\n");
    EXPECT_NE(pos, std::string::npos) << header;
    pos += header.size() + 2;
    for (int i = 0; i < skip; ++i)
        pos = bytes.find("\r\n", pos) + 2;
    return bytes.substr(pos, bytes.find("\r\n", pos) - pos);
}

// "" when equal, otherwise the first line that differs in each.
std::string FirstDifference(const std::string &a, const std::string &b)
{
    if (a == b)
        return {};
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    const std::size_t start = a.rfind('\n', i == 0 ? 0 : i - 1);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    const auto line = [&](const std::string &s) { return s.substr(from, s.find('\r', i) - from); };
    return "at byte " + std::to_string(i) + ": [" + line(a) + "] vs [" + line(b) + "]";
}

} // namespace

TEST(ProjectGrammar, ItemsStartAtPrintZones)
{
    ProjectLineWriter w;
    w.Int(1).Int(0).Num(1.2f, "0.000").Num(1.4f, "0.000").Num(0.9f, "0.000");
    w.Text("Finestra").EndLine();
    EXPECT_EQ(w.Bytes(), "1             0             1.200         1.400         0.900         "
                         "Finestra\r\n");

    // An item that ends exactly at a zone boundary pushes the next one a
    // whole zone on.
    ProjectLineWriter exact;
    exact.Num(123456789.0, "0.0000").Int(7).EndLine();
    EXPECT_EQ(exact.Bytes(), "123456789.0000" + std::string(14, ' ') + "7\r\n");
}

TEST(ProjectGrammar, IntegerLinesAndRawLines)
{
    ProjectLineWriter w;
    w.IntegerLine(56);
    w.IntegerLine(-3);
    const std::uint8_t raw[6] = {'A', '\n', 'B', 0, '\r', 0};
    w.RawLine(raw, 6);
    EXPECT_EQ(w.Bytes(), std::string(" 56 \r\n-3 \r\nA B\0 \0\r\n", 19));
}

TEST(ProjectGrammar, ReaderFollowsTheReadingRule)
{
    const std::string text = "HEADER LINE\r\n 3 \r\n1     -2.5e1  , 7\r\n4   Name, with comma  \r\n"
                             "5             \r\nnext\n\"quoted, text\"\r\n";
    ProjectItemReader in(text);
    EXPECT_EQ(in.TextItem(), "HEADER LINE");
    EXPECT_EQ(in.Int16(), 3);
    EXPECT_EQ(in.Int16(), 1);
    EXPECT_FLOAT_EQ(in.Real(), -25.0f);
    EXPECT_EQ(in.Int16(), 7);
    EXPECT_EQ(in.Int16(), 4);
    EXPECT_EQ(in.RestOfLine(), "Name, with comma  ");
    EXPECT_EQ(in.Int16(), 5);
    EXPECT_EQ(in.RestOfLine(), ""); // an empty name at the end of its line
    EXPECT_EQ(in.TextItem(), "next");
    EXPECT_EQ(in.TextItem(), "quoted, text");
    EXPECT_THROW(in.Int16(), ProjectReadError);
}

TEST(ProjectGrammar, NumbersAreChecked)
{
    struct Case {
        const char *text;
        ReadFault fault;
    } cases[] = {
        {"abc", ReadFault::NotANumber},     {"1.2.3", ReadFault::NotANumber},
        {"inf", ReadFault::NotANumber},     {"nan", ReadFault::NotANumber},
        {"40000", ReadFault::OutOfRange},   {"-32769", ReadFault::OutOfRange},
        {"1e40", ReadFault::OutOfRange},    {"", ReadFault::Truncated},
        {"   \r\n ", ReadFault::Truncated}, {"0x10", ReadFault::NotANumber},
    };
    for (const Case &c : cases) {
        ProjectItemReader in(c.text);
        try {
            (void)in.Int16();
            ADD_FAILURE() << c.text;
        } catch (const ProjectReadError &e) {
            EXPECT_EQ(e.Fault, c.fault) << c.text;
        }
    }
}

TEST(ProjectGrammar, RawFieldsAreReadByLength)
{
    // A padded field holding a line break is still taken whole by its
    // length; a shorter line fills the rest of the field with zeros, also
    // when a line end happens to stand where the full field would end.
    std::string text = std::string("a\nb\0\0", 5) + "\r\n" + "xy\r\n12\r\n" + "42\r\n";
    ProjectItemReader in(text);
    std::uint8_t first[5] = {}, second[6] = {9, 9, 9, 9, 9, 9};
    in.RawField(first, 5);
    in.RawField(second, 6);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(first), 5), std::string("a\nb\0\0", 5));
    EXPECT_EQ(std::string(reinterpret_cast<char *>(second), 6), std::string("xy\0\0\0\0", 6));
    EXPECT_EQ(in.Int16(), 12);
    EXPECT_EQ(in.Int16(), 42);
}

TEST(ProjectWriter, SectionsInOrderWithTheirLayout)
{
    TestProject p;
    projecttest::BuildSample(p);
    const std::string b = p.Bytes();
    EXPECT_EQ(b.substr(0, 52), "VERSIONE UTILIZZATA\r\n 56 \r\nNORMA UTILIZZATA\r\nNTC18\r\n");
    // Side walls carry the 1-based panel number and a negative thrust when
    // it is given wall by wall; openings and ties the 0-based index.
    EXPECT_EQ(LineAfter(b, "CARATTERISTICHE GEOMETRICHE AMMORSAMENTI", 1),
              "1             0.500         2.348         30.000        0.300         0.000"
              "         2.000         1             -12.500");
    EXPECT_EQ(LineAfter(b, "CARATTERISTICHE APERTURE", 1).substr(0, 2), "0 ");
    // The gable's ties are labelled with the panel count.
    EXPECT_EQ(LineAfter(b, "CARATTERISTICHE TIRANTI"), " 4 ");
    EXPECT_EQ(LineAfter(b, "CARATTERISTICHE TIRANTI", 3).substr(0, 2), "2 ");
    // Plate limits in cm, tie diameters as held.
    EXPECT_EQ(LineAfter(b, "CARATTERISTICHE DI CALCOLO").substr(56, 40),
              "20.000        20.000        12.000      ");
    EXPECT_EQ(LineAfter(b, "Check Analisi"), "0");
    EXPECT_EQ(LineAfter(b, "RSL SLD"), "0             1");
    // The site name is written as its 256 bytes, NUL bytes included.
    const std::string site = LineAfter(b, "PARAMETRI SISMICI SISM08", 2);
    EXPECT_EQ(site.size(), 256u);
    EXPECT_EQ(site.substr(0, 14), std::string("L'Aquila (AQ)\0", 14));
    // The file ends with the last line of section 23.
    EXPECT_EQ(b.substr(b.size() - 26), "RSL SLD\r\n0             1\r\n");
}

TEST(ProjectWriter, NamesReadBackAsWritten)
{
    TestProject first;
    projecttest::BuildSample(first);
    first.Archives.SlabArchive[0].Name = "  Solaio, con virgola\r\nsu due righe  ";
    first.Archives.OpeningArchive[0].Name = "Porta, doppia";
    first.Archives.OpeningArchive[1].Name = ", ,Porta";
    first.Archives.TieArchive[0].Name = "";
    const std::string written = first.Bytes();
    TestProject second;
    ASSERT_EQ(ReadProjectBytes(second.State, written).Outcome, ReadOutcome::Opened);
    EXPECT_EQ(second.Archives.SlabArchive[0].Name, "Solaio, con virgola  su due righe  ");
    EXPECT_EQ(second.Archives.OpeningArchive[0].Name, "Porta, doppia");
    EXPECT_EQ(second.Archives.OpeningArchive[1].Name, "Porta");
    EXPECT_EQ(second.Archives.TieArchive[0].Name, "");
    EXPECT_EQ(second.Archives.TieArchive[1].Name, first.Archives.TieArchive[1].Name);
    EXPECT_EQ(FirstDifference(second.Bytes(), written), "");
}

TEST(ProjectWriter, FlagsWriteOneOnlyForTrue)
{
    TestProject p;
    projecttest::BuildSample(p);
    p.Wall.StoreyPanels[0].RingBeam = 1; // not the flag -1
    p.Wall.StoreyPanels[1].RingBeam = True;
    const std::string b = p.Bytes();
    EXPECT_EQ(LineAfter(b, "CARATTERISTICHE GEOMETRICHE PARETI", 1).substr(12 * 14, 1), "0");
    EXPECT_EQ(LineAfter(b, "CARATTERISTICHE GEOMETRICHE PARETI", 2).substr(12 * 14, 1), "1");
}

TEST(ProjectWriter, SaveOpenSaveGivesTheSameBytes)
{
    TestProject first;
    projecttest::BuildSample(first);
    const std::string written = first.Bytes();

    TestProject second;
    const ReadResult read = ReadProjectBytes(second.State, written);
    ASSERT_EQ(read.Outcome, ReadOutcome::Opened) << read.Message;
    EXPECT_EQ(FirstDifference(second.Bytes(), written), "");

    TestProject third;
    ASSERT_EQ(ReadProjectBytes(third.State, second.Bytes()).Outcome, ReadOutcome::Opened);
    EXPECT_EQ(FirstDifference(third.Bytes(), written), "");
}

TEST(ProjectWriter, ReadBackValues)
{
    TestProject first;
    projecttest::BuildSample(first);
    TestProject p;
    ASSERT_EQ(ReadProjectBytes(p.State, first.Bytes()).Outcome, ReadOutcome::Opened);
    const StoreyPanel &p0 = p.Wall.StoreyPanels[0];
    ASSERT_EQ(p.Wall.PanelCount, 2);
    EXPECT_EQ(p0.SideWallCount, 2);
    EXPECT_EQ(p0.ComputeThrust, 0.0f);
    EXPECT_FLOAT_EQ(p0.SideWalls[0].Thrust, 12.5f);
    EXPECT_EQ(p.Wall.StoreyPanels[1].ComputeThrust, 1.0f);
    // The upper base follows from the angle and the panel height.
    EXPECT_NEAR(p0.SideWalls[1].UpperBase, 0.5f + 3.2f * std::tan(30.0 * 3.1415927 / 180), 1e-5);
    EXPECT_EQ(p0.Openings[1].Name, first.Archives.OpeningArchive[2].Name);
    EXPECT_EQ(p.Wall.GablePanel.TieCount, 2);
    EXPECT_FLOAT_EQ(p.Wall.GablePanel.Width, 6.0f);
    EXPECT_FLOAT_EQ(p.Wall.StoreyPanels[2].BaseZ, 6.0f); // the top sentinel
    EXPECT_EQ(p.Session.ModelVersionText, "Versione Modello v.56");
    // The second ag of the site block (5 decimals) is the one kept.
    EXPECT_DOUBLE_EQ(p.Seismic.NtcInput.Hazard.GetDouble(hazard::SiteHazardRecord::OffAg + 16),
                     0.26123);
    EXPECT_DOUBLE_EQ(p.Seismic.NtcInput.Hazard.GetDouble(3656), -2.25);
    EXPECT_EQ(p.Seismic.NtcInput.Hazard.GetText(8, 256), "L'Aquila (AQ)");
    EXPECT_FLOAT_EQ(p.Seismic.Design.Slv.TR, 475.0f); // from the site record
    EXPECT_FLOAT_EQ(p.Seismic.Design.XiSld, 10.0f * 1.5f * 1.5f - 5.0f);
    EXPECT_FLOAT_EQ(p.Options.PlateBaseMin, 200.0f);
    ASSERT_EQ(p.Seismic.RslSlvPeriods.size(), 3u);
    EXPECT_EQ(p.Seismic.RslLastValues, p.Seismic.RslSlvValues);
    EXPECT_EQ(p.Seismic.RslSldPeriods.size(), 1u); // not ready: one element kept
}

// A value that is not finite has no text the reader takes back: the save is
// refused and says which value it is (its line, item and section), never
// writing a 0 in its place; the file already there stays as it was.
TEST(ProjectWriter, ANonFiniteValueIsNamedAndNotSaved)
{
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char *Name;
        std::function<void(TestProject &)> Spoil;
        const char *Section;
        int Item;
        const char *Value;
    } cases[] = {
        {"panel width", [&](TestProject &p) { p.Wall.StoreyPanels[1].Width = inf; }, SectionPanels,
         2, "+inf"},
        {"slab load", [](TestProject &p) { p.Archives.SlabArchive[0].G2k = std::nanf(""); },
         SectionSlabArchive, 4, "NaN"},
        {"SLU acceleration", [&](TestProject &p) { p.Seismic.Design.Slv.Ag = -inf; }, SectionSlu, 1,
         "-inf"},
    };
    for (const auto &c : cases) {
        TestProject p;
        projecttest::BuildSample(p);
        c.Spoil(p);
        NonFiniteItem where;
        const std::string bytes = ProjectFileBytes(ContentOf(p.State), &where);
        ASSERT_TRUE(where.Found) << c.Name;
        EXPECT_EQ(where.Section, c.Section) << c.Name;
        EXPECT_EQ(where.Item, c.Item) << c.Name;
        // The line named is the one that holds it, below its section.
        std::size_t pos = 0;
        for (int line = 1; line < where.Line; ++line)
            pos = bytes.find("\r\n", pos) + 2;
        EXPECT_LT(bytes.rfind(std::string(c.Section) + "\r\n", pos), pos) << c.Name;

        const std::string path = (projecttest::TempFolder("nonfinite") / "wall.qvx").string();
        projecttest::WriteBytes(path, "the previous project");
        const SaveResult saved = WriteProjectFile(ContentOf(p.State), path, "ENG");
        EXPECT_FALSE(saved.Ok) << c.Name;
        const std::string expected = "item " + std::to_string(c.Item) + " of line " +
                                     std::to_string(where.Line) + ", section \"" + c.Section +
                                     "\", is not a finite number (" + c.Value + ")";
        EXPECT_NE(saved.Message.find(expected), std::string::npos) << saved.Message;
        EXPECT_EQ(projecttest::ReadBytes(path), "the previous project") << c.Name;
    }
}

// The new file is read back as Open reads it before it replaces the old one:
// a model holding a value the reader refuses is not saved, the message names
// the field as Open would, and the file already there stays as it was.
TEST(ProjectWriter, AFileItsReaderWouldRefuseIsNotSaved)
{
    const struct {
        std::function<void(TestProject &)> Spoil;
        const char *Detail;
    } cases[] = {
        {[](TestProject &p) { p.Seismic.Ec8Input.T1Auto = 5; }, "EC8 automatic T1 5 outside -1..1"},
        {[](TestProject &p) { p.Seismic.Ec8Input.SpectrumType = 7; },
         "EC8 spectrum type 7 outside 0..2"},
        {[](TestProject &p) { p.Seismic.Ec8Input.BuildingHeight = 40000.0f; },
         "EC8 building height 40000 outside 0..1000"},
        {[](TestProject &p) { p.Seismic.Ec8Input.QSlv = 1000.0f; },
         "EC8 behaviour factor 1000 outside 0..100"},
        {[](TestProject &p) { p.Archives.MasonryArchive[1].KnowledgeLevel = 4; },
         "knowledge level 4 outside 0..2"},
        {[](TestProject &p) { p.Wall.RoofKind = 3; }, "roof kind 3 outside 0..2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Detail);
        TestProject p;
        projecttest::BuildSample(p);
        c.Spoil(p);
        const auto folder = projecttest::TempFolder("refused");
        const std::string path = (folder / "wall.qvx").string();
        projecttest::WriteBytes(path, "the previous project");
        const SaveResult saved = WriteProjectFile(ContentOf(p.State), path, "ENG");
        EXPECT_FALSE(saved.Ok);
        EXPECT_NE(saved.Message.find("(the file written would not open again: Line "),
                  std::string::npos)
            << saved.Message;
        EXPECT_NE(
            saved.Message.find(std::string(": a value does not fit its field (") + c.Detail + "))"),
            std::string::npos)
            << saved.Message;
        EXPECT_EQ(projecttest::ReadBytes(path), "the previous project");
        // Nothing of the refused file stays behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                                std::filesystem::directory_iterator()),
                  1);
    }
}

namespace
{

// A random model that the program could hold: every value within its range
// (the value-range rows, the code rows of the readers) and as the file
// stores it (RoundAsShown with the file's pattern), the records linked by
// identifier, the panels resting on each other, the side walls with the
// panel's height, and each joist-and-block or timber slab with the weight
// its build-up gives, as the slab editor keeps it.
class RandomModel
{
  public:
    explicit RandomModel(unsigned seed) : Rng_(seed) {}

    void Fill(TestProject &p)
    {
        FillArchives(p.Archives);
        FillWall(p.Wall, p.Archives);
        FillOptions(p.Options);
        FillSeismic(p.Seismic);
        const char *editions[] = {"NTC08", "NTC18", "EC8"};
        p.Session.CodeEdition = editions[Int(0, 2)];
    }

  private:
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(Rng_); }
    bool Chance(int percent) { return Int(1, 100) <= percent; }
    Flag AFlag() { return Chance(50) ? True : False; }

    // A value between lo and hi, now and then one of the two ends.
    float Between(double lo, double hi, const char *pattern = "0.000")
    {
        double v = std::uniform_real_distribution<double>(lo, hi)(Rng_);
        if (Chance(8))
            v = Chance(50) ? lo : hi;
        return RoundAsShown(static_cast<float>(v), pattern);
    }
    float In(ValueField field, const char *pattern = "0.000")
    {
        const ValueRange &r = RangeOf(field);
        return Between(r.Minimum, r.Maximum, pattern);
    }
    std::int16_t Code(CodeField field)
    {
        const CodeRange &r = CodeRangeOf(field);
        return static_cast<std::int16_t>(Int(r.Minimum, r.Maximum));
    }
    // A name the file keeps as typed: Windows-1252 characters, commas
    // included, no blank at its start.
    std::string Name()
    {
        static const std::vector<std::string> pieces = {"Muro", " ", ",", "è",  "€", "°", "x",
                                                        "Ø",    "2", "'", "\"", "ß", "(", "-"};
        std::string name = Chance(10) ? "" : "N";
        for (int i = Int(0, 12); i > 0; --i)
            name += pieces[static_cast<std::size_t>(Int(0, static_cast<int>(pieces.size()) - 1))];
        return name;
    }

    // An archive of a few records, with the spare element behind them.
    template <class T> void Records(std::vector<T> &list, std::int16_t &count)
    {
        count = static_cast<std::int16_t>(Int(1, 6));
        list.assign(static_cast<std::size_t>(count) + 1, T{});
    }

    void FillArchives(ArchiveSet &a)
    {
        Records(a.OpeningArchive, a.OpeningArchiveCount);
        for (std::int16_t i = 0; i < a.OpeningArchiveCount; ++i) {
            OpeningType &o = a.OpeningArchive[i];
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
            s.G1k = Between(0.001, 1000);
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
            m.Name = Name();
        }
    }

    template <class T> const T &Pick(const std::vector<T> &list, std::int16_t count)
    {
        return list[static_cast<std::size_t>(Int(0, count - 1))];
    }

    std::vector<TieRecord> Ties(const ArchiveSet &a, int n)
    {
        std::vector<TieRecord> ties(static_cast<std::size_t>(n));
        for (TieRecord &t : ties) {
            static_cast<TieType &>(t) = Pick(a.TieArchive, a.TieArchiveCount);
            t.X = In(ValueField::TieX);
            t.Y = In(ValueField::TieY);
        }
        return ties;
    }

    void PanelFields(StoreyPanel &p, const ArchiveSet &a)
    {
        p.Height = In(ValueField::PanelHeight);
        p.Thickness = In(ValueField::PanelThickness);
        p.OrthogonalOffset = In(ValueField::PanelOrthogonalOffset);
        p.Slab = Pick(a.SlabArchive, a.SlabArchiveCount);
        p.Masonry = Pick(a.MasonryArchive, a.MasonryArchiveCount);
        p.MasonryId = p.Masonry.Id;
        p.HalfFloorLength = In(ValueField::PanelHalfFloorLength);
        p.SlabEccentricity = In(ValueField::PanelSlabEccentricity);
        p.SlabDirection = static_cast<std::int16_t>(Int(0, 1));
        p.RingBeam = AFlag();
    }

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
            p.BaseZ = RoundAsShown(top + (Chance(30) ? Between(0, 2) : 0.0f), "0.000");
            if (p.BaseZ < top)
                p.BaseZ = RoundAsShown(top + 0.001f, "0.000");
            top = p.BaseZ + p.Height;
            p.CoplanarOffset = In(ValueField::PanelCoplanarOffset);
            p.SlabDepth = Between(0, 1);
            p.DistributedLoad = In(ValueField::PanelDistributedLoad);
            p.LoadEccentricity = In(ValueField::PanelLoadEccentricity);
            p.LoadContribution = static_cast<std::int16_t>(Int(0, 1));
            p.Bidirectionality = In(ValueField::PanelBidirectionality);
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
                UpdateSideWall(s, 0, p, p);
                p.SideWalls.push_back(s);
            }
        }
        w.StoreyPanels[w.PanelCount].BaseZ = top;
        w.RoofKind = Code(CodeField::RoofKind);
        StoreyPanel &g = w.GablePanel;
        PanelFields(g, a);
        g.ShapeKind = w.RoofKind;
        if (w.PanelCount > 0) {
            // The roof is of the top panel's masonry and as wide as the wall.
            g.Masonry = w.StoreyPanels[w.PanelCount - 1].Masonry;
            g.MasonryId = g.Masonry.Id;
            g.Width = w.StoreyPanels[0].Width;
        }
        g.BaseZ = In(ValueField::PanelBaseZ);
        g.RidgePosition = In(ValueField::PanelRidgePosition);
        g.RoofAngle = In(ValueField::PanelRoofAngle);
        g.RoofThrust = In(ValueField::PanelRoofThrust);
        g.TieCount = static_cast<std::int16_t>(Int(0, 2));
        g.Ties = Ties(a, g.TieCount);
    }

    void FillOptions(AnalysisOptions &o)
    {
        for (Flag *f :
             {&o.FiniteStrengthOverturning, &o.FiniteStrengthVerticalBending,
              &o.FiniteStrengthHorizontalBending, &o.CheckAnchorPlates, &o.AdvancedNonLinearOnly})
            *f = AFlag();
        // Plate limits are kept in mm and stored in cm.
        o.PlateBaseMin = static_cast<float>(Int(50, 400));
        o.PlateHeightMin = static_cast<float>(Int(50, 400));
        o.PlateBaseMax = static_cast<float>(Int(400, 1000));
        o.PlateHeightMax = static_cast<float>(Int(400, 1000));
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
        s.NtcActive = s.Ec8Active == True ? False : AFlag();
        seismic::Ec8SeismicBlock &e = s.Ec8Input;
        e.Zone = Code(CodeField::Ec8Zone);
        e.SoilCategory = Code(CodeField::Ec8GroundType);
        e.ImportanceClass = Code(CodeField::Ec8ImportanceClass);
        e.SpectrumType = Code(CodeField::Ec8SpectrumType);
        e.ImportanceFactor = In(ValueField::Ec8ImportanceFactor);
        e.BuildingHeight = In(ValueField::SeismicBuildingHeight);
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
        r.SetSiteName(Utf8ToCp1252(Name()));
        r.SetLibraryText(Utf8ToCp1252(Name()));
        for (int ls = 0; ls < 4; ++ls) {
            r.SetPVR(ls, Int(1, 99));
            r.SetTR(ls, Int(1, 2500));
            r.SetAg(ls, Int(0, 100000) / 1e5);
            r.SetF0(ls, Int(100000, 300000) / 1e5);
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
        const int slv = s.RslSlvReady == 1 ? Int(1, 30) : 1;
        s.RslSlvPeriods = Points(slv);
        s.RslSlvValues = Points(slv);
        s.RslSldReady = static_cast<std::int16_t>(Int(0, 1));
        const int sld = s.RslSldReady == 1 ? Int(1, 30) : 1;
        s.RslSldPeriods = Points(sld);
        s.RslSldValues = Points(sld);
    }

    std::mt19937 Rng_;
};

} // namespace

// Whatever the program can hold, a save writes and the reader takes back:
// random models within their ranges are read back equal, as far as the
// file carries them (the file of the model read is the file written).
TEST(ProjectWriter, RandomModelsReadBackEqual)
{
    for (unsigned seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TestProject first;
        RandomModel(seed).Fill(first);
        const std::string written = first.Bytes();
        TestProject second;
        const ReadResult read = ReadProjectBytes(second.State, written);
        ASSERT_EQ(read.Outcome, ReadOutcome::Opened) << read.Message;
        ASSERT_EQ(FirstDifference(second.Bytes(), written), "");
    }
}

// A side wall whose thrust is given (not computed) is marked by a negative
// thrust; a given thrust of 0 keeps its mark as "-0.000".
TEST(ProjectWriter, AThrustGivenAsZeroStaysGiven)
{
    TestProject first;
    projecttest::BuildSample(first);
    StoreyPanel &p = first.Wall.StoreyPanels[0];
    p.SideWalls[1].Thrust = 0.0f;
    ASSERT_EQ(p.ComputeThrust, 0.0f);
    const std::string written = first.Bytes();
    EXPECT_EQ(LineAfter(written, "CARATTERISTICHE GEOMETRICHE AMMORSAMENTI", 2).substr(8 * 14),
              "-0.000");
    TestProject second;
    ASSERT_EQ(ReadProjectBytes(second.State, written).Outcome, ReadOutcome::Opened);
    EXPECT_EQ(second.Wall.StoreyPanels[0].ComputeThrust, 0.0f);
    EXPECT_EQ(second.Wall.StoreyPanels[0].SideWalls[1].Thrust, 0.0f);
}
