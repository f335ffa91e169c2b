/*
 * Runs one site record through the hazard library for eight pairs of use coefficient and nominal
 * life, gathering return period and ag of four limit states from each. The points are sorted, then
 * moved into the caller's curve, which a failing call leaves empty instead.
 */
#include "pga/HazardCurve.h"

#include <limits>
#include <utility>

namespace pga
{

bool ContainsValue(const std::vector<float> &values, float x)
{
    // Written as i + 1 because size() - 1 would wrap round on an empty vector.
    for (std::size_t i = 0; i + 1 < values.size(); ++i)
        if (values[i] == x)
            return true;
    return false;
}

hazard::HazardStatus HazardCurve(seismic::NtcSeismicBlock &work, HazardCurveState &curve)
{
    return HazardCurve(work, curve, hazard::_HazardSite_Update);
}

hazard::HazardStatus HazardCurve(seismic::NtcSeismicBlock &work, HazardCurveState &curve,
                                 const HazardUpdate &update)
{
    constexpr double UseCoefficients[4] = {0.7, 1.0, 1.5, 2.0}; // NTC 2008 Tab. 2.4.II
    constexpr double NominalLives[2] = {50.0, 100.0};
    std::vector<float> tr(1, 0.0f), ag(1, 0.0f); // the last element is a spare slot
    tr.reserve(33);
    ag.reserve(33);
    std::size_t j = 0;
    hazard::SiteHazardRecord &record = work.Hazard;
    for (double cu : UseCoefficients) {
        for (double vn : NominalLives) {
            record.SetCU(cu);
            record.SetVN(vn);
            const hazard::HazardStatus status =
                update(record, work.SoilCategory - 1, work.TopoCategory - 1);
            if (status != hazard::HazardStatus::Ok) {
                curve = HazardCurveState{};
                return status;
            }
            for (int ls = 0; ls < 4; ++ls) {
                const float t = static_cast<float>(record.TR(ls));
                // CU 1.0 with VN 100 and CU 2.0 with VN 50 both give a reference life of 100
                // years, so return periods repeat; the ag met first is kept.
                if (ContainsValue(tr, t))
                    continue;
                tr[j] = t;
                ag[j] = static_cast<float>(record.Ag(ls));
                ++j;
                tr.resize(j + 1, 0.0f);
                ag.resize(j + 1, 0.0f);
            }
        }
    }
    tr.resize(j);
    ag.resize(j);
    // Exchange sort by return period; at most 32 points.
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (std::size_t k = 0; k + 1 < tr.size(); ++k) {
            // Strictly greater: with >= two equal neighbours would be swapped for ever.
            if (tr[k] > tr[k + 1]) {
                std::swap(tr[k], tr[k + 1]);
                std::swap(ag[k], ag[k + 1]);
                swapped = true;
            }
        }
    }
    curve.HazardCurveTr = std::move(tr);
    curve.HazardCurveAg = std::move(ag);
    // Index of the last point, not their number: 20 points give 19, none gives -1.
    curve.HazardCurveCount = static_cast<std::int16_t>(static_cast<int>(j) - 1);
    return hazard::HazardStatus::Ok;
}

} // namespace pga
