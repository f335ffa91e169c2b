// The reader's refusals and its promise: a file that cannot be read changes
// nothing, and one that can replaces the whole project, analysis included.

#include "ProjectTestSupport.h"

#include "project/ProjectReader.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>

using namespace model;
using namespace project;
using projecttest::TestProject;

namespace
{

// Writes the sample project from a fresh TestProject and hands back its bytes, the valid text on
// which the tests below build. They alter one line with WithLine or one item with WithItem, pass
// the result to ReadProjectBytes, then check the outcome, the dialog messages and the project
// state. Where a refusal must leave a project alone, Loaded supplies one that differs from the
// sample, so a partial read would show.
std::string SampleBytes()
{
    TestProject p;
    projecttest::BuildSample(p);
    return p.Bytes();
}

// Replaces the line that follows `header` (skip lines further on).
std::string WithLine(std::string bytes, const std::string &header, int skip,
                     const std::string &line)
{
    // The line break is part of the search, so a header that is the start of a longer one is not
    // confused with it: "PARAMETRI SISMICI EC8" does not match "PARAMETRI SISMICI EC8 SPETTRI SL".
    std::size_t pos = bytes.find(header + "\r\n");
    EXPECT_NE(pos, std::string::npos) << header;
    pos += header.size() + 2;
    // Each pass moves to the start of the next line, so skip 0 is the line right under the header
    // and skip 1 the one after it.
    for (int i = 0; i < skip; ++i)
        pos = bytes.find("\r\n", pos) + 2;
    const std::size_t end = bytes.find("\r\n", pos);
    // Only the text between the line breaks is replaced. The closing "\r\n" stays, so the number
    // of lines, and with it the place of the later sections, does not change.
    return bytes.replace(pos, end - pos, line);
}

// Replaces item `item` (from 1) of the line that follows `header` (skip
// lines further on); the items stay in their 14-column print zones.
std::string WithItem(const std::string &bytes, const std::string &header, int skip, int item,
                     const std::string &text)
{
    std::size_t pos = bytes.find(header + "\r\n");
    EXPECT_NE(pos, std::string::npos) << header;
    pos += header.size() + 2;
    for (int i = 0; i < skip; ++i)
        pos = bytes.find("\r\n", pos) + 2;
    // Splitting on white space drops the padding, so this suits only lines whose items contain no
    // spaces; the padding is rebuilt below.
    std::istringstream line(bytes.substr(pos, bytes.find("\r\n", pos) - pos));
    std::vector<std::string> items{std::istream_iterator<std::string>(line), {}};
    EXPECT_LE(item, static_cast<int>(items.size())) << header;
    items[static_cast<std::size_t>(item - 1)] = text;
    std::string rebuilt;
    for (std::size_t i = 0; i < items.size(); ++i) {
        rebuilt += items[i];
        // Pads up to the next multiple of 14: "-0.250" has 6 characters and gets 8 spaces. An item
        // of exactly 14 characters gets 14 more, so two items never run together. The last item is
        // left without padding.
        if (i + 1 < items.size())
            rebuilt += std::string(14 - items[i].size() % 14, ' ');
    }
    return WithLine(bytes, header, skip, rebuilt);
}

// A project in memory that a failed read must leave exactly as it is.
struct Loaded {
    // Before is the written form of P and is taken once, at the end of the constructor. A test
    // that changes P afterwards must bear in mind that ExpectUnchanged still compares with that
    // earlier text.
    TestProject P;
    std::string Before;
    Loaded()
    {
        projecttest::BuildSample(P);
        P.Wall.StoreyPanels[1].Height = 2.75f; // differs from the sample file
        P.Session.CurrentProjectPath = "/projects/current.qvx";
        P.Session.ModelVersionText = "Versione Modello v.56";
        P.Analysis.AppendMechResult().Name = "Ribaltamento";
        P.Analysis.AnalysisDone = True;
        // Must come after the changes above, or the comparison would fail even when the read
        // touched nothing.
        Before = P.Bytes();
    }
    // Comparing the written bytes covers what the writer puts out. The session and analysis values
    // are checked separately because equal bytes do not prove them: in NewerVersionIsRefused the
    // version text changes while the bytes stay equal.
    void ExpectUnchanged() const
    {
        EXPECT_EQ(P.Bytes(), Before);
        EXPECT_EQ(P.Session.CurrentProjectPath, "/projects/current.qvx");
        EXPECT_EQ(P.Session.ModelVersionText, "Versione Modello v.56");
        EXPECT_EQ(P.Analysis.MechCount, 1);
        EXPECT_EQ(P.Analysis.AnalysisDone, True);
    }
};

// The name goes into the trace of the test, so a failure tells which case caused it.
struct BadCase {
    const char *name;
    std::string bytes;
};

// Apart from the first two, the cases are the valid sample with a single change or a cut, so a
// refusal can be put down to that change. Counts are tried on both sides of their range, and also
// at 70000, which would wrap to 4464 if it were squeezed into 16 bits. In the SPETTRI SL section,
// skip 0 is the flag and skips 1 to 4 are SLO, SLD, SLV and SLC, with ag, S, F0, TB, TC and TD as
// items 1 to 6.
std::vector<BadCase> BadFiles()
{
    const std::string good = SampleBytes();
    std::vector<BadCase> cases = {
        {"empty", ""},
        {"header only", "VERSIONE UTILIZZATA\r\n"},
        {"version not a number", WithLine(good, "VERSIONE UTILIZZATA", 0, "abc")},
        {"version zero", WithLine(good, "VERSIONE UTILIZZATA", 0, " 0 ")},
        {"unknown code edition", WithLine(good, "NORMA UTILIZZATA", 0, "NTC99")},
        {"absurd panel count", WithLine(good, "CARATTERISTICHE GEOMETRICHE PARETI", 0, " 30000 ")},
        {"negative panel count", WithLine(good, "CARATTERISTICHE GEOMETRICHE PARETI", 0, "-1 ")},
        {"panel count past 16 bits",
         WithLine(good, "CARATTERISTICHE GEOMETRICHE PARETI", 0, " 70000 ")},
        {"panels fewer than lines: items out of step",
         WithLine(good, "CARATTERISTICHE GEOMETRICHE PARETI", 0, " 3 ")},
        {"not a number in a panel",
         WithLine(good, "CARATTERISTICHE GEOMETRICHE PARETI", 1, "3.200         six")},
        {"side wall on a missing panel",
         WithLine(good, "CARATTERISTICHE GEOMETRICHE AMMORSAMENTI", 1,
                  "9             0.500         2.348         30.000        0.300         0.000"
                  "         2.000         1             -12.500")},
        {"fewer ties than the panels hold", WithLine(good, "CARATTERISTICHE TIRANTI", 0, " 1 ")},
        {"roof kind out of range", WithLine(good, "CARATTERISTICHE COPERTURA", 0, " 7 ")},
        {"knowledge level 3",
         [&] {
             std::string b = good;
             // The header and its line break take 19 characters, so m + 19 is the start of the
             // line under it. The two searches that follow each pass one line, which leads to the
             // third line under the header.
             const std::size_t m = b.find("ARCHIVIO MURATURA\r\n");
             // Item 20 of the first masonry line starts at column 19 x 14.
             const std::size_t first = b.find("\r\n", m + 19) + 2;
             const std::size_t lineStart = b.find("\r\n", first) + 2;
             // Overwrites one character in place, at column 266, so the width of the line and the
             // other items are untouched.
             b[lineStart + 19 * 14] = '3';
             return b;
         }()},
        {"spectrum ready with no points", WithLine(good, "RSL SLV", 0, "1             0")},
        // The Eurocode 8 input, held to the physical range of each value.
        {"negative EC8 reference ag", WithItem(good, "PARAMETRI SISMICI EC8", 0, 11, "-0.250")},
        {"EC8 reference ag of 50 g", WithItem(good, "PARAMETRI SISMICI EC8", 0, 11, "50.000")},
        {"negative EC8 importance factor", WithItem(good, "PARAMETRI SISMICI EC8", 0, 6, "-1.200")},
        {"EC8 building height of 5 km", WithItem(good, "PARAMETRI SISMICI EC8", 0, 7, "5000.000")},
        {"negative EC8 storey count", WithItem(good, "PARAMETRI SISMICI EC8", 0, 8, "-2")},
        {"negative EC8 participation factor",
         WithItem(good, "PARAMETRI SISMICI EC8", 0, 9, "-1.100")},
        {"EC8 behaviour factor of 1000",
         WithItem(good, "PARAMETRI SISMICI EC8", 0, 10, "1000.000")},
        {"EC8 factor nu above 1", WithItem(good, "PARAMETRI SISMICI EC8", 0, 12, "1.500")},
        {"negative EC8 F0", WithItem(good, "PARAMETRI SISMICI EC8", 0, 13, "-2.500")},
        {"EC8 automatic T1 of 7", WithItem(good, "PARAMETRI SISMICI EC8", 0, 14, "7")},
        {"EC8 per-state spectra flag of 5",
         WithItem(good, "PARAMETRI SISMICI EC8 SPETTRI SL", 0, 1, "5")},
        {"negative EC8 SLO ag", WithItem(good, "PARAMETRI SISMICI EC8 SPETTRI SL", 1, 1, "-0.100")},
        {"negative EC8 SLV soil factor",
         WithItem(good, "PARAMETRI SISMICI EC8 SPETTRI SL", 3, 2, "-1.200")},
        {"EC8 SLC F0 of 500", WithItem(good, "PARAMETRI SISMICI EC8 SPETTRI SL", 4, 3, "500.000")},
        {"negative EC8 SLD TB", WithItem(good, "PARAMETRI SISMICI EC8 SPETTRI SL", 2, 4, "-0.150")},
        {"EC8 SLV TC of 1000 s",
         WithItem(good, "PARAMETRI SISMICI EC8 SPETTRI SL", 3, 5, "1000.000")},
        {"negative EC8 SLC TD", WithItem(good, "PARAMETRI SISMICI EC8 SPETTRI SL", 4, 6, "-2.000")},
        {"cut in the site block", good.substr(0, good.find("PARAMETRI ALLO SLU") - 600)},
        {"cut before the last section", good.substr(0, good.size() - 20)},
    };
    // A file cut after every few hundred bytes.
    for (std::size_t cut = 50; cut < good.size() - 30; cut += 733)
        cases.push_back({"cut", good.substr(0, cut)});
    // The added cuts fall at 50, 783, 1516 and so on, wherever that lands in a line or a section.
    // They stop 30 bytes short of the end; the cut of the last 20 bytes is a case of its own
    // above.
    return cases;
}

} // namespace

TEST(ProjectReader, EveryBadFileIsRefusedAndChangesNothing)
{
    for (const BadCase &c : BadFiles()) {
        SCOPED_TRACE(c.name);
        // A new project for each case, so that messages or changes from one file cannot hide or
        // cause a failure in the next.
        Loaded l;
        const ReadResult r = ReadProjectBytes(l.P.State, c.bytes);
        EXPECT_EQ(r.Outcome, ReadOutcome::Failed);
        // Stops the test here if there is no message, since back() on an empty list is undefined.
        ASSERT_FALSE(l.P.Dialogs.Messages.empty());
        // The 11 characters are the fixed heading with its line break; the reason that follows
        // differs from case to case and is not compared.
        EXPECT_EQ(l.P.Dialogs.Messages.back().Text.substr(0, 11), "Error file\n");
        EXPECT_EQ(l.P.Dialogs.Messages.back().Icon, MsgIcon::Critical);
        l.ExpectUnchanged();
    }
}

// A Eurocode 8 input never confirmed holds zeros, where a confirmed one
// could not: such a block reads, and the values read are those written.
TEST(ProjectReader, AnUnconfirmedEc8BlockOfZerosReads)
{
    std::string bytes = SampleBytes();
    // Items 6 to 13 are the values that BadFiles shows to be refused when negative or too large.
    // Zero has to pass for all of them, so the lower limit cannot simply be made strictly
    // positive.
    for (int item = 6; item <= 13; ++item)
        bytes = WithItem(bytes, "PARAMETRI SISMICI EC8", 0, item, "0.000");
    // Clears the six values of each of the four limit states, 24 in all, and leaves the flag on
    // the first line of the section as the sample has it.
    for (int state = 1; state <= 4; ++state)
        for (int item = 1; item <= 6; ++item)
            bytes = WithItem(bytes, "PARAMETRI SISMICI EC8 SPETTRI SL", state, item, "0.000");
    bytes = WithItem(bytes, "PARAMETRI SISMICI EC8", 0, 11, "0.500"); // the top of its window
    TestProject p;
    const ReadResult r = ReadProjectBytes(p.State, bytes);
    // On failure the last dialog text is printed, which tells which value the reader turned down.
    ASSERT_EQ(r.Outcome, ReadOutcome::Opened)
        << (p.Dialogs.Messages.empty() ? "" : p.Dialogs.Messages.back().Text);
    EXPECT_EQ(p.Seismic.Ec8Input.AgR, 0.5f);
    EXPECT_EQ(p.Seismic.Ec8Input.QSlv, 0.0f);
    EXPECT_EQ(p.Seismic.Ec8Input.StateS[2], 0.0f);
}

TEST(ProjectReader, NewerVersionIsRefused)
{
    Loaded l;
    const std::string newer = WithLine(SampleBytes(), "VERSIONE UTILIZZATA", 0, " 57 ");
    const ReadResult r = ReadProjectBytes(l.P.State, newer);
    // Refused is a different outcome from Failed: the file is not treated as damaged, and the
    // message has no critical icon.
    EXPECT_EQ(r.Outcome, ReadOutcome::Refused);
    ASSERT_EQ(l.P.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(l.P.Dialogs.Messages[0].Text,
              "File made with a newer version of the program, necessary update");
    EXPECT_EQ(l.P.Dialogs.Messages[0].Icon, MsgIcon::None);
    // ExpectUnchanged would not do here, because it wants the version text still at v.56.
    EXPECT_EQ(l.P.Bytes(), l.Before);
    // Only the version text of the about box follows the refused file.
    EXPECT_EQ(l.P.Session.ModelVersionText, "Versione Modello v.57");
}

// A file that cannot be opened changes nothing, and the message says why
// the system would not give it, in the user's language.
TEST(ProjectReader, AMissingFileChangesNothingAndTheMessageSaysWhy)
{
    // The first two rows give the same failure in two languages. In the third, /dev/null exists
    // but is not a folder, so the system reports another reason than for a missing path.
    const struct {
        const char *Path, *Language, *Message;
    } cases[] = {
        {"/nonexistent/folder/wall.qvx", "ENG",
         "Error file\nthe file cannot be opened (/nonexistent/folder/wall.qvx): no such file or "
         "folder."},
        {"/nonexistent/folder/wall.qvx", "ITA",
         "Error file\nimpossibile aprire il file (/nonexistent/folder/wall.qvx): il file o la "
         "cartella non esiste."},
        {"/dev/null/wall.qvx", "ENG",
         "Error file\nthe file cannot be opened (/dev/null/wall.qvx): a part of the path is not a "
         "folder."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.Path) + ", " + c.Language);
        Loaded l;
        // Set before the read, because the message is composed during it.
        l.P.Session.UiLanguage = c.Language;
        const ReadResult r = ReadProjectFile(l.P.State, c.Path);
        EXPECT_EQ(r.Outcome, ReadOutcome::Failed);
        // The same text has to reach the caller in the result and the user in the dialog, and the
        // dialog is shown once.
        EXPECT_EQ(r.Message, c.Message);
        ASSERT_EQ(l.P.Dialogs.Messages.size(), 1u);
        EXPECT_EQ(l.P.Dialogs.Messages[0].Text, c.Message);
        l.ExpectUnchanged();
    }
}

TEST(ProjectReader, OpeningAnotherProjectForgetsThePreviousAnalysis)
{
    Loaded l;
    // Leftovers of an earlier calculation, list and count together; both must be gone after the
    // read.
    l.P.Wall.BendingStrips.resize(3);
    l.P.Wall.StripCount = 3;
    l.P.Wall.GablePanel.DistributedLoad = 9.0f; // not in the file
    // Here the read succeeds, so unlike in the refusal tests the loaded project must be replaced,
    // including the mechanism result that Loaded added.
    ASSERT_EQ(ReadProjectBytes(l.P.State, SampleBytes()).Outcome, ReadOutcome::Opened);
    EXPECT_EQ(l.P.Analysis.MechCount, 0);
    EXPECT_EQ(l.P.Analysis.AnalysisDone, False);
    EXPECT_EQ(l.P.Wall.StripCount, 0);
    EXPECT_TRUE(l.P.Wall.BendingStrips.empty());
    // A value the file does not carry has to return to zero; if the reader only overwrote what it
    // finds, the old 9.0 would survive.
    EXPECT_EQ(l.P.Wall.GablePanel.DistributedLoad, 0.0f);
}

TEST(ProjectReader, AnalysisIsRunAgainOnlyWhenTheFileSaysSo)
{
    for (const char *flag : {"0", "1"}) {
        TestProject p;
        int runs = 0;
        // The hook only counts its calls and must be in place before the read, which is when it is
        // called.
        p.State.Hooks.RerunAnalysis = [&] { ++runs; };
        const ReadResult r =
            ReadProjectBytes(p.State, WithLine(SampleBytes(), "Check Analisi", 0, flag));
        ASSERT_EQ(r.Outcome, ReadOutcome::Opened);
        // The flag is wrapped in a string so that its text is compared and not its address. For
        // "1" exactly one run is expected, for "0" none.
        EXPECT_EQ(runs, std::string(flag) == "1" ? 1 : 0);
        EXPECT_EQ(r.AnalysisFlag, std::string(flag) == "1");
    }
}

TEST(ProjectReader, PanelsRestOnEachOther)
{
    // Version 56: a panel that starts below the top of the one beneath is
    // raised onto it; a negative base of the first panel becomes 0.
    std::string b = SampleBytes();
    // The first panel has height 3.200 and base -0.500.
    b = WithLine(b, "CARATTERISTICHE GEOMETRICHE PARETI", 1,
                 "3.200         6.000         0.450         -0.500        0.000         0.000"
                 "         2             2.500         0.300         0.120         0             "
                 "3             1             4.500         -0.050        1             2       "
                 "      1             30.000");
    // The second panel has height 2.800 and base 3.000, which is below the top of the first once
    // that one stands at 0.
    b = WithLine(b, "CARATTERISTICHE GEOMETRICHE PARETI", 2,
                 "2.800         6.000         0.400         3.000         0.100         0.050"
                 "         2             2.500         0.300         0.120         1             "
                 "3             0             4.500         -0.050        1             2       "
                 "      1             30.000");
    TestProject p;
    ASSERT_EQ(ReadProjectBytes(p.State, b).Outcome, ReadOutcome::Opened);
    EXPECT_EQ(p.Wall.StoreyPanels[0].BaseZ, 0.0f);
    // 0 + 3.2 = 3.2, above the 3.000 in the file. The first base must be corrected before the
    // second is compared: with -0.5 the top would be 2.7 and the second panel would stay at 3.0.
    EXPECT_FLOAT_EQ(p.Wall.StoreyPanels[1].BaseZ, 3.2f);
}

TEST(ProjectReader, LinksArchiveRecordsByIdentifier)
{
    // An opening whose identifier is not in the archive takes opening type 0;
    // the counts of section 10 are not used.
    std::string b = WithLine(SampleBytes(), "CARATTERISTICHE APERTURE", 0, " 99 ");
    // Identifier 77 is the one missing from the archive, and 1.000 is the position checked at the
    // end.
    b = WithLine(b, "CARATTERISTICHE APERTURE", 1, "0             77            1.000");
    TestProject p;
    ASSERT_EQ(ReadProjectBytes(p.State, b).Outcome, ReadOutcome::Opened);
    const OpeningRecord &o = p.Wall.StoreyPanels[0].Openings[0];
    // Identifier and name both come from the archive entry, so 77 is not kept, while the position
    // is still the one in the file.
    EXPECT_EQ(o.Id, p.Archives.OpeningArchive[0].Id);
    EXPECT_EQ(o.Name, p.Archives.OpeningArchive[0].Name);
    EXPECT_FLOAT_EQ(o.X, 1.0f);
}

TEST(ProjectReader, SldBehaviourFactorOfZeroBecomesOne)
{
    // The behaviour factor is the last of the seven values on this line, given as zero.
    const std::string b = WithLine(SampleBytes(), "PARAMETRI ALLO SLD", 0,
                                   "0.10401       2.45000       1.20000       0.14000       "
                                   "0.42000       2.00000       0.00000");
    TestProject p;
    ASSERT_EQ(ReadProjectBytes(p.State, b).Outcome, ReadOutcome::Opened);
    // The correction must reach both the design values and the input they go with, or the two
    // would disagree.
    EXPECT_EQ(p.Seismic.Design.QSld, 1.0f);
    EXPECT_EQ(p.Seismic.NtcInput.QSld, 1.0f);
    EXPECT_EQ(p.Seismic.Design.XiSld, 5.0f);
}
