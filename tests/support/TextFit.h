#pragma once
// Does every text of a window show whole in the space its widget gives it?
// Measured with the widget's own font metrics and style, as the widget
// itself would lay the text out: labels, buttons, radio and check boxes,
// group-box titles (whole, and not covered by what the frame holds),
// combo-box entries, line edits, the headers and cells of item views, tab
// captions (none shortened or out of sight), the toolbars (no button
// pushed into the overflow menu) and, where asked, the pages that scroll
// (none sideways).
// Each fault names the window, the kind of widget and the text.

#include "model/gui/FrameTitle.h"
#include "model/gui/WrappingRadioButton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableView>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>

namespace testsupport
{

class TextFit
{
  public:
    explicit TextFit(QString window) : m_window(std::move(window)) {}

    // A page in a scroll area wider than the room its window gives it cuts
    // whatever stands at its right edge until the user scrolls sideways:
    // counted as a fault once this is asked. A page may scroll down.
    void PagesScrollOnlyDown() { m_pagesOnlyDown = true; }

    // Every shown widget of `root` (root included).
    void CheckWindow(QWidget *root)
    {
        Check(root);
        for (QWidget *w : root->findChildren<QWidget *>())
            if (w->isVisibleTo(root) && !InsideItemView(w, root))
                Check(w);
    }

    // A table or tree must show all its columns without scrolling sideways
    // and at least `rows` whole rows (all of them when it has fewer).
    void CheckRowsShown(QAbstractItemView *view, int rows, const QString &what)
    {
        if (view->horizontalScrollBar()->maximum() > 0)
            Fault(what, QStringLiteral("columns wider than the grid"));
        const int count = view->model()->rowCount();
        const int wanted = std::min(count, rows);
        int shown = 0;
        for (int r = 0; r < count; ++r) {
            const QRect rect = view->visualRect(view->model()->index(r, 0));
            if (rect.top() >= 0 && rect.bottom() < view->viewport()->height())
                ++shown;
        }
        if (shown < wanted)
            Fault(what,
                  QStringLiteral("%1 whole rows shown of the %2 wanted").arg(shown).arg(wanted));
    }

    const QStringList &Faults() const { return m_faults; }

  private:
    static QString Plain(QString text)
    {
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        return text;
    }

    // Widths and heights of a text that may hold line breaks.
    static QSize TextSize(const QFontMetrics &fm, const QString &text)
    {
        return fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text)
            .size();
    }

    static QSizeF WrappedSize(const QFont &font, const QString &text, qreal width)
    {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        qreal height = 0, used = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, height));
            height += line.height();
            used = std::max(used, line.naturalTextWidth());
        }
        layout.endLayout();
        return {used, height};
    }

    static bool InsideItemView(QWidget *w, QWidget *root)
    {
        // Editors and index widgets of item views come and go with the focus.
        for (QWidget *p = w->parentWidget(); p != nullptr && p != root; p = p->parentWidget())
            if (qobject_cast<QAbstractItemView *>(p) != nullptr)
                return true;
        return false;
    }

    void Fault(const QString &what, const QString &text)
    {
        m_faults << QStringLiteral("%1: %2 \"%3\"").arg(m_window, what, text);
    }

    void Check(QWidget *w)
    {
        if (auto *label = qobject_cast<QLabel *>(w))
            CheckLabel(label);
        else if (auto *box = qobject_cast<QCheckBox *>(w))
            CheckIndicator(box, QStringLiteral("check box"));
        else if (auto *radio = qobject_cast<QRadioButton *>(w))
            CheckIndicator(radio, QStringLiteral("option"));
        else if (auto *push = qobject_cast<QPushButton *>(w))
            CheckButton(push);
        else if (auto *tool = qobject_cast<QToolButton *>(w))
            CheckToolButton(tool);
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            CheckGroup(group);
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            CheckCombo(combo);
        else if (auto *line = qobject_cast<QLineEdit *>(w))
            CheckLine(line);
        else if (auto *view = qobject_cast<QAbstractItemView *>(w))
            CheckView(view);
        else if (auto *bar = qobject_cast<QToolBar *>(w))
            CheckToolbar(bar);
        else if (auto *menu = qobject_cast<QMenuBar *>(w))
            CheckMenuBar(menu);
        else if (auto *tabs = qobject_cast<QTabBar *>(w))
            CheckTabs(tabs);
        else if (auto *page = qobject_cast<QScrollArea *>(w))
            CheckPage(page);
    }

    void CheckLabel(QLabel *label)
    {
        const QString text = label->text();
        if (text.isEmpty() || !label->pixmap().isNull())
            return;
        if (label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height())
                Fault(QStringLiteral("label"), text);
            return;
        }
        const QSize hint = label->sizeHint();
        if (hint.width() > label->width() || hint.height() > label->height() + 1)
            Fault(QStringLiteral("label"), text);
    }

    void CheckIndicator(QAbstractButton *b, const QString &what)
    {
        if (b->text().isEmpty())
            return;
        if (auto *wrapping = qobject_cast<model::WrappingRadioButton *>(b)) {
            CheckWrappingOption(wrapping);
            return;
        }
        if (b->sizeHint().width() > b->width() || b->fontMetrics().height() > b->height())
            Fault(what, Plain(b->text()));
    }

    // An option whose caption goes on over more lines: as high as its lines
    // at its width, and no word wider than the room beside the indicator.
    void CheckWrappingOption(model::WrappingRadioButton *b)
    {
        const QString text = Plain(b->text());
        const int room = b->TextRoom(b->width());
        bool cut = b->heightForWidth(b->width()) > b->height() ||
                   WrappedSize(b->font(), text, room).height() > b->height();
        for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            cut = cut || b->fontMetrics().horizontalAdvance(word) > room;
        if (cut)
            Fault(QStringLiteral("option"), text);
    }

    void CheckButton(QPushButton *b)
    {
        if (b->text().isEmpty())
            return;
        QStyleOptionButton opt;
        opt.initFrom(b);
        const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b);
        int need = TextSize(b->fontMetrics(), Plain(b->text())).width() + margin;
        if (!b->icon().isNull())
            need += b->iconSize().width() + 4;
        if (need > b->width() || b->fontMetrics().height() > b->height())
            Fault(QStringLiteral("button"), Plain(b->text()));
    }

    void CheckToolButton(QToolButton *b)
    {
        if (b->text().isEmpty() || b->toolButtonStyle() == Qt::ToolButtonIconOnly ||
            (b->toolButtonStyle() == Qt::ToolButtonFollowStyle && !b->icon().isNull()))
            return;
        if (b->objectName().startsWith(QStringLiteral("qt_")))
            return;
        if (b->sizeHint().width() > b->width())
            Fault(QStringLiteral("tool button"), Plain(b->text()));
    }

    void CheckGroup(QGroupBox *g)
    {
        if (g->title().isEmpty())
            return;
        if (auto *wrapping = qobject_cast<model::WrappingTitleFrame *>(g)) {
            CheckWrappingTitle(wrapping);
            return;
        }
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        if (g->isCheckable())
            opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect label =
            g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        if (label.right() >= g->width() || label.left() < 0) {
            Fault(QStringLiteral("frame title"), Plain(g->title()));
            return;
        }
        // Its letters, descenders included, stay clear of the frame's
        // contents.
        const QRect letters = label.intersected(QRect(QPoint(0, 0), g->size()));
        for (QWidget *child : g->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->isVisibleTo(g) && !child->isWindow() &&
                child->geometry().intersects(letters)) {
                Fault(QStringLiteral("frame title covered"), Plain(g->title()));
                return;
            }
    }

    // A title that goes on over more lines: each line inside the frame, and
    // the frame's contents below the last.
    void CheckWrappingTitle(model::WrappingTitleFrame *g)
    {
        const QStringList lines = g->TitleLines(g->width());
        for (const QString &line : lines)
            if (g->TitleLeft() + g->fontMetrics().horizontalAdvance(line) > g->width()) {
                Fault(QStringLiteral("frame title"), Plain(g->title()));
                return;
            }
        const QRect letters(0, 0, g->width(), model::BelowTitle(g));
        for (QWidget *child : g->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->isVisibleTo(g) && !child->isWindow() &&
                child->geometry().intersects(letters)) {
                Fault(QStringLiteral("frame title covered"), Plain(g->title()));
                return;
            }
    }

    void CheckCombo(QComboBox *c)
    {
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        const QRect field =
            c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        // Every entry is an option the user may pick and then read.
        for (int i = 0; i < c->count(); ++i) {
            const QString text = c->itemText(i);
            int need = c->fontMetrics().horizontalAdvance(text);
            if (!c->itemIcon(i).isNull())
                need += c->iconSize().width() + 4;
            if (c->isEditable())
                need += 4; // the line edit's own margins
            if (need > field.width())
                Fault(QStringLiteral("list entry"), text);
        }
    }

    void CheckLine(QLineEdit *line)
    {
        const QString text = line->displayText();
        if (text.isEmpty())
            return;
        if (auto *combo = qobject_cast<QComboBox *>(line->parentWidget()))
            if (combo->lineEdit() == line)
                return; // measured with its combo box
        QStyleOptionFrame opt;
        opt.initFrom(line);
        opt.lineWidth = line->hasFrame()
                            ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, line)
                            : 0;
        QRect r = line->style()->subElementRect(QStyle::SE_LineEditContents, &opt, line);
        r = r.marginsRemoved(line->textMargins());
        // Two pixels each side, as the line edit draws its text.
        if (line->fontMetrics().horizontalAdvance(text) > r.width() - 4)
            Fault(QStringLiteral("box"), text);
    }

    void CheckView(QAbstractItemView *view)
    {
        QAbstractItemModel *model = view->model();
        if (model == nullptr)
            return;
        QHeaderView *header = nullptr;
        if (auto *table = qobject_cast<QTableView *>(view))
            header = table->horizontalHeader();
        else if (auto *tree = qobject_cast<QTreeView *>(view))
            header = tree->header();
        // Nothing out of sight to the right: a grid at its window's default
        // size shows all its columns.
        if (view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
            view->horizontalScrollBar()->maximum() > 0)
            Fault(QStringLiteral("grid scrolls sideways"),
                  model->rowCount() > 0 ? model->index(0, 0).data().toString() : QString());
        if (header != nullptr && header->isVisible()) {
            for (int c = 0; c < header->count(); ++c) {
                if (header->isSectionHidden(c))
                    continue;
                const QString text = model->headerData(c, Qt::Horizontal).toString();
                if (text.isEmpty())
                    continue;
                bool cut = false;
                if (header->defaultAlignment().testFlag(Qt::AlignmentFlag(Qt::TextWordWrap)) &&
                    header->textElideMode() == Qt::ElideNone) {
                    // A title that wraps between words: each word within
                    // the section's margins, where the style draws it, the
                    // lines within the header's height.
                    const QFontMetrics fm = header->fontMetrics();
                    const int room =
                        header->sectionSize(c) -
                        2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
                    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                        cut = cut || fm.horizontalAdvance(word) > room;
                    cut = cut || fm.boundingRect(QRect(0, 0, std::max(room, 1), 100000),
                                                 Qt::AlignLeft | Qt::TextWordWrap, text)
                                         .height() > header->height();
                } else {
                    cut = header->sectionSizeHint(c) > header->sectionSize(c) ||
                          TextSize(header->fontMetrics(), text).height() > header->height();
                }
                if (cut)
                    Fault(QStringLiteral("column header"), text);
            }
        }
        CheckCells(view, header, QModelIndex());
    }

    void CheckCells(QAbstractItemView *view, QHeaderView *header, const QModelIndex &parent)
    {
        QAbstractItemModel *model = view->model();
        auto *tree = qobject_cast<QTreeView *>(view);
        auto *table = qobject_cast<QTableView *>(view);
        const bool wrap =
            (table != nullptr && table->wordWrap()) || (tree != nullptr && tree->wordWrap());
        for (int r = 0; r < model->rowCount(parent); ++r) {
            if (tree != nullptr && tree->isRowHidden(r, parent))
                continue;
            if (table != nullptr && table->isRowHidden(r))
                continue;
            for (int c = 0; c < model->columnCount(parent); ++c) {
                if (header != nullptr && header->isSectionHidden(c))
                    continue;
                const QModelIndex index = model->index(r, c, parent);
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.isEmpty())
                    continue;
                QRect rect = view->visualRect(index);
                if (tree != nullptr && tree->isFirstColumnSpanned(r, parent)) {
                    if (c > 0)
                        continue;
                    rect.setRight(tree->header()->length() - 1 - tree->header()->offset());
                }
                // A view that never scrolls sideways shows only what lies
                // inside its viewport.
                if (view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
                    rect.setRight(std::min(rect.right(), view->viewport()->width() - 1));
                if (rect.isEmpty())
                    continue;
                const QSize hint = view->sizeHintForIndex(index);
                bool cut = false;
                if (wrap) {
                    // Wrapped between words as the style lays a cell's text
                    // out, in the cell's own font.
                    const QVariant own = index.data(Qt::FontRole);
                    const QFont font = own.isValid() ? own.value<QFont>() : view->font();
                    const int margin =
                        view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
                    const QSizeF need = WrappedSize(font, text, rect.width() - 2 * margin);
                    cut = need.height() > rect.height() || need.width() > rect.width() - 2 * margin;
                } else {
                    cut = hint.width() > rect.width() || hint.height() > rect.height() + 1;
                }
                if (cut)
                    Fault(QStringLiteral("cell"), text);
            }
            if (tree != nullptr) {
                const QModelIndex child = model->index(r, 0, parent);
                if (model->hasChildren(child) && tree->isExpanded(child))
                    CheckCells(view, header, child);
            }
        }
    }

    void CheckToolbar(QToolBar *bar)
    {
        for (QToolButton *b : bar->findChildren<QToolButton *>())
            if (b->objectName() == QStringLiteral("qt_toolbar_ext_button") && b->isVisible())
                Fault(QStringLiteral("toolbar"), QStringLiteral("buttons in the overflow menu"));
        for (QAction *a : bar->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            QWidget *w = bar->widgetForAction(a);
            if (w == nullptr || !w->isVisible() || w->geometry().right() >= bar->width())
                Fault(QStringLiteral("toolbar button not shown"), Plain(a->toolTip()));
        }
    }

    void CheckMenuBar(QMenuBar *bar)
    {
        for (QAction *a : bar->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            const QRect r = bar->actionGeometry(a);
            if (r.isEmpty() || r.right() >= bar->width())
                Fault(QStringLiteral("menu not shown"), Plain(a->text()));
        }
    }

    // Each tab as wide as its caption needs (Qt shortens it otherwise) and
    // inside the bar.
    void CheckTabs(QTabBar *bar)
    {
        const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            const QRect tab = bar->tabRect(i);
            int need =
                bar->fontMetrics().size(Qt::TextShowMnemonic, bar->tabText(i)).width() + space;
            if (!bar->tabIcon(i).isNull())
                need += bar->iconSize().width() + 4;
            if (tab.width() < need || tab.left() < 0 || tab.right() >= bar->width())
                Fault(QStringLiteral("tab"), Plain(bar->tabText(i)));
        }
    }

    void CheckPage(QScrollArea *area)
    {
        const QWidget *page = area->widget();
        if (m_pagesOnlyDown && page != nullptr && page->isVisible() &&
            page->width() > area->viewport()->width())
            Fault(QStringLiteral("page scrolls sideways"), area->window()->windowTitle());
    }

    QString m_window;
    QStringList m_faults;
    bool m_pagesOnlyDown = false;
};

} // namespace testsupport
