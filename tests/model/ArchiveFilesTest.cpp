/*
 * Loads slab, opening, tie and masonry archives from small text files and checks the records, the
 * defaults and the messages that come out. Most tests build a throwaway program folder, fill it
 * with the shipped files or with lines of their own, then load it through one session, which gives
 * the folder, the code edition and the language. The parsers are also called directly on strings,
 * where the faults can be checked line by line without any dialog. Cases that could hang or that
 * depend on file rights load in a child process and send their results back as text.
 */
#include "model/ArchiveFiles.h"
#include "model/ArchiveRecords.h"
#include "model/ModelLimits.h"
#include "model/StartupModel.h"
#include "model/TextCodec.h"
#include "model/UserDialogs.h"
#include "support/CaseNames.h"

#include "support/ChildProcess.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string_view>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace
{

// A program folder of its own with a Data/recordQVX folder, optionally
// filled with the shipped archive files.
class ArchiveFolderFixture : public ::testing::Test
{
  protected:
    // The folder starts without any archive file, so a test that copies and writes nothing sees
    // the behaviour for missing files. The session must point here before the first load.
    void SetUp() override
    {
        Root = testsupport::FreshTestFolder("veltora_archives_");
        fs::create_directories(Root / "Data" / "recordQVX");
        Session.ProgramFolder = Root.string();
    }
    void TearDown() override { fs::remove_all(Root); }

    // Overwrites what is already there, so a test that wants a file of its own must call Write
    // after this, not before.
    void CopyShipped()
    {
        for (const char *name :
             {"recordslab", "recordwdoor", "recordtrussb", "recordmas", "recordmas2018"})
            fs::copy_file(fs::path(VELTORA_BIN_DIR) / "Data" / "recordQVX" / name,
                          Root / "Data" / "recordQVX" / name, fs::copy_options::overwrite_existing);
    }
    // Takes UTF-8 and stores it as code page 1252. A failed ASSERT here leaves only this helper;
    // the calling test goes on.
    void Write(const char *name, const std::string &utf8)
    {
        ASSERT_TRUE(model::WriteCp1252File((Root / "Data" / "recordQVX" / name).string(), utf8));
    }

    fs::path Root;
    model::Session Session;
    model::ArchiveSet Archives;
    model::ScriptedDialogs Dialogs;
};

TEST_F(ArchiveFolderFixture, ShippedFilesLoadWithoutMessages)
{
    CopyShipped();
    model::LoadArchives(Archives, Session, Dialogs);
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ(Archives.MasonryArchiveCount, 8); // NTC 2018 typologies
    EXPECT_GE(Archives.SlabArchiveCount, 7);
    EXPECT_GE(Archives.OpeningArchiveCount, 3);
    EXPECT_GE(Archives.TieArchiveCount, 1);
    // One more than the count: 8 typologies and a spare record behind them. Loops must therefore
    // stop at the count and not at the size of the vector.
    EXPECT_EQ(Archives.MasonryArchive.size(), 9u);
    // Id and type both run from 1 in file order, so record i holds typology i + 1.
    for (std::int16_t i = 0; i < Archives.MasonryArchiveCount; ++i) {
        const auto &m = Archives.MasonryArchive[static_cast<std::size_t>(i)];
        EXPECT_EQ(m.Id, i + 1);
        EXPECT_EQ(m.MasonryType, i + 1);
        EXPECT_GT(m.FMax, m.FMin);
        EXPECT_GE(m.GammaM, 2.0f);
    }
    // Brick masonry with lime mortar, NTC 2018 table C8.5.I: fm 2.6-4.3 N/mm².
    const auto &brick = Archives.MasonryArchive[6];
    EXPECT_EQ(brick.Name, "Muratura in mattoni pieni e malta di calce");
    EXPECT_FLOAT_EQ(brick.FMin, 2600.0f);
    EXPECT_FLOAT_EQ(brick.FmUsed, 2600.0f); // LC1
    EXPECT_FLOAT_EQ(brick.UnitWeight, 18.0f);
    // The spare opening sits just past the counted ones and carries the next free number: with 3
    // openings it is at index 3 with Id 4.
    const auto &spare =
        Archives.OpeningArchive[static_cast<std::size_t>(Archives.OpeningArchiveCount)];
    EXPECT_EQ(spare.Name, "Apertura Generica");
    EXPECT_EQ(spare.Id, Archives.OpeningArchiveCount + 1);
    EXPECT_EQ(Archives.TieArchive[0].RigidPlate, model::True);
    EXPECT_NE(Archives.TieArchive[0].Name.find("Ø"), std::string::npos);

    // The edition decides which masonry file is read, so it is changed first; the reload then
    // replaces the 8 records with the 11 of the other table.
    Session.CodeEdition = "NTC08";
    model::ReloadMasonryArchive(Archives, Session, Dialogs);
    EXPECT_EQ(Archives.MasonryArchiveCount, 11);
    EXPECT_EQ(Archives.MasonryArchive[0].Id, 1);
    // The same masonry stands one place earlier here, at index 5 instead of 6, because the 2018
    // table has an extra row before it. An index is therefore not valid across editions.
    EXPECT_EQ(Archives.MasonryArchive[5].Name, "Muratura in mattoni pieni e malta di calce");
    EXPECT_FLOAT_EQ(Archives.MasonryArchive[5].FMin, 2400.0f);
    EXPECT_TRUE(Dialogs.Messages.empty());
}

// Ranges of one typology in the units of the archive files: τ0, fm, E, G
// in kN/m², unit weight in kN/m³.
struct MasonryRow {
    // The order matters, since the tables below fill the fields by position. 1 N/mm² is 1000 kN/m²
    // and 1 N/cm² is 10 kN/m², so 2.6 N/mm² and 260 N/cm² both become 2600.
    float Tau0Min, Tau0Max, FMin, FMax, EMin, EMax, GMin, GMax, UnitWeight;
};

// NTC 2008, Circolare 617/2009 table C8A.2.1 (fm, τ0 in N/cm², E, G in N/mm²).
constexpr MasonryRow Table2008[] = {
    {20, 32, 1000, 1800, 690000, 1050000, 230000, 350000, 19},
    {35, 51, 2000, 3000, 1020000, 1440000, 340000, 480000, 20},
    {56, 74, 2600, 3800, 1500000, 1980000, 500000, 660000, 21},
    {28, 42, 1400, 2400, 900000, 1260000, 300000, 420000, 16},
    {90, 120, 6000, 8000, 2400000, 3200000, 780000, 940000, 22},
    {60, 92, 2400, 4000, 1200000, 1800000, 400000, 600000, 18},
    {240, 320, 5000, 8000, 3500000, 5600000, 875000, 1400000, 15},
    {300, 400, 4000, 6000, 3600000, 5400000, 1080000, 1620000, 12},
    {100, 130, 3000, 4000, 2700000, 3600000, 810000, 1080000, 11},
    {95, 125, 1500, 2000, 1200000, 1600000, 300000, 400000, 12},
    {180, 240, 3000, 4400, 2400000, 3520000, 600000, 880000, 14},
};

// NTC 2018, Circolare 7/2019 table C8.5.I (fm, τ0, E, G in N/mm²); the soft
// stone rows, 13 to 16 kN/m³ in the table, carry the upper value.
constexpr MasonryRow Table2018[] = {
    {18, 32, 1000, 2000, 690000, 1050000, 230000, 350000, 19},
    {35, 51, 2000, 3000, 1020000, 1440000, 340000, 480000, 20},
    {56, 74, 2600, 3800, 1500000, 1980000, 500000, 660000, 21},
    {28, 42, 1400, 2200, 900000, 1260000, 300000, 420000, 16},
    {40, 80, 2000, 3200, 1200000, 1620000, 400000, 500000, 16},
    {90, 120, 5800, 8200, 2400000, 3200000, 800000, 1067000, 22},
    {50, 130, 2600, 4300, 1200000, 1800000, 400000, 600000, 18},
    {80, 170, 5000, 8000, 3500000, 5600000, 875000, 1400000, 15},
};

// N is taken from the table itself, so a row added there raises the expected count as well.
template <std::size_t N>
void ExpectTable(const model::ArchiveSet &archives, const MasonryRow (&table)[N])
{
    // Must stop the comparison: with fewer records than rows the loop would read past the archive.
    ASSERT_EQ(archives.MasonryArchiveCount, static_cast<std::int16_t>(N));
    for (std::size_t i = 0; i < N; ++i) {
        SCOPED_TRACE("typology " + std::to_string(i + 1));
        const model::MasonryMaterial &m = archives.MasonryArchive[i];
        const MasonryRow &r = table[i];
        EXPECT_EQ(m.MasonryType, static_cast<std::int16_t>(i + 1));
        // Exact comparison is sound here, because the table values are whole numbers well below
        // 2^24, which a float holds without rounding.
        EXPECT_EQ(m.Tau0Min, r.Tau0Min);
        EXPECT_EQ(m.Tau0Max, r.Tau0Max);
        EXPECT_EQ(m.FMin, r.FMin);
        EXPECT_EQ(m.FMax, r.FMax);
        EXPECT_EQ(m.EMin, r.EMin);
        EXPECT_EQ(m.EMax, r.EMax);
        EXPECT_EQ(m.GMin, r.GMin);
        EXPECT_EQ(m.GMax, r.GMax);
        EXPECT_EQ(m.UnitWeight, r.UnitWeight);
    }
}

TEST_F(ArchiveFolderFixture, ShippedMasonryFilesHoldTheCodeTables)
{
    CopyShipped();
    model::LoadArchives(Archives, Session, Dialogs);
    ExpectTable(Archives, Table2018);
    // The same archive set is used again, so a reload that added to the old records would give 8 +
    // 11 = 19 and fail on the count.
    Session.CodeEdition = "NTC08";
    model::ReloadMasonryArchive(Archives, Session, Dialogs);
    ExpectTable(Archives, Table2008);
}

TEST_F(ArchiveFolderFixture, MissingFilesFallBackOnTheDefaultsWithOneMessageEach)
{
    model::LoadArchives(Archives, Session, Dialogs);
    // Four and not five: of the two masonry files only the one of the edition in force is looked
    // for.
    ASSERT_EQ(Dialogs.Messages.size(), 4u);
    for (const auto &m : Dialogs.Messages) {
        EXPECT_EQ(m.Text, "Archivio non e' stato trovato");
        EXPECT_EQ(m.Title, "Veltora");
    }
    EXPECT_EQ(Archives.SlabArchiveCount, 1);
    EXPECT_EQ(Archives.SlabArchive[0].Name, "Solaio Generico");
    EXPECT_EQ(Archives.OpeningArchiveCount, 1);
    EXPECT_EQ(Archives.OpeningArchive[0].Name, "Apertura Generica");
    // Index 1 can be read although the count is 1, but the record there has no number yet.
    EXPECT_EQ(Archives.OpeningArchive[1].Id, 0); // spare stays blank without the file
    EXPECT_EQ(Archives.TieArchive[0].Name, "Tirante Generico");
    EXPECT_EQ(Archives.MasonryArchive[0].Name, "Materiale Generico");
    EXPECT_EQ(Archives.MasonryArchiveCount, 1);
}

TEST_F(ArchiveFolderFixture, OnlyTheMissingMasonryFileIsReported)
{
    CopyShipped();
    // The 2008 masonry file is still there and must not be taken in its place: the count of 1 is
    // the default record alone.
    fs::remove(Root / "Data" / "recordQVX" / "recordmas2018");
    model::LoadArchives(Archives, Session, Dialogs);
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Archives.MasonryArchiveCount, 1);
    EXPECT_GT(Archives.SlabArchiveCount, 1);
}

TEST_F(ArchiveFolderFixture, SlabRecordIsCompleted)
{
    // The quotes let the name contain a comma, and blanks before the numbers are accepted.
    Write("recordslab", "\"Solai\"\n\"Solaio, prova\", 1, 2.5, 1.0, 2.0, 0.3\n");
    // Uses CRLF line ends and an unquoted heading, where the slab file above has plain LF and
    // quotes; both forms must load.
    Write("recordwdoor", "Aperture\r\nA,0,1,1,0\r\nB,1,0.9,2.1,0\r\nC,0,1.2,1.4,0.9\r\n");
    model::LoadArchives(Archives, Session, Dialogs);
    ASSERT_EQ(Archives.SlabArchiveCount, 1);
    const auto &s = Archives.SlabArchive[0];
    EXPECT_EQ(s.Id, 1);
    EXPECT_EQ(s.Name, "Solaio, prova");
    EXPECT_EQ(s.UseCategory, 1);
    // The two permanent loads count in full and the variable one by its factor: 2.5 + 1.0 + 0.3 ×
    // 2.0 = 4.1. Floats near 4 are about 5e-7 apart, so the tolerance allows roughly two steps of
    // rounding.
    EXPECT_NEAR(s.QuasiPermanentLoad, 4.1f, 1e-6f);
    EXPECT_EQ(s.SlabKind, 0);
    // The line gives no joist sizes; these four values are filled in by the loading.
    EXPECT_FLOAT_EQ(s.JoistHeight, 0.25f);
    EXPECT_FLOAT_EQ(s.ToppingThickness, 0.05f);
    EXPECT_FLOAT_EQ(s.JoistSpacing, 0.5f);
    EXPECT_FLOAT_EQ(s.JoistWidth, 0.1f);
    ASSERT_EQ(Archives.OpeningArchiveCount, 3);
    EXPECT_EQ(Archives.OpeningArchive[2].Id, 3);
    EXPECT_EQ(Archives.OpeningArchive[3].Id, 4);
    EXPECT_EQ(Archives.OpeningArchive[3].Name, "Apertura Generica");
}

// Builds one masonry line with fixed shear, stiffness and weight values. The flags string must
// hold exactly seven items, since level, category, class and reduction follow it and would shift
// otherwise.
std::string MasonryLine(const char *name, int type, float fmin, float fmax, int level, int category,
                        int executionClass, float reduction, const char *flags = "0,0,0,0,0,0,0")
{
    return std::string("\"") + name + "\"," + std::to_string(type) + ",20,40," +
           std::to_string(fmin) + "," + std::to_string(fmax) + ",1000,2000,300,600,18," + flags +
           "," + std::to_string(level) + "," + std::to_string(category) + "," +
           std::to_string(executionClass) + "," + std::to_string(reduction) + "\n";
}

TEST_F(ArchiveFolderFixture, MasonryRecordIsCompletedByTheEditionInForce)
{
    // A and B differ only in level and reduction, so their differences below come from those two;
    // C brings another typology with its first flag set.
    const std::string text = "\"Murature\"\n" + MasonryLine("A", 1, 1000, 1800, 0, 2, 0, 0) +
                             MasonryLine("B", 1, 1000, 1800, 1, 2, 0, 30) +
                             MasonryLine("C", 7, 1000, 1800, 0, 0, 0, 0, "1,0,0,0,0,0,0");
    std::vector<model::ArchiveProblem> problems;
    auto m = model::ParseMasonryArchive(text, "NTC18", problems);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_TRUE(problems.empty());
    EXPECT_FLOAT_EQ(m[0].GammaM, 2.5f);
    // The reduction of 30 per cent takes 2.5 to 2.5 × 0.7 = 1.75, which is below the floor of 2.0.
    EXPECT_FLOAT_EQ(m[1].GammaM, 2.0f); // 1.75 raised to 2.0
    // Level 0 works with the lower end of each range, here 1000 and 20.
    EXPECT_FLOAT_EQ(m[0].FmUsed, 1000.0f);
    EXPECT_FLOAT_EQ(m[0].FMean, 1400.0f);
    EXPECT_FLOAT_EQ(m[0].Tau0Used, 20.0f);
    // Level 1 works with the middle of the range: (1000 + 1800) / 2 = 1400, and for the shear
    // strength (20 + 40) / 2 = 30.
    EXPECT_FLOAT_EQ(m[1].FmUsed, 1400.0f);
    EXPECT_FLOAT_EQ(m[1].Tau0Used, 30.0f);
    EXPECT_FLOAT_EQ(m[1].ConfidenceFactor, 1.2f);
    EXPECT_FLOAT_EQ(m[2].CorrectionFactor, 1.0f); // 2018 column 6, good mortar 1.0
    // The same text is parsed for the other edition, so a changed result can come only from the
    // edition.
    m = model::ParseMasonryArchive(text, "NTC08", problems);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_FLOAT_EQ(m[2].CorrectionFactor, 1.0f); // outside the 2008 table
    // First and last flag set together on typology 1, to check that several flags end in a single
    // factor.
    const std::string first =
        "\"Murature\"\n" + MasonryLine("A", 1, 1000, 1800, 0, 0, 0, 0, "1,0,0,0,0,0,1");
    m = model::ParseMasonryArchive(first, "NTC08", problems);
    EXPECT_FLOAT_EQ(m[0].CorrectionFactor, 3.75f);
}

struct BadCase {
    const char *Name;
    std::string Text; // a slab file
    std::vector<std::string> Kept;
    std::vector<int> ProblemLines;
    std::vector<model::ArchiveFault> Faults;
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of BadCase. Without
// it a failure would print the raw bytes of the struct.
void PrintTo(const BadCase &c, std::ostream *os)
{
    *os << c.Name;
}

class BadSlabFiles : public ::testing::TestWithParam<BadCase>
{
};

TEST_P(BadSlabFiles, FaultyRecordsAreReportedAndSkipped)
{
    const BadCase &c = GetParam();
    std::vector<model::ArchiveProblem> problems;
    const auto slabs = model::ParseSlabArchive(c.Text, problems);
    std::vector<std::string> names;
    for (const auto &s : slabs)
        names.push_back(s.Name);
    EXPECT_EQ(names, c.Kept);
    // Numbers go to the kept records only and leave no gaps: when A is skipped, B and C become 1
    // and 2.
    for (std::size_t k = 0; k < slabs.size(); ++k)
        EXPECT_EQ(slabs[k].Id, static_cast<std::int16_t>(k + 1));
    // Stops before the loop, which would otherwise index past the expected lines.
    ASSERT_EQ(problems.size(), c.ProblemLines.size());
    for (std::size_t k = 0; k < problems.size(); ++k) {
        EXPECT_EQ(problems[k].Line, c.ProblemLines[k]);
        EXPECT_EQ(problems[k].Fault, c.Faults[k]);
    }
}

using F = model::ArchiveFault;
// A comma at the end of a line carries the record on to the next; without it the record ends
// there, so a short one does not swallow its neighbour. Too many items is the one fault here that
// keeps the record. Category 12 is accepted and 13 is out of range, while 1.5 is no whole number
// and counts as not a number. An unquoted comma in a name pushes its second half into the
// category. 1e39 is beyond the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSlabFiles,
    ::testing::Values(
        BadCase{"Good", "H\nA,0,1,1,2,0.3\nB,1,1,1,2,0.3\n", {"A", "B"}, {}, {}},
        BadCase{"SpreadOverLines", "H\nA,0,1,\n1,2,0.3\nB,1,1,1,2,0.3\n", {"A", "B"}, {}, {}},
        BadCase{"TooFewItems",
                "H\nA,0,1,1,2\nB,1,1,1,2,0.3\nC,1,1,1,2,0.3\n",
                {"B", "C"},
                {2},
                {F::TooFewItems}},
        BadCase{"NotANumber", "H\nA,0,1,x,2,0.3\nB,1,1,1,2,0.3\n", {"B"}, {2}, {F::NotANumber}},
        BadCase{"UnquotedComma",
                "H\nSolaio, prova,0,1,1,2,0.3\nB,1,1,1,2,0.3\n",
                {"B"},
                {2},
                {F::NotANumber}},
        BadCase{"CategoryOutOfRange",
                "H\nA,13,1,1,2,0.3\nB,1.5,1,1,2,0.3\nC,12,1,1,2,0.3\n",
                {"C"},
                {2, 3},
                {F::OutOfRange, F::NotANumber}},
        BadCase{"TooManyItems",
                "H\nA,0,1,1,2,0.3,9\nB,1,1,1,2,0.3\n",
                {"A", "B"},
                {2},
                {F::TooManyItems}},
        BadCase{"CutShortByTheEnd", "H\nA,0,1,1,2,0.3\nB,1,1\n", {"A"}, {3}, {F::TooFewItems}},
        BadCase{"HeadingOnly", "\"Solai, coperture\"\r\n", {}, {}, {}},
        BadCase{"Empty", "", {}, {}, {}},
        BadCase{"Overflow", "H\nA,0,1e39,1,2,0.3\n", {}, {2}, {F::NotANumber}}),
    testsupport::CaseName());

TEST_F(ArchiveFolderFixture, BadLinesAreListedInOneWarning)
{
    CopyShipped();
    // B has a word where a number belongs and C has four items instead of five. A and D are good
    // and stand on both sides, so reading must go on after a fault.
    Write("recordwdoor", "H\nA,0,1,1,0\nB,0,uno,1,0\nC,0,1,1\nD,1,1,2,0\n");
    Session.UiLanguage = "ENG";
    model::LoadArchives(Archives, Session, Dialogs);
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Icon, model::MsgIcon::Warning);
    EXPECT_EQ(Dialogs.Messages[0].Text,
              "Archive \"recordwdoor\": records skipped because not valid:\n"
              "line 3: not a number \"uno\"\nline 4: too few items");
    // D is the fourth record of the file but the second one kept, hence Id 2.
    ASSERT_EQ(Archives.OpeningArchiveCount, 2);
    EXPECT_EQ(Archives.OpeningArchive[1].Name, "D");
    EXPECT_EQ(Archives.OpeningArchive[1].Id, 2);
}

// A path that stands where an archive file should but is no file (a folder,
// a named pipe) is said to be one and never opened; its archive holds the
// default record, as for a missing file, and the other archives load. The
// loading runs in a child that is killed if it waits on the pipe.
TEST_F(ArchiveFolderFixture, AnArchivePathThatIsNoFileIsNamedAndNeverOpened)
{
    CopyShipped();
    const fs::path folder = Root / "Data" / "recordQVX";
    fs::remove(folder / "recordslab");
    fs::create_directory(folder / "recordslab");
    fs::remove(folder / "recordtrussb");
    // Opening a pipe to read waits until someone opens it to write, and nobody does here; a loader
    // that tried would hang.
    ASSERT_EQ(::mkfifo((folder / "recordtrussb").c_str(), 0644), 0);
    Session.UiLanguage = "ENG";
    // The child is a process of its own, so what it loads is not seen here; names, count and
    // messages come back joined in one string.
    const testsupport::ChildOutcome child = testsupport::RunInChild(
        [&] {
            model::LoadArchives(Archives, Session, Dialogs);
            std::string out = Archives.SlabArchive[0].Name + "|" + Archives.TieArchive[0].Name +
                              "|" + std::to_string(Archives.MasonryArchiveCount) + " masonry";
            for (const auto &m : Dialogs.Messages)
                out += "\n" + m.Text;
            return out;
        },
        std::chrono::seconds(30));
    ASSERT_TRUE(child.Finished) << "the archives waited on the pipe";
    const std::string &out = child.Output;
    // The first line holds the records and each message starts on a line after it. The 8 masonry
    // typologies show that the remaining files were still read.
    EXPECT_EQ(out.substr(0, out.find('\n')), "Solaio Generico|Tirante Generico|8 masonry") << out;
    const std::size_t slab = out.find("\nArchive \"recordslab\" not read: ");
    const std::size_t tie = out.find("\nArchive \"recordtrussb\" not read: ");
    ASSERT_NE(slab, std::string::npos) << out;
    ASSERT_NE(tie, std::string::npos) << out;
    // The search starts at the slab message, so the words cannot be matched in anything printed
    // before it.
    EXPECT_NE(out.find("recordslab is a folder, not a file", slab), std::string::npos) << out;
    EXPECT_NE(out.find("recordtrussb is a named pipe (FIFO), not a file", tie), std::string::npos)
        << out;
    EXPECT_EQ(out.find("Archivio non e' stato trovato"), std::string::npos) << out;
}

// An archive file the user may not read is told with the system's reason in
// his language, never the system's own English. The loading runs as a
// normal user (root reads every file).
TEST_F(ArchiveFolderFixture, AnArchiveTheUserMayNotReadIsToldWhyInHisLanguage)
{
    CopyShipped();
    const fs::path slab = Root / "Data" / "recordQVX" / "recordslab";
    // Takes away the owner's right as well. The clean-up still works, because deleting a file
    // needs rights on its folder and not on the file.
    fs::permissions(slab, fs::perms::none, fs::perm_options::replace);
    const struct {
        const char *Language, *Told;
    } cases[] = {
        {"ITA", "Archivio \"recordslab\" non letto: "},
        {"ENG", "Archive \"recordslab\" not read: "},
    };
    // Each language gets a child of its own, and its output is checked before the next one starts.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Language);
        Session.UiLanguage = c.Language;
        const testsupport::ChildOutcome child = testsupport::RunInChild(
            [&] {
                model::LoadArchives(Archives, Session, Dialogs);
                std::string out;
                for (const auto &m : Dialogs.Messages)
                    out += m.Text + "\n";
                return out;
            },
            std::chrono::seconds(30), testsupport::ChildUser::Unprivileged);
        ASSERT_TRUE(child.Finished);
        // The string_view makes this a comparison of the characters; two plain pointers would
        // compare addresses.
        const std::string reason =
            std::string_view(c.Language) == "ITA" ? "permesso negato" : "permission denied";
        // The whole output is compared, so one message is expected and a second one from any other
        // archive would fail.
        EXPECT_EQ(child.Output, c.Told + slab.string() + ": " + reason + "\n");
    }
}

// A file that holds no record, its heading alone or nothing at all, is told.
TEST_F(ArchiveFolderFixture, AnArchiveWithoutRecordsIsTold)
{
    CopyShipped();
    Write("recordmas2018", "\"Murature\"\n");
    Write("recordwdoor", "");
    Session.UiLanguage = "ENG";
    model::LoadArchives(Archives, Session, Dialogs);
    ASSERT_EQ(Dialogs.Messages.size(), 2u);
    // The openings come first although their file was written second: messages follow the order of
    // loading.
    EXPECT_EQ(Dialogs.Messages[0].Text, "Archive \"recordwdoor\" holds no record.");
    EXPECT_EQ(Dialogs.Messages[1].Text, "Archive \"recordmas2018\" holds no record.");
    EXPECT_EQ(Dialogs.Messages[1].Icon, model::MsgIcon::Warning);
    // An empty file leaves the count at 0, unlike a missing one, which gives a single default
    // record.
    EXPECT_EQ(Archives.MasonryArchiveCount, 0);

    // Fresh dialogs, so the Italian messages are counted from zero; both warnings must come again
    // in the new language.
    model::ScriptedDialogs italian;
    Session.UiLanguage = "ITA";
    model::LoadArchives(Archives, Session, italian);
    ASSERT_EQ(italian.Messages.size(), 2u);
    EXPECT_EQ(italian.Messages[1].Text, "Archivio \"recordmas2018\" non contiene alcun record.");
}

// The archives are read again and again in a run: at start-up, when a model
// is built on an empty masonry archive, by New, by every Open, by a DXF
// import that resets them. Each message is told once; a file changed
// meanwhile is told its new message.
TEST_F(ArchiveFolderFixture, EachArchiveMessageIsToldOnceInARun)
{
    CopyShipped();
    // Three different troubles are set up: a bad line, a masonry file with its heading only, and a
    // tie file that is gone. Each gives one message.
    Write("recordwdoor", "H\nA,0,1,1,0\nB,0,uno,1,0\n");
    Write("recordmas2018", "\"Murature\"\n");
    fs::remove(Root / "Data" / "recordQVX" / "recordtrussb");
    model::LoadArchives(Archives, Session, Dialogs);
    ASSERT_EQ(Dialogs.Messages.size(), 3u);
    model::WallModel wall;
    // A new model, a full load and a reload of the masonry meet the same three troubles again, and
    // the count must stay at 3.
    model::NewModel(wall, Archives, Session, Dialogs);
    model::LoadArchives(Archives, Session, Dialogs);
    model::ReloadMasonryArchive(Archives, Session, Dialogs);
    EXPECT_EQ(Dialogs.Messages.size(), 3u);

    // Still one bad line in the same place, but another word in another column, so the text of the
    // message changes. Only this one is added; the masonry and tie messages stay silent.
    Write("recordwdoor", "H\nA,0,1,1,0\nB,0,1,due,0\n");
    model::LoadArchives(Archives, Session, Dialogs);
    ASSERT_EQ(Dialogs.Messages.size(), 4u);
    EXPECT_NE(Dialogs.Messages[3].Text.find("\"due\""), std::string::npos);
}

} // namespace

namespace
{

// An archive file holds at most the records a project holds: the records
// past them are not read, and the warning says so with the limit.
TEST(ArchiveFileLimit, RecordsPastWhatAProjectHoldsAreNamedNotKept)
{
    std::string text = "H\n";
    for (int k = 0; k < model::MaxArchiveCount + 2; ++k)
        text += "S" + std::to_string(k) + ",0,1,1,2,0.3\n";
    std::vector<model::ArchiveProblem> problems;
    const auto slabs = model::ParseSlabArchive(text, problems);
    EXPECT_EQ(slabs.size(), static_cast<std::size_t>(model::MaxArchiveCount));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Fault, model::ArchiveFault::TooManyRecords);
    EXPECT_EQ(problems[0].Line, model::MaxArchiveCount + 2);
    // The limit is written out here, so a change of the constant must be carried into this text
    // too.
    EXPECT_NE(model::ArchiveProblemText(problems[0], "ENG").find("more than 5000 records"),
              std::string::npos);
}

} // namespace
