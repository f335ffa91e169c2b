#pragma once
// Where a chart puts the pieces that may move, the labels of its marked
// points and its legend, so that they cover nothing the reader needs: no
// title, no tick label, no other label, no bar, and never a part that falls
// outside the picture.
//
// Rectangles are in the chart's logical units (twips at the picture's design
// size), x to the right, y downwards. A gap is the least free space kept
// between a placed piece and anything else.

#include <optional>
#include <vector>

namespace model
{

struct ChartRect {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;

    double Width() const { return Right - Left; }
    double Height() const { return Bottom - Top; }
    // Whether the two come closer than `gap` on both axes (touching edges
    // with no gap do not overlap).
    bool Overlaps(const ChartRect &other, double gap = 0) const;
    bool Inside(const ChartRect &area) const;
};

// One label of a row: where it would begin and how wide it is.
struct RowLabel {
    double Wanted = 0; // left edge, beside its marked point
    double Width = 0;
};

// The left edges of labels set side by side in one row, from `top` to
// `bottom`, between area.Left and area.Right: each clear of every obstacle
// and of the other labels by `gap`, in the order of their wanted places (so
// that each stays beside its own mark). Taken from left to right, a label
// goes to the free place nearest its wanted one that keeps it after the
// labels before it; then, from right to left, the labels that would run past
// the end of the row, or into the label after them, move left to the first
// free place. Nothing when the row cannot hold them all.
std::optional<std::vector<double>> PlaceRowLabels(const std::vector<RowLabel> &labels, double top,
                                                  double bottom, const ChartRect &area,
                                                  const std::vector<ChartRect> &obstacles,
                                                  double gap);

// A box of `wanted`'s size inside `area`, clear of every obstacle by `gap`,
// as near `wanted` as a search on a grid of `step` finds (wanted itself when
// it is free). Nothing when no such place exists or the box is larger than
// the area.
std::optional<ChartRect> FreePlace(const ChartRect &wanted, const ChartRect &area,
                                   const std::vector<ChartRect> &obstacles, double gap,
                                   double step);

} // namespace model
