#pragma once
// The modal archive editor: the records of one archive as a tree, the
// current record's working copy in a property grid, a drawing for the kind,
// the commands Add, Delete, Copy, Paste, Apply, Ok and Info and a record
// counter. Every command rebuilds the tree and the grid from the archive
// and the working copy; closing relinks the model to the archives.
//
// Closing (Ok, the title bar's close button, Escape) while the grid shows
// values typed since the current record was loaded, and not applied, first
// asks whether to apply them: Yes applies them (as Apply does) and closes,
// No closes without them, Cancel keeps the window open.

#include "archives/ArchiveEditor.h"
#include "archives/RecordFields.h"
#include "archives/gui/ArchiveRowChanges.h"
#include "texts/UiTexts.h"

#include <QDialog>
#include <QStringList>

#include <array>

class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace model
{
class UserDialogs;
}

namespace ui
{
class PropertyGrid;
}

namespace archives
{

// What the editor works on, all owned by the caller.
struct ArchiveEditorContext {
    ArchiveEditorState &Editor;
    model::ArchiveSet &Archives;
    model::WallModel &Wall;
    const model::Session &Session;
    const texts::UiTexts &Texts;
    model::UserDialogs &Dialogs;
};

enum class EditorCommand { Add = 0, Delete, Copy, Paste, Apply, Ok, Info };

class ArchiveEditorWindow : public QDialog
{
    Q_OBJECT
  public:
    ArchiveEditorWindow(const ArchiveEditorContext &context, ArchiveKind kind,
                        QWidget *parent = nullptr);

    ui::PropertyGrid *grid() const { return m_grid; }
    QTreeWidget *tree() const { return m_tree; }
    QPushButton *button(EditorCommand c) const { return m_buttons[static_cast<int>(c)]; }
    QSpinBox *counter() const { return m_counter; }
    ArchiveKind kind() const { return m_kind; }

    // A command as its button runs it.
    void RunCommand(EditorCommand command);
    // A record chosen by position (-1 root, count closing node).
    void ChooseRecord(int position);

  protected:
    void done(int result) override;

  private:
    void DefineNewElem();
    void DefineTree();
    void Rebuild();
    void ValueChanged(QTreeWidgetItem *item);
    RowChangeContext Changes();
    void NodeRenamed(QTreeWidgetItem *node);
    void HighlightCurrentNode();
    void ShowPicture(int picture);
    void ShowInfo();
    // The grid's rows as the current record was loaded into it.
    void NoteLoadedRecord();
    bool HoldsUnappliedEdits();
    // The question of unapplied edits; false to keep the window open.
    bool MayClose();

    ArchiveEditorContext m_context;
    ArchiveKind m_kind;
    QTreeWidget *m_tree = nullptr;
    ui::PropertyGrid *m_grid = nullptr;
    QLabel *m_picture = nullptr;
    std::array<QPushButton *, 7> m_buttons{};
    QSpinBox *m_counter = nullptr;
    bool m_building = false;
    bool m_closed = false;
    QStringList m_loadedRows; // NoteLoadedRecord
};

} // namespace archives
