#pragma once
// The Eurocode 8 seismic input window "Azione Sismica EC8" and its
// limit-state spectra table "Parametri per le forme spettrali e la
// pericolosità ". Both edit Ec8InputWork directly: an accepted value is
// written at once; only "Salva" of the input window confirms it into
// Ec8Input and makes EC8 the active input.

#include "model/Session.h"
#include "model/UserDialogs.h"
#include "seismic/SeismicRecords.h"

#include <QDialog>

#include <array>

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

struct Ec8WindowContext {
    SeismicState &Seismic;
    const model::WallModel &Wall;
    const model::Session &Session;
    const texts::UiTexts &Texts;
    model::UserDialogs &Dialogs;
};

// The per-limit-state table (rows SLD, SLV, SLC; columns ag, F0, S, TB, TC,
// TD). A cell takes its value on Enter and when it loses the focus, or,
// when the focus goes to "Salva" or "Annulla", on their click.
class Ec8StatesWindow : public QDialog
{
    Q_OBJECT
  public:
    explicit Ec8StatesWindow(Ec8WindowContext context, QWidget *parent = nullptr);

    QLineEdit *Cell(int row, int column) const
    {
        return cells_[static_cast<std::size_t>(row * 6 + column)];
    }
    // Takes the cell's text as Enter does; false when it was refused.
    bool CommitCell(int row, int column);
    QCheckBox *LockCheck() const { return lock_; }
    QPushButton *SaveButton() const { return save_; }
    QPushButton *CancelButton() const { return cancel_; }

  private:
    Ec8WindowContext ctx_;
    std::array<QLineEdit *, 18> cells_{};
    model::TypedBoxes *typed_ = nullptr;
    QCheckBox *lock_ = nullptr;
    QPushButton *save_ = nullptr;
    QPushButton *cancel_ = nullptr;
};

class Ec8InputWindow : public QDialog
{
    Q_OBJECT
  public:
    // Builds the window and runs its loading sequence.
    explicit Ec8InputWindow(Ec8WindowContext context, QWidget *parent = nullptr);

    // The boxes: 1 agR, 2 H, 3 N, 4 T1, 5 gamma, 6 q, 8 nu, 9 importance
    // factor, 15 F0.
    QLineEdit *Box(int number) const;
    // Enter in a box; false when its text was refused.
    bool EnterBox(int number);

    QRadioButton *ZoneButton(int k) const { return zone_[static_cast<std::size_t>(k)]; }
    QRadioButton *GroundButton(int k) const { return ground_[static_cast<std::size_t>(k)]; }
    QRadioButton *TypeButton(int k) const { return type_[static_cast<std::size_t>(k)]; }
    QRadioButton *ClassButton(int k) const { return class_[static_cast<std::size_t>(k)]; }
    QCheckBox *PeriodAuto() const { return check1_; }
    QCheckBox *GammaAuto() const { return check2_; }
    QPushButton *HeightButton() const { return heightButton_; }
    QPushButton *StatesButton() const { return command2_; }
    QPushButton *SaveButton() const { return command1_; }

    // Public operations of the window.
    void SetZonSis(int index);
    void SetCategS(int index);
    void SetClas(int index);
    void SetForm();

    // Hook of "Spettri S.L.": shows the table modally. Empty: the program's.
    std::function<void()> OpenStates;

  private:
    void BuildControls();
    void Show(int number, double value, const char *pattern);
    void PeriodAutoClicked();
    // An automatic T1 takes and shows the period of the H now stored.
    void PeriodFollowsHeight();
    void GammaAutoClicked();
    void CalcolaH();
    void Save();

    Ec8WindowContext ctx_;
    std::array<QRadioButton *, 4> zone_{};
    std::array<QRadioButton *, 5> ground_{};
    std::array<QRadioButton *, 2> type_{};
    std::array<QRadioButton *, 4> class_{};
    std::array<QLineEdit *, 16> boxes_{};
    model::TypedBoxes *typed_ = nullptr;
    QGroupBox *frame1_ = nullptr, *frame2_ = nullptr, *frame3_ = nullptr, *frame4_ = nullptr;
    QLabel *label5_ = nullptr;
    QCheckBox *check1_ = nullptr, *check2_ = nullptr;
    QPushButton *heightButton_ = nullptr, *command1_ = nullptr, *command2_ = nullptr;
    QScrollArea *scroll_ = nullptr;
};

} // namespace seismic
