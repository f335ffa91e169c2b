#pragma once
// The layer dialog of the DXF import: every layer of the drawing twice, in
// a check list of wall layers and one of opening layers; a layer is ticked
// in one list at most. Its texts are Italian only, but for the note on the
// drawing's unit, which comes in the user's language.

#include "dxf/DxfLayers.h"

#include <QDialog>

#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace dxf
{

class DxfLayerDialog : public QDialog
{
    Q_OBJECT
  public:
    // unitsNote: what the reader made of the drawing's unit; none when empty.
    DxfLayerDialog(const std::vector<std::string> &layerNames, const std::string &unitsNote,
                   QWidget *parent = nullptr);

    const std::vector<DxfLayerMark> &marks() const { return m_marks; }
    QListWidget *wallList() const { return m_walls; }
    QListWidget *openingList() const { return m_openings; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QLabel *unitsLabel() const { return m_units; }

    // A tick or untick of layer i in one of the lists, as the user makes it.
    void ToggleWall(int layer);
    void ToggleOpening(int layer);

  private:
    void ShowMarks();

    std::vector<DxfLayerMark> m_marks;
    QListWidget *m_walls = nullptr;
    QListWidget *m_openings = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QLabel *m_units = nullptr;
    bool m_showing = false;
};

} // namespace dxf
