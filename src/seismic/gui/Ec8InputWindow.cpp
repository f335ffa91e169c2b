/*
 * Builds and runs the Eurocode 8 input dialog and its table of limit-state values. The input
 * window first prepares the working block from the confirmed input and the wall, then fills its
 * controls from it. From there each handler writes its value into the block, recalculates what
 * depends on it and rewrites the boxes concerned. The table works on the same block through
 * references, so both dialogs see each other's values. Programmatic checks do not raise Qt's click
 * signals, so the loading sequence calls the handlers itself, and its order matters.
 */
#include "seismic/gui/Ec8InputWindow.h"

#include "model/Format.h"
#include "model/ModelState.h"
#include "model/gui/ScreenFit.h"
#include "model/gui/TypedBoxes.h"
#include "model/gui/WrappingRadioButton.h"
#include "seismic/Ec8Input.h"
#include "seismic/NtcInput.h"
#include "seismic/SeismicDefaults.h"
#include "seismic/gui/SeismicBoxes.h"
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

QString Q(const std::string &s)
{
    return QString::fromStdString(s);
}

// A typed text checked against [range.Min, range.Max] with the program's
// warning; true and value <- the number when it is accepted.
bool CheckTyped(const Ec8WindowContext &ctx, QLineEdit *box, float &value, Ec8Range range)
{
    // The text is first brought to the session's decimal separator, the one the range check is
    // given to read it with.
    std::string text =
        model::LocaleDecimal(box->text().toStdString(), ctx.Session.DecimalSeparator);
    return model::CheckNumberRange(value, text, range.Min, range.Max, ctx.Session.DecimalSeparator,
                                   ctx.Session.UiLanguage, ctx.Dialogs);
}

QString Fixed4(float value, char separator)
{
    return Q(model::FormatFixed4(value, separator));
}

} // namespace

// ---------------------------------------------------------------------------
// Limit-state spectra table

Ec8StatesWindow::Ec8StatesWindow(Ec8WindowContext context, QWidget *parent)
    : QDialog(parent), ctx_(context)
{
    setWindowTitle(QStringLiteral("Parametri per le forme spettrali e la pericolosità "));
    auto *grid = new QGridLayout;
    const char *headers[6] = {"ag [g]", "Fo [-]", "S [-]", "Tb [s]", "Tc [s]", "Td [s]"};
    const char *rows[3] = {"SLD", "SLV", "SLC"};
    for (int c = 0; c < 6; ++c)
        grid->addWidget(new QLabel(QString::fromLatin1(headers[c])), 0, c + 1, Qt::AlignCenter);
    Ec8SeismicBlock &w = ctx_.Seismic.Ec8InputWork;
    typed_ = new model::TypedBoxes(this);
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(new QLabel(QString::fromLatin1(rows[r])), r + 1, 0);
        for (int c = 0; c < 6; ++c) {
            auto *cell = new QLineEdit;
            cell->setFixedWidth(80);
            // Row r reads entry r + 1 of the column: SLD is entry 1, SLV 2 and SLC 3, and entry 0
            // is not shown. CommitCell must use the same shift, or a value would land in another
            // limit state.
            cell->setText(Fixed4(Ec8StateColumn(w, c)[static_cast<std::size_t>(r + 1)],
                                 ctx_.Session.DecimalSeparator));
            // The cells lie row by row, six to a row, as Cell() expects: TB of SLC (r = 2, c = 3)
            // is at 2 * 6 + 3 = 15.
            cells_[static_cast<std::size_t>(r * 6 + c)] = cell;
            typed_->Add(cell, model::TypedBoxes::When::EnterOrLeave,
                        [this, r, c] { return CommitCell(r, c); });
            grid->addWidget(cell, r + 1, c + 1);
        }
    }
    lock_ = new QCheckBox(QStringLiteral("Blocca Valori"));
    lock_->setChecked(w.StateOverride != 0);
    // The lock is written at the click and does not wait for either button; closing with "Annulla"
    // leaves it as last set.
    connect(lock_, &QCheckBox::clicked, this,
            [this](bool on) { ctx_.Seismic.Ec8InputWork.StateOverride = on ? 1 : 0; });
    save_ = new QPushButton(QStringLiteral("Salva"));
    cancel_ = new QPushButton(QStringLiteral("Annulla"));
    // Push buttons in a QDialog are auto-default, so Enter in a cell could press one of them and
    // close the table instead of just taking the value.
    save_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    typed_->AddButton(save_);
    typed_->AddButton(cancel_);
    connect(save_, &QPushButton::clicked, this, [this] {
        // A refused cell keeps the table open, with LimitStateSpectra as it was, so that the user
        // can correct the value.
        if (!typed_->TakeTyped())
            return;
        ctx_.Seismic.Ec8InputWork.LimitStateSpectra = 1;
        accept();
    });
    // The values typed stay in the block, as every value accepted here does.
    connect(cancel_, &QPushButton::clicked, this, [this] {
        // The result is ignored on purpose of closing: a refused text does not hold the table open
        // here, while an acceptable one still enters the block before the flag is cleared.
        typed_->TakeTyped();
        ctx_.Seismic.Ec8InputWork.LimitStateSpectra = 0;
        reject();
    });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lock_);
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(cancel_);
    auto *main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addLayout(buttons);
    // The size is taken last, when both layouts are filled; the table cannot be resized
    // afterwards.
    setFixedSize(sizeHint());
}

// Checks the cell's text against the range of its column and writes straight into the block
// through a reference. The cell is then rewritten from the block in either case, so after a
// refusal it shows the value still in force and not the rejected text. The result tells the caller
// whether it may go on.
bool Ec8StatesWindow::CommitCell(int row, int column)
{
    QLineEdit *cell = Cell(row, column);
    typed_->Forget(cell);
    float &value =
        Ec8StateColumn(ctx_.Seismic.Ec8InputWork, column)[static_cast<std::size_t>(row + 1)];
    const char sep = ctx_.Session.DecimalSeparator;
    const bool accepted = CheckTyped(ctx_, cell, value, Ec8StateRanges[column]);
    cell->setText(accepted ? Fixed4(value, sep) : ShownNumber(value, "0.000", sep));
    return accepted;
}

// ---------------------------------------------------------------------------
// Input window

Ec8InputWindow::Ec8InputWindow(Ec8WindowContext context, QWidget *parent)
    : QDialog(parent), ctx_(context)
{
    setWindowTitle(QStringLiteral("Azione Sismica EC8"));
    BuildControls();
    NoDefaultButtons(this);

    // Loading sequence.
    SeismicState &s = ctx_.Seismic;
    // With EC8 as the active input, editing starts from the confirmed values, and edits left
    // unconfirmed at an earlier opening are dropped. Otherwise the working block is taken up as it
    // stands.
    if (s.Ec8Active == -1)
        s.Ec8InputWork = s.Ec8Input;
    Ec8SeismicBlock &w = s.Ec8InputWork;
    // N and H must come from the wall before the automatic gamma and T1 further down, which are
    // computed from them.
    FollowWall(w, ctx_.Wall);
    Ec8StateAccelerations(w);
    SetForm();
    // Only the button is set here, since setChecked does not raise idClicked. The parameters for
    // the type follow from the CalcParEC call inside SetCategS below. A stored type other than 1
    // shows as type 2.
    type_[w.SpectrumType == 1 ? 0 : 1]->setChecked(true);
    // The block counts zones from 1 and the buttons from 0. The clamp keeps the array index valid
    // for an odd stored number: 0 becomes zone 1, index 0, and 7 becomes zone 4, index 3.
    const int zone = std::clamp<int>(w.Zone, 1, 4) - 1;
    zone_[static_cast<std::size_t>(zone)]->setChecked(true);
    SetZonSis(zone);
    const int ground = std::clamp<int>(w.SoilCategory, 1, 5) - 1;
    ground_[static_cast<std::size_t>(ground)]->setChecked(true);
    // Called by hand because setChecked raises no click. It also stores the clamped category back,
    // so a stored 0 becomes 1 in the block as well as on the screen.
    SetCategS(ground);
    const int importance = std::clamp<int>(w.ImportanceClass, 1, 4) - 1;
    class_[static_cast<std::size_t>(importance)]->setChecked(true);
    // The stored factor stays, unless there is none: a factor of 0 would
    // confirm a seismic action of 0 (the start-up block holds none).
    if (w.ImportanceFactor == 0.0f)
        seismic::SetClas(w, importance);
    check2_->setChecked(w.GammaAuto == 1);
    // The handler locks the box and refreshes the value. It runs only for an automatic gamma, so a
    // typed one is shown as stored; T1 below is treated alike.
    if (w.GammaAuto == 1)
        GammaAutoClicked();
    check1_->setChecked(w.T1Auto == 1);
    if (w.T1Auto == 1)
        PeriodAutoClicked();
    const char sep = ctx_.Session.DecimalSeparator;
    Box(2)->setText(Q(model::LocaleDecimal(w.BuildingHeight, sep)));
    Box(3)->setText(Q(model::LocaleDecimal(w.StoreyCount, sep)));
    Show(4, w.T1, "0.000");
    Show(5, w.Gamma, "0.000");
    Show(6, w.QSlv, "0.000");
    Show(8, w.FactorV, "0.000");
    Show(9, w.ImportanceFactor, "0.000");
    Show(15, w.F0, "0.000");
    // The window is fitted at the end, once captions and values are in place, because its size
    // depends on them.
    model::FixToContents(this, scroll_);
}

// Gives null for a number outside the array and for a slot without a box, such as 0, 7 or 10 to
// 14, whose pointers stay null from initialisation.
QLineEdit *Ec8InputWindow::Box(int number) const
{
    if (number < 0 || number >= static_cast<int>(boxes_.size()))
        return nullptr;
    return boxes_[static_cast<std::size_t>(number)];
}

// The number must be one that has a box, since the pointer is used without a test.
void Ec8InputWindow::Show(int number, double value, const char *pattern)
{
    Box(number)->setText(ShownNumber(value, pattern, ctx_.Session.DecimalSeparator));
}

// Creates the widgets and their connections but leaves the translated captions to SetForm and the
// values to the constructor, so it must run before both. Nothing here reads the block; the
// handlers do so when they fire.
void Ec8InputWindow::BuildControls()
{
    typed_ = new model::TypedBoxes(this);
    auto box = [this](int number) {
        auto *b = new QLineEdit;
        b->setFixedWidth(90);
        boxes_[static_cast<std::size_t>(number)] = b;
        // The number is captured by value because the callback outlives this local helper.
        typed_->Add(b, model::TypedBoxes::When::Enter, [this, number] { return EnterBox(number); });
        return b;
    };
    // The captions of the ground types and classes are sentences: on a
    // small screen they go on over more lines.
    auto radios = [this](QGroupBox *frame, auto &buttons, int count, auto action,
                         bool wrapping = false) {
        // Button k gets id k, which is the index the action receives. The layout is returned so
        // that the caller can add its own rows below the buttons.
        auto *layout = new QVBoxLayout;
        auto *group = new QButtonGroup(this);
        for (int k = 0; k < count; ++k) {
            auto *r = wrapping ? new model::WrappingRadioButton : new QRadioButton;
            buttons[static_cast<std::size_t>(k)] = r;
            group->addButton(r, k);
            layout->addWidget(r);
        }
        connect(group, &QButtonGroup::idClicked, this, [this, action](int k) {
            (this->*action)(k);
            // SetZonSis and SetClas do not refresh the limit-state accelerations themselves; for a
            // user's click it happens here, after the action has stored the new choice.
            Ec8StateAccelerations(ctx_.Seismic.Ec8InputWork);
        });
        frame->setLayout(layout);
        return layout;
    };

    // Zone, agR and F0.
    frame1_ = new QGroupBox;
    QVBoxLayout *zones = radios(frame1_, zone_, 4, &Ec8InputWindow::SetZonSis);
    auto *agRow = new QGridLayout;
    agRow->addWidget(new QLabel(QStringLiteral("agR [g]:")), 0, 0);
    agRow->addWidget(box(1), 0, 1);
    agRow->addWidget(new QLabel(QStringLiteral("Fo [ - ]:")), 1, 0);
    agRow->addWidget(box(15), 1, 1);
    zones->addLayout(agRow);

    // Ground type and spectrum type.
    frame2_ = new QGroupBox;
    radios(frame2_, ground_, 5, &Ec8InputWindow::SetCategS, true);
    auto *frame5 = new QGroupBox(QStringLiteral("Forma Spettrale"));
    auto *typeLayout = new QHBoxLayout(frame5);
    auto *typeGroup = new QButtonGroup(this);
    for (int k = 0; k < 2; ++k) {
        type_[static_cast<std::size_t>(k)] = new QRadioButton(QStringLiteral("Tipo %1").arg(k + 1));
        typeGroup->addButton(type_[static_cast<std::size_t>(k)], k);
        typeLayout->addWidget(type_[static_cast<std::size_t>(k)]);
    }
    connect(typeGroup, &QButtonGroup::idClicked, this, [this](int k) {
        Ec8SeismicBlock &w = ctx_.Seismic.Ec8InputWork;
        // Ids 0 and 1 stand for types 1 and 2. CalcParEC has to see the new type before the
        // accelerations are formed from its parameters.
        w.SpectrumType = static_cast<std::int16_t>(k + 1);
        CalcParEC(w);
        Ec8StateAccelerations(w);
    });

    // Class of use and importance factor.
    frame4_ = new QGroupBox;
    QVBoxLayout *classes = radios(frame4_, class_, 4, &Ec8InputWindow::SetClas, true);
    auto *factorRow = new QHBoxLayout;
    factorRow->addWidget(new QLabel(QStringLiteral("Fattore di importanza")));
    factorRow->addWidget(box(9));
    factorRow->addStretch();
    classes->addLayout(factorRow);

    // Building.
    frame3_ = new QGroupBox;
    auto *b = new QGridLayout(frame3_);
    heightButton_ = new QPushButton(QStringLiteral("Calcola H"));
    heightButton_->setAutoDefault(false);
    connect(heightButton_, &QPushButton::clicked, this, &Ec8InputWindow::CalcolaH);
    b->addWidget(heightButton_, 0, 0);
    b->addWidget(new QLabel(QStringLiteral("H [m]:")), 0, 1, Qt::AlignRight);
    b->addWidget(box(2), 0, 2);
    label5_ = new QLabel;
    b->addWidget(label5_, 1, 1, Qt::AlignRight);
    b->addWidget(box(3), 1, 2);
    check1_ = new QCheckBox(QStringLiteral("T1 Auto"));
    connect(check1_, &QCheckBox::clicked, this, &Ec8InputWindow::PeriodAutoClicked);
    b->addWidget(check1_, 2, 0);
    b->addWidget(new QLabel(QStringLiteral("T1 [sec]:")), 2, 1, Qt::AlignRight);
    b->addWidget(box(4), 2, 2);
    check2_ = new QCheckBox(QStringLiteral(" Auto"));
    connect(check2_, &QCheckBox::clicked, this, &Ec8InputWindow::GammaAutoClicked);
    b->addWidget(check2_, 3, 0);
    b->addWidget(new QLabel(QStringLiteral("γ:")), 3, 1, Qt::AlignRight);
    b->addWidget(box(5), 3, 2);
    b->addWidget(new QLabel(QStringLiteral("q SLV:")), 4, 1, Qt::AlignRight);
    b->addWidget(box(6), 4, 2);
    b->addWidget(new QLabel(QStringLiteral("Fattore  v:")), 5, 1, Qt::AlignRight);
    b->addWidget(box(8), 5, 2);

    command2_ = new QPushButton(QStringLiteral("Spettri S.L."));
    command1_ = new QPushButton(QStringLiteral("Salva"));
    command2_->setAutoDefault(false);
    command1_->setAutoDefault(false);
    connect(command2_, &QPushButton::clicked, this, [this] {
        // A hook that is set replaces the built-in table entirely.
        if (OpenStates) {
            OpenStates();
            return;
        }
        // The context is made of references, so the table edits the same working block. The object
        // can live on the stack because exec() returns only when the table is closed.
        Ec8StatesWindow table({ctx_.Seismic, ctx_.Wall, ctx_.Session, ctx_.Texts, ctx_.Dialogs},
                              this);
        table.exec();
    });
    connect(command1_, &QPushButton::clicked, this, &Ec8InputWindow::Save);

    // The buttons stand in the room the spectrum's frame leaves beside the
    // building's, not in a row of their own, so that the window keeps its
    // height on a small screen.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(command2_);
    buttons->addWidget(command1_);
    auto *lowerLeft = new QVBoxLayout;
    lowerLeft->addWidget(frame5);
    lowerLeft->addStretch();
    lowerLeft->addLayout(buttons);
    // The ground-type captions are the longest: they take the whole width.
    auto *contents = new QWidget;
    auto *main = new QGridLayout(contents);
    main->addWidget(frame1_, 0, 0);
    main->addWidget(frame4_, 0, 1);
    main->addWidget(frame2_, 1, 0, 1, 2);
    main->addLayout(lowerLeft, 2, 0);
    main->addWidget(frame3_, 2, 1);
    scroll_ = model::ScrollingContents(this, contents);
}

// Fills the captions from the text list by fixed position. Positions up to 19 are read without a
// bounds check, so the list must hold at least 20 entries. A text inserted in the middle would
// shift the captions after it.
void Ec8InputWindow::SetForm()
{
    const std::vector<std::string> &t = ctx_.Texts.Ec8FormTexts;
    frame1_->setTitle(Q(t[0]));
    for (int z = 0; z < 4; ++z)
        zone_[static_cast<std::size_t>(z)]->setText(
            Q(t[1] + std::to_string(z + 1) + t[static_cast<std::size_t>(9 + z)]));
    frame2_->setTitle(Q(t[3]));
    for (int k = 0; k < 5; ++k)
        ground_[static_cast<std::size_t>(k)]->setText(Q(t[static_cast<std::size_t>(4 + k)]));
    frame3_->setTitle(Q(t[13]));
    label5_->setText(Q(t[14]));
    frame4_->setTitle(Q(t[15]));
    for (int k = 0; k < 4; ++k)
        class_[static_cast<std::size_t>(k)]->setText(Q(t[static_cast<std::size_t>(16 + k)]));
    LockBox(Box(3), true);
}

void Ec8InputWindow::SetZonSis(int index)
{
    // The qualifier is needed to reach the free function, because the plain name would find this
    // member first. The box is refreshed from the block afterwards, as the zone may bring its own
    // agR.
    seismic::SetZonSis(ctx_.Seismic.Ec8InputWork, index);
    Show(1, ctx_.Seismic.Ec8InputWork.AgR, "0.000");
}

// Takes the index from 0 and stores the category from 1. The spectrum parameters are recalculated
// before the accelerations that use them; the loading sequence relies on this too, since it calls
// the method without a click.
void Ec8InputWindow::SetCategS(int index)
{
    Ec8SeismicBlock &w = ctx_.Seismic.Ec8InputWork;
    w.SoilCategory = static_cast<std::int16_t>(index + 1);
    CalcParEC(w);
    Ec8StateAccelerations(w);
}

void Ec8InputWindow::SetClas(int index)
{
    seismic::SetClas(ctx_.Seismic.Ec8InputWork, index);
    Show(9, ctx_.Seismic.Ec8InputWork.ImportanceFactor, "0.000");
}

// The switch only picks the field, its range and whether the accelerations must be refreshed; the
// check, the write and the redisplay below are common to all boxes. A new box needs a case here as
// well as its creation in BuildControls, or its text would be accepted without being read.
bool Ec8InputWindow::EnterBox(int number)
{
    Ec8SeismicBlock &w = ctx_.Seismic.Ec8InputWork;
    float *field = nullptr;
    Ec8Range range{};
    bool recompute = true;
    switch (number) {
    case 1:
        field = &w.AgR;
        range = Ec8AgRRange;
        break;
    case 15:
        field = &w.F0;
        range = Ec8F0Range;
        break;
    case 9:
        field = &w.ImportanceFactor;
        range = Ec8ImportanceRange;
        break;
    case 2:
        field = &w.BuildingHeight;
        range = Ec8HeightRange;
        recompute = false;
        break;
    case 4:
        field = &w.T1;
        range = Ec8PeriodRange;
        break;
    case 5:
        field = &w.Gamma;
        range = Ec8GammaRange;
        break;
    case 6:
        field = &w.QSlv;
        range = Ec8QRange;
        recompute = false;
        break;
    case 8:
        field = &w.FactorV;
        range = Ec8NuRange;
        break;
    default:
        // Box 3 ends here: it is registered like the others, but N belongs to the wall, so there
        // is nothing to take and nothing to refuse.
        return true;
    }
    typed_->Forget(Box(number));
    const bool accepted = CheckTyped(ctx_, Box(number), *field, range);
    // An accepted number is shown with four decimals; after a refusal the box returns to the value
    // the block holds.
    if (accepted)
        Box(number)->setText(Fixed4(*field, ctx_.Session.DecimalSeparator));
    else
        Show(number, *field, "0.000");
    if (number == 2) {
        // Only an accepted height becomes the user's. Setting the flag after a refusal would stop
        // H from following the wall although nothing was given.
        if (accepted)
            w.HeightByUser = true;
        PeriodFollowsHeight();
    }
    if (recompute)
        Ec8StateAccelerations(w);
    return accepted;
}

// Serves both the click and the loading sequence, so it reads the state from the check box.
// Switching off unlocks the box and leaves the last T1 in it as a starting value for typing.
void Ec8InputWindow::PeriodAutoClicked()
{
    Ec8SeismicBlock &w = ctx_.Seismic.Ec8InputWork;
    const bool on = check1_->isChecked();
    LockBox(Box(4), on);
    // The flag must be stored before FollowHeight, which acts on the block's own setting. With a
    // coefficient of 0.05 and H = 16 m, T1 = 0.05 * 16^0.75 = 0.05 * 8 = 0.4 s.
    w.T1Auto = on ? 1 : 0;
    FollowHeight(w, ctx_.Seismic.PeriodCoefficient);
    Show(4, w.T1, "0.000");
    Ec8StateAccelerations(w);
}

void Ec8InputWindow::PeriodFollowsHeight()
{
    Ec8SeismicBlock &w = ctx_.Seismic.Ec8InputWork;
    // The box is rewritten only when FollowHeight returns true; otherwise its text is left alone.
    if (FollowHeight(w, ctx_.Seismic.PeriodCoefficient))
        Show(4, w.T1, "0.000");
}

void Ec8InputWindow::GammaAutoClicked()
{
    Ec8SeismicBlock &w = ctx_.Seismic.Ec8InputWork;
    const bool on = check2_->isChecked();
    LockBox(Box(5), on);
    // Uses the N already taken from the wall: two storeys give 3 * 2 / (2 * 2 + 1) = 1.2. When
    // switched off, gamma keeps its last value and the box opens for typing.
    if (on)
        w.Gamma = AutoGamma(w.StoreyCount);
    Show(5, w.Gamma, "0.000");
    w.GammaAuto = on ? 1 : 0;
    Ec8StateAccelerations(w);
}

void Ec8InputWindow::CalcolaH()
{
    const model::WallModel &wall = ctx_.Wall;
    if (wall.PanelCount <= 0)
        return; // no storey to measure: H stays as typed
    float h = WallTopHeight(wall);
    // The question is put only for roof kind 2, since && stops before the dialog for any other.
    // Any answer but Yes leaves the gable out. With storeys up to 6.40 m and a gable of 1.80 m,
    // Yes gives H = 8.20 m.
    if (wall.RoofKind == 2 &&
        ctx_.Dialogs.Message(
            "Question", "Si vuol tener conto anche l'altezza del colmo del timpano?",
            model::MsgIcon::Question, model::MsgButtons::YesNo) == model::MsgAnswer::Yes)
        h += wall.GablePanel.Height;
    ctx_.Seismic.Ec8InputWork.BuildingHeight = h;
    // Marks the measured height as the user's, so that neither reopening the window nor the
    // analysis puts the storeys' top back in its place, which would lose the gable.
    ctx_.Seismic.Ec8InputWork.HeightByUser = true;
    Show(2, h, "0.00");
    // Must come after the new H is stored, because an automatic T1 is computed from the block and
    // not from the box.
    PeriodFollowsHeight();
}

void Ec8InputWindow::Save()
{
    // A value typed without Enter is the user's too: taken as Enter takes it.
    if (!typed_->TakeTyped())
        return;
    // Confirmation comes after the pending texts are taken, or it would work on the values before
    // the last edit. When it is refused, the message is shown and the window stays open with the
    // edits still in the working block.
    if (!ConfirmEc8Input(ctx_.Seismic)) {
        ctx_.Dialogs.Message(NtcRefusalTitle, NtcRefusalMessage(NtcRefusal::PeriodZero),
                             model::MsgIcon::Warning, model::MsgButtons::Ok);
        return;
    }
    accept();
}

} // namespace seismic
