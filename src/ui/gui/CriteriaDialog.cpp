/*
 * Builds the modal criteria window, fills it from the caller's AnalysisOptions and writes the
 * edited values back. The constructor lays out two tabs of property grids and six PGA check boxes,
 * then LoadCriteriaGrids and CritPGA fill them. An item that a grid reports as changed goes
 * through CheckItem, which may replace its text while the options stay untouched. Commit, run by
 * the Ok button, reads the items back by category and position, so the order in which
 * LoadCriteriaGrids adds them and the positions in Commit must change together.
 */
#include "ui/gui/CriteriaDialog.h"

#include "model/gui/PropertyGrid.h"
#include "texts/UiTexts.h"
#include "ui/CriteriaValidation.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <cmath>

namespace ui
{

namespace
{

QString Q(const std::string &s)
{
    return QString::fromStdString(s);
}

// The option flags shown in the grids hold -1 for yes, while the items hold "1" or "0" as text.
// Only -1 turns into "1"; any other number, 1 included, gives "0". The flag lambda in Commit
// converts back.
QString Flag01(std::int16_t flag)
{
    return flag == -1 ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// The options, texts and dialogs are kept as references, so the caller must keep all three alive
// as long as the window.
CriteriaDialog::CriteriaDialog(model::AnalysisOptions &options, const texts::UiTexts &texts,
                               int panelCount, int roofKind, char decimalSeparator,
                               model::UserDialogs &dialogs, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                          Qt::WindowTitleHint),
      m_options(options), m_texts(texts), m_panelCount(panelCount), m_roofKind(roofKind),
      m_separator(decimalSeparator), m_dialogs(dialogs)
{
    // The window, its tabs, its frame and its check boxes are in Italian in
    // both languages; the grid items follow the language.
    setWindowTitle(QStringLiteral("Criterio di Progetto"));
    setModal(true);

    m_tabs = new QTabWidget(this);
    auto *masonry = new QWidget(m_tabs);
    m_grid1 = new PropertyGrid(masonry);
    auto *frame = new QGroupBox(QStringLiteral("Stati Limite di Verifica PGA "), masonry);
    const char *captions[6] = {"Verifica PGA allo SLO",
                               "Verifica PGA allo SLD",
                               "Verifica PGA allo SLV",
                               "Verifica PGA allo SLC",
                               "Verifica PGA allo SLV (Non Lineare)",
                               "Verifica PGA allo SLC (Non Lineare)"};
    auto *checks = new QGridLayout(frame);
    // The index of a box is also its index in PgaStateFlags, both when loading and when saving, so
    // the captions must keep this order.
    for (int i = 0; i < 6; ++i)
        m_checks[static_cast<std::size_t>(i)] =
            new QCheckBox(QString::fromUtf8(captions[i]), frame);
    checks->addWidget(m_checks[0], 0, 0);
    checks->addWidget(m_checks[1], 0, 1);
    checks->addWidget(m_checks[2], 1, 0);
    checks->addWidget(m_checks[3], 1, 1);
    // The two non-linear checks take a row each, below the two-by-two block of the others.
    checks->addWidget(m_checks[4], 2, 0);
    checks->addWidget(m_checks[5], 3, 0);
    // SLO and SLC are cleared by the pre-processing of every run.
    m_checks[0]->setEnabled(false);
    m_checks[3]->setEnabled(false);
    auto *masonryLayout = new QVBoxLayout(masonry);
    masonryLayout->addWidget(m_grid1, 3);
    masonryLayout->addWidget(frame, 2);

    auto *ties = new QWidget(m_tabs);
    m_grid2 = new PropertyGrid(ties);
    auto *tiesLayout = new QVBoxLayout(ties);
    tiesLayout->addWidget(m_grid2);

    m_tabs->addTab(masonry, QStringLiteral("Muratura"));
    m_tabs->addTab(ties, QStringLiteral("Tiranti"));

    m_ok = new QPushButton(QStringLiteral("Ok"), this);
    m_ok->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &CriteriaDialog::Commit);
    connect(m_grid1, &PropertyGrid::ValueChanged, this, &CriteriaDialog::OnGrid1Changed);
    connect(m_grid2, &PropertyGrid::ValueChanged, this, &CriteriaDialog::OnGrid2Changed);

    LoadCriteriaGrids();
    CritPGA();
    setFixedSize(760, 560);
}

// Clears and rebuilds both grids, so a repeated call drops unsaved grid edits and shows m_options
// again. Commit counts items from 1 within a category: in the first grid, category 0 holds
// positions 1 to 4 and category 1 positions 1 to 3; the second grid has one category with
// positions 1 to 11. An item inserted in the middle shifts those after it.
void CriteriaDialog::LoadCriteriaGrids()
{
    const auto &ct = m_texts.CriteriaTexts;
    auto number = [this](float value, int decimals) {
        return Q(FormatCriteriaNumber(value, decimals, m_separator));
    };
    // The item's value is the code of a choice as text, not its caption. With {{3, 0}, {4, 1}} and
    // a flag of -1, Flag01 gives "1", which is the code of caption ct[4].
    auto list = [&](PropertyGrid *grid, QTreeWidgetItem *category, int text, const QString &value,
                    std::initializer_list<std::pair<int, int>> choices) {
        QTreeWidgetItem *item = grid->AddItem(category, PropertyKind::List, Q(ct[text]), value);
        grid->SetDescription(item, Q(ct[text]));
        for (const auto &[choiceText, code] : choices)
            grid->AddChoice(item, Q(ct[choiceText]), code);
        return item;
    };
    // The id is what CheckItem later hands to CheckCriteriaValue to tell the fields apart, so each
    // typed number needs its own.
    auto text = [&](PropertyGrid *grid, QTreeWidgetItem *category, int caption, int description,
                    const QString &value, int id) {
        QTreeWidgetItem *item = grid->AddItem(category, PropertyKind::Text, Q(ct[caption]), value);
        grid->SetDescription(item, Q(ct[description]));
        grid->SetId(item, id);
        return item;
    };

    m_grid1->Clear();
    QTreeWidgetItem *calc = m_grid1->AddCategory(Q(m_texts.CalcOptionsCaption));
    list(m_grid1, calc, 0, Flag01(m_options.FiniteStrengthOverturning), {{3, 0}, {4, 1}});
    list(m_grid1, calc, 1, Flag01(m_options.FiniteStrengthVerticalBending), {{3, 0}, {4, 1}});
    list(m_grid1, calc, 2, Flag01(m_options.FiniteStrengthHorizontalBending), {{3, 0}, {4, 1}});
    list(m_grid1, calc, 24, QString::number(m_options.AnalysisKind), {{25, 0}, {26, 1}, {27, 2}});
    QTreeWidgetItem *advanced = m_grid1->AddCategory(Q(m_texts.AdvancedOptionsCaption));
    text(m_grid1, advanced, 15, 16, number(m_options.DampingSlv, 2), CritDampingSlv);
    text(m_grid1, advanced, 29, 30, number(m_options.DampingSlc, 2), CritDampingSlc);
    list(m_grid1, advanced, 31, QString::number(m_options.NonLinearStates),
         {{32, 0}, {33, 1}, {34, 2}});
    m_grid1->SetExpanded(calc, true);
    m_grid1->SetExpanded(advanced, true);

    m_grid2->Clear();
    QTreeWidgetItem *tie =
        m_grid2->AddCategory(QStringLiteral("Settaggio Parametri Tiranti e Capochiave"));
    text(m_grid2, tie, 7, 7, number(m_options.PlateBaseMin, 2), CritPlateBaseMin);
    // The user cannot type the plate heights, but they still hold positions 2 and 5, and Commit
    // reads them like the others.
    m_grid2->SetReadOnly(
        text(m_grid2, tie, 8, 8, number(m_options.PlateHeightMin, 2), CritPlateHeightMin), true);
    text(m_grid2, tie, 9, 9, number(m_options.TieDiameterMin, 2), CritTieDiameterMin);
    text(m_grid2, tie, 12, 12, number(m_options.PlateBaseMax, 2), CritPlateBaseMax);
    m_grid2->SetReadOnly(
        text(m_grid2, tie, 13, 13, number(m_options.PlateHeightMax, 2), CritPlateHeightMax), true);
    text(m_grid2, tie, 14, 14, number(m_options.TieDiameterMax, 2), CritTieDiameterMax);
    // One upper bound, taken from the panel count and the roof kind, serves both wall numbers; the
    // lower bound is 0.
    const int top = TopWallNumber(m_panelCount, m_roofKind);
    QTreeWidgetItem *upper =
        m_grid2->AddItem(tie, PropertyKind::Number, Q(ct[17]), number(m_options.TieUpperWall, 0));
    m_grid2->SetDescription(upper, Q(ct[18]));
    m_grid2->SetId(upper, CritTieUpperWall);
    m_grid2->SetSpinLimits(upper, 0, top);
    QTreeWidgetItem *lower =
        text(m_grid2, tie, 19, 20, number(m_options.TieLowerWall, 0), CritTieLowerWall);
    m_grid2->SetSpinLimits(lower, 0, top);
    text(m_grid2, tie, 21, 22, number(m_options.TieForceFactor, 2), CritTieForceFactor);
    // The two Boolean items carry "1" or "0" and get no id here; Commit takes them from positions
    // 10 and 11.
    QTreeWidgetItem *plates = m_grid2->AddItem(tie, PropertyKind::Boolean, Q(ct[23]),
                                               Flag01(m_options.CheckAnchorPlates));
    m_grid2->SetCheckBoxStyle(plates, true);
    QTreeWidgetItem *nonLinear = m_grid2->AddItem(tie, PropertyKind::Boolean, Q(ct[28]),
                                                  Flag01(m_options.AdvancedNonLinearOnly));
    m_grid2->SetCheckBoxStyle(nonLinear, true);
    m_grid2->SetExpanded(tie, true);
}

// These flags use 1 for set, unlike the -1 of the grid flags, so Flag01 does not fit them; any
// value but 1 clears the box.
void CriteriaDialog::CritPGA()
{
    for (std::size_t i = 0; i < m_checks.size(); ++i)
        m_checks[i]->setChecked(m_options.PgaStateFlags[i] == 1);
}

// Runs the changed text through CheckCriteriaValue and puts the text it returns back into the
// item, whether the entry was accepted or not. The check gets m_options as it was before Ok,
// because edits live only in the grids until Commit.
void CriteriaDialog::CheckItem(QTreeWidgetItem *item, PropertyGrid *grid)
{
    const CriteriaCheck check =
        CheckCriteriaValue(PropertyGrid::Id(item), PropertyGrid::Value(item).toStdString(),
                           m_options, m_panelCount, m_roofKind, m_separator);
    // An item that the check does not cover keeps its text as it is.
    if (!check.Checked)
        return;
    if (!check.Accepted)
        m_dialogs.Message("Veltora", m_texts.InputWarningTexts[0], model::MsgIcon::Warning,
                          model::MsgButtons::Ok);
    grid->SetValue(item, Q(check.Text));
}

void CriteriaDialog::OnGrid1Changed(QTreeWidgetItem *item)
{
    CheckItem(item, m_grid1);
}

void CriteriaDialog::OnGrid2Changed(QTreeWidgetItem *item)
{
    CheckItem(item, m_grid2);
}

void CriteriaDialog::Commit()
{
    // A missing item reads as an empty string. That becomes 0 for flags and list codes, while real
    // and whole fall back to the current number when ParseCriteriaNumber returns nothing.
    auto value = [](PropertyGrid *grid, int category, int position) {
        QTreeWidgetItem *item = PropertyGrid::Child(grid->Category(category), position);
        return item != nullptr ? PropertyGrid::Value(item) : QString();
    };
    // A text that reads as 1 is stored as -1, any other as 0.
    auto flag = [&](PropertyGrid *grid, int category, int position) -> std::int16_t {
        return value(grid, category, position).toInt() == 1 ? -1 : 0;
    };
    auto real = [&](PropertyGrid *grid, int category, int position, float current) {
        const std::optional<float> v =
            ParseCriteriaNumber(value(grid, category, position).toStdString());
        return v.value_or(current);
    };
    // Wall numbers are floats in the options but must be whole; std::round takes halves away from
    // zero, so 2.5 becomes 3.
    auto whole = [&](PropertyGrid *grid, int category, int position, float current) {
        return std::round(real(grid, category, position, current));
    };

    // Values are gathered in a copy and stored in one step at the end. Fields that the window does
    // not show keep their values, since the copy starts from m_options.
    model::AnalysisOptions o = m_options;
    o.FiniteStrengthOverturning = flag(m_grid1, 0, 1);
    o.FiniteStrengthVerticalBending = flag(m_grid1, 0, 2);
    o.FiniteStrengthHorizontalBending = flag(m_grid1, 0, 3);
    o.AnalysisKind = static_cast<std::int16_t>(value(m_grid1, 0, 4).toInt());
    o.DampingSlv = real(m_grid1, 1, 1, o.DampingSlv);
    o.DampingSlc = real(m_grid1, 1, 2, o.DampingSlc);
    o.NonLinearStates = static_cast<std::int16_t>(value(m_grid1, 1, 3).toInt());
    o.PlateBaseMin = real(m_grid2, 0, 1, o.PlateBaseMin);
    o.PlateHeightMin = real(m_grid2, 0, 2, o.PlateHeightMin);
    o.TieDiameterMin = real(m_grid2, 0, 3, o.TieDiameterMin);
    o.PlateBaseMax = real(m_grid2, 0, 4, o.PlateBaseMax);
    o.PlateHeightMax = real(m_grid2, 0, 5, o.PlateHeightMax);
    o.TieDiameterMax = real(m_grid2, 0, 6, o.TieDiameterMax);
    o.TieUpperWall = whole(m_grid2, 0, 7, o.TieUpperWall);
    o.TieLowerWall = whole(m_grid2, 0, 8, o.TieLowerWall);
    o.TieForceFactor = real(m_grid2, 0, 9, o.TieForceFactor);
    o.CheckAnchorPlates = flag(m_grid2, 0, 10);
    o.AdvancedNonLinearOnly = flag(m_grid2, 0, 11);
    // Ordering needs both wall numbers, so it comes after they have been read and before the copy
    // is stored.
    OrderTieWalls(o);
    // The two disabled boxes are written back too, in the state CritPGA gave them.
    for (std::size_t i = 0; i < m_checks.size(); ++i)
        o.PgaStateFlags[i] = m_checks[i]->isChecked() ? 1 : 0;
    // The options are stored before accept(), so they are already updated when exec() returns to
    // the caller.
    m_options = o;
    accept();
}

} // namespace ui
