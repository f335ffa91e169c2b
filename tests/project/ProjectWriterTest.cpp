// The project file as written: grammar, section layout, and the promise that
// save -> open -> save gives the same bytes.

#include "ProjectTestSupport.h"
#include "support/RandomModel.h"
#include "support/TestFolder.h"

#include "project/ProjectGrammar.h"
#include "project/ProjectReader.h"
#include "project/ProjectSections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace model;
using namespace project;
using projecttest::TestProject;
using testsupport::RandomModel;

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

        const testsupport::TestFolder folder("veltora-project-nonfinite-");
        const std::string path = (folder / "wall.qvx").string();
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

// The file writes the items a list holds and a read counts them: a count
// that disagrees with its list would come back as another model. Such a
// model is refused, the message naming the list, and the file already there
// stays as it was.
TEST(ProjectWriter, ACountThatDisagreesWithItsListIsNamedAndNotSaved)
{
    const struct {
        const char *Name;
        std::function<void(TestProject &)> Spoil;
        const char *English, *Italian;
    } cases[] = {
        {"openings", [](TestProject &p) { ++p.Wall.StoreyPanels[1].OpeningCount; },
         "storey panel 2, openings: count 3, list 2", "parete 2, aperture: conteggio 3, elenco 2"},
        {"ties", [](TestProject &p) { p.Wall.StoreyPanels[0].TieCount = -1; },
         "storey panel 1, tie-rods: count -1, list 1", "parete 1, catene: conteggio -1, elenco 1"},
        {"side walls", [](TestProject &p) { p.Wall.StoreyPanels[0].SideWalls.pop_back(); },
         "storey panel 1, side walls: count 2, list 1",
         "parete 1, ammorsamenti: conteggio 2, elenco 1"},
        {"roof ties", [](TestProject &p) { p.Wall.GablePanel.TieCount = 3; },
         "roof panel, tie-rods: count 3, list 2", "copertura, catene: conteggio 3, elenco 2"},
        {"storey panels", [](TestProject &p) { p.Wall.PanelCount = 4; },
         "wall, storey panels: count 4, list 3", "parete, pannelli: conteggio 4, elenco 3"},
        {"archive records",
         [](TestProject &p) {
             p.Archives.SlabArchive.resize(1);
             p.Archives.SlabArchiveCount = 2;
         },
         "slab archive, records: count 2, list 1", "archivio solai, record: conteggio 2, elenco 1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        TestProject p;
        projecttest::BuildSample(p);
        ASSERT_EQ(WhyTheFileCannotHold(ContentOf(p.State), "ENG"), "");
        c.Spoil(p);
        EXPECT_EQ(WhyTheFileCannotHold(ContentOf(p.State), "ENG"), c.English);
        EXPECT_EQ(WhyTheFileCannotHold(ContentOf(p.State), "ITA"), c.Italian);

        const testsupport::TestFolder folder("veltora-project-count-");
        const std::string path = (folder / "wall.qvx").string();
        projecttest::WriteBytes(path, "the previous project");
        const SaveResult saved = WriteProjectFile(ContentOf(p.State), path, "ENG");
        EXPECT_FALSE(saved.Ok);
        EXPECT_NE(saved.Message.find(std::string("(") + c.English + ")"), std::string::npos)
            << saved.Message;
        EXPECT_EQ(projecttest::ReadBytes(path), "the previous project");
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
        const testsupport::TestFolder folder("veltora-project-refused-");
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
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                                std::filesystem::directory_iterator()),
                  1);
    }
}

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
