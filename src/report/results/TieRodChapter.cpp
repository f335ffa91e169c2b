#include "report/results/TieRodChapter.h"

#include "model/ModelTotals.h"
#include "report/RtfRuns.h"
#include "report/results/ReportTies.h"
#include "report/results/ResultLines.h"

#include <cmath>
#include <limits>
#include <vector>

namespace report
{

namespace
{

// The three block layouts.
enum Layout { Check = 0, DesignStorey = 1, DesignGable = 2 };

// A resisting force of the tie and the ratio N_Ed over it.
struct Resisting {
    const char *Italian;
    const char *English; // nullptr: Italian text only, for a plate that is not rigid
    const char *Symbol;  // subscript of N
    float model::TieRecord::*Field;
    const char *RatioItalian;
    const char *RatioEnglish;
};

const Resisting Resistings[] = {
    {"Sforzo normale resistente a snervamento del cavo ",
     "Resistant axial force at yielding of the cable ", "r,snerv", &model::TieRecord::YieldForce,
     "Verifica Tirante a snervamento del cavo ",
     "Verification of the tie rods at yielding of the cable "},
    {"Sforzo normale resistente a punzonamento ", "Resistant axial force a punching ", "r,punz",
     &model::TieRecord::PunchingCapacity, "Verifica Tirante a punzonamento ",
     "Verification of the tie rods a punching "},
    {"Sforzo normale resistente a schiacciamento ", "Resistant axial force a crush ", "r,sch",
     &model::TieRecord::BearingCapacity, "Verifica Tirante a schiacciamento ",
     "Verification of the tie rods a crush "},
    {"Sforzo normale resistente a snervamento capochiave ", nullptr, "r,cap",
     &model::TieRecord::PlateBendingLimit, "Verifica Tirante a snervamento capochiave ", nullptr},
};

constexpr std::size_t BearingLine = 2;

// N_Ed = pretension + the tie's share of the restraint force, summed before
// it is rounded to a float. A sum of finite values that no float holds
// cannot be written.
double DesignAxialForce(const model::TieRecord &tie)
{
    const double sum = static_cast<double>(tie.Pretension) + tie.AssignedForce;
    if (std::isfinite(sum) && !std::isfinite(static_cast<float>(sum)))
        throw ReportError("design axial force of a tie-rod overflows");
    return sum;
}

// N_Ed over a resisting force, rounded to a float. A resisting force of 0,
// or a quotient no float holds, cannot be written; a missing operand gives
// a missing ratio.
float TieRatio(const model::TieRecord &tie, float capacity)
{
    const double ned = DesignAxialForce(tie);
    if (!std::isfinite(ned) || !std::isfinite(capacity))
        return std::numeric_limits<float>::quiet_NaN();
    if (capacity == 0.0f)
        throw ReportError("tie-rod ratio over a resisting force of 0");
    const float ratio = static_cast<float>(ned / capacity);
    if (!std::isfinite(ratio))
        throw ReportError("tie-rod ratio overflows");
    return ratio;
}

std::string Symbol(const char *letter, const char *subscript)
{
    return letter + RtfSubscript(subscript);
}

std::string RatioSymbol(const char *subscript)
{
    return Symbol("N", "Ed") + Symbol("/N", subscript);
}

class TieBlockWriter
{
  public:
    TieBlockWriter(const ReportContext &ctx, Layout layout) : m_ctx(ctx), m_layout(layout) {}

    // Heading, value lines and the block's end.
    std::string Block(const model::TieRecord &tie, const std::string &heading) const
    {
        const bool it = m_ctx.Italian();
        const bool plate = it && tie.RigidPlate == 0;
        std::string s = heading;
        s += Line(it ? "Sforzo normale di progetto " : "Design axial force ", Symbol("N", "Ed"),
                  static_cast<float>(DesignAxialForce(tie)), " [kN]", "\\par");
        for (const Resisting &r : Resistings) {
            if (r.English == nullptr && !plate)
                continue;
            s += Line(it ? r.Italian : r.English, Symbol("N", r.Symbol), tie.*r.Field, " [kN]",
                      "\\par");
        }
        if (m_layout != Check) {
            const bool gable = m_layout == DesignGable;
            s +=
                Line(it ? "Dimensione minima del capo-chiave " : "Minimum base of the capo-chiave ",
                     Symbol("B", "min"), tie.PlateBase, " [mm]", "\\par");
            s += Line(it      ? "Diamentro minimo del tirante "
                      : gable ? "Minimum diameter of tie rods "
                              : "Minimum diameter of tie rods",
                      Symbol("d", "min"), tie.Diameter, " [mm]", "\\par");
        }
        for (std::size_t k = 0; k < std::size(Resistings); ++k) {
            const Resisting &r = Resistings[k];
            if (r.English == nullptr && !plate)
                continue;
            s += Line(it ? r.RatioItalian : r.RatioEnglish, RatioSymbol(r.Symbol),
                      TieRatio(tie, tie.*r.Field), " [-]", RatioEnd(k));
        }
        if (it && m_layout != DesignGable)
            s += "\\par ";
        return s;
    }

  private:
    std::string Line(const char *label, const std::string &symbol, float value, const char *unit,
                     const char *end) const
    {
        return OpenValueLine(label + symbol + ":", Quantity(m_ctx, value, "0.00", unit), end);
    }

    // The ratio over the bearing capacity closes an English block with an
    // empty paragraph; the Italian blocks close after it (or after the
    // plate ratio) on their own.
    const char *RatioEnd(std::size_t k) const
    {
        if (k < BearingLine)
            return "\\par";
        if (k > BearingLine)
            return "\\par ";
        if (!m_ctx.Italian())
            return "\\par \\par ";
        return m_layout == DesignStorey ? "\\par" : "\\par ";
    }

    const ReportContext &m_ctx;
    Layout m_layout;
};

std::string Numbered(const char *word, int number)
{
    return word + std::to_string(number);
}

} // namespace

std::string WriteTieRodChapter(const ReportContext &ctx)
{
    const bool it = ctx.Italian();
    const char *prefix = it ? "Tirante " : "Tie rods ";
    const model::WallModel &w = ctx.Wall;
    const std::vector<ListedTie> ties = ReportTies(ctx, w.RoofKind == 2);
    std::string s;
    if (model::CountTies(w, 0, ctx.Dialogs) > 0) {
        s = ChapterTitleLine(it ? "Verifiche sui tiranti" : "Checks on tie rods",
                             TitleEnd::PlainRun);
        const TieBlockWriter writer(ctx, Check);
        for (const ListedTie &t : ties) {
            if (t.Tie->TieKind != 0 && t.Tie->TieKind != 1)
                continue;
            const std::string where =
                t.Gable ? (it ? "Timpano" : "Gable") : Numbered(it ? "Par." : "Wall", t.Panel + 1);
            s += writer.Block(*t.Tie, TieHeading(prefix, where, t.Index, t.Tie->Name));
        }
    }
    if (model::CountTies(w, 1, ctx.Dialogs) > 0) {
        s += ChapterTitleLine(it ? "Progetto dei Tiranti" : "Project of the Ties ",
                              TitleEnd::PlainRun);
        const TieBlockWriter storey(ctx, DesignStorey);
        const TieBlockWriter gable(ctx, DesignGable);
        for (const ListedTie &t : ties) {
            if (t.Tie->TieKind != 2)
                continue;
            // The Italian text numbers the gable as the storey above the top
            // panel; the English one names it.
            const std::string where = t.Gable && !it ? "Glabe " : Numbered("Par.", t.Panel + 1);
            s += (t.Gable ? gable : storey)
                     .Block(*t.Tie, TieHeading(prefix, where, t.Index, t.Tie->Name));
        }
    }
    return s;
}

} // namespace report
