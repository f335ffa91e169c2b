/*
 * Turns a drawing's $INSUNITS code into a unit, checks that unit against the heights of the
 * storeys drawn, and converts the drawing to metres in whichever unit is finally passed in. One
 * constant table holds the codes, ratios and names, and each conversion goes through InMetres.
 * ProposeDxfUnit works on the coordinates as read, and DxfUnitNote words its result, so the note
 * needs the same drawing the proposal was made from. DrawingInMetres does not consult the
 * proposal: its caller passes the unit. Nothing is kept between calls, and the drawing read is
 * never changed.
 */
#include "dxf/DxfUnits.h"

#include "model/Format.h"
#include "model/ValueRanges.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>

namespace dxf
{

namespace
{

struct UnitRow {
    DxfUnit Unit;
    int InsUnits; // its $INSUNITS code
    // One unit is Metres / Per metres, exactly.
    double Metres;
    double Per;
    // Not unique: both kinds of foot have "ft", so a text that must tell them apart cannot rest on
    // the symbol alone.
    const char *Symbol;
    const char *Ita;
    const char *Eng;
};

// Metres must stay the first row, as Row falls back on it. No row has Metres above Per, which
// InMetres relies on to keep its results finite.
constexpr UnitRow kUnits[] = {
    {DxfUnit::Metres, 6, 1, 1, "m", "metri", "metres"},
    {DxfUnit::Decimetres, 14, 1, 10, "dm", "decimetri", "decimetres"},
    {DxfUnit::Centimetres, 5, 1, 100, "cm", "centimetri", "centimetres"},
    {DxfUnit::Millimetres, 4, 1, 1000, "mm", "millimetri", "millimetres"},
    {DxfUnit::Inches, 1, 254, 10000, "in", "pollici", "inches"},
    {DxfUnit::Feet, 2, 3048, 10000, "ft", "piedi", "feet"},
    {DxfUnit::SurveyFeet, 21, 1200, 3937, "ft", "piedi topografici USA", "US survey feet"},
};

const UnitRow &Row(DxfUnit unit)
{
    for (const UnitRow &row : kUnits)
        if (row.Unit == unit)
            return row;
    return kUnits[0];
}

// The null for code 0 or an unlisted code matters to both callers: HeaderUnit turns it into
// metres, while DxfUnitNote uses it to say that no convertible unit was named.
const UnitRow *RowOfCode(int insUnits)
{
    for (const UnitRow &row : kUnits)
        if (row.InsUnits == insUnits)
            return &row;
    return nullptr;
}

std::string Name(DxfUnit unit, bool en)
{
    return en ? Row(unit).Eng : Row(unit).Ita;
}

bool Imperial(DxfUnit unit)
{
    return unit == DxfUnit::Inches || unit == DxfUnit::Feet || unit == DxfUnit::SurveyFeet;
}

// The foot a drawing is offered: the one its header names, the
// international one by default.
DxfUnit FootOf(const DxfDrawing &drawing)
{
    return HeaderUnit(drawing) == DxfUnit::SurveyFeet ? DxfUnit::SurveyFeet : DxfUnit::Feet;
}

// A height in metres as the note shows it: five significant digits, enough
// for a storey to the millimetre and for one that is not a storey to show
// what it would be, without the digits a conversion leaves (3.2004 m, not
// 3.20040640081280 m, for 10.5 US survey feet).
std::string Metres(double value)
{
    // Zero has no logarithm and an infinite height gives no usable step, so both go to the text as
    // they are.
    if (value != 0 && std::isfinite(value)) {
        // The step is the place of the fifth significant digit. For 12.3456 the logarithm's floor
        // is 1, so the step is 10^-3 and the value becomes 12.346.
        const double step = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 4);
        value = std::round(value / step) * step;
    }
    return model::NumberText(value, '.');
}

// "2.8 to 3.2" / "da 2.8 a 3.2", or one number when they are equal.
std::string HeightRange(const DxfUnitProposal &p, DxfUnit unit, bool en)
{
    const std::string low = Metres(InMetres(p.Lowest, unit));
    const std::string high = Metres(InMetres(p.Highest, unit));
    // Compared as rounded texts, not as numbers: storeys of 3.00001 and 3.00002 m both read as 3 m
    // and are shown as one height.
    if (low == high)
        return low;
    return en ? low + " to " + high : "da " + low + " a " + high;
}

bool Plausible(const DxfUnitProposal &p, DxfUnit unit)
{
    // Testing the two extremes is enough, since every other storey lies between them. Both bounds
    // are inclusive.
    return InMetres(p.Lowest, unit) >= PlausibleStoreyLowest &&
           InMetres(p.Highest, unit) <= PlausibleStoreyHighest;
}

// A coordinate in metres, from its value in the drawing's unit, rounded to
// three decimals in 64 bits. One beyond MaxDxfCoordinate is kept as it is,
// for the message that skips its polyline.
double RoundedMetres(double drawn, DxfUnit unit)
{
    double value = InMetres(drawn, unit);
    if (std::fabs(value) <= MaxDxfCoordinate) {
        // Going through decimal text gives the 64-bit number nearest to the three-decimal value:
        // 3200.4 mm is 3.2004 m, written "3.200" and read back as 3.2.
        const std::string text = model::FormatDot(value, "0.000");
        std::from_chars(text.data(), text.data() + text.size(), value);
    }
    return value;
}

// The first value of a polyline in metres beyond what a wall or an opening
// can be: a coordinate too far from the drawing's zero to keep millimetres,
// a width or height beyond the largest panel. Where it stands from the
// other walls is for the layer selection, which knows them.
std::optional<DxfProblem> RangeProblem(const DxfPolyline &p)
{
    // Vertices[0] is read next, so an empty polyline has to leave here; it counts as having no
    // range problem.
    if (p.Vertices.empty())
        return std::nullopt;
    double lowX = p.Vertices[0].X, highX = lowX, lowY = p.Vertices[0].Y, highY = lowY;
    // The first vertex out of range decides the report, its X before its Y. A coordinate exactly
    // at the limit passes.
    for (const DxfVertex &v : p.Vertices) {
        if (std::fabs(v.X) > MaxDxfCoordinate)
            return DxfProblem{DxfFault::XTooFar, p.Line, p.Layer, v.X, MaxDxfCoordinate};
        if (std::fabs(v.Y) > MaxDxfCoordinate)
            return DxfProblem{DxfFault::YTooFar, p.Line, p.Layer, v.Y, MaxDxfCoordinate};
        lowX = std::min(lowX, v.X);
        highX = std::max(highX, v.X);
        lowY = std::min(lowY, v.Y);
        highY = std::max(highY, v.Y);
    }
    const double widest = model::RangeOf(model::ValueField::PanelWidth).Maximum;
    const double highest = model::RangeOf(model::ValueField::PanelHeight).Maximum;
    // One problem is reported per polyline: one both too wide and too high is listed as too wide.
    if (highX - lowX > widest)
        return DxfProblem{DxfFault::TooWide, p.Line, p.Layer, highX - lowX, widest};
    if (highY - lowY > highest)
        return DxfProblem{DxfFault::TooHigh, p.Line, p.Layer, highY - lowY, highest};
    return std::nullopt;
}

} // namespace

double InMetres(double value, DxfUnit unit)
{
    // Divided first, so no finite coordinate overflows.
    const UnitRow &row = Row(unit);
    // The division cannot enlarge the value, and the product stays within the original magnitude
    // because Metres is at most Per. 10.5 US survey feet give 10.5 / 3937 * 1200, about 3.2004 m.
    return value / row.Per * row.Metres;
}

DxfUnit HeaderUnit(const DxfDrawing &drawing)
{
    const UnitRow *row = RowOfCode(drawing.Units);
    return row != nullptr ? row->Unit : DxfUnit::Metres;
}

std::vector<DxfUnit> DxfUnitChoices(const DxfDrawing &drawing)
{
    std::vector<DxfUnit> choices = {DxfUnit::Metres, DxfUnit::Centimetres, DxfUnit::Millimetres};
    const DxfUnit header = HeaderUnit(drawing);
    if (header == DxfUnit::Decimetres)
        choices.push_back(DxfUnit::Decimetres);
    // Any of the three imperial codes brings in both inches and a foot, so a header naming inches
    // also offers the international foot.
    if (Imperial(header)) {
        choices.push_back(DxfUnit::Inches);
        choices.push_back(FootOf(drawing));
    }
    return choices;
}

std::string DxfUnitChoiceText(DxfUnit unit, const std::string &language)
{
    const bool en = language == "ENG";
    if (unit == DxfUnit::Metres)
        return en ? "m (as drawn)" : "m (come disegnato)";
    // Handled before the table's symbol is used, which would read the same as for the
    // international foot.
    if (unit == DxfUnit::SurveyFeet)
        return en ? "ft (US survey)" : "ft (topografico USA)";
    return Row(unit).Symbol;
}

DxfUnitProposal ProposeDxfUnit(const DxfDrawing &drawing, const std::vector<DxfLayerMark> &marks)
{
    DxfUnitProposal p;
    p.Header = p.Unit = HeaderUnit(drawing);
    std::set<std::u32string> walls;
    // The marks may be fewer than the layers; a layer without a mark is then treated as not being
    // a wall.
    const std::size_t layers = std::min(marks.size(), drawing.LayerNames.size());
    for (std::size_t i = 0; i < layers; ++i)
        if (marks[i] == LayerWalls)
            walls.insert(FoldedLayerName(drawing.LayerNames[i]));
    // Stays true even when the marked layers hold no polyline. Storeys is then 0 and the header's
    // unit is returned unchanged, without falling back to the other polylines.
    p.FromWalls = !walls.empty();
    for (const DxfPolyline &polyline : drawing.Polylines) {
        // Names are compared folded, so a polyline on "MURI" counts when the marked layer is
        // listed as "muri".
        if (polyline.Vertices.empty() ||
            (p.FromWalls && walls.count(FoldedLayerName(polyline.Layer)) == 0))
            continue;
        const auto [low, high] =
            std::minmax_element(polyline.Vertices.begin(), polyline.Vertices.end(),
                                [](const DxfVertex &a, const DxfVertex &b) { return a.Y < b.Y; });
        const double height = high->Y - low->Y;
        // The first storey sets both extremes; taking the minimum with the initial 0 would leave
        // Lowest at 0 for good.
        p.Lowest = p.Storeys == 0 ? height : std::min(p.Lowest, height);
        p.Highest = p.Storeys == 0 ? height : std::max(p.Highest, height);
        ++p.Storeys;
    }
    if (p.Storeys == 0 || Plausible(p, p.Header))
        return p;
    std::vector<DxfUnit> tried;
    if (Imperial(p.Header))
        tried = {DxfUnit::Inches, FootOf(drawing)};
    // The order decides when several units fit. With a header in metres and storeys 1500 high,
    // millimetres give 1.5 m and centimetres 15 m, both plausible, and millimetres win.
    tried.insert(tried.end(), {DxfUnit::Metres, DxfUnit::Millimetres, DxfUnit::Centimetres});
    // When no unit tried makes every storey plausible, the loop ends without a change and the
    // header's unit stands, with Overrides false.
    for (const DxfUnit unit : tried)
        if (unit != p.Header && Plausible(p, unit)) {
            p.Unit = unit;
            p.Overrides = true;
            break;
        }
    return p;
}

std::string DxfUnitNote(const DxfDrawing &drawing, const DxfUnitProposal &proposal,
                        const std::string &language)
{
    const bool en = language == "ENG";
    const std::string code = std::to_string(drawing.Units);
    const UnitRow *named = RowOfCode(drawing.Units);
    // Built without a full stop, because each return below either ends the sentence or carries it
    // on.
    std::string header;
    if (named != nullptr)
        header = en ? "The file names " + Name(named->Unit, en) + " ($INSUNITS " + code + ")"
                    : "Il file indica i " + Name(named->Unit, en) + " ($INSUNITS " + code + ")";
    else if (drawing.Units == 0)
        header = en ? "The file names no unit ($INSUNITS)"
                    : "Il file non indica l'unità di misura ($INSUNITS)";
    else
        header = en ? "The file names a unit that is not converted ($INSUNITS " + code + ")"
                    : "Il file indica un'unità di misura che non viene convertita ($INSUNITS " +
                          code + ")";

    if (!proposal.Overrides) {
        if (named != nullptr)
            return header + ".";
        return header + (en ? ": the drawing is taken as drawn, in metres."
                            : ": il disegno è preso come disegnato, in metri.");
    }
    const std::string was = Name(proposal.Header, en);
    const std::string is = Name(proposal.Unit, en);
    const std::string before = HeightRange(proposal, proposal.Header, en);
    const std::string after = HeightRange(proposal, proposal.Unit, en);
    if (en)
        return header + ", but in " + was + " the " +
               (proposal.FromWalls ? "storeys" : "polylines") + " would be " + before +
               " m high: " + is + " are proposed, in which they are " + after + " m high.";
    // The adjective agrees with its noun: "piani" is masculine, "polilinee" feminine.
    const std::string high = proposal.FromWalls ? "alti " : "alte ";
    return header + ", ma in " + was + (proposal.FromWalls ? " i piani" : " le polilinee") +
           " sarebbero " + high + before + " m: si propongono i " + is + ", con cui sono " + high +
           after + " m.";
}

DxfReadResult DrawingInMetres(const DxfReadResult &read, DxfUnit unit)
{
    if (!read.Ok)
        return read;
    // Built anew from the coordinates as drawn, so the same read can be converted again in another
    // unit without adding up roundings. Units still carries the header's code, though the
    // coordinates are now metres.
    DxfReadResult result;
    result.Drawing.LayerNames = read.Drawing.LayerNames;
    result.Drawing.Skipped = read.Drawing.Skipped;
    result.Drawing.Polyline3dCount = read.Drawing.Polyline3dCount;
    result.Drawing.Units = read.Drawing.Units;
    for (const DxfPolyline &drawn : read.Drawing.Polylines) {
        DxfPolyline p = drawn;
        for (DxfVertex &v : p.Vertices) {
            v.X = RoundedMetres(v.X, unit);
            v.Y = RoundedMetres(v.Y, unit);
        }
        // Tested after rounding, so the limits apply to the very values that would be kept.
        if (std::optional<DxfProblem> range = RangeProblem(p))
            result.Drawing.Skipped.push_back(std::move(*range));
        else
            result.Drawing.Polylines.push_back(std::move(p));
    }
    // Puts the range problems among the reader's own by line; the stable sort keeps problems of
    // one line in the order they were added.
    std::stable_sort(result.Drawing.Skipped.begin(), result.Drawing.Skipped.end(),
                     [](const DxfProblem &a, const DxfProblem &b) { return a.Line < b.Line; });
    result.Ok = !result.Drawing.Polylines.empty();
    // Skipped stays filled beside the fault, so a message can still give the reason for each
    // polyline passed over.
    if (!result.Ok)
        result.Fatal.Fault = DxfFault::NoPolyline;
    return result;
}

} // namespace dxf
