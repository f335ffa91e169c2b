// The Eurocode 8 input window and its limit-state spectra table.

#include "seismic/gui/Ec8InputWindow.h"

#include "model/ModelState.h"
#include "seismic/Ec8Input.h"
#include "seismic/SeismicDefaults.h"
#include "support/Keys.h"
#include "support/TestPictures.h"
#include "support/Waits.h"
#include "texts/UiTexts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace
{

using seismic::Ec8InputWindow;
using seismic::Ec8StatesWindow;

struct Ec8WindowFixture : ::testing::Test {
    seismic::SeismicState seismic;
    model::WallModel wall;
    model::Session session;
    texts::UiTexts texts;
    model::ScriptedDialogs dialogs;

    void SetUp() override
    {
        session.DecimalSeparator = ',';
        texts::LoadUiTexts(texts, "ITA", "NTC18");
        wall.PanelCount = 2;
        wall.StoreyPanels.resize(3);
        wall.StoreyPanels[1].BaseZ = 3.5f;
        wall.StoreyPanels[1].Height = 3.0f;
        seismic::ResetSeismicData(seismic, wall, VELTORA_BIN_DIR);
    }
    void Language(const char *language)
    {
        session.UiLanguage = language;
        texts::LoadUiTexts(texts, language, "NTC18");
    }
    seismic::Ec8WindowContext Context() { return {seismic, wall, session, texts, dialogs}; }

    static void Enter(Ec8InputWindow &w, int box, const char *text)
    {
        w.Box(box)->setText(QString::fromUtf8(text));
        w.EnterBox(box);
    }
};

TEST_F(Ec8WindowFixture, ZoneThreeClassThreeConfirmed)
{
    Ec8InputWindow w(Context());
    EXPECT_EQ(w.windowTitle(), "Azione Sismica EC8");
    EXPECT_EQ(w.ZoneButton(0)->text(), "Zona  1: Sismicità Alta");
    w.ZoneButton(2)->click();
    EXPECT_EQ(w.Box(1)->text(), "0,150");
    w.ClassButton(2)->click();
    EXPECT_EQ(w.Box(9)->text(), "1,200");
    Enter(w, 8, "0.5");
    EXPECT_EQ(w.Box(8)->text(), "0,5000");
    w.SaveButton()->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    const seismic::Ec8SeismicBlock &in = seismic.Ec8Input;
    EXPECT_FLOAT_EQ(in.Ag, 0.18f);
    EXPECT_FLOAT_EQ(in.AgNu, 0.09f);
    EXPECT_FLOAT_EQ(in.StateAg[3], 0.2268f);
    EXPECT_EQ(seismic.Ec8Active, -1);
    EXPECT_FLOAT_EQ(seismic.Design.Slv.Ag, 0.18f);
    EXPECT_FLOAT_EQ(seismic.Design.Slc.Ag, 0.0f);
}

TEST_F(Ec8WindowFixture, EnterTakesTypedValuesWithinTheirRange)
{
    Ec8InputWindow w(Context());
    w.ZoneButton(2)->click();
    struct Case {
        int Box;
        const char *Typed;
        const char *Shown;
        const char *Warning; // "" for none
    };
    const Case cases[] = {
        {1, "0.6", "0,150", "Posizione non Valida"}, {1, "0,5", "0,5000", ""},
        {15, "x", "2,500", "Valore non Valido"},     {2, "0", "6,500", "Posizione non Valida"},
        {2, "-3", "6,500", "Posizione non Valida"},  {2, "7.25", "7,2500", ""},
        {6, "3,1", "2,000", "Posizione non Valida"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("box ") + std::to_string(c.Box) + " typed " + c.Typed);
        dialogs.Messages.clear();
        Enter(w, c.Box, c.Typed);
        EXPECT_EQ(w.Box(c.Box)->text().toStdString(), c.Shown);
        if (*c.Warning) {
            ASSERT_EQ(dialogs.Messages.size(), 1u);
            EXPECT_EQ(dialogs.Messages[0].Text, c.Warning);
        } else {
            EXPECT_TRUE(dialogs.Messages.empty());
        }
    }
    EXPECT_FLOAT_EQ(seismic.Ec8InputWork.AgR, 0.5f);
    EXPECT_FLOAT_EQ(seismic.Ec8InputWork.BuildingHeight, 7.25f);
}

// A value typed and followed straight by a click on "Salva", without Enter,
// is the user's all the same: "Salva" takes it as Enter would, with the
// same check. A valid value is confirmed with what follows from it (the
// automatic T1 of a new H, the ag of a new agR); a refused one brings Enter's
// warning, shows the stored value again, and the window stays open with
// nothing confirmed. The wall is 6.50 m high; the importance factor 0.80.
TEST_F(Ec8WindowFixture, ValueTypedWithoutEnterIsTakenBySalva)
{
    struct Case {
        const char *Name;
        int Box;
        const char *Typed;
        const char *Warning; // "" when the value is taken
        float seismic::Ec8SeismicBlock::*Field;
        float Confirmed; // the field of the confirmed input
        const char *Shown;
    };
    using B = seismic::Ec8SeismicBlock;
    const Case cases[] = {
        {"height below the wall", 2, "2,5", "", &B::BuildingHeight, 2.5f, "2,5000"},
        {"height with a point", 2, "12.5", "", &B::BuildingHeight, 12.5f, "12,5000"},
        {"agR", 1, "0,3", "", &B::Ag, 0.8f * 0.3f, "0,3000"},
        {"q", 6, "2,5", "", &B::QSlv, 2.5f, "2,5000"},
        {"negative height", 2, "-3", "Posizione non Valida", &B::BuildingHeight, 0, "6,500"},
        {"agR not a number", 1, "0,x", "Valore non Valido", &B::AgR, 0, "0,350"},
        {"nu above 1", 8, "1,5", "Posizione non Valida", &B::FactorV, 0, "0,500"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        seismic::ResetSeismicData(seismic, wall, VELTORA_BIN_DIR);
        dialogs.Messages.clear();
        Ec8InputWindow w(Context());
        ASSERT_TRUE(testsupport::ShowActive(&w));
        testsupport::TypeOver(w.Box(c.Box), QString::fromLatin1(c.Typed));
        testsupport::Click(w.SaveButton());
        EXPECT_EQ(w.Box(c.Box)->text().toStdString(), c.Shown);
        if (*c.Warning) {
            ASSERT_EQ(dialogs.Messages.size(), 1u);
            EXPECT_EQ(dialogs.Messages[0].Text, c.Warning);
            EXPECT_TRUE(w.isVisible());
            EXPECT_NE(w.result(), QDialog::Accepted);
            EXPECT_EQ(seismic.Ec8Active, 0);
            continue;
        }
        EXPECT_TRUE(dialogs.Messages.empty()) << dialogs.Messages[0].Text;
        ASSERT_EQ(w.result(), QDialog::Accepted);
        EXPECT_EQ(seismic.Ec8Active, -1);
        EXPECT_FLOAT_EQ(seismic.Ec8Input.*c.Field, c.Confirmed);
        // The period follows the height confirmed, as after Enter.
        EXPECT_FLOAT_EQ(seismic.Design.T1,
                        seismic::Ec8AutoPeriod(0.05f, seismic.Ec8Input.BuildingHeight));
    }
}

// While T1 Auto is ticked, T1 follows every change of H, typed or measured
// by "Calcola H": the confirmed input holds the period of the new height,
// the one the window shows again when it next opens (as after reading the
// saved project). A typed period stays as typed, until Auto is ticked.
TEST_F(Ec8WindowFixture, AutomaticPeriodFollowsTheHeight)
{
    // 0.05 x 7^0.75 = 0.2152 s; 0.05 x 9.5^0.75 = 0.2706 s.
    const float at7 = seismic::Ec8AutoPeriod(0.05f, 7.0f);
    const float at95 = seismic::Ec8AutoPeriod(0.05f, 9.5f);
    ASSERT_NEAR(at7, 0.2152f, 1e-4f);
    ASSERT_NEAR(at95, 0.2706f, 1e-4f);
    wall.RoofKind = 2;
    wall.GablePanel.Height = 3.0f; // 6.50 + 3.00 with the ridge
    for (const bool measured : {false, true}) {
        SCOPED_TRACE(measured ? "Calcola H" : "typed");
        seismic::ResetSeismicData(seismic, wall, VELTORA_BIN_DIR);
        dialogs.Messages.clear();
        Ec8InputWindow w(Context());
        ASSERT_TRUE(w.PeriodAuto()->isChecked());
        Enter(w, 2, "7");
        EXPECT_EQ(w.Box(4)->text(), "0,215");
        EXPECT_FLOAT_EQ(seismic.Ec8InputWork.T1, at7);
        if (measured) {
            dialogs.Answers = {model::MsgAnswer::Yes};
            w.HeightButton()->click();
            EXPECT_EQ(dialogs.Messages.back().Text,
                      "Si vuol tener conto anche l'altezza del colmo del timpano?");
        } else {
            Enter(w, 2, "9,5");
        }
        EXPECT_FLOAT_EQ(seismic.Ec8InputWork.BuildingHeight, 9.5f);
        EXPECT_EQ(w.Box(4)->text(), "0,271");
        w.SaveButton()->click();
        ASSERT_EQ(w.result(), QDialog::Accepted);
        EXPECT_FLOAT_EQ(seismic.Ec8Input.T1, at95);
        EXPECT_FLOAT_EQ(seismic.Design.T1, at95);
        Ec8InputWindow again(Context());
        EXPECT_EQ(again.Box(4)->text(), "0,271");
        EXPECT_FLOAT_EQ(seismic.Ec8InputWork.T1, seismic.Design.T1);
    }

    // A typed period does not follow H; ticking Auto makes it follow again.
    Ec8InputWindow w(Context());
    w.PeriodAuto()->click();
    EXPECT_FALSE(w.Box(4)->isReadOnly());
    Enter(w, 4, "0,4");
    Enter(w, 2, "7");
    EXPECT_FLOAT_EQ(seismic.Ec8InputWork.T1, 0.4f);
    w.PeriodAuto()->click();
    EXPECT_TRUE(w.Box(4)->isReadOnly());
    EXPECT_EQ(w.Box(4)->text(), "0,215");
    EXPECT_FLOAT_EQ(seismic.Ec8InputWork.T1, at7);
}

// Enter pressed in a box, as the user presses it, takes that box's value and
// presses no button: the window stays open and "Spettri S.L." opens nothing.
// The window takes the building from the wall each time it opens, as the
// Italian-code window does: N, an automatic gamma and T1, and H unless the
// user set H for this wall (typed and taken, or measured by "Calcola H").
// Between two openings the wall grows from two storeys (top 6.50 m) to three
// (top 9.50 m), as when the user draws on.
TEST_F(Ec8WindowFixture, BuildingFollowsTheWallUnlessTheUserSetTheHeight)
{
    struct Case {
        const char *Name;
        void (*Act)(Ec8InputWindow &);
        bool Confirm; // "Salva", else the title bar
        float Height; // H at the second opening [m]
    };
    const Case cases[] = {
        {"untouched, confirmed", [](Ec8InputWindow &) {}, true, 9.5f},
        {"untouched, closed", [](Ec8InputWindow &) {}, false, 9.5f},
        {"typed, confirmed", [](Ec8InputWindow &w) { Enter(w, 2, "7"); }, true, 7.0f},
        {"typed, closed", [](Ec8InputWindow &w) { Enter(w, 2, "7"); }, false, 7.0f},
        {"measured, confirmed", [](Ec8InputWindow &w) { w.HeightButton()->click(); }, true, 6.5f},
        {"typed and refused", [](Ec8InputWindow &w) { Enter(w, 2, "0"); }, true, 9.5f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        wall.PanelCount = 2;
        wall.StoreyPanels.resize(3);
        seismic::ResetSeismicData(seismic, wall, VELTORA_BIN_DIR);
        {
            Ec8InputWindow w(Context());
            EXPECT_EQ(w.Box(2)->text(), "6,5");
            EXPECT_EQ(w.Box(3)->text(), "2");
            c.Act(w);
            if (c.Confirm)
                w.SaveButton()->click();
            else
                w.close();
        }
        wall.PanelCount = 3;
        wall.StoreyPanels.resize(4);
        wall.StoreyPanels[2].BaseZ = 6.5f;
        wall.StoreyPanels[2].Height = 3.0f;

        Ec8InputWindow w(Context());
        const seismic::Ec8SeismicBlock &b = seismic.Ec8InputWork;
        EXPECT_FLOAT_EQ(b.BuildingHeight, c.Height);
        EXPECT_EQ(b.StoreyCount, 3.0f);
        EXPECT_EQ(w.Box(3)->text(), "3");
        EXPECT_FLOAT_EQ(b.Gamma, 9.0f / 7.0f); // 3N / (2N + 1)
        EXPECT_EQ(w.Box(5)->text(), "1,286");
        EXPECT_FLOAT_EQ(b.T1, seismic::Ec8AutoPeriod(0.05f, c.Height));
        w.SaveButton()->click();
        EXPECT_FLOAT_EQ(seismic.Ec8Input.BuildingHeight, c.Height);
        EXPECT_EQ(seismic.Ec8Input.StoreyCount, 3.0f);
        EXPECT_FLOAT_EQ(seismic.Design.Gamma, 9.0f / 7.0f);
        EXPECT_FLOAT_EQ(seismic.Design.T1, seismic::Ec8AutoPeriod(0.05f, c.Height));
    }
}

// The window on the wall of two storeys (2.90 + 3.00 m) drawn after the
// start-up wall of one storey (2.90 m), in both languages: it shows that
// wall's building, for a person to look at.
TEST_F(Ec8WindowFixture, TwoStoreyWallDrawnAfterStartUpInBothLanguages)
{
    for (const char *language : {"ITA", "ENG"}) {
        SCOPED_TRACE(language);
        Language(language);
        wall.PanelCount = 1;
        wall.StoreyPanels.assign(2, model::StoreyPanel{});
        wall.StoreyPanels[0].Height = 2.9f;
        seismic::ResetSeismicData(seismic, wall, VELTORA_BIN_DIR);
        wall.PanelCount = 2;
        wall.StoreyPanels.resize(3);
        wall.StoreyPanels[1].BaseZ = 2.9f;
        wall.StoreyPanels[1].Height = 3.0f;
        Ec8InputWindow w(Context());
        w.show();
        EXPECT_EQ(w.Box(2)->text(), "5,9");
        EXPECT_EQ(w.Box(3)->text(), "2");
        EXPECT_EQ(w.Box(4)->text(), "0,189"); // 0.05 x 5.9^0.75
        EXPECT_EQ(w.Box(5)->text(), "1,200");
        // As the user sees it: mapped and laid out at the size it opens at.
        testsupport::Settle();
        EXPECT_TRUE(w.grab().save(QString::fromStdString(testsupport::PicturePath(
            std::string("seismic-ec8-two-storeys-") + language + ".png"))));
        w.close();
    }
}

TEST_F(Ec8WindowFixture, EnterKeyTakesTheBoxAndPressesNoButton)
{
    Ec8InputWindow w(Context());
    int tables = 0;
    w.OpenStates = [&tables] { ++tables; };
    w.show();
    struct Case {
        int Box;
        const char *Typed, *Shown;
    };
    const Case cases[] = {{1, "0.25", "0,2500"}, {15, "2,4", "2,4000"}, {9, "1.2", "1,2000"},
                          {6, "2,5", "2,5000"},  {8, "0.6", "0,6000"},  {2, "9.5", "9,5000"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("box ") + std::to_string(c.Box));
        testsupport::TypeAndEnter(w.Box(c.Box), QString::fromLatin1(c.Typed));
        EXPECT_EQ(w.Box(c.Box)->text().toStdString(), c.Shown);
    }
    const seismic::Ec8SeismicBlock &b = seismic.Ec8InputWork;
    EXPECT_FLOAT_EQ(b.AgR, 0.25f);
    EXPECT_FLOAT_EQ(b.F0, 2.4f);
    EXPECT_FLOAT_EQ(b.ImportanceFactor, 1.2f);
    EXPECT_FLOAT_EQ(b.QSlv, 2.5f);
    EXPECT_FLOAT_EQ(b.FactorV, 0.6f);
    EXPECT_FLOAT_EQ(b.BuildingHeight, 9.5f);
    EXPECT_EQ(w.Box(4)->text(), "0,271"); // the automatic period followed H
    EXPECT_TRUE(dialogs.Messages.empty()) << dialogs.Messages[0].Text;
    EXPECT_EQ(tables, 0);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.result(), 0);
    EXPECT_EQ(seismic.Ec8Active, 0);
}

// The start-up block has class I but no importance factor: confirmed as it
// is, it would give a seismic action of 0.
TEST_F(Ec8WindowFixture, StartUpClassGetsItsImportanceFactor)
{
    ASSERT_EQ(seismic.Ec8InputWork.ImportanceFactor, 0.0f);
    Ec8InputWindow w(Context());
    EXPECT_EQ(w.Box(9)->text(), "0,800");
    w.SaveButton()->click();
    EXPECT_FLOAT_EQ(seismic.Ec8Input.Ag, 0.8f * 0.35f);
    EXPECT_GT(seismic.Design.Slv.Ag, 0.0f);
    // A factor typed by the user stays at the next opening.
    seismic.Ec8InputWork.ImportanceFactor = 1.1f;
    seismic.Ec8Input.ImportanceFactor = 1.1f;
    Ec8InputWindow again(Context());
    EXPECT_EQ(again.Box(9)->text(), "1,100");
}

TEST_F(Ec8WindowFixture, PeriodZeroIsRefused)
{
    seismic.Ec8InputWork.T1Auto = 0;
    Ec8InputWindow w(Context());
    Enter(w, 4, "0");
    w.SaveButton()->click();
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Title, "Attenzione!");
    EXPECT_EQ(seismic.Ec8Active, 0);
    EXPECT_NE(w.result(), QDialog::Accepted);
}

TEST_F(Ec8WindowFixture, LimitStateTableSavedFreezesItsValues)
{
    Ec8InputWindow w(Context());
    w.ZoneButton(2)->click();
    w.ClassButton(2)->click();
    {
        Ec8StatesWindow table(Context());
        EXPECT_EQ(table.Cell(1, 0)->text(), "0,1800"); // SLV ag
        table.Cell(2, 0)->setText("2,0");
        table.CommitCell(2, 0);
        EXPECT_EQ(table.Cell(2, 0)->text(), "0,227");
        EXPECT_EQ(dialogs.Messages.back().Text, "Posizione non Valida");
        table.Cell(2, 0)->setText("1.9");
        table.CommitCell(2, 0);
        EXPECT_EQ(table.Cell(2, 0)->text(), "1,9000");
        table.Cell(1, 3)->setText("5");
        table.CommitCell(1, 3);
        const float tc = seismic.Ec8InputWork.StateTC[1];
        table.Cell(0, 4)->setText("5,01");
        table.CommitCell(0, 4);
        EXPECT_EQ(seismic.Ec8InputWork.StateTC[1], tc);
        table.LockCheck()->click();
        EXPECT_EQ(seismic.Ec8InputWork.StateOverride, 1);
        // Typed without Enter, then Salva: the cell is taken first.
        table.Cell(1, 2)->setText("1,3");
        emit table.Cell(1, 2)->textEdited("1,3");
        table.SaveButton()->click();
    }
    EXPECT_EQ(seismic.Ec8InputWork.LimitStateSpectra, 1);
    EXPECT_FLOAT_EQ(seismic.Ec8InputWork.StateS[2], 1.3f);
    EXPECT_FLOAT_EQ(seismic.Ec8InputWork.StateTB[2], 5.0f);
    w.ZoneButton(0)->click(); // frozen: the table stays
    EXPECT_FLOAT_EQ(seismic.Ec8InputWork.StateAg[2], 0.18f);
    w.SaveButton()->click();
    EXPECT_FLOAT_EQ(seismic.Design.Slc.Ag, 1.9f);
    EXPECT_FLOAT_EQ(seismic.Design.Slv.S, 1.3f);

    // Annulla: the values follow the input again.
    Ec8InputWindow again(Context());
    {
        Ec8StatesWindow table(Context());
        table.CancelButton()->click();
    }
    again.ZoneButton(2)->click();
    EXPECT_FLOAT_EQ(seismic.Ec8InputWork.StateAg[2], 0.18f);
    again.SaveButton()->click();
    EXPECT_FLOAT_EQ(seismic.Design.Slc.Ag, 0.0f);
}

// A box the program writes after the user typed in it shows the program's
// value, and "Salva" confirms that one, not the text typed before: a period
// typed, then "T1 Auto" ticked, confirms the automatic period unrounded.
TEST_F(Ec8WindowFixture, BoxWrittenByTheProgramAfterTypingIsNotTakenBack)
{
    seismic.Ec8InputWork.T1Auto = 0;
    Ec8InputWindow w(Context());
    ASSERT_TRUE(testsupport::ShowActive(&w));
    testsupport::TypeOver(w.Box(4), QStringLiteral("0,4"));
    testsupport::Click(w.PeriodAuto());
    ASSERT_TRUE(w.PeriodAuto()->isChecked());
    EXPECT_EQ(w.Box(4)->text(), "0,204"); // 0.05 x 6.5^0.75 = 0.2035
    testsupport::Click(w.SaveButton());
    ASSERT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(dialogs.Messages.empty()) << dialogs.Messages[0].Text;
    EXPECT_FLOAT_EQ(seismic.Ec8Input.T1, seismic::Ec8AutoPeriod(0.05f, 6.5f));
}

// A cell typed in and followed straight by a click on "Salva" or "Annulla":
// the value is taken as Enter takes it. A refused one brings the warning
// once, after the click, and keeps the window open on "Salva"; "Annulla"
// closes it all the same, as it always leaves the values accepted here.
TEST_F(Ec8WindowFixture, CellTypedWithoutEnterIsTakenByTheButtons)
{
    struct Case {
        const char *Name;
        bool Save; // "Salva", else "Annulla"
        const char *Typed;
        const char *Warning; // "" when the value is taken
        float Stored;        // SLC ag afterwards
        std::int16_t Frozen; // LimitStateSpectra afterwards
    };
    const Case cases[] = {
        {"valid, Salva", true, "1,2", "", 1.2f, 1},
        {"above 1.9, Salva", true, "2,0", "Posizione non Valida", 0.2268f, 0},
        {"not a number, Salva", true, "x", "Valore non Valido", 0.2268f, 0},
        {"valid, Annulla", false, "1.2", "", 1.2f, 0},
        {"above 1.9, Annulla", false, "2,0", "Posizione non Valida", 0.2268f, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        seismic = {}; // the table of a case before stays frozen through a reset
        seismic::ResetSeismicData(seismic, wall, VELTORA_BIN_DIR);
        dialogs.Messages.clear();
        Ec8InputWindow w(Context());
        w.ZoneButton(2)->click();
        w.ClassButton(2)->click(); // SLC ag 0.15 x 1.2 x 1.26
        Ec8StatesWindow table(Context());
        ASSERT_TRUE(testsupport::ShowActive(&table));
        testsupport::TypeOver(table.Cell(2, 0), QString::fromLatin1(c.Typed));
        testsupport::Click(c.Save ? table.SaveButton() : table.CancelButton());
        EXPECT_FLOAT_EQ(seismic.Ec8InputWork.StateAg[3], c.Stored);
        EXPECT_EQ(seismic.Ec8InputWork.LimitStateSpectra, c.Frozen);
        if (*c.Warning) {
            ASSERT_EQ(dialogs.Messages.size(), 1u);
            EXPECT_EQ(dialogs.Messages[0].Text, c.Warning);
            EXPECT_EQ(table.Cell(2, 0)->text(), "0,227");
        } else {
            EXPECT_TRUE(dialogs.Messages.empty()) << dialogs.Messages[0].Text;
        }
        EXPECT_EQ(table.isVisible(), c.Save && *c.Warning);
    }
}

TEST_F(Ec8WindowFixture, PicturesInBothLanguages)
{
    for (const char *language : {"ITA", "ENG"}) {
        Language(language);
        Ec8InputWindow w(Context());
        w.show();
        testsupport::Settle();
        EXPECT_TRUE(w.grab().save(QString::fromStdString(
            testsupport::PicturePath(std::string("seismic-ec8-") + language + ".png"))));
        Ec8StatesWindow table(Context());
        table.show();
        EXPECT_TRUE(table.grab().save(QString::fromStdString(
            testsupport::PicturePath(std::string("seismic-ec8-states-") + language + ".png"))));
        table.close();
        w.close();
    }
}

} // namespace
