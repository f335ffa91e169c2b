/*
 * Lets the user pick a hazard site by municipality, by coordinates or by island group, then writes
 * the accepted choice into a site record. The lookups leave their result in choice_: a success
 * sets it, a failure clears it, and ShowSite then shows either the choice or the site the record
 * came with. On OK, accept() first resolves coordinates still waiting for a lookup, then checks
 * the nominal life, then requires a choice or a site already in the record. ShowSiteDialog touches
 * the record only after acceptance, so cancelling leaves it as it was.
 */
#include "hazard/gui/SiteDialog.h"

#include "hazard/SiteFields.h"
#include "model/Format.h"
#include "model/TextCodec.h"
#include "model/gui/TypedBoxes.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace hazard
{

namespace
{

// Indexed by the row of the use class combo, so the order here and the order of the texts added in
// the constructor must stay the same.
constexpr double kUseCoefficients[4] = {0.7, 1.0, 1.5,
                                        2.0}; // use classes I..IV (NTC 2008 Tab. 2.4.II)

// The comparison is exact: 1.5 gives row 2, while 1.2 matches nothing and gives row 1.
// UseCoefficient() reads the table back, so accepting in that second case yields 1.0.
int UseClassOf(double cu)
{
    for (int i = 0; i < 4; ++i)
        if (cu == kUseCoefficients[i])
            return i;
    return 1; // class II, the usual building
}

QString FromUtf8(const std::string &s)
{
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

// The caller may use `value` only when this returns true.
bool ReadNumber(const QLineEdit *edit, double &value)
{
    return model::ParseTypedNumber(edit->text().toStdString(), '.', value);
}

} // namespace

// Keeps a reference to `library`, which must outlive the dialog. The widgets are built and filled
// from the record first and the signals connected last.
SiteDialog::SiteDialog(const HazardLibrary &library, const hazard::SiteHazardRecord &record,
                       bool english, QWidget *parent)
    : QDialog(parent), library_(library), english_(english)
{
    setWindowTitle(Tr("Pericolosità sismica NTC", "Seismic hazard NTC"));
    setObjectName("SiteDialog");

    auto *byName = new QGroupBox(Tr("Comune", "Municipality"), this);
    nameEdit_ = new QLineEdit(byName);
    nameEdit_->setObjectName("NameEdit");
    provinceEdit_ = new QLineEdit(byName);
    provinceEdit_->setObjectName("ProvinceEdit");
    provinceEdit_->setMaxLength(2);
    provinceEdit_->setMaximumWidth(48);
    matches_ = new QListWidget(byName);
    matches_->setObjectName("Matches");
    matches_->setMinimumHeight(140);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(Tr("Nome:", "Name:"), byName));
    nameRow->addWidget(nameEdit_, 1);
    nameRow->addWidget(new QLabel(Tr("Provincia:", "Province:"), byName));
    nameRow->addWidget(provinceEdit_);
    auto *nameBox = new QVBoxLayout(byName);
    nameBox->addLayout(nameRow);
    nameBox->addWidget(matches_);

    auto *byCoords =
        new QGroupBox(Tr("Coordinate (gradi decimali)", "Coordinates (decimal degrees)"), this);
    latEdit_ = new QLineEdit(byCoords);
    latEdit_->setObjectName("LatEdit");
    lonEdit_ = new QLineEdit(byCoords);
    lonEdit_->setObjectName("LonEdit");
    findButton_ = new QPushButton(Tr("Cerca", "Find"), byCoords);
    findButton_->setObjectName("FindButton");
    islandCombo_ = new QComboBox(byCoords);
    islandCombo_->setObjectName("IslandCombo");
    // The item data is the group number, and 0 stands for no group; IslandChosen clears the choice
    // on it.
    islandCombo_->addItem(Tr("(nessuno)", "(none)"), 0);
    for (const auto &g : library_.Data().IslandGroups) {
        QString names;
        for (const auto &island : g.Islands)
            names += (names.isEmpty() ? "" : ", ") + FromUtf8(island);
        // The number is stored as item data so that a group can be found by findData, whatever row
        // it has in the list.
        islandCombo_->addItem(QString::number(g.Number) + " - " + names, g.Number);
    }
    // Stays disabled until FindCoordinates meets a point outside the grid with a group near enough
    // to propose.
    islandCombo_->setEnabled(false);
    auto *coordGrid = new QGridLayout(byCoords);
    coordGrid->addWidget(new QLabel(Tr("Latitudine:", "Latitude:"), byCoords), 0, 0);
    coordGrid->addWidget(latEdit_, 0, 1);
    coordGrid->addWidget(new QLabel(Tr("Longitudine:", "Longitude:"), byCoords), 0, 2);
    coordGrid->addWidget(lonEdit_, 0, 3);
    coordGrid->addWidget(findButton_, 0, 4);
    coordGrid->addWidget(new QLabel(Tr("Isole (Tabella 2):", "Islands (Table 2):"), byCoords), 1,
                         0);
    coordGrid->addWidget(islandCombo_, 1, 1, 1, 4);

    lifeEdit_ = new QLineEdit(this);
    lifeEdit_->setObjectName("LifeEdit");
    useClassCombo_ = new QComboBox(this);
    useClassCombo_->setObjectName("UseClassCombo");
    const char *classes[4] = {"I (Cu = 0.7)", "II (Cu = 1.0)", "III (Cu = 1.5)", "IV (Cu = 2.0)"};
    for (const char *c : classes)
        useClassCombo_->addItem(c);
    auto *lifeForm = new QFormLayout;
    lifeForm->addRow(Tr("Vita nominale Vn [anni]:", "Nominal life Vn [years]:"), lifeEdit_);
    lifeForm->addRow(Tr("Classe d'uso:", "Use class:"), useClassCombo_);

    siteLabel_ = new QLabel(this);
    siteLabel_->setObjectName("SiteLabel");
    siteLabel_->setWordWrap(true);
    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName("StatusLabel");
    statusLabel_->setWordWrap(true);
    statusLabel_->setStyleSheet("color: #a00000;");

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(Tr("Annulla", "Cancel"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(byName);
    layout->addWidget(byCoords);
    layout->addLayout(lifeForm);
    layout->addWidget(siteLabel_);
    layout->addWidget(statusLabel_);
    layout->addWidget(buttons);

    // Start from the record.
    vn_ = record.VN() > 0.0 ? record.VN() : 50.0;
    lifeEdit_->setText(FromUtf8(model::FormatDot(vn_, "0.00")));
    useClassCombo_->setCurrentIndex(UseClassOf(record.CU()));
    SiteLocation site;
    // A record that already has a site lets OK pass without a new choice, for a user who only
    // changes the life or the use class.
    recordHasSite_ = ReadSiteLocation(record, site);
    if (recordHasSite_) {
        recordSiteName_ = FromUtf8(model::Cp1252ToUtf8(record.SiteName()));
        // The record holds millionths of a degree: 41902800 becomes 41.902800. Six decimals keep
        // the last stored digit.
        latEdit_->setText(FromUtf8(model::FormatDot(site.LatMicro * 1e-6, "0.000000")));
        lonEdit_->setText(FromUtf8(model::FormatDot(site.LonMicro * 1e-6, "0.000000")));
    }
    ShowSite();
    if (!library_.Installed())
        ShowStatus(HazardStatus::GridNotInstalled);

    // Connected only now, so that filling the boxes above runs no lookup.
    connect(nameEdit_, &QLineEdit::textChanged, this, &SiteDialog::RefreshMatches);
    connect(provinceEdit_, &QLineEdit::textChanged, this, &SiteDialog::RefreshMatches);
    connect(matches_, &QListWidget::currentRowChanged, this, &SiteDialog::MatchChosen);
    connect(findButton_, &QPushButton::clicked, this, &SiteDialog::FindCoordinates);
    typed_ = new model::TypedBoxes(this);
    // The returned value says whether the lookup left a site; accept() stays open on coordinates
    // that give none.
    typed_->Add({latEdit_, lonEdit_}, model::TypedBoxes::When::Enter, [this] {
        FindCoordinates();
        return choice_.has_value();
    });
    // `activated` is emitted for the user's picks and not for setCurrentIndex, so FindCoordinates
    // has to call IslandChosen itself after preselecting a group.
    connect(islandCombo_, qOverload<int>(&QComboBox::activated), this, &SiteDialog::IslandChosen);
    connect(buttons, &QDialogButtonBox::accepted, this, &SiteDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SiteDialog::reject);
}

QString SiteDialog::Tr(const char *italian, const char *english) const
{
    return QString::fromUtf8(english_ ? english : italian);
}

// A combo without a current row has index -1, which falls back to class II (1.0) instead of
// reading outside the table.
double SiteDialog::UseCoefficient() const
{
    int i = useClassCombo_->currentIndex();
    return kUseCoefficients[i >= 0 && i < 4 ? i : 1];
}

void SiteDialog::RefreshMatches()
{
    // Clearing and filling the list can change its current row, which would run MatchChosen and
    // replace the site while the user is still typing.
    matches_->blockSignals(true);
    matches_->clear();
    const std::string prefix = nameEdit_->text().toStdString();
    // With both boxes empty the list stays empty, since an empty prefix would match any name. A
    // province alone lists its municipalities.
    if (!prefix.empty() || !provinceEdit_->text().isEmpty()) {
        for (int i :
             SearchMunicipalities(library_.Data(), prefix, provinceEdit_->text().toStdString())) {
            const auto &m = library_.Data().Municipalities[static_cast<std::size_t>(i)];
            auto *item =
                new QListWidgetItem(FromUtf8(m.Name) + " (" + FromUtf8(m.Province) + ")", matches_);
            // Index into Data().Municipalities, from which MatchChosen takes the name and province
            // instead of parsing the row text.
            item->setData(Qt::UserRole, i);
        }
    }
    // With no current row, a click on the first match is a row change too and reaches MatchChosen.
    matches_->setCurrentRow(-1);
    matches_->blockSignals(false);
    // Skipped when the library is not installed, so the message about the missing grid set by the
    // constructor is not replaced.
    if (!library_.Data().MunicipalitiesLoaded && library_.Installed())
        ShowStatus(HazardStatus::NoMunicipalityList);
}

void SiteDialog::MatchChosen()
{
    // No current item, as after the selection is dropped, leaves the earlier choice alone.
    QListWidgetItem *item = matches_->currentItem();
    if (!item)
        return;
    const auto &m =
        library_.Data().Municipalities[static_cast<std::size_t>(item->data(Qt::UserRole).toInt())];
    // The municipality chosen last replaces coordinates typed before it.
    typed_->Forget(latEdit_);
    typed_->Forget(lonEdit_);
    SiteChoice c;
    HazardStatus st = FindMunicipalitySite(library_, m.Name, m.Province, c);
    ShowStatus(st);
    if (st == HazardStatus::Ok)
        choice_ = c;
    else
        choice_.reset();
    // The island groups apply to the coordinates in typedLat_ and typedLon_, not to a
    // municipality.
    islandCombo_->setEnabled(false);
    ShowSite();
}

// Ends in one of three ways: a site, an island group proposed for a point outside the grid, or no
// choice with a message saying why.
void SiteDialog::FindCoordinates()
{
    // These coordinates are looked up now, so OK must not find them still waiting.
    typed_->Forget(latEdit_);
    typed_->Forget(lonEdit_);
    double lat = 0, lon = 0;
    // Drops the group offered for an earlier point before the new one is judged.
    islandCombo_->setEnabled(false);
    islandCombo_->setCurrentIndex(0);
    if (!ReadNumber(latEdit_, lat) || !ReadNumber(lonEdit_, lon)) {
        statusLabel_->setText(Tr("Coordinate non valide.", "Coordinates not valid."));
        choice_.reset();
        ShowSite();
        return;
    }
    // Kept for IslandChosen, which may run later, when the boxes can already hold other text.
    typedLat_ = lat;
    typedLon_ = lon;
    SiteChoice c;
    HazardStatus st = FindCoordinateSite(library_, lat, lon, c);
    if (st == HazardStatus::OutsideGrid && c.Location.IslandGroup > 0) {
        // Outside the grid but near the islands of Tabella 2: the groups are
        // offered, the nearest one chosen; the user may pick another.
        islandCombo_->setEnabled(true);
        const int index = islandCombo_->findData(c.Location.IslandGroup);
        islandCombo_->setCurrentIndex(index);
        // Sets choice_, the status and the site label. A group missing from the combo gives index
        // -1, whose data reads as 0, and the choice is cleared.
        IslandChosen(index);
        // Only a group that was accepted gets this explanation; otherwise the message IslandChosen
        // has just shown must remain.
        if (choice_)
            statusLabel_->setText(
                Tr("Il sito è fuori dal reticolo di riferimento: vale il gruppo di "
                   "isole della Tabella 2 scelto qui sotto.",
                   "The site lies outside the reference grid: the island group of "
                   "Table 2 chosen below applies."));
        return;
    }
    if (st == HazardStatus::OutsideGrid) {
        // Far from the grid and from every island: refused, never extrapolated.
        choice_.reset();
        ShowStatus(st);
    } else {
        ShowStatus(st);
        if (st == HazardStatus::Ok)
            choice_ = c;
        else
            choice_.reset();
    }
    ShowSite();
}

void SiteDialog::IslandChosen(int index)
{
    int group = islandCombo_->itemData(index).toInt();
    if (group <= 0) {
        choice_.reset();
        ShowSite();
        return;
    }
    SiteChoice c;
    // The core checks the distance again for the group picked, so a group too far from the point
    // is refused and clears the choice.
    HazardStatus st = ChooseIslandGroup(library_, typedLat_, typedLon_, group, c);
    ShowStatus(st);
    if (st == HazardStatus::Ok)
        choice_ = c;
    else
        choice_.reset();
    ShowSite();
}

// A new choice takes precedence over the record's own site; with neither, only the label's prefix
// is shown.
void SiteDialog::ShowSite()
{
    QString text;
    if (choice_) {
        text = FromUtf8(choice_->Name);
        if (!choice_->Province.empty())
            text += " (" + FromUtf8(choice_->Province) + ")";
        if (choice_->Location.Kind == fields::KindIsland)
            text += " - " + Tr("isole, gruppo ", "islands, group ") +
                    QString::number(choice_->Location.IslandGroup);
    } else if (recordHasSite_) {
        text = recordSiteName_;
    }
    siteLabel_->setText(Tr("Sito: ", "Site: ") + text);
}

void SiteDialog::ShowStatus(HazardStatus status)
{
    statusLabel_->setText(FromUtf8(StatusMessage(status, english_)));
}

void SiteDialog::accept()
{
    // Coordinates typed and not yet looked up: looked up as Enter does.
    if (!typed_->TakeTyped())
        return;
    double vn = 0;
    // Written as !(vn > 0.0) so that a NaN is refused as well; vn <= 0.0 would let it through.
    if (!ReadNumber(lifeEdit_, vn) || !(vn > 0.0)) {
        statusLabel_->setText(Tr("Vita nominale non valida.", "Nominal life not valid."));
        return;
    }
    if (!choice_ && !recordHasSite_) {
        statusLabel_->setText(Tr("Scegliere un comune o indicare le coordinate del sito.",
                                 "Choose a municipality or give the site's coordinates."));
        return;
    }
    // Stored after the checks have passed, so a refused entry never reaches NominalLife().
    vn_ = vn;
    QDialog::accept();
}

// Runs the dialog modally and carries its result into `record` and `zoneId`.
void ShowSiteDialog(const HazardLibrary &library, hazard::SiteHazardRecord &record,
                    std::int32_t &zoneId, QWidget *parent, bool english)
{
    SiteDialog dialog(library, record, english, parent);
    if (dialog.exec() != QDialog::Accepted) {
        zoneId = -1;
        return;
    }
    const double vn = dialog.NominalLife(), cu = dialog.UseCoefficient();
    if (dialog.Choice()) {
        FillSiteRecord(library, *dialog.Choice(), vn, cu, record);
    } else {
        // The record's site is kept and only the life values change: VN 50 with CU 1.5 gives VR
        // 75.
        record.SetVN(vn);
        record.SetCU(cu);
        record.SetVR(vn * cu);
    }
    // Read back from the record, so a new choice and a kept site give the zone in the same way.
    SiteLocation site;
    ReadSiteLocation(record, site);
    zoneId = site.Kind == fields::KindIsland ? site.IslandGroup : 0;
}

void _HazardSite_Show(hazard::SiteHazardRecord &record, std::int32_t &zoneId, QWidget *parent,
                      bool english)
{
    ShowSiteDialog(ProgramLibrary(), record, zoneId, parent, english);
}

} // namespace hazard
