#include "results/gui/ResultWindow.h"

#include "analysis/CapacityChart.h"
#include "model/UserDialogs.h"
#include "model/gui/FrameTitle.h"
#include "model/gui/SavePicture.h"
#include "model/gui/ScreenFit.h"
#include "results/CheckGrids.h"
#include "results/CurvesCsv.h"
#include "results/MechanismsCsv.h"
#include "results/ResultForm.h"
#include "results/gui/CapacityChartPlot.h"
#include "results/gui/MechanismReportWindow.h"
#include "results/gui/ResultGrids.h"
#include "seismic/Spectra.h"
#include "view/gui/ViewWidget.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolBar>

#include <cmath>

namespace results
{

namespace
{

constexpr double TwipsPerPixel = 15.0;
constexpr const char *IdProperty = "commandId";
// The window's design size, twips.
constexpr double DesignWidth = 17640, DesignHeight = 10830;

int Px(double twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

// Edges rounded, not sizes: a control flush with its frame's edge in twips
// stays inside the frame in pixels.
QRect Twips(const TwipsRect &r)
{
    const int left = Px(r.Left), top = Px(r.Top);
    return QRect(left, top, std::max(0, Px(r.Right()) - left), std::max(0, Px(r.Bottom()) - top));
}

QString Q(const std::string &s)
{
    return QString::fromStdString(s);
}

// The frames' captions: bold, 9.75 points, on more lines when the frame is
// too narrow for them (the mechanism's caption on a small screen).
QGroupBox *Frame(QWidget *parent)
{
    auto *frame = new model::WrappingTitleFrame(parent);
    QFont f = frame->font();
    f.setPointSizeF(9.75);
    f.setBold(true);
    frame->setFont(f);
    return frame;
}

QTableWidget *CheckGridWidget(QWidget *parent, int rows)
{
    auto *grid = new QTableWidget(rows, 2, parent);
    UseCompactRows(*grid);
    grid->setHorizontalHeaderLabels({CheckGridHeader[0], CheckGridHeader[1]});
    grid->setWordWrap(true);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    return grid;
}

// The picture boxes' background: the system's inactive border colour.
void PictureBackground(QWidget *w)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Inactive, QPalette::Mid));
    w->setPalette(p);
}

} // namespace

ResultQvx::ResultQvx(const ResultWindowInputs &in, QWidget *parent)
    : QDialog(parent), m_in(in), m_shown(in.Analysis)
{
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Dettagli del Cinematismo"));
    m_shown.CurrentMech = -1;

    m_bar = new QToolBar(QStringLiteral("Standard"), this);
    m_bar->setIconSize(QSize(16, 16));
    for (const ResultCommand &c : in.Commands) {
        if (c.GroupStart)
            m_bar->addSeparator();
        QAction *a = m_bar->addAction(c.Icon, c.Caption);
        a->setToolTip(c.Caption);
        a->setProperty(IdProperty, c.Id);
        const int id = c.Id;
        connect(a, &QAction::triggered, this, [this, id] { Execute(id); });
        m_actions.push_back(a);
    }

    m_frame1 = Frame(this);
    m_frame5 = Frame(this);
    m_frame6 = Frame(this);
    m_frame4 = Frame(this);
    m_grid1 = CheckGridWidget(m_frame1, 6);
    m_grid2 = CheckGridWidget(m_frame5, 9);
    m_picture2 = new QLabel(m_frame4);
    PictureBackground(m_picture2);
    m_picture2->installEventFilter(this);
    m_cmdSlv = new QRadioButton(QStringLiteral("Analisi Cinematica Non Lineare SLV"), m_frame4);
    m_cmdSlc = new QRadioButton(QStringLiteral("Analisi Cinematica Non Lineare SLC"), m_frame4);
    connect(m_cmdSlv, &QRadioButton::clicked, this, [this] { SelectChartState(1); });
    connect(m_cmdSlc, &QRadioButton::clicked, this, [this] { SelectChartState(2); });
    m_picture1 = new view::ViewWidget(
        m_view, view::ViewWindow::Results,
        [this] {
            view::SceneInput scene{m_in.Wall, m_shown};
            scene.ShowAxes = m_in.ShowAxes;
            scene.ShowZeroFloor = m_in.ShowZeroFloor;
            scene.MechanismScene = true;
            return scene;
        },
        m_frame6);
    PictureBackground(m_picture1);
    // A double click shows the picture anew: elevation, step and zoom reset.
    connect(m_picture1, &view::ViewWidget::RefreshRequested, m_picture1,
            &view::ViewWidget::ShowScene);

    // Placement: the saved one, else the design size; then no larger than
    // the screen's work area and inside it.
    if (in.Placement.isValid())
        setGeometry(in.Placement);
    else
        resize(Px(DesignWidth), Px(DesignHeight));
    view::InitResultView3D(m_view);
    SettingForm();
    model::FitToScreen(this);

    const texts::UiTexts &t = in.Texts;
    m_frame1->setTitle(Q(t.ResultTexts[0]));
    m_frame4->setTitle(Q(t.ResultTexts[3]));
    m_frame5->setTitle(Q(t.ResultTexts[3]));

    // The limit-state buttons by the analysis options: one state only
    // disables the other; a linear analysis has no chart.
    const model::AnalysisOptions &o = in.Options;
    if (o.NonLinearStates == 1) {
        m_cmdSlc->setEnabled(false);
        m_cmdSlv->setChecked(true);
    }
    if (o.NonLinearStates == 2) {
        m_cmdSlv->setEnabled(false);
        m_cmdSlc->setChecked(true);
    }
    if (o.AnalysisKind == 1) {
        m_cmdSlv->setEnabled(false);
        m_cmdSlc->setEnabled(false);
    } else if (o.NonLinearStates == 0) {
        m_cmdSlv->setChecked(true);
    }

    m_loaded = true;
    LoadKinem(HasMechanism() ? 0 : -1);
    UpdateSteps();
}

ResultQvx::~ResultQvx() = default;

bool ResultQvx::HasMechanism() const
{
    return m_shown.MechCount > 0 &&
           static_cast<int>(m_shown.MechResults.size()) >= m_shown.MechCount;
}

QAction *ResultQvx::Command(int id) const
{
    for (QAction *a : m_actions)
        if (a->property(IdProperty).toInt() == id)
            return a;
    return nullptr;
}

void ResultQvx::SettingForm()
{
    const int barBottom = m_bar->sizeHint().height();
    m_bar->setGeometry(0, 0, width(), barBottom);
    ResultFormLayout f = LayOutResultForm(0, barBottom * TwipsPerPixel, width() * TwipsPerPixel,
                                          height() * TwipsPerPixel);
    // The two check-grid frames are each a quarter of the width; when their
    // titles or their grids' texts need more, they widen by as much and the
    // 3-D picture's frame gives it up.
    int columns = std::max(TableContentSize(*m_grid1).width(), TableContentSize(*m_grid2).width()) +
                  Px(f.Frame1.Width - f.Grid1.Width) + 2;
    for (const QGroupBox *frame : {m_frame1, m_frame5})
        columns = std::max(columns, frame->fontMetrics().horizontalAdvance(frame->title()) + 24);
    const double widen =
        std::min(std::max(0.0, columns * TwipsPerPixel - f.Frame1.Width), f.Frame6.Width / 4);
    if (widen > 0) {
        f.Frame1.Width += widen;
        f.Grid1.Width += widen;
        f.Frame5.Left += widen;
        f.Frame5.Width += widen;
        f.Grid2.Width += widen;
        f.Frame6.Left += 2 * widen;
        f.Frame6.Width -= 2 * widen;
        f.Picture1.Width -= 2 * widen;
        f.Frame4.Width += 2 * widen;
        f.Picture2.Width += 2 * widen;
        f.CmdSlv.Width += widen;
        f.CmdSlc.Left += widen;
        f.CmdSlc.Width += widen;
    }
    // What the frames hold starts below their bold titles, which take more
    // lines in a frame too narrow for them.
    const std::pair<const QGroupBox *, std::pair<const TwipsRect *, TwipsRect *>> inside[] = {
        {m_frame1, {&f.Frame1, &f.Grid1}},
        {m_frame5, {&f.Frame5, &f.Grid2}},
        {m_frame6, {&f.Frame6, &f.Picture1}},
        {m_frame4, {&f.Frame4, &f.Picture2}}};
    for (const auto &[frame, rects] : inside) {
        const auto &[outer, inner] = rects;
        const double below =
            model::BelowTitle(frame, Twips(*outer).width()) * TwipsPerPixel - inner->Top;
        if (below > 0) {
            inner->Top += below;
            inner->Height = std::max(0.0, inner->Height - below);
        }
    }
    // The two limit-state buttons stand side by side under the chart; when
    // their captions need more than half the frame each, they stand one
    // under the other and the chart gives up a row.
    const double buttonHeight =
        std::max({f.CmdSlv.Height, m_cmdSlv->sizeHint().height() * TwipsPerPixel,
                  m_cmdSlc->sizeHint().height() * TwipsPerPixel});
    if (std::max(m_cmdSlv->sizeHint().width(), m_cmdSlc->sizeHint().width()) >
        Twips(f.CmdSlv).width()) {
        const double row = buttonHeight + 80;
        f.Picture2.Height = std::max(0.0, f.Picture2.Height - row);
        f.CmdSlv = {f.CmdSlv.Left, f.Picture2.Bottom() + 80, f.Frame4.Width - 240, buttonHeight};
        f.CmdSlc = {f.CmdSlv.Left, f.CmdSlv.Bottom() + 80, f.CmdSlv.Width, buttonHeight};
    }
    // The check grids show all their columns and rows: in a frame too
    // narrow for their texts on one line (a verdict on a small screen) the
    // texts wrap and their rows grow; when the layout's quarter of the
    // height is too low for the rows, their frames grow down and the
    // chart's frame below gives up the same height.
    FitColumnsWrapping(*m_grid1, Twips(f.Grid1).width(), Px(f.Grid1Column));
    FitColumnsWrapping(*m_grid2, Twips(f.Grid2).width(), Px(f.Grid2Column));
    const double rows =
        std::max(TableContentSize(*m_grid1).height(), TableContentSize(*m_grid2).height()) *
        TwipsPerPixel;
    const double grow = std::max(0.0, rows - std::min(f.Grid1.Height, f.Grid2.Height));
    if (grow > 0) {
        for (TwipsRect *r : {&f.Frame1, &f.Frame5, &f.Grid1, &f.Grid2})
            r->Height += grow;
        f.Frame4.Top += grow;
        f.Frame4.Height = std::max(0.0, f.Frame4.Height - grow);
        f.Picture2.Height = std::max(0.0, f.Picture2.Height - grow);
        f.CmdSlv.Top -= grow;
        f.CmdSlc.Top -= grow;
    }
    m_frame1->setGeometry(Twips(f.Frame1));
    m_frame5->setGeometry(Twips(f.Frame5));
    m_frame6->setGeometry(Twips(f.Frame6));
    m_frame4->setGeometry(Twips(f.Frame4));
    m_picture2->setGeometry(Twips(f.Picture2));
    m_cmdSlv->setGeometry(Twips(f.CmdSlv));
    m_cmdSlc->setGeometry(Twips(f.CmdSlc));
    m_picture1->setGeometry(Twips(f.Picture1));
    m_grid1->setGeometry(Twips(f.Grid1));
    m_grid2->setGeometry(Twips(f.Grid2));
}

void ResultQvx::SetResult()
{
    // A blank record in grids that are not filled: titles, "N.D." and the
    // yellow state cells.
    const analysis::MechResult blank;
    CheckGridInputs in{blank, m_in.Texts, m_in.Session.CodeEdition, m_in.Session.DecimalSeparator};
    in.AnalysisKind = 2;
    ShowCheckGrid(*m_grid1, LinearCheckGrid(in));
    in.AnalysisKind = 1;
    ShowCheckGrid(*m_grid2, NonLinearCheckGrid(in));
}

CheckGridInputs ResultQvx::GridInputs() const
{
    return {m_shown.MechResults[static_cast<std::size_t>(CurrentMech())],
            m_in.Texts,
            m_in.Session.CodeEdition,
            m_in.Session.DecimalSeparator,
            m_in.Options.AnalysisKind,
            SlcCheckApplies(m_in.Seismic)};
}

void ResultQvx::ResultLin()
{
    ShowCheckGrid(*m_grid1, LinearCheckGrid(GridInputs()));
}

void ResultQvx::ResultNonLin()
{
    ShowCheckGrid(*m_grid2, NonLinearCheckGrid(GridInputs()));
}

void ResultQvx::LoadKinem(std::int16_t index)
{
    // Only a mechanism of the results is ever read: any other index (a
    // resize while loading, no mechanism at all) shows the placeholders.
    const bool valid = HasMechanism() && index >= 0 && index < m_shown.MechCount;
    m_shown.CurrentMech = valid ? index : static_cast<std::int16_t>(-1);
    SetResult();
    const analysis::MechResult *m =
        valid ? &m_shown.MechResults[static_cast<std::size_t>(index)] : nullptr;
    m_frame6->setTitle(Q(MechanismCaption(m_in.Texts, m_shown.CurrentMech, m ? m->PsiZ : 0.0f)));
    const std::int16_t kind = m_in.Options.AnalysisKind;
    if (valid && (kind == 0 || kind == 1))
        ResultLin();
    if (valid && (kind == 0 || kind == 2))
        ResultNonLin();
    // The grids' columns and frames follow the texts just written; the
    // chart is then drawn at the size that leaves it.
    SettingForm();
    if (valid && (kind == 0 || kind == 2)) {
        DrawChart(ChartState());
    } else {
        m_chart = QImage();
        m_picture2->clear();
    }
    m_picture1->ShowScene();
}

std::int16_t ResultQvx::ChartState() const
{
    // SLC is asked second, so it prevails; neither: 0.
    std::int16_t state = 0;
    if (m_cmdSlv->isChecked())
        state = 1;
    if (m_cmdSlc->isChecked())
        state = 2;
    return state;
}

void ResultQvx::DrawChart(std::int16_t state)
{
    if (CurrentMech() < 0)
        return;
    analysis::MechResult &m = m_shown.MechResults[static_cast<std::size_t>(CurrentMech())];
    const seismic::SpectrumContext ctx =
        seismic::MakeSpectrumContext(m_in.Session, m_in.Seismic, m_in.Options);
    analysis::CapacityChart chart;
    const QSizeF size(m_picture2->width() * TwipsPerPixel, m_picture2->height() * TwipsPerPixel);
    if (!analysis::PrepareCapacityChart(ctx, m, state, chart, m_in.Dialogs) || size.isEmpty()) {
        m_chart = QImage();
        m_picture2->clear();
        return;
    }
    CapacityChartOptions options;
    options.LimitState = state;
    options.Title = m_in.Texts.ResultTexts[25];
    options.DecimalSeparator = m_in.Session.DecimalSeparator;
    m_chart = RenderCapacityChart(chart, options, size, TwipsPerPixel);
    m_picture2->setPixmap(QPixmap::fromImage(m_chart));
}

void ResultQvx::SelectChartState(int state)
{
    if (state != 1 && state != 2)
        return;
    (state == 1 ? m_cmdSlv : m_cmdSlc)->setChecked(true);
    if (m_in.Options.AnalysisKind != 1)
        DrawChart(static_cast<std::int16_t>(state));
}

void ResultQvx::UpdateSteps()
{
    const MechanismSteps steps = StepsEnabled(CurrentMech(), m_shown.MechCount);
    const bool any = HasMechanism();
    for (QAction *a : m_actions) {
        const int id = a->property(IdProperty).toInt();
        if (id == 3307)
            a->setEnabled(steps.Previous);
        else if (id == 3308)
            a->setEnabled(steps.Next);
        else
            a->setEnabled(any);
    }
}

void ResultQvx::Execute(int id)
{
    if (!HasMechanism() || CurrentMech() < 0)
        return;
    const MechanismsCsvInput csv{m_in.Analysis, m_in.Seismic.Design, m_in.Options.AnalysisKind,
                                 m_in.Session.CodeEdition, m_in.Texts};
    const std::string &failure =
        m_in.Texts.MessageTexts.size() > 3 ? m_in.Texts.MessageTexts[3] : std::string();
    switch (id) {
    case 3307:
    case 3308:
        LoadKinem(StepMechanism(CurrentMech(), id == 3307 ? -1 : 1, m_shown.MechCount));
        UpdateSteps();
        break;
    case 3309: {
        ReportVeltora table({m_shown.MechResults[static_cast<std::size_t>(CurrentMech())],
                             m_in.Seismic, m_in.Options.AnalysisKind, m_in.Session, m_in.Texts},
                            this);
        table.exec();
        break;
    }
    case 3310:
        SaveMechanismsCsv(m_in.Dialogs, csv, CurrentMech(), CurrentMech());
        break;
    case 3311:
        SaveMechanismsCsv(m_in.Dialogs, csv, 0, m_shown.MechCount - 1);
        break;
    case 3312:
        model::SavePictureWithDialog(m_in.Dialogs, m_picture1->SceneImage(), "Warning!", failure,
                                     m_in.Texts.Language);
        break;
    case 3313:
        model::SavePictureWithDialog(m_in.Dialogs, m_chart, "Warning!", failure,
                                     m_in.Texts.Language);
        break;
    case 3314:
        ExportCurves();
        break;
    default:
        break;
    }
}

void ResultQvx::ExportCurves()
{
    const model::MsgAnswer answer =
        m_in.Dialogs.Message("Question", "Si vogliono salvare i risultati di tutti i meccanismi?",
                             model::MsgIcon::Question, model::MsgButtons::YesNo);
    if (answer == model::MsgAnswer::Yes) {
        ExportAllCurvesCsv(m_in.Analysis, m_in.Texts, m_in.Dialogs);
        return;
    }
    // The SLV curves of the mechanism on show, whichever button is selected.
    analysis::MechResult &m = m_shown.MechResults[static_cast<std::size_t>(CurrentMech())];
    const seismic::SpectrumContext ctx =
        seismic::MakeSpectrumContext(m_in.Session, m_in.Seismic, m_in.Options);
    analysis::CapacityChart chart;
    if (!analysis::PrepareCapacityChart(ctx, m, 1, chart, m_in.Dialogs))
        return;
    ExportCurvesCsv(chart.WorkSde, chart.WorkSe, m.DCurve, m.ACurve, m_in.Texts, m_in.Dialogs);
}

void ResultQvx::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    SettingForm();
    if (m_loaded)
        LoadKinem(CurrentMech());
}

void ResultQvx::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_told && !HasMechanism()) {
        m_told = true;
        m_in.Dialogs.Message("Veltora", m_in.Texts.ProgressTexts[7], model::MsgIcon::Information);
    }
}

bool ResultQvx::eventFilter(QObject *watched, QEvent *event)
{
    // A click on the chart reloads the whole mechanism.
    if (watched == m_picture2 && event->type() == QEvent::MouseButtonPress) {
        LoadKinem(CurrentMech());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace results
