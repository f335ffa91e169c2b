#include "hazard/gui/SiteDialog.h"

#include "hazard/SiteFields.h"
#include "support/Keys.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace hazard
{
namespace
{

// Avezzano (42.0306 N, 13.4267 E) lies in the grid cell of nodes 27860,
// 27861, 28082 and 28083, whose ag at TR 475 are 0.2432, 0.2524, 0.2338 and
// 0.2457 g at 0.58, 5.25, 5.08 and 7.28 km: inverse-distance weighting gives
// 0.2433 g.
constexpr double AvezzanoAgSlv = 0.2433;

const HazardLibrary &Library()
{
    static HazardLibrary *library = [] {
        auto *lib = new HazardLibrary;
        lib->Load(VELTORA_BIN_DIR "/Data/hazard");
        if (!lib->Installed())
            lib->Load(VELTORA_HAZARD_SOURCE_DIR);
        return lib;
    }();
    return *library;
}

TEST(SiteDialog, MunicipalityChosenFromTheList)
{
    hazard::SiteHazardRecord record;
    record.SetVN(50.0);
    record.SetCU(1.5);
    SiteDialog dialog(Library(), record, false);
    EXPECT_EQ(dialog.UseClassCombo()->currentIndex(), 2);
    dialog.NameEdit()->setText("l'aquil");
    dialog.ProvinceEdit()->setText("aq");
    ASSERT_EQ(dialog.Matches()->count(), 1);
    dialog.Matches()->setCurrentRow(0);
    ASSERT_TRUE(dialog.Choice().has_value());
    EXPECT_EQ(dialog.Choice()->Name, "L'Aquila");
    dialog.LifeEdit()->setText("100");
    dialog.UseClassCombo()->setCurrentIndex(3);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.NominalLife(), 100.0);
    EXPECT_EQ(dialog.UseCoefficient(), 2.0);
}

// The program reads its grid from Data/hazard beside itself, where the build
// puts the copy kept in the repository: no other folder is consulted here.
TEST(SiteDialog, AvezzanoFromTheDataInstalledBesideTheProgram)
{
    HazardLibrary installed;
    ASSERT_EQ(installed.Load(VELTORA_BIN_DIR "/Data/hazard"), HazardStatus::Ok);
    hazard::SiteHazardRecord record;
    SiteDialog dialog(installed, record, false);
    dialog.NameEdit()->setText("avezz");
    dialog.ProvinceEdit()->setText("AQ");
    ASSERT_EQ(dialog.Matches()->count(), 1);
    dialog.Matches()->setCurrentRow(0);
    ASSERT_TRUE(dialog.Choice().has_value());
    EXPECT_EQ(dialog.Choice()->Name, "Avezzano");
    dialog.LifeEdit()->setText("50");
    dialog.UseClassCombo()->setCurrentIndex(1);
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    FillSiteRecord(installed, *dialog.Choice(), dialog.NominalLife(), dialog.UseCoefficient(),
                   record);
    ASSERT_EQ(installed.Update(record, 0, 0), HazardStatus::Ok);
    // SLV at VN 50, CU 1 is TR 475.
    EXPECT_NEAR(record.Ag(2), AvezzanoAgSlv, 5e-4);
    EXPECT_GT(record.F0(2), 2.2);
}

TEST(SiteDialog, NothingChosenIsNotAccepted)
{
    hazard::SiteHazardRecord record;
    SiteDialog dialog(Library(), record, false);
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.StatusLabel()->text().isEmpty());
}

TEST(SiteDialog, CoordinatesOutsideTheGridOfferTheIslandGroups)
{
    hazard::SiteHazardRecord record;
    SiteDialog dialog(Library(), record, false);
    // Alicudi: an island area, taken directly.
    dialog.LatEdit()->setText("38,545");
    dialog.LonEdit()->setText("14.35");
    dialog.FindButton()->click();
    ASSERT_TRUE(dialog.Choice().has_value());
    EXPECT_EQ(dialog.Choice()->Location.IslandGroup, 4);

    // Just off Alicudi, outside the grid: the nearest island group is offered and taken.
    dialog.LatEdit()->setText("38.545");
    dialog.LonEdit()->setText("14.29");
    dialog.FindButton()->click();
    EXPECT_TRUE(dialog.IslandCombo()->isEnabled());
    ASSERT_TRUE(dialog.Choice().has_value());
    EXPECT_EQ(dialog.Choice()->Location.IslandGroup, 4);

    // Abroad: refused, with the program's message, and nothing to accept.
    dialog.LatEdit()->setText("48.8566");
    dialog.LonEdit()->setText("2.3522");
    dialog.FindButton()->click();
    EXPECT_FALSE(dialog.Choice().has_value());
    EXPECT_FALSE(dialog.IslandCombo()->isEnabled());
    EXPECT_TRUE(dialog.StatusLabel()->text().contains("fuori dal reticolo"));
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

// Coordinates typed and followed straight by a click on OK, without Enter
// or "Cerca": OK looks them up as Enter does. A site found is the one
// accepted, also over the site the record had; coordinates that give no site
// keep the dialog open with Enter's message. A municipality chosen after the
// coordinates were typed is the site.
TEST(SiteDialog, CoordinatesTypedAndConfirmedWithOkAreLookedUp)
{
    SiteChoice aquila;
    ASSERT_EQ(FindMunicipalitySite(Library(), "L'Aquila", "AQ", aquila), HazardStatus::Ok);
    struct Case {
        const char *Name;
        bool RecordHasSite;
        const char *Lat, *Lon;
        const char *Municipality; // chosen from the list after typing, or ""
        bool Accepted;
        std::int32_t LatMicro, LonMicro; // of the site accepted
        const char *Status;              // words of the message when refused
    };
    const Case cases[] = {
        {"Avezzano", false, "42.0306", "13,4267", "", true, 42030600, 13426700, ""},
        {"Avezzano over L'Aquila", true, "42.0306", "13.4267", "", true, 42030600, 13426700, ""},
        {"abroad", false, "48.8566", "2.3522", "", false, 0, 0, "fuori dal reticolo"},
        {"abroad over L'Aquila", true, "48.8566", "2.3522", "", false, 0, 0, "fuori dal reticolo"},
        {"not a number", true, "42,0x", "13.4267", "", false, 0, 0, "Coordinate non valide"},
        {"then a municipality", false, "48.8566", "2.3522", "avezz", true, 0, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        hazard::SiteHazardRecord record;
        record.SetVN(50.0);
        if (c.RecordHasSite)
            FillSiteRecord(Library(), aquila, 50.0, 1.0, record);
        SiteDialog dialog(Library(), record, false);
        ASSERT_TRUE(testsupport::ShowActive(&dialog));
        testsupport::TypeOver(dialog.LatEdit(), QString::fromLatin1(c.Lat));
        testsupport::TypeOver(dialog.LonEdit(), QString::fromLatin1(c.Lon));
        if (*c.Municipality) {
            testsupport::TypeOver(dialog.NameEdit(), QString::fromLatin1(c.Municipality));
            ASSERT_EQ(dialog.Matches()->count(), 1);
            dialog.Matches()->setCurrentRow(0);
        }
        testsupport::Click(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok));
        if (!c.Accepted) {
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_NE(dialog.result(), QDialog::Accepted);
            EXPECT_TRUE(dialog.StatusLabel()->text().contains(QString::fromLatin1(c.Status)))
                << dialog.StatusLabel()->text().toStdString();
            continue;
        }
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        ASSERT_TRUE(dialog.Choice().has_value());
        if (*c.Municipality) {
            EXPECT_EQ(dialog.Choice()->Name, "Avezzano");
            continue;
        }
        EXPECT_EQ(dialog.Choice()->Location.Kind, fields::KindGrid);
        EXPECT_EQ(dialog.Choice()->Location.LatMicro, c.LatMicro);
        EXPECT_EQ(dialog.Choice()->Location.LonMicro, c.LonMicro);
    }
}

} // namespace
} // namespace hazard
