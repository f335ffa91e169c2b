/*
 * Exercises the design-criteria dialog as its user would: values go into its two property grids
 * and its check boxes, and the effects are read back from the grid cells, the recorded messages
 * and the options struct. A value travels from the options into the dialog when it is built, stays
 * there while it is edited, and returns to the options only when OK is clicked. A refused entry
 * leaves a message in the scripted dialogs and the former value in its cell. Dialogs built within
 * one test share the fixture's options, texts and message list, so what an earlier one left there
 * is still present for the next.
 */
#include "ui/gui/CriteriaDialog.h"

#include "model/gui/PropertyGrid.h"
#include "support/GridTyping.h"
#include "support/TestPictures.h"
#include "support/Waits.h"
#include "texts/UiTexts.h"
#include "ui/CriteriaValidation.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace
{

using ui::PropertyGrid;

// The dialogs are locals of the tests, so they are destroyed before these members. gtest builds a
// new fixture for each test, which keeps an option changed by OK in one test out of the next.
struct CriteriaFixture : ::testing::Test {
    model::AnalysisOptions options;
    texts::UiTexts texts;
    model::ScriptedDialogs dialogs;

    void SetUp() override
    {
        // Must run before a dialog is built, since the dialog takes its first values from here.
        // The tests rely on these defaults, for example 8 for the SLV damping and 200 for the
        // smallest plate base.
        ui::DefaultCriteria(options);
        texts::LoadUiTexts(texts, "ITA", "NTC18");
    }

    // Positions count from 1 within a category, as the scan in ById does. Rows reached this way
    // are tied to their place, so inserting a row above one of them changes which option a test
    // edits.
    static QTreeWidgetItem *Item(PropertyGrid *grid, int category, int position)
    {
        return PropertyGrid::Child(grid->Category(category), position);
    }
    // Walks the categories in order and the children of each until Child gives null, and returns
    // the first row with that id. The callers use the result without a null check, so pass only
    // ids the grid holds.
    static QTreeWidgetItem *ById(PropertyGrid *grid, int id)
    {
        for (int c = 0; c < grid->CategoryCount(); ++c)
            for (int i = 1; QTreeWidgetItem *item = PropertyGrid::Child(grid->Category(c), i); ++i)
                if (PropertyGrid::Id(item) == id)
                    return item;
        return nullptr;
    }
};

TEST_F(CriteriaFixture, ShowsTheDefaults)
{
    // With two panels and no gable the wall numbers must stop at 2, which the spin maximum below
    // confirms. The comma is the decimal mark for display, so a damping of 8 reads 8,00.
    ui::CriteriaDialog dialog(options, texts, 2, 0, ',', dialogs);
    EXPECT_EQ(dialog.windowTitle(), "Criterio di Progetto");
    EXPECT_EQ(dialog.tabs()->tabText(0), "Muratura");
    EXPECT_EQ(dialog.tabs()->tabText(1), "Tiranti");
    PropertyGrid *g1 = dialog.grid1();
    ASSERT_EQ(g1->CategoryCount(), 2);
    EXPECT_EQ(PropertyGrid::Caption(g1->Category(0)), "Opzioni di Calcolo");
    EXPECT_EQ(PropertyGrid::Caption(g1->Category(1)), "Opzioni Avanzate per Analisi Non Lineari");
    EXPECT_EQ(PropertyGrid::ValueText(Item(g1, 0, 1)), "Distribuzione Lineare delle Tensioni ");
    EXPECT_EQ(PropertyGrid::ValueText(Item(g1, 0, 4)),
              "Esegui Analisi Lineare e Analisi Non Lineare");
    EXPECT_EQ(PropertyGrid::Value(ById(g1, ui::CritDampingSlv)), "8,00");
    EXPECT_EQ(PropertyGrid::Value(ById(g1, ui::CritDampingSlc)), "10,00");
    EXPECT_EQ(
        PropertyGrid::Description(ById(g1, ui::CritDampingSlv)),
        "Smorzamento viscoso per analisi non lineare SLV (Circ.7/2019 consiglia un valore pari ad "
        "8.00)");

    PropertyGrid *g2 = dialog.grid2();
    ASSERT_EQ(g2->CategoryCount(), 1);
    EXPECT_EQ(PropertyGrid::Caption(g2->Category(0)), "Settaggio Parametri Tiranti e Capochiave");
    EXPECT_EQ(PropertyGrid::Value(ById(g2, ui::CritPlateBaseMin)), "200,00");
    EXPECT_EQ(PropertyGrid::Value(ById(g2, ui::CritTieDiameterMax)), "32,00");
    EXPECT_EQ(PropertyGrid::Value(ById(g2, ui::CritTieUpperWall)), "0");
    EXPECT_TRUE(PropertyGrid::IsReadOnly(ById(g2, ui::CritPlateHeightMin)));
    EXPECT_TRUE(PropertyGrid::IsReadOnly(ById(g2, ui::CritPlateHeightMax)));
    EXPECT_EQ(PropertyGrid::SpinMaximum(ById(g2, ui::CritTieLowerWall)), 2);
    // This row keeps its state as a check mark in the value column, column 1, and not as text. The
    // OK test unchecks the same cell and finds CheckAnchorPlates at 0.
    EXPECT_EQ(Item(g2, 0, 10)->checkState(1), Qt::Checked);

    // These six states stand in the order of PgaStateFlags. After box 1 alone is cleared, the OK
    // test reads the flags back as 0, 0, 1, 0, 1, 1.
    const bool expected[6] = {false, true, true, false, true, true};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(dialog.checkBox(i)->isChecked(), expected[i]) << i;
    EXPECT_FALSE(dialog.checkBox(0)->isEnabled());
    EXPECT_FALSE(dialog.checkBox(3)->isEnabled());
    EXPECT_TRUE(dialog.checkBox(1)->isEnabled());
}

TEST_F(CriteriaFixture, RefusedValueWarnsAndPutsTheStoredValueBack)
{
    // Both rounds start from 8,00 although the first one ends with 7,50 in the cell: no OK is
    // clicked, so the options the second dialog reads are unchanged.
    for (const char *language : {"ITA", "ENG"}) {
        texts::LoadUiTexts(texts, language, "NTC18");
        ui::CriteriaDialog dialog(options, texts, 3, 0, ',', dialogs);
        QTreeWidgetItem *slv = ById(dialog.grid1(), ui::CritDampingSlv);
        // The list belongs to the fixture and would carry the Italian warning into the English
        // round, which would then count two messages instead of one.
        dialogs.Messages.clear();
        dialog.grid1()->CommitUserValue(slv, "-5");
        ASSERT_EQ(dialogs.Messages.size(), 1u);
        EXPECT_EQ(dialogs.Messages[0].Title, "Veltora");
        EXPECT_EQ(dialogs.Messages[0].Text,
                  std::string(language) == "ITA" ? "Valore non Valido" : "Value not valid");
        EXPECT_EQ(dialogs.Messages[0].Icon, model::MsgIcon::Warning);
        EXPECT_EQ(PropertyGrid::Value(slv), "8,00");

        // A full stop is accepted as the decimal mark even in a dialog built with a comma, and the
        // cell shows the value with the comma. The count staying at 1 proves that no second
        // warning came.
        dialog.grid1()->CommitUserValue(slv, "7.5");
        EXPECT_EQ(PropertyGrid::Value(slv), "7,50");
        EXPECT_EQ(dialogs.Messages.size(), 1u);
        // Only OK writes an option.
        EXPECT_EQ(options.DampingSlv, 8.0f);
    }
}

TEST_F(CriteriaFixture, WallNumbersFollowThePanelsAndTheGable)
{
    {
        ui::CriteriaDialog dialog(options, texts, 3, 0, '.', dialogs);
        QTreeWidgetItem *upper = ById(dialog.grid2(), ui::CritTieUpperWall);
        // Three panels and no gable make 3 the highest wall, so 4 is refused with a warning and
        // the stored 0 returns.
        dialog.grid2()->CommitUserValue(upper, "4");
        EXPECT_EQ(PropertyGrid::Value(upper), "0");
        EXPECT_EQ(dialogs.Messages.size(), 1u);
        QTreeWidgetItem *lower = ById(dialog.grid2(), ui::CritTieLowerWall);
        // Wall numbers are whole: 1,6 is rounded to 2, not cut to 1. The comma is understood
        // although this dialog was built with a full stop.
        dialog.grid2()->CommitUserValue(lower, "1,6");
        EXPECT_EQ(PropertyGrid::Value(lower), "2");
    }
    {
        // The same three panels with a gable make room for one more wall, so the 4 refused above
        // is now kept.
        ui::CriteriaDialog dialog(options, texts, 3, 2, '.', dialogs);
        QTreeWidgetItem *upper = ById(dialog.grid2(), ui::CritTieUpperWall);
        dialog.grid2()->CommitUserValue(upper, "4");
        EXPECT_EQ(PropertyGrid::Value(upper), "4");
    }
}

TEST_F(CriteriaFixture, OkWritesEveryOptionAndOrdersTheWalls)
{
    ui::CriteriaDialog dialog(options, texts, 3, 0, '.', dialogs);
    PropertyGrid *g1 = dialog.grid1();
    PropertyGrid *g2 = dialog.grid2();
    g1->CommitUserValue(Item(g1, 0, 2), "0");
    // Choice rows are committed with the number of the entry, not with the words the cell shows:
    // the 2 typed here comes back as AnalysisKind 2.
    g1->CommitUserValue(Item(g1, 0, 4), "2");
    g1->CommitUserValue(ById(g1, ui::CritDampingSlc), "12");
    g1->CommitUserValue(Item(g1, 1, 3), "1");
    // Upper 1 and lower 3 are the wrong way round. OK stores the larger as TieUpperWall and the
    // smaller as TieLowerWall, so the options end with 3 and 1, and no warning is given.
    g2->CommitUserValue(ById(g2, ui::CritTieUpperWall), "1");
    g2->CommitUserValue(ById(g2, ui::CritTieLowerWall), "3");
    g2->CommitUserValue(ById(g2, ui::CritTieForceFactor), "0");
    g2->CommitUserValue(ById(g2, ui::CritPlateBaseMax), "450");
    Item(g2, 0, 10)->setCheckState(1, Qt::Unchecked);
    dialog.checkBox(1)->setChecked(false);
    dialog.okButton()->click();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(options.FiniteStrengthOverturning, -1);
    EXPECT_EQ(options.FiniteStrengthVerticalBending, 0);
    EXPECT_EQ(options.AnalysisKind, 2);
    EXPECT_EQ(options.DampingSlc, 12.0f);
    EXPECT_EQ(options.NonLinearStates, 1);
    EXPECT_EQ(options.TieUpperWall, 3.0f);
    EXPECT_EQ(options.TieLowerWall, 1.0f);
    EXPECT_EQ(options.PlateBaseMax, 450.0f);
    EXPECT_EQ(options.CheckAnchorPlates, 0);
    EXPECT_EQ(options.AdvancedNonLinearOnly, -1);
    // A checked box is stored as 1, while switches such as FiniteStrengthOverturning hold -1 for
    // true. Code that tests for one particular value must know which kind it has.
    const std::array<std::int16_t, 6> flags{0, 0, 1, 0, 1, 1};
    EXPECT_EQ(options.PgaStateFlags, flags);
    EXPECT_TRUE(dialogs.Messages.empty());
}

// A value typed into a row of either tab and Ok clicked straight away,
// without Enter: the options hold the value, checked as Enter checks it.
struct CriteriaDialogClickedAfterTyping : CriteriaFixture {
};

TEST_F(CriteriaDialogClickedAfterTyping, OkWritesTheValueInItsEditor)
{
    // Option is a pointer to member, so a single loop body can check a different field for each
    // case. Stored is what that field must hold after OK: the typed number if it is accepted, or
    // the default 200 for the refused -3, which also costs one warning.
    const struct {
        const char *Name;
        int Tab, Id;
        const char *Typed;
        float model::AnalysisOptions::*Option;
        float Stored;
        int Warnings;
    } cases[] = {
        {"damping SLV", 0, ui::CritDampingSlv, "12.5", &model::AnalysisOptions::DampingSlv, 12.5f,
         0},
        {"force factor", 1, ui::CritTieForceFactor, "1,75", &model::AnalysisOptions::TieForceFactor,
         1.75f, 0},
        {"refused base", 1, ui::CritPlateBaseMin, "-3", &model::AnalysisOptions::PlateBaseMin,
         200.0f, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // The case before has written its value through OK, so the shared options go back to the
        // defaults before the next dialog reads them.
        ui::DefaultCriteria(options);
        dialogs.Messages.clear();
        ui::CriteriaDialog dialog(options, texts, 2, 0, ',', dialogs);
        // The row's tab has to be in front and the window active before the editor is opened,
        // because typing and clicking act on visible widgets.
        dialog.tabs()->setCurrentIndex(c.Tab);
        ASSERT_TRUE(testsupport::ShowActive(&dialog));
        PropertyGrid *grid = c.Tab == 0 ? dialog.grid1() : dialog.grid2();
        QWidget *typing = testsupport::OpenRowEditor(*grid, ById(grid, c.Id));
        ASSERT_NE(typing, nullptr);
        // No Enter follows, so the text is still in the open editor when the button receives the
        // click. CommitUserValue would bypass this state, which is why it is not used here.
        testsupport::TypeOver(typing, QString::fromLatin1(c.Typed));
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        // A refused value is warned about and put back before the click
        // ends, as Enter would; the click then closes the window.
        EXPECT_EQ(dialogs.Messages.size(), static_cast<std::size_t>(c.Warnings));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FLOAT_EQ(options.*c.Option, c.Stored);
    }
}

// Pictures of both tabs, for a person to look at.
TEST_F(CriteriaFixture, Pictures)
{
    ui::CriteriaDialog dialog(options, texts, 3, 0, ',', dialogs);
    dialog.show();
    EXPECT_TRUE(dialog.grab().save(
        QString::fromStdString(testsupport::PicturePath("veltora-criteria-1.png"))));
    // A grab paints only the tab in front, so the second page needs a picture of its own.
    dialog.tabs()->setCurrentIndex(1);
    EXPECT_TRUE(dialog.grab().save(
        QString::fromStdString(testsupport::PicturePath("veltora-criteria-2.png"))));
}

TEST_F(CriteriaFixture, ClosingWithoutOkChangesNothing)
{
    // A copy, not a reference: it has to keep the old values while the dialog works on the live
    // options.
    const model::AnalysisOptions before = options;
    {
        // The inner scope destroys the dialog before the comparison, so a write made during its
        // destruction would be noticed too.
        ui::CriteriaDialog dialog(options, texts, 3, 0, '.', dialogs);
        dialog.grid1()->CommitUserValue(ById(dialog.grid1(), ui::CritDampingSlv), "5");
        dialog.checkBox(2)->setChecked(false);
        dialog.reject();
    }
    EXPECT_EQ(options.DampingSlv, before.DampingSlv);
    EXPECT_EQ(options.PgaStateFlags, before.PgaStateFlags);
}

TEST_F(CriteriaFixture, EnglishItemsFixedItalianFrame)
{
    texts::LoadUiTexts(texts, "ENG", "NTC18");
    ui::CriteriaDialog dialog(options, texts, 1, 0, '.', dialogs);
    // The tab captions, the tie category and the check boxes are expected in Italian even with
    // English texts loaded; of the captions checked here, those in the first grid are the
    // translated ones.
    EXPECT_EQ(dialog.tabs()->tabText(0), "Muratura");
    EXPECT_EQ(PropertyGrid::Caption(dialog.grid1()->Category(0)), "CALCULATION OPTIONS");
    EXPECT_EQ(PropertyGrid::Caption(Item(dialog.grid1(), 0, 1)),
              "Resistance of the tilting masonry");
    EXPECT_EQ(PropertyGrid::Caption(dialog.grid2()->Category(0)),
              "Settaggio Parametri Tiranti e Capochiave");
    EXPECT_EQ(dialog.checkBox(4)->text(), "Verifica PGA allo SLV (Non Lineare)");
}

} // namespace
