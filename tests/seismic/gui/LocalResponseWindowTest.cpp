// The local seismic response window: reading a spectrum file per limit
// state, the fit shown in the boxes, the step buttons, the plot, OK, and the
// file dialogs through the program's dialog interface.

#include "seismic/gui/LocalResponseWindow.h"

#include "model/RegularFile.h"
#include "support/Keys.h"
#include "support/TestPictures.h"
#include "support/Waits.h"
#include "texts/UiTexts.h"
#include "ui/gui/QtDialogs.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>

namespace
{

using seismic::LocalResponseWindow;

// Googletest builds a new fixture for every test, so the seismic state, the scripted dialogs and
// the temporary folder never carry over. Within one test the state is shared: a second window
// built from Context() sees what an earlier one confirmed. Tests queue file paths in FileAnswers
// and button answers in Answers, click, then inspect Messages and FileTitles.
struct LocalResponseFixture : ::testing::Test {
    QTemporaryDir dir;
    seismic::SeismicState seismic;
    model::Session session;
    texts::UiTexts texts;
    model::ScriptedDialogs dialogs;

    void SetUp() override
    {
        session.DecimalSeparator = ',';
        texts::LoadUiTexts(texts, "ITA", "NTC08");
        session.CodeEdition = "NTC08";
        // The limit state sets go into the work block, the same one the tests read back after OK,
        // and not into a confirmed input.
        seismic::NtcSeismicBlock &w = seismic.NtcInputWork;
        w.SlvSet = {10, 475, 0.3f, 0.25f, 2.5f, 0.15f, 0.5f, 2.0f, 1.0f};
        w.SldSet = {63, 50, 0.25f, 0.1f, 2.4f, 0.12f, 0.4f, 1.8f, 1.0f};
        w.TE = 5.0f;
        w.TF = 10.0f;
        w.T1 = 0.3f;
        hazard::SiteHazardRecord &h = seismic.RslHazardCopy;
        // Index 2 of the hazard record goes with SLV and index 1 with SLD: the S, TB and TC given
        // here repeat those of SlvSet (1.0, 0.15, 0.5) and SldSet (1.0, 0.12, 0.4). Change both
        // places together, or the site record and the work block disagree.
        h.SetS(2, 1.0);
        h.SetTB(2, 0.15);
        h.SetTC(2, 0.5);
        h.SetS(1, 1.0);
        h.SetTB(1, 0.12);
        h.SetTC(1, 0.4);
    }

    // Call this before building the window whose texts are to be in the new language. The
    // session's language and the loaded texts must change together, since the window is given
    // both.
    void Language(const char *language)
    {
        session.UiLanguage = language;
        texts::LoadUiTexts(texts, language, "NTC08");
    }

    LocalResponseWindow::Context Context() { return {seismic, session, texts, dialogs}; }

    // Writes into the test's temporary folder and returns the full path, ready to be a dialog
    // answer. A name used twice overwrites the earlier file.
    std::string File(const char *name, const std::string &text)
    {
        const std::string path = dir.filePath(name).toStdString();
        // Binary mode keeps the line ends exactly as the text has them, CR LF or LF. The unnamed
        // stream is destroyed at the end of this statement, so the file is flushed and closed
        // before its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Peak 0.75 g at 0.2 s on a plateau to 0.6 s, then below the code's
    // branches of TC 0.6 s: S 1.2, TB 0.20, TC 0.60 (as in the core test).
    static std::string SlvSpectrum()
    {
        std::string text;
        // 81 points in steps of 0.05 s, from 0 to 4 s; the reading test counts on this number.
        for (int i = 0; i <= 80; ++i) {
            const float T = 0.05f * static_cast<float>(i);
            float v;
            // The limits sit slightly off the grid points 0.2 and 0.6, so float rounding of 0.05 x
            // i cannot move a point to another branch. T = 0.15 gives 0.25 + 0.5 x 0.75 = 0.625, T
            // = 0.2 the single peak 0.75, and T = 0.25 to 0.6 the plateau 0.74. The two falling
            // branches meet at 2 s, both giving 0.2205.
            if (T < 0.199f)
                v = 0.25f + 0.5f * T / 0.2f;
            else if (T <= 0.601f)
                v = T > 0.2001f ? 0.74f : 0.75f;
            else if (T < 2.0f)
                v = 0.98f * 0.45f / T;
            else
                v = 0.98f * 0.9f / (T * T);
            text += std::to_string(T) + "  " + std::to_string(v) + "\r\n";
        }
        return text;
    }
};

TEST_F(LocalResponseFixture, ReadingAFileFitsAndShowsItsShape)
{
    LocalResponseWindow w(Context());
    EXPECT_EQ(w.windowTitle(), "RSL");
    EXPECT_EQ(w.ReadButton(0)->text(), "Leggi file SLV");
    // Before a file is read there is no fit to adjust, so all four SLV step buttons start
    // disabled.
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(w.StepButton(0, k)->isEnabled());

    dialogs.FileAnswers = {File("slv.txt", SlvSpectrum())};
    w.ReadButton(0)->click();
    EXPECT_TRUE(dialogs.Messages.empty());
    // Boxes 0 to 2 hold S, TB and TC of SLV; boxes 3 to 5 follow for SLD. They show a point and
    // three decimals even though the session's separator is a comma.
    EXPECT_EQ(w.Box(0)->text(), "1.200");
    EXPECT_EQ(w.Box(1)->text(), "0.200");
    EXPECT_EQ(w.Box(2)->text(), "0.600");
    EXPECT_EQ(seismic.RslSlvPeriods.size(), 81u);
    EXPECT_EQ(seismic.RslLastPeriods.size(), 81u);
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(w.StepButton(0, k)->isEnabled());
    // Reading the SLV file must not unlock the steps of SLD, which has no file yet.
    EXPECT_FALSE(w.StepButton(1, 0)->isEnabled());
    EXPECT_FALSE(w.Picture()->pixmap().isNull());

    // A step of TC and a typed S (with a comma) move the shown values.
    w.StepButton(0, 3)->click();
    EXPECT_EQ(w.Box(2)->text(), "0.610");
    // Setting the text is enough for the value to be taken: no Enter or loss of focus comes before
    // the next check.
    w.Box(0)->setText("1,25");
    EXPECT_FLOAT_EQ(w.Session().States[0].Current.S, 1.25f);
    // Point 19 of the fitted curve lies at TC, so it must have moved with the step from 0.60 to
    // 0.61.
    EXPECT_NEAR(w.Curves().FitPeriods[19], 0.61f, 1e-5f);

    w.OkButton()->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(seismic.NtcInputWork.SlvSet.S, 1.25f);
    EXPECT_FLOAT_EQ(seismic.NtcInputWork.SlvSet.TB, 0.2f);
    EXPECT_FLOAT_EQ(seismic.NtcInputWork.SlvSet.TC, 0.61f);
    EXPECT_EQ(seismic.RslSlvReady, 1);
    // OK marks as ready only the state that was read; SLD stays at 0.
    EXPECT_EQ(seismic.RslSldReady, 0);
    EXPECT_EQ(seismic.RslMode, 5);

    // The next opening shows the confirmed values, and a new file of the
    // same state keeps them.
    LocalResponseWindow again(Context());
    EXPECT_EQ(again.Box(0)->text(), "1.250");
    dialogs.FileAnswers = {File("slv2.TXT", "0 0.2\n0.3 0.9\n1 0.3\n")};
    again.ReadButton(0)->click();
    EXPECT_EQ(again.Box(0)->text(), "1.250");
    // Three points instead of 81 prove that the new file was really taken, although the fitted S
    // above did not change.
    EXPECT_EQ(seismic.RslSlvPeriods.size(), 3u);
}

TEST_F(LocalResponseFixture, BadFilesAreRefusedAndChangeNothing)
{
    LocalResponseWindow w(Context());
    // Only the third row is wrong, with a negative value. The two good rows before it must not be
    // stored either: the file is taken whole or not at all.
    dialogs.FileAnswers = {File("slv.txt", "0 0.3\n0.1 0.5\n0.2 -0.4\n")};
    w.ReadButton(0)->click();
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_NE(dialogs.Messages[0].Text.find("riga 3"), std::string::npos);
    // The untouched SLV periods are a single 0, not an empty list, whereas the periods of the last
    // file read start out empty.
    EXPECT_EQ(seismic.RslSlvPeriods, std::vector<float>{0.0f});
    EXPECT_TRUE(seismic.RslLastPeriods.empty());

    dialogs.Messages.clear();
    // The content is a valid row, so the refusal can only come from the extension.
    dialogs.FileAnswers = {File("slv.dat", "0 0.3\n")};
    w.ReadButton(0)->click();
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text,
              "Tipo di file non supportato.\nCaricamento dati annullato.");
    EXPECT_EQ(dialogs.Messages[0].Title, "VELTORA");

    // A folder chosen as the file: the message says what the path is.
    const std::string folder = dir.filePath("cartella.txt").toStdString();
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder)));
    dialogs.Messages.clear();
    dialogs.FileAnswers = {folder};
    w.ReadButton(0)->click();
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_TRUE(dialogs.Messages[0].Text.starts_with(
        model::NotAFileText(folder, model::PathKind::Folder, "ITA")))
        << dialogs.Messages[0].Text;
    EXPECT_EQ(seismic.RslSlvPeriods, std::vector<float>{0.0f});
}

TEST_F(LocalResponseFixture, SiteWithoutActionIsToldAndKeepsTheValues)
{
    Language("ENG");
    // Zero ground acceleration for SLD alone is what makes the site one without action; the file
    // read below is well formed.
    seismic.NtcInputWork.SldSet.Ag = 0.0f;
    LocalResponseWindow w(Context());
    dialogs.FileAnswers = {File("sld.txt", "0 0.2\n0.3 0.5\n1 0.2\n")};
    w.ReadButton(1)->click();
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_NE(dialogs.Messages[0].Text.find("no seismic action for limit state SLD"),
              std::string::npos);
    EXPECT_EQ(w.Box(3)->text(), "0.000");
    EXPECT_FALSE(w.StepButton(1, 0)->isEnabled());
}

TEST_F(LocalResponseFixture, ViewAsksForAFileWhenTheStateIsNotReady)
{
    LocalResponseWindow w(Context());
    dialogs.Answers = {model::MsgAnswer::No};
    w.ViewButton(1)->click();
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, texts.MessageTexts[2]);
    // FileTitles grows with each file dialog asked for, so an empty list shows that answering No
    // opened none.
    EXPECT_TRUE(dialogs.FileTitles.empty());
}

// Enter in a box takes what was typed and nothing more: no button of the
// window is pressed (the first one would ask for the SLV file).
TEST_F(LocalResponseFixture, EnterInABoxPressesNoButton)
{
    dialogs.FileAnswers = {File("slv.txt", SlvSpectrum())};
    LocalResponseWindow w(Context());
    w.ReadButton(0)->click();
    // One file dialog has been asked for by the read itself; the count after the loop is compared
    // with this.
    ASSERT_EQ(dialogs.FileTitles.size(), 1u);
    w.show();
    for (int box = 0; box < 6; ++box) {
        SCOPED_TRACE("box " + std::to_string(box));
        testsupport::TypeAndEnter(w.Box(box), QStringLiteral("1.3"));
        // The text stays as typed, not rewritten as "1.300".
        EXPECT_EQ(w.Box(box)->text(), "1.3");
    }
    EXPECT_FLOAT_EQ(w.Session().States[0].Current.TB, 1.3f);
    EXPECT_FLOAT_EQ(w.Session().States[1].Current.S, 1.3f);
    EXPECT_EQ(dialogs.FileTitles.size(), 1u);
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(seismic.RslSlvReady, 0); // OK was not pressed either
}

// Both states ready, the SLV file read last: the opening ends on the SLD
// picture, and that picture draws the SLD file's spectrum.
TEST_F(LocalResponseFixture, OpeningWithSldReadyDrawsTheSldSpectrum)
{
    seismic.RslSlvPeriods = {0.0f, 0.2f, 0.6f, 2.0f};
    seismic.RslSlvValues = {0.25f, 0.75f, 0.75f, 0.2f};
    seismic.RslSldPeriods = {0.0f, 0.1f, 0.3f, 0.5f, 1.5f};
    seismic.RslSldValues = {0.1f, 0.3f, 0.3f, 0.2f, 0.05f};
    // The last file read is deliberately the SLV one: a window that drew the last file instead of
    // the SLD file would fail. The lists have four and five points, so they cannot be mistaken for
    // each other.
    seismic.RslLastPeriods = seismic.RslSlvPeriods;
    seismic.RslLastValues = seismic.RslSlvValues;
    seismic.RslSlvFitS = 1.2f, seismic.RslSlvFitTB = 0.2f, seismic.RslSlvFitTC = 0.6f;
    seismic.RslSldFitS = 1.25f, seismic.RslSldFitTB = 0.1f, seismic.RslSldFitTC = 0.3f;
    seismic.RslSlvReady = 1;
    seismic.RslSldReady = 1;
    LocalResponseWindow w(Context());
    EXPECT_EQ(w.PlottedState(), 1);
    EXPECT_EQ(w.PlottedPeriods(), seismic.RslSldPeriods);

    // With SLV alone ready the opening shows the SLV file.
    seismic.RslSldReady = 0;
    LocalResponseWindow slv(Context());
    EXPECT_EQ(slv.PlottedState(), 0);
    EXPECT_EQ(slv.PlottedPeriods(), seismic.RslSlvPeriods);
}

TEST_F(LocalResponseFixture, PictureExportWritesABitmap)
{
    LocalResponseWindow w(Context());
    // The answers are used in order: the first path goes to the read button, the second to the
    // export.
    dialogs.FileAnswers = {File("slv.txt", SlvSpectrum()), dir.filePath("rsl.bmp").toStdString()};
    w.ReadButton(0)->click();
    w.ExportButton()->click();
    QFile bmp(dir.filePath("rsl.bmp"));
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    // A BMP file starts with the two letters BM, so this checks the format written and not just
    // the file's name.
    EXPECT_EQ(bmp.read(2), "BM");
    EXPECT_EQ(dialogs.FileTitles.back(), "Salva immagine");
    EXPECT_TRUE(dialogs.Messages.empty());

    // A folder that does not exist: the failure is told, nothing written.
    dialogs.FileAnswers = {dir.filePath("manca/rsl.bmp").toStdString()};
    w.ExportButton()->click();
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Icon, model::MsgIcon::Critical);
    EXPECT_NE(dialogs.Messages[0].Text.find(texts.MessageTexts[3]), std::string::npos);
}

// The open dialog lists spectrum files whatever the case of ".txt".
TEST_F(LocalResponseFixture, FileFilterIgnoresTheCase)
{
    // The fourth file, d.dat, must stay hidden; without it a filter that lets everything through
    // would pass.
    for (const char *name : {"a.txt", "b.TXT", "c.Txt", "d.dat"})
        File(name, "0 0\n");
    QFileDialog dialog(nullptr, QString(), dir.path(), ui::QtFileFilter("File (*.txt)|*.TXT"));
    // Qt's own dialog is needed because a native one has no child model or list view for findChild
    // to return.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    auto *model = dialog.findChild<QFileSystemModel *>();
    ASSERT_NE(model, nullptr);
    bool loaded = false;
    // QFileSystemModel reads the folder in a worker thread, so the rows are not there right after
    // show(). The wait lets the event loop deliver them; counting rows earlier could find none.
    QObject::connect(model, &QFileSystemModel::directoryLoaded, [&loaded] { loaded = true; });
    ASSERT_TRUE(testsupport::WaitUntil([&loaded] { return loaded; }));
    auto *view = dialog.findChild<QAbstractItemView *>("listView");
    ASSERT_NE(view, nullptr);
    QStringList shown;
    // Rows are read through the view's own model and root index, so the list is the one a user
    // sees, after filtering.
    const QModelIndex root = view->rootIndex();
    for (int r = 0; r < view->model()->rowCount(root); ++r)
        shown << view->model()->index(r, 0, root).data().toString();
    // Sorting removes the dialog's own row order from the comparison.
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"a.txt", "b.TXT", "c.Txt"}));
    dialog.close();
}

TEST_F(LocalResponseFixture, PicturesInBothLanguages)
{
    for (const char *language : {"ITA", "ENG"}) {
        Language(language);
        LocalResponseWindow w(Context());
        dialogs.FileAnswers = {File("slv.txt", SlvSpectrum())};
        w.ReadButton(0)->click();
        w.show();
        // The language is part of the name, so the second picture does not overwrite the first.
        const std::string name = std::string("seismic-rsl-") + language + ".png";
        EXPECT_TRUE(w.grab().save(QString::fromStdString(testsupport::PicturePath(name))));
        w.close();
    }
}

} // namespace
