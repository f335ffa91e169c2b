// The Qt side of the program's dialogs: where a file dialog opens and what
// it remembers, worked on the real Qt file dialog.

#include "ui/gui/QtDialogs.h"

#include "support/ModalWindows.h"
#include "ui/gui/AppSettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>

namespace
{

using testsupport::WhenModal;

TEST(DialogFileKind, TheExtensionOfTheFirstPattern)
{
    const struct {
        const char *Filter, *Kind;
    } cases[] = {
        {"File (*.qvx)|*.qvx", "qvx"},
        {"File DXF (*.DXF)|*.DXF", "dxf"},
        {"docx document (*.docx)|*.docx", "docx"},
        {"File (*.csv)|*.csv|Tutti|*.*", "csv"},
        {"Images|*.bmp;*.png", "bmp"},
        {"Tutti|*.*", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ui::DialogFileKind(c.Filter).toStdString(), c.Kind) << c.Filter;
}

TEST(DialogStartPath, TheSuggestedNameInTheFolder)
{
    EXPECT_EQ(ui::DialogStartPath("/home/u/Documenti", "relazione"), "/home/u/Documenti/relazione");
    EXPECT_EQ(ui::DialogStartPath("/home/u/Documenti", "/opt/veltora/relazione.rtf"),
              "/home/u/Documenti/relazione.rtf");
    EXPECT_EQ(ui::DialogStartPath("/home/u/Documenti", "*.DXF"), "/home/u/Documenti");
    EXPECT_EQ(ui::DialogStartPath("/home/u/Documenti", ""), "/home/u/Documenti");
}

struct DialogFoldersTest : ::testing::Test {
    QTemporaryDir dir;
    std::string project;
    std::unique_ptr<ui::AppSettings> settings;

    void SetUp() override
    {
        settings = std::make_unique<ui::AppSettings>(dir.filePath("settings.ini"));
        QDir(dir.path()).mkpath("progetti");
        QDir(dir.path()).mkpath("relazioni");
        QDir(dir.path()).mkpath("program");
    }
    std::shared_ptr<ui::DialogFolders> Folders()
    {
        return std::make_shared<ui::DialogFolders>(settings.get(), [this] { return project; });
    }
    static QString Documents()
    {
        const QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return !d.isEmpty() && QFileInfo(d).isDir() ? d : QDir::homePath();
    }
};

// Last folder of the kind, else the project's folder, else the documents
// folder; remembered per kind and from one run to the next.
TEST_F(DialogFoldersTest, LastFolderOfTheKindThenTheProjectThenTheDocuments)
{
    // The program's folder is the working folder, as when it is started from
    // its menu entry: no dialog may start there.
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.filePath("program"));
    auto folders = Folders();
    EXPECT_EQ(folders->StartFolder("rtf"), Documents());
    EXPECT_NE(folders->StartFolder("rtf"), dir.filePath("program"));

    project = dir.filePath("progetti/casa.qvx").toStdString();
    EXPECT_EQ(folders->StartFolder("rtf"), dir.filePath("progetti"));

    folders->Remember("rtf", dir.filePath("relazioni/casa.rtf"));
    EXPECT_EQ(folders->StartFolder("rtf"), dir.filePath("relazioni"));
    EXPECT_EQ(folders->StartFolder("csv"), dir.filePath("progetti"));

    // The next run of the program remembers it.
    auto nextRun = Folders();
    EXPECT_EQ(nextRun->StartFolder("rtf"), dir.filePath("relazioni"));

    // A remembered folder that is gone is passed over.
    QDir(dir.filePath("relazioni")).removeRecursively();
    EXPECT_EQ(Folders()->StartFolder("rtf"), dir.filePath("progetti"));
    QDir::setCurrent(before);
}

// The real dialogs: each opens where the rule says, with the suggested name,
// and the file picked sets the folder of its kind for the next one.
TEST_F(DialogFoldersTest, SaveAndOpenDialogsStartThereAndRemember)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    project = dir.filePath("progetti/casa.qvx").toStdString();
    ui::QtDialogs dialogs;
    dialogs.SetFolders(Folders());

    QString shownFolder, shownName;
    const auto answer = [&](const QString &file) {
        return [&, file](QFileDialog &d) {
            shownFolder = d.directory().absolutePath();
            shownName = d.selectedFiles().value(0);
            // Qt's own dialog leaves its name box alone while the box has the
            // focus, which it gets as soon as the window is activated: free
            // the focus first, or the answer depends on how fast the window
            // came up and the dialog may stay open with an empty name.
            if (QWidget *focused = d.focusWidget())
                focused->clearFocus();
            d.selectFile(file);
            EXPECT_EQ(d.selectedFiles().value(0), file);
            QMetaObject::invokeMethod(&d, "accept", Qt::DirectConnection);
            if (d.isVisible()) { // a refused answer fails the test instead of hanging it
                ADD_FAILURE() << "the dialog did not take " << file.toStdString();
                d.reject();
            }
        };
    };
    WhenModal<QFileDialog>(answer(dir.filePath("relazioni/casa.rtf")));
    EXPECT_EQ(dialogs.SaveFileName("Salva", "File (*.rtf)|*.rtf", "relazione", "rtf"),
              dir.filePath("relazioni/casa.rtf").toStdString());
    EXPECT_EQ(shownFolder, dir.filePath("progetti"));
    EXPECT_EQ(QFileInfo(shownName).completeBaseName(), "relazione"); // the suggested name

    WhenModal<QFileDialog>(answer(dir.filePath("relazioni/seconda.rtf")));
    dialogs.SaveFileName("Salva", "File (*.rtf)|*.rtf", "relazione", "rtf");
    EXPECT_EQ(shownFolder, dir.filePath("relazioni"));

    // Another kind of file keeps to the project's folder; an open dialog
    // remembers the folder of the file it opened.
    std::ofstream(dir.filePath("relazioni/facciata.dxf").toStdString()) << "0\nEOF\n";
    WhenModal<QFileDialog>(answer(dir.filePath("relazioni/facciata.dxf")));
    EXPECT_EQ(dialogs.OpenFileName("Importa", "File DXF (*.DXF)|*.DXF", "*.DXF"),
              dir.filePath("relazioni/facciata.dxf").toStdString());
    EXPECT_EQ(shownFolder, dir.filePath("progetti"));
    WhenModal<QFileDialog>([&](QFileDialog &d) {
        shownFolder = d.directory().absolutePath();
        d.reject();
    });
    EXPECT_EQ(dialogs.OpenFileName("Importa", "File DXF (*.DXF)|*.DXF", "*.DXF"), "");
    EXPECT_EQ(shownFolder, dir.filePath("relazioni"));
}

// A test run leaves the user's settings alone: a file dialog run through
// the program records its folder in Qt's QtProject.conf and in the
// program's own settings (their default place, as the program keeps them),
// and both are the test process's own, not those in the home folder's
// ~/.config that the user's runs of the program read. The folder picked
// has a name no other run uses, so it can be looked for there.
TEST(TestRunSettings, AFileDialogWritesNothingIntoTheUsersConfiguration)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QTemporaryDir dir;
    const QString picked = dir.filePath("scelto.qvx");
    std::ofstream(picked.toStdString()) << "x";
    {
        ui::AppSettings settings{QString()};
        ui::QtDialogs dialogs;
        dialogs.SetFolders(
            std::make_shared<ui::DialogFolders>(&settings, [] { return std::string(); }));
        WhenModal<QFileDialog>([&](QFileDialog &d) {
            if (QWidget *focused = d.focusWidget())
                focused->clearFocus();
            d.selectFile(picked);
            QMetaObject::invokeMethod(&d, "accept", Qt::DirectConnection);
            if (d.isVisible()) {
                ADD_FAILURE() << "the dialog did not take the file";
                d.reject();
            }
        });
        ASSERT_EQ(dialogs.OpenFileName("Apri", "File (*.qvx)|*.qvx", ""), picked.toStdString());
    }
    const auto holds = [&](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) && f.readAll().contains(dir.path().toUtf8());
    };
    const QString user = QDir::homePath() + QStringLiteral("/.config");
    EXPECT_FALSE(holds(user + QStringLiteral("/QtProject.conf")));
    EXPECT_FALSE(holds(user + QStringLiteral("/VELTORA/VELTORA.conf")));
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_TRUE(holds(own + QStringLiteral("/QtProject.conf"))) << own.toStdString();
    EXPECT_TRUE(holds(own + QStringLiteral("/VELTORA/VELTORA.conf"))) << own.toStdString();
}

} // namespace
