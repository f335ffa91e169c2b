/*
 * Fits tick labels to an axis in stages, each tried only when the one before leaves labels closer
 * than the gap. The chart's own ticks come first, then the same ticks with fewer decimals, then
 * ticks at round values with a growing step. One clearance test judges every stage from each
 * tick's Start and the caller's extent function, so the caller must set Start on its own ticks.
 */
#include "model/ChartTicks.h"

#include "model/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace model
{

namespace
{

// A missing extent function or a non-finite result counts as zero, so only the label starts are
// then compared.
double Extent(const LabelExtent &extent, const std::string &label)
{
    const double e = extent ? extent(label) : 0.0;
    return std::isfinite(e) ? e : 0.0;
}

// The dot form of a label, read back.
double ValueOf(double value, int decimals)
{
    return std::strtod(TickLabel(value, decimals, '.').c_str(), nullptr);
}

// The fewest decimals that write every value of `ticks` as `decimals` does.
int FewestDecimals(const std::vector<AxisTick> &ticks, int decimals)
{
    // Stops at the first count that changes a value: 1.010 and 1.020 at three decimals pass at two
    // but not at one, giving 2.
    int fewest = decimals;
    for (int d = decimals - 1; d >= 0; --d) {
        const bool same = std::all_of(ticks.begin(), ticks.end(), [&](const AxisTick &t) {
            return ValueOf(t.Value, d) == ValueOf(t.Value, decimals);
        });
        if (!same)
            break;
        fewest = d;
    }
    return fewest;
}

} // namespace

std::string TickLabel(double value, int decimals, char separator)
{
    std::string pattern = "0";
    if (decimals > 0)
        pattern += "." + std::string(static_cast<std::size_t>(std::min(decimals, 9)), '0');
    std::string text = FormatDot(value, pattern);
    // A value that rounds to zero reads "0", never "-0".
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return LocaleDecimal(text, separator);
}

bool TickLabelsClear(const std::vector<AxisTick> &ticks, const LabelExtent &extent, double gap)
{
    std::vector<std::pair<double, double>> spans;
    spans.reserve(ticks.size());
    for (const AxisTick &t : ticks)
        spans.emplace_back(t.Start, t.Start + Extent(extent, t.Label));
    // Once sorted by start, comparing neighbours is enough, and an axis that runs backwards needs
    // no special case.
    std::sort(spans.begin(), spans.end());
    for (std::size_t i = 1; i < spans.size(); ++i)
        if (spans[i].first - spans[i - 1].second < gap)
            return false;
    return true;
}

AxisTickPlan FitAxisTicks(std::vector<AxisTick> own, const AxisScale &s, const LabelExtent &extent)
{
    AxisTickPlan plan{std::move(own), false};
    if (TickLabelsClear(plan.Ticks, extent, s.Gap))
        return plan;

    // The same ticks without the zero decimals they all share.
    const int fewer = FewestDecimals(plan.Ticks, s.Decimals);
    if (fewer < s.Decimals) {
        std::vector<AxisTick> shorter = plan.Ticks;
        for (AxisTick &t : shorter)
            t.Label = TickLabel(t.Value, fewer, s.Separator);
        if (TickLabelsClear(shorter, extent, s.Gap))
            return {std::move(shorter), false};
    }

    // Round values: never more labels than the chart's own.
    const double range = s.High - s.Low;
    if (!(range > 0) || !std::isfinite(range) || plan.Ticks.empty())
        return plan;
    const double least = range / static_cast<double>(plan.Ticks.size());
    const double scale = (s.PositionHigh - s.PositionLow) / range;
    std::vector<AxisTick> round;
    // With range 1.37 and 10 ticks, least is 0.137 and the exponent -1: step 0.1 is too small, so
    // 0.2 is tried first.
    int exponent = static_cast<int>(std::floor(std::log10(least)));
    for (int tries = 0; tries < 40; ++exponent, ++tries) {
        const double power = std::pow(10.0, exponent);
        for (double m : {1.0, 2.0, 2.5, 5.0}) {
            const double step = m * power;
            if (step < least * (1 - 1e-9))
                continue;
            if (s.WholeNumbers && std::fabs(step - std::round(step)) > 1e-9)
                continue;
            // A multiplier of 2.5 needs one decimal more: 0.25 has exponent -1 and gets 2, while
            // 25 has exponent 1 and gets 0.
            const int decimals = std::max(0, (m == 2.5 ? 1 : 0) - exponent);
            round.clear();
            const double eps = step * 1e-9;
            // The tolerance keeps rounding from skipping a Low that is itself a multiple of the
            // step.
            for (double i = std::ceil(s.Low / step - 1e-9);; i += 1) {
                const double v = i * step;
                if (v > s.High + eps)
                    break;
                if (v < s.Low + eps && !s.LabelLow)
                    continue;
                AxisTick t;
                t.Value = v;
                t.Position = s.PositionLow + (v - s.Low) * scale;
                t.Label = TickLabel(v, decimals, s.Separator);
                t.Start = t.Position - Extent(extent, t.Label) / 2;
                round.push_back(std::move(t));
            }
            // A step beyond the range ends the search whatever the clearance.
            if (TickLabelsClear(round, extent, s.Gap) || step > range)
                return {std::move(round), true};
        }
    }
    return {std::move(round), true};
}

} // namespace model
