#pragma once
// The single-record editor: one record of the archive of a kind in a
// property grid whose first row picks any record of the archive to start
// from; Ok writes the grid over the record it opened on, or appends it as a
// new record (ArchiveEditorState::RecordMode 0), and brings the model up to
// date with the archive; Exit writes nothing. No command of the main window
// opens it: a caller sets RecordMode and RecordIndex and shows it.

#include "archives/gui/ArchiveEditorWindow.h"
#include "archives/gui/ArchiveRowChanges.h"

#include <QDialog>

class QPushButton;
class QTreeWidgetItem;

namespace ui
{
class PropertyGrid;
}

namespace archives
{

// Row ids of the reference row by kind.
enum ReferenceRow : int {
    RowReferenceMasonry = 1076,
    RowReferenceTie = 1065,
    RowReferenceSlab = 1055,
    RowReferenceOpening = 1060,
};

// The γM the single-record editor accepts: from 2 to 99.
inline constexpr float RecordNewGammaMMaximum = 99.0f;

class RecordNewForm : public QDialog
{
    Q_OBJECT
  public:
    // Opens on the record RecordMode and RecordIndex designate and builds
    // the grid.
    RecordNewForm(const ArchiveEditorContext &context, ArchiveKind kind, QWidget *parent = nullptr);

    ui::PropertyGrid *grid() const { return m_grid; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *exitButton() const { return m_exit; }

    // Builds the caption and both categories again from the working copy.
    void DefineNewElem();
    // Ok: the record written, the model relinked, the window closed. The
    // position written, -1 when nothing was.
    int RecordElem();

  private:
    void ValueChanged(QTreeWidgetItem *item);
    void TieKindChanged(QTreeWidgetItem *item);
    void AddReferenceRow();
    RowChangeContext Changes();

    ArchiveEditorContext m_context;
    ArchiveKind m_kind;
    ui::PropertyGrid *m_grid = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_exit = nullptr;
};

} // namespace archives
