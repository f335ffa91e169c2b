#pragma once
// The start-up and analysis run shared by the headless drivers: folders,
// archives beside the program, the default model and seismic data, the texts
// of the language; then the project opened as the program opens one named on
// its command line and analysed as the analysis command analyses it.
// Messages go to standard error and are answered with their first button.

#include "model/ArchiveFiles.h"
#include "model/Folders.h"
#include "model/StartupModel.h"
#include "project/AnalyseAsStored.h"
#include "project/ProjectCommands.h"
#include "seismic/SeismicDefaults.h"
#include "texts/UiTexts.h"

#include <iostream>
#include <string>

namespace headless
{

class StderrDialogs : public model::ScriptedDialogs
{
  public:
    model::MsgAnswer Message(const std::string &title, const std::string &text, model::MsgIcon icon,
                             model::MsgButtons buttons) override
    {
        std::cerr << title << ": " << text << '\n';
        return ScriptedDialogs::Message(title, text, icon, buttons);
    }
};

struct HeadlessProject {
    StderrDialogs Dialogs;
    model::Session Session;
    model::WallModel Wall;
    model::ArchiveSet Archives;
    seismic::SeismicState Seismic;
    model::AnalysisOptions Options;
    texts::UiTexts Texts;
    analysis::AnalysisState Analysis;

    project::ProjectState Project()
    {
        return project::ProjectState{.Wall = Wall,
                                     .Archives = Archives,
                                     .Session = Session,
                                     .Options = Options,
                                     .Seismic = Seismic,
                                     .Analysis = Analysis,
                                     .Texts = Texts,
                                     .Dialogs = Dialogs};
    }
};

enum OpenResult { Opened = 0, CannotRead = 2, Refused = 3 };

// tool: the driver's name for its messages.
inline int OpenAndAnalyse(HeadlessProject &h, const std::string &projectPath,
                          const std::string &language, const char *tool)
{
    model::FindFolders(h.Session);
    h.Session.UiLanguage = language;
    model::LoadArchives(h.Archives, h.Session, h.Dialogs);
    model::NewModel(h.Wall, h.Archives, h.Session, h.Dialogs);
    seismic::ResetSeismicData(h.Seismic, h.Wall, h.Session.ProgramFolder);
    texts::LoadUiTexts(h.Texts, language, h.Session.CodeEdition);
    // The analysis a saved project records is run once, below, as the
    // analysis command runs it (no RerunAnalysis hook).
    project::ProjectState project = h.Project();
    if (project::OpenProjectPath(project, projectPath).Outcome != project::CommandOutcome::Done) {
        std::cerr << tool << ": cannot read " << projectPath << '\n';
        return CannotRead;
    }
    // The texts follow the code edition the project brought.
    texts::LoadUiTexts(h.Texts, language, h.Session.CodeEdition);
    analysis::NullProgress progress;
    if (project::AnalyseAsStored(project, progress) != analysis::AnalysisOutcome::Ran) {
        std::cerr << tool << ": the model was not analysed\n";
        return Refused;
    }
    return Opened;
}

} // namespace headless
