// The DOCX report of the five-storey wall, from the options window with the
// main window's pictures to the file LibreOffice reads back.

#include "report/gui/RelazFrm.h"
#include "ui/gui/MainForm.h"

#include "analysis/AnalysisTestModel.h"
#include "support/LibreOffice.h"
#include "support/TestPictures.h"
#include "support/TextPieces.h"
#include "support/Waits.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

TEST(DocxEndToEnd, FiveStoreyWallReportHasItsFrontPagePicturesAndTables)
{
    QTemporaryDir dir;
    model::ScriptedDialogs dialogs;
    ui::MainFormOptions o;
    o.ShowSplash = false;
    o.SettingsFile = dir.filePath("settings.ini");
    o.ConfigFolder = dir.filePath("config");
    o.ProgramFolder = QStringLiteral(VELTORA_BIN_DIR);
    o.Dialogs = &dialogs;
    o.OpenUrl = [](const QUrl &) { return true; };
    ui::MainForm form(o);
    analysis_test::Project p;
    analysis_test::FiveStoreyProject(p);
    analysis_test::LinkArchives(p);
    ui::AppState &s = form.state();
    s.Wall = p.Wall;
    s.Archives = p.Archives;
    s.Session.TempFolder = dir.path().toStdString();

    report::RelazFrm window(s.Wall, s.Session, dialogs, s.Docx, form.DocxPictures());
    const fs::path out = fs::path(dir.path().toStdString()) / "relazione cinque piani.docx";
    dialogs.FileAnswers.push_back(out.string());
    window.OkClicked();
    // The writer runs on its own; its end is told through the window's events.
    ASSERT_TRUE(testsupport::WaitUntil([&window] { return !window.WriterRunning(); }));
    ASSERT_FALSE(dialogs.Messages.empty());
    ASSERT_EQ(dialogs.Messages.back().Text.rfind("Relazione Generata", 0), 0u)
        << dialogs.Messages.back().Text;

    const fs::path folder(s.Docx.WorkFolder);
    for (const char *name : report::DocxPictureNames)
        EXPECT_GT(fs::file_size(folder / name), 10000u) << name;

    if (!testsupport::LibreOfficeInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    const std::string profile = dir.filePath("profile").toStdString();
    const std::string outDir = dir.path().toStdString();
    ASSERT_EQ(testsupport::RunLibreOffice(profile, {"--convert-to", "txt:Text (encoded):UTF8",
                                                    "--outdir", outDir, out.string()}),
              0);
    const std::string text =
        testsupport::ReadFileBytes(fs::path(outDir) / "relazione cinque piani.txt");
    for (const char *expected :
         {"RELAZIONE DI CALCOLO", "Figura 1: Parete 3D", "Figura 2: Prospetto Frontale",
          "Figura 3: Prospetto Laterale", "Tabella Geometria", "Tabella Apertura",
          "Tabella Tiranti", "Tabella Solai", "num. aperture", "cop.",
          // The Greek column titles as every reader shows them: psi with its
          // index 2 (slabs), epsilon (ties).
          "\xCF\x88"
          "2",
          "\xCE\xB5"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    EXPECT_EQ(text.find("psi2"), std::string::npos);
    EXPECT_EQ(text.find("immagine non disponibile"), std::string::npos);

    ASSERT_EQ(testsupport::RunLibreOffice(
                  profile, {"--convert-to", "pdf", "--outdir", outDir, out.string()}),
              0);
    const fs::path pdf = fs::path(outDir) / "relazione cinque piani.pdf";
    const std::string bytes = testsupport::ReadFileBytes(pdf);
    std::size_t images = 0;
    for (std::size_t at = 0; (at = bytes.find("/Subtype/Image", at)) != std::string::npos; ++at)
        ++images;
    EXPECT_EQ(images, 3u);
    fs::copy_file(pdf, testsupport::PicturePath("docx-five-storey.pdf"),
                  fs::copy_options::overwrite_existing);
}

} // namespace
