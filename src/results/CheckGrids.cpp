#include "results/CheckGrids.h"

#include "model/Format.h"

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
};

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
            const bool ok = gr.Ground < 1 && gr.Height < 1;
            if (g < textGroups) {
                state.Text = t.MechanismTexts[ok ? 0 : 1];
                ground.Text = Ratio(gr.Ground, in.DecimalSeparator);
                height.Text = HeightRatio(gr.Height, in.DecimalSeparator);
            }
            state.Background = ok ? CellColour::Green : CellColour::Red;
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
        {t.ProgressTexts[9], m.AccRatioSldGround, m.AccRatioSldHeight, false},
        {t.ProgressTexts[10], m.AccRatioSlvGround, m.AccRatioSlvHeight, false},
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
        {t.ProgressTexts[19], m.AccRatioSldGround, m.AccRatioSldHeight, false},
        {t.ProgressTexts[11], m.DispRatioSlvGround, m.DispRatioSlvHeight, true},
        {t.ProgressTexts[20], m.DispRatioSlcGround, m.DispRatioSlcHeight, true},
    };
    const auto e = in.CodeEdition;
    return Grid(in, groups,
                {Clauses(e, "Ver. C8A.4.9", "Ver. C8A.4.10", "SLD"),
                 Clauses(e, "Ver. C8A.4.11", "Ver. C8A.4.12", "SLV"),
                 Clauses(e, "Ver. C8A.4.11", "Ver. C8A.4.12", "SLC")},
                in.AnalysisKind == 0 || in.AnalysisKind == 2, in.SlcApplies ? 3 : 2);
}

} // namespace results
