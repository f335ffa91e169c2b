// The older report of the analysed one-storey wall, saved with its front
// page and validation text, read back by LibreOffice: titles, numbers and
// every picture must be found there.

#include "legacy_report/gui/FormReport.h"

#include "report/ReportTestSupport.h"
#include "support/LibreOffice.h"
#include "support/TestPictures.h"
#include "support/TextPieces.h"

#include <QCheckBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{

namespace fs = std::filesystem;
TEST(LegacyReportEndToEnd, SavedReportIsReadWithItsPicturesByLibreOffice)
{
    analysis_test::Project p;
    ASSERT_TRUE(report_test::AnalysedOneStorey(p, "ITA"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The space in the name also checks that the path survives as a single argument on its way to
    // LibreOffice.
    const fs::path out = fs::path(dir.path().toStdString()) / "relazione legacy.rtf";
    report::ReportContext ctx = report_test::ContextOf(p);
    {
        // The opener only answers true, so no program starts on the test machine. The window lives
        // in its own block and is gone before the file is read.
        legacy_report::FormReport window(ctx, nullptr, [](const std::string &) { return true; });
        p.Dialogs.FileAnswers.push_back(out.string());
        window.includeValidation()->setChecked(true);
        // Calls the save handler directly; the window is never shown.
        window.Command2_Click();
    }
    ASSERT_TRUE(fs::exists(out));

    // Comes after the check on the file, so saving is still tested on a machine without
    // LibreOffice.
    if (!testsupport::LibreOfficeInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    // A profile of its own keeps the conversion apart from the user's settings and from a
    // LibreOffice already running.
    const std::string profile = dir.filePath("profile").toStdString();
    const std::string outDir = dir.path().toStdString();
    ASSERT_EQ(testsupport::RunLibreOffice(profile, {"--convert-to", "txt:Text (encoded):UTF8",
                                                    "--outdir", outDir, out.string()}),
              0);
    // The converter keeps the base name of its input and changes only the extension.
    const std::string text = testsupport::ReadFileBytes(fs::path(outDir) / "relazione legacy.txt");
    // Table cells come out separated by tabs, so a whole row can be matched with its numbers in
    // order.
    for (const char *expected :
         {"RELAZIONE DI CALCOLO", "Normativa di Riferimento", "Località: Foligno",
          "Periodo di ritorno per lo SLV (Tr): 475 anni", "Tipologia muraria: Muratura in mattoni",
          "1\t18.00\t888.889\t22.222", "Geometria delle pareti:", "1\t5.00\t3.0\t0.50",
          "Carichi sulle pareti ortogonali:", "Cinematismo n°: 1",
          "VALIDAZIONE DEL CODICE DI CALCOLO"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;

    ASSERT_EQ(testsupport::RunLibreOffice(
                  profile, {"--convert-to", "pdf", "--outdir", outDir, out.string()}),
              0);
    const fs::path pdf = fs::path(outDir) / "relazione legacy.pdf";
    const std::string bytes = testsupport::ReadFileBytes(pdf);
    std::size_t images = 0;
    // The step of one past each hit is needed, or find would return the same place for ever.
    for (std::size_t at = 0; (at = bytes.find("/Subtype/Image", at)) != std::string::npos; ++at)
        ++images;
    // The spectra, the PGA chart, the wall and each mechanism.
    EXPECT_EQ(images, static_cast<std::size_t>(3 + p.State.MechCount));
    // Copied out because the temporary folder vanishes at the end of the test; a copy from an
    // earlier run is replaced.
    fs::copy_file(pdf, testsupport::PicturePath("legacy-report.pdf"),
                  fs::copy_options::overwrite_existing);
}

} // namespace
