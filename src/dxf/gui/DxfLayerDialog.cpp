/*
 * Lets the user mark each layer of a DXF drawing as walls, openings or neither, and pick the unit
 * the drawing is read in. The marks in m_marks are the real state and the two check lists only
 * display them: a click goes to ToggleWall or ToggleOpening, which change one mark and have
 * ShowMarks redraw both lists. A wall click also renews the unit proposal. The flags m_showing and
 * m_proposing tell the dialog's own changes to its widgets from those of the user.
 */
#include "dxf/gui/DxfLayerDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace dxf
{

namespace
{

// Rows are added in the order of the names and not sorted, so a row number is also the layer's
// index in m_marks.
QListWidget *LayerList(const std::vector<std::string> &names, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    for (const std::string &name : names) {
        auto *item = new QListWidgetItem(QString::fromStdString(name), list);
        // Without ItemIsSelectable a row can be ticked but not highlighted, so no selection
        // competes with the ticks.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    return list;
}

} // namespace

DxfLayerDialog::DxfLayerDialog(const DxfDrawing &drawing, const std::string &language,
                               QWidget *parent)
    : QDialog(parent), m_drawing(drawing), m_language(language),
      m_marks(drawing.LayerNames.size(), LayerNotImported), m_units(DxfUnitChoices(drawing))
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Selezione dei layer file DXF"));

    auto *wallFrame = new QGroupBox(QStringLiteral("Layer Parete"), this);
    m_walls = LayerList(drawing.LayerNames, wallFrame);
    (new QVBoxLayout(wallFrame))->addWidget(m_walls);
    auto *openingFrame = new QGroupBox(QStringLiteral("Layer Aperture"), this);
    m_openings = LayerList(drawing.LayerNames, openingFrame);
    (new QVBoxLayout(openingFrame))->addWidget(m_openings);

    auto *unitLabel = new QLabel(
        QString::fromUtf8(language == "ENG" ? "Drawing unit:" : "Unità del disegno:"), this);
    m_unitBox = new QComboBox(this);
    for (const DxfUnit unit : m_units)
        m_unitBox->addItem(QString::fromStdString(DxfUnitChoiceText(unit, language)));
    unitLabel->setBuddy(m_unitBox);
    m_unitNote = new QLabel(this);
    m_unitNote->setWordWrap(true);

    auto *label = new QLabel(
        QStringLiteral("Pareti ed Aperture devono essere realizzate con poligonali chiuse inserite "
                       "in determinati layer. Selezionare all'interno della relativa finestra i "
                       "layer da importare. Verranno acquisite le polilinee salvate in formato "
                       "DXF 12 o precedente."),
        this);
    label->setWordWrap(true);
    QFont italic = label->font();
    italic.setItalic(true);
    label->setFont(italic);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_cancel = new QPushButton(QStringLiteral("Annulla"), this);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *lists = new QHBoxLayout;
    lists->addWidget(wallFrame);
    lists->addWidget(openingFrame);
    auto *unitRow = new QHBoxLayout;
    unitRow->addWidget(unitLabel);
    unitRow->addWidget(m_unitBox);
    unitRow->addStretch();
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(label, 1);
    bottom->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(unitRow);
    layout->addWidget(m_unitNote);
    layout->addLayout(bottom);

    // This runs before the connections below on purpose. Adding the first entry to an empty combo
    // box already makes it current, and a connected handler would take that for the user's choice
    // and freeze the proposal.
    ShowProposal();
    resize(QSize(560, 460).expandedTo(sizeHint()));

    connect(m_walls, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (!m_showing)
            ToggleWall(m_walls->row(item));
    });
    connect(m_openings, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (!m_showing)
            ToggleOpening(m_openings->row(item));
    });
    // A change that comes while m_proposing is down was not made by ShowProposal, so it counts as
    // the user's and ends the automatic unit for good.
    connect(m_unitBox, &QComboBox::currentIndexChanged, this, [this]() {
        if (!m_proposing)
            m_unitChosen = true;
    });
}

// The box was filled from m_units in order, so its index is valid there too. An empty box has
// index -1 and gives metres.
DxfUnit DxfLayerDialog::unit() const
{
    const int at = m_unitBox->currentIndex();
    return at >= 0 && at < static_cast<int>(m_units.size()) ? m_units[static_cast<std::size_t>(at)]
                                                            : DxfUnit::Metres;
}

// The new mark is worked out from the old one, not read from the check box, so a call from code
// acts like a click. An index out of range, such as the -1 that row() gives for an unknown item,
// is ignored.
void DxfLayerDialog::ToggleWall(int layer)
{
    if (layer < 0 || layer >= static_cast<int>(m_marks.size()))
        return;
    m_marks[static_cast<std::size_t>(layer)] =
        ToggleWallMark(m_marks[static_cast<std::size_t>(layer)]);
    ShowMarks();
    ShowProposal();
}

void DxfLayerDialog::ToggleOpening(int layer)
{
    if (layer < 0 || layer >= static_cast<int>(m_marks.size()))
        return;
    m_marks[static_cast<std::size_t>(layer)] =
        ToggleOpeningMark(m_marks[static_cast<std::size_t>(layer)]);
    ShowMarks();
}

void DxfLayerDialog::ShowMarks()
{
    // setCheckState emits itemChanged as a click does. Without the flag each redraw would toggle
    // marks again and call itself back.
    m_showing = true;
    for (std::size_t i = 0; i < m_marks.size(); ++i) {
        const int row = static_cast<int>(i);
        m_walls->item(row)->setCheckState(m_marks[i] == LayerWalls ? Qt::Checked : Qt::Unchecked);
        m_openings->item(row)->setCheckState(m_marks[i] == LayerOpenings ? Qt::Checked
                                                                         : Qt::Unchecked);
    }
    m_showing = false;
}

// The proposal for the walls ticked so far: its line always, its unit
// until the user has chosen one.
void DxfLayerDialog::ShowProposal()
{
    const DxfUnitProposal proposal = ProposeDxfUnit(m_drawing, m_marks);
    m_unitNote->setText(QString::fromStdString(DxfUnitNote(m_drawing, proposal, m_language)));
    if (m_unitChosen)
        return;
    // A proposed unit that is not among the choices leaves the box as it stands.
    const auto at = std::find(m_units.begin(), m_units.end(), proposal.Unit);
    if (at == m_units.end())
        return;
    m_proposing = true;
    m_unitBox->setCurrentIndex(static_cast<int>(at - m_units.begin()));
    m_proposing = false;
}

} // namespace dxf
