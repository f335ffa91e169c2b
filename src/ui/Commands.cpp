/*
 * Ties command ids to their captions and state rules in one constant table, and builds the menu
 * bar and the toolbars from it. The bar builders name controls by id; Control finds the row and
 * evaluates its caption in the texts passed, so a bar shows the language it was built in and has
 * to be built again after LoadUiTexts loads another. The builders set no tick or enabled state:
 * QueryCommandState works these out from the row's predicates and a CommandStateInputs, such as
 * StateInputsOf collects. Nothing here runs a command. StripAccessKeys and EscapeAccessKeys
 * convert between plain text and captions in which "&" marks an access key.
 */
#include "ui/Commands.h"

#include "model/RecentFiles.h"
#include "texts/UiTexts.h"

#include <algorithm>

namespace ui
{

namespace
{

// Gives the caption lambdas with a literal the return type std::string, the same that TEXT and
// ENTRY deduce from a table member; a bare literal would make them return a const char pointer.
std::string Fixed(const char *text)
{
    return text;
}

// The lambda captures nothing and reads the member when it is called, not when the table is built,
// so one constant table serves both languages.
#define TEXT(member) [](const texts::UiTexts &t) { return t.member; }
// The index is not checked, so it has to lie inside the record's fixed capacity: ResultTexts has
// 81 entries, for example, and the rows use at most 60.
#define ENTRY(record, index) [](const texts::UiTexts &t) { return t.record[index]; }
#define SAME(literal) [](const texts::UiTexts &) { return Fixed(literal); }
// The expression must call its inputs "s". A row with nullptr in place of such a predicate has no
// rule of its own, and QueryCommandState then leaves the matching default of CommandState.
#define STATE(expr) [](const CommandStateInputs &s) { return static_cast<bool>(expr); }

// Ids 1034 and 3342 keep their Italian captions in English: the English
// table carries the Italian text for them.
const std::vector<CommandInfo> kCommands = {
    {CmdToggleSlabs, TEXT(ToolbarTexts), "slabs", "", STATE(s.ShowSlabs == -1), nullptr},
    {CmdNews, SAME("News Veltora"), "", "", nullptr, nullptr},
    {CmdNew, TEXT(NewCaption), "new", "Ctrl+N", nullptr, nullptr},
    {CmdOpen, TEXT(OpenCaption), "open", "Ctrl+O", nullptr, nullptr},
    {CmdSave, TEXT(SaveCaption), "save", "Ctrl+S", nullptr, nullptr},
    {CmdSaveAs, TEXT(SaveAsCaption), "saveas", "Ctrl+Shift+S", nullptr, nullptr},
    {CmdImportDxf, TEXT(ImportDxfCaption), "dxf", "", nullptr, nullptr},
    {CmdExit, SAME("&Esci"), "", "", nullptr, nullptr},
    {CmdLanguageMenu, TEXT(LanguageCaption), "", "", nullptr, nullptr},
    {CmdItalian, TEXT(ItalianCaption), "", "", STATE(s.UiLanguage == "ITA"), nullptr},
    {CmdEnglish, TEXT(EnglishCaption), "", "", STATE(s.UiLanguage == "ENG"), nullptr},
    {CmdDisplayMenu, TEXT(DisplayOptionsCaption), "", "", nullptr, nullptr},
    {CmdViewAxes, TEXT(ViewAxesCaption), "", "", STATE(s.ShowAxes == 1), nullptr},
    {CmdViewZeroFloor, TEXT(ViewZeroFloorCaption), "", "", STATE(s.ShowZeroFloor == 1), nullptr},
    {CmdNormMenu, TEXT(NormMenuTexts), "", "", nullptr, nullptr},
    {CmdSeismicEc8, [](const texts::UiTexts &t) { return t.SeismicParamsCaption + " EC8"; },
     "seismic", "", STATE(s.Ec8Active == -1), nullptr},
    {CmdNtc2008, TEXT(Ntc2008Caption), "", "", STATE(s.CodeEdition == "NTC08"), nullptr},
    {CmdManual, TEXT(ManualCaption), "", "", nullptr, nullptr},
    {CmdAbout, TEXT(AboutCaption), "", "", nullptr, nullptr},
    {CmdNewTool, TEXT(NewToolCaption), "new", "", nullptr, nullptr},
    {CmdOpenTool, TEXT(OpenToolCaption), "open", "", nullptr, nullptr},
    {CmdSaveTool, TEXT(SaveToolCaption), "save", "", nullptr, nullptr},
    {CmdSaveAsTool, TEXT(SaveAsToolCaption), "saveas", "", nullptr, nullptr},
    {CmdArchivesMenu, TEXT(ArchivesCaption), "archives", "", nullptr, nullptr},
    {CmdMasonryArchive, TEXT(MasonryArchiveCaption), "masonry", "", nullptr, nullptr},
    {CmdTieArchive, TEXT(TieArchiveCaption), "ties", "", nullptr, nullptr},
    {CmdSlabArchive, TEXT(SlabArchiveCaption), "slabs", "", nullptr, nullptr},
    {CmdOpeningArchive, TEXT(OpeningArchiveCaption), "openings", "", nullptr, nullptr},
    {CmdViewsMenu, TEXT(ViewsCaption), "views", "", nullptr, nullptr},
    {CmdView3d, TEXT(View3dCaption), "views", "", STATE(s.ViewMode == 0), nullptr},
    {CmdFrontView, TEXT(FrontViewCaption), "front", "", STATE(s.ViewMode == 1), nullptr},
    {CmdSideSection, TEXT(SideSectionCaption), "section", "", STATE(s.ViewMode == 2), nullptr},
    // The commands that change the panel list or the panel selected wait
    // while an edit mode holds a panel.
    {CmdAddWall, TEXT(AddWallCaption), "addwall", "", nullptr, STATE(s.EditMode == -1)},
    {CmdDeleteWall, TEXT(DeleteWallCaption), "deletewall", "", nullptr, STATE(s.EditMode == -1)},
    {CmdSeismicMenu, TEXT(SeismicParamsCaption), "seismic", "", nullptr, nullptr},
    {CmdRunAnalysis, TEXT(RunAnalysisCaption), "analysis", "", nullptr, nullptr},
    {CmdCancelMechanisms, TEXT(CancelMechanismsCaption), "cancelcalc", "", nullptr, nullptr},
    // The calculation report, the PGA histograms and the tie-rod results wait
    // for an analysis, as the results window does: the report for one that
    // found mechanisms or found none, the histograms for its mechanisms.
    {CmdReport, TEXT(ReportCaption), "report", "", nullptr,
     STATE(s.AnalysisDone != 0 && s.ResultsToShow)},
    {CmdMultiWallReport, TEXT(MultiWallReportCaption), "multireport", "", nullptr, nullptr},
    // The DOCX export and its window are Italian only; the caption follows the language.
    {CmdDocxReport,
     [](const texts::UiTexts &t) {
         // Any language other than "ENG" takes the Italian wording, the empty one of a UiTexts not
         // yet loaded included.
         return Fixed(t.Language == "ENG" ? "DOCX report" : "Relazione DOCX");
     },
     "report", "", nullptr, nullptr},
    {CmdPgaHistograms, TEXT(PgaHistogramsCaption), "pga", "", nullptr, STATE(s.MechanismsFound)},
    {CmdSaveImage, TEXT(SaveImageCaption), "saveimage", "", nullptr, nullptr},
    {CmdPanelSelector, TEXT(SelectedWallCaption), "", "", nullptr, STATE(s.EditMode == -1)},
    // The edit-mode buttons show a tick while their mode is on.
    {CmdEditOpenings, TEXT(EditOpeningsCaption), "openings", "", STATE(s.EditMode == 0), nullptr},
    {CmdEditTies, TEXT(EditTiesCaption), "ties", "", STATE(s.EditMode == 1), nullptr},
    {CmdUpperWall, TEXT(UpperWallCaption), "upwall", "", nullptr, STATE(s.EditMode == -1)},
    {CmdLowerWall, TEXT(LowerWallCaption), "downwall", "", nullptr, STATE(s.EditMode == -1)},
    {CmdStructureMenu, ENTRY(CriteriaTexts, 10), "", "", nullptr, nullptr},
    // The results window waits for an analysis: before one it has nothing to show.
    {CmdMechanismReport, TEXT(MechanismReportCaption), "mechreport", "", nullptr,
     STATE(s.ResultsToShow)},
    // The tie-rod results wait for an analysis of a wall that has something to show.
    {CmdTieReport, TEXT(TieReportCaption), "tiereport", "", nullptr,
     STATE(s.AnalysisDone == -1 && s.TiesToReport)},
    {CmdCriteria, ENTRY(CriteriaTexts, 11), "", "", nullptr, nullptr},
    {CmdPreviousMechanism, ENTRY(ResultTexts, 55), "previous", "", nullptr, nullptr},
    {CmdNextMechanism, ENTRY(ResultTexts, 56), "next", "", nullptr, nullptr},
    {CmdViewMechanismResults, ENTRY(ResultTexts, 54), "results", "", nullptr, nullptr},
    {CmdExportMechanismResults, ENTRY(ResultTexts, 53), "export", "", nullptr, nullptr},
    {CmdExportAllResults, ENTRY(ResultTexts, 57), "exportall", "", nullptr, nullptr},
    {CmdSaveMechanismImage, ENTRY(ResultTexts, 52), "saveimage", "", nullptr, nullptr},
    {CmdSaveCapacityCurve, ENTRY(ResultTexts, 59), "curve", "", nullptr, nullptr},
    {CmdExportNonLinearResults, ENTRY(ResultTexts, 60), "exportnl", "", nullptr, nullptr},
    {CmdAddElement, ENTRY(PanelGridTexts, 54), "addelement", "", nullptr, nullptr},
    {CmdRemoveElement, ENTRY(PanelGridTexts, 55), "removeelement", "", nullptr, nullptr},
    {CmdPanelArchives, TEXT(ArchivesCaption), "archives", "", nullptr, nullptr},
    {CmdNtc2018, TEXT(Ntc2018Caption), "", "", STATE(s.CodeEdition == "NTC18"), nullptr},
    {CmdSeismicNtc, [](const texts::UiTexts &t) { return t.SeismicParamsCaption + " NTC"; },
     "seismic", "", STATE(s.NtcActive == -1), nullptr},
    {CmdEditSideWalls, ENTRY(SideWallTexts, 0), "sidewalls", "", STATE(s.EditMode == 2), nullptr},
    // The optimised run starts from the mechanisms of a finished analysis.
    {CmdRunOptimised, TEXT(RunOptimisedAnalysisCaption), "analysis", "", nullptr,
     STATE(s.AnalysisDone == -1)},
    {CmdReflectWall, TEXT(ReflectWallCaption), "mirror", "", nullptr, STATE(s.EditMode == -1)},
};

// Makes one control from its id. The caption is evaluated at once in the given texts, so the
// control keeps no link to the table row or to the texts. Entries stay empty; a split button gets
// its own from the caller afterwards.
BarControl Control(const texts::UiTexts &t, int id, ControlType type = ControlType::Button,
                   bool group = false)
{
    BarControl c;
    c.Type = type;
    c.Id = id;
    const CommandInfo *info = FindCommand(id);
    // An id without a row gives a control with an empty caption instead of a failure, so a command
    // left out of the table shows up as a blank button.
    c.Caption = info != nullptr ? info->Caption(t) : std::string();
    c.GroupStart = group;
    return c;
}

// Takes the caption from the caller instead of the table, because a popup may have no command
// behind it: File, Preferences and the report menu pass id 0, which therefore does not identify a
// popup.
BarControl Popup(std::string caption, int id, std::vector<BarControl> entries)
{
    BarControl c;
    c.Type = ControlType::Popup;
    c.Id = id;
    c.Caption = std::move(caption);
    c.Entries = std::move(entries);
    return c;
}

} // namespace

// The table is never changed after its construction, so the reference, and the row pointers from
// FindCommand, stay valid while the program runs.
const std::vector<CommandInfo> &CommandTable()
{
    return kCommands;
}

// Searches the rows in order, so with a duplicate id the first row would win and the later one
// would never be reached. Callers must be ready for null when no row has the id.
const CommandInfo *FindCommand(int id)
{
    auto it = std::find_if(kCommands.begin(), kCommands.end(),
                           [id](const CommandInfo &c) { return c.Id == id; });
    return it == kCommands.end() ? nullptr : &*it;
}

// Evaluates the row's rules afresh at each call. With EditMode 1, CmdEditTies comes back checkable
// and ticked, while CmdAddWall comes back disabled because its rule asks for EditMode -1. An id
// without a row gets the default state.
CommandState QueryCommandState(int id, const CommandStateInputs &in)
{
    CommandState state;
    const CommandInfo *info = FindCommand(id);
    if (info == nullptr)
        return state;
    // Checkable is set apart from Checked so that a tick that is off can be told from a command
    // that has no tick at all.
    if (info->Checked != nullptr) {
        state.Checkable = true;
        state.Checked = info->Checked(in);
    }
    if (info->Enabled != nullptr)
        state.Enabled = info->Enabled(in);
    return state;
}

// Builds the bar from left to right in display order. Only the first RecentFilesShown positions of
// the recent list are looked at, and their entries go at the end of the File menu, below Exit.
std::vector<BarControl> MainMenuBar(const texts::UiTexts &t, const std::vector<std::string> &recent)
{
    std::vector<BarControl> bar;

    std::vector<BarControl> file = {
        Control(t, CmdNew),       Control(t, CmdOpen),
        Control(t, CmdSave),      Control(t, CmdSaveAs),
        Control(t, CmdImportDxf), Control(t, CmdExit, ControlType::Button, true)};
    // Stays true until a non-empty path has been added, so the separator comes before the first
    // entry shown even when position 0 of the list is empty.
    bool first = true;
    // The limit counts positions, not entries shown: an empty path uses up its place and no later
    // path moves up to fill it.
    for (int i = 0; i < model::RecentFilesShown && i < static_cast<int>(recent.size()); ++i) {
        const std::string &path = recent[static_cast<std::size_t>(i)];
        if (path.empty())
            continue;
        BarControl entry;
        // The id carries the position in the list, so id minus CmdRecentFirst gives back the index
        // in recent. With paths at positions 0 and 2 and an empty one at 1, the ids are
        // CmdRecentFirst and CmdRecentFirst + 2.
        entry.Id = CmdRecentFirst + i;
        // A file name may hold "&" itself; doubled, it is shown as a character instead of being
        // taken for an access key mark.
        entry.Caption = EscapeAccessKeys(model::RecentFileCaption(path));
        entry.GroupStart = first;
        first = false;
        file.push_back(entry);
    }
    bar.push_back(Popup("&File", 0, std::move(file)));

    bar.push_back(Popup(
        t.PreferencesCaption, 0,
        {Popup(t.LanguageCaption, CmdLanguageMenu,
               {Control(t, CmdItalian), Control(t, CmdEnglish)}),
         Popup(t.DisplayOptionsCaption, CmdDisplayMenu,
               {Control(t, CmdViewAxes), Control(t, CmdViewZeroFloor)}),
         Popup(t.NormMenuTexts, CmdNormMenu, {Control(t, CmdNtc2008), Control(t, CmdNtc2018)})}));

    // The seismic popup offers the same two entries as the split button in StandardToolbar; a
    // change to one list has to be repeated in the other.
    bar.push_back(Popup(
        t.CriteriaTexts[10], CmdStructureMenu,
        {Control(t, CmdCriteria), Popup(t.SeismicParamsCaption, CmdSeismicMenu,
                                        {Control(t, CmdSeismicNtc), Control(t, CmdSeismicEc8)})}));
    // The report menu: the calculation report and the DOCX export of the
    // wall's geometry, which is reached from here only.
    bar.push_back(Popup(t.Language == "ENG" ? "&Report" : "&Relazione", 0,
                        {Control(t, CmdReport), Control(t, CmdDocxReport)}));
    // These three stand directly on the bar as buttons, without a popup around them.
    bar.push_back(Control(t, CmdManual));
    bar.push_back(Control(t, CmdAbout));
    bar.push_back(Control(t, CmdNews));
    return bar;
}

// Builds the controls first and then fills the four split buttons by position.
std::vector<BarControl> StandardToolbar(const texts::UiTexts &t)
{
    using T = ControlType;
    // The order matters beyond the display: positions 5, 6, 15 and 16 are addressed by number
    // below. A control inserted before one of them shifts it, and the entries would land on the
    // wrong button unless the numbers change too.
    std::vector<BarControl> bar = {
        Control(t, CmdNewTool),
        Control(t, CmdOpenTool),
        Control(t, CmdSaveTool),
        Control(t, CmdSaveAsTool),
        Control(t, CmdImportDxf),
        Control(t, CmdArchivesMenu, T::SplitButton, true),
        Control(t, CmdViewsMenu, T::SplitButton, true),
        Control(t, CmdAddWall, T::Button, true),
        Control(t, CmdDeleteWall),
        Control(t, CmdUpperWall),
        Control(t, CmdLowerWall),
        Control(t, CmdPanelSelector, T::ComboBox),
        Control(t, CmdEditOpenings, T::Button, true),
        Control(t, CmdEditTies, T::Button, true),
        Control(t, CmdEditSideWalls, T::Button, true),
        Control(t, CmdSeismicMenu, T::SplitButton, true),
        Control(t, CmdRunAnalysis, T::SplitButton, true),
        Control(t, CmdCancelMechanisms),
        Control(t, CmdMechanismReport, T::Button, true),
        Control(t, CmdTieReport),
        Control(t, CmdPgaHistograms),
        Control(t, CmdReport),
        Control(t, CmdMultiWallReport),
        Control(t, CmdSaveImage),
        Control(t, CmdToggleSlabs),
        Control(t, CmdReflectWall),
    };
    bar[5].Entries = {Control(t, CmdMasonryArchive), Control(t, CmdTieArchive),
                      Control(t, CmdSlabArchive), Control(t, CmdOpeningArchive)};
    bar[6].Entries = {Control(t, CmdView3d), Control(t, CmdFrontView), Control(t, CmdSideSection)};
    // The only control given an icon size here; the others keep the default of BarControl.
    bar[15].IconSize = 16;
    bar[15].Entries = {Control(t, CmdSeismicNtc), Control(t, CmdSeismicEc8)};
    // The split button 1034 carries the menu caption; its first entry runs
    // the same command under the run caption.
    bar[16].Caption = t.AnalysisMenuCaption;
    // CmdRunAnalysis now occurs twice, on the button and on its first entry, so a state queried by
    // id applies to both. CmdRunOptimised has its own rule and waits for AnalysisDone -1.
    bar[16].Entries = {Control(t, CmdRunAnalysis), Control(t, CmdRunOptimised)};
    return bar;
}

// CmdPanelArchives shares its caption with the split button CmdArchivesMenu but has its own id,
// and is a plain button without entries.
std::vector<BarControl> PanelToolbar(const texts::UiTexts &t)
{
    return {Control(t, CmdAddElement), Control(t, CmdRemoveElement), Control(t, CmdPanelArchives)};
}

// Forms three groups, split before the first export and before the capacity curve. None of these
// rows has a tick or enabled rule, so QueryCommandState returns the default state for them.
std::vector<BarControl> ResultToolbar(const texts::UiTexts &t)
{
    return {Control(t, CmdPreviousMechanism),
            Control(t, CmdNextMechanism),
            Control(t, CmdViewMechanismResults),
            Control(t, CmdExportMechanismResults, ControlType::Button, true),
            Control(t, CmdExportAllResults),
            Control(t, CmdSaveMechanismImage),
            Control(t, CmdSaveCapacityCurve, ControlType::Button, true),
            Control(t, CmdExportNonLinearResults)};
}

// Turns a caption into the text a user sees: a single "&" is dropped and a doubled one becomes one
// character, so "&File" gives "File" and "A&&B" gives "A&B". It undoes EscapeAccessKeys exactly,
// but the reverse does not hold, since a dropped mark cannot be restored.
std::string StripAccessKeys(const std::string &caption)
{
    std::string out;
    out.reserve(caption.size());
    // Going byte by byte is enough for UTF-8 texts, because the byte of "&" never occurs inside a
    // multi-byte character.
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            // A mark at the very end has no partner and is dropped like any single one.
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out += '&';
                // Consumes both marks of the pair. Without this step the second would pair again
                // with a third: "&&&&" would give "&&&" instead of "&&".
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

// For plain text that becomes a caption, applied once: "A&B" gives "A&&B", whereas a second pass
// would give "A&&&&B" and show two marks. Captions from the text table must not pass through here,
// as their access keys would turn into visible characters.
std::string EscapeAccessKeys(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        out += c;
        if (c == '&')
            out += '&';
    }
    return out;
}

} // namespace ui
