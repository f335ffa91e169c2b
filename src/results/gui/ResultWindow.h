#pragma once
// The results window: the mechanisms of the last analysis one at a time,
// each with its linear and non-linear check grids, the capacity-demand chart
// of the limit state picked (SLV or SLC) and its 3-D picture, which the mouse
// turns and the wheel zooms. The toolbar steps to the previous or next
// mechanism, exports the results and curves as CSV, saves the picture and
// the chart as BMP and opens the single-mechanism results table.
//
// The window reads the model and the results when it opens and changes
// neither: the chart's non-linear check runs on the window's own copy of the
// results. Without mechanisms (an analysis that found none) it opens with
// its placeholders and says so.
//
// Sizes are laid out in twips, 15 to a pixel.

#include "analysis/MechResult.h"
#include "model/AnalysisOptions.h"
#include "model/ModelState.h"
#include "model/Session.h"
#include "results/CheckGrids.h"
#include "seismic/SeismicRecords.h"
#include "texts/UiTexts.h"
#include "view/ViewCamera.h"

#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QRect>

#include <array>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTableWidget;
class QToolBar;

namespace model
{
class UserDialogs;
}
namespace view
{
class ViewWidget;
}

namespace results
{

// One toolbar button: its command id (3307 to 3314), caption and picture.
struct ResultCommand {
    int Id = 0;
    QString Caption;
    QIcon Icon;
    bool GroupStart = false;
};

// What the window reads; all of it must outlive the window.
struct ResultWindowInputs {
    const model::WallModel &Wall;
    const analysis::AnalysisState &Analysis;
    const model::AnalysisOptions &Options; // AnalysisKind, NonLinearStates, damping
    const seismic::SeismicState &Seismic;
    const model::Session &Session; // CodeEdition, UiLanguage, DecimalSeparator
    const texts::UiTexts &Texts;
    model::UserDialogs &Dialogs;
    std::vector<ResultCommand> Commands{}; // the toolbar, in its order
    QRect Placement{};                     // in pixels; empty: the design size, centred
    std::int16_t ShowAxes = 0;             // of the main window's view, 1 on
    std::int16_t ShowZeroFloor = 1;
};

class ResultQvx : public QDialog
{
    Q_OBJECT
  public:
    explicit ResultQvx(const ResultWindowInputs &in, QWidget *parent = nullptr);
    ~ResultQvx() override;

    // Shows mechanism `index`: grids, caption, chart and 3-D picture. An
    // index outside the results shows the placeholders and the wall at rest.
    void LoadKinem(std::int16_t index);
    // Runs a toolbar command by its id.
    void Execute(int id);
    // The radio buttons: 1 SLV, 2 SLC.
    void SelectChartState(int state);

    std::int16_t CurrentMech() const { return m_shown.CurrentMech; }
    QAction *Command(int id) const;
    QTableWidget *LinearGrid() const { return m_grid1; }
    QTableWidget *NonLinearGrid() const { return m_grid2; }
    QGroupBox *PictureFrame() const { return m_frame6; }
    QRadioButton *SlvButton() const { return m_cmdSlv; }
    QRadioButton *SlcButton() const { return m_cmdSlc; }
    const QImage &Chart() const { return m_chart; }
    view::ViewWidget *Picture() const { return m_picture1; }
    QLabel *ChartPicture() const { return m_picture2; }

  protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void SettingForm();
    void SetResult();
    // The grids' inputs for the mechanism on show.
    CheckGridInputs GridInputs() const;
    void ResultLin();
    void ResultNonLin();
    void DrawChart(std::int16_t state);
    std::int16_t ChartState() const;
    void UpdateSteps();
    void SaveChart();
    void ExportCurves();
    bool HasMechanism() const;

    ResultWindowInputs m_in;
    // The results as the window opened them; the chart's check refreshes
    // the demand curves of this copy, never of the program's results.
    analysis::AnalysisState m_shown;
    view::ViewState m_view;
    QToolBar *m_bar = nullptr;
    std::vector<QAction *> m_actions;
    QGroupBox *m_frame1, *m_frame4, *m_frame5, *m_frame6;
    QTableWidget *m_grid1, *m_grid2;
    QLabel *m_picture2;
    QRadioButton *m_cmdSlv, *m_cmdSlc;
    view::ViewWidget *m_picture1;
    QImage m_chart;
    bool m_loaded = false; // a resize before the first mechanism is loaded lays out only
    bool m_told = false;   // the no-mechanism message was shown
};

} // namespace results
