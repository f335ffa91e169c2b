#pragma once
// Application-wide settings and run state that the main window owns and the
// core routines read: code edition, language, locale separator, folders,
// current project and edit modes.

#include "model/FileReplace.h"

#include <cstdint>
#include <string>
#include <vector>

namespace model
{

struct Session {
    std::string CodeEdition = "NTC18"; // "NTC08", "NTC18", or "EC8" after an old project
    std::string UiLanguage = "ITA";    // "ITA" or "ENG"
    char DecimalSeparator = '.';       // the user's locale separator
    std::string TempFolder;
    std::string UserProfileFolder;
    std::string ProgramFolder;      // holds Data/recordQVX
    std::string CurrentProjectPath; // empty while unsaved
    // The project file as it was read or last saved: a Save asks before it
    // writes over a file another program has changed since.
    FileStamp CurrentProjectStamp;
    std::vector<std::string> RecentFiles;
    std::string ModelVersionText;
    std::int16_t ViewMode = 0;  // 0 3-D, 1 front, 2 side section, 3 panel edit
    std::int16_t EditMode = -1; // -1 none, 0 openings, 1 ties, 2 side walls
};

} // namespace model
