// The files around the body: templates, the front page joined in front,
// the validation companion and the save that never leaves half a file.

#include "report/ReportFiles.h"
#include "report/RtfRuns.h"
#include "report/RtfTokens.h"

#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{

using namespace report;
namespace fs = std::filesystem;

// Reads the file's bytes as they stand. A file that cannot be opened gives an empty string rather
// than an error, so a caller comparing with non-empty text also learns that the file is there.
std::string ReadAll(const fs::path &path)
{
    // Binary mode, because text mode on Windows turns CR LF into LF and the comparison would no
    // longer be byte for byte.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives each test a folder of its own and removes it with its contents afterwards, even when an
// assertion has failed, so the tests below may count the files in it.
class ReportFilesDir : public ::testing::Test
{
  protected:
    void SetUp() override { m_dir = testsupport::FreshTestFolder("veltora-reportfiles-"); }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path m_dir;
};

// An ".rtf" ending in either case is replaced; any other ending stays and the suffix goes after
// it, as in "report.doc_validazione.rtf". Either way the result differs from the report's path, so
// the companion cannot overwrite it.
TEST(ReportFiles, ValidationFileNeverNamesTheReport)
{
    const std::pair<const char *, const char *> cases[] = {
        {"/r/Verifica_cinematismi.rtf", "/r/Verifica_cinematismi_validazione.rtf"},
        {"/r/REPORT.RTF", "/r/REPORT_validazione.rtf"},
        {"/r/report.doc", "/r/report.doc_validazione.rtf"},
        {"/r/report", "/r/report_validazione.rtf"},
    };
    for (const auto &[report, want] : cases)
        EXPECT_EQ(ValidationPathFor(report), want) << report;
}

TEST(ReportFiles, FrontTemplateByEditionAndLanguage)
{
    EXPECT_EQ(FrontTemplateName("NTC08", "ITA"), "Front_VELTORA_ITA.rtf");
    EXPECT_EQ(FrontTemplateName("NTC08", "ENG"), "Front_VELTORA_ENG.rtf");
    EXPECT_EQ(FrontTemplateName("NTC18", "ITA"), "Front_VELTORA_ITA18.rtf");
    EXPECT_EQ(FrontTemplateName("NTC18", "ENG"), "Front_VELTORA_ENG18.rtf");
    // An empty name means that the edition has no front page, which the loader does not count as a
    // missing template.
    EXPECT_EQ(FrontTemplateName("EC8", "ITA"), "");
}

TEST(ReportFiles, ShippedTemplatesLoadForEveryEdition)
{
    for (const char *edition : {"NTC08", "NTC18", "EC8"})
        for (const char *language : {"ITA", "ENG"}) {
            const ReportTemplates t = LoadReportTemplates(VELTORA_BIN_DIR, edition, language);
            EXPECT_EQ(t.Missing, "") << edition << language;
            // Checks both directions: EC8 must have no front page and the other editions must have
            // one.
            EXPECT_EQ(t.Front.empty(), std::string(edition) == "EC8");
            EXPECT_EQ(t.Validation.substr(0, 6), "{\\rtf1");
            // A4 pages, so that no reader takes its own default paper.
            for (const std::string *file : {&t.Front, &t.Validation})
                if (!file->empty()) {
                    EXPECT_NE(file->find("\\paperw11906\\paperh16838"), std::string::npos)
                        << edition << language;
                }
        }
}

// Both names must be in the one text: loading goes on after the first template it fails to find.
TEST_F(ReportFilesDir, MissingTemplatesAreNamed)
{
    const ReportTemplates t = LoadReportTemplates(m_dir.string(), "NTC18", "ITA");
    EXPECT_TRUE(t.Front.empty());
    EXPECT_TRUE(t.Validation.empty());
    EXPECT_NE(t.Missing.find("Front_VELTORA_ITA18.rtf"), std::string::npos);
    EXPECT_NE(t.Missing.find("Validazione_veltora.rtf"), std::string::npos);
}

// The body's tables come first and keep their numbers, so only the front page's references move.
// The body has fonts 0 and 1, so the front's f1 becomes f3. It has colours 0 to 2, the front's
// empty first entry becomes 3, and cf1 becomes cf4. The front page sits in a group of its own, so
// its formatting ends before the body starts.
TEST(ReportFiles, FrontPageJoinsWithItsFontsAndColoursRenumbered)
{
    const std::string front = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Times;}{\\f1\\fswiss "
                              "Verdana;}}{\\colortbl;\\red10\\green20\\blue30;}{\\*\\generator "
                              "x;}\\pard\\qc\\f1\\fs40\\cf1 Relazione\\par }";
    const std::string body = RtfHeader() + "\\tqr\\tx1417 Corpo" + RtfFooter();
    const std::string joined = JoinFrontPage(front, body);
    EXPECT_EQ(joined,
              "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fswiss\\fcharset0 "
              "Arial;}{\\f1\\froman\\fcharset2 Symbol;}{\\f2 \\fnil Times;}{\\f3 \\fswiss "
              "Verdana;}}{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0"
              "\\blue255;;\\red10\\green20\\blue30;}{\\pard\\qc\\f3 \\fs40\\cf4 Relazione\\par "
              "}\\pard\\plain \\par  \\par \\tqr\\tx1417 Corpo\\par }");
    // Without a front page only the separator goes in front of the body.
    EXPECT_EQ(JoinFrontPage("", body), RtfHeader() + "\\par  \\par \\tqr\\tx1417 Corpo\\par }");
}

// The body's A4 page stays at the head of the joined report, before the
// front page, which a reader takes for the whole document; the front's own
// paper size is dropped.
TEST(ReportFiles, JoinedReportKeepsTheBodysPageAtItsHead)
{
    const std::string front = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\paperw12240\\paperh15840"
                              "\\margl1800 \\pard Relazione\\par }";
    const std::string body = RtfHeader() + RtfPageSetup() + "\\tqr\\tx1417 Corpo" + RtfFooter();
    for (const std::string &joined : {JoinFrontPage(front, body), JoinFrontPage("", body)}) {
        const std::size_t page = joined.find(RtfPageSetup());
        ASSERT_NE(page, std::string::npos) << joined;
        // The first and the last match at the same place mean that the paper size occurs exactly
        // once.
        EXPECT_EQ(joined.find("\\paperw"), page) << joined;
        EXPECT_EQ(joined.rfind("\\paperw"), page) << joined;
        EXPECT_EQ(joined.find("\\margl1800"), std::string::npos) << joined;
        // Where a join holds no "\pard", find returns npos, the largest value, and the comparison
        // still holds.
        EXPECT_LT(page, joined.find("\\pard"));
        EXPECT_LT(joined.find("\\par "), joined.find("Corpo"));
    }
    EXPECT_NE(JoinFrontPage(front, body).find("Relazione"), std::string::npos);
}

TEST_F(ReportFilesDir, SaveWritesReportAndValidationBesideIt)
{
    ReportSave save;
    save.Body = RtfHeader() + "Corpo" + RtfFooter();
    save.Validation = "{\\rtf1 Validazione}";
    // With no front page to join, the saved report must equal the body byte for byte.
    save.IncludeFront = false;
    save.IncludeValidation = true;
    model::ScriptedDialogs dialogs;
    const fs::path report = m_dir / "Relazione.RTF";
    ASSERT_TRUE(SaveReportFiles(save, report.string(), "ITA", dialogs));
    EXPECT_EQ(ReadAll(report), save.Body);
    EXPECT_EQ(ReadAll(m_dir / "Relazione_validazione.rtf"), save.Validation);
    EXPECT_TRUE(dialogs.Messages.empty());
    // Exactly two entries: the save leaves no working file beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 2);
}

TEST_F(ReportFilesDir, FailedWriteSaysSoAndLeavesNoFile)
{
    ReportSave save;
    save.Body = RtfHeader() + RtfFooter();
    save.IncludeFront = false;
    model::ScriptedDialogs dialogs;
    // The parent folder does not exist, so the write fails on every platform without touching
    // permissions.
    const fs::path report = m_dir / "no-such-folder" / "r.rtf";
    EXPECT_FALSE(SaveReportFiles(save, report.string(), "ENG", dialogs));
    // Stops the test here if there is no message, since the next check reads the first one.
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_NE(dialogs.Messages[0].Text.find("The file can not be saved " + report.string()),
              std::string::npos);
    // The recursive count also covers folders, so creating the absent parent would fail the test
    // too.
    EXPECT_EQ(
        std::distance(fs::recursive_directory_iterator(m_dir), fs::recursive_directory_iterator()),
        0);
}

} // namespace
