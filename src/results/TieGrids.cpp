/*
 * Turns the tie results stored in the wall model into four grids of formatted, coloured cells.
 * TieResultGrids takes the row counts, walks the panels bottom-up and hands each tie or ring beam
 * to the row builder of its grid. The two tie grids share the closing cells added by AppendChecks.
 * Rows are gathered first and fitted to the counts at the end, so that step has to stay last.
 */
#include "results/TieGrids.h"

#include "model/Format.h"
#include "model/ModelTotals.h"

#include <algorithm>
#include <cmath>

namespace results
{

namespace
{

using model::StoreyPanel;
using model::TieRecord;
using Row = std::vector<GridCell>;

// A negative count becomes 0 before the cast, which would otherwise turn it into a huge unsigned
// number. The container's size is the upper limit, so a stored count can't lead past its end.
std::size_t Used(std::int16_t count, std::size_t size)
{
    return std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int16_t>(count, 0)), size);
}

float DesignForce(const TieRecord &t)
{
    return t.Pretension + t.AssignedForce;
}

// Whether a quotient passes: below 1, a quotient without value never does.
bool Below1(float q)
{
    // A NaN compares false and so fails, as does a quotient of exactly 1.
    return 1.0f > q;
}

GridCell Plain(std::string text)
{
    return {std::move(text)};
}

GridCell Coloured(std::string text, bool passes)
{
    return {std::move(text), CellColour::None, passes ? CellColour::Blue : CellColour::Red};
}

GridCell RatioCell(float ned, float capacity, char sep)
{
    // With a capacity of 0 a force of 12 gives infinity and a force of 0 gives NaN; both end as
    // "N.D." in red.
    const float q = ned / capacity;
    if (!std::isfinite(q))
        return Coloured("N.D.", false);
    // The colour follows the unrounded quotient: 0.997 is blue although two decimals show it as
    // 1.00.
    return Coloured(model::FormatFixed2(q, sep), Below1(q));
}

GridCell PlateCell(const TieRecord &t, char sep)
{
    if (t.RigidPlate != 0)
        return {"-", CellColour::None, CellColour::Black};
    return RatioCell(DesignForce(t), t.PlateBendingLimit, sep);
}

GridCell Verdict(bool passes)
{
    return Coloured(passes ? "Verificato" : "Non Verificato", passes);
}

std::string Ratio3(float r, char sep)
{
    return model::LocaleDecimal(model::FormatDot(r, "0.000"), sep);
}

// A tie of a storey panel (0-based p) or of the gable (p < 0).
struct ListedTie {
    // Both members are references into the wall model, so a ListedTie must not outlive it; the
    // visitors use it at once and keep only the text.
    const TieRecord &Tie;
    const StoreyPanel &Panel;
    int P;
    std::size_t T;
    std::string Label(const char *gable) const
    {
        const std::string tie = "- Tir. " + std::to_string(T + 1);
        // P = 2 and T = 0 give "Par 3- Tir. 1". For the gable the caller's prefix is used as it
        // stands, with its own spacing.
        return P < 0 ? gable + tie : "Par " + std::to_string(P + 1) + tie;
    }
};

// The storey panels bottom-up, then the gable when it counts.
template <typename Visit> void ForEachPanel(const model::WallModel &w, Visit visit)
{
    for (std::size_t p = 0; p < Used(w.PanelCount, w.StoreyPanels.size()); ++p)
        visit(w.StoreyPanels[p], static_cast<int>(p));
    if (w.RoofKind == 2)
        visit(w.GablePanel, -1);
}

template <typename Visit> void ForEachTie(const model::WallModel &w, Visit visit)
{
    ForEachPanel(w, [&](const StoreyPanel &panel, int p) {
        for (std::size_t t = 0; t < Used(panel.TieCount, panel.Ties.size()); ++t)
            visit(ListedTie{panel.Ties[t], panel, p, t});
    });
}

// The checks shared by both tie grids: ratios, plate, verdict and alf.
void AppendChecks(Row &row, const ListedTie &l, char sep)
{
    const TieRecord &t = l.Tie;
    const float ned = DesignForce(t);
    row.push_back(RatioCell(ned, t.BearingCapacity, sep));
    row.push_back(RatioCell(ned, t.PunchingCapacity, sep));
    row.push_back(RatioCell(ned, t.YieldForce, sep));
    row.push_back(PlateCell(t, sep));
    // The verdict has its own limit, DesignForceLimit, and isn't gathered from the ratio cells
    // before it.
    row.push_back(Verdict(Below1(ned / t.DesignForceLimit)));
    row.push_back(Plain(model::FormatFixed4(l.Panel.DesignAlpha, sep)));
}

Row VerifiedRow(const ListedTie &l, char sep)
{
    // Two leading cells and the six of AppendChecks fill the grid's 8 columns; a cell added in
    // either place needs a matching column.
    Row row{Plain(l.Label("Timp. ")), Plain(model::NumberText(DesignForce(l.Tie), sep))};
    AppendChecks(row, l, sep);
    return row;
}

// The designed sizes are coloured on the storeys only: the plate base by
// the tie's verdict, the diameter by the largest diameter allowed.
Row DesignedRow(const ListedTie &l, const model::AnalysisOptions &options, char sep)
{
    const TieRecord &t = l.Tie;
    const float ned = DesignForce(t);
    Row row{Plain(l.Label("Timp.")), Plain(model::NumberText(ned, sep)),
            Plain(model::FormatFixed2(t.PlateBase, sep)),
            Plain(model::FormatFixed2(t.Diameter, sep))};
    // Cells 2 and 3 are the plate base and the diameter, rebuilt here with a colour. A diameter
    // equal to TieDiameterMax gives 1 and is red.
    if (l.P >= 0) {
        row[2] = Coloured(row[2].Text, Below1(ned / t.DesignForceLimit));
        row[3] = Coloured(row[3].Text, Below1(t.Diameter / options.TieDiameterMax));
    }
    AppendChecks(row, l, sep);
    return row;
}

Row AnchorPlateRow(const ListedTie &l, char sep)
{
    const TieRecord &t = l.Tie;
    return {Plain(l.Label("Timpano ")),
            Plain(model::FormatFixed2(t.PlateDesignMoment, sep)),
            Plain(model::FormatFixed2(t.PlateDesignShear, sep)),
            Plain(Ratio3(t.PlateBendingRatio, sep)),
            Plain(Ratio3(t.PlateShearRatio, sep)),
            Verdict(Below1(t.PlateShearRatio) && Below1(t.PlateBendingRatio))};
}

Row RingBeamRow(const StoreyPanel &panel, int p, char sep)
{
    const std::string label =
        p < 0 ? "Cop - Cordolo " : "Par " + std::to_string(p + 1) + "- Cordolo ";
    return {Plain(label), Plain(model::NumberText(panel.RequiredTieForce, sep)),
            Plain(model::FormatFixed4(panel.DesignAlpha, sep))};
}

TieGrid Grid(const std::string &header, std::size_t columns)
{
    TieGrid g;
    g.Columns = HeaderColumns(header);
    // A header with too few titles gets empty ones and surplus titles are dropped, so the width
    // never depends on the text. FitRows takes the width of its blank rows from here.
    g.Columns.resize(columns);
    return g;
}

// A grid holds the rows its count gave it: items beyond are left out, rows
// without an item stay blank.
void FitRows(TieGrid &g, int count)
{
    // With 5 rows gathered and a count of 3 the last two are cut; with a count of 7 two blank rows
    // are added.
    g.Rows.resize(static_cast<std::size_t>(std::max(count, 0)), Row(g.Columns.size()));
}

} // namespace

std::vector<std::string> HeaderColumns(const std::string &header)
{
    std::vector<std::string> columns;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = header.find('|', start);
        // When no bar is left, npos as the length takes the rest of the text. "a||b" gives "a", ""
        // and "b", and an empty header gives one empty title.
        columns.push_back(header.substr(start, bar == std::string::npos ? bar : bar - start));
        if (bar == std::string::npos)
            return columns;
        start = bar + 1;
    }
}

TieGrids TieResultGrids(const TieGridInputs &in)
{
    const model::WallModel &w = in.Wall;
    const char sep = in.DecimalSeparator;
    const auto &headers = in.Texts.ProgressTexts;
    // The second argument picks what is counted: 0 the ties to verify, 2 the ring beams, 1 the
    // ties to design.
    const std::int16_t toVerify = model::CountTies(w, 0, in.Dialogs);
    const std::int16_t held = model::CountTies(w, 2, in.Dialogs);
    const std::int16_t toDesign = model::CountTies(w, 1, in.Dialogs);

    TieGrids g;
    g.VerifiedTies = Grid(headers[12], 8);
    g.DesignedTies = Grid(headers[13], 10);
    g.RingBeams = Grid(headers[17], 3);
    g.AnchorPlates = Grid(headers[18], 6);
    g.AnchorPlatesChecked = in.Options.CheckAnchorPlates != 0;

    ForEachTie(w, [&](const ListedTie &l) {
        // A tie of any other kind enters neither tie grid, but still gets an anchor-plate row when
        // those checks are on.
        if (l.Tie.TieKind == 0 || l.Tie.TieKind == 1)
            g.VerifiedTies.Rows.push_back(VerifiedRow(l, sep));
        else if (l.Tie.TieKind == 2)
            g.DesignedTies.Rows.push_back(DesignedRow(l, in.Options, sep));
        if (g.AnchorPlatesChecked)
            g.AnchorPlates.Rows.push_back(AnchorPlateRow(l, sep));
    });
    ForEachPanel(w, [&](const StoreyPanel &panel, int p) {
        // Only the exact value -1 marks a ring beam that gets a row.
        if (panel.RingBeam == -1)
            g.RingBeams.Rows.push_back(RingBeamRow(panel, p, sep));
    });

    FitRows(g.VerifiedTies, toVerify);
    FitRows(g.DesignedTies, toDesign);
    FitRows(g.RingBeams, held);
    // When the plates aren't checked no row was gathered, so this makes them all blank. The sum is
    // formed as int and can't overflow 16 bits.
    FitRows(g.AnchorPlates, toVerify + toDesign);
    return g;
}

} // namespace results
