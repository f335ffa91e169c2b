#pragma once
// The local seismic response window "RSL": reads the SLV and SLD response
// spectra of a site study from text files, fits S, TB and TC of the code
// spectrum to each (seismic/LocalResponse.h), plots the file spectrum with
// the fit and the site's code spectrum, lets the user correct the three
// values by typing or by steps of 0.01 s, and on OK writes them into the
// working NTC block and the stored local-response values.

#include "model/Session.h"
#include "model/UserDialogs.h"
#include "seismic/LocalResponse.h"

#include <QDialog>

#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace texts
{
struct UiTexts;
}

namespace seismic
{

class LocalResponseWindow : public QDialog
{
    Q_OBJECT
  public:
    struct Context {
        SeismicState &Seismic;
        const model::Session &Session;
        const texts::UiTexts &Texts;
        model::UserDialogs &Dialogs;
    };

    // Builds the window and runs its loading sequence.
    LocalResponseWindow(Context context, QWidget *parent = nullptr);

    // Asks for a spectrum file and reads it into the state of RslMode.
    void ApriRSL();
    // Reads a file into the state of RslMode and runs DefineRSL; a file that
    // is not a number-pair list is refused with a message naming its line
    // and changes nothing.
    void LeggiFileRSL(const std::string &fileName);
    // Chooses S, TB, TC of the state of RslMode, shows and plots them.
    void DefineRSL();

    // The six boxes: 0..2 SLV S, TB, TC; 3..5 SLD S, TB, TC.
    QLineEdit *Box(int index) const { return boxes_[static_cast<std::size_t>(index)]; }
    // Step buttons of a state (0 SLV, 1 SLD): 0 TB -, 1 TB +, 2 TC -, 3 TC +.
    QPushButton *StepButton(int state, int step) const
    {
        return steps_[static_cast<std::size_t>(state * 4 + step)];
    }
    QPushButton *ReadButton(int state) const { return read_[static_cast<std::size_t>(state)]; }
    QPushButton *ViewButton(int state) const { return view_[static_cast<std::size_t>(state)]; }
    QPushButton *OkButton() const { return ok_; }
    QPushButton *ExportButton() const { return export_; }
    QLabel *Picture() const { return picture_; }
    const ResponseSession &Session() const { return session_; }
    const ResponseCurves &Curves() const { return curves_; }
    // The file spectrum of the last picture, and the state (0 SLV, 1 SLD)
    // its title names.
    const std::vector<float> &PlottedPeriods() const { return plottedPeriods_; }
    int PlottedState() const { return plottedState_; }

  private:
    void BuildControls();
    // lastRead: the spectrum read last instead of the state's own (the
    // first picture of the opening).
    void Plot(bool lastRead = false);
    void ShowValues(int state);
    void BoxTyped(int index);
    void Step(int state, int step);
    void ViewState(int state);
    void Confirm();
    void ExportPicture();
    SpectrumContext SpectrumCtx() const;

    Context ctx_;
    bool english_ = false;
    bool typing_ = false;
    ResponseSession session_;
    ResponseCurves curves_;
    std::array<QLineEdit *, 6> boxes_{};
    std::array<QPushButton *, 8> steps_{};
    std::array<QPushButton *, 2> read_{};
    std::array<QPushButton *, 2> view_{};
    QGroupBox *frame1_ = nullptr, *frame2_ = nullptr, *frame3_ = nullptr;
    QLabel *note_ = nullptr;
    QPushButton *ok_ = nullptr;
    QPushButton *export_ = nullptr;
    QLabel *picture_ = nullptr;
    QScrollArea *scroll_ = nullptr;
    QImage image_;
    std::vector<float> plottedPeriods_;
    int plottedState_ = 0;
};

} // namespace seismic
