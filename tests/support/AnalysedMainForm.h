#pragma once
// A headless main window holding an analysed wall, for the tests that open
// every window of the program: the five-storey wall of the tie-rod tests
// with ties on the upper storeys (one to design), a gable with its ring
// beam and side walls below, a confirmed NTC seismic input and the
// analysis run.

#include "analysis/AnalysisTestModel.h"
#include "model/UserDialogs.h"
#include "support/HeadlessMainForm.h"
#include "support/SeismicInput.h"
#include "ui/Commands.h"
#include "ui/gui/MainForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace testsupport
{

struct AnalysedMainForm {
    QTemporaryDir Dir;
    model::ScriptedDialogs Dialogs;
    std::unique_ptr<ui::MainForm> Form;

    AnalysedMainForm()
    {
        Form = std::make_unique<ui::MainForm>(HeadlessOptions(Dir, Dialogs));
        analysis_test::Project p;
        analysis_test::FiveStoreyProject(p);
        p.Wall.StoreyPanels[2].Ties[1].TieKind = 2;
        p.Wall.GablePanel.RingBeam = -1;
        analysis_test::LinkArchives(p);
        ui::AppState &s = Form->state();
        s.Wall = p.Wall;
        s.Archives = p.Archives;
        ConfirmSeismicInput(s);
        Form->ExecuteCommand(ui::CmdRunAnalysis);
    }
};

// A suite of tests over one analysed main window that they share; the
// application's font goes back to the platform's when the suite ends.
class AnalysedFormSuite : public ::testing::Test
{
  protected:
    static void SetUpTestSuite() { s_analysed = std::make_unique<AnalysedMainForm>(); }
    static void TearDownTestSuite()
    {
        s_analysed.reset();
        QApplication::setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    }

    static ui::MainForm &form() { return *s_analysed->Form; }
    static model::ScriptedDialogs &dialogs() { return s_analysed->Dialogs; }

    // The application's font, `family` at `pointSize` points (0: the
    // platform's own size), and the program's language ("ITA", "ENG").
    static void UseFontAndLanguage(const char *family, int pointSize, const std::string &language)
    {
        QFont font(QString::fromLatin1(family));
        font.setPointSize(pointSize > 0
                              ? pointSize
                              : QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSize());
        QApplication::setFont(font);
        form().ExecuteCommand(language == "ENG" ? ui::CmdEnglish : ui::CmdItalian);
    }

  private:
    inline static std::unique_ptr<AnalysedMainForm> s_analysed;
};

} // namespace testsupport
