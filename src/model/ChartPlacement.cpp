#include "model/ChartPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace model
{

bool ChartRect::Overlaps(const ChartRect &o, double gap) const
{
    return Left < o.Right + gap && o.Left < Right + gap && Top < o.Bottom + gap &&
           o.Top < Bottom + gap;
}

bool ChartRect::Inside(const ChartRect &area) const
{
    return Left >= area.Left && Right <= area.Right && Top >= area.Top && Bottom <= area.Bottom;
}

namespace
{

// The stretches of a row that obstacles take, widened by the gap.
struct Taken {
    double From, To;
};

// The nearest left edge at or after x (before x when `forward` is false) at
// which a label of width w meets no taken stretch. Each step jumps past the
// stretch in the way, so the search ends.
double FreeFrom(double x, double w, const std::vector<Taken> &taken, bool forward)
{
    for (bool moved = true; moved;) {
        moved = false;
        for (const Taken &t : taken)
            if (x < t.To && x + w > t.From) {
                x = forward ? t.To : t.From - w;
                moved = true;
            }
    }
    return x;
}

} // namespace

std::optional<std::vector<double>> PlaceRowLabels(const std::vector<RowLabel> &labels, double top,
                                                  double bottom, const ChartRect &area,
                                                  const std::vector<ChartRect> &obstacles,
                                                  double gap)
{
    std::vector<Taken> taken;
    const ChartRect row{area.Left, top, area.Right, bottom};
    for (const ChartRect &o : obstacles)
        if (o.Top < row.Bottom + gap && row.Top < o.Bottom + gap)
            taken.push_back({o.Left - gap, o.Right + gap});

    std::vector<std::size_t> order(labels.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&labels](std::size_t a, std::size_t b) {
        return labels[a].Wanted < labels[b].Wanted;
    });

    std::vector<double> left(labels.size(), 0.0);
    // Left to right: the free place nearest the wanted one, after the labels
    // already set.
    double after = area.Left;
    for (std::size_t i : order) {
        const RowLabel &l = labels[i];
        const double wanted = std::max(l.Wanted, after);
        const double right = FreeFrom(wanted, l.Width, taken, true);
        const double back = FreeFrom(l.Wanted, l.Width, taken, false);
        left[i] = back >= after && l.Wanted - back < right - wanted ? back : right;
        after = left[i] + l.Width + gap;
    }
    // Right to left: back inside the row and clear of the label after.
    double before = area.Right + gap;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const RowLabel &l = labels[*it];
        double x = std::min(left[*it], before - gap - l.Width);
        x = FreeFrom(x, l.Width, taken, false);
        if (x < area.Left)
            return std::nullopt;
        left[*it] = x;
        before = x;
    }
    return left;
}

std::optional<ChartRect> FreePlace(const ChartRect &wanted, const ChartRect &area,
                                   const std::vector<ChartRect> &obstacles, double gap, double step)
{
    const double w = wanted.Width(), h = wanted.Height();
    if (!(step > 0) || w > area.Width() || h > area.Height())
        return std::nullopt;
    // Candidate edges: the wanted one, a grid over the area, and the far ends.
    auto candidates = [step](double wantedAt, double low, double high) {
        std::vector<double> at{std::clamp(wantedAt, low, high), high};
        for (double v = low; v < high; v += step)
            at.push_back(v);
        return at;
    };
    const std::vector<double> xs = candidates(wanted.Left, area.Left, area.Right - w);
    const std::vector<double> ys = candidates(wanted.Top, area.Top, area.Bottom - h);
    std::optional<ChartRect> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (double y : ys)
        for (double x : xs) {
            const double d = std::hypot(x - wanted.Left, y - wanted.Top);
            if (d >= bestDistance)
                continue;
            const ChartRect r{x, y, x + w, y + h};
            if (std::none_of(obstacles.begin(), obstacles.end(),
                             [&r, gap](const ChartRect &o) { return r.Overlaps(o, gap); })) {
                best = r;
                bestDistance = d;
            }
        }
    return best;
}

} // namespace model
