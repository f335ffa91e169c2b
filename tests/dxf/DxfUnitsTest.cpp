// The unit a facade drawing is taken in: the header's, unless it makes the
// storeys implausible while another unit makes them plausible; and the
// drawing converted to metres in the unit chosen.

#include "dxf/DxfUnits.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using dxf::DxfDrawing;
using dxf::DxfPolyline;
using dxf::DxfUnit;

std::string DataPath(const std::string &name)
{
    return std::string(VELTORA_TEST_DIR) + "/dxf/data/" + name;
}

// The marks of a drawing's layers: walls on `walls`, openings on
// `openings`, the rest not imported.
std::vector<dxf::DxfLayerMark> Marks(const DxfDrawing &d, const std::string &walls,
                                     const std::string &openings = {})
{
    std::vector<dxf::DxfLayerMark> marks;
    for (const std::string &layer : d.LayerNames)
        marks.push_back(layer == walls      ? dxf::LayerWalls
                        : layer == openings ? dxf::LayerOpenings
                                            : dxf::LayerNotImported);
    return marks;
}

// The small facade of make_drawings.py (storeys 3.2, 3.05 and 2.8 m high,
// openings 2.2 and 1.45 m) drawn in metres, millimetres, inches or feet
// under a header that names this unit, another or none.
struct UnitsFile {
    const char *Name;
    const char *File;
    DxfUnit Header;
    DxfUnit Proposed;
    bool Overrides;
    const char *English; // the note
    const char *Italian;
};

void PrintTo(const UnitsFile &c, std::ostream *os)
{
    *os << c.Name;
}

class HeaderUnit : public ::testing::TestWithParam<UnitsFile>
{
};

TEST_P(HeaderUnit, IsProposedUnlessTheStoreysBearAnotherOut)
{
    const UnitsFile &c = GetParam();
    const dxf::DxfReadResult read = dxf::ReadDxfFile(DataPath(c.File));
    ASSERT_TRUE(read.Ok) << dxf::DxfReadMessage(read, "ENG");
    const std::vector<dxf::DxfLayerMark> marks = Marks(read.Drawing, "MURATURA", "APERTURE");
    const dxf::DxfUnitProposal p = dxf::ProposeDxfUnit(read.Drawing, marks);
    EXPECT_EQ(p.Header, c.Header);
    EXPECT_EQ(p.Unit, c.Proposed);
    EXPECT_EQ(p.Overrides, c.Overrides);
    EXPECT_TRUE(p.FromWalls);
    EXPECT_EQ(p.Storeys, 3);
    EXPECT_EQ(dxf::DxfUnitNote(read.Drawing, p, "ENG"), c.English);
    EXPECT_EQ(dxf::DxfUnitNote(read.Drawing, p, "ITA"), c.Italian);
    // Before any layer is marked, every polyline is judged, the openings
    // too: they bear out the same unit.
    const dxf::DxfUnitProposal opening = dxf::ProposeDxfUnit(read.Drawing, {});
    EXPECT_EQ(opening.Unit, c.Proposed);
    EXPECT_FALSE(opening.FromWalls);
    EXPECT_EQ(opening.Storeys, 5);

    // In the unit proposed the storeys have their heights.
    const dxf::DxfReadResult metres = dxf::DrawingInMetres(read, p.Unit);
    ASSERT_TRUE(metres.Ok) << dxf::DxfReadMessage(metres, "ENG");
    const dxf::DxfSelection s = dxf::SelectLayerPolylines(metres.Drawing, marks);
    ASSERT_EQ(s.Walls.size(), 3u);
    const float heights[] = {3.2f, 3.05f, 2.8f};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(s.Walls[i].SizeY, heights[i]) << i;
    ASSERT_EQ(s.Openings.size(), 2u);
    EXPECT_FLOAT_EQ(s.Openings[1].SizeY, 1.45f);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HeaderUnit,
    ::testing::Values(
        UnitsFile{"MetresNoUnit", "units_m_0.dxf", DxfUnit::Metres, DxfUnit::Metres, false,
                  "The file names no unit ($INSUNITS): the drawing is taken as drawn, in metres.",
                  "Il file non indica l'unità di misura ($INSUNITS): il disegno è preso come "
                  "disegnato, in metri."},
        UnitsFile{"MetresUnderMillimetres", "units_m_4.dxf", DxfUnit::Millimetres, DxfUnit::Metres,
                  true,
                  "The file names millimetres ($INSUNITS 4), but in millimetres the storeys "
                  "would be 0.0028 to 0.0032 m high: metres are proposed, in which they are 2.8 "
                  "to 3.2 m high.",
                  "Il file indica i millimetri ($INSUNITS 4), ma in millimetri i piani sarebbero "
                  "alti da 0.0028 a 0.0032 m: si propongono i metri, con cui sono alti da 2.8 a "
                  "3.2 m."},
        UnitsFile{"MetresUnderCentimetres", "units_m_5.dxf", DxfUnit::Centimetres, DxfUnit::Metres,
                  true,
                  "The file names centimetres ($INSUNITS 5), but in centimetres the storeys "
                  "would be 0.028 to 0.032 m high: metres are proposed, in which they are 2.8 to "
                  "3.2 m high.",
                  "Il file indica i centimetri ($INSUNITS 5), ma in centimetri i piani sarebbero "
                  "alti da 0.028 a 0.032 m: si propongono i metri, con cui sono alti da 2.8 a "
                  "3.2 m."},
        UnitsFile{"MetresUnderMetres", "units_m_6.dxf", DxfUnit::Metres, DxfUnit::Metres, false,
                  "The file names metres ($INSUNITS 6).", "Il file indica i metri ($INSUNITS 6)."},
        UnitsFile{"MillimetresUnderMillimetres", "units_mm_4.dxf", DxfUnit::Millimetres,
                  DxfUnit::Millimetres, false, "The file names millimetres ($INSUNITS 4).",
                  "Il file indica i millimetri ($INSUNITS 4)."},
        UnitsFile{"MillimetresNoUnit", "units_mm_0.dxf", DxfUnit::Metres, DxfUnit::Millimetres,
                  true,
                  "The file names no unit ($INSUNITS), but in metres the storeys would be 2800 "
                  "to 3200 m high: millimetres are proposed, in which they are 2.8 to 3.2 m high.",
                  "Il file non indica l'unità di misura ($INSUNITS), ma in metri i piani "
                  "sarebbero alti da 2800 a 3200 m: si propongono i millimetri, con cui sono alti "
                  "da 2.8 a 3.2 m."},
        // Taken as metres, storeys of 9.2 to 10.5 ft would all be plausible.
        UnitsFile{"FeetUnderFeet", "units_ft_2.dxf", DxfUnit::Feet, DxfUnit::Feet, false,
                  "The file names feet ($INSUNITS 2).", "Il file indica i piedi ($INSUNITS 2)."},
        UnitsFile{"InchesUnderFeet", "units_in_2.dxf", DxfUnit::Feet, DxfUnit::Inches, true,
                  "The file names feet ($INSUNITS 2), but in feet the storeys would be 33.6 to "
                  "38.4 m high: inches are proposed, in which they are 2.8 to 3.2 m high.",
                  "Il file indica i piedi ($INSUNITS 2), ma in piedi i piani sarebbero alti da "
                  "33.6 a 38.4 m: si propongono i pollici, con cui sono alti da 2.8 a 3.2 m."},
        UnitsFile{"SurveyFeetUnderSurveyFeet", "units_ft_21.dxf", DxfUnit::SurveyFeet,
                  DxfUnit::SurveyFeet, false, "The file names US survey feet ($INSUNITS 21).",
                  "Il file indica i piedi topografici USA ($INSUNITS 21)."}),
    testsupport::CaseName());

// A rectangle from (0, y0) to (5, y1) on a layer, in drawing units.
DxfPolyline Storey(const char *layer, double y0, double y1)
{
    DxfPolyline p;
    p.Layer = layer;
    p.Vertices = {{0, y0}, {5, y0}, {5, y1}, {0, y1}};
    p.VertexCount = 4;
    p.Line = 10;
    return p;
}

// The rules of the proposal on drawings made for them: the heights are
// those of the rectangles drawn, in drawing units. Each bound of a
// plausible storey (1 and 20 m) has a row just inside it, where the
// header's unit stays, and one just outside, where another unit fits: a
// bound moved by a tenth of its value fails one of them.
TEST(DxfUnits, TheProposalKeepsTheHeaderUnlessOneOtherUnitFitsEveryStorey)
{
    const struct {
        const char *What;
        int InsUnits;
        std::vector<double> Heights;
        DxfUnit Proposed;
    } cases[] = {
        {"storeys of 1 and 20 m in metres", 6, {1, 20}, DxfUnit::Metres},
        {"a storey of 0.999 m in metres, no other unit fits", 6, {0.999, 3}, DxfUnit::Metres},
        {"1.05 m under mm: just inside, mm stay", 4, {1050}, DxfUnit::Millimetres},
        {"0.95 m under mm: just outside, cm fit", 4, {950}, DxfUnit::Centimetres},
        {"19.5 m under dm: just inside, dm stay", 14, {195}, DxfUnit::Decimetres},
        {"20.5 m under dm: just outside, cm fit", 14, {205}, DxfUnit::Centimetres},
        {"3.3 ft (1.006 m) under ft: feet stay", 2, {3.3}, DxfUnit::Feet},
        {"3.2 ft (0.975 m) under ft: metres fit", 2, {3.2}, DxfUnit::Metres},
        {"65.6 ft (19.995 m) under ft: feet stay", 2, {65.6}, DxfUnit::Feet},
        {"65.7 ft (20.025 m) under ft: inches fit", 2, {65.7}, DxfUnit::Inches},
        {"storeys of 0.5 and 30 m under mm: no unit fits them all",
         4,
         {0.5, 30},
         DxfUnit::Millimetres},
        {"centimetres drawn, no unit named", 0, {320, 300}, DxfUnit::Centimetres},
        {"1500 and 1800 fit mm and cm: mm first", 0, {1500, 1800}, DxfUnit::Millimetres},
        {"10.5 ft storeys, feet named", 2, {10.5, 10}, DxfUnit::Feet},
        {"10.5 ft storeys, US survey feet named", 21, {10.5, 10}, DxfUnit::SurveyFeet},
        {"inches drawn, feet named: inches before metres", 2, {126, 120}, DxfUnit::Inches},
        {"feet drawn, inches named: feet before metres", 1, {10.5, 10}, DxfUnit::Feet},
        {"inches drawn, US survey feet named", 21, {126, 120}, DxfUnit::Inches},
        {"metres drawn, inches named: no foot fits", 1, {3.2, 3}, DxfUnit::Metres},
        {"millimetres drawn, inches named", 1, {3200, 3000}, DxfUnit::Millimetres},
        {"feet drawn, millimetres named: feet are not tried", 4, {10.5, 10}, DxfUnit::Metres},
        {"decimetres drawn and named", 14, {32, 30}, DxfUnit::Decimetres},
        {"metres drawn, decimetres named", 14, {3.2, 3}, DxfUnit::Metres},
    };
    for (const auto &c : cases) {
        DxfDrawing d;
        d.Units = c.InsUnits;
        d.LayerNames = {"MURI"};
        double y = 0;
        for (const double h : c.Heights) {
            d.Polylines.push_back(Storey("MURI", y, y + h));
            y += h;
        }
        const dxf::DxfUnitProposal p = dxf::ProposeDxfUnit(d, {dxf::LayerWalls});
        EXPECT_EQ(p.Unit, c.Proposed) << c.What;
        EXPECT_EQ(p.Overrides, p.Unit != p.Header) << c.What;
    }
}

// The unit choices of the layer window: decimetres only for a drawing that
// names them, so its own unit can always be chosen.
TEST(DxfUnits, DecimetresAreOfferedWhenTheHeaderNamesThem)
{
    DxfDrawing d;
    const std::vector<DxfUnit> three = {DxfUnit::Metres, DxfUnit::Centimetres,
                                        DxfUnit::Millimetres};
    for (const int code : {0, 3, 4, 5, 6}) {
        d.Units = code;
        EXPECT_EQ(dxf::DxfUnitChoices(d), three) << code;
    }
    d.Units = 14;
    EXPECT_EQ(dxf::DxfUnitChoices(d).back(), DxfUnit::Decimetres);
    EXPECT_EQ(dxf::DxfUnitChoiceText(DxfUnit::Metres, "ENG"), "m (as drawn)");
    EXPECT_EQ(dxf::DxfUnitChoiceText(DxfUnit::Millimetres, "ITA"), "mm");
}

// Inches and feet are offered to a drawing whose header names inches, feet
// or US survey feet, with the foot it names; a metric drawing is not
// offered them.
TEST(DxfUnits, InchesAndFeetAreOfferedWhenTheHeaderNamesOne)
{
    DxfDrawing d;
    const std::vector<DxfUnit> metric = {DxfUnit::Metres, DxfUnit::Centimetres,
                                         DxfUnit::Millimetres};
    for (const int code : {1, 2, 21}) {
        d.Units = code;
        std::vector<DxfUnit> expected = metric;
        expected.push_back(DxfUnit::Inches);
        expected.push_back(code == 21 ? DxfUnit::SurveyFeet : DxfUnit::Feet);
        EXPECT_EQ(dxf::DxfUnitChoices(d), expected) << code;
    }
    EXPECT_EQ(dxf::DxfUnitChoiceText(DxfUnit::Inches, "ENG"), "in");
    EXPECT_EQ(dxf::DxfUnitChoiceText(DxfUnit::Feet, "ITA"), "ft");
    EXPECT_EQ(dxf::DxfUnitChoiceText(DxfUnit::SurveyFeet, "ENG"), "ft (US survey)");
    EXPECT_EQ(dxf::DxfUnitChoiceText(DxfUnit::SurveyFeet, "ITA"), "ft (topografico USA)");
}

// Before a wall layer is marked every polyline is judged: a dimension line
// (no height) keeps the header's unit. Once the walls are marked they alone
// are judged, and the line says "storeys" rather than "polylines".
TEST(DxfUnits, OnceWallsAreMarkedOnlyTheyAreJudged)
{
    DxfDrawing d;
    d.Units = 4;
    d.LayerNames = {"MURI", "QUOTE"};
    d.Polylines = {Storey("MURI", 0, 3.2), Storey("muri", 3.2, 6.2), Storey("QUOTE", -1, -1)};
    const dxf::DxfUnitProposal none = dxf::ProposeDxfUnit(d, {});
    EXPECT_EQ(none.Unit, DxfUnit::Millimetres);
    EXPECT_FALSE(none.Overrides);
    EXPECT_EQ(none.Storeys, 3);
    const dxf::DxfUnitProposal walls =
        dxf::ProposeDxfUnit(d, {dxf::LayerWalls, dxf::LayerNotImported});
    EXPECT_EQ(walls.Unit, DxfUnit::Metres);
    EXPECT_EQ(walls.Storeys, 2); // "muri" is MURI
    // A wall layer without polylines: nothing to judge.
    const dxf::DxfUnitProposal empty =
        dxf::ProposeDxfUnit(d, {dxf::LayerNotImported, dxf::LayerNotImported});
    EXPECT_EQ(empty.Storeys, 3);
    d.LayerNames.push_back("VUOTO");
    const dxf::DxfUnitProposal noWalls =
        dxf::ProposeDxfUnit(d, {dxf::LayerNotImported, dxf::LayerNotImported, dxf::LayerWalls});
    EXPECT_EQ(noWalls.Storeys, 0);
    EXPECT_EQ(noWalls.Unit, DxfUnit::Millimetres);
    // Judged on every polyline, the line speaks of polylines.
    d.Polylines.pop_back();
    const dxf::DxfUnitProposal all = dxf::ProposeDxfUnit(d, {});
    ASSERT_TRUE(all.Overrides);
    EXPECT_NE(dxf::DxfUnitNote(d, all, "ENG").find("the polylines would be 0.003 to 0.0032 m"),
              std::string::npos)
        << dxf::DxfUnitNote(d, all, "ENG");
    EXPECT_NE(dxf::DxfUnitNote(d, all, "ITA").find("le polilinee sarebbero alte"),
              std::string::npos)
        << dxf::DxfUnitNote(d, all, "ITA");
}

// The unit chosen is the one applied, whatever the header says: the user's
// word stands. Coordinates are rounded to millimetres once in metres.
TEST(DxfUnits, TheDrawingIsConvertedInTheUnitChosen)
{
    const struct {
        int InsUnits;
        DxfUnit Unit;
        const char *Drawn;
        double Metres;
    } cases[] = {
        {6, DxfUnit::Millimetres, "3200", 3.2},
        {4, DxfUnit::Metres, "3.2", 3.2},
        {0, DxfUnit::Centimetres, "250", 2.5},
        {14, DxfUnit::Decimetres, "25", 2.5},
        {4, DxfUnit::Millimetres, "2.34567", 0.002},
        {0, DxfUnit::Metres, "2.34567", 2.346},
        {4, DxfUnit::Millimetres, "4600003050.0004", 4600003.05},
        {1, DxfUnit::Inches, "126", 3.2}, // 3.2004 m
        {2, DxfUnit::Feet, "3937", 1199.998},
        {21, DxfUnit::SurveyFeet, "3937", 1200},
    };
    for (const auto &c : cases) {
        // A polyline of two vertices at the same point (X, Y) = (drawn, drawn).
        const std::string vertex = std::string(" 10\n") + c.Drawn + "\n 20\n" + c.Drawn + "\n";
        const std::string text =
            "  0\nSECTION\n  2\nHEADER\n  9\n$INSUNITS\n 70\n" + std::to_string(c.InsUnits) +
            "\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nLWPOLYLINE\n  8\nMURI\n" + vertex +
            vertex + "  0\nENDSEC\n  0\nEOF\n";
        const dxf::DxfReadResult read = dxf::ReadDxfText(text);
        ASSERT_TRUE(read.Ok) << c.Drawn;
        EXPECT_EQ(read.Drawing.Units, c.InsUnits);
        const dxf::DxfReadResult m = dxf::DrawingInMetres(read, c.Unit);
        ASSERT_TRUE(m.Ok) << c.Drawn << dxf::DxfReadMessage(m, "ENG");
        EXPECT_EQ(m.Drawing.Polylines[0].Vertices[1].X, c.Metres) << c.Drawn;
        EXPECT_EQ(m.Drawing.Polylines[0].Vertices[1].Y, c.Metres) << c.Drawn;
    }
}

// A facade drawn in millimetres taken in metres: 8000 m wide, wider than
// any panel, each polyline is skipped and the drawing refused, naming them;
// in millimetres it reads. Skipped polylines are listed in line order with
// those the reader passed over.
TEST(DxfUnits, PolylinesTooLargeInTheUnitChosenAreSkippedInLineOrder)
{
    const dxf::DxfReadResult read = dxf::ReadDxfFile(DataPath("units_mm_4.dxf"));
    ASSERT_TRUE(read.Ok);
    const dxf::DxfReadResult asMetres = dxf::DrawingInMetres(read, DxfUnit::Metres);
    EXPECT_FALSE(asMetres.Ok);
    ASSERT_EQ(asMetres.Drawing.Skipped.size(), 5u);
    for (const dxf::DxfProblem &p : asMetres.Drawing.Skipped)
        EXPECT_EQ(p.Fault, dxf::DxfFault::TooWide);
    const std::string message = dxf::DxfReadMessage(asMetres, "ENG");
    EXPECT_NE(message.find("No polyline of the drawing can be read"), std::string::npos) << message;
    EXPECT_NE(message.find("polyline on layer \"MURATURA\" 8000 m wide, more than 1000 m"),
              std::string::npos)
        << message;
    EXPECT_TRUE(dxf::DrawingInMetres(read, DxfUnit::Millimetres).Ok);

    const dxf::DxfReadResult mixed = dxf::DrawingInMetres(
        dxf::ReadDxfText("  0\nSECTION\n  2\nENTITIES\n"
                         "  0\nLWPOLYLINE\n  8\nMURI\n 10\n0.0\n 20\n0.0\n 10\n2000\n 20\n3.0\n"
                         "  0\nLWPOLYLINE\n  8\nMURI\n 10\n0.0\n 20\n0.0\n"
                         "  0\nLWPOLYLINE\n  8\nMURI\n 10\n0.0\n 20\n0.0\n 10\n5.0\n 20\n3.0\n"
                         "  0\nENDSEC\n  0\nEOF\n"),
        DxfUnit::Metres);
    ASSERT_TRUE(mixed.Ok);
    ASSERT_EQ(mixed.Drawing.Skipped.size(), 2u);
    EXPECT_EQ(mixed.Drawing.Skipped[0].Fault, dxf::DxfFault::TooWide);
    EXPECT_EQ(mixed.Drawing.Skipped[1].Fault, dxf::DxfFault::TooFewVertices);
}

} // namespace
