/*
 * Fills Qt tables with check results and report rows, then sizes them so that texts stay whole.
 * Measuring helpers find what a column needs on one line and what it needs when its texts wrap;
 * the fitting code turns those figures into column widths first, then row and header heights,
 * which depend on the widths. The vertical header's default section size is the shared measure of
 * a one-line row, so compact rows have to be set up before any fitting. Texts must be written
 * before fitting as well, because every width is measured from them.
 */
#include "results/gui/ResultGrids.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace results
{

void UseCompactRows(QTableWidget &table)
{
    // The table may sit in a frame with a bold font, so bold is switched off explicitly for the
    // cells and again for the header.
    QFont plain = table.font();
    plain.setBold(false);
    plain.setPointSizeF(8.25);
    table.setFont(plain);
    table.horizontalHeader()->setFont(plain);
    const int line = QFontMetrics(plain).height() + 4;
    // The fitting functions read this size back as the height of one line.
    table.verticalHeader()->setDefaultSectionSize(line);
    table.horizontalHeader()->setFixedHeight(line + 2);
    table.verticalHeader()->hide();
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setSelectionMode(QAbstractItemView::NoSelection);
    table.setFocusPolicy(Qt::NoFocus);
}

namespace
{

int ContentWidth(const QTableWidget &table, int column)
{
    // QTableView makes sizeHintForColumn protected while the base class has it public, hence the
    // upcast.
    const auto &view = static_cast<const QAbstractItemView &>(table);
    return std::max(table.horizontalHeader()->sectionSizeHint(column),
                    view.sizeHintForColumn(column));
}

QString HeaderText(const QTableWidget &table, int column)
{
    return table.model()->headerData(column, Qt::Horizontal).toString();
}

// What a header section keeps around its text, across: its size hint less
// the text's width.
int HeaderPadding(const QTableWidget &table, int column)
{
    const QHeaderView *header = table.horizontalHeader();
    return std::max(0, header->sectionSizeHint(column) -
                           header->fontMetrics().horizontalAdvance(HeaderText(table, column)));
}

// The width of a word in a font, whole pixels rounded up: a cell as wide
// as the rounded-down width would cut its last letter.
int WordWidth(const QFont &font, const QString &word)
{
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(word)));
}

// The least width of a column whose header and cells wrap between words:
// the widest word of its header and of its cells, with the room each keeps
// around its text (a cell's margins and its grid line).
int WidestWordWidth(const QTableWidget &table, int column)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QFont headerFont = table.horizontalHeader()->font();
    int widest = 0;
    for (const QString &word : HeaderText(table, column).split(space, Qt::SkipEmptyParts))
        widest = std::max(widest, WordWidth(headerFont, word));
    widest += HeaderPadding(table, column);
    const int margin =
        table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
    for (int r = 0; r < table.rowCount(); ++r) {
        const QTableWidgetItem *item = table.item(r, column);
        // A cell that was never set has no item; it adds nothing to the width.
        if (item == nullptr)
            continue;
        // The font role is invalid unless the item has a font of its own; the table's font then
        // applies.
        const QVariant own = item->data(Qt::FontRole);
        const QFont font = own.isValid() ? own.value<QFont>() : table.font();
        // Each word gets the margin on both sides and one pixel of grid line: a 40-pixel word with
        // a margin of 3 needs 47.
        for (const QString &word : item->text().split(space, Qt::SkipEmptyParts))
            widest = std::max(widest, WordWidth(font, word) + 2 * margin + 1);
    }
    return widest;
}

// The header as high as its tallest title at its column's width, on as
// many lines as it wraps onto, and never lower than one line of the
// compact rows.
void FitHeaderHeight(QTableWidget &table)
{
    QHeaderView *header = table.horizontalHeader();
    const QFontMetrics fm = header->fontMetrics();
    const int oneLine = table.verticalHeader()->defaultSectionSize() + 2;
    // A section draws its title inside its margins.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int height = oneLine;
    for (int c = 0; c < table.columnCount(); ++c) {
        // Column widths must be final here, since they decide where titles wrap; the floor of 1
        // keeps the rectangle valid.
        const int room = std::max(1, table.columnWidth(c) - margins);
        const QRect lines = fm.boundingRect(QRect(0, 0, room, 100000),
                                            Qt::AlignLeft | Qt::TextWordWrap, HeaderText(table, c));
        // Keeps the one-line padding around a wrapped title: with a font height of 13, oneLine is
        // 19, and a 26-pixel block of text gives 32.
        height = std::max(height, lines.height() + oneLine - fm.height());
    }
    header->setFixedHeight(height);
}

void FitColumnsToWidth(QTableWidget &table, int width, int designColumn)
{
    const int n = table.columnCount();
    if (n == 0)
        return;
    int used = 2 * table.frameWidth();
    std::vector<int> widths(static_cast<std::size_t>(n));
    for (int c = 0; c < n; ++c)
        used += widths[static_cast<std::size_t>(c)] = ContentWidth(table, c);
    // A designColumn of 0 turns the layout's own width off; one text wider than it sends all
    // columns to the measured widths.
    if (designColumn > 0 && *std::max_element(widths.begin(), widths.end()) <= designColumn) {
        for (int c = 0; c < n; ++c)
            table.setColumnWidth(c, designColumn);
        return;
    }
    // Integer division can leave up to n - 1 pixels unused but never overshoots: 50 spare pixels
    // over 3 columns give 16 each and leave 2.
    const int extra = std::max(0, width - used) / n;
    for (int c = 0; c < n; ++c)
        table.setColumnWidth(c, widths[static_cast<std::size_t>(c)] + extra);
}

} // namespace

void FitColumnsWrapping(QTableWidget &table, int width, int designColumn)
{
    // Headers wrap as the cells do; cut short, a title would lose its end
    // ("Ver. Sner...").
    QHeaderView *header = table.horizontalHeader();
    header->setDefaultAlignment(header->defaultAlignment() |
                                Qt::Alignment::fromInt(Qt::TextWordWrap));
    header->setTextElideMode(Qt::ElideNone);
    const int n = table.columnCount();
    const int line = table.verticalHeader()->defaultSectionSize();
    int need = 2 * table.frameWidth();
    for (int c = 0; c < n; ++c)
        need += ContentWidth(table, c);
    // Everything fits on one line, or there are no columns. Rows are set back to one line because
    // an earlier, narrower fit may have made them taller.
    if (n == 0 || need <= width) {
        FitColumnsToWidth(table, width, designColumn);
        for (int r = 0; r < table.rowCount(); ++r)
            table.setRowHeight(r, line);
        FitHeaderHeight(table);
        return;
    }
    std::vector<int> least(static_cast<std::size_t>(n)), more(static_cast<std::size_t>(n));
    int room = width - 2 * table.frameWidth(), wanted = 0;
    for (int c = 0; c < n; ++c) {
        const auto k = static_cast<std::size_t>(c);
        least[k] = WidestWordWidth(table, c);
        // The word estimate can exceed the one-line hint, so the difference is held at zero.
        more[k] = std::max(0, ContentWidth(table, c) - least[k]);
        room -= least[k];
        wanted += more[k];
    }
    // Below zero even the widest words do not fit; columns then keep their least width and the
    // table scrolls.
    room = std::max(room, 0);
    for (int c = 0; c < n; ++c) {
        const auto k = static_cast<std::size_t>(c);
        // With 148 pixels of room and extra needs of 20 and 180, the shares are 14 and 133. The
        // product is taken in 64 bits to avoid overflow. When wanted is 0, room is already 0 and
        // the other branch only avoids a division by zero.
        const int share = wanted > 0
                              ? static_cast<int>(static_cast<long long>(room) * more[k] / wanted)
                              : room / n;
        table.setColumnWidth(c, least[k] + share);
    }
    // Rows of one line stay as compact as the table's own; wrapped ones take
    // the lines their texts need.
    for (int r = 0; r < table.rowCount(); ++r)
        table.setRowHeight(
            r, std::max(line, static_cast<const QAbstractItemView &>(table).sizeHintForRow(r)));
    FitHeaderHeight(table);
}

int TableLeastWidth(const QTableWidget &table)
{
    int width = 2 * table.frameWidth();
    for (int c = 0; c < table.columnCount(); ++c)
        width += std::min(WidestWordWidth(table, c), ContentWidth(table, c));
    return width;
}

// Widths come from the texts but heights from the current rows and header, so call this after
// fitting when the height matters.
QSize TableContentSize(const QTableWidget &table)
{
    int width = 2 * table.frameWidth();
    for (int c = 0; c < table.columnCount(); ++c)
        width += ContentWidth(table, c);
    // isHidden is true only for an explicitly hidden header, so the result also holds before the
    // window is shown, when isVisible would be false.
    if (!table.verticalHeader()->isHidden())
        width += table.verticalHeader()->width();
    int height = 2 * table.frameWidth();
    if (!table.horizontalHeader()->isHidden())
        height += table.horizontalHeader()->height();
    for (int r = 0; r < table.rowCount(); ++r)
        height += table.rowHeight(r);
    return {width, height};
}

QColor CellQColor(CellColour colour)
{
    switch (colour) {
    case CellColour::Yellow:
        return QColor(255, 255, 0);
    case CellColour::Green:
        return QColor(0, 255, 0);
    case CellColour::Red:
        return QColor(255, 0, 0);
    case CellColour::Blue:
        return QColor(0, 0, 255);
    case CellColour::Black:
        return QColor(0, 0, 0);
    case CellColour::None:
        break;
    }
    // A default QColor is invalid, which callers test to leave a cell's colour alone; Black is a
    // real colour and does get applied.
    return {};
}

namespace
{

QTableWidgetItem *Item(const std::string &text, Qt::Alignment alignment)
{
    auto *item = new QTableWidgetItem(QString::fromStdString(text));
    item->setTextAlignment(alignment);
    // Enabled alone leaves out the selectable and editable flags.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

// Needs a table of two columns and a title for every cell, as Titles is indexed by the cells'
// count.
void ShowCheckGrid(QTableWidget &table, const CheckGrid &grid)
{
    table.setRowCount(static_cast<int>(grid.Cells.size()));
    for (std::size_t r = 0; r < grid.Cells.size(); ++r) {
        const int row = static_cast<int>(r);
        table.setItem(row, 0, Item(grid.Titles[r], Qt::AlignCenter));
        const GridCell &cell = grid.Cells[r];
        // The table owns its items and deletes the one replaced, so a refill carries over no
        // colour from the previous contents.
        QTableWidgetItem *value = Item(cell.Text, Qt::AlignCenter);
        if (const QColor b = CellQColor(cell.Background); b.isValid())
            value->setBackground(b);
        if (const QColor f = CellQColor(cell.Foreground); f.isValid())
            value->setForeground(f);
        table.setItem(row, 1, value);
    }
}

// Needs three columns. Surplus rows of an earlier, longer list are dropped by the new row count.
void ShowReportRows(QTableWidget &table, const std::vector<MechanismReportRow> &rows)
{
    table.setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r);
        table.setItem(row, 0, Item(rows[r].Label, Qt::AlignCenter));
        table.setItem(row, 1, Item(rows[r].Value, Qt::AlignCenter));
        table.setItem(row, 2, Item(rows[r].Description, Qt::AlignLeft | Qt::AlignVCenter));
    }
}

} // namespace results
