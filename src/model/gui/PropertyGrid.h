#pragma once
// The program's property grid: categories with rows of caption and value,
// each row with a kind, a 16-bit identifier, a description shown in the help
// area below, an optional read-only flag, list choices with their codes and
// spin limits. Values are texts (numbers come preformatted); a list row holds
// the code of its choice, a Boolean row "1" or "0".
//
// Signals: SelectionChanged when the current row changes; FormatValue with
// the typed text before it is committed (a handler may replace the text);
// ValueChanged after the user committed a value. Setting values, rebuilding
// the grid or selecting rows from the program raises no ValueChanged, and a
// read-only row takes no input at all. A value typed into a row is
// committed as soon as its editor closes, so a click on a button that takes
// the focus from the editor finds the value in the grid.
//
// The help area below the rows shows the current row's caption and
// description; it is as tall as the longest of all its rows' texts, so that
// choosing a row never moves the rows, or anything beside the grid, under
// the pointer.

#include <QString>
#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace ui
{

enum class PropertyKind : int { Text = 0, Number = 1, Boolean = 2, List = 8, Heading = 10 };

class PropertyGridDelegate;

class PropertyGrid : public QWidget
{
    Q_OBJECT
  public:
    explicit PropertyGrid(QWidget *parent = nullptr);

    // Removes every category and row.
    void Clear();
    QTreeWidgetItem *AddCategory(const QString &caption);
    // Appends a row under a category (or under another row).
    QTreeWidgetItem *AddItem(QTreeWidgetItem *parent, PropertyKind kind, const QString &caption,
                             const QString &value = QString());

    static PropertyKind Kind(const QTreeWidgetItem *item);
    static int Id(const QTreeWidgetItem *item);
    static void SetId(QTreeWidgetItem *item, int id);
    static QString Caption(const QTreeWidgetItem *item);
    void SetCaption(QTreeWidgetItem *item, const QString &caption);
    static QString Description(const QTreeWidgetItem *item);
    void SetDescription(QTreeWidgetItem *item, const QString &text);
    // The value: the text, the list code, "1"/"0" for a Boolean row.
    static QString Value(const QTreeWidgetItem *item);
    // The text the row shows (for a list row the text of its choice).
    static QString ValueText(const QTreeWidgetItem *item);
    // Sets a value from the program: no ValueChanged.
    void SetValue(QTreeWidgetItem *item, const QString &value);
    static bool IsReadOnly(const QTreeWidgetItem *item);
    void SetReadOnly(QTreeWidgetItem *item, bool readOnly);
    // List rows: a choice shown as text, standing for code.
    void AddChoice(QTreeWidgetItem *item, const QString &text, int code);
    // Boolean rows: a check box instead of a true/false choice.
    void SetCheckBoxStyle(QTreeWidgetItem *item, bool on);
    // Whole-number and text rows: the limits of the spin buttons.
    void SetSpinLimits(QTreeWidgetItem *item, int minimum, int maximum);
    static bool HasSpin(const QTreeWidgetItem *item);
    static int SpinMinimum(const QTreeWidgetItem *item);
    static int SpinMaximum(const QTreeWidgetItem *item);
    void SetExpanded(QTreeWidgetItem *item, bool expanded);
    void SetSelected(QTreeWidgetItem *item);
    // The child at a 1-based position; nullptr past the end.
    static QTreeWidgetItem *Child(QTreeWidgetItem *item, int position);
    // 0-based position among all rows, categories included (first category 0).
    int RowIndex(const QTreeWidgetItem *item) const;
    int CategoryCount() const;
    QTreeWidgetItem *Category(int index) const; // 0-based

    // What the user does, for the delegate and for tests that act as the
    // user: FormatValue, then the value is stored, then ValueChanged. Nothing
    // happens on a read-only row or a heading.
    void CommitUserValue(QTreeWidgetItem *item, const QString &typed);
    // What the user has typed committed now, as leaving the row commits it:
    // a value whose editor has closed and whose commit still waits for the
    // event loop, then the value in a row's open editor, which is closed.
    // Nothing when there is neither. A window calls it before it acts on
    // the grid's values from a control that leaves the editor open (a tool
    // button, a key, the title bar's close button).
    void CommitTypedValue();

    QTreeWidget *tree() const { return m_tree; }
    // Wide enough for every caption and value without scrolling.
    QSize sizeHint() const override;

  signals:
    void SelectionChanged(QTreeWidgetItem *item);
    void FormatValue(QTreeWidgetItem *item, QString &text);
    void ValueChanged(QTreeWidgetItem *item);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    friend class PropertyGridDelegate;
    // Commits the values the delegate has queued, in the order typed.
    void CommitQueuedValues();
    // Caption column to its widest caption (unless the user has set it),
    // value column to the rest of the width; when the width is short of
    // both, shares of it with the texts wrapped.
    void FitColumns();
    int CaptionWidth() const;
    int ValueWidth() const;
    // The narrowest a column may be with its texts wrapped between words.
    int WordFloor(int column) const;
    void ShowValue(QTreeWidgetItem *item);
    void OnItemChanged(QTreeWidgetItem *item, int column);
    void OnCurrentChanged(QTreeWidgetItem *current);

    QTreeWidget *m_tree = nullptr;
    QLabel *m_help = nullptr;
    PropertyGridDelegate *m_delegate = nullptr;
    int m_programmatic = 0; // > 0 while the program changes rows
    int m_fitting = 0;      // > 0 while the grid sizes its own columns
    bool m_captionSetByUser = false;
};

} // namespace ui
