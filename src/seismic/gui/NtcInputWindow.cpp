/*
 * Edits the working block NtcInputWork in a dialog that serves two kinds, Ntc2008 and Ntc2018, and
 * hands it to a confirm function only when Save's checks pass. OpenSequence loads or resets the
 * block, fills the boxes and runs the same choice handlers as a click. A chosen category or use
 * class goes through Recompute, which updates the hazard record given by SiteRecord, and then
 * AfterRecompute, which copies the parameters and may redraw. Typed text goes through ValidateBox,
 * and Save, ChooseSite and ImportRsl first take text still pending. Memory.NuovaZona carries the
 * site's status between visits and is checked on saving.
 */
#include "seismic/gui/NtcInputWindow.h"

#include "hazard/gui/SiteDialog.h"
#include "model/Format.h"
#include "model/ModelState.h"
#include "model/gui/ScreenFit.h"
#include "model/gui/TypedBoxes.h"
#include "seismic/DesignSpectrum.h"
#include "seismic/NtcInput.h"
#include "seismic/SeismicDefaults.h"
#include "seismic/SeismicSync.h"
#include "seismic/WallBuilding.h"
#include "seismic/gui/LocalResponseWindow.h"
#include "seismic/gui/SeismicBoxes.h"
#include "seismic/gui/SpectrumPlot.h"
#include "texts/UiTexts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace seismic
{

namespace
{

// The design-spectrum picture, twips.
constexpr int kPictureWidth = 10215, kPictureHeight = 3855;

QString Q(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

// Wraps the site dialog and the hazard update as function objects. The window reaches them only
// through its context and tests each before use, so either may be left empty.
SiteCalls ProgramSiteCalls(QWidget *parent, bool english)
{
    SiteCalls calls;
    // The parent pointer is captured by value, so the parent must still exist whenever Show is
    // called.
    calls.Show = [parent, english](hazard::SiteHazardRecord &record, std::int32_t &zone) {
        hazard::_HazardSite_Show(record, zone, parent, english);
    };
    calls.Update = [](hazard::SiteHazardRecord &record, std::int32_t soil, std::int32_t topo) {
        return hazard::_HazardSite_Update(record, soil, topo);
    };
    return calls;
}

// The controls must exist before OpenSequence fills them, and the window is fitted last because
// the captions decide how large the frames become. The context is moved into ctx_, so the body
// must not read the parameter.
NtcInputWindow::NtcInputWindow(Context context, NtcWindowKind kind, QWidget *parent)
    : QDialog(parent), ctx_(std::move(context)), kind_(kind)
{
    english_ = ctx_.Session.UiLanguage == "ENG";
    setWindowTitle(QStringLiteral("Parametri sismici"));
    // setWindowFlags replaces the whole set, so Qt::Dialog has to be given again along with the
    // hints.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    BuildControls();
    NoDefaultButtons(this);
    OpenSequence();
    model::FixToContents(this, scroll_);
}

NtcInputWindow::~NtcInputWindow() = default;

// Here -1 locks the box and any other value frees it.
void NtcInputWindow::LockedText(QLineEdit *box, std::int16_t value)
{
    LockBox(box, value == -1);
}

// The number is used directly as the index, so slot 0 stays unused. Numbers outside 1 to 8 give
// null, which callers passing a variable number must expect.
QLineEdit *NtcInputWindow::Box(int number) const
{
    if (number < 1 || number > 8)
        return nullptr;
    return boxes_[static_cast<std::size_t>(number)];
}

void NtcInputWindow::BuildControls()
{
    const bool old = kind_ == NtcWindowKind::Ntc2008;
    // The descriptions in a smaller font, each in a column as wide as the
    // given number of its average characters: it wraps onto as many lines
    // as its language needs, and the frames grow with it.
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    // Column widths are counted in average characters of the small font: at 5 pixels each, 40
    // characters make a column of 200.
    const int smallChar = QFontMetrics(small).averageCharWidth();
    auto description = [&small, smallChar](int characters) {
        auto *l = new QLabel;
        l->setFont(small);
        l->setWordWrap(true);
        l->setFixedWidth(characters * smallChar);
        return l;
    };
    auto rightLabel = [](const QString &text) {
        auto *l = new QLabel(text);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    // Wide enough for the longest number a box shows ("16.20", "0.200").
    const int boxWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000.000")) + 16;
    // Must exist before the first call of the box lambda below, which registers boxes with it.
    typed_ = new model::TypedBoxes(this);
    auto box = [this, boxWidth](int number) {
        auto *b = new QLineEdit;
        b->setFixedWidth(boxWidth);
        boxes_[static_cast<std::size_t>(number)] = b;
        // Boxes 6 and 8 show derived values and are locked by OpenSequence, so there is no typing
        // to validate in them.
        if (number != 6 && number != 8)
            typed_->Add(b, model::TypedBoxes::When::EnterOrLeave,
                        [this, number] { return ValidateBox(number); });
        return b;
    };
    // Option buttons, each beside its description.
    auto options = [this](QGroupBox *frame, auto &buttons, auto &labels, const QStringList &names,
                          int characters, auto &&make) {
        auto *grid = new QGridLayout(frame);
        grid->setColumnStretch(2, 1);
        auto *group = new QButtonGroup(this);
        for (int k = 0; k < names.size(); ++k) {
            auto *r = new QRadioButton(names[k]);
            group->addButton(r, k);
            buttons[static_cast<std::size_t>(k)] = r;
            QLabel *l = make(characters);
            labels[static_cast<std::size_t>(k)] = l;
            grid->addWidget(r, k, 0);
            grid->addWidget(l, k, 1);
        }
        grid->setRowStretch(static_cast<int>(names.size()), 1);
        return group;
    };

    // Subsoil category.
    frame3_ = new QGroupBox;
    // idClicked reports user clicks and not setChecked, so code that selects a button has to call
    // the handler itself.
    connect(options(frame3_, soil_, soilLabels_, {"A", "B", "C", "D", "E"}, 40, description),
            &QButtonGroup::idClicked, this, &NtcInputWindow::SoilChosen);

    // Topographic category.
    frame4_ = new QGroupBox;
    connect(options(frame4_, topo_, topoLabels_, {"T1", "T2", "T3", "T4"}, 40, description),
            &QButtonGroup::idClicked, this, &NtcInputWindow::TopoChosen);

    // Use class.
    frame1_ = new QGroupBox;
    connect(options(frame1_, use_, useLabels_, {"I", "II", "III", "IV"}, 60, description),
            &QButtonGroup::idClicked, this, &NtcInputWindow::UseChosen);

    // Building properties: labels end where their boxes begin.
    frame2_ = new QGroupBox;
    auto *building = new QGridLayout(frame2_);
    check1_ = new QCheckBox(QStringLiteral("T1 Auto (*)"));
    check1_->setToolTip(QStringLiteral(
        "Modalità automatica di calcolo del periodo proprio di vibrare della struttura"));
    // clicked is likewise silent on setChecked, which is why OpenSequence calls the handler after
    // setting the box.
    connect(check1_, &QCheckBox::clicked, this, &NtcInputWindow::PeriodAutoClicked);
    building->addWidget(check1_, 0, 0);
    QLabel *periodLabel = rightLabel(QStringLiteral("T1 [sec]:"));
    periodLabel->setToolTip(QStringLiteral("Periodo proprio della struttura"));
    building->addWidget(periodLabel, 0, 1);
    building->addWidget(box(4), 0, 2);
    check2_ = new QCheckBox(QStringLiteral("γ"));
    connect(check2_, &QCheckBox::clicked, this, &NtcInputWindow::GammaAutoClicked);
    auto *gammaAuto = new QHBoxLayout;
    gammaAuto->addWidget(check2_);
    auto *autoLabel = new QLabel(QStringLiteral("Auto"));
    autoLabel->setToolTip(
        QStringLiteral("Modalità automatica di calcolo del fattor di partecipazione modale"));
    gammaAuto->addWidget(autoLabel);
    gammaAuto->addStretch();
    building->addLayout(gammaAuto, 1, 0);
    QLabel *gammaLabel = rightLabel(QStringLiteral("γ [-] :"));
    gammaLabel->setToolTip(QStringLiteral("Coefficiente di partecipazione modale"));
    building->addWidget(gammaLabel, 1, 1);
    building->addWidget(box(2), 1, 2);
    commandH_ = new QPushButton(QStringLiteral("Calcola H"));
    connect(commandH_, &QPushButton::clicked, this, &NtcInputWindow::CalcolaH);
    building->addWidget(commandH_, 2, 0, Qt::AlignLeft);
    QLabel *heightLabel = rightLabel(QStringLiteral("H [m]:"));
    heightLabel->setToolTip(QStringLiteral("Altezza dell'edificio"));
    building->addWidget(heightLabel, 2, 1);
    building->addWidget(box(1), 2, 2);
    label20_ = rightLabel({});
    label20_->setToolTip(QStringLiteral("Numero di piani dell'edificio"));
    building->addWidget(label20_, 3, 0, 1, 2);
    building->addWidget(box(6), 3, 2);
    label8_ = rightLabel({});
    label8_->setToolTip(QStringLiteral("Vita nominale dell'edificio"));
    building->addWidget(label8_, 4, 0, 1, 2);
    building->addWidget(box(3), 4, 2);
    // The note wraps into the width of the frame.
    auto *note = new QLabel;
    note->setFont(small);
    note->setWordWrap(true);
    note->setText(
        QStringLiteral("(*) T1 Auto solo per DM2008, per il DM 2018 impostare manualmente"));
    building->addWidget(note, 5, 0, 1, 3);
    building->setRowStretch(6, 1);

    // Behaviour factors.
    frame6_ = new QGroupBox;
    auto *factors = new QGridLayout(frame6_);
    const QString factorTip = QStringLiteral("Fattore di struttura");
    const char *factorNames[3] = {"q SLV:", "q SLD:", "ξ :"};
    // Maps rows to box numbers: the second row is box 7, and box 8 below it shows the damping
    // derived from box 7.
    const int factorBoxes[3] = {5, 7, 8};
    for (int r = 0; r < 3; ++r) {
        auto *l = new QLabel(QString::fromUtf8(factorNames[r]));
        l->setToolTip(factorTip);
        factors->addWidget(l, r, 0);
        factors->addWidget(box(factorBoxes[r]), r, 1, Qt::AlignLeft);
    }
    factors->setColumnStretch(1, 1);

    // Seismic zone.
    frame5_ = new QGroupBox;
    auto *zone = new QVBoxLayout(frame5_);
    command1_ = new QPushButton;
    connect(command1_, &QPushButton::clicked, this, &NtcInputWindow::ChooseSite);
    checkbutton_ = new QPushButton(QStringLiteral("Vedi Spettro Progetto"));
    checkbutton_->setCheckable(true);
    connect(checkbutton_, &QPushButton::clicked, this, &NtcInputWindow::ToggleSpectrum);
    command4_ = new QPushButton;
    connect(command4_, &QPushButton::clicked, this, &NtcInputWindow::Save);
    // Below the frames: the spectrum toggle (NTC 2008) or the save button
    // under the building frame, the OK or cancel button under the right-hand
    // column.
    QPushButton *belowBuilding = nullptr, *belowRight = nullptr;
    // check3_ and importRsl_ are created only for Ntc2008 and cancel_ only for the other kind, so
    // code that uses them must know the kind or test for null.
    if (old) {
        check3_ = new QCheckBox;
        connect(check3_, &QCheckBox::clicked, this, &NtcInputWindow::LocalResponseClicked);
        zone->addWidget(check3_);
        importRsl_ = new QPushButton;
        connect(importRsl_, &QPushButton::clicked, this, &NtcInputWindow::ImportRsl);
        zone->addWidget(importRsl_);
        zone->addWidget(command1_);
        belowBuilding = checkbutton_;
        belowRight = command4_;
    } else {
        zone->addWidget(command1_);
        zone->addWidget(checkbutton_);
        cancel_ = new QPushButton;
        connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
        belowBuilding = command4_;
        belowRight = cancel_;
    }
    zone->addStretch();
    // Enter is what takes the text of a box, so it must not press this button as well.
    command4_->setDefault(false);
    command4_->setAutoDefault(false);
    // Save / OK takes the box left for it; cancel drops it.
    typed_->AddButton(command4_);
    if (cancel_ != nullptr)
        typed_->AddButton(cancel_);

    // The design spectra, out of sight until the toggle shows them.
    frameg_ = new QGroupBox;
    picture_ = new QLabel;
    picture_->setFixedSize(TwipsSize(kPictureWidth, kPictureHeight));
    picture_->setAutoFillBackground(true);
    picture_->setStyleSheet(QStringLiteral("background: white"));
    (new QVBoxLayout(frameg_))->addWidget(picture_, 0, Qt::AlignCenter);
    // An explicitly hidden child stays hidden when its window is shown, so the frame waits for
    // ToggleSpectrum.
    frameg_->hide();

    auto *right = new QVBoxLayout;
    right->addWidget(frame6_);
    right->addWidget(frame5_, 1);
    auto *contents = new QWidget;
    auto *grid = new QGridLayout(contents);
    grid->addWidget(frame3_, 0, 0);
    grid->addWidget(frame1_, 0, 1, 1, 2);
    grid->addWidget(frame4_, 1, 0, 2, 1);
    grid->addWidget(frame2_, 1, 1);
    grid->addLayout(right, 1, 2);
    grid->addWidget(belowBuilding, 2, 1, Qt::AlignBottom);
    grid->addWidget(belowRight, 2, 2, Qt::AlignBottom);
    grid->addWidget(frameg_, 3, 0, 1, 3);
    scroll_ = model::ScrollingContents(this, contents);
}

// Titles and descriptions share one table: soils use entries 1 to 5, topography 7 to 10 and use
// classes 12 to 15. Soil E, with k = 4, reads entry 5. Nothing checks the size, so the table must
// reach entry 23.
void NtcInputWindow::SetCaptions()
{
    const std::vector<std::string> &t = ctx_.Texts.NtcFormTexts;
    frame3_->setTitle(Q(t[0]));
    for (int k = 0; k < 5; ++k)
        soilLabels_[static_cast<std::size_t>(k)]->setText(Q(t[static_cast<std::size_t>(1 + k)]));
    frame4_->setTitle(Q(t[6]));
    for (int k = 0; k < 4; ++k)
        topoLabels_[static_cast<std::size_t>(k)]->setText(Q(t[static_cast<std::size_t>(7 + k)]));
    frame1_->setTitle(Q(t[11]));
    for (int k = 0; k < 4; ++k)
        useLabels_[static_cast<std::size_t>(k)]->setText(Q(t[static_cast<std::size_t>(12 + k)]));
    frame2_->setTitle(Q(t[16]));
    label20_->setText(Q(t[17]));
    label8_->setText(Q(t[18]));
    frame5_->setTitle(Q(t[19]));
    command1_->setText(Q(t[22]));
    frame6_->setTitle(Q(t[23]));
    if (kind_ == NtcWindowKind::Ntc2008) {
        check3_->setText(Q(t[20]));
        importRsl_->setText(Q(t[21]));
        command4_->setText(QStringLiteral("OK"));
    } else {
        command4_->setText(Q(ctx_.Texts.SaveCaption));
        cancel_->setText(Q(ctx_.Texts.CancelCaption));
    }
}

// Writes with the session's decimal separator, the same one ReadBox parses with, so a number shown
// here can be read back.
QString NtcInputWindow::Shown(double value, const char *pattern) const
{
    return ShownNumber(value, pattern, ctx_.Session.DecimalSeparator);
}

bool NtcInputWindow::ReadBox(int number, double &value) const
{
    return model::ParseTypedNumber(Box(number)->text().toStdString(), ctx_.Session.DecimalSeparator,
                                   value);
}

// Ntc2008 edits a separate record that reaches NtcInputWork only when Recompute copies it; for
// Ntc2018 the returned record is already the one in the block.
hazard::SiteHazardRecord &NtcInputWindow::SiteRecord()
{
    return kind_ == NtcWindowKind::Ntc2008 ? ctx_.Seismic.Ntc08HazardWork
                                           : ctx_.Seismic.NtcInputWork.Hazard;
}

void NtcInputWindow::OpenSequence()
{
    SeismicState &s = ctx_.Seismic;
    NtcSeismicBlock &w = s.NtcInputWork;
    const bool old = kind_ == NtcWindowKind::Ntc2008;
    if (s.NtcActive == -1) {
        // Editing works on this copy, so the stored input stays as it was until Save.
        w = s.NtcInput;
        if (old) {
            s.Ntc08HazardWork = s.NtcInput.Hazard;
            w.T1 = s.Design.T1;
        }
        // A confirmed input holds its site: a refusal left by an earlier
        // visit without input must not block this one.
        if (ctx_.Memory.NuovaZona < 0)
            ctx_.Memory.NuovaZona = 0;
    } else {
        ResetSeismicData(s, ctx_.Wall, ctx_.Session.ProgramFolder);
        if (old)
            s.Ntc08HazardWork = w.Hazard;
        // -2 means that no site has been chosen yet; ImportRsl asks for one when it finds a value
        // below -1.
        ctx_.Memory.NuovaZona = -2;
    }
    // For Ntc2018 the toggle starts disabled, and DrawSpectra enables it once there is a picture.
    checkbutton_->setEnabled(old && ctx_.Memory.NuovaZona >= -1);
    SetCaptions();
    if (old) {
        check3_->setChecked(w.RslActive == 1);
        // The handler reads the check box and writes RslActive from it, so the box must be set
        // first.
        LocalResponseClicked();
    }

    // N, and an H the user did not give, are the wall's as it is now, as the
    // analysis takes them.
    FollowWall(w, ctx_.Wall);
    if (!old && w.BuildingHeight <= 0.0f)
        w.BuildingHeight = WallTopHeight(ctx_.Wall);
    Box(1)->setText(Shown(w.BuildingHeight, "0.00"));
    if (w.GammaAuto == 1)
        w.Gamma = AutoGamma(w.StoreyCount);
    Box(2)->setText(Shown(w.Gamma, "0.000"));
    Box(3)->setText(Shown(old ? w.Legacy.VN() : w.Hazard.VN(), "0"));
    const float period = w.T1Auto == 1 ? AutoPeriod(s.PeriodCoefficient, w.BuildingHeight) : w.T1;
    Box(4)->setText(Shown(period, "0.000"));
    double shownPeriod = 0;
    // T1 is read back from the text so that the block holds what the user sees. A period of 0.0004
    // shows as 0.000, fails the test and becomes 0.001, which keeps T1 above zero.
    if (!ReadBox(4, shownPeriod) || shownPeriod < 0.001) {
        Box(4)->setText(Shown(0.001, "0.000"));
        shownPeriod = 0.001;
    }
    w.T1 = static_cast<float>(shownPeriod);
    Box(5)->setText(Shown(w.QSlv, "0.00"));
    Box(6)->setText(Shown(w.StoreyCount, "0"));
    LockedText(Box(6), -1);
    // Zero is replaced before the box is filled and before the damping is derived from it.
    if (w.QSld == 0.0f)
        w.QSld = 1.0f;
    Box(7)->setText(Shown(w.QSld, "0.00"));
    // Depends on the session's code edition and not on kind_.
    Box(7)->setEnabled(ctx_.Session.CodeEdition != "NTC08");
    w.XiSld = DampingOfQ(w.QSld);
    if (!old)
        w.XiSlv = DampingOfQ(w.QSlv);
    Box(8)->setText(Shown(w.XiSld, "0.00"));
    LockedText(Box(8), -1);

    // The handler runs only if the check box disagrees with the stored flag. It then locks the
    // period box and lets the period follow the height.
    if (check1_->isChecked() != (w.T1Auto == 1)) {
        check1_->setChecked(w.T1Auto == 1);
        PeriodAutoClicked();
    }
    // With automatic gamma the handler locks the box and rewrites it with two decimals in place of
    // the three shown above.
    if (check2_->isChecked() != (w.GammaAuto == 1)) {
        check2_->setChecked(w.GammaAuto == 1);
        GammaAutoClicked();
    }
    if (old) {
        check3_->setChecked(w.RslActive == 1);
        LocalResponseClicked();
    }
    // The stored categories, each with its choice action.
    const int soil = std::clamp<int>(w.SoilCategory, 1, 5) - 1;
    const int topo = std::clamp<int>(w.TopoCategory, 1, 4) - 1;
    const int use = std::clamp<int>(w.UseClass, 1, 4) - 1;
    soil_[static_cast<std::size_t>(soil)]->setChecked(true);
    SoilChosen(soil);
    topo_[static_cast<std::size_t>(topo)]->setChecked(true);
    TopoChosen(topo);
    use_[static_cast<std::size_t>(use)]->setChecked(true);
    UseChosen(use);
    if (old && w.RslActive == 0)
        importRsl_->setEnabled(false);
    w.TE = NtcSoilTE(w.SoilCategory - 1);
    w.TF = NtcTF;
}

void NtcInputWindow::Recompute()
{
    NtcSeismicBlock &w = ctx_.Seismic.NtcInputWork;
    // The update takes zero-based categories, so a stored soil category of 3 is passed as 2.
    // Callers must store the new category first, because it is read from the block here.
    if (ctx_.Site.Update)
        ctx_.Site.Update(SiteRecord(), w.SoilCategory - 1, w.TopoCategory - 1);
    // Brings the block's hazard record back in step with the separate Ntc2008 one, even if there
    // is no Update function.
    if (kind_ == NtcWindowKind::Ntc2008)
        w.Hazard = ctx_.Seismic.Ntc08HazardWork;
}

void NtcInputWindow::AfterRecompute()
{
    // The parameters have to be copied before drawing, because the spectra are built from the
    // shared state.
    CopyHazardParams(ctx_.Seismic);
    // Ntc2018 redraws on each change, Ntc2008 only if a confirmed input already exists.
    if (kind_ == NtcWindowKind::Ntc2018 || ctx_.Seismic.NtcActive == -1)
        DrawSpectra();
}

void NtcInputWindow::SoilChosen(int k)
{
    NtcSeismicBlock &w = ctx_.Seismic.NtcInputWork;
    // For soil C, k is 2 and the stored category 3. The category and both periods are set before
    // the recomputation and redraw that use them.
    w.SoilCategory = static_cast<std::int16_t>(k + 1);
    w.TE = NtcSoilTE(k);
    w.TF = NtcTF;
    Recompute();
    AfterRecompute();
}

void NtcInputWindow::TopoChosen(int k)
{
    ctx_.Seismic.NtcInputWork.TopoCategory = static_cast<std::int16_t>(k + 1);
    Recompute();
    AfterRecompute();
}

void NtcInputWindow::UseChosen(int k)
{
    NtcSeismicBlock &w = ctx_.Seismic.NtcInputWork;
    const double cu = UseCoefficientOf(k);
    // The coefficient must be in the record before Recompute updates the hazard from it. Ntc2008
    // keeps a second copy in Legacy.
    SiteRecord().SetCU(cu);
    if (kind_ == NtcWindowKind::Ntc2008)
        w.Legacy.SetCU(cu);
    w.UseClass = static_cast<std::int16_t>(k + 1);
    Recompute();
    AfterRecompute();
}

void NtcInputWindow::PeriodAutoClicked()
{
    NtcSeismicBlock &w = ctx_.Seismic.NtcInputWork;
    LockedText(Box(4), check1_->isChecked() ? -1 : 0);
    // The flag is stored before the call below, so that FollowHeight works with the new mode.
    w.T1Auto = check1_->isChecked() ? 1 : 0;
    PeriodFollowsHeight();
}

void NtcInputWindow::PeriodFollowsHeight()
{
    NtcSeismicBlock &w = ctx_.Seismic.NtcInputWork;
    // A false result means the period did not follow the height, and the text in the box is left
    // alone.
    if (!FollowHeight(w, ctx_.Seismic.PeriodCoefficient))
        return;
    Box(4)->setText(Shown(w.T1, "0.000"));
    // The text now comes from the program, so no typed entry of this box is left to validate.
    typed_->Forget(Box(4));
}

void NtcInputWindow::GammaAutoClicked()
{
    NtcSeismicBlock &w = ctx_.Seismic.NtcInputWork;
    if (check2_->isChecked()) {
        LockedText(Box(2), -1);
        Box(2)->setText(Shown(AutoGamma(w.StoreyCount), "0.00"));
    } else {
        // Only the lock is lifted; the automatic value stays in the box as a starting point for
        // typing.
        LockedText(Box(2), 0);
    }
    w.GammaAuto = check2_->isChecked() ? 1 : 0;
}

// Uses widgets that exist only for Ntc2008, so it must not be called for the other kind.
void NtcInputWindow::LocalResponseClicked()
{
    const bool on = check3_->isChecked();
    ctx_.Seismic.NtcInputWork.RslActive = on ? 1 : 0;
    importRsl_->setEnabled(on);
}

// Takes the text of one box into the working block. It returns false when the text was refused and
// replaced by a fallback, which makes Save keep the window open. Boxes without typed input count
// as accepted.
bool NtcInputWindow::ValidateBox(int number)
{
    if (number < 1 || number > 8 || number == 6 || number == 8)
        return true;
    // Done before a warning can open and move the focus, so that this box is no longer pending at
    // that moment.
    typed_->Forget(Box(number));
    SeismicState &s = ctx_.Seismic;
    NtcSeismicBlock &w = s.NtcInputWork;
    const bool old = kind_ == NtcWindowKind::Ntc2008;
    double v = 0;
    bool ok = ReadBox(number, v);
    auto warn = [this] {
        ctx_.Dialogs.Message("Veltora", ctx_.Texts.InputWarningTexts[0], model::MsgIcon::Warning,
                             model::MsgButtons::Ok);
    };
    // A valid text is shown with the box's pattern and stored as shown.
    auto take = [&](const char *pattern, float &field) {
        Box(number)->setText(Shown(v, pattern));
        field = RoundedAs(v, pattern);
    };
    bool accepted = true;
    // Touches only the text and the result; a field that must follow the fallback is set by the
    // case itself, as for box 7.
    auto reset = [&](double value, const char *pattern) {
        warn();
        Box(number)->setText(Shown(value, pattern));
        accepted = false;
    };
    switch (number) {
    case 1:
        // A height of 0 or less would make the automatic period fail later.
        if (ok && v > 0.0) {
            take("0.00", w.BuildingHeight);
            // Marks the height as the user's own, so that FollowWall does not replace it on the
            // next opening.
            w.HeightByUser = true;
        } else {
            reset(0.01, "0.000");
        }
        PeriodFollowsHeight();
        break;
    case 2:
        if (ok)
            take("0.00", w.Gamma);
        else
            reset(0.01, "0.00");
        break;
    case 3:
        if (ok) {
            Box(3)->setText(Shown(v, "0.00"));
            const double vn = RoundedAs(v, "0.00");
            // The value goes into the site record and the hazard is recomputed below, after a
            // refused text too. The fallback shown is 50 for Ntc2018 and 0.01 for Ntc2008.
            SiteRecord().SetVN(vn);
            if (old)
                w.VN = static_cast<float>(vn);
        } else {
            reset(old ? 0.01 : 50.0, "0.00");
        }
        Recompute();
        break;
    case 4:
        if (ok)
            take("0.000", w.T1);
        else
            reset(0.01, "0.000");
        break;
    case 5:
        // Zero and negative factors are refused along with unreadable text.
        if (ok && v > 0.0)
            take("0.00", w.QSlv);
        else
            reset(0.01, "0.00");
        if (old)
            DrawSpectra();
        else
            w.XiSlv = DampingOfQ(w.QSlv);
        break;
    case 7:
        // Only Ntc2018 has the upper limit. The cast matters at the edge: 1.51 as a double lies
        // slightly above 1.51f and would be refused, while as a float it equals the limit and
        // passes. 1.52 is refused either way.
        ok = ok && v > 0.0 && (old || static_cast<float>(v) <= 1.51f);
        if (ok) {
            take("0.00", w.QSld);
        } else {
            reset(1.0, "0.00");
            w.QSld = 1.0f;
        }
        // Derived after both branches, so the damping in box 8 matches the factor shown even when
        // the fallback of 1 was taken.
        w.XiSld = DampingOfQ(w.QSld);
        Box(8)->setText(Shown(w.XiSld, "0.00"));
        if (!old || s.NtcActive == -1)
            DrawSpectra();
        break;
    default:
        break;
    }
    return accepted;
}

void NtcInputWindow::CalcolaH()
{
    const model::WallModel &wall = ctx_.Wall;
    if (wall.PanelCount <= 0)
        return; // no storey to measure: H stays as typed
    NtcSeismicBlock &w = ctx_.Seismic.NtcInputWork;
    float h = WallTopHeight(wall);
    // The gable is offered only for roof kind 2. A wall top at 6.00 with a gable of 1.50 gives
    // 7.50 if the user agrees.
    if (wall.RoofKind == 2 &&
        ctx_.Dialogs.Message("Question", "Considera anche l'altezza del colmo del timpano?",
                             model::MsgIcon::Question,
                             model::MsgButtons::YesNo) == model::MsgAnswer::Yes)
        h += wall.GablePanel.Height;
    w.BuildingHeight = h;
    // A measured height counts as given by the user, so later changes of the wall do not overwrite
    // it on opening.
    w.HeightByUser = true;
    Box(1)->setText(Shown(h, "0.00"));
    typed_->Forget(Box(1));
    PeriodFollowsHeight();
}

// Runs the site dialog on a scratch record, so that leaving it without a site keeps the site data
// of the block.
void NtcInputWindow::ChooseSite()
{
    // Takes pending text first, so that the VN read below has been validated or replaced by its
    // fallback.
    typed_->TakeTyped();
    SeismicState &s = ctx_.Seismic;
    NtcSeismicBlock &w = s.NtcInputWork;
    const bool old = kind_ == NtcWindowKind::Ntc2008;
    double typedVn = 0;
    ReadBox(3, typedVn);
    hazard::SiteHazardRecord scratch = old ? hazard::SiteHazardRecord{} : w.Hazard;
    scratch.SetVN(static_cast<float>(typedVn));
    if (old) {
        scratch.SetCU(s.Ntc08HazardWork.CU());
        // VR is the product of VN and CU: 50 with a coefficient of 1.5 gives 75.
        scratch.SetVR(s.Ntc08HazardWork.VN() * s.Ntc08HazardWork.CU());
    } else {
        scratch.SetVR(w.Hazard.VN() * w.Hazard.CU());
    }
    const std::int32_t before = ctx_.Memory.NuovaZona;
    // The zone keeps this value unless Show changes it. From -2 the choice counts as abandoned,
    // from 1 it counts as made.
    std::int32_t zone = old ? -2 : 1;
    ctx_.Memory.NuovaZona = zone;
    if (ctx_.Site.Show)
        ctx_.Site.Show(scratch, zone);
    ctx_.Memory.NuovaZona = zone;
    if (ctx_.Site.Update)
        ctx_.Site.Update(scratch, w.SoilCategory - 1, w.TopoCategory - 1);
    if (zone > -1) {
        const int use = UseClassIndex(scratch.CU());
        use_[static_cast<std::size_t>(use)]->setChecked(true);
        // Must run before the scratch record is stored, because it changes and recomputes the old
        // record, which the assignments below then replace.
        UseChosen(use);
        Box(3)->setText(Q(model::NumberText(scratch.VN(), '.')));
        typed_->Forget(Box(3));
        w.VN = static_cast<float>(scratch.VN());
        // Ntc2008 needs both records set: the separate one is the source for the next Recompute,
        // the other belongs to the block.
        if (old)
            s.Ntc08HazardWork = scratch;
        w.Hazard = scratch;
        // Passed on by Save, so that the Ntc2008 confirmation knows whether a site was chosen in
        // this visit.
        siteChosen_ = true;
    } else {
        // The dialog was left without a site: the site chosen before (if
        // any) still stands, so the zone id returns to what it was.
        ctx_.Memory.NuovaZona = before;
    }
    // Ntc2018 copies and redraws even when the dialog was abandoned; Ntc2008 does so only for a
    // chosen site and draws only over a confirmed input.
    if (old) {
        if (zone > -1) {
            CopyHazardParams(s);
            if (s.NtcActive == -1)
                DrawSpectra();
        }
    } else {
        CopyHazardParams(s);
        DrawSpectra();
    }
}

void NtcInputWindow::ImportRsl()
{
    typed_->TakeTyped();
    double h = 0;
    // A height of exactly 0 ends the import before the site or the spectrum window is opened.
    if (ReadBox(1, h) && h == 0.0)
        return;
    SeismicState &s = ctx_.Seismic;
    if (ctx_.Memory.NuovaZona < -1)
        ChooseSite();
    CopyHazardParams(s);
    // The parameters and this copy of the hazard record must be in the shared state before the
    // window opens and works from it.
    s.RslHazardCopy = s.Ntc08HazardWork;
    // When set, this function takes the place of the built-in window.
    if (OpenLocalResponse) {
        OpenLocalResponse();
    } else {
        LocalResponseWindow window({s, ctx_.Session, ctx_.Texts, ctx_.Dialogs}, this);
        // exec returns only when the window closes, so the drawing below already includes what was
        // confirmed there.
        window.exec();
    }
    if (s.NtcActive == -1)
        DrawSpectra();
}

void NtcInputWindow::ToggleSpectrum()
{
    frameg_->setVisible(checkbutton_->isChecked());
    // Showing or hiding the frame changes the height of the contents, so the window is fitted
    // again each time.
    model::FixToContents(this, scroll_);
}

void NtcInputWindow::DrawSpectra()
{
    SeismicState &s = ctx_.Seismic;
    // Without points the old picture is removed, so that it cannot be taken for the current input.
    // For Ntc2018 the toggle is disabled too.
    if (!BuildSpectrumPoints(s)) {
        picture_->clear();
        if (kind_ == NtcWindowKind::Ntc2018)
            checkbutton_->setEnabled(false);
        return;
    }
    const SpectrumPlotData d =
        DesignSpectraPlot(s, ctx_.Session.CodeEdition, ctx_.Session.DecimalSeparator);
    picture_->setPixmap(
        QPixmap::fromImage(RenderSpectra(d, QSizeF(kPictureWidth, kPictureHeight))));
    // The spectra can be looked at once they are drawn.
    if (kind_ == NtcWindowKind::Ntc2018)
        checkbutton_->setEnabled(true);
}

void NtcInputWindow::Save()
{
    // A refused value keeps the window open, as on Enter.
    if (!typed_->TakeTyped())
        return;
    SeismicState &s = ctx_.Seismic;
    // The zone id is checked together with the block. A refusal returns without confirming, and
    // the window stays open for correction.
    const NtcRefusal refusal = CheckNtcConfirm(s.NtcInputWork, ctx_.Memory.NuovaZona);
    if (refusal != NtcRefusal::None) {
        ctx_.Dialogs.Message(NtcRefusalTitle, NtcRefusalMessage(refusal), model::MsgIcon::Warning,
                             model::MsgButtons::Ok);
        return;
    }
    if (kind_ == NtcWindowKind::Ntc2008) {
        // Ntc2008 takes gamma from the box, rounded to the two decimals of its pattern: 1.234 is
        // confirmed as 1.23.
        double gamma = 0;
        ReadBox(2, gamma);
        ConfirmNtc2008Input(s, RoundedAs(gamma, "0.00"), siteChosen_);
    } else {
        ConfirmNtcInput(s);
    }
    // Reached only after a confirm function has run, so an accepted result tells the caller that
    // the input was confirmed.
    accept();
}

} // namespace seismic
