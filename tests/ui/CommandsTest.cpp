/*
 * Pins the command table, the menu bar, the toolbars and the command states to literal ids,
 * captions and positions. The bar builders get texts loaded for one language and return trees of
 * controls, which the tests search by id, flatten into a set of ids or compare position by
 * position. Command states are queried from inputs filled in by hand and from inputs that
 * StateInputsOf derives from an AppState. The tests share no state: each builds its own texts,
 * bars and inputs. Comparisons are exact, so a changed caption, order or id has to be changed here
 * too.
 */
#include "ui/Commands.h"

#include "support/CaseNames.h"
#include "texts/UiTexts.h"
#include "ui/AppState.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

// Some tests pass the result straight into a bar builder as a temporary and read the captions
// afterwards, so a BarControl has to own its caption and may not refer back into the texts.
texts::UiTexts Texts(const char *language, const char *edition = "NTC18")
{
    texts::UiTexts t;
    texts::LoadUiTexts(t, language, edition);
    return t;
}

// Searches depth first in bar order, testing a control before its own entries, and returns the
// first match or null. The pointer leads into `bar` itself, so the vector must outlive it and stay
// unchanged while it is in use.
const ui::BarControl *FindIn(const std::vector<ui::BarControl> &bar, int id)
{
    for (const ui::BarControl &c : bar) {
        if (c.Id == id)
            return &c;
        // A null from the entries of one control only ends that branch; the loop goes on with the
        // next control beside it.
        if (const ui::BarControl *inner = FindIn(c.Entries, id))
            return inner;
    }
    return nullptr;
}

// Adds to `ids` without clearing it, so several bars can be gathered by successive calls. An id
// standing on more than one bar counts once: 1036, for example, is both in the report menu and on
// the Standard toolbar.
void CollectIds(const std::vector<ui::BarControl> &bar, std::set<int> &ids)
{
    for (const ui::BarControl &c : bar) {
        // A control with id 0 adds nothing to the set, yet its entries are still visited below, so
        // commands inside a popup that has no id of its own are not lost.
        if (c.Id != 0)
            ids.insert(c.Id);
        CollectIds(c.Entries, ids);
    }
}

TEST(CommandTable, EveryCommandIdOfTheBarsHasARowAndACaptionInBothLanguages)
{
    // The list must hold no id twice: the size check at the end compares its length with a set,
    // where a repeated id would count once.
    const int ids[] = {1,    2,    1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010,
                       1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022,
                       1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034,
                       1035, 1036, 1037, 1038, 1039, 1040, 1096, 1097, 1100, 1101, 1102, 2630,
                       2631, 2635, 3307, 3308, 3309, 3310, 3311, 3312, 3313, 3314, 3315, 3316,
                       3317, 3318, 3319, 3340, 3342, 3344, 3345};
    for (const char *lang : {"ITA", "ENG"}) {
        const texts::UiTexts t = Texts(lang);
        std::set<int> onBars;
        // No recent files are passed, because their menu entries carry ids such as 10 and 12,
        // which are not in the list and would upset the size check.
        CollectIds(ui::MainMenuBar(t, {}), onBars);
        CollectIds(ui::StandardToolbar(t), onBars);
        CollectIds(ui::PanelToolbar(t), onBars);
        CollectIds(ui::ResultToolbar(t), onBars);
        for (int id : ids) {
            // ASSERT ends the test when the row is missing, since the next check dereferences
            // `info`.
            const ui::CommandInfo *info = ui::FindCommand(id);
            ASSERT_NE(info, nullptr) << id;
            EXPECT_FALSE(info->Caption(t).empty()) << lang << " " << id;
            EXPECT_TRUE(onBars.count(id)) << "not on any bar: " << id;
        }
        // Each listed id was found on a bar above, and the list has no duplicates, so equal sizes
        // mean equal sets: 67 ids here, 67 on the bars. One more on a bar makes it 68 and fails.
        EXPECT_EQ(onBars.size(), std::size(ids)) << "a bar carries an id outside the table";
    }
}

// Expected captions are compared character by character, so the "&" of an access key and the blank
// at the end of "Previous Cinematism " both count.
struct CaptionCase {
    int Id;
    const char *Ita;
    const char *Eng;
};

class CommandCaptionTest : public ::testing::TestWithParam<CaptionCase>
{
};

// FindCommand is dereferenced without a check, so an id used here needs a row in the command
// table. The ids of the cases below are all in the list of the test above, which reports a missing
// row by its id.
TEST_P(CommandCaptionTest, CaptionPerLanguage)
{
    const CaptionCase &c = GetParam();
    EXPECT_EQ(ui::FindCommand(c.Id)->Caption(Texts("ITA")), c.Ita);
    EXPECT_EQ(ui::FindCommand(c.Id)->Caption(Texts("ENG")), c.Eng);
}

// These are the captions of the command table, which can differ from those on a bar: command 1034
// is "Esegui Analisi Cinematica" here, while its button on the Standard toolbar reads "Progetto e
// verifica dei tiranti e cinematismi".
INSTANTIATE_TEST_SUITE_P(
    Captions, CommandCaptionTest,
    ::testing::Values(
        CaptionCase{1001, "Nuovo", "New"}, CaptionCase{1018, "Nuovo", "New"},
        CaptionCase{1021, "&Salva con Nome", "&Save with name"},
        CaptionCase{1006, "&Esci", "&Esci"}, CaptionCase{2, "News Veltora", "News Veltora"},
        CaptionCase{1034, "Esegui Analisi Cinematica", "Esegui Analisi Cinematica"},
        CaptionCase{3342, "Esegui Analisi Cinematica Ottimizzata",
                    "Esegui Analisi Cinematica Ottimizzata"},
        CaptionCase{3319, "Parametri sismici NTC", "Seismic parameters and level of knowledge NTC"},
        CaptionCase{1014, "Parametri sismici EC8", "Seismic parameters and level of knowledge EC8"},
        CaptionCase{2635, "Criterio di Progetto", "Project Criteria"},
        CaptionCase{1102, "Dati Struttura", "Structure Data"},
        CaptionCase{3340, "Edita Pareti di Ammorsamento", "Edita Pareti di Ammorsamento"},
        CaptionCase{3315, "Aggiungi Elemento", "Add Element"},
        CaptionCase{3307, "Cinematismo Precedente", "Previous Cinematism "},
        CaptionCase{1, "Nascondi/Visualizza Solai", "Hide / Show Slabs"}),
    [](const auto &info) {
        // GoogleTest wants unique parameter names made of letters, digits and underscores. The
        // caption alone would not be unique, as 1001 and 1018 are both "New", so the id is
        // appended.
        return testsupport::Identifier(info.param.Eng) + "_" + std::to_string(info.param.Id);
    });

TEST(MenuBar, OrderAndRecentEntries)
{
    const texts::UiTexts t = Texts("ENG");
    // Slots 0, 2, 3 and 10 are filled and the others stay empty. Empty slots are skipped and slot
    // 10 is past what the menu shows, which leaves three recent entries.
    std::vector<std::string> recent(11);
    recent[0] = "/home/u/casa.qvx";
    // A path with backslashes must shorten to its file name as well, whatever separator the
    // platform running the test uses.
    recent[2] = "C:\\Progetti\\torre.qvx";
    recent[3] = "/home/u/A&B casa.qvx";
    recent[10] = "/never/shown.qvx";
    const auto bar = ui::MainMenuBar(t, recent);
    ASSERT_EQ(bar.size(), 7u);
    EXPECT_EQ(bar[0].Caption, "&File");
    EXPECT_EQ(bar[1].Caption, "&Preferences");
    EXPECT_EQ(bar[2].Caption, "Structure Data");
    // The report menu holds the calculation report and the DOCX export.
    EXPECT_EQ(bar[3].Caption, "&Report");
    ASSERT_EQ(bar[3].Entries.size(), 2u);
    EXPECT_EQ(bar[3].Entries[0].Id, 1036);
    EXPECT_EQ(bar[3].Entries[1].Id, 3345);
    EXPECT_EQ(bar[3].Entries[1].Caption, "DOCX report");
    EXPECT_EQ(bar[4].Id, 1016);
    EXPECT_EQ(bar[5].Id, 1017);
    EXPECT_EQ(bar[6].Id, 2);
    const auto &file = bar[0].Entries;
    // Six fixed entries, the last being 1006 at index 5, and three recent files make 9. ASSERT
    // guards the indexing that follows.
    ASSERT_EQ(file.size(), 9u);
    EXPECT_EQ(file[5].Id, 1006);
    EXPECT_TRUE(file[5].GroupStart);
    EXPECT_EQ(file[6].Id, 10);
    EXPECT_EQ(file[6].Caption, "casa.qvx");
    EXPECT_TRUE(file[6].GroupStart);
    // The id follows the slot and not the place in the menu: slot 0 gives 10 and slot 2 gives 12,
    // although slot 1 is empty and this is the second recent entry. Numbering the visible entries
    // in sequence would give 11 and point to the wrong slot.
    EXPECT_EQ(file[7].Id, 12);
    EXPECT_EQ(file[7].Caption, "torre.qvx");
    // Only the first recent entry shown starts a group; the ones after it belong to the same
    // group.
    EXPECT_FALSE(file[7].GroupStart);
    // A "&" in a file name is shown, never taken for an access key.
    EXPECT_EQ(file[8].Caption, "A&&B casa.qvx");
    // Stripping the access keys undoes the doubling, so the real file name comes back.
    EXPECT_EQ(ui::StripAccessKeys(file[8].Caption), "A&B casa.qvx");

    // Without recent files the File menu ends at 1006, with no empty group after it.
    const auto empty = ui::MainMenuBar(t, {});
    EXPECT_EQ(empty[0].Entries.back().Id, 1006);
}

TEST(StandardToolbar, PositionsTheProgramReliesOn)
{
    const auto bar = ui::StandardToolbar(Texts("ITA"));
    // Indexes are zero-based, and the checks below reach up to 25, so the size is asserted first.
    ASSERT_EQ(bar.size(), 26u);
    EXPECT_EQ(bar[11].Id, 1040);
    EXPECT_EQ(bar[11].Type, ui::ControlType::ComboBox);
    EXPECT_EQ(bar[21].Id, 1036);
    EXPECT_EQ(bar[22].Id, 1037);
    EXPECT_EQ(bar[24].Id, 1);
    EXPECT_EQ(bar[25].Id, 3344);
    EXPECT_EQ(bar[16].Id, 1034);
    // The split button has a caption of its own, different from that of its first entry.
    EXPECT_EQ(bar[16].Caption, "Progetto e verifica dei tiranti e cinematismi");
    ASSERT_EQ(bar[16].Entries.size(), 2u);
    EXPECT_EQ(bar[16].Entries[0].Caption, "Esegui Analisi Cinematica");
    EXPECT_EQ(bar[15].IconSize, 16);
    EXPECT_TRUE(bar[5].GroupStart);
    EXPECT_FALSE(bar[8].GroupStart);
}

TEST(CommandStates, TicksAndTheOneEnabledTest)
{
    // The first block sets only the language and the edition, so its other checks pin the default
    // values of the inputs: view 1028, zero floor (1012) and slabs ticked, axes (1011) not, and no
    // analysis to optimise.
    ui::CommandStateInputs in;
    in.UiLanguage = "ITA";
    in.CodeEdition = "NTC18";
    // Captures `in` by reference, so the same lambda sees each later change to the inputs.
    auto checked = [&](int id) { return ui::QueryCommandState(id, in).Checked; };
    EXPECT_TRUE(checked(1008));
    EXPECT_FALSE(checked(1009));
    EXPECT_TRUE(checked(3318));
    EXPECT_FALSE(checked(1015));
    EXPECT_TRUE(checked(1028));
    EXPECT_TRUE(checked(1012));
    EXPECT_FALSE(checked(1011));
    EXPECT_TRUE(checked(1)); // slabs shown
    EXPECT_FALSE(checked(3319));
    EXPECT_FALSE(checked(1014));
    EXPECT_FALSE(ui::QueryCommandState(3342, in).Enabled);
    // The results window waits for an analysis that left something to show.
    EXPECT_FALSE(ui::QueryCommandState(2630, in).Enabled);
    // Only this flag changes between the two checks of 2630, so the command follows ResultsToShow.
    // It becomes enabled while AnalysisDone is still at its default.
    in.ResultsToShow = true;
    EXPECT_TRUE(ui::QueryCommandState(2630, in).Enabled);

    in.UiLanguage = "ENG";
    in.CodeEdition = "EC8"; // from an old project: neither edition ticked
    // Both 1 and -1 occur as "on" in these inputs: ShowAxes = 1 ticks 1011, and NtcActive = -1
    // ticks 3319.
    in.ShowAxes = 1;
    in.ShowZeroFloor = 0;
    in.ShowSlabs = 0;
    in.NtcActive = -1;
    in.Ec8Active = -1;
    // View mode 2 ticks 1030 and takes the tick from 1028; likewise edit mode 1 ticks 1097 and not
    // 1096.
    in.ViewMode = 2;
    in.EditMode = 1;
    in.AnalysisDone = -1;
    EXPECT_FALSE(checked(1008));
    EXPECT_TRUE(checked(1009));
    EXPECT_FALSE(checked(3318));
    EXPECT_FALSE(checked(1015));
    EXPECT_TRUE(checked(1011));
    EXPECT_FALSE(checked(1012));
    EXPECT_FALSE(checked(1));
    EXPECT_TRUE(checked(3319));
    EXPECT_TRUE(checked(1014));
    EXPECT_TRUE(checked(1030));
    EXPECT_FALSE(checked(1028));
    EXPECT_TRUE(checked(1097));
    EXPECT_FALSE(checked(1096));
    EXPECT_TRUE(ui::QueryCommandState(3342, in).Enabled);

    // While an edit mode holds a panel, the commands that change the panel
    // list or the selected panel wait; no other command is ever disabled
    // (but those that wait for an analysis), and plain buttons carry no
    // tick.
    const std::set<int> levels{1031, 1032, 1040, 1100, 1101, 3344};
    // These ids are left out of the loop below because their state depends on more than the edit
    // mode.
    const std::set<int> analysed{1036, 1038, 2630, 2631, 3342};
    // EditMode is still 1 from above. Clearing AnalysisDone makes the loop also show that commands
    // outside `analysed` do not need an analysis.
    in.AnalysisDone = 0;
    for (const ui::CommandInfo &c : ui::CommandTable()) {
        if (analysed.count(c.Id) == 0) {
            // The expected value is true for a command not in `levels`: 1001 gives 0 == 0,
            // enabled, and 1031 gives 1 == 0, disabled.
            EXPECT_EQ(ui::QueryCommandState(c.Id, in).Enabled, levels.count(c.Id) == 0) << c.Id;
        }
    }
    // With EditMode at -1 no panel is held, so the same six commands must be available again.
    in.EditMode = -1;
    for (int id : levels)
        EXPECT_TRUE(ui::QueryCommandState(id, in).Enabled) << id;
    // Checkable says whether a command can carry a tick, not whether it has one: 1015 is checkable
    // although the EC8 edition leaves it unticked above.
    EXPECT_FALSE(ui::QueryCommandState(1001, in).Checkable);
    EXPECT_TRUE(ui::QueryCommandState(1015, in).Checkable);
}

// The commands that show what an analysis left (results, calculation
// report, PGA histograms, tie-rod results) and the optimised run are
// disabled until an analysis has run, and again once an edit has ended it,
// as the state of the program gives it; the tie-rod results also wait for a
// wall with something to show.
TEST(CommandStates, CommandsThatShowAnAnalysisWaitForOne)
{
    // What the first panel of the wall holds in a case. The two tie values differ only in the
    // TieKind they lead to, and RingBeam sets up no tie at all.
    enum class Restraint { None, TieToVerify, TieToDesign, RingBeam };
    struct Case {
        const char *What;
        std::int16_t AnalysisDone, Mechanisms, NoMechanismFound;
        Restraint Held;
        // Results, report, PGA histograms, tie-rod results, optimised run.
        bool Enabled[5];
    };
    // Keeps the rows of the table short. Inside the loop below, a TieRecord of the same name hides
    // it.
    const Restraint tie = Restraint::TieToVerify;
    // AnalysisDone and NoMechanismFound are given as -1 for yes and 0 for no, while Mechanisms is
    // the number of results to append. The last row shows that results in memory are not enough:
    // with 2 mechanisms but AnalysisDone at 0, all five commands stay disabled.
    const Case cases[] = {
        {"before any analysis", 0, 0, 0, tie, {false, false, false, false, false}},
        {"after an analysis that found mechanisms", -1, 2, 0, tie, {true, true, true, true, true}},
        // The results window and the report say that none was found; the
        // histograms have no bar to draw.
        {"after an analysis that found none", -1, 0, -1, tie, {true, true, false, true, true}},
        {"a tie-rod to design", -1, 2, 0, Restraint::TieToDesign, {true, true, true, true, true}},
        {"a ring beam alone", -1, 2, 0, Restraint::RingBeam, {true, true, true, true, true}},
        // Nothing to show in the tie-rod results: offered only to do nothing.
        {"no tie-rod, no ring beam", -1, 2, 0, Restraint::None, {true, true, true, false, true}},
        // The wall changed since: its mechanisms are still in memory, but
        // they are those of another wall.
        {"after an edit", 0, 2, 0, tie, {false, false, false, false, false}},
    };
    // The order must match that of Case::Enabled, because both are read with the same index.
    const int ids[5] = {ui::CmdMechanismReport, ui::CmdReport, ui::CmdPgaHistograms,
                        ui::CmdTieReport, ui::CmdRunOptimised};
    for (const Case &c : cases) {
        // A new state for each case, so neither ties nor mechanism results carry over from the row
        // before.
        ui::AppState s;
        s.Wall.PanelCount = 1;
        s.Wall.StoreyPanels.resize(2);
        model::StoreyPanel &panel = s.Wall.StoreyPanels[0];
        if (c.Held == Restraint::TieToVerify || c.Held == Restraint::TieToDesign) {
            model::TieRecord tie;
            // Kind 2 stands for the tie to design and 0 for the one to verify; both must leave the
            // tie-rod results enabled.
            tie.TieKind = c.Held == Restraint::TieToDesign ? 2 : 0;
            panel.Ties = {tie};
            panel.TieCount = 1;
        }
        if (c.Held == Restraint::RingBeam)
            panel.RingBeam = model::True;
        // No analysis is run: the flags and the number of results are set directly to what one
        // would leave behind.
        s.Analysis.AnalysisDone = c.AnalysisDone;
        s.Analysis.NoMechanismFound = c.NoMechanismFound;
        for (int k = 0; k < c.Mechanisms; ++k)
            s.Analysis.AppendMechResult();
        // The query goes through StateInputsOf, so a failure may lie in the inputs derived from
        // the state as well as in the rule of the command.
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(ui::QueryCommandState(ids[k], ui::StateInputsOf(s)).Enabled, c.Enabled[k])
                << c.What << ": " << ids[k];
    }
}

TEST(CommandCaptions, AccessKeysStrippedForTooltips)
{
    EXPECT_EQ(ui::StripAccessKeys("&Salva con Nome"), "Salva con Nome");
    // A doubled "&" stands for a literal one and is reduced as a pair. Dropping each "&" by itself
    // would lose the character.
    EXPECT_EQ(ui::StripAccessKeys("A && B"), "A & B");
    EXPECT_EQ(ui::StripAccessKeys("Nuovo"), "Nuovo");
}

} // namespace

// Every control of the Standard toolbar: id, type, group start and caption
// in both languages, position by position.
TEST(StandardToolbar, EveryPositionInBothLanguages)
{
    using T = ui::ControlType;
    struct Pos {
        int Id;
        T Type;
        bool Group;
        const char *Ita;
        const char *Eng;
    };
    // The rows stand in toolbar order, so the row index is the position. Failure messages count
    // from 1: a wrong row for 1034, at index 16, is reported as position 17.
    const Pos expected[] = {
        {1018, T::Button, false, "Nuovo", "New"},
        {1019, T::Button, false, "&Apri", "&Open"},
        {1020, T::Button, false, "&Salva", "&Save"},
        {1021, T::Button, false, "&Salva con Nome", "&Save with name"},
        {1005, T::Button, false, "&Importa da DXF", "&Import from DXF"},
        {1022, T::SplitButton, true, "&Archivi", "&archives"},
        {1027, T::SplitButton, true, "&Viste", "&Views"},
        {1031, T::Button, true, "Aggiungi parete", "Add wall"},
        {1032, T::Button, false, "Elimina parete", "Delete wall"},
        {1100, T::Button, false, "Parete Superiore", "Upper Wall"},
        {1101, T::Button, false, "Parete Inferiore", "Lower Wall"},
        {1040, T::ComboBox, false, "Parete Selezionata", "Selected Wall"},
        {1096, T::Button, true, "Edita Aperture", "Aperture Management"},
        {1097, T::Button, true, "Edita Tiranti", "Tie management"},
        {3340, T::Button, true, "Edita Pareti di Ammorsamento", "Edita Pareti di Ammorsamento"},
        {1033, T::SplitButton, true, "Parametri sismici",
         "Seismic parameters and level of knowledge"},
        {1034, T::SplitButton, true, "Progetto e verifica dei tiranti e cinematismi",
         "Design and verification of the tie rods and kinematisms"},
        {1035, T::Button, false, "Annulla il calcolo dei cinematismi",
         "Cancel the kinematics calculation"},
        {2630, T::Button, true, "Report Cinematismi", "Kinematism Report"},
        {2631, T::Button, false, "Report Analisi Tiranti", "Truss Analysis Report"},
        {1038, T::Button, false, "Istogrammi delle PGA", "PGA histograms"},
        {1036, T::Button, false, "Relazione di calcolo", "Calculation report"},
        {1037, T::Button, false, "Relazione di più pareti", "Relationship of multiple walls"},
        {1039, T::Button, false, "Salva immagine", "Save image"},
        {1, T::Button, false, "Nascondi/Visualizza Solai", "Hide / Show Slabs"},
        {3344, T::Button, false, "Specchia Parete", "Reflect Wall"},
    };
    for (const char *lang : {"ITA", "ENG"}) {
        // The std::string makes this a comparison of contents; comparing the two char pointers
        // would compare addresses.
        const bool ita = std::string(lang) == "ITA";
        const auto bar = ui::StandardToolbar(Texts(lang));
        // ASSERT is needed because the loop runs over the bar and indexes `expected` with the same
        // counter; a longer bar would read past the array.
        ASSERT_EQ(bar.size(), std::size(expected));
        for (std::size_t i = 0; i < bar.size(); ++i) {
            const Pos &p = expected[i];
            EXPECT_EQ(bar[i].Id, p.Id) << "position " << i + 1;
            EXPECT_EQ(bar[i].Type, p.Type) << "position " << i + 1;
            EXPECT_EQ(bar[i].GroupStart, p.Group) << "position " << i + 1;
            EXPECT_EQ(bar[i].Caption, ita ? p.Ita : p.Eng) << lang << " position " << i + 1;
        }
    }
}

// Entries of the split buttons and the menu popups, with their captions.
TEST(CommandBars, EntryCaptionsInBothLanguages)
{
    struct Entry {
        int Id;
        const char *Ita;
        const char *Eng;
    };
    // Only the caption is checked here, not the bar or the level on which the control stands, so
    // the order of the rows is free.
    const Entry entries[] = {
        {1001, "Nuovo", "New"},
        {1002, "&Apri", "&Open"},
        {1003, "&Salva", "&Save"},
        {1004, "&Salva con Nome", "&Save with name"},
        {1005, "&Importa da DXF", "&Import from DXF"},
        {1006, "&Esci", "&Esci"},
        {1007, "&Lingua", "&Language"},
        {1008, "&Italiano", "&Italian"},
        {1009, "&Inglese", "&English"},
        {1010, "&Opzioni di Visualizzazione", "&Display Options"},
        {1011, "&Visualizza Assi", "&view Axes"},
        {1012, "&Visualizza Piano Zero", "&view Zero floor"},
        {1013, "&Normativa di Riferimento", "&Reference Regulations"},
        {1015, "NTC 2008   Circ.n.617/2009", "NTC 2008"},
        {3318, "NTC 2018   Circ.n.7/2019", "NTC 2018"},
        {1102, "Dati Struttura", "Structure Data"},
        {2635, "Criterio di Progetto", "Project Criteria"},
        {1033, "Parametri sismici", "Seismic parameters and level of knowledge"},
        {3319, "Parametri sismici NTC", "Seismic parameters and level of knowledge NTC"},
        {1014, "Parametri sismici EC8", "Seismic parameters and level of knowledge EC8"},
        {1016, "&Manuale", "&Guide"},
        {1017, "&Info su Veltora...", "&Info on Veltora..."},
        {2, "News Veltora", "News Veltora"},
        {1023, "Materiali Muratura", "Materials: masonry"},
        {1024, "Tiranti e Capochiave", "Tie rods and keyholes"},
        {1025, "Solai e Coperture", "Slabs and roofs"},
        {1026, "Finestre e Porte", "Windows and doors"},
        {1028, "&Modello 3D", "&3D"},
        {1029, "Prospetto Frontale", "&prospectus"},
        {1030, "Sezione Laterale", "&side"},
        {3342, "Esegui Analisi Cinematica Ottimizzata", "Esegui Analisi Cinematica Ottimizzata"},
        {3316, "Rimuovi Elemento", "Remove Element"},
        {3317, "&Archivi", "&archives"},
        {3308, "Cinematismo Successivo", "Following Cinematism"},
        {3309, "Visualizza Risultati Cinematismo", "View Cinematism Results"},
        {3310, "Esporta Risultati Cinematismo", "Export Cinematism Results"},
        {3311, "Esporta Risultati di Tutti i Cinematismi", "Export Results of All Cinematisms"},
        {3312, "Salva Immagine Cinematismo", "Save Cinematism Image"},
        {3313, "Salva Curva Capacità-Domanda", "Save Capacity-Demand Curve"},
        {3314, "Esporta Risultati Non Lineari Cinematismo", "Export Cinematism Non-Linear Results"},
    };
    for (const char *lang : {"ITA", "ENG"}) {
        const bool ita = std::string(lang) == "ITA";
        const texts::UiTexts t = Texts(lang);
        // The menu bar comes first, so an id that stands on several bars is judged by its caption
        // in the menu. The list is completed before FindIn is called, since a later insert could
        // move the controls and leave its pointers dangling.
        std::vector<ui::BarControl> all = ui::MainMenuBar(t, {});
        for (auto bars : {ui::StandardToolbar(t), ui::PanelToolbar(t), ui::ResultToolbar(t)})
            all.insert(all.end(), bars.begin(), bars.end());
        for (const Entry &e : entries) {
            const ui::BarControl *c = FindIn(all, e.Id);
            ASSERT_NE(c, nullptr) << e.Id;
            EXPECT_EQ(c->Caption, ita ? e.Ita : e.Eng) << lang << " " << e.Id;
        }
    }
}
