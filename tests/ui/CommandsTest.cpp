#include "ui/Commands.h"

#include "ui/UiTexts.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

ui::UiTexts Texts(const char *language, const char *edition = "NTC18")
{
    ui::UiTexts t;
    ui::LoadUiTexts(t, language, edition);
    return t;
}

const ui::BarControl *FindIn(const std::vector<ui::BarControl> &bar, int id)
{
    for (const ui::BarControl &c : bar) {
        if (c.Id == id)
            return &c;
        if (const ui::BarControl *inner = FindIn(c.Entries, id))
            return inner;
    }
    return nullptr;
}

void CollectIds(const std::vector<ui::BarControl> &bar, std::set<int> &ids)
{
    for (const ui::BarControl &c : bar) {
        if (c.Id != 0)
            ids.insert(c.Id);
        CollectIds(c.Entries, ids);
    }
}

TEST(CommandTable, EveryCommandIdOfTheBarsHasARowAndACaptionInBothLanguages)
{
    const int ids[] = {1,    2,    1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009,
                       1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020,
                       1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031,
                       1032, 1033, 1034, 1035, 1036, 1037, 1038, 1039, 1040, 1096, 1097,
                       1100, 1101, 1102, 2630, 2631, 2635, 3307, 3308, 3309, 3310, 3311,
                       3312, 3313, 3314, 3315, 3316, 3317, 3318, 3319, 3340, 3342, 3344};
    for (const char *lang : {"ITA", "ENG"}) {
        const ui::UiTexts t = Texts(lang);
        std::set<int> onBars;
        CollectIds(ui::MainMenuBar(t, {}), onBars);
        CollectIds(ui::StandardToolbar(t), onBars);
        CollectIds(ui::PanelToolbar(t), onBars);
        CollectIds(ui::ResultToolbar(t), onBars);
        for (int id : ids) {
            const ui::CommandInfo *info = ui::FindCommand(id);
            ASSERT_NE(info, nullptr) << id;
            EXPECT_FALSE(info->Caption(t).empty()) << lang << " " << id;
            EXPECT_TRUE(onBars.count(id)) << "not on any bar: " << id;
        }
        EXPECT_EQ(onBars.size(), std::size(ids)) << "a bar carries an id outside the table";
    }
}

struct CaptionCase {
    int Id;
    const char *Ita;
    const char *Eng;
};

class CommandCaptionTest : public ::testing::TestWithParam<CaptionCase>
{
};

TEST_P(CommandCaptionTest, CaptionPerLanguage)
{
    const CaptionCase &c = GetParam();
    EXPECT_EQ(ui::FindCommand(c.Id)->Caption(Texts("ITA")), c.Ita);
    EXPECT_EQ(ui::FindCommand(c.Id)->Caption(Texts("ENG")), c.Eng);
}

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
        CaptionCase{1, "Nascondi/Visualizza Solai", "Hide / Show Slabs"}));

TEST(MenuBar, OrderAndRecentEntries)
{
    const ui::UiTexts t = Texts("ENG");
    std::vector<std::string> recent(11);
    recent[0] = "/home/u/casa.qvx";
    recent[2] = "C:\\Progetti\\torre.qvx";
    recent[10] = "/never/shown.qvx";
    const auto bar = ui::MainMenuBar(t, recent);
    ASSERT_EQ(bar.size(), 6u);
    EXPECT_EQ(bar[0].Caption, "&File");
    EXPECT_EQ(bar[1].Caption, "&Preferences");
    EXPECT_EQ(bar[2].Caption, "Structure Data");
    EXPECT_EQ(bar[3].Id, 1016);
    EXPECT_EQ(bar[4].Id, 1017);
    EXPECT_EQ(bar[5].Id, 2);
    const auto &file = bar[0].Entries;
    ASSERT_EQ(file.size(), 8u);
    EXPECT_EQ(file[5].Id, 1006);
    EXPECT_TRUE(file[5].GroupStart);
    EXPECT_EQ(file[6].Id, 10);
    EXPECT_EQ(file[6].Caption, "casa.qvx");
    EXPECT_TRUE(file[6].GroupStart);
    EXPECT_EQ(file[7].Id, 12);
    EXPECT_EQ(file[7].Caption, "torre.qvx");
    EXPECT_FALSE(file[7].GroupStart);

    const auto empty = ui::MainMenuBar(t, {});
    EXPECT_EQ(empty[0].Entries.back().Id, 1006);
}

TEST(StandardToolbar, PositionsTheProgramReliesOn)
{
    const auto bar = ui::StandardToolbar(Texts("ITA"));
    ASSERT_EQ(bar.size(), 26u);
    EXPECT_EQ(bar[11].Id, 1040);
    EXPECT_EQ(bar[11].Type, ui::ControlType::ComboBox);
    EXPECT_EQ(bar[24].Id, 1);
    EXPECT_EQ(bar[16].Id, 1034);
    EXPECT_EQ(bar[16].Caption, "Progetto e verifica dei tiranti e cinematismi");
    ASSERT_EQ(bar[16].Entries.size(), 2u);
    EXPECT_EQ(bar[16].Entries[0].Caption, "Esegui Analisi Cinematica");
    EXPECT_EQ(bar[15].IconSize, 16);
    EXPECT_TRUE(bar[5].GroupStart);
    EXPECT_FALSE(bar[8].GroupStart);
}

TEST(CommandStates, TicksAndTheOneEnabledTest)
{
    ui::CommandStateInputs in;
    in.UiLanguage = "ITA";
    in.CodeEdition = "NTC18";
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

    in.UiLanguage = "ENG";
    in.CodeEdition = "EC8"; // from an old project: neither edition ticked
    in.ShowAxes = 1;
    in.ShowZeroFloor = 0;
    in.ShowSlabs = 0;
    in.NtcActive = -1;
    in.Ec8Active = -1;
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

    // No other command is ever disabled, and plain buttons carry no tick.
    in.AnalysisDone = 0;
    for (const ui::CommandInfo &c : ui::CommandTable()) {
        if (c.Id != 3342)
            EXPECT_TRUE(ui::QueryCommandState(c.Id, in).Enabled) << c.Id;
    }
    EXPECT_FALSE(ui::QueryCommandState(1001, in).Checkable);
    EXPECT_TRUE(ui::QueryCommandState(1015, in).Checkable);
}

TEST(CommandCaptions, AccessKeysStrippedForTooltips)
{
    EXPECT_EQ(ui::StripAccessKeys("&Salva con Nome"), "Salva con Nome");
    EXPECT_EQ(ui::StripAccessKeys("A && B"), "A & B");
    EXPECT_EQ(ui::StripAccessKeys("Nuovo"), "Nuovo");
}

} // namespace
