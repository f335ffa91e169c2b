// The Italian-code seismic input windows (NTC 2018 and the NTC 2008 window of
// old projects) on the real hazard grid, with the site dialog scripted.

#include "seismic/gui/NtcInputWindow.h"

#include "hazard/HazardLibrary.h"
#include "hazard/SiteSelection.h"
#include "model/ModelState.h"
#include "seismic/SeismicDefaults.h"
#include "support/Keys.h"
#include "support/TestPictures.h"
#include "texts/UiTexts.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace
{

using seismic::NtcInputWindow;
using seismic::NtcWindowKind;

const hazard::HazardLibrary &Library()
{
    static hazard::HazardLibrary *library = [] {
        hazard::InstallHazardData(VELTORA_BIN_DIR "/Data/hazard");
        auto *lib = new hazard::HazardLibrary;
        lib->Load(VELTORA_BIN_DIR "/Data/hazard");
        return lib;
    }();
    return *library;
}

struct NtcWindowFixture : ::testing::Test {
    seismic::SeismicState seismic;
    model::WallModel wall;
    model::Session session;
    texts::UiTexts texts;
    model::ScriptedDialogs dialogs;
    seismic::NtcWindowMemory memory;
    // The site dialog's answer: the zone id it returns (-1: cancelled).
    std::int32_t dialogZone = 0;
    int dialogCalls = 0;

    void SetUp() override
    {
        ASSERT_TRUE(Library().Installed()) << "hazard grid not installed beside the tests";
        session.DecimalSeparator = ',';
        session.ProgramFolder = VELTORA_BIN_DIR;
        texts::LoadUiTexts(texts, "ITA", "NTC18");
        wall.PanelCount = 3;
        wall.StoreyPanels.resize(4);
        for (int i = 0; i < 3; ++i) {
            wall.StoreyPanels[static_cast<std::size_t>(i)].BaseZ = 3.0f * static_cast<float>(i);
            wall.StoreyPanels[static_cast<std::size_t>(i)].Height = 3.0f;
        }
        seismic::ResetSeismicData(seismic, wall, session.ProgramFolder);
    }

    void Language(const char *language, const char *edition = "NTC18")
    {
        session.UiLanguage = language;
        session.CodeEdition = edition;
        texts::LoadUiTexts(texts, language, edition);
    }

    // L'Aquila with the dialog's nominal life 50 years and use class III.
    seismic::SiteCalls Calls()
    {
        seismic::SiteCalls calls;
        calls.Show = [this](hazard::SiteHazardRecord &record, std::int32_t &zone) {
            ++dialogCalls;
            zone = dialogZone;
            if (zone < 0)
                return;
            hazard::SiteChoice choice;
            ASSERT_EQ(hazard::FindMunicipalitySite(Library(), "L'Aquila", "AQ", choice),
                      hazard::HazardStatus::Ok);
            hazard::FillSiteRecord(Library(), choice, 50.0, 1.5, record);
        };
        calls.Update = [](hazard::SiteHazardRecord &record, std::int32_t soil, std::int32_t topo) {
            return Library().Update(record, soil, topo);
        };
        return calls;
    }

    NtcInputWindow::Context Context()
    {
        return {seismic, wall, session, texts, dialogs, memory, Calls()};
    }

    static void Type(NtcInputWindow &w, int box, const char *text)
    {
        w.Box(box)->setText(QString::fromUtf8(text));
        w.ValidateBox(box);
    }

    std::vector<std::string> Shown() const
    {
        std::vector<std::string> texts;
        for (const auto &m : dialogs.Messages)
            texts.push_back(m.Text);
        return texts;
    }
};

TEST_F(NtcWindowFixture, SaveNeedsASiteWhenNoInputIsConfirmed)
{
    NtcInputWindow w(Context(), NtcWindowKind::Ntc2018);
    EXPECT_EQ(memory.NuovaZona, -2);
    EXPECT_EQ(w.windowTitle(), "Parametri sismici");
    EXPECT_EQ(w.Box(6)->text(), "3");
    EXPECT_TRUE(w.Box(6)->isReadOnly());
    EXPECT_EQ(w.Box(1)->text(), "9,00"); // the top of the wall
    Type(w, 4, "0,25");
    w.SaveButton()->click();
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Zona Sismica non definita correttamente");
    EXPECT_EQ(dialogs.Messages[0].Title, "Attenzione!");
    EXPECT_EQ(seismic.NtcActive, 0);

    w.SiteButton()->click();
    EXPECT_EQ(memory.NuovaZona, 0);
    // The use class follows the dialog's CU 1.5.
    EXPECT_TRUE(w.UseOption(2)->isChecked());
    EXPECT_EQ(seismic.NtcInputWork.UseClass, 3);
    EXPECT_GT(seismic.NtcInputWork.SlvSet.Ag, 0.2f); // L'Aquila
    w.SaveButton()->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(seismic.NtcActive, -1);
    EXPECT_EQ(seismic.Ec8Active, 0);
    EXPECT_FLOAT_EQ(seismic.NtcInput.T1, 0.25f);
    EXPECT_EQ(seismic.NtcInput.Hazard, seismic.NtcInputWork.Hazard);
    EXPECT_FLOAT_EQ(seismic.Design.Slv.Ag, static_cast<float>(seismic.NtcInput.Hazard.Ag(2)));
    EXPECT_FLOAT_EQ(seismic.Design.Sld.TC, static_cast<float>(seismic.NtcInput.Hazard.TC(1)));
    EXPECT_FLOAT_EQ(seismic.Design.T1, 0.25f);
}

// The zone id was left at -2 by a visit without confirmed input; a project
// with confirmed input is then opened: its visit must accept the save. A
// site dialog left without a site keeps the site chosen before.
TEST_F(NtcWindowFixture, ZoneFlagLeftByAnEarlierVisitDoesNotRefuse)
{
    {
        NtcInputWindow first(Context(), NtcWindowKind::Ntc2018);
        first.CancelButton()->click();
    }
    ASSERT_EQ(memory.NuovaZona, -2);
    // A project with a confirmed site is read meanwhile.
    seismic::NtcSeismicBlock &project = seismic.NtcInput;
    project = seismic.NtcInputWork;
    std::int32_t zone = 0;
    Calls().Show(project.Hazard, zone);
    ASSERT_EQ(Library().Update(project.Hazard, 1, 0), hazard::HazardStatus::Ok);
    project.T1 = 0.3f;
    seismic.NtcActive = -1;
    dialogCalls = 0;

    NtcInputWindow again(Context(), NtcWindowKind::Ntc2018);
    again.SaveButton()->click();
    EXPECT_TRUE(dialogs.Messages.empty()) << dialogs.Messages[0].Text;
    EXPECT_EQ(again.result(), QDialog::Accepted);

    // The site dialog left without a site keeps the confirmed one.
    NtcInputWindow third(Context(), NtcWindowKind::Ntc2018);
    dialogZone = -1;
    third.SiteButton()->click();
    EXPECT_EQ(dialogCalls, 1);
    third.SaveButton()->click();
    EXPECT_TRUE(dialogs.Messages.empty()) << dialogs.Messages[0].Text;
    EXPECT_EQ(third.result(), QDialog::Accepted);
    EXPECT_EQ(seismic.NtcInput.Hazard.SiteName(), project.Hazard.SiteName());
}

TEST_F(NtcWindowFixture, TypedValuesAreCheckedAndShownWithTheUsersSeparator)
{
    NtcInputWindow w(Context(), NtcWindowKind::Ntc2018);
    if (w.PeriodAuto()->isChecked())
        w.PeriodAuto()->click(); // T1 typed
    struct Case {
        int Box;
        const char *Typed;
        const char *Shown;
        bool Warned;
    };
    const Case cases[] = {
        {7, "1.51", "1,51", false}, {7, "1,52", "1,00", true},   {7, "0", "1,00", true},
        {7, "1,5", "1,50", false},  {7, "1.5", "1,50", false},   {5, "0", "0,01", true},
        {5, "2,5", "2,50", false},  {1, "abc", "0,010", true},   {1, "0", "0,010", true},
        {1, "-4", "0,010", true},   {1, "12.5", "12,50", false}, {4, "0,0004", "0,000", false},
        {3, "xx", "50,00", true},   {3, "75", "75,00", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("box ") + std::to_string(c.Box) + " typed " + c.Typed);
        dialogs.Messages.clear();
        Type(w, c.Box, c.Typed);
        EXPECT_EQ(w.Box(c.Box)->text().toStdString(), c.Shown);
        ASSERT_EQ(dialogs.Messages.size(), c.Warned ? 1u : 0u);
        if (c.Warned) {
            EXPECT_EQ(dialogs.Messages[0].Text, "Valore non Valido");
            EXPECT_EQ(dialogs.Messages[0].Title, "Veltora");
        }
    }
    const seismic::NtcSeismicBlock &b = seismic.NtcInputWork;
    EXPECT_FLOAT_EQ(b.QSld, 1.5f);
    EXPECT_EQ(w.Box(8)->text(), "17,50");
    EXPECT_FLOAT_EQ(b.XiSld, 17.5f);
    EXPECT_FLOAT_EQ(b.QSlv, 2.5f);
    EXPECT_FLOAT_EQ(b.BuildingHeight, 12.5f); // never 0 or negative
    EXPECT_FLOAT_EQ(static_cast<float>(b.Hazard.VN()), 75.0f);
    // T1 typed 0.0004 is stored as shown, 0: the save refuses it.
    EXPECT_EQ(b.T1, 0.0f);
    dialogs.Messages.clear();
    w.SiteButton()->click();
    w.SaveButton()->click();
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Periodo proprio della struttura T1=0, settare il calcolo "
                                        "automatico o attribuire un valore.");
    EXPECT_EQ(seismic.NtcActive, 0);
}

TEST_F(NtcWindowFixture, AutomaticValuesLockTheirBoxes)
{
    seismic.NtcInputWork.BuildingHeight = 10.0f;
    seismic.NtcInputWork.HeightByUser = true; // not the 9 m wall's own
    seismic.NtcInputWork.T1Auto = 1;
    seismic.NtcInputWork.GammaAuto = 1;
    seismic.NtcInput = seismic.NtcInputWork;
    seismic.NtcActive = -1;
    NtcInputWindow w(Context(), NtcWindowKind::Ntc2018);
    EXPECT_EQ(w.Box(4)->text(), "0,281");
    EXPECT_TRUE(w.Box(4)->isReadOnly());
    EXPECT_EQ(w.Box(2)->text(), "1,29");
    EXPECT_TRUE(w.Box(2)->isReadOnly());
    EXPECT_NEAR(seismic.NtcInputWork.Gamma, 9.0f / 7.0f, 1e-6f);
    w.PeriodAuto()->click();
    EXPECT_FALSE(w.Box(4)->isReadOnly());
    EXPECT_EQ(seismic.NtcInputWork.T1Auto, 0);
}

// While T1 Auto is ticked, T1 follows every change of H, typed or measured
// by "Calcola H", in both windows: the confirmed input and the design set
// hold the period of the new height, the one the window shows again when it
// next opens (as after reading the saved project).
TEST_F(NtcWindowFixture, AutomaticPeriodFollowsTheHeight)
{
    wall.RoofKind = 2;
    wall.GablePanel.Height = 0.5f; // 9.00 + 0.50 with the ridge
    struct Case {
        NtcWindowKind Kind;
        bool Measured;
    };
    const Case cases[] = {{NtcWindowKind::Ntc2018, false},
                          {NtcWindowKind::Ntc2018, true},
                          {NtcWindowKind::Ntc2008, false},
                          {NtcWindowKind::Ntc2008, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.Kind == NtcWindowKind::Ntc2018 ? "2018" : "2008") +
                     (c.Measured ? " Calcola H" : " typed"));
        seismic::ResetSeismicData(seismic, wall, session.ProgramFolder);
        memory = {};
        dialogs.Messages.clear();
        NtcInputWindow w(Context(), c.Kind);
        ASSERT_TRUE(w.PeriodAuto()->isChecked());
        Type(w, 1, "7");
        EXPECT_EQ(w.Box(4)->text(), "0,215"); // 0.05 x 7^0.75
        EXPECT_FLOAT_EQ(seismic.NtcInputWork.T1, 0.215f);
        if (c.Measured) {
            dialogs.Answers = {model::MsgAnswer::Yes};
            w.HeightButton()->click();
        } else {
            Type(w, 1, "9,5");
        }
        EXPECT_EQ(w.Box(1)->text(), "9,50");
        EXPECT_EQ(w.Box(4)->text(), "0,271"); // 0.05 x 9.5^0.75
        EXPECT_FLOAT_EQ(seismic.NtcInputWork.T1, 0.271f);
        w.SiteButton()->click();
        w.SaveButton()->click();
        ASSERT_EQ(w.result(), QDialog::Accepted);
        EXPECT_FLOAT_EQ(seismic.NtcInput.T1, 0.271f);
        EXPECT_FLOAT_EQ(seismic.Design.T1, 0.271f);
        NtcInputWindow again(Context(), c.Kind);
        EXPECT_EQ(again.Box(4)->text(), "0,271");
        EXPECT_FLOAT_EQ(seismic.NtcInputWork.T1, 0.271f);
    }

    // A typed period does not follow H; ticking Auto makes it follow again.
    NtcInputWindow w(Context(), NtcWindowKind::Ntc2018);
    w.PeriodAuto()->click();
    Type(w, 4, "0,4");
    Type(w, 1, "7");
    EXPECT_EQ(w.Box(4)->text(), "0,400");
    EXPECT_FLOAT_EQ(seismic.NtcInputWork.T1, 0.4f);
    w.PeriodAuto()->click();
    EXPECT_TRUE(w.Box(4)->isReadOnly());
    EXPECT_EQ(w.Box(4)->text(), "0,215");
    EXPECT_FLOAT_EQ(seismic.NtcInputWork.T1, 0.215f);
}

// Both Italian-code windows take N from the wall as it is when they open,
// and H as well unless the user gave it for this wall: the three storeys of
// 9.00 m confirmed, then the top one removed, the window opens on 6.00 m and
// N 2 (automatic gamma 1.2, T1 0.05 x 6^0.75) where H followed the wall, and
// keeps a H typed or measured with "Calcola H" (whose T1 stays).
TEST_F(NtcWindowFixture, BuildingFollowsTheWallUnlessTheUserGaveTheHeight)
{
    struct Case {
        const char *Name;
        void (*Act)(NtcInputWindow &);
        float Height;   // H at the second opening [m]
        const char *T1; // the period then shown
    };
    const Case cases[] = {
        {"untouched", [](NtcInputWindow &) {}, 6.0f, "0,192"},
        {"typed", [](NtcInputWindow &w) { Type(w, 1, "7"); }, 7.0f, "0,215"},
        {"measured", [](NtcInputWindow &w) { w.HeightButton()->click(); }, 9.0f, "0,260"},
        {"typed and refused", [](NtcInputWindow &w) { Type(w, 1, "0"); }, 6.0f, "0,192"},
    };
    for (const NtcWindowKind kind : {NtcWindowKind::Ntc2018, NtcWindowKind::Ntc2008}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(kind == NtcWindowKind::Ntc2018 ? "2018, " : "2008, ") +
                         c.Name);
            wall.PanelCount = 3;
            wall.StoreyPanels.resize(4);
            seismic::ResetSeismicData(seismic, wall, session.ProgramFolder);
            memory = {};
            {
                NtcInputWindow w(Context(), kind);
                EXPECT_EQ(w.Box(1)->text(), "9,00");
                c.Act(w);
                w.SiteButton()->click();
                w.SaveButton()->click();
                ASSERT_EQ(w.result(), QDialog::Accepted);
            }
            wall.PanelCount = 2;
            wall.StoreyPanels.resize(3);

            NtcInputWindow w(Context(), kind);
            const seismic::NtcSeismicBlock &b = seismic.NtcInputWork;
            EXPECT_FLOAT_EQ(b.BuildingHeight, c.Height);
            EXPECT_EQ(b.StoreyCount, 2.0f);
            EXPECT_EQ(w.Box(6)->text().toStdString(), "2");
            EXPECT_FLOAT_EQ(b.Gamma, 1.2f);
            EXPECT_EQ(w.Box(4)->text().toStdString(), c.T1);
            if (kind == NtcWindowKind::Ntc2018 && &c == &cases[0]) {
                // The window a person sees on the lower wall, for a look.
                w.show();
                QApplication::processEvents();
                EXPECT_TRUE(w.grab().save(QString::fromStdString(
                    testsupport::PicturePath("seismic-ntc18-follows-wall.png"))));
                w.close();
            }
        }
    }
}

TEST_F(NtcWindowFixture, CalcolaHAsksForTheGableRidge)
{
    NtcInputWindow w(Context(), NtcWindowKind::Ntc2018);
    wall.RoofKind = 2;
    wall.GablePanel.Height = 2.5f;
    dialogs.Answers = {model::MsgAnswer::Yes, model::MsgAnswer::No};
    w.HeightButton()->click();
    EXPECT_EQ(w.Box(1)->text(), "11,50");
    w.HeightButton()->click();
    EXPECT_EQ(w.Box(1)->text(), "9,00");
    ASSERT_EQ(dialogs.Messages.size(), 2u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Considera anche l'altezza del colmo del timpano?");
}

// Enter in a box only validates that box, in both windows: no button is
// pressed (the first one, "Calcola H", would overwrite the typed height and,
// with a gable, ask about the ridge; in the 2008 window "Importa RSL" would
// open the local response window).
TEST_F(NtcWindowFixture, EnterInABoxOnlyValidatesIt)
{
    wall.RoofKind = 2;
    wall.GablePanel.Height = 2.5f;
    struct Case {
        int Box;
        const char *Typed, *Shown;
    };
    const Case cases[] = {{1, "12.5", "12,50"},
                          {5, "2.5", "2,50"},
                          {3, "75", "75,00"},
                          {7, "1.5", "1,50"},
                          {4, "0.3", "0,300"}};
    for (NtcWindowKind kind : {NtcWindowKind::Ntc2018, NtcWindowKind::Ntc2008}) {
        SCOPED_TRACE(kind == NtcWindowKind::Ntc2018 ? "2018 window" : "2008 window");
        dialogs.Messages.clear();
        NtcInputWindow w(Context(), kind);
        int opened = 0;
        w.OpenLocalResponse = [&opened] { ++opened; };
        if (kind == NtcWindowKind::Ntc2008 && !w.LocalResponseCheck()->isChecked())
            w.LocalResponseCheck()->click();
        if (w.PeriodAuto()->isChecked())
            w.PeriodAuto()->click();
        w.show();
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string("box ") + std::to_string(c.Box));
            testsupport::TypeAndEnter(w.Box(c.Box), QString::fromLatin1(c.Typed));
            EXPECT_EQ(w.Box(c.Box)->text().toStdString(), c.Shown);
            EXPECT_EQ(w.Box(1)->text(), "12,50");
        }
        EXPECT_FLOAT_EQ(seismic.NtcInputWork.BuildingHeight, 12.5f);
        EXPECT_TRUE(dialogs.Messages.empty()) << dialogs.Messages[0].Text;
        EXPECT_EQ(opened, 0);
        EXPECT_EQ(dialogCalls, 0);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.result(), 0);
    }
}

// A value typed and followed straight by a click on the save / OK button,
// without Enter, in both windows: a valid one is confirmed, with what
// follows from it (the automatic T1 of a new H); a refused one brings the
// warning once, the box's reset text, and the window stays open with
// nothing confirmed, as Enter's refusal leaves it. Cancel drops a typed
// value without checking it.
TEST_F(NtcWindowFixture, ValueTypedWithoutEnterIsCheckedByTheConfirmingButton)
{
    struct Case {
        const char *Name;
        NtcWindowKind Kind;
        bool Cancel;
        int Box;
        const char *Typed;
        bool Refused;
        const char *Shown;
    };
    const Case cases[] = {
        {"2018 height", NtcWindowKind::Ntc2018, false, 1, "12,5", false, "12,50"},
        {"2018 height not a number", NtcWindowKind::Ntc2018, false, 1, "1x", true, "0,010"},
        {"2018 q SLD above 1.51", NtcWindowKind::Ntc2018, false, 7, "1,6", true, "1,00"},
        {"2018 cancel", NtcWindowKind::Ntc2018, true, 1, "1x", false, "1x"},
        {"2008 height", NtcWindowKind::Ntc2008, false, 1, "12.5", false, "12,50"},
        {"2008 height zero", NtcWindowKind::Ntc2008, false, 1, "0", true, "0,010"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        seismic::ResetSeismicData(seismic, wall, session.ProgramFolder);
        memory = {};
        NtcInputWindow w(Context(), c.Kind);
        ASSERT_TRUE(w.PeriodAuto()->isChecked());
        w.SiteButton()->click();
        dialogs.Messages.clear();
        ASSERT_TRUE(testsupport::ShowActive(&w));
        testsupport::TypeOver(w.Box(c.Box), QString::fromLatin1(c.Typed));
        testsupport::Click(c.Cancel ? w.CancelButton() : w.SaveButton());
        EXPECT_EQ(w.Box(c.Box)->text().toStdString(), c.Shown);
        if (c.Refused) {
            ASSERT_EQ(dialogs.Messages.size(), 1u);
            EXPECT_EQ(dialogs.Messages[0].Text, "Valore non Valido");
            EXPECT_TRUE(w.isVisible());
            EXPECT_NE(w.result(), QDialog::Accepted);
            EXPECT_EQ(seismic.NtcActive, 0);
            continue;
        }
        EXPECT_TRUE(dialogs.Messages.empty()) << dialogs.Messages[0].Text;
        if (c.Cancel) {
            EXPECT_EQ(w.result(), QDialog::Rejected);
            EXPECT_EQ(seismic.NtcActive, 0);
            continue;
        }
        ASSERT_EQ(w.result(), QDialog::Accepted);
        EXPECT_FLOAT_EQ(seismic.NtcInput.BuildingHeight, 12.5f);
        EXPECT_FLOAT_EQ(seismic.Design.T1, 0.332f); // 0.05 x 12.5^0.75 = 0.3324
    }
}

// Leaving a box for any other control than the save / OK and cancel
// buttons takes it at once, as before: the period follows a valid height
// before anything is saved, and a refused one is warned of on leaving.
TEST_F(NtcWindowFixture, LeavingABoxForAnotherControlTakesItAtOnce)
{
    struct Case {
        const char *Name;
        const char *Typed;
        bool Refused;
        const char *Height, *Period; // the boxes after leaving
    };
    const Case cases[] = {{"valid", "12,5", false, "12,50", "0,332"},
                          {"refused", "-1", true, "0,010", "0,260"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        dialogs.Messages.clear();
        NtcInputWindow w(Context(), NtcWindowKind::Ntc2018);
        ASSERT_TRUE(w.PeriodAuto()->isChecked());
        ASSERT_TRUE(testsupport::ShowActive(&w));
        testsupport::TypeOver(w.Box(1), QString::fromLatin1(c.Typed));
        testsupport::Click(w.SoilOption(1));
        EXPECT_TRUE(w.SoilOption(1)->isChecked());
        EXPECT_EQ(w.Box(1)->text().toStdString(), c.Height);
        EXPECT_EQ(w.Box(4)->text().toStdString(), c.Period);
        EXPECT_EQ(dialogs.Messages.size(), c.Refused ? 1u : 0u);
    }
}

TEST_F(NtcWindowFixture, CancelCommitsNothing)
{
    NtcInputWindow w(Context(), NtcWindowKind::Ntc2018);
    w.SiteButton()->click();
    w.SoilOption(3)->click();
    Type(w, 5, "3");
    w.CancelButton()->click();
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(seismic.NtcActive, 0);
    EXPECT_EQ(seismic.NtcInput.SoilCategory, 0);
    EXPECT_EQ(seismic.Design.Slv.Ag, 0.0f);
}

TEST_F(NtcWindowFixture, NtcEditionOf2008DisablesTheSldFactor)
{
    Language("ITA", "NTC08");
    seismic.NtcInputWork.QSld = 0.0f;
    NtcInputWindow w(Context(), NtcWindowKind::Ntc2018);
    EXPECT_FALSE(w.Box(7)->isEnabled());
    EXPECT_EQ(w.Box(7)->text(), "1,00");
}

// The 2008 window after an old project: the local response check box
// enables "Importa RSL", which hands the window's site record to the local
// response window; OK fills the design set from the old file's site rows.
TEST_F(NtcWindowFixture, OldProjectWindowWithLocalResponse)
{
    seismic.NtcInputWork.Legacy.SetVN(50.0);
    seismic.NtcInputWork.Legacy.SetAg(2, 0.261);
    seismic.NtcInputWork.Legacy.SetAg(1, 0.104);
    seismic.NtcInputWork.T1 = 0.3f;
    seismic.NtcInput = seismic.NtcInputWork;
    seismic.NtcActive = -1;
    seismic.Design.T1 = 0.3f;
    NtcInputWindow w(Context(), NtcWindowKind::Ntc2008);
    EXPECT_EQ(w.SaveButton()->text(), "OK");
    EXPECT_EQ(w.CancelButton(), nullptr);
    EXPECT_FALSE(w.ImportRslButton()->isEnabled());
    EXPECT_EQ(w.LocalResponseCheck()->text(), "Usa Risposta sismica locale");
    w.LocalResponseCheck()->click();
    EXPECT_TRUE(w.ImportRslButton()->isEnabled());
    EXPECT_EQ(seismic.NtcInputWork.RslActive, 1);
    Type(w, 7, "2");
    EXPECT_EQ(w.Box(8)->text(), "35,00"); // no 1.51 bound here
    int opened = 0;
    w.OpenLocalResponse = [&] {
        ++opened;
        EXPECT_EQ(seismic.RslHazardCopy, seismic.Ntc08HazardWork);
    };
    w.ImportRslButton()->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(dialogCalls, 0); // a confirmed input needs no site first
    w.SaveButton()->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(seismic.Design.Slv.Ag, 0.261f);
    EXPECT_FLOAT_EQ(seismic.Design.Sld.Ag, 0.104f);
    EXPECT_FLOAT_EQ(seismic.Design.QSld, 2.0f);
    EXPECT_EQ(seismic.NtcInput.RslActive, 1);
}

TEST_F(NtcWindowFixture, PicturesInBothLanguages)
{
    for (const char *language : {"ITA", "ENG"}) {
        Language(language);
        for (NtcWindowKind kind : {NtcWindowKind::Ntc2018, NtcWindowKind::Ntc2008}) {
            const bool old = kind == NtcWindowKind::Ntc2008;
            NtcInputWindow w(Context(), kind);
            w.SiteButton()->click();
            if (!old) {
                ASSERT_TRUE(w.SpectrumToggle()->isEnabled());
                const int closed = w.height();
                w.SpectrumToggle()->click();
                // The window grows by the spectra's picture, which shows.
                EXPECT_GE(w.height(), closed + w.Picture()->height());
                EXPECT_TRUE(w.Picture()->isVisibleTo(&w));
                EXPECT_FALSE(w.Picture()->pixmap().isNull());
                EXPECT_EQ(w.SaveButton()->text(),
                          std::string(language) == "ENG" ? "&Save" : "&Salva");
            }
            w.show();
            QApplication::processEvents();
            EXPECT_EQ(QFontInfo(w.Box(1)->font()).family(), QFontInfo(w.font()).family());
            const std::string name =
                std::string("seismic-ntc") + (old ? "08-" : "18-") + language + ".png";
            EXPECT_TRUE(w.grab().save(QString::fromStdString(testsupport::PicturePath(name))));
            w.close();
        }
    }
}

} // namespace
