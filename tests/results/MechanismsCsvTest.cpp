/*
 * Checks the CSV table of mechanism results, first as text and then as a file on disk. The fixture
 * holds two mechanisms, and its Input method bundles them with the design set, edition and texts
 * for a given analysis kind. MechanismsCsvText turns that bundle and an inclusive range of record
 * indices into lines ending in CR LF, which Lines splits again so that the tests can address them
 * by number. WriteMechanismsCsv and SaveMechanismsCsv put the same text into a Windows-1252 file,
 * the latter after asking for its name.
 */
#include "results/MechanismsCsv.h"

#include "model/TextCodec.h"
#include "model/UserDialogs.h"
#include "seismic/SeismicRecords.h"
#include "support/CaseNames.h"
#include "support/TestFolder.h"
#include "texts/UiTexts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

namespace
{

struct CsvFixture {
    analysis::AnalysisState State;
    seismic::SeismicDesignSet Design;
    texts::UiTexts Texts;
    std::string Edition = "NTC18";

    CsvFixture(const std::string &language = "ITA", const std::string &edition = "NTC18")
        : Edition(edition)
    {
        // The edition chooses the texts and is also handed on by Input, so both come from the same
        // argument and cannot disagree.
        texts::LoadUiTexts(Texts, language, edition);
        Design.Sld.Ag = 0.0712f;
        Design.Sld.S = 1.5f;
        Design.Slv.Ag = 0.1834f;
        Design.Slv.S = 1.42f;
        analysis::MechResult &m = State.AppendMechResult();
        m.Name = "Ribaltamento Singola Parete  a quota zero";
        m.Alpha0 = 0.1234f;
        m.MStar = 12.5f;
        m.EStar = 1;
        m.PsiZ = 0;
        // Accelerations are held in m/s² and printed in g, so the factor 9.806 cancels: this one
        // appears as 0.250, the two demands below as 0.100 and -0.250.
        m.A0Star = 9.806f * 0.25f;
        m.AccDemandSldGround = 9.806f * 0.1f;
        m.AccDemandSlvGround = -0.25f * 9.806f;
        // Half a thousandth: the PGA line, with its three decimals, must show 0.001 and not 0.000.
        m.AgCapacityLinear = 0.0005f;
        m.ControlPointHeight = 1.5f;
        m.ActivationLevel = 3;
        m.Ts = 0.75f;
        m.DuStar = 0.0991f;
        m.DispDemandSlvGround = 0.0123f;
        // Appended after the last use of m, so that reference need not stay valid while the list
        // grows.
        State.AppendMechResult().Name = "Second";
    }
    results::MechanismsCsvInput Input(std::int16_t kind) const
    {
        return {State, Design, kind, Edition, Texts};
    }
};

// Cuts the text at each CR LF. Empty text gives no lines, and the final CR LF adds no empty last
// element.
std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        // EXPECT is needed because ASSERT works only in functions returning void. The break below
        // then matters: npos + 2 wraps round to 1, and the loop would start over from there.
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

TEST(MechanismsCsv, LayoutOfOneMechanismLinearAndNonLinear)
{
    CsvFixture f;
    // The range 0, 0 is the first mechanism alone. Its 28 lines are 17 for the linear block (name,
    // title, blank, 14 values) and 11 for the non-linear one (blank, title, blank, 5 values, 3
    // blanks).
    const auto lines = Lines(results::MechanismsCsvText(f.Input(0), 0, 0));
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines[0], "Ribaltamento Singola Parete  a quota zero");
    EXPECT_EQ(lines[1], "Risultati Analisi Cinematica Lineare");
    EXPECT_EQ(lines[2], std::string(37, ' '));
    // Fields are padded to zones of 14 columns: "alfao;" is 6 characters plus 8 spaces, the value
    // likewise, so the description starts at column 28. The decimal sign is a point although the
    // texts are Italian.
    EXPECT_EQ(lines[3], "alfao;        0.123;        Moltiplicatore di collasso dei carichi "
                        "orizzontali");
    EXPECT_EQ(lines[4], "M*;           12.500;       Massa partecipante [kN/g]");
    EXPECT_EQ(lines[7], "ao*;          0.250;        Accelerazione spettrale di attivazione del "
                        "cinematismo [g]");
    EXPECT_EQ(lines[8].substr(0, 20), "ag SLD;       0.071;");
    EXPECT_EQ(lines[10].substr(0, 20), " ag*S/q_sld:; 0.100;");
    EXPECT_EQ(lines[11].substr(0, 20), "acc. C7.2.8:; 0.000;");
    EXPECT_EQ(lines[14].substr(0, 21), " ag*S/q_SLV:; -0.250;");
    // 18-character label: the value starts at column 28.
    EXPECT_EQ(lines[15].substr(0, 34), "acc. C7.2.8/q_SLV:;         0.000;");
    EXPECT_EQ(lines[16].substr(0, 20), "PGA [g];      0.001;");
    EXPECT_EQ(lines[17], std::string(37, ' '));
    EXPECT_EQ(lines[18], "Risultati Analisi Cinematica NON Lineare");
    EXPECT_EQ(lines[19], std::string(37, ' '));
    // "Quota CP [m]:" with its ";" fills a whole zone: 14 spaces follow.
    EXPECT_EQ(lines[20], "Quota CP [m]:;              4.500;        Quota del Punto di Controllo");
    EXPECT_EQ(lines[21], "Tslv:;        0.750;        Periodo Secante");
    EXPECT_EQ(lines[22], "du*;          0.099;        Capacità di spostamento ultimo del "
                         "meccanismo locale ");
    EXPECT_EQ(lines[24].substr(0, 20), "Sez ampl;     0.000;");
    for (int i = 25; i < 28; ++i)
        EXPECT_EQ(lines[i], std::string(37, ' '));
}

// A value that is not a finite number is no result: its field is left
// empty, never "NaN" or "Inf", and the line keeps its columns.
TEST(MechanismsCsv, NonFiniteValueLeavesItsFieldEmpty)
{
    CsvFixture f;
    analysis::MechResult &m = f.State.MechResults[0];
    m.Alpha0 = std::numeric_limits<float>::quiet_NaN();
    m.A0Star = std::numeric_limits<float>::infinity();
    m.DuStar = -std::numeric_limits<float>::infinity();
    const std::string text = results::MechanismsCsvText(f.Input(0), 0, 0);
    // The search for "Inf" also catches a negative infinity, since "-Inf" contains it.
    EXPECT_EQ(text.find("NaN"), std::string::npos);
    EXPECT_EQ(text.find("Inf"), std::string::npos);
    const auto lines = Lines(text);
    ASSERT_EQ(lines.size(), 28u);
    // The empty field keeps its semicolon and its zone: ";" and 13 spaces make 14 columns, so the
    // description still starts at column 28.
    EXPECT_EQ(lines[3], "alfao;        ;             Moltiplicatore di collasso dei carichi "
                        "orizzontali");
    EXPECT_EQ(lines[7].substr(0, 15), "ao*;          ;");
    EXPECT_EQ(lines[22].substr(0, 15), "du*;          ;");
    EXPECT_EQ(lines[4].substr(0, 21), "M*;           12.500;");
}

TEST(MechanismsCsv, EditionOf2008TakesItsOwnLabels)
{
    CsvFixture f("ITA", "NTC08");
    const auto lines = Lines(results::MechanismsCsvText(f.Input(0), 0, 0));
    ASSERT_EQ(lines.size(), 28u);
    // This label and its semicolon fill all 14 columns, which pushes the value on to column 28; 28
    // + 6 characters give the 34 compared.
    EXPECT_EQ(lines[10].substr(0, 34), "acc. C8A.4.7:;              0.100;");
    EXPECT_EQ(lines[11].substr(0, 14), "acc. C8A.4.8:;");
    EXPECT_EQ(lines[14].substr(0, 14), "acc. C8A.4.9:;");
    EXPECT_EQ(lines[15].substr(0, 15), "acc. C8A.4.10:;");
    EXPECT_EQ(lines[21].substr(0, 4), "Ts:;");
    EXPECT_EQ(lines[24].substr(0, 9), "Sde ampl;");
}

TEST(MechanismsCsv, EnglishDescriptionsWithItalianTitles)
{
    CsvFixture f("ENG", "NTC18");
    const auto lines = Lines(results::MechanismsCsvText(f.Input(0), 0, 0));
    ASSERT_EQ(lines.size(), 28u);
    // The block titles stay Italian; only labels and descriptions follow the language.
    EXPECT_EQ(lines[1], "Risultati Analisi Cinematica Lineare");
    EXPECT_EQ(lines[3], "alfao;        0.123;        Collapse multiplier of horizontal loads");
    EXPECT_EQ(lines[16].substr(28), " maximum horizontal acceleration expected in free field "
                                    "conditions on a rigid reference site");
    EXPECT_EQ(lines[18], "Risultati Analisi Cinematica NON Lineare");
    EXPECT_EQ(lines[20].substr(0, 14), "CP Quote [m]:;");
    EXPECT_EQ(lines[24].substr(28), "Supply of displacement obtained from the elastic "
                                    "acceleration spectrum at TS amplified ");
}

struct KindCase {
    std::int16_t Kind;
    std::size_t LinesPerMechanism;
    const char *FirstLine;
};

// The analysis kinds 0, 1 and 2, as case names read them.
const char *const KindNames[] = {"LinearAndNonLinear", "Linear", "NonLinear"};

class CsvKind : public ::testing::TestWithParam<KindCase>
{
};

TEST_P(CsvKind, BlocksByAnalysisKind)
{
    CsvFixture f;
    const KindCase &c = GetParam();
    const auto lines = Lines(results::MechanismsCsvText(f.Input(c.Kind), 0, 1));
    ASSERT_EQ(lines.size(), 2 * c.LinesPerMechanism);
    EXPECT_EQ(lines[0], c.FirstLine);
    // The name is written with the linear block only, so with kind 2 each mechanism starts with a
    // blank line instead.
    if (c.Kind != 2) {
        EXPECT_EQ(lines[c.LinesPerMechanism], "Second");
    }
}

// The case names index KindNames by kind, so a new case must use a kind from 0 to 2 or extend that
// array. Names must also be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvKind,
    ::testing::Values(KindCase{0, 28, "Ribaltamento Singola Parete  a quota zero"},
                      KindCase{1, 17, "Ribaltamento Singola Parete  a quota zero"},
                      KindCase{2, 11, "                                     "}),
    [](const auto &info) { return std::string(KindNames[info.param.Kind]); });

TEST(MechanismsCsv, RangeOutsideTheRecords)
{
    CsvFixture f;
    EXPECT_EQ(results::MechanismsCsvText(f.Input(0), 1, 0), "");
    // An index past the records ends the table after the ones before it.
    EXPECT_EQ(Lines(results::MechanismsCsvText(f.Input(1), 1, 5)).size(), 17u);
}

TEST(MechanismsCsv, FileIsWindows1252WithCrLf)
{
    CsvFixture f;
    const testsupport::TestFolder dir("veltora_csv_");
    const std::string path = (dir / "mech.csv").string();
    std::string error;
    ASSERT_TRUE(results::WriteMechanismsCsv(path, f.Input(0), 0, 0, "ITA", error)) << error;
    // Binary mode keeps the CR LF pairs as they are; text mode would turn them into LF on Windows
    // and the comparison below would fail.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The letter à is the single byte E0 in Windows-1252 but the pair C3 A0 in UTF-8, so finding
    // the first and not the second proves the conversion.
    EXPECT_NE(bytes.find("Capacit\xE0 di spostamento"), std::string::npos);
    EXPECT_EQ(bytes.find("\xC3\xA0"), std::string::npos);
    EXPECT_EQ(model::Cp1252ToUtf8(bytes), results::MechanismsCsvText(f.Input(0), 0, 0));

    // An empty range still creates (and empties) the file.
    ASSERT_TRUE(results::WriteMechanismsCsv(path, f.Input(0), 1, 0, "ITA", error)) << error;
    // The path still held the table written above, so size 0 shows that the old content is
    // dropped.
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_FALSE(results::WriteMechanismsCsv((dir / "no" / "such" / "x.csv").string(), f.Input(0),
                                             0, 0, "ITA", error));
    EXPECT_EQ(error, "impossibile creare il file: il file o la cartella non esiste");
}

TEST(MechanismsCsv, ExportAsksForTheFileAndWritesNothingOnCancel)
{
    CsvFixture f;
    const testsupport::TestFolder dir("veltora_csv_save_");
    const std::string path = (dir / "all.csv").string();
    model::ScriptedDialogs d;
    EXPECT_FALSE(results::SaveMechanismsCsv(d, f.Input(0), 0, 1)); // cancelled
    // A file name left as the bare pattern counts as a cancel, just like no answer at all: the
    // call returns false, and no message is shown.
    d.FileAnswers = {"*.csv"};
    EXPECT_FALSE(results::SaveMechanismsCsv(d, f.Input(0), 0, 1));
    EXPECT_FALSE(std::filesystem::exists(path));
    d.FileAnswers = {path};
    EXPECT_TRUE(results::SaveMechanismsCsv(d, f.Input(1), 0, 1));
    EXPECT_EQ(std::filesystem::file_size(path),
              model::Utf8ToCp1252(results::MechanismsCsvText(f.Input(1), 0, 1)).size());
    EXPECT_TRUE(d.Messages.empty());
}

} // namespace
