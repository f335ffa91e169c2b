// The report preview on the analysed one-storey wall: what it shows, what
// Save writes, and what cancelling and closing leave behind.

#include "report/gui/ReportPreview.h"
#include "report/gui/ReportPictureDrawer.h"

#include "analysis/AnalysisRun.h"
#include "report/ReportTestSupport.h"
#include "support/TestPictures.h"
#include "support/TextPieces.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{

using namespace report;
namespace fs = std::filesystem;

// Drives the report preview from construction to the saved files, over a one-storey wall that is
// analysed afresh for each test. A test makes a context from the project, a picture drawer on that
// context and a preview on both, in that order because each takes the one before. It then reads
// the preview's document or saves it into m_dir. The project stands in for the user: FileAnswers
// holds the paths its file dialog will give, Messages collects what the user was told.
class ReportPreviewTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // If the analysis fails, this leaves SetUp at once and gtest skips the test body, so no
        // test runs on a wall without results.
        ASSERT_TRUE(report_test::AnalysedOneStorey(m_p, "ITA"));
        // The process id keeps test programs that run at the same time out of each other's folder.
        m_dir = fs::temp_directory_path() / ("veltora-preview-" + std::to_string(::getpid()));
        // Tests of one process share this path, and one test counts the entries in it, so it must
        // start empty.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    analysis_test::Project m_p;
    fs::path m_dir;
};

TEST_F(ReportPreviewTest, ShowsTheBodyWithItsPicturesAndSavesFrontPageAndValidation)
{
    ReportContext ctx = report_test::ContextOf(m_p);
    ReportPictureDrawer drawer(ctx);
    ReportPreview preview(ctx, drawer, DefaultResultChapters());
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Preview-Relazione"));
    EXPECT_TRUE(preview.includeFront()->isChecked());
    EXPECT_FALSE(preview.includeValidation()->isChecked());
    const QString text = preview.preview()->document()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Normativa di Riferimento")));
    EXPECT_TRUE(text.contains(QStringLiteral("Figura: 1 - Spettro di Risposta di Progetto")));
    // The spectrum is drawn; the placeholder is gone from the preview.
    EXPECT_FALSE(text.contains(QStringLiteral("$imm01$")));
    // Qt puts this character into the plain text where an inline image stands, so finding one
    // shows that a picture got in.
    EXPECT_TRUE(text.contains(QChar::ObjectReplacementCharacter));
    EXPECT_TRUE(m_p.Dialogs.Messages.empty());
    preview.resize(900, 700);
    preview.grab().save(QString::fromStdString(testsupport::PicturePath("report-preview.png")));

    // Cancelling the save dialog writes nothing and keeps the window.
    preview.show();
    // No path is queued in FileAnswers yet, so the file dialog comes back as cancelled.
    preview.saveButton()->click();
    EXPECT_TRUE(preview.isVisible());
    EXPECT_TRUE(preview.savedPath().empty());
    // A default-constructed directory_iterator is the end, so the distance is the number of
    // entries in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 0);

    const fs::path report = m_dir / "Verifica_cinematismi.rtf";
    m_p.Dialogs.FileAnswers.push_back(report.string());
    preview.includeValidation()->setChecked(true);
    preview.saveButton()->click();
    EXPECT_FALSE(preview.isVisible());
    EXPECT_EQ(preview.savedPath(), report.string());
    const std::string saved = testsupport::ReadFileBytes(report);
    EXPECT_NE(saved.find("RELAZIONE DI CALCOLO"), std::string::npos);
    // Checks the order in the file: the front page has to come before the first heading of the
    // body.
    EXPECT_LT(saved.find("RELAZIONE DI CALCOLO"), saved.find("Normativa di Riferimento"));
    EXPECT_NE(saved.find("\\pngblip"), std::string::npos);
    EXPECT_EQ(saved.find("$imm"), std::string::npos);
    // The validation file takes its name from the chosen one, with _validazione before the
    // extension, and holds the template byte for byte.
    EXPECT_EQ(testsupport::ReadFileBytes(m_dir / "Verifica_cinematismi_validazione.rtf"),
              preview.templates().Validation);
}

// The report opens at its first line, however long it is, and its Greek
// letters read as such.
TEST_F(ReportPreviewTest, OpensAtTheTopWithItsGreekLetters)
{
    ReportContext ctx = report_test::ContextOf(m_p);
    ReportPictureDrawer drawer(ctx);
    ReportPreview preview(ctx, drawer, DefaultResultChapters());
    preview.resize(838, 569);
    preview.show();
    // Lets the pending show and layout events run, so that the scroll bar has its real range
    // before it is read.
    QApplication::processEvents();
    QTextEdit &view = *preview.preview();
    // A range above 0 proves that the report is longer than the window; without it the value of 0
    // below would prove nothing.
    EXPECT_GT(view.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
    EXPECT_EQ(view.textCursor().position(), 0);
    const QString text = view.document()->toPlainText();
    // Gamma of the masonry's weight and alpha of the collapse multiplier.
    EXPECT_TRUE(text.contains(QStringLiteral("Peso specifico \u03B3")));
    EXPECT_TRUE(text.contains(QStringLiteral("orizzontali \u03B1")));
    // A question mark is what a failed character conversion usually leaves behind, and the report
    // text has none of its own.
    EXPECT_FALSE(text.contains(QChar(u'?')));
}

TEST_F(ReportPreviewTest, MissingTemplatesAreToldAndTheBodyCanStillBeSaved)
{
    m_p.Session.ProgramFolder = m_dir.string(); // no Data folder there
    ReportContext ctx = report_test::ContextOf(m_p);
    ReportPictureDrawer drawer(ctx);
    ReportPreview preview(ctx, drawer, DefaultResultChapters());
    // Both missing templates are named in one message, not in one each.
    ASSERT_EQ(m_p.Dialogs.Messages.size(), 1u);
    EXPECT_NE(m_p.Dialogs.Messages[0].Text.find("Front_VELTORA_ITA18.rtf"), std::string::npos);
    EXPECT_NE(m_p.Dialogs.Messages[0].Text.find("Validazione_veltora.rtf"), std::string::npos);
    const fs::path report = m_dir / "r.rtf";
    m_p.Dialogs.FileAnswers.push_back(report.string());
    preview.includeValidation()->setChecked(true);
    preview.Save();
    const std::string saved = testsupport::ReadFileBytes(report);
    EXPECT_NE(saved.find("Parametri sismici di Progetto"), std::string::npos);
    // The box is ticked, yet no second file appears, as there is no template to write into it.
    EXPECT_FALSE(fs::exists(m_dir / "r_validazione.rtf"));
}

TEST_F(ReportPreviewTest, ReopeningNumbersTheFiguresFromOneAgain)
{
    ReportContext ctx = report_test::ContextOf(m_p);
    ReportPictureDrawer drawer(ctx);
    std::string first;
    {
        // The inner scope closes the first preview before the second one opens on the same drawer,
        // so a figure count carried over would show.
        ReportPreview preview(ctx, drawer, DefaultResultChapters());
        first = preview.preview()->document()->toPlainText().toStdString();
    }
    ReportPreview again(ctx, drawer, DefaultResultChapters());
    EXPECT_EQ(again.preview()->document()->toPlainText().toStdString(), first);
    // Keeps the comparison from passing on two empty texts, and shows that the numbering does run
    // on to a fifth figure.
    EXPECT_NE(first.find("Figura: 5 - Prospetto della parete n° 1"), std::string::npos);
}

} // namespace
