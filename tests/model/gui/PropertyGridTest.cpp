#include "model/gui/PropertyGrid.h"

#include "support/TextFit.h"

#include <QAbstractItemDelegate>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace
{

using ui::PropertyGrid;
using ui::PropertyKind;

// Counts the signals of a grid and keeps the last item each one carried.
struct Spy {
    int Changed = 0;
    int Selected = 0;
    QTreeWidgetItem *LastSelected = nullptr;
    explicit Spy(PropertyGrid &grid)
    {
        QObject::connect(&grid, &PropertyGrid::ValueChanged,
                         [this](QTreeWidgetItem *) { ++Changed; });
        QObject::connect(&grid, &PropertyGrid::SelectionChanged, [this](QTreeWidgetItem *item) {
            ++Selected;
            LastSelected = item;
        });
    }
};

struct GridFixture : ::testing::Test {
    PropertyGrid grid;
    QTreeWidgetItem *category = nullptr;
    QTreeWidgetItem *text = nullptr;
    QTreeWidgetItem *list = nullptr;
    QTreeWidgetItem *check = nullptr;
    QTreeWidgetItem *locked = nullptr;
    QTreeWidgetItem *heading = nullptr;

    void SetUp() override
    {
        category = grid.AddCategory("Geometria");
        text = grid.AddItem(category, PropertyKind::Text, "Altezza [m]", "3,00");
        grid.SetId(text, 1001);
        list = grid.AddItem(category, PropertyKind::List, "Resistenza", "1");
        grid.AddChoice(list, "Resistenza Infinita", 0);
        grid.AddChoice(list, "Distribuzione Lineare", 1);
        check = grid.AddItem(category, PropertyKind::Boolean, "Cordolo", "1");
        grid.SetCheckBoxStyle(check, true);
        locked = grid.AddItem(category, PropertyKind::Text, "Spessore", "0,50");
        grid.SetReadOnly(locked, true);
        heading = grid.AddItem(category, PropertyKind::Heading, "Aperture");
        grid.SetExpanded(category, true);
    }
};

TEST_F(GridFixture, RowsKeepTheirOrderIdsAndPositions)
{
    EXPECT_EQ(PropertyGrid::Id(text), 1001);
    EXPECT_EQ(grid.RowIndex(category), 0);
    EXPECT_EQ(grid.RowIndex(text), 1);
    EXPECT_EQ(grid.RowIndex(heading), 5);
    EXPECT_EQ(PropertyGrid::Child(category, 2), list);
    EXPECT_EQ(PropertyGrid::Child(category, 6), nullptr);
    EXPECT_EQ(PropertyGrid::Child(category, 0), nullptr);
    EXPECT_EQ(grid.CategoryCount(), 1);
    // Identifiers are 16-bit, as the handlers read them.
    grid.SetId(text, 70000);
    EXPECT_EQ(PropertyGrid::Id(text), 70000 - 65536);
}

TEST_F(GridFixture, ListShowsTheTextOfItsCode)
{
    EXPECT_EQ(PropertyGrid::ValueText(list), "Distribuzione Lineare");
    grid.SetValue(list, "0");
    EXPECT_EQ(PropertyGrid::ValueText(list), "Resistenza Infinita");
    EXPECT_EQ(PropertyGrid::Value(list), "0");
}

TEST_F(GridFixture, ProgramChangesRaiseNoValueChanged)
{
    Spy spy(grid);
    grid.SetValue(text, "4,00");
    grid.SetValue(check, "0");
    grid.SetSelected(list);
    grid.SetCaption(text, "H");
    EXPECT_EQ(spy.Changed, 0);
    EXPECT_EQ(spy.Selected, 0);
    EXPECT_EQ(check->checkState(1), Qt::Unchecked);
    grid.Clear();
    EXPECT_EQ(spy.Changed, 0);
    EXPECT_EQ(grid.CategoryCount(), 0);
}

TEST_F(GridFixture, UserValueGoesThroughFormatValueThenValueChanged)
{
    std::vector<std::string> order;
    QObject::connect(&grid, &PropertyGrid::FormatValue, [&](QTreeWidgetItem *item, QString &typed) {
        order.push_back("format " + typed.toStdString());
        EXPECT_EQ(item, text);
        typed.replace('.', ',');
        typed += ",00";
    });
    QObject::connect(&grid, &PropertyGrid::ValueChanged, [&](QTreeWidgetItem *item) {
        order.push_back("changed " + PropertyGrid::Value(item).toStdString());
    });
    grid.CommitUserValue(text, "7");
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], "format 7");
    EXPECT_EQ(order[1], "changed 7,00");
    EXPECT_EQ(PropertyGrid::ValueText(text), "7,00");
}

TEST_F(GridFixture, ReadOnlyRowsAndHeadingsTakeNoInput)
{
    Spy spy(grid);
    grid.CommitUserValue(locked, "9");
    grid.CommitUserValue(heading, "9");
    grid.CommitUserValue(category, "9");
    EXPECT_EQ(spy.Changed, 0);
    EXPECT_EQ(PropertyGrid::Value(locked), "0,50");
    EXPECT_FALSE(locked->flags() & Qt::ItemIsEditable);
    // No editor opens on a read-only row.
    QTreeWidget *tree = grid.tree();
    QWidget *editor =
        tree->itemDelegate()->createEditor(tree->viewport(), QStyleOptionViewItem(),
                                           tree->model()->index(4, 1, tree->model()->index(0, 0)));
    EXPECT_EQ(editor, nullptr);
}

TEST_F(GridFixture, CheckBoxClickedByTheUserRaisesValueChanged)
{
    Spy spy(grid);
    check->setCheckState(1, Qt::Unchecked); // what a click on the box does
    ASSERT_EQ(spy.Changed, 1);
    EXPECT_EQ(PropertyGrid::Value(check), "0");
    grid.SetReadOnly(check, true);
    EXPECT_FALSE(check->flags() & Qt::ItemIsUserCheckable);
}

TEST_F(GridFixture, HandlerMayRebuildTheGridFromInsideValueChanged)
{
    int rebuilt = 0;
    QObject::connect(&grid, &PropertyGrid::ValueChanged, [&](QTreeWidgetItem *) {
        ++rebuilt;
        grid.Clear();
        QTreeWidgetItem *c = grid.AddCategory("Nuova");
        grid.AddItem(c, PropertyKind::Text, "x", "1");
    });
    // Typed in the real editor and committed as the view does on Enter.
    QTreeWidget *tree = grid.tree();
    tree->setCurrentItem(text, 1);
    tree->editItem(text, 1);
    auto *line = tree->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(line, nullptr);
    line->setText("5,25");
    emit tree->itemDelegate()->commitData(line);
    emit tree->itemDelegate()->closeEditor(line);
    QCoreApplication::processEvents();
    EXPECT_EQ(rebuilt, 1);
    ASSERT_EQ(grid.CategoryCount(), 1);
    EXPECT_EQ(PropertyGrid::Caption(grid.Category(0)), "Nuova");
}

TEST_F(GridFixture, EditorLeftUnchangedRaisesNothing)
{
    Spy spy(grid);
    QTreeWidget *tree = grid.tree();
    tree->editItem(text, 1);
    auto *line = tree->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "3,00");
    emit tree->itemDelegate()->commitData(line);
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.Changed, 0);
}

TEST_F(GridFixture, UserSelectionIsReported)
{
    Spy spy(grid);
    grid.tree()->setCurrentItem(list);
    ASSERT_EQ(spy.Selected, 1);
    EXPECT_EQ(spy.LastSelected, list);
}

} // namespace

// The caption column is as wide as its widest caption and the value column
// as its widest value; dragging the edge between them in the header widens
// the caption column, opens no editor, and the width stays through a
// rebuild of the grid. A grid too narrow for both scrolls sideways.
TEST(PropertyGridColumns, FitTheTextsAndTheHeaderEdgeResizes)
{
    PropertyGrid grid;
    grid.resize(300, 300);
    QTreeWidget *tree = grid.tree();
    auto fill = [&grid] {
        grid.Clear();
        QTreeWidgetItem *c = grid.AddCategory("Elemento Parete n° 2");
        grid.AddItem(c, PropertyKind::Text,
                     "es: eccentricità delle reazioni di appoggio del solaio", "0.10");
        QTreeWidgetItem *list = grid.AddItem(c, PropertyKind::List, "Proprietà Meccaniche");
        grid.AddChoice(list, "1 - Muratura in pietrame disordinata (ciottoli, pietre erratiche)",
                       1);
        grid.SetValue(list, "1");
        grid.SetExpanded(c, true);
    };
    fill();
    grid.show();
    QCoreApplication::processEvents();
    QHeaderView *header = tree->header();
    ASSERT_TRUE(header->isVisible());
    const QFontMetrics fm(tree->font());
    const int caption =
        fm.horizontalAdvance("es: eccentricità delle reazioni di appoggio del solaio");
    const int value =
        fm.horizontalAdvance("1 - Muratura in pietrame disordinata (ciottoli, pietre erratiche)");
    // The grid asks for both on one line...
    EXPECT_GE(grid.sizeHint().width(), caption + tree->indentation() + value);
    // ...but 300 pixels hold neither: both columns share the width and their
    // texts wrap whole between words, with nothing out of sight sideways.
    EXPECT_EQ(tree->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(header->sectionSize(0) + header->sectionSize(1), tree->viewport()->width());
    testsupport::TextFit fit(QStringLiteral("300-pixel grid"));
    fit.CheckWindow(&grid);
    EXPECT_TRUE(fit.Faults().isEmpty()) << fit.Faults().join(QLatin1Char('\n')).toStdString();

    // Drag the edge 40 pixels to the right.
    const int edge = header->sectionViewportPosition(1) - 1;
    const int y = header->height() / 2;
    auto mouse = [&](QEvent::Type type, int x, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(x, y), header->viewport()->mapToGlobal(QPointF(x, y)),
                      Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(header->viewport(), &e);
    };
    const int before = header->sectionSize(0);
    mouse(QEvent::MouseButtonPress, edge, Qt::LeftButton);
    mouse(QEvent::MouseMove, edge + 20, Qt::LeftButton);
    mouse(QEvent::MouseMove, edge + 40, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, edge + 40, Qt::NoButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(header->sectionSize(0), before + 40);
    EXPECT_EQ(tree->findChild<QLineEdit *>(), nullptr); // no editor opened
    fill();
    EXPECT_EQ(header->sectionSize(0), before + 40);

    // Narrower than its longest words, a grid scrolls sideways rather than
    // break a word.
    grid.resize(90, 300);
    QCoreApplication::processEvents();
    EXPECT_GT(tree->horizontalScrollBar()->maximum(), 0);
}
