#include "model/gui/PropertyGrid.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ui
{

namespace
{

enum Role : int {
    KindRole = Qt::UserRole + 1,
    IdRole,
    DescriptionRole,
    ValueRole,
    ReadOnlyRole,
    ChoiceTextsRole,
    ChoiceCodesRole,
    CheckBoxRole,
    SpinRole,
    SpinMinRole,
    SpinMaxRole,
    CategoryRole,
};

constexpr int CaptionColumn = 0;
constexpr int ValueColumn = 1;

// QTreeWidget keeps the item of an index to itself; the delegate needs it.
class PropertyTree : public QTreeWidget
{
  public:
    using QTreeWidget::QTreeWidget;
    QTreeWidgetItem *ItemAt(const QModelIndex &index) const { return itemFromIndex(index); }
    QModelIndex IndexOf(QTreeWidgetItem *item, int column) const
    {
        return indexFromItem(item, column);
    }
    // Closes an editor without handing its text to the delegate.
    void DropEditor(QWidget *editor) { closeEditor(editor, QAbstractItemDelegate::NoHint); }
    QStyleOptionViewItem ItemOption() const
    {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        return option;
    }
};

bool IsCheckBox(const QTreeWidgetItem *item)
{
    return PropertyGrid::Kind(item) == PropertyKind::Boolean &&
           item->data(0, CheckBoxRole).toBool();
}

// The width a cell gives its text: its column, or the whole row when the
// row spans it, less the indentation of its level in the first column; 0
// for the cells a spanning row hides.
int CellWidth(const QTreeView *tree, const QModelIndex &index)
{
    const QHeaderView *header = tree->header();
    const bool spanned = tree->isFirstColumnSpanned(index.row(), index.parent());
    if (spanned && index.column() != CaptionColumn)
        return 0;
    int width = spanned ? header->length() : header->sectionSize(index.column());
    if (index.column() == CaptionColumn) {
        int depth = tree->rootIsDecorated() ? 1 : 0;
        for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
            ++depth;
        width -= depth * tree->indentation();
    }
    return width;
}

// What the help area shows for a row: its caption, and its description on
// the lines below.
QString HelpText(const QTreeWidgetItem *item)
{
    const QString description = PropertyGrid::Description(item);
    return description.isEmpty() ? PropertyGrid::Caption(item)
                                 : PropertyGrid::Caption(item) + QStringLiteral("\n") + description;
}

// The help area below the rows. Its height is the one the longest help text
// of the grid's rows takes at its width, whichever row it shows (none at
// first), and not the one of its own text: were it the latter, the first
// click on a row would make the grid taller and push aside what stands
// beside it, and a longer description would shorten the rows, so that the
// next click lands on another row than the one under the pointer.
class HelpArea : public QLabel
{
  public:
    HelpArea(QTreeWidget *tree, QWidget *parent) : QLabel(parent), m_tree(tree) {}

    bool hasHeightForWidth() const override { return false; }
    QSize sizeHint() const override { return {WidestWord(), TallestText()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        if (event->size().width() != event->oldSize().width())
            updateGeometry();
    }

  private:
    // Room around the text, as QLabel lays a plain text out: the frame, the
    // margin on both sides and, for a framed label without an indent of its
    // own, one "x" before the text and above it.
    int Margins(Qt::Orientation o) const
    {
        const QMargins m = contentsMargins();
        int indent = this->indent();
        if (indent < 0 && frameWidth() > 0)
            indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) - 2 * margin();
        return 2 * margin() + std::max(0, indent) +
               (o == Qt::Horizontal ? m.left() + m.right() : m.top() + m.bottom());
    }

    int TallestText() const
    {
        // Until a layout gives it a width, each text on its own lines.
        const int room = testAttribute(Qt::WA_Resized)
                             ? std::max(1, width() - Margins(Qt::Horizontal))
                             : QWIDGETSIZE_MAX;
        const QFontMetrics fm = fontMetrics();
        int tallest = 0;
        for (QTreeWidgetItemIterator it(m_tree); *it != nullptr; ++it)
            tallest = std::max(tallest,
                               fm.boundingRect(QRect(0, 0, room, QWIDGETSIZE_MAX),
                                               int(alignment()) | Qt::TextWordWrap, HelpText(*it))
                                   .height());
        return std::max(minimumHeight(), tallest + Margins(Qt::Vertical));
    }

    // Texts wrap between words, never inside one.
    int WidestWord() const
    {
        const QFontMetrics fm = fontMetrics();
        int widest = 0;
        for (QTreeWidgetItemIterator it(m_tree); *it != nullptr; ++it)
            for (const QString &word : HelpText(*it).split(
                     QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                widest = std::max(widest, fm.horizontalAdvance(word));
        return widest + Margins(Qt::Horizontal);
    }

    QTreeWidget *m_tree;
};

} // namespace

// One editor per kind of value: a line for texts, a spin box for whole
// numbers, a drop-down list for list rows and true/false Boolean rows.
// Check boxes edit in place. The typed value goes through the grid, never
// straight into the item, so that FormatValue and ValueChanged see it.
class PropertyGridDelegate : public QStyledItemDelegate
{
  public:
    PropertyGridDelegate(PropertyGrid *grid, PropertyTree *tree)
        : QStyledItemDelegate(tree), m_grid(grid), m_tree(tree)
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &index) const override
    {
        QWidget *editor = MakeEditor(parent, index);
        if (editor != nullptr) {
            m_open = editor;
            m_openIndex = index;
        }
        return editor;
    }

    void destroyEditor(QWidget *editor, const QModelIndex &index) const override
    {
        if (editor == m_open)
            m_open = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    // The editor open now and the row it edits; null when none is.
    QWidget *OpenEditor() const { return m_open; }
    QTreeWidgetItem *OpenItem() const
    {
        return m_openIndex.isValid() ? m_tree->ItemAt(m_openIndex) : nullptr;
    }

    // What an editor holds, as the row's value text.
    static QString Typed(QWidget *editor)
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor))
            return QString::number(combo->currentData().toInt());
        if (auto *spin = qobject_cast<QSpinBox *>(editor))
            return QString::number(spin->value());
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            return line->text();
        return {};
    }

    QWidget *MakeEditor(QWidget *parent, const QModelIndex &index) const
    {
        QTreeWidgetItem *item = m_tree->ItemAt(index);
        if (index.column() != ValueColumn || item == nullptr ||
            item->data(0, CategoryRole).toBool() || PropertyGrid::IsReadOnly(item))
            return nullptr;
        switch (PropertyGrid::Kind(item)) {
        case PropertyKind::Heading:
            return nullptr;
        case PropertyKind::Boolean: {
            if (IsCheckBox(item))
                return nullptr;
            auto *combo = new QComboBox(parent);
            combo->addItem(QStringLiteral("True"), 1);
            combo->addItem(QStringLiteral("False"), 0);
            return combo;
        }
        case PropertyKind::List: {
            auto *combo = new QComboBox(parent);
            const QStringList texts = item->data(0, ChoiceTextsRole).toStringList();
            const QVariantList codes = item->data(0, ChoiceCodesRole).toList();
            for (int i = 0; i < texts.size() && i < codes.size(); ++i)
                combo->addItem(texts[i], codes[i]);
            return combo;
        }
        case PropertyKind::Number: {
            auto *spin = new QSpinBox(parent);
            if (PropertyGrid::HasSpin(item))
                spin->setRange(PropertyGrid::SpinMinimum(item), PropertyGrid::SpinMaximum(item));
            else
                spin->setRange(-32768, 32767);
            return spin;
        }
        case PropertyKind::Text:
        default:
            return new QLineEdit(parent);
        }
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        QTreeWidgetItem *item = m_tree->ItemAt(index);
        if (item == nullptr)
            return;
        const QString value = PropertyGrid::Value(item);
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            const int at = combo->findData(value.toInt());
            combo->setCurrentIndex(at);
        } else if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
            spin->setValue(value.toInt());
        } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            line->setText(value);
        }
    }

    // As wide as the text on one line, as high as it is wrapped into its
    // column: the grid sizes its columns by the first and lays its rows
    // out by the second.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QSize line = QStyledItemDelegate::sizeHint(option, index);
        const int width = CellWidth(m_tree, index);
        if (width <= 0 || line.width() <= width)
            return line;
        QStyleOptionViewItem wrapped = option;
        wrapped.rect = QRect(0, 0, width, QWIDGETSIZE_MAX);
        wrapped.features |= QStyleOptionViewItem::WrapText;
        return {line.width(), QStyledItemDelegate::sizeHint(wrapped, index).height()};
    }

    // The view hands a value over in the middle of its own work (while it
    // moves the current row, for one), where a handler of ValueChanged that
    // rebuilds the grid would delete the items under its feet. So the value
    // is only queued here, and committed once the editor is gone: at once
    // when this delegate has closed it (the grid listens to closeEditor
    // after the view), else on the event loop's next turn.
    void setModelData(QWidget *editor, QAbstractItemModel *,
                      const QModelIndex &index) const override
    {
        m_queued.push_back({QPersistentModelIndex(index), Typed(editor)});
        PropertyGrid *grid = m_grid;
        QMetaObject::invokeMethod(
            grid, [grid]() { grid->CommitQueuedValues(); }, Qt::QueuedConnection);
    }

    struct TypedValue {
        QPersistentModelIndex Where;
        QString Text;
    };
    std::vector<TypedValue> TakeQueued() { return std::exchange(m_queued, {}); }

  private:
    PropertyGrid *m_grid;
    PropertyTree *m_tree;
    mutable QPointer<QWidget> m_open;
    mutable QPersistentModelIndex m_openIndex;
    mutable std::vector<TypedValue> m_queued; // handed over, not yet committed
};

PropertyGrid::PropertyGrid(QWidget *parent) : QWidget(parent)
{
    auto *tree = new PropertyTree(this);
    m_tree = tree;
    m_tree->setColumnCount(2);
    // The header's edge between caption and value is the handle that widens
    // the caption column; a press on it never reaches a row, so it never
    // opens an editor.
    m_tree->setHeaderLabels({QString(), QString()});
    m_tree->header()->setSectionsMovable(false);
    m_tree->header()->setStretchLastSection(false);
    m_tree->setRootIsDecorated(true);
    m_tree->setAlternatingRowColors(false);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                            QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // The caption column is as wide as its widest caption until the user
    // drags its edge; the value column takes the rest of the width. A grid
    // narrower than both wraps its texts between words onto more lines,
    // and only one narrower than its longest words scrolls sideways:
    // texts are never cut.
    m_tree->header()->setSectionResizeMode(CaptionColumn, QHeaderView::Interactive);
    m_tree->header()->setSectionResizeMode(ValueColumn, QHeaderView::Fixed);
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_tree->setTextElideMode(Qt::ElideRight);
    m_tree->setWordWrap(true);
    m_tree->viewport()->installEventFilter(this);
    // Rows wrapped onto more lines may bring the vertical scroll bar, or
    // fewer take it away, after the columns were shared out: they are
    // shared again for the width that is left.
    connect(m_tree->verticalScrollBar(), &QScrollBar::rangeChanged, this, &PropertyGrid::FitColumns,
            Qt::QueuedConnection);
    connect(m_tree->header(), &QHeaderView::sectionResized, this, [this](int section, int, int) {
        if (m_fitting > 0 || section != CaptionColumn)
            return;
        m_captionSetByUser = true;
        FitColumns();
    });
    m_delegate = new PropertyGridDelegate(this, tree);
    m_tree->setItemDelegate(m_delegate);
    // Connected after the view, which closes the editor first: the value is
    // committed before a click that took the focus from the editor reaches
    // its button, and no editor is left for a rebuilding handler to delete.
    connect(m_delegate, &QAbstractItemDelegate::closeEditor, this,
            &PropertyGrid::CommitQueuedValues);

    m_help = new HelpArea(m_tree, this);
    m_help->setWordWrap(true);
    m_help->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_help->setMinimumHeight(48);
    m_help->setFrameShape(QFrame::StyledPanel);
    m_help->setTextFormat(Qt::PlainText);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_help);

    connect(m_tree, &QTreeWidget::itemChanged, this, &PropertyGrid::OnItemChanged);
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current, QTreeWidgetItem *) { OnCurrentChanged(current); });
}

void PropertyGrid::Clear()
{
    ++m_programmatic;
    m_tree->clear();
    m_help->clear();
    m_help->updateGeometry();
    --m_programmatic;
}

QTreeWidgetItem *PropertyGrid::AddCategory(const QString &caption)
{
    ++m_programmatic;
    auto *item = new QTreeWidgetItem(m_tree);
    item->setText(CaptionColumn, caption);
    item->setData(0, CategoryRole, true);
    item->setData(0, KindRole, static_cast<int>(PropertyKind::Heading));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setFirstColumnSpanned(true);
    QFont font = item->font(0);
    font.setBold(true);
    item->setFont(0, font);
    item->setBackground(0, m_tree->palette().alternateBase());
    --m_programmatic;
    FitColumns();
    m_help->updateGeometry();
    return item;
}

QTreeWidgetItem *PropertyGrid::AddItem(QTreeWidgetItem *parent, PropertyKind kind,
                                       const QString &caption, const QString &value)
{
    ++m_programmatic;
    auto *item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    item->setText(CaptionColumn, caption);
    item->setData(0, KindRole, static_cast<int>(kind));
    item->setData(0, IdRole, 0);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (kind != PropertyKind::Heading)
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    if (kind == PropertyKind::Heading) {
        item->setFirstColumnSpanned(true);
        QFont font = item->font(0);
        font.setItalic(true);
        item->setFont(0, font);
    } else {
        item->setData(0, ValueRole, value);
    }
    ShowValue(item);
    --m_programmatic;
    FitColumns();
    m_help->updateGeometry();
    return item;
}

PropertyKind PropertyGrid::Kind(const QTreeWidgetItem *item)
{
    return static_cast<PropertyKind>(item->data(0, KindRole).toInt());
}

int PropertyGrid::Id(const QTreeWidgetItem *item)
{
    return item->data(0, IdRole).toInt();
}

void PropertyGrid::SetId(QTreeWidgetItem *item, int id)
{
    item->setData(0, IdRole, static_cast<int>(static_cast<std::int16_t>(id)));
}

QString PropertyGrid::Caption(const QTreeWidgetItem *item)
{
    return item->text(CaptionColumn);
}

void PropertyGrid::SetCaption(QTreeWidgetItem *item, const QString &caption)
{
    ++m_programmatic;
    item->setText(CaptionColumn, caption);
    --m_programmatic;
    FitColumns();
    m_help->updateGeometry();
}

QString PropertyGrid::Description(const QTreeWidgetItem *item)
{
    return item->data(0, DescriptionRole).toString();
}

void PropertyGrid::SetDescription(QTreeWidgetItem *item, const QString &text)
{
    item->setData(0, DescriptionRole, text);
    item->setToolTip(CaptionColumn, text);
    m_help->updateGeometry();
}

QString PropertyGrid::Value(const QTreeWidgetItem *item)
{
    return item->data(0, ValueRole).toString();
}

QString PropertyGrid::ValueText(const QTreeWidgetItem *item)
{
    return item->text(ValueColumn);
}

void PropertyGrid::SetValue(QTreeWidgetItem *item, const QString &value)
{
    ++m_programmatic;
    item->setData(0, ValueRole, value);
    ShowValue(item);
    --m_programmatic;
    FitColumns();
}

bool PropertyGrid::IsReadOnly(const QTreeWidgetItem *item)
{
    return item->data(0, ReadOnlyRole).toBool();
}

void PropertyGrid::SetReadOnly(QTreeWidgetItem *item, bool readOnly)
{
    ++m_programmatic;
    item->setData(0, ReadOnlyRole, readOnly);
    Qt::ItemFlags flags = item->flags();
    flags.setFlag(Qt::ItemIsEditable, !readOnly && Kind(item) != PropertyKind::Heading);
    flags.setFlag(Qt::ItemIsUserCheckable, !readOnly && IsCheckBox(item));
    item->setFlags(flags);
    item->setForeground(ValueColumn,
                        readOnly ? m_tree->palette().brush(QPalette::Disabled, QPalette::Text)
                                 : m_tree->palette().text());
    --m_programmatic;
}

void PropertyGrid::AddChoice(QTreeWidgetItem *item, const QString &text, int code)
{
    ++m_programmatic;
    QStringList texts = item->data(0, ChoiceTextsRole).toStringList();
    QVariantList codes = item->data(0, ChoiceCodesRole).toList();
    texts << text;
    codes << code;
    item->setData(0, ChoiceTextsRole, texts);
    item->setData(0, ChoiceCodesRole, codes);
    ShowValue(item);
    --m_programmatic;
    FitColumns();
}

void PropertyGrid::SetCheckBoxStyle(QTreeWidgetItem *item, bool on)
{
    ++m_programmatic;
    item->setData(0, CheckBoxRole, on);
    Qt::ItemFlags flags = item->flags();
    flags.setFlag(Qt::ItemIsUserCheckable, on && !IsReadOnly(item));
    flags.setFlag(Qt::ItemIsEditable, !on && !IsReadOnly(item));
    item->setFlags(flags);
    ShowValue(item);
    --m_programmatic;
}

void PropertyGrid::SetSpinLimits(QTreeWidgetItem *item, int minimum, int maximum)
{
    item->setData(0, SpinRole, true);
    item->setData(0, SpinMinRole, minimum);
    item->setData(0, SpinMaxRole, maximum);
}

bool PropertyGrid::HasSpin(const QTreeWidgetItem *item)
{
    return item->data(0, SpinRole).toBool();
}

int PropertyGrid::SpinMinimum(const QTreeWidgetItem *item)
{
    return item->data(0, SpinMinRole).toInt();
}

int PropertyGrid::SpinMaximum(const QTreeWidgetItem *item)
{
    return item->data(0, SpinMaxRole).toInt();
}

void PropertyGrid::SetExpanded(QTreeWidgetItem *item, bool expanded)
{
    ++m_programmatic;
    item->setExpanded(expanded);
    --m_programmatic;
    FitColumns();
}

void PropertyGrid::SetSelected(QTreeWidgetItem *item)
{
    ++m_programmatic;
    m_tree->setCurrentItem(item, CaptionColumn, QItemSelectionModel::ClearAndSelect);
    --m_programmatic;
}

QTreeWidgetItem *PropertyGrid::Child(QTreeWidgetItem *item, int position)
{
    if (item == nullptr || position < 1 || position > item->childCount())
        return nullptr;
    return item->child(position - 1);
}

int PropertyGrid::RowIndex(const QTreeWidgetItem *item) const
{
    int row = 0;
    for (QTreeWidgetItemIterator it(m_tree); *it != nullptr; ++it, ++row)
        if (*it == item)
            return row;
    return -1;
}

int PropertyGrid::CategoryCount() const
{
    return m_tree->topLevelItemCount();
}

QTreeWidgetItem *PropertyGrid::Category(int index) const
{
    return m_tree->topLevelItem(index);
}

void PropertyGrid::CommitUserValue(QTreeWidgetItem *item, const QString &typed)
{
    if (item == nullptr || IsReadOnly(item) || Kind(item) == PropertyKind::Heading ||
        item->data(0, CategoryRole).toBool())
        return;
    QString text = typed;
    emit FormatValue(item, text);
    SetValue(item, text);
    emit ValueChanged(item);
}

void PropertyGrid::CommitQueuedValues()
{
    const auto *tree = static_cast<const PropertyTree *>(m_tree);
    for (const PropertyGridDelegate::TypedValue &typed : m_delegate->TakeQueued()) {
        // A handler of an earlier value may have rebuilt the grid.
        QTreeWidgetItem *item = typed.Where.isValid() ? tree->ItemAt(typed.Where) : nullptr;
        if (item != nullptr && typed.Text != Value(item))
            CommitUserValue(item, typed.Text);
    }
}

void PropertyGrid::CommitTypedValue()
{
    CommitQueuedValues();
    QWidget *editor = m_delegate->OpenEditor();
    if (editor == nullptr)
        return;
    QTreeWidgetItem *item = m_delegate->OpenItem();
    const QString typed = PropertyGridDelegate::Typed(editor);
    // Closed first, so that a handler of the value may rebuild the grid.
    static_cast<PropertyTree *>(m_tree)->DropEditor(editor);
    if (item != nullptr && typed != Value(item))
        CommitUserValue(item, typed);
}

void PropertyGrid::ShowValue(QTreeWidgetItem *item)
{
    const PropertyKind kind = Kind(item);
    const QString value = Value(item);
    switch (kind) {
    case PropertyKind::Heading:
        break;
    case PropertyKind::Boolean:
        if (IsCheckBox(item)) {
            item->setText(ValueColumn, QString());
            item->setCheckState(ValueColumn, value.toInt() != 0 ? Qt::Checked : Qt::Unchecked);
        } else {
            item->setData(ValueColumn, Qt::CheckStateRole, QVariant());
            item->setText(ValueColumn,
                          value.toInt() != 0 ? QStringLiteral("True") : QStringLiteral("False"));
        }
        break;
    case PropertyKind::List: {
        const QStringList texts = item->data(0, ChoiceTextsRole).toStringList();
        const QVariantList codes = item->data(0, ChoiceCodesRole).toList();
        QString shown;
        for (int i = 0; i < texts.size() && i < codes.size(); ++i)
            if (codes[i].toString() == value ||
                (codes[i].toInt() == value.toInt() && !value.isEmpty()))
                shown = texts[i];
        item->setText(ValueColumn, shown);
        break;
    }
    default:
        item->setText(ValueColumn, value);
        break;
    }
}

int PropertyGrid::WordFloor(int column) const
{
    // The cell's own margins (its one-line width less its text) and the
    // longest word it holds.
    int floor = 0;
    const auto *tree = static_cast<const PropertyTree *>(m_tree);
    for (QTreeWidgetItemIterator it(m_tree); *it != nullptr; ++it) {
        const QTreeWidgetItem *item = *it;
        if (item->isHidden() || (column != CaptionColumn && item->isFirstColumnSpanned()))
            continue;
        const QString text = item->text(column);
        const QFontMetrics fm(item->font(column));
        int longest = 0;
        for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            longest = std::max(longest, fm.horizontalAdvance(word));
        const QModelIndex index = tree->IndexOf(const_cast<QTreeWidgetItem *>(item), column);
        const int line =
            tree->itemDelegateForIndex(index)->sizeHint(tree->ItemOption(), index).width();
        int cell = line - fm.horizontalAdvance(text) + longest;
        if (column == CaptionColumn)
            cell += m_tree->header()->sectionSize(column) - CellWidth(m_tree, index);
        floor = std::max(floor, cell);
    }
    return floor;
}

int PropertyGrid::CaptionWidth() const
{
    return std::max(
        0, static_cast<const QAbstractItemView *>(m_tree)->sizeHintForColumn(CaptionColumn));
}

int PropertyGrid::ValueWidth() const
{
    return std::max(0,
                    static_cast<const QAbstractItemView *>(m_tree)->sizeHintForColumn(ValueColumn));
}

QSize PropertyGrid::sizeHint() const
{
    // Room for both columns whole, the frame and a vertical scroll bar.
    const int frame = 2 * m_tree->frameWidth();
    const int bar = m_tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_tree);
    return QSize(CaptionWidth() + ValueWidth() + frame + bar, QWidget::sizeHint().height());
}

void PropertyGrid::FitColumns()
{
    ++m_fitting;
    QHeaderView *header = m_tree->header();
    const int room = m_tree->viewport()->width();
    const int caption = CaptionWidth(), value = ValueWidth();
    int captionSize = header->sectionSize(CaptionColumn);
    int valueFloor = value;
    if (caption + value > room) {
        // Too narrow for both on one line: each column gets a share of the
        // room by what it needs, and at least its longest word.
        valueFloor = WordFloor(ValueColumn);
        if (!m_captionSetByUser) {
            const int captionFloor = WordFloor(CaptionColumn);
            captionSize = std::max(captionFloor,
                                   std::min(room * caption / (caption + value), room - valueFloor));
        }
    } else if (!m_captionSetByUser) {
        captionSize = caption;
    }
    const int valueSize = std::max(room - captionSize, valueFloor);
    if (captionSize != header->sectionSize(CaptionColumn) ||
        valueSize != header->sectionSize(ValueColumn)) {
        header->resizeSection(CaptionColumn, captionSize);
        header->resizeSection(ValueColumn, valueSize);
        // Rows take the height of their texts wrapped into the new widths.
        m_tree->doItemsLayout();
    }
    --m_fitting;
    updateGeometry();
}

bool PropertyGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tree->viewport() && event->type() == QEvent::Resize)
        FitColumns();
    return QWidget::eventFilter(watched, event);
}

void PropertyGrid::OnItemChanged(QTreeWidgetItem *item, int column)
{
    if (m_programmatic > 0 || column != ValueColumn || !IsCheckBox(item))
        return;
    const QString checked =
        item->checkState(ValueColumn) == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
    if (checked == Value(item))
        return;
    if (IsReadOnly(item)) {
        ShowValue(item);
        return;
    }
    CommitUserValue(item, checked);
}

void PropertyGrid::OnCurrentChanged(QTreeWidgetItem *current)
{
    if (current == nullptr) {
        m_help->clear();
    } else {
        m_help->setText(HelpText(current));
    }
    if (m_programmatic == 0 && current != nullptr)
        emit SelectionChanged(current);
}

} // namespace ui
