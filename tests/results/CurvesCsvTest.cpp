/*
 * Pins down the exact text of the CSV exports for demand and capacity curves, from a single padded
 * line up to the bytes on disk. The first tests cover the helpers that pad a pair of items and
 * clean user text. The next ones build curves in memory and compare the resulting lines for one
 * mechanism and for several numbered ones. The last test sends the same text through scripted file
 * dialogs, so that encoding, a refused file name and a failed save are checked together.
 */
#include "results/CurvesCsv.h"

#include "model/TextCodec.h"
#include "model/UserDialogs.h"
#include "results/CsvFiles.h"
#include "results/MechanismsCsv.h"
#include "seismic/SeismicRecords.h"
#include "texts/UiTexts.h"

#include "support/TestFolder.h"
#include "support/TextLines.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace results;

namespace
{

std::vector<std::string> Lines(const std::string &text)
{
    return testsupport::CrLfLines(text);
}

std::string ReadAll(const std::string &p)
{
    // Binary mode keeps the CR LF pairs and the single-byte accents as written, which the byte
    // comparison with the encoded text depends on.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(CsvFiles, ZonePaddingPlacesTheSecondItem)
{
    // The second item starts at the next multiple of 14 columns after the first item and its
    // semicolon. "Sde;" takes 4 columns, so X lands at 14; thirteen characters plus the semicolon
    // fill the zone, so X moves on to 28.
    const struct {
        const char *First;
        std::size_t SecondAt;
    } cases[] = {{"Sde", 14},           {"d*", 14}, {"0.000", 14},
                 {"-12345678.000", 28}, {" ", 14},  {"1234567890123", 28}};
    for (const auto &c : cases) {
        const std::string line = ZoneLine(c.First, "X");
        EXPECT_EQ(line.find('X'), c.SecondAt) << c.First;
        EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
    }
    EXPECT_EQ(ZoneLine("Sde", "Se"), "Sde;          Se\r\n"); // 10 spaces
    EXPECT_EQ(ZoneLine("d*", "a*"), "d*;           a*\r\n");  // 11 spaces
}

TEST(CsvFiles, UserTextCannotShiftColumnsOrLines)
{
    // CR and LF each become one space, so a Windows line break leaves two, while double spaces
    // already in the text are kept.
    EXPECT_EQ(CsvSafeText("Parete;1\r\nnord\nsud"), "Parete,1  nord sud");
    EXPECT_EQ(CsvSafeText("Ribaltamento  a quota zero"), "Ribaltamento  a quota zero");

    // The mechanism results table keeps its lines with such a name.
    analysis::AnalysisState state;
    state.AppendMechResult().Name = "Muro; lato\r\nnord";
    seismic::SeismicDesignSet design;
    texts::UiTexts t;
    texts::LoadUiTexts(t, "ITA", "NTC18");
    const std::string text = MechanismsCsvText({state, design, 1, "NTC18", t}, 0, 0);
    EXPECT_EQ(Lines(text)[0], "Muro, lato  nord");
    EXPECT_EQ(Lines(text)[1], "Risultati Analisi Cinematica Lineare");
}

TEST(CurvesCsv, OneMechanismForm)
{
    // The minus sign uses up one column of padding: "-0.500;" is 7 characters and gets 7 spaces,
    // where "0.000;" gets 8.
    const std::array<float, 3> sde = {0.0f, 0.0125f, -0.5f};
    const std::array<float, 3> se = {0.25f, 0.5f, 0.75f};
    // The first capacity point is not written: four points give three rows, starting at 0.000 and
    // 0.200.
    const std::vector<float> d = {0.0f, 0.0f, 0.05f, 0.1f};
    const std::vector<float> a = {0.0f, 0.2f, 0.1f, 0.0f};
    const std::vector<std::string> expected = {
        "Curva di Domanda",    "Sde;          Se",   "0.000;        0.250", "0.013;        0.500",
        "-0.500;       0.750", "Curva di Capacità",  "d*;           a*",    "0.000;        0.200",
        "0.050;        0.100", "0.100;        0.000"};
    EXPECT_EQ(Lines(CurvesCsvText(sde, se, d, a)), expected);
}

TEST(CurvesCsv, AllMechanismsNumberedWithTheirStoredSlvDemand)
{
    analysis::AnalysisState state;
    for (int k = 0; k < 3; ++k) {
        analysis::MechResult &m = state.AppendMechResult();
        for (int i = 0; i < analysis::DemandCurvePoints; ++i) {
            m.SdeSlv(i) = 0.001f * i;
            m.SeSlv(i) = 0.5f;
        }
        m.DCurve = {0.0f, 0.0f, 0.02f};
        m.ACurve = {0.0f, 0.3f, 0.0f};
    }
    const auto lines = Lines(AllCurvesCsvText(state));
    // Per mechanism: 2 titles, 2 headers, 500 demand rows, 2 capacity rows,
    // the closing line.
    ASSERT_EQ(lines.size(), 3u * 507u);
    EXPECT_EQ(lines[0], "Curva di Domanda Cinematismo n°1");
    EXPECT_EQ(lines[1], "Sde;          Se");
    EXPECT_EQ(lines[2], "0.000;        0.500");
    EXPECT_EQ(lines[501], "0.499;        0.500");
    EXPECT_EQ(lines[502], "Curva di Capacità Cinematismo n°1");
    EXPECT_EQ(lines[503], "d*;           a*");
    EXPECT_EQ(lines[505], "0.020;        0.000");
    // The closing line is a blank pair: a space and semicolon padded to 14 columns, then one more
    // space, 15 characters in all.
    EXPECT_EQ(lines[506], " ;            "
                          " ");
    EXPECT_EQ(lines[506].size(), 15u);
    EXPECT_EQ(lines[2 * 507], "Curva di Domanda Cinematismo n°3");
    EXPECT_TRUE(AllCurvesCsvText(analysis::AnalysisState{}).empty());
}

TEST(CurvesCsv, WrittenWindows1252AndAFailureIsTold)
{
    const testsupport::TestFolder dir("veltora-curves-csv-");
    analysis::AnalysisState state;
    state.AppendMechResult().DCurve = {0.0f, 0.01f};
    state.MechResults[0].ACurve = {0.0f, 0.1f};
    texts::UiTexts t;
    texts::LoadUiTexts(t, "ITA", "NTC18");

    model::ScriptedDialogs d;
    // The answers are used up in order, one per export: a writable path, a bare wildcard, and a
    // path inside a folder that was never created.
    d.FileAnswers = {(dir / "all.csv").string(), "*.csv", (dir / "no" / "x.csv").string()};
    ASSERT_TRUE(ExportAllCurvesCsv(state, t, d));
    const std::string bytes = ReadAll((dir / "all.csv").string());
    EXPECT_EQ(bytes, model::Utf8ToCp1252(AllCurvesCsvText(state)));
    EXPECT_NE(bytes.find("Capacit\xE0 Cinematismo n\xB0"), std::string::npos);

    const std::array<float, 1> one = {0.0f};
    EXPECT_FALSE(ExportCurvesCsv(one, one, {}, {}, t, d)); // "*.csv"
    // Must be checked between the two exports: the wildcard name returns false silently, and only
    // the failed save adds a message.
    EXPECT_TRUE(d.Messages.empty());
    EXPECT_FALSE(ExportCurvesCsv(one, one, {}, {}, t, d));
    ASSERT_EQ(d.Messages.size(), 1u);
    EXPECT_NE(d.Messages[0].Text.find("Impossibile salvare il file"), std::string::npos);
    EXPECT_NE(d.Messages[0].Text.find("x.csv"), std::string::npos);
}
