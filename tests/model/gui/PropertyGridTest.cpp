#include "model/gui/PropertyGrid.h"

#include "support/GridTyping.h"
#include "support/TextFit.h"
#include "support/Waits.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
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

// ---------------------------------------------------------------------------
// A value typed into a row and followed straight by a mouse click elsewhere
// in the window, without Enter: the press takes the focus from the editor,
// and whatever the click does finds the value committed, also when the
// handler of the value rebuilds the whole grid.

namespace
{

struct TypingCase {
    const char *Name;
    PropertyKind Kind;
    const char *Typed; // typed over the editor's text; a list row takes Key
    Qt::Key Key;
    const char *Expected; // the row's value afterwards
    bool Rebuilds;        // ValueChanged builds the grid again
};

void PrintTo(const TypingCase &c, std::ostream *os)
{
    *os << c.Name;
}

// A window with a grid of a text, a number and a list row, and a button
// below it. What the grid holds is kept in `values`, as a window keeps its
// working copy, and the grid is built from it.
struct TypingWindow {
    QWidget window;
    PropertyGrid *grid = new PropertyGrid(&window);
    QPushButton *button = new QPushButton(QStringLiteral("Ok"), &window);
    QStringList captions{QStringLiteral("Altezza [m]"), QStringLiteral("Piani"),
                         QStringLiteral("Resistenza")};
    QStringList values{QStringLiteral("3,00"), QStringLiteral("2"), QStringLiteral("1")};
    int changes = 0;

    explicit TypingWindow(bool rebuilds)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        layout->addWidget(button);
        Build();
        QObject::connect(grid, &PropertyGrid::ValueChanged, [this, rebuilds](QTreeWidgetItem *row) {
            ++changes;
            values[captions.indexOf(PropertyGrid::Caption(row))] = PropertyGrid::Value(row);
            if (rebuilds)
                Build();
        });
        window.resize(420, 320);
    }

    void Build()
    {
        grid->Clear();
        QTreeWidgetItem *category = grid->AddCategory(QStringLiteral("Geometria"));
        grid->AddItem(category, PropertyKind::Text, captions[0], values[0]);
        QTreeWidgetItem *number =
            grid->AddItem(category, PropertyKind::Number, captions[1], values[1]);
        grid->SetSpinLimits(number, 1, 9);
        QTreeWidgetItem *list = grid->AddItem(category, PropertyKind::List, captions[2], values[2]);
        grid->AddChoice(list, QStringLiteral("Resistenza Infinita"), 0);
        grid->AddChoice(list, QStringLiteral("Distribuzione Lineare"), 1);
        grid->SetExpanded(category, true);
    }

    QTreeWidgetItem *Row(int index) const
    {
        return PropertyGrid::Child(grid->Category(0), index + 1);
    }

    // The row's editor opened by a click on its value and given the keys.
    QWidget *TypeInto(int index, const TypingCase &c)
    {
        QWidget *editor = testsupport::OpenRowEditor(*grid, Row(index));
        if (editor == nullptr)
            return nullptr;
        if (c.Kind == PropertyKind::List)
            QTest::keyClick(editor, c.Key);
        else
            testsupport::TypeOver(editor, QString::fromLatin1(c.Typed));
        return editor;
    }
};

class PropertyGridClickedAfterTyping : public ::testing::TestWithParam<TypingCase>
{
};

} // namespace

TEST_P(PropertyGridClickedAfterTyping, AButtonFindsTheValueInTheGrid)
{
    const TypingCase &c = GetParam();
    TypingWindow w(c.Rebuilds);
    const int index = c.Kind == PropertyKind::Text ? 0 : c.Kind == PropertyKind::Number ? 1 : 2;
    QString seen;
    int changesSeen = -1;
    QObject::connect(w.button, &QPushButton::clicked, [&] {
        seen = PropertyGrid::Value(w.Row(index));
        changesSeen = w.changes;
    });
    ASSERT_TRUE(testsupport::ShowActive(&w.window));
    ASSERT_NE(w.TypeInto(index, c), nullptr);
    QTest::mouseClick(w.button, Qt::LeftButton);
    EXPECT_EQ(changesSeen, 1);
    EXPECT_EQ(seen, QString::fromLatin1(c.Expected));
    // Nothing more comes later from the event loop.
    testsupport::Settle();
    EXPECT_EQ(w.changes, 1);
    EXPECT_EQ(w.values[index], QString::fromLatin1(c.Expected));
}

INSTANTIATE_TEST_SUITE_P(
    Editors, PropertyGridClickedAfterTyping,
    ::testing::Values(
        TypingCase{"TextRow", PropertyKind::Text, "4,50", Qt::Key_unknown, "4,50", false},
        TypingCase{"NumberRow", PropertyKind::Number, "7", Qt::Key_unknown, "7", false},
        TypingCase{"ListRow", PropertyKind::List, "", Qt::Key_Up, "0", false},
        TypingCase{"TextRowOfAGridRebuiltByItsHandler", PropertyKind::Text, "4,50", Qt::Key_unknown,
                   "4,50", true},
        TypingCase{"ListRowOfAGridRebuiltByItsHandler", PropertyKind::List, "", Qt::Key_Up, "0",
                   true}),
    [](const ::testing::TestParamInfo<TypingCase> &info) { return info.param.Name; });

// A click on another row while a value is being typed commits the value,
// and the row clicked keeps the editor the click opened on it, though the
// handler of the value built the grid again.
TEST(PropertyGridClickedAfterTyping, AnotherRowClickedKeepsItsEditor)
{
    TypingWindow w(true);
    ASSERT_TRUE(testsupport::ShowActive(&w.window));
    const TypingCase typing{"TextRow", PropertyKind::Text, "4,50", Qt::Key_unknown, "4,50", true};
    ASSERT_NE(w.TypeInto(0, typing), nullptr);
    const QPointer<QComboBox> combo =
        qobject_cast<QComboBox *>(testsupport::OpenRowEditor(*w.grid, w.Row(2)));
    testsupport::Settle();
    EXPECT_EQ(w.changes, 1);
    EXPECT_EQ(w.values[0], "4,50");
    EXPECT_EQ(PropertyGrid::Value(w.Row(0)), "4,50");
    ASSERT_NE(w.grid->tree()->currentItem(), nullptr);
    EXPECT_EQ(PropertyGrid::Caption(w.grid->tree()->currentItem()), w.captions[2]);
    ASSERT_FALSE(combo.isNull()) << "no editor open on the row clicked";
    EXPECT_EQ(QApplication::focusWidget(), combo.data());
    EXPECT_EQ(combo->currentText(), "Distribuzione Lineare");
}

// The help area below the rows is as tall as the longest of its rows' texts
// needs from the start: choosing a row, the first one or one with a long
// description, moves neither the rows nor a list above the grid that shares
// the window's height with it, and the text shows whole.
TEST(PropertyGridHelpArea, ChoosingARowMovesNothing)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *list = new QTreeWidget(&window);
    for (int i = 1; i <= 12; ++i)
        new QTreeWidgetItem(list, {QStringLiteral("[%1] - Materiale").arg(i)});
    auto *grid = new PropertyGrid(&window);
    layout->addWidget(list, 2);
    layout->addWidget(grid, 3);
    QTreeWidgetItem *category = grid->AddCategory("Muratura");
    QTreeWidgetItem *rows[3] = {
        grid->AddItem(category, PropertyKind::Text, "f min [kN/mq]", "100,00"),
        grid->AddItem(category, PropertyKind::Text, "f max [kN/mq]", "180,00"),
        grid->AddItem(category, PropertyKind::Text, "E min [N/mmq]", "690,00")};
    grid->SetDescription(rows[1],
                         "Resistenza media a compressione della muratura, valore massimo "
                         "dell'intervallo della tabella per la tipologia scelta, prima dei "
                         "coefficienti correttivi per malta buona, giunti sottili, ricorsi o "
                         "listature, connessione trasversale e consolidamenti");
    grid->SetExpanded(category, true);
    window.resize(300, 330);
    window.show();
    ASSERT_TRUE(testsupport::WaitShown(&window));
    testsupport::Settle();

    QTreeWidget *tree = grid->tree();
    const auto where = [&](QTreeWidgetItem *row) {
        return QRect(tree->viewport()->mapTo(&window, tree->visualItemRect(row).topLeft()),
                     tree->visualItemRect(row).size());
    };
    const QRect listBefore = list->geometry();
    QRect rowsBefore[3];
    for (int i = 0; i < 3; ++i)
        rowsBefore[i] = where(rows[i]);
    for (int i : {0, 1, 2, 0}) {
        SCOPED_TRACE(PropertyGrid::Caption(rows[i]).toStdString());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(rows[i]).center());
        testsupport::Settle();
        ASSERT_EQ(tree->currentItem(), rows[i]);
        EXPECT_EQ(list->geometry(), listBefore);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(where(rows[k]), rowsBefore[k]) << k;
        testsupport::TextFit fit(QStringLiteral("grid below a list"));
        fit.CheckWindow(&window);
        EXPECT_TRUE(fit.Faults().isEmpty()) << fit.Faults().join(QLatin1Char('\n')).toStdString();
    }
}
