#pragma once
// Small rules of the application shell that need no window: the version
// texts of the splash and about boxes, the project path of the command line,
// the window caption, the panel selector's range, the manual's file and the
// addresses the program may hand to the desktop.

#include <string>

namespace model
{
struct WallModel;
class UserDialogs;
} // namespace model

namespace ui
{

struct VersionTexts {
    std::string BuildText;        // "Build 20<major>.<minor>.56"
    std::string VersionText;      // "(versione <major>.<minor>.<revision>)"
    std::string ModelVersionText; // "Versione Modello v.<format version>"
};
VersionTexts MakeVersionTexts(int major, int minor, int revision, int formatVersion);

// The command line taken whole as one path, without a leading and a
// trailing double quote.
std::string StripQuotes(const std::string &text);

// The part of a path after its last "\" or "/".
std::string FileNameOf(const std::string &path);

// "Veltora " followed by the file name of the project ("Veltora " alone for
// an unsaved project).
std::string MainWindowCaption(const std::string &projectPath);

// Levels the panel selector offers: the storey panels, plus the gable when
// the roof cover is a gable (RoofKind 2).
int LevelCountOf(const model::WallModel &wall);

// A selector entry brought into 1 ("no wall") .. levelCount + 1 (the top
// level). Used on every resize and after every change of the model, so the
// selection never moves by itself and never points past the last level.
int ClampLevelEntry(int entry, int levelCount);

// The manual in the program folder's Help subfolder: "MANUALE_Veltora.pdf",
// else "Veltora.pdf"; empty when neither exists.
std::string FindManual(const std::string &programFolder);

// What the user is told when no program of the system opens the report just
// saved: where the file is. language "ENG" or anything else for Italian.
std::string SavedReportNotOpenedText(const std::string &language, const std::string &path);

// Only http and https addresses (with a host) are handed to the desktop as
// web pages; anything else (file:, javascript:, a command line) is refused.
bool IsWebAddress(const std::string &address);

// Copies existing to target, replacing target. True on success; on failure
// warns "Error copying file" (exclamation icon, no title of its own) and
// returns false, leaving an existing target as it was.
bool CopyFileChecked(const std::string &existing, const std::string &target,
                     model::UserDialogs &dialogs);

} // namespace ui
