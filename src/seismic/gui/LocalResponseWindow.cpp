/*
 * Lets the user tune a working ResponseSession with one entry per limit state, 0 for SLV and 1 for
 * SLD, while RslMode in the shared SeismicState names the entry that reading, fitting and plotting
 * act on. A file passes from ApriRSL to LeggiFileRSL, which stores it, and then to DefineRSL,
 * which fits, fills the boxes and redraws. Typing and the step buttons meet in BoxTyped, which
 * writes the session and replots a loaded state. Handlers must therefore set RslMode before they
 * call these methods. Edited values stay in the session until Confirm hands it over.
 */
#include "seismic/gui/LocalResponseWindow.h"

#include "model/Format.h"
#include "model/gui/SavePicture.h"
#include "model/gui/ScreenFit.h"
#include "seismic/gui/SeismicBoxes.h"
#include "seismic/gui/SpectrumPlot.h"
#include "texts/UiTexts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace seismic
{

namespace
{

// The plot, in twips.
constexpr int kPictureWidth = 7800, kPictureHeight = 6120;

QString Q(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

// typing_ stays false through the whole constructor, so the texts set while loading are not taken
// for user edits. The context holds references, so the objects behind it must outlive the window.
LocalResponseWindow::LocalResponseWindow(Context context, QWidget *parent)
    : QDialog(parent), ctx_(context)
{
    english_ = ctx_.Session.UiLanguage == "ENG";
    setWindowTitle(QStringLiteral("RSL"));
    BuildControls();
    NoDefaultButtons(this);

    // Loading sequence.
    SeismicState &s = ctx_.Seismic;
    // Entries 0 to 6 are read without a size check, so the table needs at least seven; entry 3
    // serves both view buttons.
    const std::vector<std::string> &t = ctx_.Texts.RslFormTexts;
    frame1_->setTitle(Q(t[0]));
    note_->setText(Q(t[1]));
    read_[0]->setText(Q(t[2]));
    view_[0]->setText(Q(t[3]));
    view_[1]->setText(Q(t[3]));
    read_[1]->setText(Q(t[4]));
    frame2_->setTitle(Q(t[5]));
    frame3_->setTitle(Q(t[6]));
    LoadResponseSession(s, session_);
    // RslMode must be 0 before Plot, which takes the state to draw from it.
    if (session_.States[0].Current.AllSet()) {
        ShowValues(0);
        s.RslMode = 0;
        Plot(true);
    }
    if (session_.States[1].Current.AllSet())
        ShowValues(1);
    // The step buttons depend on Loaded and not on AllSet, so a state can show its values while
    // its steps are still disabled.
    for (int st = 0; st < 2; ++st)
        for (int k = 0; k < 4; ++k)
            StepButton(st, k)->setEnabled(session_.States[static_cast<std::size_t>(st)].Loaded);
    // A ready state is fitted again on opening. When both are ready, SLD runs second, so its
    // picture and RslMode 1 are what the user finds.
    if (s.RslSlvReady == 1) {
        s.RslMode = 0;
        DefineRSL();
    }
    if (s.RslSldReady == 1) {
        s.RslMode = 1;
        DefineRSL();
    }
    // This must follow the last ShowValues of the loading, because that method restores the flag
    // as it found it.
    typing_ = true;
    model::FixToContents(this, scroll_);
}

void LocalResponseWindow::BuildControls()
{
    picture_ = new QLabel;
    // Plot renders with the same two constants, which keeps image and label in proportion.
    picture_->setFixedSize(TwipsSize(kPictureWidth, kPictureHeight));
    picture_->setAutoFillBackground(true);
    picture_->setStyleSheet(QStringLiteral("background: white; border: 1px solid gray"));

    // The commands: the note on the file, then reading and viewing each
    // state's spectrum.
    frame1_ = new QGroupBox;
    auto *commands = new QGridLayout(frame1_);
    note_ = new QLabel;
    note_->setWordWrap(true);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    note_->setFont(small);
    // It wraps into the width the frame titles below set.
    commands->addWidget(note_, 0, 0, 1, 2);
    for (int st = 0; st < 2; ++st) {
        read_[static_cast<std::size_t>(st)] = new QPushButton;
        view_[static_cast<std::size_t>(st)] = new QPushButton;
        commands->addWidget(read_[static_cast<std::size_t>(st)], st + 1, 0);
        commands->addWidget(view_[static_cast<std::size_t>(st)], st + 1, 1);
        // ApriRSL takes no argument, so the state travels through RslMode, which keeps the new
        // value even when the file dialog is cancelled.
        connect(read_[static_cast<std::size_t>(st)], &QPushButton::clicked, this, [this, st] {
            ctx_.Seismic.RslMode = static_cast<std::int16_t>(st);
            ApriRSL();
        });
        connect(view_[static_cast<std::size_t>(st)], &QPushButton::clicked, this,
                [this, st] { ViewState(st); });
    }

    // S, TB and TC of each state, TB and TC with their steps.
    const char *names[3] = {"S,norm", "TB,norm", "TC,norm"};
    const int boxWidth = fontMetrics().horizontalAdvance(QStringLiteral("000.0000")) + 16;
    for (int st = 0; st < 2; ++st) {
        QGroupBox *f = new QGroupBox;
        (st == 0 ? frame2_ : frame3_) = f;
        auto *rows = new QGridLayout(f);
        for (int r = 0; r < 3; ++r) {
            rows->addWidget(new QLabel(QString::fromLatin1(names[r])), r, 0);
            auto *b = new QLineEdit;
            b->setFixedWidth(boxWidth);
            rows->addWidget(b, r, 1);
            // For TC of SLD this is 1 * 3 + 2 = 5; BoxTyped reverses it with 5 / 3 = 1 and 5 % 3 =
            // 2.
            const int index = st * 3 + r;
            boxes_[static_cast<std::size_t>(index)] = b;
            // textChanged also fires on setText. Step relies on that to reach BoxTyped, and
            // ShowValues has to suppress it.
            connect(b, &QLineEdit::textChanged, this, [this, index] { BoxTyped(index); });
            if (r == 0)
                continue;
            for (int k = 0; k < 2; ++k) {
                auto *p = new QPushButton(QString::fromLatin1(k == 0 ? "<" : ">"));
                rows->addWidget(p, r, 2 + k);
                const int step = (r - 1) * 2 + k; // 0 TB -, 1 TB +, 2 TC -, 3 TC +
                // Four slots per state: the ">" button of TC for SLD has step 3 and lands in slot
                // 1 * 4 + 3 = 7.
                steps_[static_cast<std::size_t>(st * 4 + step)] = p;
                connect(p, &QPushButton::clicked, this, [this, st, step] { Step(st, step); });
            }
        }
        rows->setColumnStretch(4, 1);
    }

    ok_ = new QPushButton(QStringLiteral("OK"));
    // Push buttons in a QDialog are auto-default, so without this Enter in a box could press OK.
    ok_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &LocalResponseWindow::Confirm);
    export_ = new QPushButton;
    export_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    export_->setToolTip(QStringLiteral("Esporta immagine"));
    export_->setAutoDefault(false);
    connect(export_, &QPushButton::clicked, this, &LocalResponseWindow::ExportPicture);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ok_, 3);
    buttons->addWidget(export_, 2);
    auto *column = new QVBoxLayout;
    column->addWidget(frame1_);
    column->addWidget(frame2_);
    column->addWidget(frame3_);
    column->addStretch();
    column->addLayout(buttons);
    auto *contents = new QWidget;
    auto *row = new QHBoxLayout(contents);
    row->addWidget(picture_, 0, Qt::AlignTop);
    row->addLayout(column);
    scroll_ = model::ScrollingContents(this, contents);
}

// Built anew for each call. Design points into the shared state, so the result sees current values
// and must not outlive that state.
SpectrumContext LocalResponseWindow::SpectrumCtx() const
{
    SpectrumContext c;
    c.CodeEdition = ctx_.Session.CodeEdition;
    c.Design = &ctx_.Seismic.Design;
    c.UiLanguage = ctx_.Session.UiLanguage;
    return c;
}

void LocalResponseWindow::ApriRSL()
{
    std::string name = ctx_.Dialogs.OpenFileName("", "File (*.txt)|*.TXT", "*.TXT");
    // An empty name or the bare pattern counts as a cancelled dialog, and nothing is read or
    // refitted.
    if (name.empty() || name == "*.TXT")
        return;
    LeggiFileRSL(name);
}

void LocalResponseWindow::LeggiFileRSL(const std::string &fileName)
{
    std::string name = fileName;
    if (AcceptResponseFileName(name)) {
        const ResponseFileResult file = ReadResponseSpectrumFile(name);
        // An Empty result goes on to be stored like a good one; other faults return before the
        // stored spectrum or the fit is touched.
        if (file.Fault != ResponseFileFault::None && file.Fault != ResponseFileFault::Empty) {
            ctx_.Dialogs.Message("VELTORA", ResponseFileMessage(file, english_),
                                 model::MsgIcon::Warning, model::MsgButtons::Ok);
            return;
        }
        StoreResponseSpectrum(ctx_.Seismic, file, name);
    } else {
        const std::vector<std::string> &m = ctx_.Texts.MessageTexts;
        ctx_.Dialogs.Message("VELTORA", m[0] + "\n" + m[1], model::MsgIcon::Warning,
                             model::MsgButtons::Ok);
    }
    // This also runs after a refused name, and then fits from what the shared state already holds.
    DefineRSL();
}

void LocalResponseWindow::DefineRSL()
{
    const int st = ResponseStateOf(ctx_.Seismic.RslMode);
    // Taken before the fit, which receives session_ and can change Loaded; the step buttons are
    // enabled only on the change from false to true.
    const bool wasLoaded = session_.States[static_cast<std::size_t>(st)].Loaded;
    // The qualifier is needed because the plain name would find this member function and not the
    // fitting function of the namespace.
    const FitStatus status = seismic::DefineRSL(SpectrumCtx(), ctx_.Seismic, session_);
    // The message does not end the method: the values and the picture are still refreshed below.
    if (status == FitStatus::NoSiteAction)
        ctx_.Dialogs.Message("VELTORA", NoSiteActionMessage(st, english_), model::MsgIcon::Warning,
                             model::MsgButtons::Ok);
    if (!wasLoaded && session_.States[static_cast<std::size_t>(st)].Loaded)
        for (int k = 0; k < 4; ++k)
            StepButton(st, k)->setEnabled(true);
    ShowValues(st);
    Plot();
}

void LocalResponseWindow::ShowValues(int st)
{
    const ResponseShape &v = session_.States[static_cast<std::size_t>(st)].Current;
    // Without the pause each setText would run BoxTyped, replot, and store the rounded text: a TB
    // of 0.1234 would come back as 0.123. The old flag is restored, not set to true, because the
    // constructor calls this with typing still off.
    const bool typing = typing_;
    typing_ = false;
    Box(st * 3 + 0)->setText(Q(model::FormatDot(v.S, "0.000")));
    Box(st * 3 + 1)->setText(Q(model::FormatDot(v.TB, "0.000")));
    Box(st * 3 + 2)->setText(Q(model::FormatDot(v.TC, "0.000")));
    typing_ = typing;
}

void LocalResponseWindow::Plot(bool lastRead)
{
    SeismicState &s = ctx_.Seismic;
    const int st = ResponseStateOf(s.RslMode);
    BuildResponseCurves(SpectrumCtx(), s, session_, curves_);
    // The first picture of the opening shows the spectrum read last; every
    // later one, the ready states' pictures of the opening included, shows
    // the spectrum of the state named in its title.
    const bool last = lastRead && !s.RslLastPeriods.empty();
    const std::vector<float> &t = last ? s.RslLastPeriods : ResponsePeriods(s, st);
    const std::vector<float> &v = last ? s.RslLastValues : ResponseValues(s, st);
    plottedPeriods_ = t;
    plottedState_ = st;
    SpectrumPlotData d;
    d.Periods1 = t;
    d.Values1 = v;
    d.Periods2 = curves_.FitPeriods;
    d.Values2 = curves_.FitValues;
    d.Periods3 = curves_.SitePeriods;
    d.Values3 = curves_.SiteValues;
    d.Margin = 600.0f;
    d.Labels = true;
    d.DrawStyle = 0;
    d.RslMode = static_cast<std::int16_t>(st);
    d.CodeEdition = ctx_.Session.CodeEdition;
    d.DecimalSeparator = ctx_.Session.DecimalSeparator;
    // The image is kept beside the label so that ExportPicture can save the last rendering even
    // after ViewState has cleared the label.
    image_ = RenderSpectra(d, QSizeF(kPictureWidth, kPictureHeight));
    picture_->setPixmap(QPixmap::fromImage(image_));
}

void LocalResponseWindow::BoxTyped(int index)
{
    if (!typing_)
        return;
    const int st = index / 3;
    // The edited box decides the state, so the picture switches to the state being typed in.
    ctx_.Seismic.RslMode = static_cast<std::int16_t>(st);
    ResponseShape &v = session_.States[static_cast<std::size_t>(st)].Current;
    // Boxes are written with FormatDot and read with ParseDot, so they use a dot whatever the
    // session's decimal separator is.
    const float value = model::ParseDot(Box(index)->text().toStdString());
    switch (index % 3) {
    case 0:
        v.S = value;
        break;
    case 1:
        v.TB = value;
        break;
    default:
        v.TC = value;
        break;
    }
    // Until the state is loaded the value is only stored, without a new picture.
    if (session_.States[static_cast<std::size_t>(st)].Loaded)
        Plot();
}

void LocalResponseWindow::Step(int st, int step)
{
    const ResponseShape &v = session_.States[static_cast<std::size_t>(st)].Current;
    // Steps 0 and 1 act on TB, 2 and 3 on TC, and even steps go down. Step 3 with TC at 0.500
    // gives 0.510.
    const float current = step < 2 ? v.TB : v.TC;
    const float next = current + (step % 2 == 0 ? -0.01f : 0.01f);
    // Only the text is set here; BoxTyped then stores the value and replots. Passing through three
    // decimals also keeps float errors from adding up over many clicks.
    Box(st * 3 + (step < 2 ? 1 : 2))->setText(Q(model::FormatDot(next, "0.000")));
}

void LocalResponseWindow::ViewState(int st)
{
    SeismicState &s = ctx_.Seismic;
    s.RslMode = static_cast<std::int16_t>(st);
    // Cleared first, so that answering No leaves an empty picture and not the one of the other
    // state.
    picture_->clear();
    if ((st == 0 ? s.RslSlvReady : s.RslSldReady) != 0) {
        Plot();
        return;
    }
    if (ctx_.Dialogs.Message("Veltora", ctx_.Texts.MessageTexts[2], model::MsgIcon::Question,
                             model::MsgButtons::YesNo) == model::MsgAnswer::Yes) {
        ApriRSL();
        session_.States[static_cast<std::size_t>(st)].Loaded = true;
    }
}

void LocalResponseWindow::Confirm()
{
    typing_ = false;
    // The shared state must be written before accept, since the caller carries on with it once the
    // dialog closes.
    ConfirmResponse(ctx_.Seismic, session_);
    accept();
}

void LocalResponseWindow::ExportPicture()
{
    model::SavePictureWithDialog(ctx_.Dialogs, image_, "Veltora", ctx_.Texts.MessageTexts[3],
                                 ctx_.Texts.Language);
}

} // namespace seismic
