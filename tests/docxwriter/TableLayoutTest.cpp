// Column widths of the DOCX tables: the estimate of a text's width against
// the fonts a reader draws it with, and the layout chosen for tables of the
// export's shapes.

#include "docxwriter/TableLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using docxwriter::LayOutTable;
using docxwriter::StringWidthTwips;
using docxwriter::TableLayout;
using Rows = std::vector<std::vector<std::string>>;

// Text widths of an A4 page with 2 cm margins, portrait and landscape.
constexpr int Portrait = 9638, Landscape = 14570;

TEST(TableLayout, StringWidthIsNeverBelowTheWiderFont)
{
    // The wider of Arial and DejaVu Sans, glyph by glyph, in thousandths of
    // the em (measured from the fonts); the estimate may exceed it by a
    // little, never fall below it.
    const struct {
        const char *Text;
        bool Bold;
        double Wider;
    } cases[] = {
        {"2,10E+08", false, 636 + 318 + 636 + 636 + 667 + 838 + 636 + 636},
        {"Tirante 1", false, 611 + 278 + 411 + 613 + 634 + 392 + 615 + 318 + 636},
        {"[kN/m2]", false, 390 + 579 + 748 + 337 + 974 + 636 + 390},
        {"coord. X", true, 593 + 687 + 687 + 493 + 716 + 380 + 348 + 771},
        {"Mw", true, 995 + 924},
        {"\xCF\x88", true, 794}, // ψ, one character of two bytes
    };
    for (const auto &c : cases)
        for (double points : {7.0, 9.0}) {
            const double wider = c.Wider / 1000.0 * points * 20.0;
            const double estimate = StringWidthTwips(c.Text, points, c.Bold);
            EXPECT_GE(estimate, wider) << c.Text << " at " << points;
            EXPECT_LE(estimate, 1.3 * wider) << c.Text << " at " << points;
        }
}

// The title, unit and data rows of the export's ties table (fifteen columns).
Rows Ties()
{
    return {{"id", "parete aper.", "descriz.", "coord. X", "coord. Y", "larg. B", "spess.", "diam",
             "Lungh", "Npr", "E", "eps", "fyd", "spess. nerv", "alt. nerv"},
            {"[-]", "[-]", "[-]", "[m]", "[m]", "[mm]", "[mm]", "[mm]", "[m]", "[kN]", "[kN/m2]",
             "[-]", "[kN/m2]", "[mm]", "[mm]"},
            {"12", "cop.", "Tirante 12", "12.50", "12.90", "200.00", "20.00", "20.00", "800.00",
             "5.00", "2,10E+08", "0.05", "2,24E+05", "10.00", "100.00"}};
}

Rows Geometry()
{
    return {{"livello", "Larghezza", "Spessore", "Rientro", "num. aperture", "num. tiranti"},
            {"[-]", "[m]", "[m]", "[m]", "[-]", "[-]"},
            {"cop.", "12.00", "0.45", "-0.10", "3", "2"}};
}

// An openings table whose description is `name`.
Rows Openings(const std::string &name)
{
    return {{"id", "parete aper.", "descriz.", "posizione dell'apertura", "base dell'apertura",
             "altezza dell'apertura", "altezza fascia inferiore"},
            {"[-]", "[-]", "[-]", "[m]", "[m]", "[m]", "[m]"},
            {"1", "1", name, "1.00", "1.20", "2.40", "0.00"}};
}

std::string Repeat(const std::string &s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

TEST(TableLayout, EveryValueFitsItsColumn)
{
    const std::string longName = Repeat("finestra ad arco ribassato ", 8);
    const struct {
        const char *Name;
        Rows Table;
        bool Landscape;
        int HalfPoints;
        bool Whole; // every unit and value on one line
    } cases[] = {
        {"six columns", Geometry(), false, 18, true},
        {"fifteen columns", Ties(), true, 18, true},
        {"a long description wraps between its words", Openings(longName), false, 18, false},
        {"a word wider than the page", Openings(Repeat("x", 300)), true, 14, false},
    };
    for (const auto &c : cases) {
        const TableLayout layout = LayOutTable(c.Table, Portrait, Landscape);
        EXPECT_EQ(layout.Landscape, c.Landscape) << c.Name;
        EXPECT_EQ(layout.HalfPoints, c.HalfPoints) << c.Name;
        ASSERT_EQ(layout.Columns.size(), c.Table[0].size()) << c.Name;
        const int width = c.Landscape ? Landscape : Portrait;
        // The text width, less what rounding the columns down loses.
        EXPECT_LE(layout.Width(), width) << c.Name;
        EXPECT_GT(layout.Width(), width - static_cast<int>(layout.Columns.size())) << c.Name;
        if (!c.Whole)
            continue;
        const double points = layout.HalfPoints / 2.0;
        for (std::size_t r = 1; r < c.Table.size(); ++r)
            for (std::size_t i = 0; i < c.Table[r].size(); ++i)
                EXPECT_GE(layout.Columns[i], StringWidthTwips(c.Table[r][i], points, false) +
                                                 2 * docxwriter::CellMarginTwips)
                    << c.Name << ": " << c.Table[r][i];
    }
    // The description wraps, the numbers beside it do not.
    const Rows wrapped = Openings(longName);
    const TableLayout layout = LayOutTable(wrapped, Portrait, Landscape);
    EXPECT_LT(layout.Columns[2], StringWidthTwips(longName, 9, false));
    EXPECT_GE(layout.Columns[2], StringWidthTwips("ribassato", 9, false));
    EXPECT_GE(layout.Columns[3], StringWidthTwips("dell'apertura", 9, true));
    // A row longer than the titles gets its columns too.
    EXPECT_EQ(
        LayOutTable({{"a", "b"}, {"[-]"}, {"1", "2", "3"}}, Portrait, Landscape).Columns.size(),
        3u);
}

} // namespace
