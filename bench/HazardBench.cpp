// Time of one recomputation of a site record, as the PGA searches call it
// (the site's interpolation already in the library's cache), and of loading
// the hazard tables as the program does at start-up.

#include "hazard/HazardData.h"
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

// The grid, the island table and the municipalities read from the folder
// beside the program.
void BM_HazardDataLoad(benchmark::State &state)
{
    std::string folder = VELTORA_BIN_DIR "/Data/hazard";
    hazard::HazardData probe;
    std::string error;
    if (!hazard::LoadHazardData(folder, probe, error))
        folder = VELTORA_HAZARD_SOURCE_DIR;
    std::size_t nodes = 0, municipalities = 0;
    for (auto _ : state) {
        hazard::HazardData data;
        const bool ok = hazard::LoadHazardData(folder, data, error);
        benchmark::DoNotOptimize(ok);
        nodes = data.Nodes.size();
        municipalities = data.Municipalities.size();
    }
    if (nodes == 0)
        state.SkipWithError("grid not installed");
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["municipalities"] = static_cast<double>(municipalities);
}
BENCHMARK(BM_HazardDataLoad)->Unit(benchmark::kMillisecond);

} // namespace
