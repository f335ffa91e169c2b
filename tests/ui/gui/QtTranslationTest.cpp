// Qt's own texts follow the program's language: message-box buttons and file
// dialogs in Italian while the program speaks Italian, in English after the
// language command, and back. The expected Italian texts are read from Qt's
// catalogue itself.

#include "ui/gui/QtTranslation.h"

#include "support/HeadlessMainForm.h"
#include "support/ModalWindows.h"
#include "support/TestPictures.h"
#include "ui/Commands.h"
#include "ui/gui/MainForm.h"
#include "ui/gui/QtDialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace
{

struct QtTexts {
    QString Yes, No, Cancel, LookIn;
};

// The texts Qt shows now: the buttons of a question and the file dialog's
// "Look in:", as the widgets build them.
QtTexts ShownNow()
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QFileDialog files;
    files.setOption(QFileDialog::DontUseNativeDialog);
    const auto *lookIn = files.findChild<QLabel *>(QStringLiteral("lookInLabel"));
    return {box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
            box.button(QMessageBox::Cancel)->text(),
            lookIn != nullptr ? lookIn->text() : QStringLiteral("<none>")};
}

const QtTexts English{"&Yes", "&No", "Cancel", "Look in:"};

void Expect(const QtTexts &shown, const QtTexts &wanted)
{
    EXPECT_EQ(shown.Yes.toStdString(), wanted.Yes.toStdString());
    EXPECT_EQ(shown.No.toStdString(), wanted.No.toStdString());
    EXPECT_EQ(shown.Cancel.toStdString(), wanted.Cancel.toStdString());
    EXPECT_EQ(shown.LookIn.toStdString(), wanted.LookIn.toStdString());
}

// Without the catalogue (the package not installed) Qt's texts stay English,
// whatever the language asked for.
TEST(QtTranslation, AMissingCatalogueLeavesQtInEnglish)
{
    QTemporaryDir dir;
    ui::QtTranslation qt(dir.filePath(QStringLiteral("qtbase_it.qm")));
    qt.Follow("ITA");
    Expect(ShownNow(), English);
    qt.Follow("ENG");
    qt.Follow("ITA");
    Expect(ShownNow(), English);
}

struct QtTranslationTest : ::testing::Test {
    QTranslator catalogue;
    QtTexts italian;

    void SetUp() override
    {
        if (!QFile::exists(ui::QtItalianCatalogue()))
            GTEST_SKIP() << "Qt's Italian catalogue " << ui::QtItalianCatalogue().toStdString()
                         << " is not installed (Debian package qt6-translations-l10n)";
        ASSERT_TRUE(catalogue.load(ui::QtItalianCatalogue()));
        italian = {catalogue.translate("QPlatformTheme", "&Yes"),
                   catalogue.translate("QPlatformTheme", "&No"),
                   catalogue.translate("QPlatformTheme", "Cancel"),
                   catalogue.translate("QFileDialog", "Look in:")};
        // A catalogue that leaves these English would prove nothing.
        ASSERT_NE(italian.Yes, English.Yes);
        ASSERT_NE(italian.LookIn, English.LookIn);
    }
};

TEST_F(QtTranslationTest, QtTextsFollowTheLanguageCommand)
{
    QTemporaryDir dir;
    model::ScriptedDialogs dialogs;
    {
        ui::MainForm form(testsupport::HeadlessOptions(dir, dialogs, "ITA"));
        Expect(ShownNow(), italian);
        form.ExecuteCommand(ui::CmdEnglish);
        Expect(ShownNow(), English);
        form.ExecuteCommand(ui::CmdItalian);
        Expect(ShownNow(), italian);
    }
    // The program gone, Qt speaks English again; a program that starts in
    // English never installs the catalogue.
    Expect(ShownNow(), English);
    ui::MainForm form(testsupport::HeadlessOptions(dir, dialogs, "ENG"));
    Expect(ShownNow(), English);
}

// The message boxes and file dialogs of the program's dialog interface show
// Qt's texts in the language in force.
TEST_F(QtTranslationTest, TheProgramsDialogsShowThemTranslated)
{
    QTemporaryDir dir;
    model::ScriptedDialogs scripted;
    ui::MainForm form(testsupport::HeadlessOptions(dir, scripted, "ITA"));
    ui::QtDialogs dialogs(&form);
    for (const bool inItalian : {true, false}) {
        SCOPED_TRACE(inItalian ? "Italian" : "English");
        form.ExecuteCommand(inItalian ? ui::CmdItalian : ui::CmdEnglish);
        const QtTexts &wanted = inItalian ? italian : English;
        QtTexts shown;
        const std::string tag = inItalian ? "-ITA.png" : "-ENG.png";
        testsupport::WhenModal<QMessageBox>([&shown, &tag](QMessageBox &box) {
            box.grab().save(QString::fromStdString(testsupport::PicturePath("qt-question" + tag)));
            shown.Yes = box.button(QMessageBox::Yes)->text();
            shown.No = box.button(QMessageBox::No)->text();
            shown.Cancel = box.button(QMessageBox::Cancel)->text();
            box.button(QMessageBox::No)->click();
        });
        EXPECT_EQ(dialogs.Message("Veltora", "?", model::MsgIcon::Question,
                                  model::MsgButtons::YesNoCancel),
                  model::MsgAnswer::No);
        testsupport::WhenModal<QFileDialog>([&shown, &tag](QFileDialog &files) {
            files.grab().save(
                QString::fromStdString(testsupport::PicturePath("qt-file-dialog" + tag)));
            const auto *lookIn = files.findChild<QLabel *>(QStringLiteral("lookInLabel"));
            shown.LookIn = lookIn != nullptr ? lookIn->text() : QStringLiteral("<none>");
            files.reject();
        });
        EXPECT_EQ(dialogs.OpenFileName("Apri", "Progetti|*.qvx", dir.path().toStdString()), "");
        Expect(shown, wanted);
    }
}

} // namespace
