#include "analysis/SeismicOptimisation.h"

#include "analysis/AnalysisContext.h"
#include "hazard/HazardLibrary.h"
#include "model/UserDialogs.h"
#include "seismic/SeismicRecords.h"
#include "texts/UiTexts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace analysis
{

namespace
{

void Tell(model::UserDialogs &dialogs, const std::string &text,
          model::MsgIcon icon = model::MsgIcon::None)
{
    dialogs.Message(AppTitle, text, icon, model::MsgButtons::Ok);
}

const std::string &PgaText(const texts::UiTexts &t, std::size_t i)
{
    static const std::string empty;
    return i < t.PgaTexts.size() ? t.PgaTexts[i] : empty;
}

} // namespace

std::optional<float> SmallestPgaRatio(const AnalysisState &state,
                                      const std::array<std::int16_t, 6> &flags)
{
    std::optional<float> r;
    auto consider = [&r](float v, pga::PgaOutcome outcome) {
        // A later candidate replaces the smallest only when strictly smaller;
        // a ratio without value (NaN, or a search without one) counts as no
        // capacity at all.
        if (std::isnan(v) || outcome == pga::PgaOutcome::NoValue)
            v = 0.0f;
        if (!r || v < *r)
            r = v;
    };
    const int count = std::min<int>(state.MechCount, static_cast<int>(state.MechResults.size()));
    for (int k = 0; k < count; ++k) {
        const MechResult &m = state.MechResults[static_cast<std::size_t>(k)];
        for (int ls = LsSlo; ls <= LsSlc; ++ls)
            if (flags[static_cast<std::size_t>(ls)] == 1)
                consider(m.PgaRatio(ls), m.Outcome(ls));
        if (flags[LsSlvNonLinear] == 1)
            consider(m.NlPgaRatio(0), m.Outcome(LsSlvNonLinear));
    }
    return r;
}

int OptimisedActionPercent(float r)
{
    // std::nearbyint rounds half to even in the default rounding mode.
    const double n = std::nearbyint(static_cast<double>(r) * 100.0);
    return static_cast<int>(std::max(1.0, std::min(n, 100.0) - 1.0));
}

bool OptimiseSeismic(const AnalysisState &state, const std::array<std::int16_t, 6> &flags,
                     seismic::SeismicState &seismic, const hazard::HazardLibrary &library,
                     const texts::UiTexts &texts, model::UserDialogs &dialogs)
{
    // The ratios are those of the Italian-code searches only, and the scaled
    // action lives in that input's site record: with the Eurocode 8 input
    // confirmed, also beside the Italian one (a project file may flag both),
    // the analysis ran the Eurocode 8 searches, whose ratios say nothing of
    // that site.
    if (seismic.Ec8Active != 0 || seismic.NtcActive != -1) {
        Tell(dialogs, PgaText(texts, 31), model::MsgIcon::Warning);
        return false;
    }
    const std::optional<float> r = SmallestPgaRatio(state, flags);
    if (!r || *r >= 1.0f) {
        Tell(dialogs, "Ottimizzazione Sismica non necessaria");
        return false;
    }
    if (!(*r > 0.0f)) {
        Tell(dialogs, PgaText(texts, 30), model::MsgIcon::Warning);
        return false;
    }
    const int percent = OptimisedActionPercent(*r);
    hazard::SiteHazardRecord site = seismic.NtcInput.Hazard;
    site.SetActionPercent(percent);
    site.SetPercentMode(1);
    const hazard::HazardStatus status =
        library.Update(site, seismic.NtcInput.SoilCategory - 1, seismic.NtcInput.TopoCategory - 1);
    if (status != hazard::HazardStatus::Ok) {
        // The confirmed input is replaced only after a successful update.
        Tell(dialogs, hazard::StatusMessage(status, texts.Language == "ENG"),
             model::MsgIcon::Critical);
        return false;
    }
    Tell(dialogs, "Percentuale Sismica Settata al " + std::to_string(percent) + "% ");
    seismic.NtcInput.Hazard = site;
    seismic.NtcInputWork = seismic.NtcInput;
    return true;
}

} // namespace analysis
