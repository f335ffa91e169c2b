#pragma once
// The site dialog of the hazard library: the site found by municipality
// (name and province) or by typed coordinates, an island group of Tabella 2
// for coordinates outside the grid, the nominal life and the use class. The
// finding is done by the core (hazard/SiteSelection.h); the dialog only reads
// its widgets and shows what the core returns. Typed coordinates are
// looked up on Enter or "Cerca"; coordinates typed and confirmed with OK
// without either are looked up by OK, which stays open when they give no
// site, as Enter would show.

#include "hazard/HazardLibrary.h"
#include "hazard/SiteRecords.h"
#include "hazard/SiteSelection.h"

#include <QDialog>

#include <optional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace model
{
class TypedBoxes;
}

namespace hazard
{

class SiteDialog : public QDialog
{
    Q_OBJECT
  public:
    // Starts from the site, VN and CU of `record`.
    SiteDialog(const HazardLibrary &library, const hazard::SiteHazardRecord &record, bool english,
               QWidget *parent = nullptr);

    // After acceptance: the chosen site (empty when the record's own site is
    // kept), the nominal life [years] and the use coefficient.
    const std::optional<SiteChoice> &Choice() const { return choice_; }
    double NominalLife() const { return vn_; }
    double UseCoefficient() const;

    // The widgets, for the tests.
    QLineEdit *NameEdit() const { return nameEdit_; }
    QLineEdit *ProvinceEdit() const { return provinceEdit_; }
    QListWidget *Matches() const { return matches_; }
    QLineEdit *LatEdit() const { return latEdit_; }
    QLineEdit *LonEdit() const { return lonEdit_; }
    QPushButton *FindButton() const { return findButton_; }
    QComboBox *IslandCombo() const { return islandCombo_; }
    QLineEdit *LifeEdit() const { return lifeEdit_; }
    QComboBox *UseClassCombo() const { return useClassCombo_; }
    QLabel *StatusLabel() const { return statusLabel_; }

  public slots:
    void accept() override;

  private:
    void RefreshMatches();
    void MatchChosen();
    void FindCoordinates();
    void IslandChosen(int index);
    void ShowSite();
    void ShowStatus(HazardStatus status);
    QString Tr(const char *italian, const char *english) const;

    const HazardLibrary &library_;
    bool english_;
    bool recordHasSite_ = false;
    QString recordSiteName_;
    std::optional<SiteChoice> choice_;
    double vn_ = 50.0;
    double typedLat_ = 0.0, typedLon_ = 0.0;

    QLineEdit *nameEdit_ = nullptr;
    QLineEdit *provinceEdit_ = nullptr;
    QListWidget *matches_ = nullptr;
    QLineEdit *latEdit_ = nullptr;
    QLineEdit *lonEdit_ = nullptr;
    QPushButton *findButton_ = nullptr;
    QComboBox *islandCombo_ = nullptr;
    QLineEdit *lifeEdit_ = nullptr;
    QComboBox *useClassCombo_ = nullptr;
    QLabel *siteLabel_ = nullptr;
    QLabel *statusLabel_ = nullptr;
    model::TypedBoxes *typed_ = nullptr;
};

// The dialog as the program calls it. On entry `zoneId` is the caller's id
// (unused); on return it is 0 for a site on the grid, the island group 1..5
// for an island site, or -1 when the user cancelled or nothing was chosen (the
// record is then unchanged). When a site is chosen the record holds it with
// the VN, CU and VR = VN * CU of the dialog and the standard PVR; the caller
// then recomputes it with _HazardSite_Update.
void _HazardSite_Show(hazard::SiteHazardRecord &record, std::int32_t &zoneId,
                      QWidget *parent = nullptr, bool english = false);

// The same on a given library (the tests).
void ShowSiteDialog(const HazardLibrary &library, hazard::SiteHazardRecord &record,
                    std::int32_t &zoneId, QWidget *parent, bool english);

} // namespace hazard
