// Time of one recomputation of a site record, as the PGA searches call it
// (the site's interpolation already in the library's cache).

#include "hazard/HazardLibrary.h"
#include "hazard/SiteSelection.h"

#include <benchmark/benchmark.h>

namespace
{

const hazard::HazardLibrary &Library()
{
    static hazard::HazardLibrary *library = [] {
        auto *lib = new hazard::HazardLibrary;
        lib->Load(VELTORA_BIN_DIR "/Data/hazard");
        if (!lib->Installed())
            lib->Load(VELTORA_HAZARD_SOURCE_DIR);
        return lib;
    }();
    return *library;
}

hazard::SiteHazardRecord SiteRecord()
{
    hazard::SiteChoice choice;
    hazard::FindMunicipalitySite(Library(), "L'Aquila", "AQ", choice);
    hazard::SiteHazardRecord record;
    hazard::FillSiteRecord(Library(), choice, 50.0, 1.0, record);
    return record;
}

void BM_HazardUpdateStandard(benchmark::State &state)
{
    hazard::SiteHazardRecord record = SiteRecord();
    if (Library().Update(record, 2, 1) != hazard::HazardStatus::Ok)
        state.SkipWithError("grid not installed");
    for (auto _ : state) {
        benchmark::DoNotOptimize(Library().Update(record, 2, 1));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HazardUpdateStandard);

void BM_HazardUpdateScaled(benchmark::State &state)
{
    hazard::SiteHazardRecord record = SiteRecord();
    record.SetPercentMode(1);
    if (Library().Update(record, 3, 0) != hazard::HazardStatus::Ok)
        state.SkipWithError("grid not installed");
    int p = 0;
    for (auto _ : state) {
        p = p % 1000 + 1;
        record.SetActionPercent(p);
        benchmark::DoNotOptimize(Library().Update(record, 3, 0));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HazardUpdateScaled);

} // namespace
