// The DOCX report's options window: its initial state, the "Geometria"
// group, reset, the export it runs and the work folder it cleans up.

#include "report/gui/RelazFrm.h"

#include "model/TextCodec.h"
#include "support/TestPictures.h"

#include "analysis/AnalysisTestModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

struct RelazFrmFixture : ::testing::Test {
    analysis_test::Project project;
    report::DocxExportState state;
    model::ScriptedDialogs dialogs;
    fs::path temp;
    std::vector<std::string> launched;

    void SetUp() override
    {
        // One folder per test: ctest runs the tests of this suite at once.
        temp = fs::path(testing::TempDir()) /
               (std::string("veltora-relazfrm-") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                std::to_string(getpid()));
        fs::remove_all(temp);
        fs::create_directories(temp);
        project.Session.TempFolder = temp.string();
        project.Session.ProgramFolder = VELTORA_BIN_DIR;
        analysis_test::BasicProject(project);
    }
    void TearDown() override { fs::remove_all(temp); }

    std::unique_ptr<report::RelazFrm> Open()
    {
        auto window = std::make_unique<report::RelazFrm>(project.Wall, project.Session, dialogs,
                                                         state, nullptr);
        window->SetLauncher([this](const std::string &program, const std::string &directive) {
            launched.push_back(program + " " + directive);
            return std::string();
        });
        return window;
    }

    static std::string Read(const fs::path &p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
};

TEST_F(RelazFrmFixture, OpensWithEveryOptionButTheValidationInAFreshPrivateFolder)
{
    auto w = Open();
    EXPECT_EQ(w->windowTitle(), "Relazione di Calcolo");
    EXPECT_EQ(w->ComboLing()->currentText(), "Relazione in Italiano");
    EXPECT_EQ(w->ComboLing()->count(), 2);
    EXPECT_TRUE(w->CheckPref()->isChecked());
    EXPECT_FALSE(w->Check1()->isChecked());
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE(w->Check2(k)->isChecked()) << k;
    for (int k = 1; k < 6; ++k)
        EXPECT_FALSE(w->Check2(k)->isEnabled()) << k;
    for (int k = 3; k <= 7; ++k)
        EXPECT_TRUE(w->Check(k)->isChecked()) << k;
    ASSERT_TRUE(w->HasWorkFolder());
    const fs::path folder(state.WorkFolder);
    EXPECT_EQ(folder.parent_path(), temp);
    EXPECT_EQ(folder.filename().string().rfind("veltora", 0), 0u);
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::others_all, fs::perms::none);
    w->grab().save(QString::fromStdString(testsupport::PicturePath("docx-options.png")));

    // A second window gets a folder of its own.
    auto other = Open();
    EXPECT_NE(state.WorkFolder, folder.string());
}

TEST_F(RelazFrmFixture, GeometryLeadsItsGroupAndResetClearsEverything)
{
    auto w = Open();
    w->Check2(0)->setChecked(false);
    w->CheckGeometryClicked();
    for (int k = 1; k < 6; ++k)
        EXPECT_FALSE(w->Check2(k)->isChecked()) << k;
    w->Check2(0)->setChecked(true);
    w->CheckGeometryClicked();
    for (int k = 1; k < 6; ++k)
        EXPECT_TRUE(w->Check2(k)->isChecked()) << k;

    w->ComboLing()->setCurrentIndex(1);
    w->ResetClicked();
    EXPECT_EQ(w->ComboLing()->currentIndex(), 0);
    EXPECT_FALSE(w->CheckPref()->isChecked());
    for (int k = 0; k < 6; ++k)
        EXPECT_FALSE(w->Check2(k)->isChecked()) << k;
    for (int k = 3; k <= 7; ++k)
        EXPECT_FALSE(w->Check(k)->isChecked()) << k;

    // Ok after the reset stores every option as 0: the directive names the
    // report and the front page only.
    dialogs.FileAnswers.push_back((temp / "relazione.docx").string());
    w->OkClicked();
    for (std::size_t i = 1; i < state.Options.size(); ++i)
        EXPECT_EQ(state.Options[i], 0) << i;
    EXPECT_EQ(model::SplitLines(Read(state.DirectivePath)).size(), 2u);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], std::string(VELTORA_BIN_DIR) + "/veltora-docx " + state.DirectivePath);
}

TEST_F(RelazFrmFixture, CancelledOrRefusedNamesExportNothing)
{
    auto w = Open();
    w->OkClicked(); // the dialog is cancelled
    dialogs.FileAnswers.push_back("*.docx");
    w->OkClicked();
    dialogs.FileAnswers.push_back((temp / "a\nb.docx").string());
    w->OkClicked();
    EXPECT_TRUE(launched.empty());
    EXPECT_FALSE(fs::exists(fs::path(state.WorkFolder) / "dir.txt"));
    ASSERT_EQ(dialogs.Messages.size(), 1u); // only the refused name is told
    EXPECT_NE(dialogs.Messages[0].Text.find("ritorno a capo"), std::string::npos);
    // The options were stored all the same.
    EXPECT_EQ(state.Options[3], 1);
    EXPECT_EQ(state.CsvHeaders.GeometryUnits, "[-];[m];[m];[m];[-];[-]");
}

TEST_F(RelazFrmFixture, SuccessIsToldOnlyWhenTheWriterFinished)
{
    auto w = Open();
    dialogs.FileAnswers.push_back((temp / "ok.docx").string());
    w->OkClicked();
    ASSERT_FALSE(dialogs.Messages.empty());
    EXPECT_EQ(dialogs.Messages.back().Text.rfind("Relazione Generata", 0), 0u);

    w->SetLauncher([](const std::string &, const std::string &) {
        return std::string("veltora-docx ha terminato con errore 1");
    });
    dialogs.FileAnswers.push_back((temp / "ko.docx").string());
    w->OkClicked();
    EXPECT_NE(dialogs.Messages.back().Text.find("Impossibile generare la relazione"),
              std::string::npos);
    EXPECT_EQ(dialogs.Messages.back().Icon, model::MsgIcon::Critical);

    // A writer that is not there is reported, not taken for a success.
    w->SetLauncher(report::RunDocxWriter);
    project.Session.ProgramFolder = (temp / "nowhere").string();
    dialogs.FileAnswers.push_back((temp / "missing.docx").string());
    w->OkClicked();
    EXPECT_NE(dialogs.Messages.back().Text.find("impossibile avviare"), std::string::npos);
}

TEST_F(RelazFrmFixture, ClosingDeletesTheExportAndItsFolderOnly)
{
    auto w = Open();
    dialogs.FileAnswers.push_back((temp / "r.docx").string());
    w->OkClicked();
    const fs::path folder(state.WorkFolder);
    EXPECT_TRUE(fs::exists(folder / "Tabella Solai.csv"));
    std::ofstream(temp / "keep.txt") << "the user's";
    w->reject();
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(fs::exists(temp / "keep.txt"));
}

TEST_F(RelazFrmFixture, TheRealWriterMakesTheReport)
{
    auto w = std::make_unique<report::RelazFrm>(
        project.Wall, project.Session, dialogs, state, [](const std::string &folder) {
            QImage image(64, 48, QImage::Format_RGB888);
            image.fill(Qt::darkCyan);
            for (const char *name : report::DocxPictureNames)
                image.save(QString::fromStdString(folder + "/" + name), "BMP");
        });
    w->SetLauncher(report::RunDocxWriter);
    const fs::path out = temp / "relazione parete.docx";
    dialogs.FileAnswers.push_back(out.string());
    w->OkClicked();
    EXPECT_TRUE(fs::exists(out));
    ASSERT_FALSE(dialogs.Messages.empty());
    EXPECT_EQ(dialogs.Messages.back().Text.rfind("Relazione Generata", 0), 0u)
        << dialogs.Messages.back().Text;
}

} // namespace
