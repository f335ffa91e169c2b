// Reading DXF drawings: the facade drawn with a real DXF library in three
// file versions, and the variations of real files (line ends, blanks,
// optional groups, blocks, binary files, truncated files, bad numbers) that
// a reader by fixed line positions gets wrong.

#include "dxf/DxfReader.h"
#include "dxf/DxfImport.h"
#include "dxf/DxfLayers.h"
#include "dxf/DxfUnits.h"
#include "model/ModelLimits.h"
#include "model/TextCodec.h"

#include "support/CaseNames.h"
#include "support/ChildProcess.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <sys/stat.h>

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

// A drawing read and taken in the unit its header names.
DxfReadResult InMetres(const DxfReadResult &read)
{
    return dxf::DrawingInMetres(read, dxf::HeaderUnit(read.Drawing));
}

// Whether two names are one layer, as the reader's layer list and the layer
// selection compare them.
bool SameLayer(std::string_view a, std::string_view b)
{
    return dxf::FoldedLayerName(a) == dxf::FoldedLayerName(b);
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
                         ::testing::Values("facade_R12.dxf", "facade_R2000.dxf", "facade_R2010.dxf",
                                           "facade_R2018.dxf"),
                         testsupport::FileStemName());

// R12 has no LWPOLYLINE: the facade saved as R12 holds its storeys and
// openings as POLYLINE entities with their VERTEX lists, and reads as the
// same polylines as the R2000 file, vertex for vertex. The 3-D polyline the
// R12 file adds on MURI is passed over.
TEST(DxfReader, TheR12FacadeReadsAsTheR2000One)
{
    const DxfReadResult r12 = dxf::ReadDxfFile(DataPath("facade_R12.dxf"));
    const DxfReadResult r2000 = dxf::ReadDxfFile(DataPath("facade_R2000.dxf"));
    ASSERT_TRUE(r12.Ok) << dxf::DxfReadMessage(r12, "ENG");
    ASSERT_TRUE(r2000.Ok);
    EXPECT_EQ(r12.Drawing.Polyline3dCount, 1);
    ASSERT_EQ(r12.Drawing.Polylines.size(), r2000.Drawing.Polylines.size());
    for (std::size_t i = 0; i < r12.Drawing.Polylines.size(); ++i) {
        const DxfPolyline &a = r12.Drawing.Polylines[i];
        const DxfPolyline &b = r2000.Drawing.Polylines[i];
        EXPECT_EQ(a.Layer, b.Layer) << i;
        ASSERT_EQ(a.VertexCount, b.VertexCount) << i;
        for (std::size_t k = 0; k < a.Vertices.size(); ++k) {
            EXPECT_EQ(a.Vertices[k].X, b.Vertices[k].X) << i << " " << k;
            EXPECT_EQ(a.Vertices[k].Y, b.Vertices[k].Y) << i << " " << k;
        }
    }
}

// The old-style POLYLINE as CAD programs write it, and as damaged files
// hold it: its own point is no vertex, a frame control point is none
// either, it ends without SEQEND at the next entity, a mirrored one lies
// where it is shown, a bad number skips it, a 3-D one is passed over.
TEST(DxfReader, ReadsOldStylePolylinesByTheirVertexEntities)
{
    const DxfReadResult r = dxf::ReadDxfText(Drawing(
        // the dummy point (7, 7) and a frame control point (9, 9)
        "  0\nPOLYLINE\n  8\nMURI\n 66\n1\n 10\n7.0\n 20\n7.0\n 70\n5\n"
        "  0\nVERTEX\n  8\nMURI\n 10\n0.0\n 20\n0.0\n 70\n0\n"
        "  0\nVERTEX\n  8\nMURI\n 10\n9.0\n 20\n9.0\n 70\n16\n"
        "  0\nVERTEX\n  8\nMURI\n 10\n5.0\n 20\n3.0\n 70\n8\n"
        "  0\nSEQEND\n  8\nMURI\n"
        // no SEQEND: the LINE ends it
        "  0\nPOLYLINE\n  8\nMURI\n 70\n1\n"
        "  0\nVERTEX\n  8\n0\n 10\n0.0\n 20\n3.0\n  0\nVERTEX\n 10\n4.0\n 20\n6.0\n"
        "  0\nLINE\n  8\nMURI\n 10\n0\n 20\n0\n 11\n5\n 21\n0\n"
        // mirrored
        "  0\nPOLYLINE\n  8\nMURI\n230\n-1.0\n  0\nVERTEX\n 10\n1.0\n 20\n6.0\n"
        "  0\nVERTEX\n 10\n3.0\n 20\n9.0\n  0\nSEQEND\n"
        // a bad number in a vertex
        "  0\nPOLYLINE\n  8\nMURI\n  0\nVERTEX\n 10\n1,5\n 20\n0.0\n"
        "  0\nVERTEX\n 10\n2.0\n 20\n1.0\n  0\nSEQEND\n"
        // a 3-D polyline
        "  0\nPOLYLINE\n  8\nMURI\n 70\n8\n  0\nVERTEX\n 10\n0.0\n 20\n0.0\n 70\n32\n"
        "  0\nVERTEX\n 10\n9.0\n 20\n9.0\n 70\n32\n  0\nSEQEND\n"));
    ASSERT_TRUE(r.Ok) << dxf::DxfReadMessage(r, "ENG");
    ASSERT_EQ(r.Drawing.Polylines.size(), 3u);
    std::vector<DxfPolyline> list = r.Drawing.Polylines;
    for (const DxfPolyline &p : list)
        EXPECT_EQ(p.Layer, "MURI");
    dxf::CalcPolylineExtents(list);
    const struct {
        float MinX, MinY, SizeX, SizeY;
        int Vertices;
    } expected[] = {{0, 0, 5, 3, 2}, {0, 3, 4, 3, 2}, {-3, 6, 2, 3, 2}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(list[i].VertexCount, expected[i].Vertices) << i;
        EXPECT_FLOAT_EQ(list[i].MinX, expected[i].MinX) << i;
        EXPECT_FLOAT_EQ(list[i].MinY, expected[i].MinY) << i;
        EXPECT_FLOAT_EQ(list[i].SizeX, expected[i].SizeX) << i;
        EXPECT_FLOAT_EQ(list[i].SizeY, expected[i].SizeY) << i;
    }
    ASSERT_EQ(r.Drawing.Skipped.size(), 1u);
    EXPECT_EQ(r.Drawing.Skipped[0].Fault, DxfFault::BadNumber);
    EXPECT_EQ(r.Drawing.Skipped[0].Item, "1,5");
    EXPECT_EQ(r.Drawing.Polyline3dCount, 1);
}

// 3-D polylines and meshes beside 2-D polylines are passed over, and the
// message after the read, and after the unit is applied, counts them in
// both languages, also beside polylines skipped for other reasons.
TEST(DxfReader, ThreeDPolylinesBesideTwoDOnesAreCounted)
{
    const std::string polyline3d = "  0\nPOLYLINE\n  8\nMURI\n 70\n8\n"
                                   "  0\nVERTEX\n 10\n0.0\n 20\n0.0\n 70\n32\n"
                                   "  0\nVERTEX\n 10\n5.0\n 20\n3.0\n 70\n32\n  0\nSEQEND\n";
    const std::string storey =
        "  0\nLWPOLYLINE\n  8\nMURI\n 10\n0.0\n 20\n0.0\n 10\n5.0\n 20\n3.0\n";
    const std::string oneVertex = "  0\nLWPOLYLINE\n  8\nMURI\n 10\n0.0\n 20\n0.0\n";
    const struct {
        const char *Name;
        std::string Entities;
        const char *English, *Italian;
    } cases[] = {
        {"one", storey + polyline3d,
         "1 polyline of the drawing is a 3-D polyline or a mesh, which is not read: walls and "
         "openings must be drawn as 2-D polylines.",
         "1 polilinea del disegno è una polilinea 3D o una mesh, che non viene letta: pareti ed "
         "aperture devono essere disegnate come polilinee 2D."},
        {"two beside a skipped one", polyline3d + storey + oneVertex + polyline3d,
         "Some polylines of the drawing were not read:\nline 62: polyline on layer \"MURI\" with "
         "fewer than two vertices, skipped\n\n2 polylines of the drawing are 3-D polylines or "
         "meshes, which are not read: walls and openings must be drawn as 2-D polylines.",
         "Alcune polilinee del disegno non sono state lette:\nriga 62: polilinea sul layer "
         "\"MURI\" con meno di due vertici, ignorata\n\n2 polilinee del disegno sono polilinee "
         "3D o mesh, che non vengono lette: pareti ed aperture devono essere disegnate come "
         "polilinee 2D."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const DxfReadResult r = dxf::ReadDxfText(Drawing(c.Entities));
        ASSERT_TRUE(r.Ok);
        EXPECT_EQ(r.Drawing.Polylines.size(), 1u);
        for (const DxfReadResult &shown : {r, InMetres(r)}) {
            EXPECT_EQ(dxf::DxfReadMessage(shown, "ENG"), c.English);
            EXPECT_EQ(dxf::DxfReadMessage(shown, "ITA"), c.Italian);
        }
    }
}

// An R2000 drawing may hold old-style polylines too.
TEST(DxfReader, AnOldStylePolylineInAnR2000FileIsRead)
{
    const DxfReadResult r = dxf::ReadDxfFile(DataPath("old_polyline.dxf"));
    ASSERT_TRUE(r.Ok) << dxf::DxfReadMessage(r, "ENG");
    ASSERT_EQ(OnLayer(r, "MURI").size(), 1u);
    std::vector<DxfPolyline> list = r.Drawing.Polylines;
    dxf::CalcPolylineExtents(list);
    EXPECT_EQ(list[0].VertexCount, 4);
    EXPECT_FLOAT_EQ(list[0].SizeX, 5.0f);
    EXPECT_FLOAT_EQ(list[0].SizeY, 3.0f);
}

// The same drawing written with CR LF or CR line ends, after a byte-order
// mark, with blanks around codes and after values, reads the same.
TEST(DxfReader, LineEndsAndBlanksDoNotChangeWhatIsRead)
{
    const std::string lf = FileBytes("facade_R2010.dxf");
    const DxfReadResult plain = dxf::ReadDxfText(lf);
    ASSERT_TRUE(plain.Ok);
    const std::string bom = "\xEF\xBB\xBF";
    const struct {
        const char *Name;
        std::string Text;
    } variants[] = {
        {"CR LF", ReplaceAll(lf, "\n", "\r\n")},
        {"CR", ReplaceAll(lf, "\n", "\r")},
        {"byte-order mark", bom + lf},
        {"byte-order mark, CR LF", bom + ReplaceAll(lf, "\n", "\r\n")},
        {"blanks",
         ReplaceAll(ReplaceAll(lf, "\n 10\n", "\n     10  \n"), "\nMURI\n", "\nMURI  \r\n")},
    };
    for (const auto &[name, text] : variants) {
        SCOPED_TRACE(name);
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

// A byte-order mark says the file is UTF-8, whatever its version: the
// Windows-1252 drawing of an AutoCAD 2000 file, saved again as UTF-8 with a
// mark by a text editor, gives the same layer names.
TEST(DxfReader, AByteOrderMarkMakesTheFileUtf8)
{
    const std::string cp1252 = FileBytes("layer_names_R2000.dxf");
    const DxfReadResult plain = dxf::ReadDxfText(cp1252);
    const DxfReadResult marked = dxf::ReadDxfText("\xEF\xBB\xBF" + model::Cp1252ToUtf8(cp1252));
    ASSERT_TRUE(plain.Ok);
    ASSERT_TRUE(marked.Ok) << dxf::DxfReadMessage(marked, "ENG");
    EXPECT_EQ(marked.Drawing.LayerNames, plain.Drawing.LayerNames);
    EXPECT_NE(
        std::find(marked.Drawing.LayerNames.begin(), marked.Drawing.LayerNames.end(), "Facciàta"),
        marked.Drawing.LayerNames.end());
}

TEST(DxfReader, TakesGroupsInAnyOrderAndRoundsToMillimetres)
{
    // Layer after the vertex count, an extension dictionary, elevation,
    // widths and bulges between vertices; rounded once in metres.
    const DxfReadResult r = InMetres(dxf::ReadDxfText(
        Drawing("  0\nLWPOLYLINE\n100\nAcDbEntity\n102\n{ACAD_XDICTIONARY\n360\n1F\n102\n}\n"
                "100\nAcDbPolyline\n 90\n3\n  8\nMURI\n 38\n0.0\n 10\n2.34567\n 20\n1.0\n 40\n0.1\n"
                " 41\n0.1\n 42\n0.5\n 10\n+4.0\n 20\n-1.0004\n 10\n3.0\n 20\n5.0\n")));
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

// Whether a message is text a message box shows as it stands.
bool IsWellFormedUtf8(const std::string &text)
{
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = model::DecodeUtf8(text, i, c);
        if (length == 0 || (c < 0x20 && c != U'\n'))
            return false;
        i += length;
    }
    return true;
}

TEST_P(RefusedFile, IsRefusedWithItsReason)
{
    const FileFault &c = GetParam();
    const DxfReadResult r = dxf::ReadDxfText(c.Text);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Fatal.Fault, c.Fault);
    const std::string english = dxf::DxfReadMessage(r, "ENG");
    const std::string italian = dxf::DxfReadMessage(r, "ITA");
    EXPECT_NE(english.find(c.MessagePart), std::string::npos) << english;
    EXPECT_FALSE(italian.empty());
    EXPECT_TRUE(IsWellFormedUtf8(english)) << english;
    EXPECT_TRUE(IsWellFormedUtf8(italian)) << italian;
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
        FileFault{"Polylines3d", FileBytes("polylines_3d.dxf"), DxfFault::Only3dPolylines,
                  "only 3-D polylines or meshes"},
        FileFault{"NoPolyline", Drawing("  0\nLINE\n  8\nMURI\n 10\n0\n 20\n0\n 11\n5\n 21\n0\n"),
                  DxfFault::NoPolyline, "holds no polyline"},
        FileFault{"Truncated", Truncated(), DxfFault::Truncated, "incomplete"},
        FileFault{"TextFile", "Relazione di calcolo\nparete 1\n", DxfFault::NotDxf, "line 1"},
        // A JPEG picture: its first line is no text to quote.
        FileFault{"Picture", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\n", 13),
                  DxfFault::NotText, "line 1 is not text"},
        // A text in the code page of older drawings is quoted as UTF-8.
        FileFault{"Cp1252Text", "Quota \xB1 0.00\n", DxfFault::NotDxf, "\"Quota ± 0.00\""},
        FileFault{"Empty", "", DxfFault::NoPolyline, "holds no polyline"}),
    [](const ::testing::TestParamInfo<FileFault> &info) { return info.param.Name; });

// The import reads only a regular file: a folder chosen as the drawing is
// named as one, and a named pipe is never opened (it would keep the window
// waiting for a writer for ever). Each read runs in a child that is killed
// if it waits.
TEST(DxfReader, AFolderOrANamedPipeIsNamedAndNeverOpened)
{
    const testsupport::TestFolder dir("veltora_dxf_");
    std::filesystem::create_directory(dir / "folder.dxf");
    ASSERT_EQ(::mkfifo((dir / "pipe.dxf").c_str(), 0644), 0);
    const struct {
        const char *Name;
        const char *English, *Italian;
    } cases[] = {
        {"folder.dxf", " is a folder, not a file.", " è una cartella, non un file."},
        {"pipe.dxf", " is a named pipe (FIFO), not a file.",
         " è una pipe con nome (FIFO), non un file."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = (dir / c.Name).string();
        const testsupport::ChildOutcome child = testsupport::RunInChild(
            [&] {
                const DxfReadResult r = dxf::ReadDxfFile(path);
                // Each message without the path it begins with.
                const auto said = [&](const std::string &language) {
                    const std::string m = dxf::DxfReadMessage(r, language);
                    return m.compare(0, path.size(), path) == 0 ? m.substr(path.size()) : m;
                };
                return std::string(!r.Ok && r.Fatal.Fault == DxfFault::NotAFile ? "refused"
                                                                                : "read") +
                       "|" + said("ENG") + "|" + said("ITA");
            },
            std::chrono::seconds(30));
        ASSERT_TRUE(child.Finished) << "the import waited for ever";
        EXPECT_EQ(child.Output, std::string("refused|") + c.English + "|" + c.Italian);
    }
}

// A drawing that cannot be read is named whole, with the system's reason
// in the user's words.
TEST(DxfReader, ADrawingThatCannotBeReadSaysWhy)
{
    const struct {
        const char *Path, *English, *Italian;
    } cases[] = {
        {"/nonexistent/folder/facade.dxf",
         "The file /nonexistent/folder/facade.dxf cannot be read: no such file or folder.",
         "Impossibile leggere il file /nonexistent/folder/facade.dxf: il file o la cartella non "
         "esiste."},
        {"/dev/null/facade.dxf",
         "The file /dev/null/facade.dxf cannot be read: a part of the path is not a folder.",
         "Impossibile leggere il file /dev/null/facade.dxf: una parte del percorso non è una "
         "cartella."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Path);
        const DxfReadResult r = dxf::ReadDxfFile(c.Path);
        EXPECT_FALSE(r.Ok);
        EXPECT_EQ(r.Fatal.Fault, DxfFault::CannotOpen);
        EXPECT_EQ(dxf::DxfReadMessage(r, "ENG"), c.English);
        EXPECT_EQ(dxf::DxfReadMessage(r, "ITA"), c.Italian);
    }
}

// A file far larger than any drawing is refused before it is read, with its
// size and the limit; the files are sparse, so no disk holds them.
TEST(DxfReader, AFileLargerThanADrawingCanBeIsRefusedUnread)
{
    const testsupport::TestFolder dir("veltora_dxf_");
    const struct {
        const char *Name;
        std::uintmax_t Size;
        const char *English, *Italian;
    } cases[] = {
        {"over.dxf", dxf::MaxDxfFileSize + 1,
         "The file is 257 MB, larger than a DXF drawing can be (256 MB): it was not read.",
         "Il file è di 257 MB, più grande di quanto possa essere un disegno DXF (256 MB): non è "
         "stato letto."},
        {"huge.dxf", std::uintmax_t{100} << 30,
         "The file is 100 GB, larger than a DXF drawing can be (256 MB): it was not read.",
         "Il file è di 100 GB, più grande di quanto possa essere un disegno DXF (256 MB): non è "
         "stato letto."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const std::filesystem::path path = dir / c.Name;
        std::ofstream(path) << "  0\nSECTION\n  2\nENTITIES\n";
        std::error_code error;
        std::filesystem::resize_file(path, c.Size, error);
        ASSERT_FALSE(error) << error.message();
        const DxfReadResult r = dxf::ReadDxfFile(path.string());
        EXPECT_FALSE(r.Ok);
        EXPECT_EQ(r.Fatal.Fault, DxfFault::TooLarge);
        EXPECT_EQ(dxf::DxfReadMessage(r, "ENG"), c.English);
        EXPECT_EQ(dxf::DxfReadMessage(r, "ITA"), c.Italian);
    }
}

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
        const DxfReadResult r = InMetres(dxf::ReadDxfFile(c.Path));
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
    const DxfReadResult r = InMetres(dxf::ReadDxfText(
        Drawing("  0\nLWPOLYLINE\n  8\nMURI\n 10\n0.0\n 20\n0.0\n 10\n5.0\n 20\n3.0\n"
                "  0\nLWPOLYLINE\n  8\nMURI\n 10\n0.0\n 20\n0.0\n 10\n-2e9\n 20\n3.0\n"
                "  0\nLWPOLYLINE\n  8\nMURI\n 10\n0.0\n 20\n0.0\n 10\n5.0\n 20\n1e39\n"
                "  0\nLWPOLYLINE\n  8\nMURI\n 10\n0.0\n 20\n2e9\n 10\n5.0\n 20\n2e9\n")));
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

// The reader keeps the numbers as drawn and the unit the header names: the
// unit is applied once the user has confirmed it (DxfUnits.h), never twice.
TEST(DxfReader, KeepsTheNumbersAsDrawnAndTheHeadersUnit)
{
    for (const int units : {4, 5, 14, 6, 0, 1}) {
        const std::string header = "  0\nSECTION\n  2\nHEADER\n  9\n$INSUNITS\n 70\n" +
                                   std::to_string(units) + "\n  0\nENDSEC\n";
        const DxfReadResult r = dxf::ReadDxfText(
            header +
            Drawing("  0\nLWPOLYLINE\n  8\nMURI\n 10\n2500.0004\n 20\n-25\n 10\n0\n 20\n0\n"));
        ASSERT_TRUE(r.Ok) << units << dxf::DxfReadMessage(r, "ENG");
        EXPECT_EQ(r.Drawing.Units, units);
        EXPECT_EQ(r.Drawing.Polylines[0].Vertices[0].X, 2500.0004) << units;
        EXPECT_EQ(r.Drawing.Polylines[0].Vertices[0].Y, -25.0) << units;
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
            EXPECT_FALSE(SameLayer(names[i], names[j])) << names[i] << " " << names[j];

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
        EXPECT_EQ(SameLayer(c.A, c.B), c.Same) << c.A << " " << c.B;
        EXPECT_EQ(SameLayer(c.B, c.A), c.Same) << c.B << " " << c.A;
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
        const auto same = [&](const std::string &name) { return SameLayer(name, layer.Listed); };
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
    // Bytes that are no UTF-8 and the C1 controls (U+0085) are no text either.
    EXPECT_EQ(dxf::QuotedDrawingText("a\xFF\xE0"
                                     "b\xC2\x85"
                                     "c"),
              "a??b?c");
    const std::string longText(200, 'x');
    EXPECT_EQ(dxf::QuotedDrawingText(longText), std::string(80, 'x') + "...");
    // A drawing that is no DXF quotes its first line; a terminal escape
    // there reaches no message.
    const DxfReadResult r = dxf::ReadDxfText("\x1b]0;title\x07\n1\n");
    EXPECT_EQ(dxf::DxfReadMessage(r, "ENG").find('\x1b'), std::string::npos);
}

// A count prints as a whole number, however large.
TEST(DxfReader, ACountPrintsAsAWholeNumber)
{
    const dxf::DxfProblem p{DxfFault::TooManyVertices, 12, "MURI", 2000000, dxf::MaxDxfVertices};
    EXPECT_EQ(
        dxf::DxfProblemText(p, "ENG"),
        "line 12: polyline on layer \"MURI\" with 2000000 vertices, more than 32767, skipped");
    EXPECT_EQ(dxf::DxfProblemText(p, "ITA"),
              "riga 12: polilinea sul layer \"MURI\" con 2000000 vertici, più di 32767, ignorata");
}

// Whether an Italian text writes an accented vowel as the vowel and an
// apostrophe ("e'", "piu'"), as a keyboard without those letters does; an
// elision ("un'entità") is followed by a letter.
bool HasApostropheAccent(const std::string &text)
{
    for (std::size_t i = 1; i < text.size(); ++i)
        if (text[i] == '\'' &&
            std::string_view("aeiouAEIOU").find(text[i - 1]) != std::string::npos &&
            (i + 1 == text.size() || !std::isalpha(static_cast<unsigned char>(text[i + 1]))))
            return true;
    return false;
}

// The import's own Italian texts write their accented letters (è, più,
// può, entità, sarà). The path that is no file is worded by the file layer.
TEST(DxfReader, ItalianMessagesWriteTheirAccentedLetters)
{
    std::vector<std::string> texts;
    for (int fault = static_cast<int>(DxfFault::CannotOpen);
         fault <= static_cast<int>(DxfFault::TooLarge); ++fault)
        if (static_cast<DxfFault>(fault) != DxfFault::NotAFile)
            texts.push_back(dxf::DxfProblemText(
                {static_cast<DxfFault>(fault), 12, "MURI", 40000, 32767}, "ITA"));
    DxfReadResult none;
    none.Fatal.Fault = DxfFault::NoPolyline;
    none.Drawing.Skipped = {{DxfFault::TooFewVertices, 12, "MURI"}};
    texts.push_back(dxf::DxfReadMessage(none, "ITA"));
    dxf::DxfDrawing drawing;
    for (const int units : {0, 3}) {
        drawing.Units = units;
        texts.push_back(dxf::DxfUnitNote(drawing, dxf::ProposeDxfUnit(drawing, {}), "ITA"));
    }
    dxf::DxfSelection walls;
    walls.Walls.resize(model::MaxPanelCount + 1);
    texts.push_back(dxf::DxfWallsProblem(walls, "ITA"));
    walls.Walls.resize(2);
    walls.Walls[1].MinY = 1e7f;
    texts.push_back(dxf::DxfWallsProblem(walls, "ITA"));
    walls.Walls[1].MinY = 0;
    walls.Walls[1].MinX = 1e7f;
    texts.push_back(dxf::DxfWallsProblem(walls, "ITA"));
    for (const std::string &text : texts) {
        EXPECT_FALSE(text.empty());
        EXPECT_FALSE(HasApostropheAccent(text)) << text;
        EXPECT_TRUE(IsWellFormedUtf8(text)) << text;
    }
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
                           "spigolo più basso delle pareti"),
              std::string::npos)
        << italian;
}

} // namespace
