#pragma once
// The bilingual text table: every caption, label, description and message
// that depends on the user's language ("ITA" or "ENG"). Windows and report
// chapters copy what they need when they are built, so a window open during a
// language switch keeps the texts it was built with.
//
// Single texts are named members. Each text record is a vector of fixed size
// (its capacity), indexed from 0 exactly as the readers number the entries;
// an entry that no language fills stays empty. Texts are UTF-8 in memory.

#include <cstddef>
#include <string>
#include <vector>

namespace texts
{

struct UiTexts {
    // The language whose texts are loaded: "ITA" or "ENG" (never anything
    // else, also when the stored setting held another value).
    std::string Language;

    // --- Menu, toolbar and frame captions ("&" marks the access key) ---
    std::string NewCaption;    // File menu command 1001
    std::string OpenCaption;   // command 1002
    std::string SaveCaption;   // command 1003; save button of the NTC 2018 seismic window
    std::string SaveAsCaption; // command 1004
    std::string CancelCaption; // cancel button of the NTC 2018 seismic window
    // Standard toolbar commands 1018 to 1021: always the four File menu texts.
    std::string NewToolCaption;
    std::string OpenToolCaption;
    std::string SaveToolCaption;
    std::string SaveAsToolCaption;
    std::string ArchivesCaption;             // toolbar split popup 1022; panel toolbar command 3317
    std::string ImportDxfCaption;            // command 1005 (File menu and toolbar)
    std::string PreferencesCaption;          // the Preferences menu
    std::string LanguageCaption;             // popup 1007
    std::string ItalianCaption;              // command 1008
    std::string EnglishCaption;              // command 1009
    std::string CalcOptionsCaption;          // first category of the criteria dialog's first grid
    std::string AdvancedOptionsCaption;      // second category of that grid
    std::string DisplayOptionsCaption;       // popup 1010
    std::string ViewAxesCaption;             // command 1011
    std::string ViewZeroFloorCaption;        // command 1012
    std::string NormMenuTexts;               // popup 1013
    std::string Ntc2008Caption;              // command 1015
    std::string Ntc2018Caption;              // command 3318
    std::string AboutCaption;                // command 1017
    std::string ManualCaption;               // command 1016
    std::string MasonryArchiveCaption;       // command 1023
    std::string TieArchiveCaption;           // command 1024
    std::string SlabArchiveCaption;          // command 1025
    std::string OpeningArchiveCaption;       // command 1026
    std::string ViewsCaption;                // popup 1027
    std::string View3dCaption;               // command 1028
    std::string FrontViewCaption;            // command 1029; title of the front-elevation drawing
    std::string SideSectionCaption;          // command 1030; title of the side-section drawing
    std::string AddWallCaption;              // command 1031
    std::string UpperWallCaption;            // command 1100
    std::string LowerWallCaption;            // command 1101
    std::string DeleteWallCaption;           // command 1032
    std::string SelectedWallCaption;         // the panel selector combo 1040
    std::string CancelMechanismsCaption;     // command 1035
    std::string AnalysisMenuCaption;         // split popup 1034
    std::string RunAnalysisCaption;          // command 1034 inside that popup
    std::string RunOptimisedAnalysisCaption; // command 3342
    // Popup 1033; with " NTC" appended the caption of command 3319, with
    // " EC8" appended that of command 1014.
    std::string SeismicParamsCaption;
    std::string ReportCaption;          // command 1036
    std::string MultiWallReportCaption; // command 1037
    std::string PgaHistogramsCaption;   // command 1038
    std::string SaveImageCaption;       // command 1039
    std::string WallEditFrameCaption;   // right-hand frame of the main window at start-up
    std::string EditOpeningsCaption;    // command 1096
    std::string EditTiesCaption;        // command 1097
    std::string ToolbarTexts;           // toolbar command 1: hide or show the slabs
    std::string WallFrameTexts;         // right-hand frame while the edit panes are laid out
    std::string MechanismReportCaption; // command 2630
    std::string TieReportCaption;       // command 2631
    std::string ReflectWallCaption;     // command 3344

    // --- Text records: fixed capacity, entries by index ---
    std::vector<std::string> SideWallTexts = Record(31); // side-wall grid; [0] command 3340
    std::vector<std::string> CriteriaTexts = Record(51); // design criteria dialog; [10], [11] menu
    std::vector<std::string> LoadCategoryTexts = Record(13); // by slab use category
    std::vector<std::string> PanelGridTexts = Record(201); // panel grid, toolbar, selector, report
    std::vector<std::string> ArchiveMenuTexts =
        Record(21); // archive editors; [5], [6] opening kinds
    std::vector<std::string> ArchiveFieldTexts = Record(71);     // archive editors, report
    std::vector<std::string> MasonryFieldTexts = Record(26);     // masonry editors, report
    std::vector<std::string> CorrectionFactorTexts = Record(26); // 2018 improvements [1..7]
    std::vector<std::string> MasonryTypeTexts2008 = Record(12);  // 2008 masonry typologies
    std::vector<std::string> MasonryTypeTexts2018 = Record(9);   // 2018 masonry typologies
    std::vector<std::string> EditGridTexts = Record(31);         // opening and tie edit grids
    std::vector<std::string> InputWarningTexts = Record(21);     // every input check
    std::vector<std::string> Ec8FormTexts = Record(51);          // Eurocode 8 seismic window
    std::vector<std::string> NtcFormTexts = Record(51);    // NTC seismic windows; [23] by edition
    std::vector<std::string> RslFormTexts = Record(51);    // local seismic response window
    std::vector<std::string> RoofGridTexts = Record(51);   // roof grid
    std::vector<std::string> MechanismTexts = Record(51);  // mechanism names and verdicts
    std::vector<std::string> MessageTexts = Record(51);    // message boxes
    std::vector<std::string> ResultTexts = Record(81);     // results windows; [49] by edition
    std::vector<std::string> ProgressTexts = Record(51);   // progress window, result grids
    std::vector<std::string> PgaTexts = Record(51);        // PGA windows and charts
    std::vector<std::string> GridButtonTexts = Record(51); // archive editor buttons
    std::vector<std::string> ModelTreeTexts = Record(51);  // model tree

    friend bool operator==(const UiTexts &, const UiTexts &) = default;

  private:
    static std::vector<std::string> Record(std::size_t size)
    {
        return std::vector<std::string>(size);
    }
};

// The language whose texts a stored setting selects: "ENG" only for exactly
// "ENG" (case-sensitive), "ITA" for everything else, an empty or unknown value
// included, so that no caption is ever left blank.
std::string EffectiveUiLanguage(const std::string &storedLanguage);

// Fills the whole table for a language ("ITA" or "ENG"; any other value loads
// the Italian texts) and a code edition ("NTC08", "NTC18" or "EC8"), which
// chooses the edition-dependent entries. Every entry that holds text in one
// language holds text in the other, so the result depends only on the two
// arguments.
void LoadUiTexts(UiTexts &t, const std::string &language, const std::string &codeEdition);

} // namespace texts
