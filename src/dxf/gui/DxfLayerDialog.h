#pragma once
// The layer dialog of the DXF import: every layer of the drawing twice, in
// a check list of wall layers and one of opening layers; a layer is ticked
// in one list at most. Below the lists, the unit the drawing is taken in
// (DxfUnits.h): it follows the proposal for the walls ticked so far until
// the user chooses one, with a line that says where it comes from. Its
// texts are Italian only, but for the unit's row and line, which come in
// the user's language.

#include "dxf/DxfLayers.h"
#include "dxf/DxfUnits.h"

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace dxf
{

class DxfLayerDialog : public QDialog
{
    Q_OBJECT
  public:
    // drawing: as read, in its own units; it must outlive the dialog.
    // language: "ENG" or Italian, for the unit's row.
    DxfLayerDialog(const DxfDrawing &drawing, const std::string &language,
                   QWidget *parent = nullptr);

    const std::vector<DxfLayerMark> &marks() const { return m_marks; }
    // The unit the drawing is to be taken in.
    DxfUnit unit() const;
    QListWidget *wallList() const { return m_walls; }
    QListWidget *openingList() const { return m_openings; }
    QComboBox *unitBox() const { return m_unitBox; }
    QLabel *unitNote() const { return m_unitNote; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

    // A tick or untick of layer i in one of the lists, as the user makes it.
    void ToggleWall(int layer);
    void ToggleOpening(int layer);

  private:
    void ShowMarks();
    void ShowProposal();

    const DxfDrawing &m_drawing;
    std::string m_language;
    std::vector<DxfLayerMark> m_marks;
    std::vector<DxfUnit> m_units; // the entries of m_unitBox
    QListWidget *m_walls = nullptr;
    QListWidget *m_openings = nullptr;
    QComboBox *m_unitBox = nullptr;
    QLabel *m_unitNote = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    bool m_showing = false;
    bool m_proposing = false;
    bool m_unitChosen = false; // by the user: the proposal no longer moves it
};

} // namespace dxf
