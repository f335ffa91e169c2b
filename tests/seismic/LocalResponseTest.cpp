/*
 * Follows a local response spectrum from a text file to the NTC input block. ParseResponseSpectrum
 * and ReadResponseSpectrumFile give periods and values or a fault, Calc_S_T fits S, TB and TC to
 * them, and SpettroNorm samples the fitted and the site curves. The session tests run the same
 * steps on a SeismicState, where RslMode picks the limit state (0 SLV, 1 SLD):
 * StoreResponseSpectrum files a spectrum, DefineRSL fits it or takes stored values, and
 * ConfirmResponse writes the result into the sets. LoadResponseSession comes before DefineRSL.
 */
#include "seismic/LocalResponse.h"

#include "model/RegularFile.h"
#include "seismic/ReferenceSite.h"
#include "support/ChildProcess.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/stat.h>

using namespace seismic;

namespace
{

// ---------------------------------------------------------------------------
// Reading a spectrum file

struct FileCase {
    const char *Name;
    std::string Text;
    ResponseFileFault Fault;
    // Counted from 1; 0 when no single line is to blame, as for a good or an empty file.
    int Line;
    // Pairs handed back: 0 with any fault, even when good pairs stand before the faulty line.
    std::size_t Pairs;
};

std::string ManyPairs(int n)
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += std::to_string(i) + " 0.1\n";
    return text;
}

TEST(ResponseFile, ReadsPairsOrNamesTheFaultyLine)
{
    // Spaces, tabs and commas all separate numbers, and blank lines at the end are ignored. 1e60
    // is a valid number in text but does not fit a float, hence NotANumber.
    const FileCase cases[] = {
        {"two columns", "0 0.3\n0.1 0.55\n0.2 0.7\n", ResponseFileFault::None, 0, 3},
        {"commas, tabs and CRLF", "0,0.3\r\n0.1,\t0.55\r\n0.2 ,0.7", ResponseFileFault::None, 0, 3},
        {"blank lines at the end", "0 0.3\n0.1 0.5\n\n\n", ResponseFileFault::None, 0, 2},
        {"header line", "T Sa\n0 0.3\n", ResponseFileFault::NotANumber, 1, 0},
        {"text in line 3", "0 0.3\n0.1 0.5\n0.2 abc\n", ResponseFileFault::NotANumber, 3, 0},
        // A decimal comma splits "0,5" into two numbers: the pairs no longer
        // match and the file is refused, never read as 0.5.
        {"decimal comma", "0 0.3\n0.1 0,5\n", ResponseFileFault::OddCount, 2, 0},
        {"negative period", "0 0.3\n-0.1 0.5\n", ResponseFileFault::Negative, 2, 0},
        {"negative value", "0 0.3\n0.1 0.5\n0.2 -0.5\n", ResponseFileFault::Negative, 3, 0},
        {"periods out of order", "0 0.3\n0.2 0.5\n0.1 0.6\n", ResponseFileFault::PeriodsOutOfOrder,
         3, 0},
        {"odd count", "0 0.3\n0.1 0.5\n0.2\n", ResponseFileFault::OddCount, 3, 0},
        {"infinite value", "0 0.3\n0.1 1e60\n", ResponseFileFault::NotANumber, 2, 0},
        {"empty", "\n \n", ResponseFileFault::Empty, 0, 0},
        {"32667 pairs", ManyPairs(32667), ResponseFileFault::None, 0, 32667},
        {"32668 pairs", ManyPairs(32668), ResponseFileFault::TooManyPairs, 32668, 0},
    };
    for (const FileCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const ResponseFileResult r = ParseResponseSpectrum(c.Text);
        EXPECT_EQ(r.Fault, c.Fault);
        EXPECT_EQ(r.Line, c.Line);
        EXPECT_EQ(r.Periods.size(), c.Pairs);
        EXPECT_EQ(r.Values.size(), c.Pairs);
    }
    // The table compares only the counts; this checks that the first number of each pair goes to
    // the periods and the second to the values.
    const ResponseFileResult ok = ParseResponseSpectrum("0 0.3\n0.1 0.55\n");
    EXPECT_EQ(ok.Periods, (std::vector<float>{0.0f, 0.1f}));
    EXPECT_EQ(ok.Values, (std::vector<float>{0.3f, 0.55f}));
}

// A named pipe chosen as the spectrum file is never opened (the window
// would wait for a writer for ever), nor is a folder; the read runs in a
// child that is killed if it waits. The message says what the path is, in
// the user's language, as Open, the archives and the DXF import say it.
TEST(ResponseFile, AFolderOrANamedPipeIsNeverOpenedAndSaidWhatItIs)
{
    const testsupport::TestFolder dir("veltora_rsl_");
    std::filesystem::create_directory(dir / "folder.txt");
    ASSERT_EQ(::mkfifo((dir / "pipe.txt").c_str(), 0644), 0);
    const struct {
        const char *Name;
        model::PathKind Kind; // what the message says the path is
    } cases[] = {
        {"folder.txt", model::PathKind::Folder},
        {"pipe.txt", model::PathKind::NamedPipe},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = (dir / c.Name).string();
        // The result object stays in the child's memory, so both messages come back as text in one
        // output, English first. The split below takes the first line break as the border, so the
        // English message must hold none.
        const testsupport::ChildOutcome child = testsupport::RunInChild(
            [&] {
                const ResponseFileResult r = ReadResponseSpectrumFile(path);
                return ResponseFileMessage(r, true) + "\n" + ResponseFileMessage(r, false);
            },
            std::chrono::seconds(30));
        ASSERT_TRUE(child.Finished) << "the read waited for ever";
        const std::size_t lineEnd = child.Output.find('\n');
        ASSERT_NE(lineEnd, std::string::npos) << child.Output;
        const std::string english = child.Output.substr(0, lineEnd);
        const std::string italian = child.Output.substr(lineEnd + 1);
        // Worded by the helper that Open, the archives and the DXF import use.
        EXPECT_EQ(english,
                  model::NotAFileText(path, c.Kind, "ENG") + ". The spectrum was not loaded.");
        EXPECT_EQ(italian,
                  model::NotAFileText(path, c.Kind, "ITA") + ". Lo spettro non è stato caricato.");
    }
}

// A file far larger than any spectrum is refused before it is read, with
// its size and the limit; the files are sparse, so no disk holds them.
TEST(ResponseFile, AFileLargerThanASpectrumCanBeIsRefusedUnread)
{
    const testsupport::TestFolder dir("veltora_rsl_");
    const std::filesystem::path path = dir / "spettro.txt";
    // The file starts as a valid spectrum and is then only stretched, so its size is the one
    // reason to refuse it.
    std::ofstream(path) << "0 0.3\n0.1 0.55\n";
    const struct {
        std::uintmax_t Bytes;
        // Sizes are rounded up: one byte over 16 MB shows as 17 MB, so the message never gives the
        // file the same size as the limit it exceeds.
        const char *Shown;
    } cases[] = {{MaxResponseFileSize + 1, "17 MB"}, {std::uintmax_t{100} << 30, "100 GB"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Shown);
        std::error_code error;
        std::filesystem::resize_file(path, c.Bytes, error);
        ASSERT_FALSE(error) << error.message();
        const ResponseFileResult r = ReadResponseSpectrumFile(path.string());
        EXPECT_EQ(r.Fault, ResponseFileFault::TooLarge);
        EXPECT_TRUE(r.Periods.empty());
        EXPECT_EQ(ResponseFileMessage(r, true),
                  std::string("The file is ") + c.Shown +
                      ", larger than a spectrum file can be (16 MB). The spectrum was not loaded.");
        EXPECT_EQ(ResponseFileMessage(r, false),
                  std::string("Il file è di ") + c.Shown +
                      ", più grande di quanto possa essere un file di spettro (16 MB). Lo spettro "
                      "non è stato caricato.");
    }
}

TEST(ResponseFile, MessageNamesTheLineInBothLanguages)
{
    const ResponseFileResult r = ParseResponseSpectrum("0 0.3\n0.1 0.5\n0.2 abc\n");
    EXPECT_NE(ResponseFileMessage(r, false).find("riga 3"), std::string::npos);
    EXPECT_NE(ResponseFileMessage(r, true).find("line 3"), std::string::npos);
}

TEST(ResponseFile, NameCheck)
{
    struct Case {
        std::string Name;
        bool Accepted;
        std::string After;
    };
    // The extension is matched in either case and needs at least two characters before it: ab.TxT
    // passes, A.TXT does not. A wildcard pattern is cleared, while the other refused names stay as
    // they were.
    const Case cases[] = {
        {"/home/ing/studio/spettro slv.txt", true, "/home/ing/studio/spettro slv.txt"},
        {"C:\\RSL\\SLD.TXT", true, "C:\\RSL\\SLD.TXT"},
        {"ab.TxT", true, "ab.TxT"},
        {".TXT", false, ".TXT"},
        {"A.TXT", false, "A.TXT"},
        {"spettro.dat", false, "spettro.dat"},
        {"*.TXT", false, ""},
        {"*.txt", false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // A copy, because AcceptResponseFileName may change the string it is given.
        std::string name = c.Name;
        EXPECT_EQ(AcceptResponseFileName(name), c.Accepted);
        EXPECT_EQ(name, c.After);
    }
}

// ---------------------------------------------------------------------------
// The fit

struct FitFixture : ::testing::Test {
    SeismicDesignSet design = seismictest::ReferenceSet();
    // Built from the address of design, so the two must live together in the fixture.
    SpectrumContext ctx{"NTC18", &design};

    // ag 0.25 g, F0 2.5, TD 2.0 s, TE 5, TF 10; the site's own spectrum
    // S 1.0, TB 0.15, TC 0.5 lies below every spectrum of these tests.
    static ResponseSite Site()
    {
        ResponseSite s;
        s.Ag = 0.25f;
        s.F0 = 2.5f;
        s.TD = 2.0f;
        s.TE = 5.0f;
        s.TF = 10.0f;
        s.Code = {1.0f, 0.15f, 0.5f};
        return s;
    }
};

// A hand-made spectrum: rising to 0.75 g at 0.20 s, a plateau to 0.60 s,
// then 2 % below the code's 1/T and 1/T^2 branches of TC 0.60 s. Hence
// S = 0.75 / 0.25 / 2.5 = 1.2, TB = 0.20 s, and TC = 0.60 s: at 0.55 s the
// candidate's 1/T branch (0.75 x 0.55 / T) falls below the file's
// (0.98 x 0.75 x 0.60 / T), at 0.60 s it stays above everywhere.
TEST_F(FitFixture, HandMadeSpectrumGivesItsShape)
{
    std::vector<float> t, sa;
    for (int i = 0; i <= 80; ++i) {
        const float T = 0.05f * static_cast<float>(i); // 0 .. 4 s
        float v;
        // The limits 0.199, 0.601 and 0.2001 stand slightly off the grid because multiples of
        // 0.05f need not equal 0.2 or 0.6 exactly. The point at 0.20 s thus keeps the full 0.75
        // and the later plateau points get 0.74, which leaves a single maximum.
        if (T < 0.199f)
            v = 0.25f + (0.75f - 0.25f) * T / 0.2f;
        else if (T <= 0.601f)
            v = 0.75f - (T > 0.2001f ? 0.01f : 0.0f); // the first peak at 0.20 s
        else if (T < 2.0f)
            v = 0.98f * 0.75f * 0.6f / T;
        else
            v = 0.98f * 0.75f * 0.6f * 2.0f / (T * T);
        t.push_back(T);
        sa.push_back(v);
    }
    ResponseShape fit;
    ASSERT_EQ(Calc_S_T(ctx, t, sa, Site(), fit), FitStatus::Ok);
    EXPECT_NEAR(fit.S, 1.2f, 1e-6f);
    EXPECT_FLOAT_EQ(fit.TB, 0.20f);
    EXPECT_FLOAT_EQ(fit.TC, 0.60f);
}

TEST_F(FitFixture, FirstOfTwoEqualPeaksGivesTB)
{
    // 0.75 stands at both 0.2 s and 0.3 s. A search that let an equal value replace the maximum
    // would give TB = 0.3.
    const std::vector<float> t = {0.0f, 0.1f, 0.2f, 0.3f, 0.5f, 1.0f};
    const std::vector<float> sa = {0.3f, 0.5f, 0.75f, 0.75f, 0.5f, 0.2f};
    ResponseShape fit;
    ASSERT_EQ(Calc_S_T(ctx, t, sa, Site(), fit), FitStatus::Ok);
    EXPECT_NEAR(fit.S, 1.2f, 1e-6f);
    EXPECT_FLOAT_EQ(fit.TB, 0.20f);
}

// The plain definition: the first grid period beyond TB whose spectrum lies
// strictly above the site's and the file's at every grid period from it on.
float FirstAcceptedByScan(const SpectrumContext &ctx, const std::vector<float> &t,
                          const std::vector<float> &sa, const ResponseSite &site,
                          const ResponseShape &fit)
{
    // The candidates are the file's periods, followed by 100 equal steps up to TF when the file
    // ends earlier; for a file ending at 4 s each step is 0.06 s. The caller compares TC exactly,
    // so these periods must match those of the fit to the last bit.
    std::vector<float> grid = t;
    if (t.back() < site.TF)
        for (int i = 0; i < 100; ++i)
            grid.push_back(grid.back() + (site.TF - t.back()) / 100.0f);
    for (std::size_t c = 0; c < grid.size(); ++c) {
        if (grid[c] <= fit.TB)
            continue;
        bool all = true;
        // Starts at the candidate itself: what the spectra do before it plays no part in its
        // acceptance.
        for (std::size_t j = c; j < grid.size() && all; ++j) {
            const float f = SpectrumSe(ctx, site.Ag, site.F0, fit.S, fit.TB, grid[c], site.TD,
                                       site.TE, site.TF, grid[j]);
            const float s = SpectrumSe(ctx, site.Ag, site.F0, site.Code.S, site.Code.TB,
                                       site.Code.TC, site.TD, site.TE, site.TF, grid[j]);
            // Past its last period the file asks for nothing, so only the site's spectrum still
            // limits the candidate there.
            const float file = j < t.size() ? sa[j] : 0.0f;
            all = f > s && f > file;
        }
        if (all)
            return grid[c];
    }
    // No candidate was accepted; the caller then expects the fit to give TC = 0 as well.
    return 0.0f;
}

TEST_F(FitFixture, BisectionFindsTheFirstAcceptedCandidate)
{
    // A fixed seed, so a failing trial number can be run again with the same spectrum on the same
    // standard library.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> noise(0.7f, 1.3f);
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE(trial);
        const int n = 30 + trial * 7;
        // At 12 s the file already passes TF = 10, so the scan adds no periods; at 4 s it does.
        const float last = trial % 3 == 0 ? 12.0f : 4.0f; // some files reach past TF
        std::vector<float> t, sa;
        for (int i = 0; i < n; ++i) {
            const float T = last * static_cast<float>(i) / static_cast<float>(n - 1);
            // Rises from 0.4 to 0.7 at 0.3 s, then falls as 0.21 / T; the noise of up to 30 %
            // either way adds false peaks and dips for the search to cope with.
            const float shape = T < 0.3f ? 0.4f + T : 0.7f * 0.3f / std::max(T, 0.3f);
            t.push_back(T);
            sa.push_back(shape * noise(random));
        }
        ResponseSite site = Site();
        // Here the site decides TC rather than the file: between 0.8 and 2 s its branch is 1.4 x
        // 0.25 x 2.5 x 0.8 / T = 0.7 / T, against at most 0.273 / T from the file.
        if (trial % 4 == 1)
            site.Code = {1.4f, 0.2f, 0.8f}; // a site spectrum above the file's tail
        ResponseShape fit;
        ASSERT_EQ(Calc_S_T(ctx, t, sa, site, fit), FitStatus::Ok);
        // Bisection is right only if, once a candidate is accepted, the later ones are too. The
        // scan does not rely on that, so equality here tests the assumption as well.
        EXPECT_EQ(fit.TC, FirstAcceptedByScan(ctx, t, sa, site, fit));
    }
}

TEST_F(FitFixture, SiteWithoutActionKeepsThePreviousValues)
{
    const std::vector<float> t = {0.0f, 0.2f, 0.5f};
    const std::vector<float> sa = {0.3f, 0.75f, 0.4f};
    // The first pass clears ag, the second F0. Either makes ag x F0 zero, and S is the file's peak
    // divided by that product.
    for (int which = 0; which < 2; ++which) {
        ResponseSite site = Site();
        (which == 0 ? site.Ag : site.F0) = 0.0f;
        ResponseShape fit{1.1f, 0.15f, 0.45f};
        EXPECT_EQ(Calc_S_T(ctx, t, sa, site, fit), FitStatus::NoSiteAction);
        EXPECT_EQ(fit.S, 1.1f);
        EXPECT_EQ(fit.TB, 0.15f);
        EXPECT_EQ(fit.TC, 0.45f);
    }
}

TEST_F(FitFixture, CurvesHaveTenPointsPerSegmentEndingAtEachCorner)
{
    ResponseCurves curves;
    const ResponseSite site = Site();
    SpettroNorm(ctx, site, {1.2f, 0.2f, 0.6f}, curves);
    // The first stored point is one step in, 0.2 / 10 = 0.02 s; T = 0 itself is not stored. Each
    // block of ten ends on a corner, so indexes 9, 19, 29, 39 and 49 are TB, TC, TD, TE and TF.
    EXPECT_FLOAT_EQ(curves.FitPeriods[0], 0.02f);
    EXPECT_NEAR(curves.FitPeriods[9], 0.2f, 1e-6f);
    EXPECT_NEAR(curves.FitPeriods[19], 0.6f, 1e-6f);
    EXPECT_NEAR(curves.FitPeriods[29], 2.0f, 1e-5f);
    EXPECT_NEAR(curves.FitPeriods[39], 5.0f, 1e-5f);
    EXPECT_NEAR(curves.FitPeriods[49], 10.0f, 1e-5f);
    EXPECT_NEAR(curves.FitValues[15], 0.75f, 1e-6f); // on the plateau
    EXPECT_NEAR(curves.SitePeriods[9], 0.15f, 1e-6f);
    EXPECT_NEAR(curves.SiteValues[15], 0.25f * 2.5f, 1e-6f);
}

// ---------------------------------------------------------------------------
// The window's steps on the seismic state

struct SessionFixture : FitFixture {
    SeismicState s;

    void SetUp() override
    {
        // The SLV set and the hazard copy below repeat the values of Site(), and the SLV spectrum
        // peaks at 0.75, so a new fit gives S = 0.75 / (0.25 x 2.5) = 1.2.
        s.NtcInputWork.SlvSet = {10, 475, 0.3f, 0.25f, 2.5f, 0.15f, 0.5f, 2.0f, 1.0f};
        s.NtcInputWork.SldSet = {63, 50, 0.25f, 0.1f, 2.4f, 0.12f, 0.4f, 1.8f, 1.0f};
        s.NtcInputWork.TE = 5.0f;
        s.NtcInputWork.TF = 10.0f;
        s.RslHazardCopy.SetS(StateSlv, 1.0);
        s.RslHazardCopy.SetTB(StateSlv, 0.15);
        s.RslHazardCopy.SetTC(StateSlv, 0.5);
        s.RslSlvPeriods = {0.0f, 0.1f, 0.2f, 0.5f, 1.0f, 2.0f};
        s.RslSlvValues = {0.3f, 0.5f, 0.75f, 0.7f, 0.4f, 0.1f};
    }
};

TEST_F(SessionFixture, StoredValuesWinOverANewFit)
{
    ResponseSession session;
    LoadResponseSession(s, session);
    s.RslMode = 0;
    ASSERT_EQ(DefineRSL(ctx, s, session), FitStatus::Ok);
    EXPECT_NEAR(session.States[0].Current.S, 1.2f, 1e-6f);
    EXPECT_TRUE(session.States[0].Loaded);

    // The spectrum is unchanged and would still give 1.2; that 1.5 comes back shows that DefineRSL
    // takes stored values instead of fitting again.
    s.RslSlvFitS = 1.5f;
    s.RslSlvFitTB = 0.1f;
    s.RslSlvFitTC = 0.7f;
    ASSERT_EQ(DefineRSL(ctx, s, session), FitStatus::Ok);
    EXPECT_EQ(session.States[0].Current.S, 1.5f);
    EXPECT_EQ(session.States[0].Current.TC, 0.7f);
}

TEST_F(SessionFixture, NoActionLeavesTheShownValues)
{
    ResponseSession session;
    LoadResponseSession(s, session);
    // Set after loading, to stand for the values on show; DefineRSL must leave them and Loaded
    // alone when it finds no action.
    session.States[1].Current = {1.1f, 0.12f, 0.4f};
    s.NtcInputWork.SldSet.Ag = 0.0f;
    s.RslMode = 1;
    EXPECT_EQ(DefineRSL(ctx, s, session), FitStatus::NoSiteAction);
    EXPECT_EQ(session.States[1].Current.S, 1.1f);
    EXPECT_FALSE(session.States[1].Loaded);
    EXPECT_NE(NoSiteActionMessage(1, true).find("SLD"), std::string::npos);
}

TEST_F(SessionFixture, OkWritesTheSetValuesAndMarksCompleteStates)
{
    ResponseSession session;
    session.States[0].Current = {1.3f, 0.18f, 0.55f};
    // TC = 0 makes the SLD state incomplete: its S and TB still reach the set, but the state is
    // not marked ready.
    session.States[1].Current = {1.1f, 0.15f, 0.0f};
    // Both states are written whichever one is selected, and the mode ends at 5, the value
    // BuildSpectrumPoints also leaves after a successful build.
    s.RslMode = 1;
    ConfirmResponse(s, session);
    EXPECT_EQ(s.NtcInputWork.SlvSet.S, 1.3f);
    EXPECT_EQ(s.NtcInputWork.SlvSet.TB, 0.18f);
    EXPECT_EQ(s.NtcInputWork.SlvSet.TC, 0.55f);
    EXPECT_EQ(s.RslSlvFitTC, 0.55f);
    EXPECT_EQ(s.RslSlvReady, 1);
    EXPECT_EQ(s.NtcInputWork.SldSet.S, 1.1f);
    EXPECT_EQ(s.NtcInputWork.SldSet.TB, 0.15f);
    EXPECT_EQ(s.NtcInputWork.SldSet.TC, 0.4f); // 0 changes nothing
    // The stored fit does take the 0, unlike the set, which keeps its earlier 0.4.
    EXPECT_EQ(s.RslSldFitTC, 0.0f);
    EXPECT_EQ(s.RslSldReady, 0);
    EXPECT_EQ(s.RslMode, 5);
}

TEST_F(SessionFixture, ARefusedFileChangesNothing)
{
    const ResponseFileResult bad = ParseResponseSpectrum("0 0.3\n0.1 x\n");
    s.RslMode = 0;
    StoreResponseSpectrum(s, bad, "bad.txt");
    // Still the six periods from SetUp: a result with a fault must not replace the spectrum, the
    // last-read copy or the file name.
    EXPECT_EQ(s.RslSlvPeriods.size(), 6u);
    EXPECT_TRUE(s.RslLastPeriods.empty());
    EXPECT_TRUE(s.RslFileName.empty());

    const ResponseFileResult good = ParseResponseSpectrum("0 0.2\n0.3 0.6\n");
    // The mode sends the good file to SLD. The last-read copy and the file name follow it, and the
    // SLV spectrum keeps its six points.
    s.RslMode = 1;
    StoreResponseSpectrum(s, good, "sld.txt");
    EXPECT_EQ(s.RslSldPeriods, (std::vector<float>{0.0f, 0.3f}));
    EXPECT_EQ(s.RslLastValues, (std::vector<float>{0.2f, 0.6f}));
    EXPECT_EQ(s.RslSlvPeriods.size(), 6u);
    EXPECT_EQ(s.RslFileName, "sld.txt");
}

} // namespace
