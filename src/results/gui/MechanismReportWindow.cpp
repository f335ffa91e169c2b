#include "results/gui/MechanismReportWindow.h"

#include "model/gui/FrameTitle.h"
#include "results/CheckGrids.h"
#include "results/MechanismReport.h"
#include "results/gui/ResultGrids.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QScreen>
#include <QTableWidget>

#include <algorithm>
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
                                     SlcCheckApplies(in.Seismic),
                                     in.Seismic.Ec8Active != 0};
    ShowReportRows(*m_linear, LinearReportRows(rows));
    ShowReportRows(*m_nonLinear, NonLinearReportRows(rows));
    FitToRows();
}

void ReportVeltora::FitToRows()
{
    // Each column at least as wide as its value and description texts, and
    // each table as high as its rows: the window grows from its design size
    // as they need, as far as the screen allows, and a table that still
    // does not fit scrolls.
    for (QTableWidget *table : {m_linear, m_nonLinear})
        for (int c = 0; c < table->columnCount(); ++c)
            table->setColumnWidth(c, std::max(table->columnWidth(c), [&] {
                                      const auto &view =
                                          static_cast<const QAbstractItemView &>(*table);
                                      return view.sizeHintForColumn(c);
                                  }()));
    // The columns keep their design widths where those are wider.
    const auto columns = [](const QTableWidget *table) {
        int sum = 2 * table->frameWidth();
        for (int c = 0; c < table->columnCount(); ++c)
            sum += table->columnWidth(c);
        return sum;
    };
    const QSize upper(columns(m_linear), TableContentSize(*m_linear).height());
    const QSize lower(columns(m_nonLinear), TableContentSize(*m_nonLinear).height());
    const int width = std::max({this->width(), upper.width() + Px(60) + 2 * Px(30) + 4,
                                lower.width() + Px(60) + 2 * Px(30) + 4});
    // The tables start below their frames' bold titles.
    const int top = std::max(Px(240), model::BelowTitle(m_upper));
    int upperHeight = std::max(m_upper->height(), upper.height() + top + Px(60));
    int lowerHeight = std::max(m_lower->height(), lower.height() + top + Px(60));
    int height = upperHeight + lowerHeight + Px(50);
    if (const QScreen *s = screen()) {
        const int room = s->availableGeometry().height() - 40; // the title bar
        if (height > room) {
            // Both frames give up height in proportion.
            upperHeight = upperHeight * room / height;
            lowerHeight = room - Px(50) - upperHeight;
            height = room;
        }
    }
    const int frameWidth = width - 2 * Px(30);
    m_upper->setGeometry(Px(30), 0, frameWidth, upperHeight);
    m_lower->setGeometry(Px(30), upperHeight + Px(50), frameWidth, lowerHeight);
    m_linear->setGeometry(Px(60), top, frameWidth - Px(60) - 4, upperHeight - top - Px(60));
    m_nonLinear->setGeometry(Px(60), top, frameWidth - Px(60) - 4, lowerHeight - top - Px(60));
    setFixedSize(width, height);
}

} // namespace results
