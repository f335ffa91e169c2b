#pragma once
// The PGA windows opened by the main window's "Istogrammi delle PGA"
// command once an analysis has found mechanisms:
//  - PgaHistogramWindow, Italian-code input: one of six limit states
//    (SLO, SLD, SLV, SLC, SLV and SLC of the non-linear check) at a time,
//    the bar charts of the activation PGA and of the return period of every
//    mechanism, the site PGA and the smallest and largest mechanism PGA;
//    commands save either chart as a BMP picture, open the PGA tables and
//    write the PGA CSV report.
//  - PgaWindow, Eurocode 8 input: the capacity PGA of the linear check, the
//    non-linear check or both, against the site PGA of SLV.
//  - PgaTablesWindow: the six PGA result tables, each with all its rows;
//    the window scrolls down when the screen is too low for them.
// Sizes are laid out in twips, 15 to a pixel.

#include "analysis/MechResult.h"
#include "model/AnalysisOptions.h"
#include "results/PgaTables.h"
#include "seismic/SeismicRecords.h"
#include "texts/UiTexts.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace model
{
class UserDialogs;
}

namespace results
{

// What one limit state of the histogram window shows: the value arrays
// (1..MechCount) and what each value says, the site values, the smallest and
// largest PGA (SmallestPga, LargestPga) and the two chart pictures.
struct PgaSummary {
    std::vector<float> Pga, Tr;
    std::vector<pga::PgaOutcome> Outcomes;
    float SitePga = 0, SiteTr = 0;
    PgaValue Smallest, Largest;
    QImage PgaPicture, TrPicture;
};

// limitState 0..5; the pictures are pgaSize and trSize twips.
PgaSummary ShowPgaSummary(const analysis::AnalysisState &state, std::int16_t limitState,
                          QSizeF pgaSize, QSizeF trSize, const texts::UiTexts &texts,
                          char separator);

// The data a PGA window reads; all of it must outlive the window.
struct PgaWindowInputs {
    const analysis::AnalysisState &Analysis;
    const model::AnalysisOptions &Options; // PgaStateFlags, AnalysisKind
    const seismic::SeismicDesignSet &Design;
    const texts::UiTexts &Texts;
    char DecimalSeparator = '.';
    model::UserDialogs &Dialogs;
};

class PgaTablesWindow : public QDialog
{
    Q_OBJECT
  public:
    explicit PgaTablesWindow(const PgaWindowInputs &in, QWidget *parent = nullptr);
    QTableWidget *Table(int k) const { return m_tables[static_cast<std::size_t>(k)]; }
    QGroupBox *Group(int k) const { return m_groups[static_cast<std::size_t>(k)]; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void SetForm();
    void CallData();
    // Pixels a table needs for all its columns, and for its header and all
    // its rows, frame included.
    static int ColumnsWidth(const QTableWidget &t);
    static int RowsHeight(const QTableWidget &t);
    PgaWindowInputs m_in;
    QWidget *m_page = nullptr; // the groups' page, in a scroll area
    std::array<QGroupBox *, 6> m_groups{};
    std::array<QTableWidget *, 6> m_tables{};
};

class PgaHistogramWindow : public QDialog
{
    Q_OBJECT
  public:
    explicit PgaHistogramWindow(const PgaWindowInputs &in, QWidget *parent = nullptr);
    std::int16_t SelectedState() const { return m_selected; }
    void SelectState(int index);
    const PgaSummary &Summary() const { return m_summary; }
    QRadioButton *Option(int i) const { return m_options[static_cast<std::size_t>(i)]; }
    QString SitePgaText() const;
    QString LargestText() const;
    QString SmallestText() const;
    // The four commands: save the PGA picture, save the return-period
    // picture, open the tables, write the CSV report.
    void SavePgaPicture();
    void SaveTrPicture();
    void OpenTables();
    void SaveCsvReport();

  protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    void Setting();
    void Redraw();
    // The least size that shows every caption, value and command whole and
    // charts that can be read, pixels.
    QSize LeastSize() const;
    PgaWindowInputs m_in;
    std::int16_t m_selected = 2;
    PgaSummary m_summary;
    QGroupBox *m_group1, *m_group2, *m_group3, *m_group4;
    QLabel *m_picture1, *m_picture2;
    std::array<QRadioButton *, 6> m_options{};
    QLabel *m_label1, *m_label2, *m_label3, *m_label4, *m_label5, *m_label6;
    std::array<QToolButton *, 4> m_commands{};
    double m_columnLeast = 0; // the options' column's least width, twips
    bool m_loaded = false;
};

class PgaWindow : public QDialog
{
    Q_OBJECT
  public:
    explicit PgaWindow(const PgaWindowInputs &in, QWidget *parent = nullptr);
    void SelectKind(int kind);
    std::int16_t Kind() const { return m_kind; }
    QString SitePgaText() const;
    QString SmallestText() const;
    QString LargestText() const;
    const QImage &Picture() const { return m_image; }
    QRadioButton *Option(int i) const { return m_options[static_cast<std::size_t>(i)]; }
    void SavePicture();

  private:
    void UpdatePgaLimits();
    PgaWindowInputs m_in;
    std::int16_t m_kind = 2;
    std::vector<float> m_linear, m_nonLinear;
    std::vector<pga::PgaOutcome> m_linearOutcomes, m_nonLinearOutcomes;
    QImage m_image;
    QLabel *m_picture;
    std::array<QRadioButton *, 3> m_options{};
    QLabel *m_site, *m_min, *m_max;
};

} // namespace results
