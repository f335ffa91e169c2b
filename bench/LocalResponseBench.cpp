// Time of the fit of S, TB and TC to a local seismic response spectrum of
// 20,000 points (a fine file of a site study), file read included.

#include "seismic/LocalResponse.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

// A spectrum of n points up to 4 s: rising to 0.75 g at 0.2 s, a plateau to
// 0.6 s, then the 1/T and 1/T^2 branches, with a small ripple.
std::string SpectrumText(int n)
{
    std::string text;
    for (int i = 0; i < n; ++i) {
        const double T = 4.0 * i / (n - 1);
        double v =
            T < 0.2 ? 0.25 + 2.5 * T : (T <= 0.6 ? 0.75 : (T < 2.0 ? 0.45 / T : 0.9 / (T * T)));
        v *= 0.97 + 0.02 * std::sin(37.0 * T);
        text += std::to_string(T) + " " + std::to_string(v) + "\n";
    }
    return text;
}

seismic::ResponseSite Site()
{
    seismic::ResponseSite s;
    s.Ag = 0.25f;
    s.F0 = 2.5f;
    s.TD = 2.0f;
    s.TE = 5.0f;
    s.TF = 10.0f;
    s.Code = {1.0f, 0.15f, 0.5f};
    return s;
}

void BM_FitOf20000Points(benchmark::State &state)
{
    const std::string text = SpectrumText(20000);
    seismic::SeismicDesignSet design;
    design.T1 = 0.3f;
    const seismic::SpectrumContext ctx{"NTC08", &design};
    for (auto _ : state) {
        const seismic::ResponseFileResult file = seismic::ParseResponseSpectrum(text);
        seismic::ResponseShape fit;
        benchmark::DoNotOptimize(seismic::Calc_S_T(ctx, file.Periods, file.Values, Site(), fit));
        benchmark::DoNotOptimize(fit);
    }
}
BENCHMARK(BM_FitOf20000Points)->Unit(benchmark::kMillisecond);

void BM_FitOnlyOf20000Points(benchmark::State &state)
{
    const seismic::ResponseFileResult file = seismic::ParseResponseSpectrum(SpectrumText(20000));
    seismic::SeismicDesignSet design;
    design.T1 = 0.3f;
    const seismic::SpectrumContext ctx{"NTC08", &design};
    for (auto _ : state) {
        seismic::ResponseShape fit;
        benchmark::DoNotOptimize(seismic::Calc_S_T(ctx, file.Periods, file.Values, Site(), fit));
        benchmark::DoNotOptimize(fit);
    }
}
BENCHMARK(BM_FitOnlyOf20000Points)->Unit(benchmark::kMillisecond);

} // namespace
