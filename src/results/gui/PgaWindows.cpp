#include "results/gui/PgaWindows.h"

#include "model/Format.h"
#include "model/UserDialogs.h"
#include "model/gui/SavePicture.h"
#include "model/gui/ScreenFit.h"
#include "results/PgaTables.h"
#include "results/gui/PgaCharts.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace results
{

namespace
{

constexpr double TwipsPerPixel = 15.0;
constexpr double M = 120.0; // the windows' spacing, twips
// The least width and height of a histogram chart, twips: room for its
// axes, their labels and the bars of a few mechanisms.
constexpr double ChartLeastWidth = 4500.0, ChartLeastHeight = 2250.0;

int Px(double twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

// A rectangle given in twips, as the layouts give it.
QRect Twips(double left, double top, double width, double height)
{
    return QRect(Px(left), Px(top), std::max(0, Px(width)), std::max(0, Px(height)));
}

QString Q(const std::string &s)
{
    return QString::fromStdString(s);
}

QString Text(const texts::UiTexts &t, std::size_t i)
{
    return i < t.PgaTexts.size() ? Q(t.PgaTexts[i]) : QString();
}

QString Dot4(float v)
{
    return Q(model::FormatDot(v, "0.0000"));
}

// A smallest or largest PGA: "> " before a lower bound, "N.D." for none.
QString Dot4(const PgaValue &v)
{
    return Q(PgaValueText(v.Value, v.Outcome, "0.0000", '.'));
}

QSizeF TwipsOf(const QWidget *w)
{
    return QSizeF(w->width() * TwipsPerPixel, w->height() * TwipsPerPixel);
}

void SaveChart(const PgaWindowInputs &in, const QImage &picture)
{
    const std::string lead = in.Texts.MessageTexts.size() > 3 ? in.Texts.MessageTexts[3] : "";
    model::SavePictureWithDialog(in.Dialogs, picture, "Attenzione!", lead, in.Texts.Language);
}

// The layouts are measured for an 8-point dialog font.
void UseLayoutFont(QWidget *w)
{
    QFont f = w->font();
    f.setPointSizeF(8.0);
    w->setFont(f);
}

// A bordered value box. Its border is drawn a pixel inside the box: on a
// screen scaled by a fraction (125 %) Qt may leave out the box's outermost
// pixels at some places of the window, and a border drawn there loses a
// side, so that the value reads as cut.
class ValueBoxLabel : public QLabel
{
  public:
    explicit ValueBoxLabel(QWidget *parent) : QLabel(parent) { setContentsMargins(3, 1, 3, 1); }

  protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -2, -2));
    }
};

QLabel *ValueBox(QWidget *parent)
{
    return new ValueBoxLabel(parent);
}

} // namespace

PgaSummary ShowPgaSummary(const analysis::AnalysisState &state, std::int16_t limitState,
                          QSizeF pgaSize, QSizeF trSize, const texts::UiTexts &texts,
                          char separator)
{
    PgaSummary s;
    MechPgaTable(state, limitState, s.Pga, s.Tr, s.SitePga, s.SiteTr, &s.Outcomes);
    s.Smallest = SmallestPga(s.Pga, s.Outcomes);
    s.Largest = LargestPga(s.Pga, s.Outcomes);
    PgaChartOptions options;
    options.DecimalSeparator = separator;
    options.Outcomes = s.Outcomes;
    const int n = state.MechCount;
    s.PgaPicture = RenderPgaTrChart(pgaSize, static_cast<std::int16_t>(limitState + 1), s.SitePga,
                                    n, s.Pga, texts, options);
    s.TrPicture = RenderPgaTrChart(trSize, static_cast<std::int16_t>(-(limitState + 1)), s.SiteTr,
                                   n, s.Tr, texts, options);
    return s;
}

// ---- The six PGA result tables -----------------------------------------

PgaTablesWindow::PgaTablesWindow(const PgaWindowInputs &in, QWidget *parent)
    : QDialog(parent), m_in(in)
{
    setWindowTitle("Report PGA");
    UseLayoutFont(this);
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    // The groups are laid out by hand on a page that fills the window, and
    // that scrolls down when the window is lower than the least page.
    m_page = new QWidget(this); // in the window's font from the start
    for (std::size_t k = 0; k < 6; ++k) {
        m_groups[k] = new QGroupBox(PgaTableCaptions[k], m_page);
        m_tables[k] = new QTableWidget(m_groups[k]);
        m_tables[k]->verticalHeader()->hide();
        m_tables[k]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Rows of one line, so that each table shows several of them.
        m_tables[k]->verticalHeader()->setDefaultSectionSize(m_tables[k]->fontMetrics().height() +
                                                             6);
    }
    model::ScrollingContents(this, m_page);
    m_page->installEventFilter(this);
    m_page->resize(Px(15945), Px(8550));
    SetForm();
    CallData();
    // Every table shows all its rows (a mechanism each) and columns: the
    // least page is as wide as the columns' texts and as high as six groups
    // of such tables. The window opens at its design size, or larger when
    // the page needs it, as far as the screen allows.
    const int m = Px(M);
    int width = 0, height = 0;
    for (const QTableWidget *t : m_tables) {
        width = std::max(width, ColumnsWidth(*t) + 4 * m + 2);
        height = std::max(height, 6 * (RowsHeight(*t) + 3 * m) + 7 * m + 6);
    }
    m_page->setMinimumSize(width, height);
    resize(QSize(Px(15945), Px(8550)).expandedTo(m_page->minimumSize()));
}

int PgaTablesWindow::ColumnsWidth(const QTableWidget &t)
{
    int width = 2 * t.frameWidth();
    for (int c = 0; c < t.columnCount(); ++c)
        width += std::max(t.horizontalHeader()->sectionSizeHint(c),
                          static_cast<const QAbstractItemView &>(t).sizeHintForColumn(c));
    return width;
}

int PgaTablesWindow::RowsHeight(const QTableWidget &t)
{
    return 2 * t.frameWidth() + t.horizontalHeader()->sizeHint().height() +
           t.rowCount() * t.verticalHeader()->defaultSectionSize();
}

bool PgaTablesWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Every size of the page lays the groups out again and refills them.
    if (watched == m_page && event->type() == QEvent::Resize) {
        SetForm();
        CallData();
    }
    return QDialog::eventFilter(watched, event);
}

void PgaTablesWindow::SetForm()
{
    const double SW = m_page->width() * TwipsPerPixel, SH = m_page->height() * TwipsPerPixel;
    for (std::size_t k = 0; k < 6; ++k) {
        const double top = k == 0 ? M : k * SH / 6.0 + M;
        const double w = SW - 2 * M, h = (SH - 7 * M) / 6.0;
        m_groups[k]->setGeometry(Twips(M, top, w, h));
        m_tables[k]->setGeometry(Twips(M, 2 * M, w - 2 * M, h - 3 * M));
    }
}

void PgaTablesWindow::CallData()
{
    const int n = m_in.Analysis.MechCount;
    for (std::size_t k = 0; k < 6; ++k) {
        QTableWidget *t = m_tables[k];
        t->clearContents();
        t->setRowCount(std::max(n, 0));
        t->setColumnCount(7);
        QStringList headers;
        for (const char *h : PgaTableHeaders)
            headers << QString::fromUtf8(h);
        t->setHorizontalHeaderLabels(headers);
        if (m_in.Options.PgaStateFlags[k] != 1)
            continue;
        const auto rows =
            PgaTableRows(m_in.Analysis, static_cast<std::int16_t>(k), m_in.DecimalSeparator);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 7; ++c)
                t->setItem(static_cast<int>(r), c,
                           new QTableWidgetItem(Q(rows[r][static_cast<std::size_t>(c)])));
    }
    // Each column its share of the grid (half a seventh for the number,
    // 1.03 sevenths for each value), widened to its header and values; when
    // the shares so widened overrun the grid, every column as wide as its
    // texts and what is left shared equally.
    for (QTableWidget *t : m_tables) {
        const int room = t->width() - 2 * t->frameWidth();
        std::array<int, 7> least{}, widths{};
        int shares = 0, texts = 0;
        for (int c = 0; c < 7; ++c) {
            const auto i = static_cast<std::size_t>(c);
            least[i] = std::max(t->horizontalHeader()->sectionSizeHint(c),
                                static_cast<const QAbstractItemView *>(t)->sizeHintForColumn(c));
            widths[i] = std::max(least[i], Px(std::nearbyint(t->width() * TwipsPerPixel *
                                                             (c == 0 ? 0.5 : 1.03) / 7.0)));
            shares += widths[i];
            texts += least[i];
        }
        for (int c = 0; c < 7; ++c) {
            const auto i = static_cast<std::size_t>(c);
            t->setColumnWidth(c, shares <= room ? widths[i]
                                                : least[i] + std::max(0, room - texts) / 7);
        }
    }
}

// ---- The histogram window of the Italian-code input ----------------------

PgaHistogramWindow::PgaHistogramWindow(const PgaWindowInputs &in, QWidget *parent)
    : QDialog(parent), m_in(in)
{
    setWindowTitle("PGA");
    UseLayoutFont(this);
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    const texts::UiTexts &t = in.Texts;
    m_group1 = new QGroupBox(Text(t, 16), this);
    m_group2 = new QGroupBox(Text(t, 0), this);
    m_group3 = new QGroupBox(Text(t, 4), this);
    m_group4 = new QGroupBox(Text(t, 17), this);
    m_picture1 = new QLabel(m_group1);
    m_picture2 = new QLabel(m_group1);
    for (int i = 0; i < 6; ++i) {
        auto *o =
            new QRadioButton(Text(t, i < 5 ? 11 + static_cast<std::size_t>(i) : 22), m_group2);
        o->setToolTip(o->text()); // the long captions may not fit the group
        connect(o, &QRadioButton::clicked, this, [this, i] { SelectState(i); });
        m_options[static_cast<std::size_t>(i)] = o;
    }
    m_label1 = new QLabel("PGA sito:", m_group3);
    m_label2 = ValueBox(m_group3);
    m_label4 = new QLabel("PGA Max:", m_group3);
    m_label3 = ValueBox(m_group3);
    m_label6 = new QLabel("PGA Min:", m_group3);
    m_label5 = ValueBox(m_group3);
    // Save the PGA picture, save the return-period picture, the tables, the CSV report.
    const QStyle::StandardPixmap icons[4] = {
        QStyle::SP_DialogSaveButton, QStyle::SP_DialogSaveButton, QStyle::SP_FileDialogDetailedView,
        QStyle::SP_FileDialogContentsView};
    for (std::size_t k = 0; k < 4; ++k) {
        auto *b = new QToolButton(m_group4);
        b->setToolTip(Text(t, 18 + k));
        b->setIcon(style()->standardIcon(icons[k]));
        b->setIconSize(QSize(24, 24));
        m_commands[k] = b;
    }
    connect(m_commands[0], &QToolButton::clicked, this, &PgaHistogramWindow::SavePgaPicture);
    connect(m_commands[1], &QToolButton::clicked, this, &PgaHistogramWindow::SaveTrPicture);
    connect(m_commands[2], &QToolButton::clicked, this, &PgaHistogramWindow::OpenTables);
    connect(m_commands[3], &QToolButton::clicked, this, &PgaHistogramWindow::SaveCsvReport);

    // The options' column is a quarter of the width less the margins, and
    // never narrower than the limit-state captions and the group titles
    // need; the charts take the rest. The window opens at its design size,
    // widened by what the column needs beyond its quarter, so that the
    // charts keep their design width.
    const double designW = 12255, designH = 9330;
    m_columnLeast = 0;
    for (QRadioButton *o : m_options)
        m_columnLeast =
            std::max(m_columnLeast, (o->sizeHint().width() + 2) * TwipsPerPixel + 2 * M);
    for (QGroupBox *g : {m_group1, m_group2, m_group3, m_group4})
        m_columnLeast = std::max(
            m_columnLeast, (g->fontMetrics().horizontalAdvance(g->title()) + 24) * TwipsPerPixel);
    // The value rows: a label and its box, each half the column.
    for (QLabel *l : {m_label1, m_label4, m_label6})
        m_columnLeast =
            std::max(m_columnLeast, 2 * (l->sizeHint().width() + 2) * TwipsPerPixel + 3 * M);
    const double column = std::max(0.25 * (designW - 3 * M), m_columnLeast);
    resize(Px(0.75 * (designW - 3 * M) + column + 3 * M), Px(designH));
    setMinimumSize(LeastSize());
    Setting();
    m_options[2]->setChecked(true);
    m_loaded = true;
    SelectState(2);
}

QSize PgaHistogramWindow::LeastSize() const
{
    // Height: the options' group is half of it less the margins and holds
    // six options 2m apart from 2m down; the values' group a quarter, its
    // last row 10m down; the commands' group a quarter less m, its buttons
    // 2m down; each group keeps m below its last control. The charts, each
    // half the charts' group, keep room for their axes, labels and bars.
    const double options = 2 * M * 11 + 3.5 * M + M;
    const double values = 10 * M + 2 * M + M;
    const double commands = 2 * M + 600 + M;
    const double h = std::max({2 * options + 3 * M, 4 * values + 3 * M, 4 * (commands + M) + 3 * M,
                               2 * ChartLeastHeight + 5 * M});
    const double w = m_columnLeast + ChartLeastWidth + 2 * M + 3 * M;
    return {Px(w) + 1, Px(h) + 1};
}

void PgaHistogramWindow::Setting()
{
    const double SW = width() * TwipsPerPixel, SH = height() * TwipsPerPixel;
    const double w2 = std::max(0.25 * (SW - 3 * M), m_columnLeast);
    const double w1 = std::max(0.0, SW - 3 * M - w2);
    const double h1 = SH - 2 * M, h2 = (SH - 3 * M) / 2.0, h3 = (SH - 3 * M) / 4.0;
    m_group1->setGeometry(Twips(M, M, w1, h1));
    m_group2->setGeometry(Twips(w1 + 2 * M, M, w2, h2));
    const double top3 = h2 + 2 * M;
    m_group3->setGeometry(Twips(w1 + 2 * M, top3, w2, h3));
    m_group4->setGeometry(Twips(w1 + 2 * M, top3 + h3 + M, w2, h3 - M));
    const double ph = (h1 - 3 * M) / 2.0;
    m_picture1->setGeometry(Twips(M, 2 * M, w1 - 2 * M, ph));
    m_picture2->setGeometry(Twips(M, 2 * M + ph, w1 - 2 * M, ph));
    for (int i = 0; i < 6; ++i) {
        QRadioButton *o = m_options[static_cast<std::size_t>(i)];
        o->setGeometry(Twips(M, 2 * M * (2 * i + 1), w2 - 2 * M, 3.5 * M));
        o->setEnabled(m_in.Options.PgaStateFlags[static_cast<std::size_t>(i)] != 0);
    }
    const double lw = (w2 - 3 * M) / 2.0;
    m_label1->setGeometry(Twips(M, 2 * M, lw, 2 * M));
    m_label2->setGeometry(Twips(2 * M + lw, 2 * M, lw, 2 * M));
    m_label4->setGeometry(Twips(M, 6 * M, lw, 2 * M));
    m_label3->setGeometry(Twips(2 * M + lw, 6 * M, lw, 2 * M));
    m_label6->setGeometry(Twips(M, 10 * M, lw, 2 * M));
    m_label5->setGeometry(Twips(2 * M + lw, 10 * M, lw, 2 * M));
    for (int k = 0; k < 4; ++k)
        m_commands[static_cast<std::size_t>(k)]->setGeometry(
            Twips(w2 * (2 * k + 1) / 8.0 - 300, 2 * M, 600, 600));
}

void PgaHistogramWindow::SelectState(int index)
{
    if (index < 0 || index > 5)
        return;
    m_selected = static_cast<std::int16_t>(index);
    m_options[static_cast<std::size_t>(index)]->setChecked(true);
    Redraw();
}

void PgaHistogramWindow::Redraw()
{
    m_summary = ShowPgaSummary(m_in.Analysis, m_selected, TwipsOf(m_picture1), TwipsOf(m_picture2),
                               m_in.Texts, m_in.DecimalSeparator);
    m_label2->setText(Dot4(m_summary.SitePga));
    m_label5->setText(Dot4(m_summary.Smallest));
    m_label3->setText(Dot4(m_summary.Largest));
    m_picture1->setPixmap(QPixmap::fromImage(m_summary.PgaPicture));
    m_picture2->setPixmap(QPixmap::fromImage(m_summary.TrPicture));
}

void PgaHistogramWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (!m_loaded)
        return;
    for (int i = 0; i < 6; ++i)
        if (m_options[static_cast<std::size_t>(i)]->isChecked())
            m_selected = static_cast<std::int16_t>(i);
    Setting();
    Redraw();
}

void PgaHistogramWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Setting();
    Redraw();
}

QString PgaHistogramWindow::SitePgaText() const
{
    return m_label2->text();
}
QString PgaHistogramWindow::LargestText() const
{
    return m_label3->text();
}
QString PgaHistogramWindow::SmallestText() const
{
    return m_label5->text();
}

void PgaHistogramWindow::SavePgaPicture()
{
    SaveChart(m_in, m_summary.PgaPicture);
}

void PgaHistogramWindow::SaveTrPicture()
{
    SaveChart(m_in, m_summary.TrPicture);
}

void PgaHistogramWindow::OpenTables()
{
    PgaTablesWindow tables(m_in, this);
    tables.exec();
}

void PgaHistogramWindow::SaveCsvReport()
{
    ExportPgaCsv(m_in.Analysis, m_in.Options.AnalysisKind, m_in.Texts, m_in.Dialogs);
}

// ---- The PGA window of the Eurocode 8 input ------------------------------

PgaWindow::PgaWindow(const PgaWindowInputs &in, QWidget *parent) : QDialog(parent), m_in(in)
{
    setWindowTitle("PGA");
    UseLayoutFont(this);
    const texts::UiTexts &t = in.Texts;
    m_picture = new QLabel(this);
    m_picture->setGeometry(Twips(480, 240, 11295, 7215));
    auto *frame1 = new QGroupBox(Text(t, 0), this);
    frame1->setGeometry(Twips(480, 7560, 4200, 975));
    const QRect optionPlaces[3] = {Twips(240, 240, 2175, 255), Twips(240, 540, 1995, 255),
                                   Twips(2880, 420, 1155, 255)};
    for (int i = 0; i < 3; ++i) {
        auto *o = new QRadioButton(Text(t, 1 + static_cast<std::size_t>(i)), frame1);
        o->setGeometry(optionPlaces[i]);
        connect(o, &QRadioButton::clicked, this, [this, i] { SelectKind(i); });
        m_options[static_cast<std::size_t>(i)] = o;
    }
    // The two options of the first column reach to the third when their
    // captions need it.
    for (int i = 0; i < 2; ++i) {
        QRadioButton *o = m_options[static_cast<std::size_t>(i)];
        o->resize(std::min(std::max(o->width(), o->sizeHint().width()), Px(2880 - 240 - 60)),
                  std::max(o->height(), o->sizeHint().height()));
    }
    m_options[2]->resize(m_options[2]->width(),
                         std::max(m_options[2]->height(), m_options[2]->sizeHint().height()));
    auto *frame2 = new QGroupBox(Text(t, 4), this);
    frame2->setGeometry(Twips(4800, 7560, 5880, 975));
    auto *siteLabel = new QLabel(Text(t, 5), frame2);
    siteLabel->setGeometry(Twips(140, 360, 995, 255));
    m_site = ValueBox(frame2);
    m_site->setGeometry(Twips(1160, 360, 750, 255));
    auto *minLabel = new QLabel("PGA min:", frame2);
    minLabel->setGeometry(Twips(2280, 360, 735, 255));
    m_min = ValueBox(frame2);
    m_min->setGeometry(Twips(3000, 360, 750, 255));
    auto *maxLabel = new QLabel("PGA max:", frame2);
    maxLabel->setGeometry(Twips(4080, 360, 735, 255));
    m_max = ValueBox(frame2);
    m_max->setGeometry(Twips(4920, 360, 750, 255));
    // Labels and value boxes as wide and high as their texts need (a box
    // the widest value it may show, a lower bound "> 0.0000"), each pair
    // moved right as far as the one before it grew; the frame, the save
    // button and the window follow.
    int shift = 0;
    for (const auto &[label, value] :
         {std::pair{siteLabel, m_site}, std::pair{minLabel, m_min}, std::pair{maxLabel, m_max}}) {
        const int height = std::max(label->height(), label->sizeHint().height());
        label->setGeometry(label->x() + shift, label->y(), label->width(), height);
        const int grow = std::max(0, label->sizeHint().width() - label->width());
        label->resize(label->width() + grow, height);
        shift += grow;
        const QMargins margins = value->contentsMargins();
        const int widest = value->fontMetrics().horizontalAdvance(QStringLiteral("> 0.0000")) +
                           margins.left() + margins.right() + 4;
        const int valueGrow = std::max(0, widest - value->width());
        value->setGeometry(value->x() + shift, value->y(), value->width() + valueGrow, height);
        shift += valueGrow;
    }
    frame2->resize(frame2->width() + shift,
                   std::max(frame2->height(), m_max->geometry().bottom() + Px(120)));
    auto *save = new QToolButton(this);
    save->setGeometry(Twips(10860, 7680, 915, 855));
    save->move(save->x() + shift, save->y());
    save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    save->setIconSize(QSize(32, 32));
    connect(save, &QToolButton::clicked, this, &PgaWindow::SavePicture);
    resize(Px(12255) + shift, Px(8685));

    CollectMechPga(in.Analysis, in.Design.Slv.S, m_linear, m_nonLinear, &m_linearOutcomes,
                   &m_nonLinearOutcomes);
    m_options[2]->setChecked(true);
    SelectKind(2);
    m_site->setText(Dot4(in.Design.Slv.Ag * in.Design.Slv.S));
}

void PgaWindow::SelectKind(int kind)
{
    if (kind < 0 || kind > 2)
        return;
    m_kind = static_cast<std::int16_t>(kind);
    m_options[static_cast<std::size_t>(kind)]->setChecked(true);
    UpdatePgaLimits();
    PgaChartOptions options;
    options.DecimalSeparator = m_in.DecimalSeparator;
    options.Outcomes = m_linearOutcomes;
    options.NonLinearOutcomes = m_nonLinearOutcomes;
    const float site = m_in.Design.Slv.S * m_in.Design.Slv.Ag;
    m_image = RenderPgaChart(TwipsOf(m_picture), m_kind, site, m_in.Analysis.MechCount, m_linear,
                             m_nonLinear, m_in.Texts, options);
    m_picture->setPixmap(QPixmap::fromImage(m_image));
}

void PgaWindow::UpdatePgaLimits()
{
    // Both analyses: the values of both in one array (element 0 unused).
    std::vector<float> values = m_kind == 1 ? m_nonLinear : m_linear;
    std::vector<pga::PgaOutcome> outcomes = m_kind == 1 ? m_nonLinearOutcomes : m_linearOutcomes;
    if (m_kind == 2 && m_nonLinear.size() > 1) {
        values.insert(values.end(), m_nonLinear.begin() + 1, m_nonLinear.end());
        outcomes.resize(m_linear.size(), pga::PgaOutcome::Reached);
        outcomes.insert(outcomes.end(), m_nonLinearOutcomes.begin() + 1, m_nonLinearOutcomes.end());
    }
    m_min->setText(Dot4(SmallestPga(values, outcomes)));
    m_max->setText(Dot4(LargestPga(values, outcomes)));
}

QString PgaWindow::SitePgaText() const
{
    return m_site->text();
}
QString PgaWindow::SmallestText() const
{
    return m_min->text();
}
QString PgaWindow::LargestText() const
{
    return m_max->text();
}

void PgaWindow::SavePicture()
{
    SaveChart(m_in, m_image);
}

} // namespace results
