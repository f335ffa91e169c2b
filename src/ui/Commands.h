#pragma once
// The main window's commands: their fixed integer ids, the one command table
// (caption, icon, shortcut, ticked and enabled tests), the layout of the menu
// bar and of the toolbars built from those ids, and the state tests that the
// menus and toolbars show. No Qt here: the window builds its bars from these
// descriptions and asks them for every state.

#include <cstdint>
#include <string>
#include <vector>

namespace texts
{
struct UiTexts;
}

namespace ui
{

enum CommandId : int {
    CmdToggleSlabs = 1,
    CmdNews = 2,
    CmdRecentFirst = 10, // 10 + i: recent file i (0 to 10)
    CmdRecentLast = 20,
    CmdNew = 1001,
    CmdOpen = 1002,
    CmdSave = 1003,
    CmdSaveAs = 1004,
    CmdImportDxf = 1005,
    CmdExit = 1006,
    CmdLanguageMenu = 1007,
    CmdItalian = 1008,
    CmdEnglish = 1009,
    CmdDisplayMenu = 1010,
    CmdViewAxes = 1011,
    CmdViewZeroFloor = 1012,
    CmdNormMenu = 1013,
    CmdSeismicEc8 = 1014,
    CmdNtc2008 = 1015,
    CmdManual = 1016,
    CmdAbout = 1017,
    CmdNewTool = 1018,
    CmdOpenTool = 1019,
    CmdSaveTool = 1020,
    CmdSaveAsTool = 1021,
    CmdArchivesMenu = 1022,
    CmdMasonryArchive = 1023,
    CmdTieArchive = 1024,
    CmdSlabArchive = 1025,
    CmdOpeningArchive = 1026,
    CmdViewsMenu = 1027,
    CmdView3d = 1028,
    CmdFrontView = 1029,
    CmdSideSection = 1030,
    CmdAddWall = 1031,
    CmdDeleteWall = 1032,
    CmdSeismicMenu = 1033,
    CmdRunAnalysis = 1034,
    CmdCancelMechanisms = 1035,
    CmdReport = 1036,
    CmdMultiWallReport = 1037,
    CmdPgaHistograms = 1038,
    CmdSaveImage = 1039,
    CmdPanelSelector = 1040,
    CmdEditOpenings = 1096,
    CmdEditTies = 1097,
    CmdUpperWall = 1100,
    CmdLowerWall = 1101,
    CmdStructureMenu = 1102,
    CmdMechanismReport = 2630,
    CmdTieReport = 2631,
    CmdCriteria = 2635,
    CmdPreviousMechanism = 3307,
    CmdNextMechanism = 3308,
    CmdViewMechanismResults = 3309,
    CmdExportMechanismResults = 3310,
    CmdExportAllResults = 3311,
    CmdSaveMechanismImage = 3312,
    CmdSaveCapacityCurve = 3313,
    CmdExportNonLinearResults = 3314,
    CmdAddElement = 3315,
    CmdRemoveElement = 3316,
    CmdPanelArchives = 3317,
    CmdNtc2018 = 3318,
    CmdSeismicNtc = 3319,
    CmdEditSideWalls = 3340,
    CmdRunOptimised = 3342,
    CmdReflectWall = 3344,
    CmdDocxReport = 3345, // the DOCX report's options window, beside the report command
};

// What the ticks and the enabled states are computed from; the window fills
// it from the live state before it shows its bars.
struct CommandStateInputs {
    std::string UiLanguage;    // "ITA" or "ENG"
    std::string CodeEdition;   // "NTC08", "NTC18" or "EC8"
    std::int16_t ShowAxes = 0; // 1 on
    std::int16_t ShowZeroFloor = 1;
    std::int16_t ShowSlabs = -1; // -1 shown
    std::int16_t Ec8Active = 0;  // -1 once the EC8 input was confirmed
    std::int16_t NtcActive = 0;
    std::int16_t ViewMode = 0;  // 0 3-D, 1 front, 2 side section, 3 panel edit
    std::int16_t EditMode = -1; // -1 none, 0 openings, 1 ties, 2 side walls
    // -1 while a complete run stands for the model as it is, 0 otherwise.
    std::int16_t AnalysisDone = 0;
    // The analysis that stands left mechanisms to show, or found none and
    // says so.
    bool ResultsToShow = false;
    // The analysis that stands found at least one mechanism.
    bool MechanismsFound = false;
    // The wall has tie-rods to design or verify, or panels held at the top.
    bool TiesToReport = false;
};

using CaptionFn = std::string (*)(const texts::UiTexts &);
using StateFn = bool (*)(const CommandStateInputs &);

// One row of the command table. A null Checked means the command never shows
// a tick; a null Enabled means it is always enabled. The commands that show
// what an analysis left are disabled until one has run, and again once the
// model has changed since (ui/AnalysisInputs.h), so that none of them is
// offered only to do nothing or to show results of another wall, nor is the
// tie-rod report of a wall without tie-rods or ring beams.
struct CommandInfo {
    int Id;
    CaptionFn Caption;    // the command's caption (menu or toolbar) in the loaded language
    const char *Icon;     // name of the toolbar picture, "" for none
    const char *Shortcut; // portable key-sequence text, "" for none
    StateFn Checked;
    StateFn Enabled;
};

const std::vector<CommandInfo> &CommandTable();
// The row of a command id; nullptr for an id that is not a command (the
// recent-file ids have no row: their captions come from the list).
const CommandInfo *FindCommand(int id);

struct CommandState {
    bool Checkable = false;
    bool Checked = false;
    bool Enabled = true;
};
CommandState QueryCommandState(int id, const CommandStateInputs &in);

// Layout of the bars. Type codes are those of the command-bar layer.
enum class ControlType : int { Button = 1, Popup = 2, SplitButton = 4, ComboBox = 5 };

struct BarControl {
    ControlType Type = ControlType::Button;
    int Id = 0;                      // 0 for a popup without an id of its own
    std::string Caption;             // in the loaded language
    bool GroupStart = false;         // a separator before it
    int IconSize = 32;               // pixels, the toolbar's; 16 for the seismic split button
    std::vector<BarControl> Entries; // popup and split-button entries
};

// The menu bar: File (with the recent-file entries 10 to 19 after "&Esci"),
// Preferences, Structure Data, Manual, Info, News.
std::vector<BarControl> MainMenuBar(const texts::UiTexts &texts,
                                    const std::vector<std::string> &recent);
// The Standard toolbar, 26 positions; position 12 is the panel selector
// and position 25 the slabs button.
std::vector<BarControl> StandardToolbar(const texts::UiTexts &texts);
// The edit panes' toolbar: add element, remove element, archives.
std::vector<BarControl> PanelToolbar(const texts::UiTexts &texts);
// The results window's toolbar: commands 3307 to 3314.
std::vector<BarControl> ResultToolbar(const texts::UiTexts &texts);

// A caption without its access-key marks ("&&" stays one "&"), for tooltips.
std::string StripAccessKeys(const std::string &caption);
// A text shown as a caption as it stands: each "&" doubled, so that none
// becomes an access-key mark (a file named "A&B.qvx").
std::string EscapeAccessKeys(const std::string &text);

} // namespace ui
