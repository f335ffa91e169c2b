#include "docxwriter/TableLayout.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace docxwriter
{

namespace
{

// Advance widths in thousandths of the em, regular weight: the wider of
// Arial and DejaVu Sans within each class of characters.
int CharWidth(unsigned char c)
{
    if (c >= 0x80)
        return 800; // a letter outside ASCII (à, ψ, ε, °)
    if (std::strchr("mwMW%@", c) != nullptr)
        return 1020;
    if (std::strchr("#&+<=>^~", c) != nullptr)
        return 840;
    if (std::strchr(" !'(),-./:;I[\\]fijlrt|", c) != nullptr)
        return 440;
    if (c >= 'A' && c <= 'Z')
        return 790;
    return 640; // digits, the other lower-case letters and signs
}

// Bold letters run up to 12 % wider in both faces.
constexpr double BoldFactor = 1.12;
// What a column needs besides its text: the two cell margins, the border
// and some rounding.
constexpr double ColumnExtra = 2 * CellMarginTwips + 60;
// Cell font sizes from the largest down, points.
constexpr int FontSizes[] = {9, 8, 7};

std::vector<std::string> Words(const std::string &text)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start)
            words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// Per column, the width that keeps each unit and value whole on one line
// (titles by their words), and the width of the widest single word.
struct Needs {
    std::vector<double> Whole, Word;
};

Needs Measure(const std::vector<std::vector<std::string>> &rows, std::size_t columns, int points)
{
    Needs n{std::vector<double>(columns, ColumnExtra), std::vector<double>(columns, ColumnExtra)};
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const bool title = r == 0;
            for (const std::string &w : Words(rows[r][c]))
                n.Word[c] = std::max(n.Word[c], StringWidthTwips(w, points, title) + ColumnExtra);
            n.Whole[c] = std::max(n.Whole[c], title ? n.Word[c]
                                                    : StringWidthTwips(rows[r][c], points, false) +
                                                          ColumnExtra);
        }
    return n;
}

double Sum(const std::vector<double> &v)
{
    return std::accumulate(v.begin(), v.end(), 0.0);
}

// Widths between `least` and `wanted` that fill `width`: all of `wanted`
// and the rest in proportion to it when that fits, else `least` and a
// share of the difference. Empty when even `least` does not fit.
std::vector<int> Fit(const std::vector<double> &least, const std::vector<double> &wanted,
                     double width)
{
    const double sumLeast = Sum(least), sumWanted = Sum(wanted);
    if (sumLeast > width)
        return {};
    std::vector<int> columns;
    for (std::size_t c = 0; c < wanted.size(); ++c) {
        const double w =
            sumWanted <= width
                ? wanted[c] * width / sumWanted
                : least[c] + (wanted[c] - least[c]) * (width - sumLeast) / (sumWanted - sumLeast);
        columns.push_back(static_cast<int>(w));
    }
    return columns;
}

} // namespace

double StringWidthTwips(const std::string &utf8, double points, bool bold)
{
    double thousandths = 0;
    for (unsigned char c : utf8)
        if (c < 0x80 || c >= 0xC0) // one per character: skip UTF-8 continuation bytes
            thousandths += CharWidth(c);
    return thousandths / 1000.0 * points * 20.0 * (bold ? BoldFactor : 1.0);
}

int TableLayout::Width() const
{
    return std::accumulate(Columns.begin(), Columns.end(), 0);
}

TableLayout LayOutTable(const std::vector<std::vector<std::string>> &rows, int portraitWidth,
                        int landscapeWidth)
{
    std::size_t columns = 0;
    for (const auto &row : rows)
        columns = std::max(columns, row.size());
    // Every row whole, then titles and texts wrapped between their words.
    for (bool whole : {true, false})
        for (bool landscape : {false, true})
            for (int points : FontSizes) {
                const Needs n = Measure(rows, columns, points);
                std::vector<int> widths = Fit(whole ? n.Whole : n.Word, n.Whole,
                                              landscape ? landscapeWidth : portraitWidth);
                if (!widths.empty() || columns == 0)
                    return {2 * points, landscape, std::move(widths)};
            }
    // A word wider than the page: the columns share it in proportion.
    const Needs n = Measure(rows, columns, FontSizes[2]);
    const double scale = landscapeWidth / Sum(n.Word);
    TableLayout layout{2 * FontSizes[2], true, {}};
    for (double w : n.Word)
        layout.Columns.push_back(static_cast<int>(w * scale));
    return layout;
}

} // namespace docxwriter
