// Reading DXF drawings: the facade drawn with a real DXF library in three
// file versions, and the variations of real files (line ends, blanks,
// optional groups, blocks, binary files, truncated files, bad numbers) that
// a reader by fixed line positions gets wrong.

#include "dxf/DxfReader.h"
#include "dxf/DxfLayers.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace
{

using dxf::DxfFault;
using dxf::DxfPolyline;
using dxf::DxfReadResult;

std::string DataPath(const std::string &name)
{
    return std::string(VELTORA_TEST_DIR) + "/dxf/data/" + name;
}

std::string FileBytes(const std::string &name)
{
    std::ifstream in(DataPath(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string ReplaceAll(std::string text, const std::string &from, const std::string &to)
{
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A small drawing around the given ENTITIES groups, for the faults the
// facade files do not show.
std::string Drawing(const std::string &entities)
{
    return "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n 70\n1\n"
           "  0\nLAYER\n  2\nMURI\n 70\n0\n  0\nENDTAB\n  0\nENDSEC\n"
           "  0\nSECTION\n  2\nENTITIES\n" +
           entities + "  0\nENDSEC\n  0\nEOF\n";
}

std::vector<const DxfPolyline *> OnLayer(const DxfReadResult &r, const std::string &layer)
{
    std::vector<const DxfPolyline *> found;
    for (const DxfPolyline &p : r.Drawing.Polylines)
        if (p.Layer == layer)
            found.push_back(&p);
    return found;
}

class FacadeFile : public ::testing::TestWithParam<const char *>
{
};

TEST_P(FacadeFile, GivesTheLayerTableAndTheModelSpacePolylinesOnly)
{
    const DxfReadResult r = dxf::ReadDxfFile(DataPath(GetParam()));
    ASSERT_TRUE(r.Ok) << dxf::DxfReadMessage(r, "ENG");
    const std::vector<std::string> &names = r.Drawing.LayerNames;
    for (const char *layer : {"0", "MURI", "APERTURE", "QUOTE", "ARREDI"})
        EXPECT_NE(std::find(names.begin(), names.end(), layer), names.end()) << layer;
    // Three storeys: the rectangle of the block definition, also on MURI,
    // stands at the block's own coordinates and is no storey.
    const auto walls = OnLayer(r, "MURI");
    ASSERT_EQ(walls.size(), 3u);
    EXPECT_EQ(walls[0]->VertexCount, 4);
    EXPECT_FLOAT_EQ(walls[0]->Vertices[2].X, 8.5f);
    EXPECT_FLOAT_EQ(walls[0]->Vertices[2].Y, 13.2f);
    EXPECT_EQ(walls[2]->VertexCount, 5); // closed by repeating its first vertex
    EXPECT_EQ(OnLayer(r, "APERTURE").size(), 3u);
    EXPECT_EQ(OnLayer(r, "aperture").size(), 1u);
    // The furniture polyline with bulges and widths is read all the same.
    ASSERT_EQ(OnLayer(r, "ARREDI").size(), 1u);
    EXPECT_EQ(OnLayer(r, "ARREDI")[0]->VertexCount, 3);
    EXPECT_EQ(r.Drawing.Polylines.size(), 8u);
    EXPECT_TRUE(r.Drawing.Skipped.empty());
}

INSTANTIATE_TEST_SUITE_P(Versions, FacadeFile,
                         ::testing::Values("facade_R2000.dxf", "facade_R2010.dxf",
                                           "facade_R2018.dxf"),
                         testsupport::FileStemName());

// The same drawing written with CR LF line ends, with blanks around codes
// and after values, reads the same.
TEST(DxfReader, LineEndsAndBlanksDoNotChangeWhatIsRead)
{
    const std::string lf = FileBytes("facade_R2010.dxf");
    const DxfReadResult plain = dxf::ReadDxfText(lf);
    ASSERT_TRUE(plain.Ok);
    const std::string variants[] = {
        ReplaceAll(lf, "\n", "\r\n"),
        ReplaceAll(ReplaceAll(lf, "\n 10\n", "\n     10  \n"), "\nMURI\n", "\nMURI  \r\n"),
    };
    for (const std::string &text : variants) {
        const DxfReadResult r = dxf::ReadDxfText(text);
        ASSERT_TRUE(r.Ok) << dxf::DxfReadMessage(r, "ENG");
        EXPECT_EQ(r.Drawing.LayerNames, plain.Drawing.LayerNames);
        ASSERT_EQ(r.Drawing.Polylines.size(), plain.Drawing.Polylines.size());
        for (std::size_t i = 0; i < r.Drawing.Polylines.size(); ++i) {
            EXPECT_EQ(r.Drawing.Polylines[i].Layer, plain.Drawing.Polylines[i].Layer);
            EXPECT_EQ(r.Drawing.Polylines[i].VertexCount, plain.Drawing.Polylines[i].VertexCount);
        }
    }
}

TEST(DxfReader, TakesGroupsInAnyOrderAndRoundsToMillimetres)
{
    // Layer after the vertex count, an extension dictionary, elevation,
    // widths and bulges between vertices.
    const DxfReadResult r = dxf::ReadDxfText(
        Drawing("  0\nLWPOLYLINE\n100\nAcDbEntity\n102\n{ACAD_XDICTIONARY\n360\n1F\n102\n}\n"
                "100\nAcDbPolyline\n 90\n3\n  8\nMURI\n 38\n0.0\n 10\n2.34567\n 20\n1.0\n 40\n0.1\n"
                " 41\n0.1\n 42\n0.5\n 10\n+4.0\n 20\n-1.0004\n 10\n3.0\n 20\n5.0\n"));
    ASSERT_TRUE(r.Ok) << dxf::DxfReadMessage(r, "ENG");
    ASSERT_EQ(r.Drawing.Polylines.size(), 1u);
    const DxfPolyline &p = r.Drawing.Polylines[0];
    EXPECT_EQ(p.Layer, "MURI");
    ASSERT_EQ(p.VertexCount, 3);
    EXPECT_FLOAT_EQ(p.Vertices[0].X, 2.346f);
    EXPECT_FLOAT_EQ(p.Vertices[1].X, 4.0f);
    EXPECT_FLOAT_EQ(p.Vertices[1].Y, -1.0f);
}

TEST(DxfReader, AMirroredPolylineLiesWhereTheDrawingShowsIt)
{
    const DxfReadResult r = dxf::ReadDxfText(
        Drawing("  0\nLWPOLYLINE\n  8\nMURI\n 10\n1.0\n 20\n0.0\n 10\n3.0\n 20\n2.0\n"
                "210\n0.0\n220\n0.0\n230\n-1.0\n"));
    ASSERT_TRUE(r.Ok);
    std::vector<DxfPolyline> list = r.Drawing.Polylines;
    dxf::CalcPolylineExtents(list);
    EXPECT_FLOAT_EQ(list[0].MinX, -3.0f);
    EXPECT_FLOAT_EQ(list[0].SizeX, 2.0f);
}

// Faults of a whole file: refused with a message that names the fault.
struct FileFault {
    const char *Name;
    std::string Text;
    DxfFault Fault;
    const char *MessagePart; // in the English message
};

// What the test lists show of a case (and so the name CTest gives it).
void PrintTo(const FileFault &c, std::ostream *os)
{
    *os << c.Name;
}

class RefusedFile : public ::testing::TestWithParam<FileFault>
{
};

TEST_P(RefusedFile, IsRefusedWithItsReason)
{
    const FileFault &c = GetParam();
    const DxfReadResult r = dxf::ReadDxfText(c.Text);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Fatal.Fault, c.Fault);
    EXPECT_NE(dxf::DxfReadMessage(r, "ENG").find(c.MessagePart), std::string::npos)
        << dxf::DxfReadMessage(r, "ENG");
    EXPECT_FALSE(dxf::DxfReadMessage(r, "ITA").empty());
}

std::string Truncated()
{
    const std::string text = FileBytes("facade_R2000.dxf");
    // Cut inside the second storey's vertex list.
    const std::size_t at = text.find("\n16.2\n");
    return text.substr(0, at + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedFile,
    ::testing::Values(
        FileFault{"Binary", FileBytes("binary.dxf"), DxfFault::Binary, "binary"},
        FileFault{"OldPolylines", FileBytes("old_polyline.dxf"), DxfFault::OnlyOldPolylines,
                  "POLYLINE"},
        FileFault{"NoPolyline", Drawing("  0\nLINE\n  8\nMURI\n 10\n0\n 20\n0\n 11\n5\n 21\n0\n"),
                  DxfFault::NoPolyline, "LWPOLYLINE"},
        FileFault{"Truncated", Truncated(), DxfFault::Truncated, "incomplete"},
        FileFault{"TextFile", "Relazione di calcolo\nparete 1\n", DxfFault::NotDxf, "line 1"},
        FileFault{"Empty", "", DxfFault::NoPolyline, "LWPOLYLINE"}),
    [](const ::testing::TestParamInfo<FileFault> &info) { return info.param.Name; });

TEST(DxfReader, SkipsUnusablePolylinesAndSaysWhichAndWhy)
{
    const DxfReadResult r = dxf::ReadDxfText(
        Drawing("  0\nLWPOLYLINE\n  8\nMURI\n 10\n0.0\n 20\n0.0\n"                     // one vertex
                "  0\nLWPOLYLINE\n  8\nMURI\n 10\n0,5\n 20\n0.0\n 10\n1.0\n 20\n1.0\n" // comma
                "  0\nLWPOLYLINE\n  8\nMURI\n 10\n0.0\n 20\n0.0\n 10\n4.0\n 20\n3.0\n")); // good
    ASSERT_TRUE(r.Ok);
    ASSERT_EQ(r.Drawing.Polylines.size(), 1u);
    EXPECT_FLOAT_EQ(r.Drawing.Polylines[0].Vertices[1].X, 4.0f);
    ASSERT_EQ(r.Drawing.Skipped.size(), 2u);
    EXPECT_EQ(r.Drawing.Skipped[0].Fault, DxfFault::TooFewVertices);
    EXPECT_EQ(r.Drawing.Skipped[1].Fault, DxfFault::BadNumber);
    const std::string message = dxf::DxfReadMessage(r, "ENG");
    EXPECT_NE(message.find("fewer than two vertices"), std::string::npos) << message;
    EXPECT_NE(message.find("\"0,5\""), std::string::npos) << message;
}

std::string UnpackedPath(const std::string &name)
{
    return std::string(VELTORA_UNPACKED_DXF_DIR) + "/" + name;
}

// Drawings whose only walls no model can hold: each is refused, the message
// names the polyline (its line and layer) and what is wrong with it, and no
// polyline reaches the import.
TEST(DxfReader, PolylinesNoWallCanBeAreRefusedNamingThem)
{
    const struct {
        std::string Path;
        std::vector<DxfFault> Faults;
        std::vector<std::string> MessageParts;
    } cases[] = {
        // 40,002 vertices: a 16-bit count would keep 32,767 of them, a wall
        // 4.096 m wide and 0 high.
        {UnpackedPath("long_polyline.dxf"),
         {DxfFault::TooManyVertices},
         {"on layer \"MURI\" with 40002 vertices, more than 32767"}},
        // X from -3e38 to 3e38: finite coordinates, an infinite width; Y
        // from -3e38 to 3e38 on the other wall: an infinite height.
        {DataPath("huge_coordinates.dxf"),
         {DxfFault::XTooFar, DxfFault::YTooFar},
         {"with X = -3e+38 m, outside -1e+09 .. 1e+09 m",
          "with Y = -3e+38 m, outside -1e+09 .. 1e+09 m"}},
        // A facade at Y 3e38: the file holds each storey 0 high, since no
        // 64-bit number tells 3e38 + 3.2 from 3e38. Read as 32-bit floats
        // these walls were imported 0 high.
        {DataPath("placed_far.dxf"),
         std::vector<DxfFault>(5, DxfFault::YTooFar),
         {"on layer \"MURATURA\" with Y = 3e+38 m", "on layer \"APERTURE\" with Y = 3e+38 m"}},
    };
    for (const auto &c : cases) {
        const DxfReadResult r = dxf::ReadDxfFile(c.Path);
        EXPECT_FALSE(r.Ok) << c.Path;
        EXPECT_TRUE(r.Drawing.Polylines.empty()) << c.Path;
        ASSERT_EQ(r.Drawing.Skipped.size(), c.Faults.size()) << c.Path;
        for (std::size_t k = 0; k < c.Faults.size(); ++k) {
            EXPECT_EQ(r.Drawing.Skipped[k].Fault, c.Faults[k]) << c.Path;
            EXPECT_GT(r.Drawing.Skipped[k].Line, 0) << c.Path;
        }
        const std::string message = dxf::DxfReadMessage(r, "ENG");
        EXPECT_NE(message.find("No polyline of the drawing can be read"), std::string::npos)
            << message;
        for (const std::string &part : c.MessageParts)
            EXPECT_NE(message.find(part), std::string::npos) << message;
        EXPECT_NE(dxf::DxfReadMessage(r, "ITA").find("Nessuna polilinea"), std::string::npos);
    }
}

// Beside usable walls, such a polyline is passed over with the others read.
// X and Y are held to the same limit; a coordinate beyond a 32-bit float is
// still a number, and far from the zero like any other.
TEST(DxfReader, AnOutOfRangePolylineIsSkippedBesideGoodOnes)
{
    const DxfReadResult r = dxf::ReadDxfText(
        Drawing("  0\nLWPOLYLINE\n  8\nMURI\n 10\n0.0\n 20\n0.0\n 10\n5.0\n 20\n3.0\n"
                "  0\nLWPOLYLINE\n  8\nMURI\n 10\n0.0\n 20\n0.0\n 10\n-2e9\n 20\n3.0\n"
                "  0\nLWPOLYLINE\n  8\nMURI\n 10\n0.0\n 20\n0.0\n 10\n5.0\n 20\n1e39\n"
                "  0\nLWPOLYLINE\n  8\nMURI\n 10\n0.0\n 20\n2e9\n 10\n5.0\n 20\n2e9\n"));
    ASSERT_TRUE(r.Ok);
    ASSERT_EQ(r.Drawing.Polylines.size(), 1u);
    ASSERT_EQ(r.Drawing.Skipped.size(), 3u);
    EXPECT_EQ(r.Drawing.Skipped[0].Fault, DxfFault::XTooFar);
    EXPECT_EQ(r.Drawing.Skipped[1].Fault, DxfFault::YTooFar);
    EXPECT_EQ(r.Drawing.Skipped[2].Fault, DxfFault::YTooFar);
    const std::string english = dxf::DxfReadMessage(r, "ENG");
    const std::string italian = dxf::DxfReadMessage(r, "ITA");
    EXPECT_NE(english.find("with X = -2e+09 m, outside -1e+09 .. 1e+09 m"), std::string::npos)
        << english;
    EXPECT_NE(english.find("with Y = 1e+39 m, outside -1e+09 .. 1e+09 m"), std::string::npos)
        << english;
    EXPECT_NE(italian.find("con Y = 2e+09 m, fuori da -1e+09 .. 1e+09 m, ignorata"),
              std::string::npos)
        << italian;
}

// A drawing in millimetres ($INSUNITS 4), centimetres (5) or decimetres
// (14) is read in metres, and says so; any other unit is taken as metres.
TEST(DxfReader, LengthsInTheDrawingsUnitBecomeMetres)
{
    const struct {
        int Units;
        const char *X; // 2.5 m in that unit
        double Metres;
        const char *Note; // in the English note; empty: none
    } cases[] = {{4, "2500", 2.5, "in millimetres"},
                 {5, "250", 2.5, "in centimetres"},
                 {14, "25", 2.5, "in decimetres"},
                 {6, "2.5", 2.5, ""},
                 {0, "2.5", 2.5, ""},
                 {1, "2.5", 2.5, ""},
                 {4, "4600003050.0004", 4600003.05, "millim"}};
    for (const auto &c : cases) {
        const std::string header = "  0\nSECTION\n  2\nHEADER\n  9\n$INSUNITS\n 70\n" +
                                   std::to_string(c.Units) + "\n  0\nENDSEC\n";
        const std::string vertex = std::string(" 10\n") + c.X + "\n 20\n" + c.X + "\n";
        const DxfReadResult r =
            dxf::ReadDxfText(header + Drawing("  0\nLWPOLYLINE\n  8\nMURI\n" + vertex + vertex));
        ASSERT_TRUE(r.Ok) << c.Units << dxf::DxfReadMessage(r, "ENG");
        EXPECT_EQ(r.Drawing.Units, c.Units);
        EXPECT_EQ(r.Drawing.Polylines[0].Vertices[0].X, c.Metres) << c.Units;
        EXPECT_EQ(r.Drawing.Polylines[0].Vertices[0].Y, c.Metres) << c.Units;
        const std::string note = dxf::DxfUnitsNote(r.Drawing, "ENG");
        if (std::string(c.Note).empty()) {
            EXPECT_EQ(note, "") << c.Units;
        } else {
            EXPECT_NE(note.find(c.Note), std::string::npos) << note;
            EXPECT_NE(dxf::DxfUnitsNote(r.Drawing, "ITA").find("metri"), std::string::npos);
        }
    }
}

// Layer names that differ only in case are one layer, as CAD programs hold
// them: the table of layer_case.dxf lists "muri" and "MURI", the dialog gets
// "muri" once, and its one mark takes the walls of both spellings.
TEST(DxfReader, LayerNamesDifferingInCaseAreOneLayer)
{
    const DxfReadResult r = dxf::ReadDxfFile(DataPath("layer_case.dxf"));
    ASSERT_TRUE(r.Ok);
    const auto &names = r.Drawing.LayerNames;
    EXPECT_EQ(std::count(names.begin(), names.end(), "muri"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "MURI"), 0);
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j)
            EXPECT_FALSE(dxf::SameLayerName(names[i], names[j])) << names[i] << " " << names[j];

    const auto muri =
        static_cast<std::size_t>(std::find(names.begin(), names.end(), "muri") - names.begin());
    for (const dxf::DxfLayerMark mark : {dxf::LayerWalls, dxf::LayerNotImported}) {
        std::vector<dxf::DxfLayerMark> marks(names.size(), dxf::LayerNotImported);
        marks[muri] = mark;
        const dxf::DxfSelection s = dxf::SelectLayerPolylines(r.Drawing, marks);
        EXPECT_EQ(s.Walls.size(), mark == dxf::LayerWalls ? 2u : 0u);
    }

    // The polyline skipped there sits on a layer whose name holds a BEL:
    // the message shows it without the control character.
    const std::string message = dxf::DxfReadMessage(r, "ENG");
    EXPECT_NE(message.find("\"MU?RI\""), std::string::npos) << message;
    EXPECT_EQ(message.find('\x07'), std::string::npos);
}

// Letters that differ only in case are one letter, in ASCII and in the
// Windows-1252 code page of older drawings (names are UTF-8 once read).
TEST(DxfReader, LayerNamesFoldTheLettersOfTheCodePage)
{
    const struct {
        const char *A, *B;
        bool Same;
    } cases[] = {
        {"MURATURA", "muratura", true},
        {"FACCIÀTA", "Facciàta", true},
        {"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏ", "àáâãäåæçèéêëìíîï", true},
        {"ÐÑÒÓÔÕÖØÙÚÛÜÝÞ", "ðñòóôõöøùúûüýþ", true},
        {"ŠŒŽŸ", "šœžÿ", true},
        {"×", "÷", false}, // signs, not letters
        {"Facciata", "Facciàta", false},
        {"ß", "SS", false},
        {"MURATURA", "MURATURE", false},
        {"MURI", "MURI2", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(dxf::SameLayerName(c.A, c.B), c.Same) << c.A << " " << c.B;
        EXPECT_EQ(dxf::SameLayerName(c.B, c.A), c.Same) << c.B << " " << c.A;
    }
}

// The same layers in a Windows-1252 file and a UTF-8 one: "Muratura" and
// "MURATURA" in the table, with a wall on "muratura" too, make one entry;
// "Facciàta" and "FACCIÀTA" one more; SOTTOTETTO, which the table lacks,
// is listed after the table's layers. Ticking an entry takes every wall of
// its spellings.
class LayerNamesFile : public ::testing::TestWithParam<const char *>
{
};

TEST_P(LayerNamesFile, OneEntryPerLayerWithAllItsPolylines)
{
    const DxfReadResult r = dxf::ReadDxfFile(DataPath(GetParam()));
    ASSERT_TRUE(r.Ok) << dxf::DxfReadMessage(r, "ENG");
    const std::vector<std::string> &names = r.Drawing.LayerNames;
    const struct {
        const char *Listed; // the spelling met first
        std::size_t Walls;
        float Height; // of the lowest
    } layers[] = {{"Muratura", 3, 3}, {"Facciàta", 2, 3}, {"SOTTOTETTO", 1, 2}};
    for (const auto &layer : layers) {
        const auto same = [&](const std::string &name) {
            return dxf::SameLayerName(name, layer.Listed);
        };
        ASSERT_EQ(std::count_if(names.begin(), names.end(), same), 1) << layer.Listed;
        const auto at = static_cast<std::size_t>(std::find_if(names.begin(), names.end(), same) -
                                                 names.begin());
        EXPECT_EQ(names[at], layer.Listed);
        std::vector<dxf::DxfLayerMark> marks(names.size(), dxf::LayerNotImported);
        marks[at] = dxf::LayerWalls;
        const dxf::DxfSelection s = dxf::SelectLayerPolylines(r.Drawing, marks);
        ASSERT_EQ(s.Walls.size(), layer.Walls) << layer.Listed;
        EXPECT_FLOAT_EQ(s.Walls[0].SizeY, layer.Height) << layer.Listed;
    }
    EXPECT_EQ(names.back(), "SOTTOTETTO");
}

INSTANTIATE_TEST_SUITE_P(Encodings, LayerNamesFile,
                         ::testing::Values("layer_names_R2000.dxf", "layer_names_R2018.dxf"),
                         testsupport::FileStemName());

TEST(DxfReader, QuotedTextHasNoControlCharactersAndAnEnd)
{
    EXPECT_EQ(dxf::QuotedDrawingText(std::string("a\tb\x1b[2Jc\x7f\0d", 11)), "a?b?[2Jc??d");
    EXPECT_EQ(dxf::QuotedDrawingText("Pareti è"), "Pareti è");
    const std::string longText(200, 'x');
    EXPECT_EQ(dxf::QuotedDrawingText(longText), std::string(80, 'x') + "...");
    // A drawing that is no DXF quotes its first line; a terminal escape
    // there reaches no message.
    const DxfReadResult r = dxf::ReadDxfText("\x1b]0;title\x07\n1\n");
    EXPECT_EQ(dxf::DxfReadMessage(r, "ENG").find('\x1b'), std::string::npos);
}

TEST(DxfReader, ExtentsAndBottomUpOrder)
{
    auto rect = [](float x0, float y0, float x1, float y1) {
        DxfPolyline p;
        p.Vertices = {{x1, y1}, {x0, y1}, {x0, y0}, {x1, y0}}; // clockwise
        p.VertexCount = 4;
        return p;
    };
    std::vector<DxfPolyline> list = {rect(0, 13, 8, 16), rect(1, 10, 9, 13), rect(5, 13, 6, 14)};
    dxf::CalcPolylineExtents(list);
    EXPECT_FLOAT_EQ(list[0].MinY, 10.0f);
    EXPECT_FLOAT_EQ(list[0].MinX, 1.0f);
    EXPECT_FLOAT_EQ(list[0].SizeX, 8.0f);
    EXPECT_FLOAT_EQ(list[0].SizeY, 3.0f);
    // Equal lowest Y: the earlier one stays first.
    EXPECT_FLOAT_EQ(list[1].SizeX, 8.0f);
    EXPECT_FLOAT_EQ(list[2].SizeX, 1.0f);
}

TEST(DxfLayers, MarksMoveBetweenTheListsOnlyWhenUnticked)
{
    using dxf::DxfLayerMark;
    const struct {
        DxfLayerMark Before;
        bool WallList;
        DxfLayerMark After;
    } cases[] = {
        {dxf::LayerNotImported, true, dxf::LayerWalls},
        {dxf::LayerWalls, true, dxf::LayerNotImported},
        {dxf::LayerOpenings, true, dxf::LayerOpenings},
        {dxf::LayerNotImported, false, dxf::LayerOpenings},
        {dxf::LayerOpenings, false, dxf::LayerNotImported},
        {dxf::LayerWalls, false, dxf::LayerWalls},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.WallList ? dxf::ToggleWallMark(c.Before) : dxf::ToggleOpeningMark(c.Before),
                  c.After);
}

TEST(DxfLayers, SelectsByLayerWithoutRegardToCaseInLayerOrder)
{
    dxf::DxfDrawing d;
    d.LayerNames = {"Muri", "MURI2", "APERTURE", "ALTRO"};
    auto line = [](const char *layer, float y) {
        DxfPolyline p;
        p.Layer = layer;
        p.Vertices = {{0, y}, {1, y + 1}};
        p.VertexCount = 2;
        return p;
    };
    d.Polylines = {line("muri2", 5), line("MURI", 5), line("aperture", 1), line("ALTRO", 0),
                   line("MURI", 2)};
    const dxf::DxfSelection s = dxf::SelectLayerPolylines(
        d, {dxf::LayerWalls, dxf::LayerWalls, dxf::LayerOpenings, dxf::LayerNotImported});
    ASSERT_EQ(s.Walls.size(), 3u);
    EXPECT_FLOAT_EQ(s.Walls[0].MinY, 0.0f); // from the walls' lowest corner, y 2
    EXPECT_FLOAT_EQ(s.Walls[1].MinY, 3.0f);
    // Same lowest Y: the layer marked first comes first.
    EXPECT_EQ(s.Walls[1].Layer, "MURI");
    EXPECT_EQ(s.Walls[2].Layer, "muri2");
    ASSERT_EQ(s.Openings.size(), 1u);
    EXPECT_EQ(s.Openings[0].Layer, "aperture");
}

// A facade surveyed in national-grid coordinates: the walls' lowest corner
// is the origin, so the sizes are those of the facade drawn at the origin,
// and an opening farther from that corner along X or Y than a panel can
// stand is skipped with a message naming its layer, line and distance.
TEST(DxfLayers, TheWallsLowestCornerIsTheOriginAndFarOpeningsAreSkipped)
{
    const double east = 2400000.0, north = 4600000.0;
    auto rect = [&](const char *layer, int line, double x0, double y0, double x1, double y1) {
        DxfPolyline p;
        p.Layer = layer;
        p.Line = line;
        p.Vertices = {{east + x0, north + y0},
                      {east + x1, north + y0},
                      {east + x1, north + y1},
                      {east + x0, north + y1}};
        p.VertexCount = 4;
        return p;
    };
    dxf::DxfDrawing d;
    d.LayerNames = {"MURI", "APERTURE"};
    d.Polylines = {
        rect("MURI", 10, 0.5, 3.2, 8.5, 6.25),      rect("MURI", 20, 0.0, 0.0, 8.0, 3.2),
        rect("APERTURE", 30, 1.0, 4.1, 2.2, 5.55),  rect("APERTURE", 40, 1200, 1, 1201, 2),
        rect("APERTURE", 50, -1001, 1, -1000, 2),   rect("APERTURE", 60, 1, 1001, 2, 1002),
        rect("APERTURE", 70, -999.5, 0.5, 1, 999.5)};
    const dxf::DxfSelection s = dxf::SelectLayerPolylines(d, {dxf::LayerWalls, dxf::LayerOpenings});
    ASSERT_EQ(s.Walls.size(), 2u);
    EXPECT_EQ(s.Walls[0].MinX, 0.0f);
    EXPECT_EQ(s.Walls[0].MinY, 0.0f);
    EXPECT_EQ(s.Walls[1].MinX, 0.5f);
    EXPECT_EQ(s.Walls[1].MinY, 3.2f);
    EXPECT_EQ(s.Walls[1].SizeY, 6.25f - 3.2f);
    ASSERT_EQ(s.Openings.size(), 2u);
    EXPECT_EQ(s.Openings[0].MinX, -999.5f); // within the limit, to the left
    EXPECT_EQ(s.Openings[1].SizeY, 5.55f - 4.1f);

    const struct {
        int Line;
        DxfFault Fault;
        double Value;
    } skipped[] = {{40, DxfFault::XOutOfRange, 1200},
                   {50, DxfFault::XOutOfRange, -1001},
                   {60, DxfFault::YOutOfRange, 1001}};
    ASSERT_EQ(s.Skipped.size(), std::size(skipped));
    for (std::size_t k = 0; k < std::size(skipped); ++k) {
        EXPECT_EQ(s.Skipped[k].Line, skipped[k].Line);
        EXPECT_EQ(s.Skipped[k].Fault, skipped[k].Fault);
        EXPECT_DOUBLE_EQ(s.Skipped[k].Value, skipped[k].Value);
        EXPECT_EQ(s.Skipped[k].Limit, 1000);
    }
    const std::string english = dxf::DxfSelectionMessage(s, "ENG");
    EXPECT_NE(english.find("line 60: polyline on layer \"APERTURE\" with Y = 1001 m from the "
                           "lowest corner of the walls, outside -1000 .. 1000 m, skipped"),
              std::string::npos)
        << english;
    const std::string italian = dxf::DxfSelectionMessage(s, "ITA");
    EXPECT_NE(italian.find("riga 40: polilinea sul layer \"APERTURE\" con X = 1200 m dallo "
                           "spigolo piu' basso delle pareti"),
              std::string::npos)
        << italian;
}

} // namespace
