// The DOCX report's options window: its initial state, the "Geometria"
// group, reset, the export it runs, the writer it does not wait for and the
// work folder it cleans up.

#include "report/gui/RelazFrm.h"

#include "model/TextCodec.h"
#include "support/ModalWindows.h"
#include "support/TestPictures.h"
#include "support/Waits.h"
#include "support/WriteFault.h"
#include "texts/FileTexts.h"
#include "ui/gui/QtDialogs.h"

#include "analysis/AnalysisTestModel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <deque>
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
        window->SetLauncher([this](const std::string &program, const std::string &directive,
                                   const report::DocxWriterDone &done) {
            launched.push_back(program + " " + directive);
            done({});
        });
        return window;
    }

    // Lets the window's events run until its writer has ended.
    static bool WaitForWriter(const report::RelazFrm &w)
    {
        return testsupport::WaitUntil([&w] { return !w.WriterRunning(); });
    }

    // `path` as one word of a shell script, whatever characters it holds.
    static std::string ShellWord(const std::string &path)
    {
        std::string word = "'";
        for (const char c : path)
            word += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return word + "'";
    }

    // A program folder holding the templates and, as its writer, `script`.
    fs::path ProgramWithWriter(const std::string &script)
    {
        const fs::path program = temp / "program";
        const fs::path templates = program / "Data" / "recordQVX" / "ITA";
        fs::create_directories(templates);
        for (const char *name : report::DocxTemplateNames)
            fs::copy_file(fs::path(VELTORA_BIN_DIR) / "Data" / "recordQVX" / "ITA" / name,
                          templates / name);
        const fs::path writer = program / "veltora-docx";
        std::ofstream(writer) << "#!/bin/sh\n" << script;
        fs::permissions(writer, fs::perms::owner_all);
        return program;
    }

    static std::string Read(const fs::path &p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
};

// The DOCX holds the wall's geometry, tables and pictures only: the window
// says so, and the boxes of the chapters it does not hold are clear and
// cannot be ticked.
TEST_F(RelazFrmFixture, OpensOfferingOnlyWhatTheDocxHoldsInAFreshPrivateFolder)
{
    auto w = Open();
    EXPECT_EQ(w->windowTitle(), "Relazione di Calcolo");
    EXPECT_EQ(w->ComboLing()->currentText(), "Relazione in Italiano");
    EXPECT_EQ(w->ComboLing()->count(), 2);
    for (QCheckBox *box : {w->CheckPref(), w->Check1(), w->Check(3), w->Check(4), w->Check(5),
                           w->Check(6), w->Check(7)}) {
        EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
        EXPECT_FALSE(box->isEnabled()) << box->text().toStdString();
    }
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE(w->Check2(k)->isChecked()) << k;
    EXPECT_TRUE(w->Check2(0)->isEnabled());
    for (int k = 1; k < 6; ++k)
        EXPECT_FALSE(w->Check2(k)->isEnabled()) << k;
    const QString note = w->Note()->text();
    for (const char *piece : {"geometria della parete", "tabelle", "immagini", "completa", "RTF"})
        EXPECT_TRUE(note.contains(QString::fromUtf8(piece))) << piece;
    ASSERT_TRUE(w->HasWorkFolder());
    const fs::path folder(state.WorkFolder);
    EXPECT_EQ(folder.parent_path(), temp);
    EXPECT_EQ(folder.filename().string().rfind("veltora", 0), 0u);
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::others_all, fs::perms::none);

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

// Enter, wherever the window opens its focus, makes the document; it never
// clears the options the user chose.
TEST_F(RelazFrmFixture, EnterMakesTheDocument)
{
    auto w = Open();
    w->show();
    QApplication::processEvents();
    dialogs.FileAnswers.push_back((temp / "relazione.docx").string());
    QWidget *focus = w->focusWidget() != nullptr ? w->focusWidget() : w.get();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(focus, &press);
    EXPECT_EQ(launched.size(), 1u);
    EXPECT_TRUE(w->Check2(0)->isChecked());
    EXPECT_EQ(state.Options[3], 1);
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
}

// Whichever report language is chosen, in a fresh session, every table
// starts with its title and unit rows, one item for each of its columns.
TEST_F(RelazFrmFixture, EveryExportWritesItsTablesTitlesInEitherLanguage)
{
    for (const int item : {1, 0}) {
        const std::string language = item == 0 ? "Italian" : "English";
        SCOPED_TRACE(language);
        state = report::DocxExportState{};
        auto w = Open();
        w->ComboLing()->setCurrentIndex(item);
        dialogs.FileAnswers.push_back((temp / (language + ".docx")).string());
        w->OkClicked();
        ASSERT_EQ(launched.size(), item == 0 ? 2u : 1u);
        const fs::path folder(state.WorkFolder);
        const auto lines = model::SplitLines(Read(folder / "Tabella Geometria.csv"));
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0], "livello; Larghezza; Spessore; Rientro; num. aperture; num. tiranti");
        EXPECT_EQ(lines[1], "[-];[m];[m];[m];[-];[-]");
        for (const char *table : report::DocxTableNames) {
            const auto rows = model::SplitLines(Read(folder / table));
            ASSERT_GE(rows.size(), 3u) << table;
            const auto count = [](const std::string &row) {
                return std::count(row.begin(), row.end(), ';');
            };
            // The ties' unit row ends with ";", one more than its columns need.
            EXPECT_EQ(count(rows[0]), count(rows[2])) << table;
            EXPECT_GE(count(rows[1]), count(rows[2])) << table;
        }
    }
}

TEST_F(RelazFrmFixture, TheOutcomeIsToldWhenTheWriterEnds)
{
    auto w = Open();
    report::DocxWriterDone pending;
    w->SetLauncher([&pending](const std::string &, const std::string &,
                              const report::DocxWriterDone &done) { pending = done; });
    dialogs.FileAnswers.push_back((temp / "ok.docx").string());
    w->OkClicked();
    // Started, not ended: nothing told yet, and Ok waits for it.
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_TRUE(w->WriterRunning());
    EXPECT_FALSE(w->OkButton()->isEnabled());
    EXPECT_FALSE(w->Status()->text().isEmpty());
    ASSERT_TRUE(pending);
    pending({});
    EXPECT_FALSE(w->WriterRunning());
    EXPECT_TRUE(w->OkButton()->isEnabled());
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Relazione Generata\n" + (temp / "ok.docx").string());

    dialogs.FileAnswers.push_back((temp / "ko.docx").string());
    w->OkClicked();
    pending("veltora-docx ha terminato con errore 1");
    EXPECT_NE(dialogs.Messages.back().Text.find("Impossibile generare la relazione"),
              std::string::npos);
    EXPECT_EQ(dialogs.Messages.back().Icon, model::MsgIcon::Critical);

    // The window's own launcher: a writer that is not there is reported,
    // not taken for a success; one that fails says why.
    w->SetLauncher({});
    project.Session.ProgramFolder = (temp / "nowhere").string();
    dialogs.FileAnswers.push_back((temp / "missing.docx").string());
    w->OkClicked();
    ASSERT_TRUE(WaitForWriter(*w));
    EXPECT_NE(dialogs.Messages.back().Text.find("impossibile avviare"), std::string::npos)
        << dialogs.Messages.back().Text;
    // Why, in the user's language: Qt's own reason is English.
    EXPECT_NE(dialogs.Messages.back().Text.find(texts::SystemErrorText(ENOENT, "ITA")),
              std::string::npos)
        << dialogs.Messages.back().Text;

    project.Session.ProgramFolder =
        ProgramWithWriter("echo 'modello non valido' >&2\nexit 3\n").string();
    dialogs.FileAnswers.push_back((temp / "failing.docx").string());
    w->OkClicked();
    ASSERT_TRUE(WaitForWriter(*w));
    EXPECT_NE(dialogs.Messages.back().Text.find("ha terminato con errore 3:\nmodello non valido"),
              std::string::npos)
        << dialogs.Messages.back().Text;
}

// What goes wrong around the writer is told with a lead in the user's
// language, above a reason that is in it too: a writer that cannot start,
// one that fails, and a work folder that cannot be made, at the window's
// opening and again at Ok.
TEST_F(RelazFrmFixture, WriterFailuresAreToldInTheUsersLanguage)
{
    struct Case {
        const char *Language, *Lead, *NotStarted, *Ended, *NoFolder, *NoFolderAtOk, *Foreign;
    };
    const Case cases[] = {{"ITA", "Impossibile generare la relazione:\n", "impossibile avviare ",
                           " ha terminato con errore 3:\nmodello non valido",
                           "Impossibile creare la cartella di lavoro della relazione in ",
                           "Cartella di lavoro della relazione non disponibile", "could"},
                          {"ENG", "The report could not be made:\n", "cannot start ",
                           " ended with error 3:\nmodello non valido",
                           "The report's work folder cannot be created in ",
                           "The report's work folder is not available", "mpossibile"}};
    const fs::path failing = ProgramWithWriter("echo 'modello non valido' >&2\nexit 3\n");
    // The templates without a writer beside them.
    const fs::path writerless = temp / "writerless";
    fs::create_directories(writerless);
    fs::copy(failing / "Data", writerless / "Data", fs::copy_options::recursive);
    const fs::path notAFolder = temp / "not-a-folder";
    std::ofstream(notAFolder) << "a file";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Language);
        project.Session.UiLanguage = c.Language;
        project.Session.TempFolder = temp.string();
        state = report::DocxExportState{};
        dialogs.Messages.clear();
        {
            auto w = std::make_unique<report::RelazFrm>(project.Wall, project.Session, dialogs,
                                                        state, nullptr);
            project.Session.ProgramFolder = writerless.string();
            dialogs.FileAnswers.push_back((temp / "missing.docx").string());
            w->OkClicked();
            ASSERT_TRUE(WaitForWriter(*w));
            project.Session.ProgramFolder = failing.string();
            dialogs.FileAnswers.push_back((temp / "failing.docx").string());
            w->OkClicked();
            ASSERT_TRUE(WaitForWriter(*w));
            w->reject();
        }
        project.Session.TempFolder = notAFolder.string();
        {
            auto w = std::make_unique<report::RelazFrm>(project.Wall, project.Session, dialogs,
                                                        state, nullptr);
            dialogs.FileAnswers.push_back((temp / "nofolder.docx").string());
            w->OkClicked();
            w->reject();
        }
        ASSERT_EQ(dialogs.Messages.size(), 4u);
        const std::vector<std::string> starts = {
            std::string(c.Lead) + c.NotStarted, std::string(c.Lead) + failing.string(),
            std::string(c.NoFolder) + notAFolder.string(), c.NoFolderAtOk};
        for (std::size_t k = 0; k < starts.size(); ++k) {
            const std::string &text = dialogs.Messages[k].Text;
            EXPECT_EQ(text.rfind(starts[k], 0), 0u) << text;
            EXPECT_EQ(text.find(c.Foreign), std::string::npos) << text;
        }
        EXPECT_NE(dialogs.Messages[1].Text.find(c.Ended), std::string::npos)
            << dialogs.Messages[1].Text;
    }
}

// The writer runs on its own: Ok returns at once and the window goes on
// answering (its boxes, its timers) until the writer ends and the user is
// told. The writer ends only when the test lets it (a file appears), so
// each check sees it running however slow the machine.
TEST_F(RelazFrmFixture, TheWindowAnswersWhileTheWriterRuns)
{
    const fs::path release = temp / "release";
    project.Session.ProgramFolder =
        ProgramWithWriter("while [ ! -e " + ShellWord(release.string()) +
                          " ]; do sleep 0.05; done\nexit 0\n")
            .string();
    auto w =
        std::make_unique<report::RelazFrm>(project.Wall, project.Session, dialogs, state, nullptr);
    w->show();
    dialogs.FileAnswers.push_back((temp / "lenta.docx").string());
    w->OkClicked();
    // Back from Ok while the writer cannot have ended.
    EXPECT_TRUE(w->WriterRunning());

    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(50);
    // A click that only the window's event loop delivers.
    QMetaObject::invokeMethod(w->Check2(0), "click", Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->Check2(0)->isChecked());
    EXPECT_FALSE(w->Check2(3)->isChecked()); // the group followed the click
    EXPECT_TRUE(w->WriterRunning());
    EXPECT_TRUE(dialogs.Messages.empty());
    // The window's timer runs on while the writer does.
    ASSERT_TRUE(testsupport::WaitUntil([&ticks] { return ticks > 10; }));
    EXPECT_TRUE(w->WriterRunning());
    EXPECT_TRUE(dialogs.Messages.empty());

    std::ofstream(release) << "go\n";
    ASSERT_TRUE(WaitForWriter(*w));
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text.rfind("Relazione Generata", 0), 0u);
}

// Closing the window while the writer runs asks first, whichever way it is
// closed: No keeps the window open with its writer; Yes stops the writer
// before the work folder goes and tells the user that no DOCX was made. The
// writer never ends by itself: it tells its process number (a file that
// appears whole) and becomes a long sleep.
TEST_F(RelazFrmFixture, ClosingWhileTheWriterRunsAsksFirst)
{
    const fs::path pidFile = temp / "writer.pid";
    const std::string pid = ShellWord(pidFile.string());
    project.Session.ProgramFolder = ProgramWithWriter("echo $$ > " + pid + ".new && mv " + pid +
                                                      ".new " + pid + "\nexec sleep 600\n")
                                        .string();
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Annulla");
        auto w = std::make_unique<report::RelazFrm>(project.Wall, project.Session, dialogs, state,
                                                    nullptr);
        w->show();
        dialogs.Messages.clear();
        dialogs.FileAnswers.push_back((temp / "interrotta.docx").string());
        w->OkClicked();
        ASSERT_TRUE(w->WriterRunning());
        const fs::path folder(state.WorkFolder);
        const auto close = [&w, closeBox] {
            if (closeBox)
                w->close();
            else
                w->reject();
        };

        dialogs.Answers = {model::MsgAnswer::No};
        close();
        ASSERT_EQ(dialogs.Messages.size(), 1u);
        EXPECT_EQ(dialogs.Messages[0].Buttons, model::MsgButtons::YesNo);
        EXPECT_NE(dialogs.Messages[0].Text.find("non viene creato"), std::string::npos);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->WriterRunning());
        EXPECT_TRUE(fs::exists(folder));

        // The writer has started and told its process number.
        pid_t writer = 0;
        ASSERT_TRUE(testsupport::WaitUntil([&] {
            std::ifstream(pidFile) >> writer;
            return writer > 0;
        }));
        dialogs.Answers = {model::MsgAnswer::Yes};
        close();
        // Stopped, not waited for: the process is gone.
        EXPECT_TRUE(testsupport::WaitUntil([writer] { return kill(writer, 0) != 0; }));
        fs::remove(pidFile);
        EXPECT_FALSE(w->isVisible());
        EXPECT_FALSE(w->WriterRunning());
        EXPECT_FALSE(fs::exists(folder));
        ASSERT_EQ(dialogs.Messages.size(), 3u);
        EXPECT_EQ(dialogs.Messages[2].Text,
                  "Relazione DOCX interrotta: il documento DOCX non è stato creato.");
        // The stopped writer tells nothing afterwards.
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogs.Messages.size(), 3u);
        EXPECT_FALSE(fs::exists(temp / "interrotta.docx"));
    }
}

// Every caption, the note and the buttons fit the window's own size, in
// both interface languages.
TEST_F(RelazFrmFixture, TextsFitInBothLanguages)
{
    for (const char *language : {"ITA", "ENG"}) {
        SCOPED_TRACE(language);
        project.Session.UiLanguage = language;
        auto w = Open();
        w->show();
        QCoreApplication::processEvents();
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
            const int needed = b->sizeHint().width();
            EXPECT_GE(b->width(), needed) << b->text().toStdString();
            EXPECT_GE(b->height(), b->sizeHint().height()) << b->text().toStdString();
        }
        for (QGroupBox *g : w->findChildren<QGroupBox *>())
            EXPECT_GE(g->width(), g->fontMetrics().horizontalAdvance(g->title()) + 16)
                << g->title().toStdString();
        EXPECT_GE(w->ComboLing()->width(), w->ComboLing()->sizeHint().width());
        QLabel *note = w->Note();
        EXPECT_GE(note->height(), note->heightForWidth(note->width()));
        const QRect inside = w->rect();
        for (QWidget *child : w->findChildren<QWidget *>())
            if (child->isVisible() && child->parentWidget() == w.get()) {
                EXPECT_TRUE(inside.contains(child->geometry())) << child->metaObject()->className();
            }
        w->grab().save(QString::fromStdString(
            testsupport::PicturePath(std::string("docx-options-") + language + ".png")));
    }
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
    const fs::path out = temp / "relazione parete.docx";
    dialogs.FileAnswers.push_back(out.string());
    w->OkClicked();
    ASSERT_TRUE(WaitForWriter(*w));
    EXPECT_TRUE(fs::exists(out));
    ASSERT_FALSE(dialogs.Messages.empty());
    EXPECT_EQ(dialogs.Messages.back().Text.rfind("Relazione Generata", 0), 0u)
        << dialogs.Messages.back().Text;
}

// The program's own message boxes, shown as the user sees them and each
// saved as a picture for a person to look at; the file dialog's answers are
// scripted.
class ShownMessages : public ui::QtDialogs
{
  public:
    explicit ShownMessages(std::string pictures) : m_pictures(std::move(pictures)) {}

    std::deque<std::string> FileAnswers;
    std::vector<std::string> Texts;

    std::string SaveFileName(const std::string &, const std::string &, const std::string &,
                             const std::string &) override
    {
        if (FileAnswers.empty())
            return {};
        std::string name = FileAnswers.front();
        FileAnswers.pop_front();
        return name;
    }
    model::MsgAnswer Message(const std::string &title, const std::string &text, model::MsgIcon icon,
                             model::MsgButtons buttons) override
    {
        Texts.push_back(text);
        const std::string picture =
            testsupport::PicturePath(m_pictures + "-" + std::to_string(++m_shown) + ".png");
        testsupport::WhenModal<QMessageBox>([picture](QMessageBox &box) {
            box.grab().save(QString::fromStdString(picture));
            box.accept();
        });
        return ui::QtDialogs::Message(title, text, icon, buttons);
    }

  private:
    std::string m_pictures;
    int m_shown = 0;
};

// The export's failures as the user reads them, in either interface
// language. On a full disk (its writes failed as a full disk fails them)
// each message names the file in the work folder that could not be written
// and why, and the export stops at the directive. A report the user made
// read-only is refused by the real writer, which names it and says why; the
// report stays as it was. Each message box is saved as a picture
// ("docx-failure-<language>-<n>.png").
TEST_F(RelazFrmFixture, FailuresNameTheFileAndWhyInTheUsersLanguage)
{
    for (const char *language : {"ITA", "ENG"}) {
        SCOPED_TRACE(language);
        project.Session.UiLanguage = language;
        state = report::DocxExportState{};
        ShownMessages shown(std::string("docx-failure-") + language);
        auto w = std::make_unique<report::RelazFrm>(project.Wall, project.Session, shown, state,
                                                    nullptr);
        const fs::path folder(state.WorkFolder);
        shown.FileAnswers.push_back((temp / "relazione.docx").string());
        {
            const testsupport::WriteFault full(ENOSPC);
            w->OkClicked();
        }
        EXPECT_FALSE(w->WriterRunning());
        const std::string reason = texts::SystemErrorText(ENOSPC, language);
        const std::vector<std::string> files = {"00_frontespizio_ita.docx", "01_dati_str.docx",
                                                "02_dati_str.docx", "dir.txt"};
        ASSERT_EQ(shown.Texts.size(), files.size());
        for (std::size_t k = 0; k < files.size(); ++k) {
            const std::string &text = shown.Texts[k];
            const std::size_t file = text.find((folder / files[k]).string() + "\n");
            EXPECT_NE(file, std::string::npos) << text;
            EXPECT_NE(text.find(reason, file), std::string::npos) << text;
        }

        const fs::path report = temp / (std::string("sola lettura ") + language + ".docx");
        std::ofstream(report) << "the user's report";
        fs::permissions(report, fs::perms(0444), fs::perm_options::replace);
        shown.Texts.clear();
        shown.FileAnswers.push_back(report.string());
        w->OkClicked();
        ASSERT_TRUE(WaitForWriter(*w));
        ASSERT_EQ(shown.Texts.size(), 1u);
        const std::string &told = shown.Texts[0];
        const std::size_t named = told.find(report.string() + ": ");
        EXPECT_NE(named, std::string::npos) << told;
        EXPECT_NE(told.find(texts::FileStepText(texts::FileStep::ReadOnly, language), named),
                  std::string::npos)
            << told;
        EXPECT_EQ(Read(report), "the user's report");
        EXPECT_EQ(fs::status(report).permissions(), fs::perms(0444));
        w->reject();
    }
}

} // namespace
