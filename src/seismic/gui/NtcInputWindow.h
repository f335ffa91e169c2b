#pragma once
// The Italian-code seismic input window "Parametri sismici": subsoil and
// topographic category, use class, building height, period and
// participation factor, behaviour factors, the site through the hazard
// library's dialog, and the SLV / SLD design spectra. One class serves the
// NTC 2018 window (main-window command) and its NTC 2008 twin that opens
// after an old-format project was read, which adds the local seismic
// response and fills the design set from the old file's site record.
//
// The window edits NtcInputWork; only its save / OK button commits (the
// window is then accepted, and its owner rebuilds the site hazard curve).
// Typed numbers are read with either decimal separator and shown with the
// user's. A box takes its value on Enter or when it is left; one left for
// the save / OK button is taken by its click, and a refused value keeps the
// window open, as it does on Enter.

#include "hazard/HazardLibrary.h"
#include "model/Session.h"
#include "model/UserDialogs.h"
#include "seismic/SeismicRecords.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace model
{
class TypedBoxes;
struct WallModel;
} // namespace model
namespace texts
{
struct UiTexts;
}

namespace seismic
{

// The hazard library's calls as the window makes them; the program passes
// the library's own (_HazardSite_Show, _HazardSite_Update), tests script them.
struct SiteCalls {
    std::function<void(hazard::SiteHazardRecord &, std::int32_t &)> Show;
    std::function<hazard::HazardStatus(hazard::SiteHazardRecord &, std::int32_t, std::int32_t)>
        Update;
};
SiteCalls ProgramSiteCalls(QWidget *parent, bool english);

// What the window keeps between openings: the zone id of the chosen site
// (> -1 a site was chosen; negative makes the save refuse). The owner of the
// window keeps it for the whole run.
struct NtcWindowMemory {
    std::int32_t NuovaZona = 0;
};

enum class NtcWindowKind { Ntc2018, Ntc2008 };

class NtcInputWindow : public QDialog
{
    Q_OBJECT
  public:
    struct Context {
        SeismicState &Seismic;
        const model::WallModel &Wall;
        const model::Session &Session;
        const texts::UiTexts &Texts;
        model::UserDialogs &Dialogs;
        NtcWindowMemory &Memory;
        SiteCalls Site;
    };

    // Builds the window and runs its opening sequence.
    NtcInputWindow(Context context, NtcWindowKind kind, QWidget *parent = nullptr);
    ~NtcInputWindow() override;

    NtcWindowKind Kind() const { return kind_; }

    // Public method of the window: -1 makes the box read-only and grey, any
    // other value editable with the normal colours.
    static void LockedText(QLineEdit *box, std::int16_t value);

    // The boxes by their number (1 H, 2 gamma, 3 VN, 4 T1, 5 q SLV, 6 N, 7 q
    // SLD, 8 xi SLD), for the tests and the keyboard.
    QLineEdit *Box(int number) const;
    // Validates a box as leaving it or Enter does; false when its text was
    // refused (the box then shows its reset text).
    bool ValidateBox(int number);

    QRadioButton *SoilOption(int k) const { return soil_[static_cast<std::size_t>(k)]; }
    QRadioButton *TopoOption(int k) const { return topo_[static_cast<std::size_t>(k)]; }
    QRadioButton *UseOption(int k) const { return use_[static_cast<std::size_t>(k)]; }
    QCheckBox *PeriodAuto() const { return check1_; }
    QCheckBox *GammaAuto() const { return check2_; }
    QCheckBox *LocalResponseCheck() const { return check3_; } // NTC 2008 only
    QPushButton *SiteButton() const { return command1_; }
    QPushButton *HeightButton() const { return commandH_; }
    QPushButton *SpectrumToggle() const { return checkbutton_; }
    QPushButton *SaveButton() const { return command4_; }
    QPushButton *CancelButton() const { return cancel_; }       // NTC 2018 only
    QPushButton *ImportRslButton() const { return importRsl_; } // NTC 2008 only
    QLabel *Picture() const { return picture_; }

    // Hook of the "Importa RSL" button: opens the local response window
    // modally. Empty: the program's window.
    std::function<void()> OpenLocalResponse;

  private:
    void BuildControls();
    void SetCaptions();
    void OpenSequence();
    void SoilChosen(int k);
    void TopoChosen(int k);
    void UseChosen(int k);
    void PeriodAutoClicked();
    // An automatic T1 takes and shows the period of the H now stored.
    void PeriodFollowsHeight();
    void GammaAutoClicked();
    void LocalResponseClicked();
    void CalcolaH();
    void ChooseSite();
    void ImportRsl();
    void ToggleSpectrum();
    void Save();
    void Recompute();
    void AfterRecompute();
    void DrawSpectra();
    QString Shown(double value, const char *pattern) const;
    bool ReadBox(int number, double &value) const;
    hazard::SiteHazardRecord &SiteRecord();

    Context ctx_;
    NtcWindowKind kind_;
    bool english_ = false;
    bool siteChosen_ = false; // a site was picked in this visit (NTC 2008)
    model::TypedBoxes *typed_ = nullptr;

    std::array<QRadioButton *, 5> soil_{};
    std::array<QRadioButton *, 4> topo_{};
    std::array<QRadioButton *, 4> use_{};
    std::array<QLabel *, 5> soilLabels_{};
    std::array<QLabel *, 4> topoLabels_{};
    std::array<QLabel *, 4> useLabels_{};
    std::array<QLineEdit *, 9> boxes_{};
    QGroupBox *frame1_ = nullptr, *frame2_ = nullptr, *frame3_ = nullptr, *frame4_ = nullptr,
              *frame5_ = nullptr, *frame6_ = nullptr, *frameg_ = nullptr;
    QLabel *label8_ = nullptr, *label20_ = nullptr;
    QCheckBox *check1_ = nullptr, *check2_ = nullptr, *check3_ = nullptr;
    QPushButton *command1_ = nullptr, *commandH_ = nullptr, *checkbutton_ = nullptr,
                *command4_ = nullptr, *cancel_ = nullptr, *importRsl_ = nullptr;
    QLabel *picture_ = nullptr;
    QScrollArea *scroll_ = nullptr;
};

} // namespace seismic
