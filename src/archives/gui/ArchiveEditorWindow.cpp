/*
 * Runs a modal dialog over one archive, in which what is typed changes a working copy in the
 * shared editor state and reaches the archive through Apply. The archive commands end in Rebuild,
 * which loads the current record, fills the grid, then the tree, and last notes the grid's rows as
 * the baseline for spotting edits. Tree clicks and the counter go through ChooseRecord, which
 * leaves the tree's nodes in place. While m_building is set, changes made by the code are not
 * taken for the user's. Closing by any route passes through done, which can refuse.
 */
#include "archives/gui/ArchiveEditorWindow.h"

#include "archives/gui/ArchiveGrids.h"
#include "archives/gui/ArchivePictures.h"
#include "archives/gui/ArchiveRowChanges.h"
#include "archives/gui/RecordDescriptionWindow.h"
#include "model/Format.h"
#include "model/UserDialogs.h"
#include "model/gui/PropertyGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace archives
{

namespace
{

QString Q(const std::string &s)
{
    return QString::fromStdString(s);
}

// Archive title (ArchiveMenuTexts element) and node key stem by kind.
struct KindTexts {
    int TitleIndex;
    const char *KeyStem;
};
// Openings take the default branch, so a kind without a case of its own gets their title and key
// stem.
KindTexts TextsOf(ArchiveKind kind)
{
    switch (kind) {
    case model::ArchiveMasonry:
        return {9, "mur"};
    case model::ArchiveTies:
        return {7, "truss"};
    case model::ArchiveSlabs:
        return {4, "sol"};
    default:
        return {8, "wind"};
    }
}

// Both roles lie above Qt::UserRole, clear of the roles Qt uses itself. With two masonry records,
// the root holds key "mur" and position -1, the records "mur0" and "mur1" with 0 and 1, and the
// closing node "mur2" with 2.
constexpr int KeyRole = Qt::UserRole + 1;
constexpr int PositionRole = Qt::UserRole + 2;

// Design size 11010 x 10125 twips at 15 twips a pixel.
constexpr int DesignWidth = 734;
constexpr int DesignHeight = 675;
constexpr QSize PictureSize(300, 190);

} // namespace

// The widgets and connections must exist before the first Rebuild, which fills the tree, the grid,
// the picture and the counter. The final size is worked out after it, since it depends on the
// names and values then shown.
ArchiveEditorWindow::ArchiveEditorWindow(const ArchiveEditorContext &context, ArchiveKind kind,
                                         QWidget *parent)
    : QDialog(parent), m_context(context), m_kind(kind)
{
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setModal(true);
    const texts::UiTexts &t = m_context.Texts;

    auto *frame1 = new QGroupBox(this);
    m_tree = new QTreeWidget(frame1);
    m_tree->setHeaderHidden(true);
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tree->header()->setStretchLastSection(true);
    m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    m_grid = new ui::PropertyGrid(frame1);
    auto *top = new QHBoxLayout(frame1);
    top->addWidget(m_tree, 2);
    top->addWidget(m_grid, 3);

    auto *frame2 = new QGroupBox(this);
    m_picture = new QLabel(frame2);
    m_picture->setFixedSize(PictureSize);
    auto *frame3 = new QGroupBox(frame2);
    auto *buttons = new QGridLayout(frame3);
    // The index j is at once the EditorCommand value, the place in GridButtonTexts and the cell in
    // a grid of two columns, so the three orders must agree. Info, 6, lands in row 3, column 0,
    // and leaves column 1 of that row to the counter.
    for (int j = 0; j < 7; ++j) {
        m_buttons[static_cast<std::size_t>(j)] =
            new QPushButton(Q(t.GridButtonTexts[static_cast<std::size_t>(j)]), frame3);
        buttons->addWidget(m_buttons[static_cast<std::size_t>(j)], j / 2, j % 2);
        connect(m_buttons[static_cast<std::size_t>(j)], &QPushButton::clicked, this,
                [this, j]() { RunCommand(static_cast<EditorCommand>(j)); });
    }
    m_counter = new QSpinBox(frame3);
    m_counter->setMinimum(1);
    buttons->addWidget(m_counter, 3, 1);
    auto *bottom = new QHBoxLayout(frame2);
    bottom->addWidget(m_picture);
    bottom->addWidget(frame3);
    bottom->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame1, 1);
    layout->addWidget(frame2);
    resize(DesignWidth, DesignHeight);

    connect(m_grid, &ui::PropertyGrid::ValueChanged, this, &ArchiveEditorWindow::ValueChanged);
    connect(m_tree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *node) { ChooseRecord(node->data(0, PositionRole).toInt()); });
    // itemChanged fires for colours and flags as well as for text. Without the m_building test,
    // building or highlighting the tree would count as renaming records.
    connect(m_tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *node) {
        if (!m_building)
            NodeRenamed(node);
    });
    // The counter starts from 1 and positions from 0: 3 chooses position 2, and the maximum, count
    // + 1, chooses the closing node.
    connect(m_counter, qOverload<int>(&QSpinBox::valueChanged), this, [this](int value) {
        if (!m_building)
            ChooseRecord(value - 1);
    });

    // For masonry and openings this is the one call that draws the picture; for ties and slabs
    // DefineNewElem draws it again from the record.
    ShowPicture(-1);
    OpenArchiveEditor(m_context.Editor, m_context.Archives, m_kind);
    Rebuild();

    // The record names and the grid's captions and values show whole: the
    // window opens larger than its design size when they need it, as far as
    // the screen allows.
    const int names = static_cast<const QAbstractItemView *>(m_tree)->sizeHintForColumn(0) +
                      2 * m_tree->frameWidth() +
                      m_tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_tree);
    // The cast above is needed because QTreeView makes sizeHintForColumn protected, while its base
    // class has it public. The width includes room for a vertical scroll bar, so one that appears
    // later does not cut the names.
    m_tree->setMinimumWidth(names);
    // The tree and the grid share the width 2 : 3.
    const int grid = m_grid->sizeHint().width();
    const int margins = std::max(0, sizeHint().width() - names - grid);
    // One fifth of the width must hold half the names and a third of the grid, both rounded up.
    // Names of 201 and a grid of 400 give max(101, 134) = 134, so 670 in all: 268 for the tree and
    // 402 for the grid, plus the margins.
    QSize wanted(5 * std::max((names + 1) / 2, (grid + 2) / 3) + margins, sizeHint().height());
    wanted = wanted.expandedTo(QSize(DesignWidth, DesignHeight));
    if (const QScreen *s = screen()) {
        const QSize area = s->availableGeometry().size();
        // Too wide for the screen in those shares: the grid takes the width
        // it needs, the tree the rest; too wide even so: the tree goes above
        // the grid.
        if (wanted.width() > area.width()) {
            if (names + grid + margins <= area.width()) {
                m_grid->setMinimumWidth(grid);
            } else {
                // The direction changes before sizeHint is asked again, so that the height is that
                // of the stacked arrangement.
                top->setDirection(QBoxLayout::TopToBottom);
                wanted = QSize(std::max(names, grid) + margins, sizeHint().height())
                             .expandedTo(QSize(DesignWidth, DesignHeight));
            }
        }
        wanted = wanted.boundedTo(area);
    }
    resize(wanted);
}

// For ties and slabs, 1 picks the second drawing and any other value, -1 included, the first. The
// other kinds have one drawing and ignore the number.
void ArchiveEditorWindow::ShowPicture(int picture)
{
    ArchivePicture p = ArchivePicture::Masonry;
    switch (m_kind) {
    case model::ArchiveTies:
        p = picture == 1 ? ArchivePicture::CircularPlate : ArchivePicture::SquarePlate;
        break;
    case model::ArchiveSlabs:
        p = picture == 1 ? ArchivePicture::TimberSlab : ArchivePicture::JoistSlab;
        break;
    case model::ArchiveOpenings:
        p = ArchivePicture::Opening;
        break;
    default:
        break;
    }
    m_picture->setPixmap(DrawArchivePicture(p, PictureSize));
}

// The order matters: the grid is built from the working copy that LoadRecord prepares, and
// NoteLoadedRecord reads the finished grid.
void ArchiveEditorWindow::Rebuild()
{
    LoadRecord(m_context.Editor, m_context.Archives, m_kind);
    DefineNewElem();
    DefineTree();
    NoteLoadedRecord();
}

namespace
{

// Every row of the grid, in order, as its id and value.
void CollectRows(const QTreeWidgetItem *item, QStringList &rows)
{
    // A parent comes before its children, so the list also records the order of the rows. Rows
    // that were given no id, such as the masonry name, still count through their value.
    rows << QString::number(ui::PropertyGrid::Id(item)) + QLatin1Char(':') +
                ui::PropertyGrid::Value(item);
    for (int i = 0; i < item->childCount(); ++i)
        CollectRows(item->child(i), rows);
}

QStringList GridRows(const ui::PropertyGrid &grid)
{
    QStringList rows;
    const QTreeWidget *tree = grid.tree();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        CollectRows(tree->topLevelItem(i), rows);
    return rows;
}

} // namespace

// The grid, rather than the working copy, is what the user typed into:
// building it completes some records (a slab's joist geometry), so a working
// copy that differs from its record is not yet an edit.
void ArchiveEditorWindow::NoteLoadedRecord()
{
    m_loadedRows = GridRows(*m_grid);
}

// The comparison is of shown text, so a value typed and then put back counts as no edit, provided
// no other row has changed with it.
bool ArchiveEditorWindow::HoldsUnappliedEdits()
{
    // A value still in its row's editor (the close button takes no focus)
    // counts as typed.
    m_grid->CommitTypedValue();
    // With the root or the closing node current, Apply writes nothing.
    return DesignatesRecord(m_context.Archives, m_kind, m_context.Editor.RecordIndex) &&
           GridRows(*m_grid) != m_loadedRows;
}

bool ArchiveEditorWindow::MayClose()
{
    if (!HoldsUnappliedEdits())
        return true;
    switch (m_context.Dialogs.Message("Veltora", m_context.Texts.ArchiveMenuTexts[11],
                                      model::MsgIcon::Question, model::MsgButtons::YesNoCancel)) {
    case model::MsgAnswer::Yes:
        // Apply ends in Rebuild, which takes a new baseline before the window closes.
        RunCommand(EditorCommand::Apply);
        return true;
    case model::MsgAnswer::No:
        return true;
    default:
        return false;
    }
}

void ArchiveEditorWindow::DefineNewElem()
{
    const texts::UiTexts &t = m_context.Texts;
    ArchiveEditorState &e = m_context.Editor;
    const char sep = m_context.Session.DecimalSeparator;
    setWindowTitle(Q(t.ArchiveMenuTexts[static_cast<std::size_t>(TextsOf(m_kind).TitleIndex)]));
    // The builders append to what the grid holds, so without this the rows would double. Item
    // pointers kept from before the call must not be used after it.
    m_grid->Clear();
    switch (m_kind) {
    case model::ArchiveMasonry:
        BuildMasonryGrid(*m_grid, e.MasonryWorkingCopy, t, m_context.Session.CodeEdition, sep);
        break;
    case model::ArchiveTies:
        setWindowTitle(Q(t.ArchiveFieldTexts[16]));
        // A plate height of zero or less marks a circular plate, the same test as in BuildTieGrid,
        // so drawing and rows agree.
        ShowPicture(e.TieTypeWorkingCopy.PlateHeight <= 0 ? 1 : 0);
        BuildTieGrid(*m_grid, e.TieTypeWorkingCopy, t, sep);
        break;
    case model::ArchiveSlabs:
        setWindowTitle(Q(t.ArchiveFieldTexts[0]));
        // This changes the working copy itself and must come before BuildSlabGrid, which expects a
        // completed record.
        CompleteSlabForGrid(e.SlabWorkingCopy);
        ShowPicture(e.SlabWorkingCopy.SlabKind < 2 ? 0 : 1);
        BuildSlabGrid(*m_grid, e.SlabWorkingCopy, t, sep);
        break;
    case model::ArchiveOpenings:
        setWindowTitle(Q(t.ArchiveFieldTexts[8]));
        BuildOpeningGrid(*m_grid, e.OpeningWorkingCopy, t, sep);
        break;
    default:
        break;
    }
}

void ArchiveEditorWindow::DefineTree()
{
    m_building = true;
    const texts::UiTexts &t = m_context.Texts;
    const KindTexts k = TextsOf(m_kind);
    const int count = ArchiveCount(m_context.Archives, m_kind);
    m_tree->clear();
    auto *root = new QTreeWidgetItem(m_tree);
    root->setText(0, Q(t.ArchiveMenuTexts[static_cast<std::size_t>(k.TitleIndex)]));
    root->setData(0, KeyRole, QString::fromLatin1(k.KeyStem));
    root->setData(0, PositionRole, -1);
    // The loop runs one step past the last record to add the closing node: three records give
    // positions 0 to 3. Only record nodes become editable, so the root and "..." cannot be
    // renamed.
    for (int i = 0; i <= count; ++i) {
        auto *node = new QTreeWidgetItem(root);
        node->setData(0, KeyRole, QString::fromLatin1(k.KeyStem) + QString::number(i));
        node->setData(0, PositionRole, i);
        if (i < count) {
            node->setText(0, QStringLiteral("[%1] - ").arg(i + 1) +
                                 Q(RecordName(m_context.Archives, m_kind, i)));
            node->setFlags(node->flags() | Qt::ItemIsEditable);
        } else {
            node->setText(0, QStringLiteral("..."));
        }
    }
    root->setExpanded(true);
    {
        // A lower maximum can clamp the value and emit valueChanged, which would choose a record
        // halfway through the build. With the root current the value asked for is 0, which the
        // minimum turns into 1.
        const QSignalBlocker block(m_counter);
        m_counter->setMaximum(count + 1);
        m_counter->setValue(m_context.Editor.RecordIndex + 1);
    }
    HighlightCurrentNode();
    m_building = false;
}

// Every node is recoloured, so the one that was blue before goes back to black. Callers set
// m_building first, because each new colour emits itemChanged.
void ArchiveEditorWindow::HighlightCurrentNode()
{
    // The node of the record the grid shows is selected and drawn in blue.
    QTreeWidgetItem *root = m_tree->topLevelItem(0);
    if (root == nullptr)
        return;
    const int current = m_context.Editor.RecordIndex;
    for (int i = 0; i < root->childCount(); ++i) {
        QTreeWidgetItem *node = root->child(i);
        const bool on = node->data(0, PositionRole).toInt() == current;
        node->setForeground(0, on ? QBrush(Qt::blue) : QBrush(Qt::black));
        if (on) {
            m_tree->setCurrentItem(node);
            m_tree->scrollToItem(node);
        }
    }
    root->setForeground(0, current < 0 ? QBrush(Qt::blue) : QBrush(Qt::black));
    if (current < 0)
        m_tree->setCurrentItem(root);
}

// The baseline is taken anew here, so values typed for the record just left no longer count as
// unapplied edits of the window.
void ArchiveEditorWindow::ChooseRecord(int position)
{
    SelectRecord(m_context.Editor, m_context.Archives, m_kind, position);
    DefineNewElem();
    NoteLoadedRecord();
    m_building = true;
    {
        const QSignalBlocker block(m_counter);
        m_counter->setValue(m_context.Editor.RecordIndex + 1);
    }
    HighlightCurrentNode();
    m_building = false;
}

void ArchiveEditorWindow::NodeRenamed(QTreeWidgetItem *node)
{
    const int position = node->data(0, PositionRole).toInt();
    if (!DesignatesRecord(m_context.Archives, m_kind, position))
        return;
    // The text is passed as it stands in the node, including the "[n] - " that DefineTree puts
    // before the name.
    RenameRecord(m_context.Editor, m_context.Archives, m_kind, position,
                 node->text(0).toStdString());
    // Rebuild clears the tree and deletes this node, so nothing may touch it afterwards.
    Rebuild();
}

// Commands that break out of the switch reach Rebuild, even an Add that failed; those that return
// leave the grid and its typed values as they are.
void ArchiveEditorWindow::RunCommand(EditorCommand command)
{
    ArchiveEditorState &e = m_context.Editor;
    model::ArchiveSet &a = m_context.Archives;
    switch (command) {
    case EditorCommand::Add:
        if (!AddRecord(e, a, m_kind))
            m_context.Dialogs.Message("Veltora", ArchiveFullText(m_context.Session.UiLanguage),
                                      model::MsgIcon::Warning, model::MsgButtons::Ok);
        break;
    case EditorCommand::Delete:
        DeleteRecord(e, a, m_kind);
        break;
    case EditorCommand::Copy:
        // CopyRecord is given the editor state without the archive, so there is nothing to redraw,
        // and values not yet applied stay in the grid.
        CopyRecord(e);
        return;
    case EditorCommand::Paste:
        PasteRecord(e, a, m_kind);
        break;
    case EditorCommand::Apply: {
        // The name is read by row position because the masonry name row has no id. It must be read
        // before Rebuild clears the grid.
        const std::string name = NameRowText(*m_grid, m_kind).toStdString();
        ApplyRecord(e, a, m_kind, &name);
        break;
    }
    case EditorCommand::Ok:
        accept();
        return;
    case EditorCommand::Info:
        ShowInfo();
        return;
    }
    Rebuild();
}

// The description is drawn from the archive's record, so values typed but not applied do not
// appear in it.
void ArchiveEditorWindow::ShowInfo()
{
    const texts::UiTexts &t = m_context.Texts;
    RecordDescriptionWindow info(
        DescribeRecord(m_context.Archives, m_kind, m_context.Editor.RecordIndex, t,
                       m_context.Session.CodeEdition),
        Q(t.ArchiveMenuTexts[static_cast<std::size_t>(TextsOf(m_kind).TitleIndex)]), this);
    info.exec();
}

// Returning without calling QDialog::done is what keeps the window open. m_closed is set before
// CloseArchiveEditor, so a second call neither asks again nor repeats the closing work.
void ArchiveEditorWindow::done(int result)
{
    if (!m_closed) {
        if (!MayClose())
            return;
        m_closed = true;
        CloseArchiveEditor(m_context.Editor, m_context.Wall, m_context.Archives, m_context.Session,
                           m_context.Dialogs);
    }
    QDialog::done(result);
}

RowChangeContext ArchiveEditorWindow::Changes()
{
    // The callback is DefineNewElem and not Rebuild: it redraws from the working copy and leaves
    // the baseline alone. With Rebuild the typed values would become the baseline, and closing
    // would no longer ask about them.
    return RowChangeContext{*m_grid,         m_context.Editor,  m_context.Session,
                            m_context.Texts, m_context.Dialogs, [this]() { DefineNewElem(); }};
}

void ArchiveEditorWindow::ValueChanged(QTreeWidgetItem *item)
{
    RowChanged(Changes(), m_kind, item, ui::PropertyGrid::Id(item));
}

} // namespace archives
