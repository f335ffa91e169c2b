#include "results/CheckGrids.h"

#include "model/Format.h"

#include <cmath>
#include <cstdlib>

namespace results
{

namespace
{

using analysis::MechResult;

std::string Ratio(float r, char separator)
{
    return model::LocaleDecimal(model::FormatDot(r, "0.000"), separator);
}

// A ratio at the mechanism's height that rounds to zero at three decimals
// is "N.R." (a mechanism at ground level has no demand at height).
std::string HeightRatio(float r, char separator)
{
    const std::string text = model::FormatDot(r, "0.000");
    if (std::strtod(text.c_str(), nullptr) == 0)
        return "N.R.";
    return model::LocaleDecimal(text, separator);
}

// Acceleration ratios: blue in (0, 1), red from 1, black at 0 or below;
// displacement ratios at ground level are blue from 0.
CellColour TextColour(float r, bool zeroIsSatisfied)
{
    if (r >= 1)
        return CellColour::Red;
    if (r > 0 || (zeroIsSatisfied && r == 0))
        return CellColour::Blue;
    return CellColour::Black;
}

struct Group {
    std::string Title;
    float Ground, Height;
    bool DisplacementAtGround;
    // The displacement checks are met where either demand is within the
    // capacity (the smaller demand governs, as their activation-PGA searches
    // take it), the acceleration checks where both are.
    bool MetByEither;
};

// The state of a check: satisfied, not satisfied, or not computable where
// its ratio at ground is not above 0 (no demand or no capacity), as the
// report words it and as its activation PGA has no value there.
enum class State { Satisfied, NotSatisfied, NotComputable };

State StateOf(const Group &g)
{
    if (!(g.Ground > 0) || !std::isfinite(g.Ground))
        return State::NotComputable;
    const bool ok = g.MetByEither ? g.Ground < 1 || (g.Height > 0 && g.Height < 1)
                                  : g.Ground < 1 && g.Height < 1;
    return ok ? State::Satisfied : State::NotSatisfied;
}

CheckGrid Grid(const CheckGridInputs &in, const std::vector<Group> &groups,
               const std::vector<std::pair<std::string, std::string>> &clauses, bool filled,
               std::size_t textGroups)
{
    CheckGrid grid;
    const texts::UiTexts &t = in.Texts;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const Group &gr = groups[g];
        grid.Titles.insert(grid.Titles.end(), {gr.Title, clauses[g].first, clauses[g].second});
        GridCell state{"N.D.", CellColour::Yellow}, ground{"N.D."}, height{"N.D."};
        if (filled) {
            const State st = StateOf(gr);
            if (g < textGroups) {
                state.Text = t.MechanismTexts[st == State::Satisfied      ? 0
                                              : st == State::NotSatisfied ? 1
                                                                          : 13];
                ground.Text = Ratio(gr.Ground, in.DecimalSeparator);
                height.Text = HeightRatio(gr.Height, in.DecimalSeparator);
            }
            state.Background = st == State::Satisfied ? CellColour::Green : CellColour::Red;
            if (in.Mechanism.Alpha0 < 0) {
                state.Text = t.MechanismTexts[13];
                state.Background = CellColour::Red;
            }
            ground.Foreground = TextColour(gr.Ground, gr.DisplacementAtGround);
            height.Foreground = TextColour(gr.Height, false);
        }
        grid.Cells.push_back(state);
        grid.Cells.push_back(ground);
        grid.Cells.push_back(height);
    }
    return grid;
}

std::pair<std::string, std::string> Clauses(const std::string &edition, const char *ground,
                                            const char *height, const char *state)
{
    if (edition == "NTC08")
        return {ground, height};
    return {std::string("Ver. al suolo (") + state + ")",
            std::string("Ver. quota z (") + state + ")"};
}

} // namespace

bool SlcCheckApplies(const seismic::SeismicState &seismic)
{
    return seismic.NtcActive != 0 ||
           (seismic.Ec8Active != 0 && seismic.Ec8Input.LimitStateSpectra == 1);
}

CheckGrid LinearCheckGrid(const CheckGridInputs &in)
{
    const MechResult &m = in.Mechanism;
    const texts::UiTexts &t = in.Texts;
    const std::vector<Group> groups = {
        {t.ProgressTexts[9], m.AccRatioSldGround, m.AccRatioSldHeight, false, false},
        {t.ProgressTexts[10], m.AccRatioSlvGround, m.AccRatioSlvHeight, false, false},
    };
    const auto e = in.CodeEdition;
    return Grid(in, groups,
                {Clauses(e, "Ver. C8A.4.9", "Ver. C8A.4.10", "SLD"),
                 Clauses(e, "Ver. C8A.4.7", "Ver. C8A.4.8", "SLV")},
                in.AnalysisKind == 0 || in.AnalysisKind == 1, 2);
}

CheckGrid NonLinearCheckGrid(const CheckGridInputs &in)
{
    const MechResult &m = in.Mechanism;
    const texts::UiTexts &t = in.Texts;
    const std::vector<Group> groups = {
        {t.ProgressTexts[19], m.AccRatioSldGround, m.AccRatioSldHeight, false, false},
        {t.ProgressTexts[11], m.DispRatioSlvGround, m.DispRatioSlvHeight, true, true},
        {t.ProgressTexts[20], m.DispRatioSlcGround, m.DispRatioSlcHeight, true, true},
    };
    const auto e = in.CodeEdition;
    return Grid(in, groups,
                {Clauses(e, "Ver. C8A.4.9", "Ver. C8A.4.10", "SLD"),
                 Clauses(e, "Ver. C8A.4.11", "Ver. C8A.4.12", "SLV"),
                 Clauses(e, "Ver. C8A.4.11", "Ver. C8A.4.12", "SLC")},
                in.AnalysisKind == 0 || in.AnalysisKind == 2, in.SlcApplies ? 3 : 2);
}

} // namespace results
