#pragma once
// The single-mechanism results table: the linear and the non-linear check
// values of one mechanism in two read-only tables, one row per quantity with
// its label, value and description in the user's language. It changes no
// data. Sizes in twips, 15 to a pixel.

#include "analysis/MechResult.h"
#include "model/Session.h"
#include "seismic/SeismicRecords.h"
#include "texts/UiTexts.h"

#include <QDialog>

class QGroupBox;
class QTableWidget;

namespace results
{

struct MechanismReportWindowInputs {
    const analysis::MechResult &Mechanism;
    const seismic::SeismicState &Seismic; // the design set; whether the SLC check applies
    std::int16_t AnalysisKind = 0;        // 0 both checks, 1 linear only, 2 non-linear only
    const model::Session &Session;        // CodeEdition, DecimalSeparator
    const texts::UiTexts &Texts;
};

class ReportVeltora : public QDialog
{
    Q_OBJECT
  public:
    explicit ReportVeltora(const MechanismReportWindowInputs &in, QWidget *parent = nullptr);
    QTableWidget *LinearTable() const { return m_linear; }
    QTableWidget *NonLinearTable() const { return m_nonLinear; }

  private:
    void FitToRows();
    QGroupBox *m_upper, *m_lower;
    QTableWidget *m_linear, *m_nonLinear;
};

} // namespace results
