#pragma once
// Tick labels that never run together, for every chart and ruler of the
// program.
//
// A chart first offers its own ticks (ten equal divisions of its scale, or
// one ruler division per half metre) with the labels it writes and where
// each label starts along the axis. They stand when their labels keep clear
// of each other. Otherwise the same ticks are tried with the trailing zero
// decimals that every label shares dropped ("1.010" → "1.01"); and when
// that is still too crowded, the labels go to round values, the smallest
// step of 1, 2, 2.5 or 5 times a power of ten that leaves them clear, each
// label centred on its tick. Positions are in the chart's own units along
// the axis (a vertical axis may run downwards).

#include <functional>
#include <string>
#include <vector>

namespace model
{

struct AxisTick {
    double Value = 0;    // on the chart's scale
    double Position = 0; // along the axis, drawing units
    std::string Label;
    double Start = 0; // where the label begins along the axis
};

struct AxisTickPlan {
    std::vector<AxisTick> Ticks;
    // False: the chart's own ticks (perhaps with fewer decimals), placed as
    // the chart places them. True: ticks at round values, which the chart
    // draws its grid through, each label centred on its tick.
    bool Round = false;
};

struct AxisScale {
    double Low = 0, High = 0;                 // values at the two ends of the axis
    double PositionLow = 0, PositionHigh = 0; // where those ends are drawn
    bool LabelLow = false;                    // whether the value Low carries a label
    int Decimals = 3;                         // of the chart's own labels
    char Separator = '.';                     // the user's decimal separator
    double Gap = 0;                           // least free space between two labels
    bool WholeNumbers = false;                // round values are whole (counted slots)
};

// The size of a label along the axis: its width on a horizontal axis, its
// height on a vertical one.
using LabelExtent = std::function<double(const std::string &label)>;

// A value written with `decimals` decimals and the separator.
std::string TickLabel(double value, int decimals, char separator);

// Whether labels, each from Start over its extent, keep `gap` apart.
bool TickLabelsClear(const std::vector<AxisTick> &ticks, const LabelExtent &extent, double gap);

// The labels of `own` (the chart's ticks, labelled with scale.Decimals) when
// they keep clear; else as described above.
AxisTickPlan FitAxisTicks(std::vector<AxisTick> own, const AxisScale &scale,
                          const LabelExtent &extent);

} // namespace model
