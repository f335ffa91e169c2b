// The DOCX report of the five-storey wall, from the options window with the
// main window's pictures to the file LibreOffice reads back, for each of the
// window's report languages.

#include "report/gui/RelazFrm.h"
#include "ui/gui/MainForm.h"

#include "analysis/AnalysisTestModel.h"
#include "support/LibreOffice.h"
#include "support/PdfPages.h"
#include "support/TestPictures.h"
#include "support/TextPieces.h"
#include "support/Waits.h"

#include "support/RunProgram.h"
#include <QComboBox>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace
{

namespace fs = std::filesystem;
using testsupport::RunProgram;

// The item of the window's language box and the name of its case.
struct ReportLanguage {
    // Index passed to setCurrentIndex, so it must follow the order of the items in the window's
    // language box.
    int Item;
    // Ends up in the GoogleTest case name, where only letters, digits and underscores are allowed,
    // and in the names of the files kept from the run.
    const char *Name;
};

// GoogleTest finds this through the namespace of the type, so it has to stay beside
// ReportLanguage; without it a failure would print the raw bytes of the struct.
void PrintTo(const ReportLanguage &language, std::ostream *out)
{
    *out << language.Name;
}

class DocxEndToEnd : public ::testing::TestWithParam<ReportLanguage>
{
};

TEST_P(DocxEndToEnd, FiveStoreyWallReportHasItsFrontPagePicturesAndTables)
{
    const ReportLanguage language = GetParam();
    // Declared first and so destroyed last: the folder outlives the form and the window, then goes
    // with everything written into it.
    QTemporaryDir dir;
    // Must outlive the form and the window, which are both handed this object.
    model::ScriptedDialogs dialogs;
    ui::MainFormOptions o;
    o.ShowSplash = false;
    o.SettingsFile = dir.filePath("settings.ini");
    o.ConfigFolder = dir.filePath("config");
    o.ProgramFolder = QStringLiteral(VELTORA_BIN_DIR);
    o.Dialogs = &dialogs;
    // Reports success without opening anything, so the test never starts a browser.
    o.OpenUrl = [](const QUrl &) { return true; };
    ui::MainForm form(o);
    analysis_test::Project p;
    analysis_test::FiveStoreyProject(p);
    // Done before the wall and the archives are copied into the form's state, so the state
    // receives the linked data.
    analysis_test::LinkArchives(p);
    ui::AppState &s = form.state();
    s.Wall = p.Wall;
    s.Archives = p.Archives;
    s.Session.TempFolder = dir.path().toStdString();

    report::RelazFrm window(s.Wall, s.Session, dialogs, s.Docx, form.DocxPictures());
    window.ComboLing()->setCurrentIndex(language.Item);
    const fs::path out = fs::path(dir.path().toStdString()) / "relazione cinque piani.docx";
    // The answer is queued before OkClicked, because nobody is there to pick a file when the
    // window asks for one.
    dialogs.FileAnswers.push_back(out.string());
    window.OkClicked();
    // The writer runs on its own; its end is told through the window's events.
    ASSERT_TRUE(testsupport::WaitUntil([&window] { return !window.WriterRunning(); }));
    // Guards the calls to back() below, which are undefined on an empty list.
    ASSERT_FALSE(dialogs.Messages.empty());
    // rfind with position 0 only tries the start of the string, so this means "begins with" and
    // allows further text after it.
    ASSERT_EQ(dialogs.Messages.back().Text.rfind("Relazione Generata", 0), 0u)
        << dialogs.Messages.back().Text;

    const fs::path folder(s.Docx.WorkFolder);
    // A missing file makes file_size throw, and one of 10000 bytes or less fails, so a picture
    // that is absent or nearly empty is noticed.
    for (const char *name : report::DocxPictureNames)
        EXPECT_GT(fs::file_size(folder / name), 10000u) << name;

    // What comes before needs no LibreOffice and has been checked by now; only reading the file
    // back is skipped.
    if (!testsupport::LibreOfficeInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    // A profile inside the temporary folder keeps the conversions apart from the user's own
    // LibreOffice settings.
    const std::string profile = dir.filePath("profile").toStdString();
    const std::string outDir = dir.path().toStdString();
    ASSERT_EQ(testsupport::RunLibreOffice(profile, {"--convert-to", "txt:Text (encoded):UTF8",
                                                    "--outdir", outDir, out.string()}),
              0);
    // LibreOffice keeps the base name of the document and changes only the extension.
    const std::string text =
        testsupport::ReadFileBytes(fs::path(outDir) / "relazione cinque piani.txt");
    // Every table has its column titles and units, whichever the language.
    for (const char *expected :
         {"RELAZIONE DI CALCOLO", "Figura 1: Parete 3D", "Figura 2: Prospetto Frontale",
          "Figura 3: Prospetto Laterale", "Tabella Geometria", "Tabella Apertura",
          "Tabella Tiranti", "Tabella Solai", "num. aperture", "altezza fascia inferiore",
          "spess. nerv", "G1k", "[kN/m2]", "cop.",
          // The Greek column titles as every reader shows them: psi with its
          // index 2 (slabs), epsilon (ties).
          "\xCF\x88"
          "2",
          "\xCE\xB5"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // Neither the spelled-out psi2 nor the text that stands in for an unavailable picture may
    // show.
    EXPECT_EQ(text.find("psi2"), std::string::npos);
    EXPECT_EQ(text.find("immagine non disponibile"), std::string::npos);

    ASSERT_EQ(testsupport::RunLibreOffice(
                  profile, {"--convert-to", "pdf", "--outdir", outDir, out.string()}),
              0);
    const fs::path pdf = fs::path(outDir) / "relazione cinque piani.pdf";
    const std::string bytes = testsupport::ReadFileBytes(pdf);
    std::size_t images = 0;
    // Image streams keep their dictionaries readable in the raw PDF, so counting this key counts
    // the images. Moving on by one byte after each match lets the search go forward.
    for (std::size_t at = 0; (at = bytes.find("/Subtype/Image", at)) != std::string::npos; ++at)
        ++images;
    EXPECT_EQ(images, 3u);
    // Copied out of the temporary folder, which is deleted at the end of the test; overwriting
    // lets the test run again over an earlier result.
    fs::copy_file(
        pdf, testsupport::PicturePath(std::string("docx-five-storey-") + language.Name + ".pdf"),
        fs::copy_options::overwrite_existing);

    // The tie-rods' fifteen titled columns need a landscape page; the
    // other tables stand on portrait pages.
    const fs::path layout = fs::path(outDir) / "layout.txt";
    ASSERT_EQ(RunProgram({"pdftotext", "-layout", pdf.string(), layout.string()}), 0);
    const std::vector<std::string> pages =
        testsupport::SplitPages(testsupport::ReadFileBytes(layout));
    std::map<int, bool> landscape =
        testsupport::LandscapePages(pdf, pages.size(), fs::path(outDir) / "sizes.txt");
    for (const char *name : report::DocxTableNames) {
        // The table's title is its file name without the extension, and the same text is looked
        // for on the pages.
        const std::string title = fs::path(name).stem().string();
        const int page = testsupport::PageHolding(pages, title);
        // Must stop before the map is read: operator[] would add an unknown page as not landscape,
        // and the check below could then pass for a table that was never found.
        ASSERT_GT(page, 0) << title;
        EXPECT_EQ(landscape[page], title == "Tabella Tiranti") << title;
        // For a person to look at.
        RunProgram({"pdftoppm", "-r", "60", "-png", "-singlefile", "-f", std::to_string(page), "-l",
                    std::to_string(page), pdf.string(),
                    testsupport::PicturePath(std::string("docx-five-storey-") + language.Name +
                                             "-" + title)});
    }
}

INSTANTIATE_TEST_SUITE_P(ReportLanguages, DocxEndToEnd,
                         ::testing::Values(ReportLanguage{0, "Italian"},
                                           ReportLanguage{1, "English"}),
                         [](const ::testing::TestParamInfo<ReportLanguage> &info) {
                             // Names the cases Italian and English in place of GoogleTest's
                             // running numbers.
                             return std::string(info.param.Name);
                         });

} // namespace
