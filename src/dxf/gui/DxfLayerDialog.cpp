#include "dxf/gui/DxfLayerDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace dxf
{

namespace
{

QListWidget *LayerList(const std::vector<std::string> &names, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    for (const std::string &name : names) {
        auto *item = new QListWidgetItem(QString::fromStdString(name), list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    return list;
}

} // namespace

DxfLayerDialog::DxfLayerDialog(const std::vector<std::string> &layerNames,
                               const std::string &unitsNote, QWidget *parent)
    : QDialog(parent), m_marks(layerNames.size(), LayerNotImported)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Selezione dei layer file DXF"));

    auto *wallFrame = new QGroupBox(QStringLiteral("Layer Parete"), this);
    m_walls = LayerList(layerNames, wallFrame);
    (new QVBoxLayout(wallFrame))->addWidget(m_walls);
    auto *openingFrame = new QGroupBox(QStringLiteral("Layer Aperture"), this);
    m_openings = LayerList(layerNames, openingFrame);
    (new QVBoxLayout(openingFrame))->addWidget(m_openings);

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
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(label, 1);
    bottom->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    if (!unitsNote.empty()) {
        m_units = new QLabel(QString::fromStdString(unitsNote), this);
        m_units->setWordWrap(true);
        layout->addWidget(m_units);
    }
    layout->addLayout(bottom);
    resize(520, 420);

    connect(m_walls, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (!m_showing)
            ToggleWall(m_walls->row(item));
    });
    connect(m_openings, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (!m_showing)
            ToggleOpening(m_openings->row(item));
    });
}

void DxfLayerDialog::ToggleWall(int layer)
{
    if (layer < 0 || layer >= static_cast<int>(m_marks.size()))
        return;
    m_marks[static_cast<std::size_t>(layer)] =
        ToggleWallMark(m_marks[static_cast<std::size_t>(layer)]);
    ShowMarks();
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
    m_showing = true;
    for (std::size_t i = 0; i < m_marks.size(); ++i) {
        const int row = static_cast<int>(i);
        m_walls->item(row)->setCheckState(m_marks[i] == LayerWalls ? Qt::Checked : Qt::Unchecked);
        m_openings->item(row)->setCheckState(m_marks[i] == LayerOpenings ? Qt::Checked
                                                                         : Qt::Unchecked);
    }
    m_showing = false;
}

} // namespace dxf
