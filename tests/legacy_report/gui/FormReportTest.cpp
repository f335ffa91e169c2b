// The older report window on the analysed one-storey wall: what it shows,
// what "Salva" writes and hands to the user's program, and what a cancelled
// or failed save leaves behind.

#include "legacy_report/gui/FormReport.h"

#include "report/ReportTestSupport.h"
#include "report/RtfRuns.h"
#include "support/TestPictures.h"
#include "support/TextPieces.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{

using legacy_report::FormReport;
namespace fs = std::filesystem;

// Each test gets its own analysed project, an empty temporary folder and an empty list of opened
// paths. The windows are locals of the test bodies, so they are gone before the dialogs and the
// list they report to.
class FormReportTest : public ::testing::Test
{
  protected:
    // A failed ASSERT here keeps the test body from running. At least one mechanism is required,
    // otherwise the picture count and the check on the current mechanism would prove little.
    // Messages left by the analysis are dropped last, because the tests count messages from zero.
    void SetUp() override
    {
        ASSERT_TRUE(report_test::AnalysedOneStorey(m_p, "ITA"));
        ASSERT_GT(m_p.State.MechCount, 0);
        ASSERT_TRUE(m_dir.isValid());
        m_p.Dialogs.Messages.clear();
    }

    // Stands in for the program that opens the saved file: it notes the path and answers with the
    // given result, so false plays a program that does not start. The returned function keeps a
    // pointer to the fixture and must not outlive it.
    legacy_report::DocumentOpener Recorder(bool result = true)
    {
        return [this, result](const std::string &path) {
            m_opened.push_back(path);
            return result;
        };
    }
    fs::path Dir() const { return fs::path(m_dir.path().toStdString()); }

    analysis_test::Project m_p;
    QTemporaryDir m_dir;
    std::vector<std::string> m_opened;
};

TEST_F(FormReportTest, OpensWithTheWholeReportAndItsPictures)
{
    // Taken before the window exists, because building the preview draws every mechanism and must
    // leave the user's selected one as it was.
    const std::int16_t current = m_p.State.CurrentMech;
    report::ReportContext ctx = report_test::ContextOf(m_p);
    FormReport window(ctx, nullptr, Recorder());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Preview-Relazione"));
    EXPECT_TRUE(window.includeFront()->isChecked());
    EXPECT_FALSE(window.includeValidation()->isChecked());
    EXPECT_EQ(window.saveButton()->text(), QStringLiteral("Salva"));
    EXPECT_EQ(window.closeButton()->text(), QStringLiteral("Chiudi"));
    EXPECT_FALSE(window.templates().Front.empty());
    const QString text = window.preview()->document()->toPlainText();
    for (const char *title :
         {"Normativa di Riferimento", "Parametri sismici",
          "Geometria delle pareti:", "Carichi sulle pareti ortogonali:", "Cinematismo n°: 1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(title))) << title;
    // The spectra, the PGA chart, the wall and every mechanism: each drawn in
    // memory at its own marker, nothing left of the markers.
    EXPECT_EQ(text.count(QChar::ObjectReplacementCharacter), 3 + m_p.State.MechCount);
    EXPECT_FALSE(text.contains(QStringLiteral("$leg")));
    EXPECT_FALSE(text.contains(QChar(0x00E7)));
    EXPECT_FALSE(text.contains(QChar(0x00A7)));
    // Looks in the shared system temp folder, so a file of that name left there by anything else
    // fails the test too.
    EXPECT_FALSE(QDir::temp().exists(QStringLiteral("ImgNodRel.bmp")));
    EXPECT_TRUE(m_p.Dialogs.Messages.empty());
    EXPECT_EQ(m_p.State.CurrentMech, current);
    // A fixed size keeps the stored picture comparable from run to run.
    window.resize(900, 700);
    window.grab().save(QString::fromStdString(testsupport::PicturePath("legacy-report.png")));
}

TEST_F(FormReportTest, CancelledSaveWritesNothingThenSaveWritesOpensAndSaysSo)
{
    report::ReportContext ctx = report_test::ContextOf(m_p);
    FormReport window(ctx, nullptr, Recorder());
    window.show();
    window.saveButton()->click(); // the dialog answers nothing: cancelled
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.reportFilePath().empty());
    EXPECT_TRUE(m_opened.empty());
    EXPECT_TRUE(m_p.Dialogs.Messages.empty());
    EXPECT_TRUE(fs::is_empty(Dir()));

    const fs::path report = Dir() / "Verifica_cinematismi.rtf";
    // Queued only now, so that the first click found no answer and counted as cancelled. The same
    // window is then used again, which shows that a cancelled save does not spoil the next one.
    m_p.Dialogs.FileAnswers.push_back(report.string());
    window.includeValidation()->setChecked(true);
    window.saveButton()->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.reportFilePath(), report.string());
    // The whole list is compared: the file must be opened exactly once, and under the path the
    // user chose.
    ASSERT_EQ(m_opened, std::vector<std::string>{report.string()});
    ASSERT_EQ(m_p.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(m_p.Dialogs.Messages[0].Text, "Relazione Generata");
    EXPECT_EQ(m_p.Dialogs.Messages[0].Icon, model::MsgIcon::Information);
    EXPECT_EQ(m_p.Dialogs.Messages[0].Title, "Veltora");
    // One file: front page, body, validation text, in this order.
    const std::string saved = testsupport::ReadFileBytes(report);
    const std::size_t front = saved.find("RELAZIONE DI CALCOLO");
    const std::size_t body = saved.find("Normativa di Riferimento");
    const std::size_t validation = saved.find("VALIDAZIONE DEL CODICE DI CALCOLO");
    // A text that is not found gives npos, the largest value, so the order checks alone could
    // mislead. With the front page found, a missing body still passes the first comparison but
    // fails the second, and a missing validation text is caught by its own check.
    ASSERT_NE(front, std::string::npos);
    EXPECT_LT(front, body);
    EXPECT_LT(body, validation);
    EXPECT_NE(validation, std::string::npos);
    EXPECT_NE(saved.find("\\pngblip"), std::string::npos);
    EXPECT_EQ(saved.find("$leg"), std::string::npos);
    // The validation text belongs inside the one report, so no second file may appear beside it.
    EXPECT_FALSE(fs::exists(Dir() / "Verifica_cinematismi_validazione.rtf"));
}

TEST_F(FormReportTest, FailuresAreToldAndNothingIsClaimed)
{
    report::ReportContext ctx = report_test::ContextOf(m_p);
    {
        // The file cannot be written: the window stays, nothing is opened.
        FormReport window(ctx, nullptr, Recorder());
        window.show();
        // The folder "missing" is never created, so the file cannot be opened for writing whatever
        // the user's rights are.
        m_p.Dialogs.FileAnswers.push_back((Dir() / "missing" / "r.rtf").string());
        window.saveButton()->click();
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(m_opened.empty());
        ASSERT_EQ(m_p.Dialogs.Messages.size(), 1u);
        // A match at position 0 means the message starts with these words; what follows them is
        // left open.
        EXPECT_EQ(m_p.Dialogs.Messages[0].Text.rfind("Impossibile salvare il file", 0), 0u);
    }
    // Both windows report to the same dialogs, so the count has to start again from zero.
    m_p.Dialogs.Messages.clear();
    {
        // Saved, but the user's program cannot be started.
        FormReport window(ctx, nullptr, Recorder(false));
        const fs::path file = Dir() / "r.rtf";
        m_p.Dialogs.FileAnswers.push_back(file.string());
        // Without the front page the file must still begin with the RTF header, or no reader would
        // take it for RTF.
        window.includeFront()->setChecked(false);
        window.saveButton()->click();
        EXPECT_EQ(testsupport::ReadFileBytes(file).rfind(report::RtfHeader(), 0), 0u);
        // The order matters: first the failed opening, then the notice that the report was made,
        // since the file itself was saved.
        ASSERT_EQ(m_p.Dialogs.Messages.size(), 2u);
        EXPECT_EQ(m_p.Dialogs.Messages[0].Text, "Impossibile aprire il file " + file.string());
        EXPECT_EQ(m_p.Dialogs.Messages[1].Text, "Relazione Generata");
    }
}

TEST_F(FormReportTest, ResizingKeepsTwoThirdsAndTheUsersChoices)
{
    report::ReportContext ctx = report_test::ContextOf(m_p);
    FormReport window(ctx, nullptr, Recorder());
    window.show();
    // Measured after the window is shown, since the limits below are fractions of this size.
    const QSize loaded = window.size();
    window.includeFront()->setChecked(false);
    window.includeValidation()->setChecked(true);
    window.resize(100, loaded.height());
    // Two thirds of the loaded width, cut to a whole pixel: 1000 would give 666. The 100 asked for
    // is below that, so the window stops at the limit while the height stays as it was.
    EXPECT_EQ(window.width(), static_cast<int>(loaded.width() / 1.5));
    EXPECT_EQ(window.height(), loaded.height());
    window.resize(loaded.width() + 50, 10);
    EXPECT_EQ(window.height(), static_cast<int>(loaded.height() / 1.5));
    EXPECT_FALSE(window.includeFront()->isChecked());
    EXPECT_TRUE(window.includeValidation()->isChecked());
}

TEST_F(FormReportTest, FrontPageOnlyForTheItalianEditionsInItalianOrEnglish)
{
    struct Case {
        const char *Edition, *Language;
        bool Front;
    };
    // The second case fails on the edition alone and the third on the language alone, so each
    // condition is tested by itself.
    for (const Case &c :
         {Case{"NTC08", "ENG", true}, Case{"EC8", "ITA", false}, Case{"NTC18", "DEU", false}}) {
        // Edition and language are set before the context and the window are built, because the
        // window already holds its templates once constructed.
        m_p.Session.CodeEdition = c.Edition;
        m_p.Session.UiLanguage = c.Language;
        report::ReportContext ctx = report_test::ContextOf(m_p);
        FormReport window(ctx, nullptr, Recorder());
        EXPECT_EQ(!window.templates().Front.empty(), c.Front) << c.Edition << c.Language;
        EXPECT_FALSE(window.templates().Validation.empty());
        EXPECT_TRUE(m_p.Dialogs.Messages.empty()) << c.Edition << c.Language;
        // Any language but Italian writes the English chapters.
        EXPECT_EQ(window.preview()->document()->toPlainText().contains(
                      QStringLiteral("Seismic parameters")),
                  std::string(c.Language) != "ITA");
    }
}

} // namespace
