#pragma once
// The design-criteria window ("Criterio di Progetto"): the analysis options
// in two property grids (masonry and tie-rods) and six PGA limit-state check
// boxes. Typed values are checked at once; only OK writes the options, the
// close box leaves them as they were.

#include "model/AnalysisOptions.h"
#include "model/UserDialogs.h"

#include <QDialog>

#include <array>

namespace texts
{
struct UiTexts;
}

class QCheckBox;
class QPushButton;
class QTabWidget;
class QTreeWidgetItem;

namespace ui
{

class PropertyGrid;

class CriteriaDialog : public QDialog
{
    Q_OBJECT
  public:
    // panelCount and roofKind bound the wall numbers of the tie-force run;
    // decimalSeparator is the user's.
    CriteriaDialog(model::AnalysisOptions &options, const texts::UiTexts &texts, int panelCount,
                   int roofKind, char decimalSeparator, model::UserDialogs &dialogs,
                   QWidget *parent = nullptr);

    // Fills both grids from the current options.
    void LoadCriteriaGrids();
    // Sets the six check boxes from the PGA limit-state flags.
    void CritPGA();

    PropertyGrid *grid1() const { return m_grid1; }
    PropertyGrid *grid2() const { return m_grid2; }
    QCheckBox *checkBox(int i) const { return m_checks[static_cast<std::size_t>(i)]; } // 0..5
    QPushButton *okButton() const { return m_ok; }
    QTabWidget *tabs() const { return m_tabs; }

    // OK: reads every item by its position, orders the tie walls, sets the
    // PGA flags and closes.
    void Commit();

  private:
    void OnGrid1Changed(QTreeWidgetItem *item);
    void OnGrid2Changed(QTreeWidgetItem *item);
    void CheckItem(QTreeWidgetItem *item, PropertyGrid *grid);

    model::AnalysisOptions &m_options;
    const texts::UiTexts &m_texts;
    int m_panelCount;
    int m_roofKind;
    char m_separator;
    model::UserDialogs &m_dialogs;
    QTabWidget *m_tabs = nullptr;
    PropertyGrid *m_grid1 = nullptr;
    PropertyGrid *m_grid2 = nullptr;
    std::array<QCheckBox *, 6> m_checks{};
    QPushButton *m_ok = nullptr;
};

} // namespace ui
