#include "results/gui/MechanismReportWindow.h"

#include "results/CheckGrids.h"
#include "results/MechanismReport.h"
#include "results/gui/ResultGrids.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QTableWidget>

#include <cmath>

namespace results
{

namespace
{

int Px(double twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

QGroupBox *Frame(QWidget *parent, const std::string &caption, double top, double height)
{
    auto *frame = new QGroupBox(QString::fromStdString(caption), parent);
    QFont f = frame->font();
    f.setPointSizeF(9.75);
    f.setBold(true);
    frame->setFont(f);
    frame->setGeometry(Px(30), Px(top), Px(11100), Px(height));
    return frame;
}

// A read-only table of label, value and description; its header row is the
// text table's, each column as wide as its title with the trailing spaces.
QTableWidget *ReportTable(QGroupBox *frame, const texts::UiTexts &t, double width, double height)
{
    auto *table = new QTableWidget(0, 3, frame);
    UseCompactRows(*table);
    table->setGeometry(Px(60), Px(240), Px(width), Px(height));
    const auto header = MechanismReportHeader(t);
    const QFontMetrics metrics(table->font());
    for (int c = 0; c < 3; ++c) {
        const QString title = QString::fromStdString(header[static_cast<std::size_t>(c)]);
        table->setHorizontalHeaderItem(c, new QTableWidgetItem(title.trimmed()));
        table->setColumnWidth(c, metrics.horizontalAdvance(title) + 8);
    }
    return table;
}

} // namespace

ReportVeltora::ReportVeltora(const MechanismReportWindowInputs &in, QWidget *parent)
    : QDialog(parent)
{
    const texts::UiTexts &t = in.Texts;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromStdString(t.ProgressTexts[4]));
    setFixedSize(Px(11160), Px(7680));
    m_upper = Frame(this, t.ResultTexts[0], 0, 4250);
    m_lower = Frame(this, t.ResultTexts[3], 4300, 3300);
    m_linear = ReportTable(m_upper, t, 10965, 3950);
    m_nonLinear = ReportTable(m_lower, t, 10970, 3000);

    const MechanismReportInputs rows{in.Mechanism,
                                     in.Seismic.Design,
                                     t,
                                     in.Session.CodeEdition,
                                     in.Session.DecimalSeparator,
                                     in.AnalysisKind,
                                     SlcCheckApplies(in.Seismic)};
    ShowReportRows(*m_linear, LinearReportRows(rows));
    ShowReportRows(*m_nonLinear, NonLinearReportRows(rows));
}

} // namespace results
