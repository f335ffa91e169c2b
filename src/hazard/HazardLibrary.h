#pragma once
// Our hazard library: the national hazard grid of NTC 2008 and the
// recomputation of a site record, under the names the program calls:
//   _HazardSite_Update      recompute the per-limit-state rows of a record;
//   _HazardSite_ConvertOld  build a current record from a legacy one;
//   _HazardSite_Show        the site dialog (src/hazard/gui/SiteDialog.h).
// The free functions work on one process-wide library that the program loads
// at start-up with InstallHazardData(<program folder>/Data/hazard); tests
// build their own HazardLibrary. Without the data files every call reports
// GridNotInstalled and leaves the record unchanged; nothing else fails.
//
// Recomputation (HazardLibrary::Update), per limit state ls = SLO, SLD, SLV,
// SLC:
//  1. VR = VN * CU, at least 35 years (NTC 2008 §2.4.3); written back.
//  2. Standard action: PVR from the record (a value outside 0 < PVR < 100
//     is replaced by the standard 81, 63, 10, 5 %); TR = -VR / ln(1 - PVR),
//     rounded to whole years (30, 50, 475, 975 years for VR = 50, the
//     tabulated periods, so a site on a node gets the node's values);
//     ag, F0, Tc* of the site at TR (SiteCurve.h).
//  3. Spectral parameters (NTC 2008 §3.2.3.2.1, Tab. 3.2.V-VI; NTC 2018 Tab. 3.2.IV-V,
//     identical in both editions): S = SS * ST with SS from the subsoil
//     category and F0 * ag, CC from the subsoil and Tc*, TC = CC * Tc*,
//     TB = TC / 3, TD = 4 ag/g + 1.6.
//
// Scaled action (PercentMode 1, ActionPercent p): the action of each limit
// state is the standard action (PVR 81, 63, 10, 5 %, whatever the record
// holds) with its ground acceleration scaled by p / 100:
//  - ag = p/100 * ag_std;
//  - TR is the return period at which the site's hazard curve reaches that ag,
//    measured from the standard point: TR = TR_std * T(ag) / T(ag_std), T the
//    inverse of the site's log-log curve (continued past the ends of the table
//    along its end segments); PVR = 1 - exp(-VR / TR) is written with it;
//  - F0 and Tc* are the site's values at that TR (30..2475 years, clamped);
//  - SS is computed with F0 of the standard action, so S * ag depends on ag
//    only; where the code's SS * F0 * ag falls as F0 * ag grows (subsoil D,
//    0.8 < F0 ag/g < 1.0) it is taken as the lowest code value between the
//    scaled and the standard action below 100 %, and the highest above, so
//    S * ag never decreases as p grows;
//  - 100 % gives exactly the standard values; p <= 0 gives ag = 0 and TR = 0.
// Hence S * ag and TR of every limit state never decrease as p grows.
//
// Speed: the site's values at the nine tabulated return periods (the spatial
// interpolation) are computed once per site and kept in a small cache inside
// the library, keyed by the site words of the record; a recomputation then
// costs a few logarithms and allocates nothing.

#include "hazard/HazardData.h"
#include "hazard/SiteCurve.h"
#include "hazard/SiteRecords.h"

#include <array>
#include <cstdint>
#include <string>

namespace hazard
{

enum class HazardStatus {
    Ok,
    GridNotInstalled,    // data files missing or unreadable
    NoSite,              // the record holds no site chosen with this library
    OutsideGrid,         // coordinates outside the grid and off the islands
    BadCategory,         // soil index not 0..4 or topography index not 0..3
    UnknownMunicipality, // no municipality of that name in that province
    NoMunicipalityList,  // comuni.csv missing
    BadIslandGroup,      // island group not 1..5
};

// The program's message for a status ("" for Ok); Italian unless `english`.
std::string StatusMessage(HazardStatus status, bool english = false);

// Where a site is: on the grid (coordinates in 1e-6 degree, exactly as the
// record keeps them) or on an island group.
struct SiteLocation {
    std::int32_t Kind = 0; // fields::KindGrid or fields::KindIsland
    std::int32_t IslandGroup = 0;
    std::int32_t LatMicro = 0, LonMicro = 0;
    bool operator==(const SiteLocation &) const = default;
};

class HazardLibrary
{
  public:
    HazardLibrary() = default;
    HazardLibrary(const HazardLibrary &) = delete;
    HazardLibrary &operator=(const HazardLibrary &) = delete;

    // Reads the data files from `folder`; clears the cache.
    HazardStatus Load(const std::string &folder);
    bool Installed() const { return data_.GridLoaded; }
    const HazardData &Data() const { return data_; }
    // The file that could not be read by the last Load ("" when it worked).
    const std::string &LoadError() const { return loadError_; }

    // The site's hazard curve (cached). OutsideGrid for grid coordinates in
    // no complete cell, BadIslandGroup for a group outside 1..5.
    HazardStatus Curve(const SiteLocation &site, SiteCurve &curve) const;

    // Recomputes the rows of `record` (see the header comment); soilIndex
    // 0..4 = A..E, topoIndex 0..3 = T1..T4. On any status but Ok the record
    // is left unchanged.
    HazardStatus Update(hazard::SiteHazardRecord &record, std::int32_t soilIndex,
                        std::int32_t topoIndex) const;

  private:
    // The standard action of a site for one reference period VR, as a
    // scaled action starts from it (PVR 81, 63, 10, 5 %): per limit state
    // its return period, ag and F0, and the return period the site's curve
    // gives that ag. The activation-PGA searches ask for hundreds of scaled
    // actions of the same site and VR.
    struct StandardAction {
        bool Known = false;
        double VR = 0.0;
        std::array<double, 4> TR{}, Ag{}, F0{}, TrOfAg{};
    };

  public:
    // One limit state of an action as Update writes it into the record
    // (the values a step of an activation-PGA search reads).
    struct StepState {
        double TR = 0.0, Ag = 0.0, F0 = 0.0, S = 0.0, TB = 0.0, TC = 0.0, TD = 0.0;
    };

    // The action of one record (its site, VN and CU) at percentages of the
    // standard action, one limit state at a time: bit for bit what Update
    // writes into a copy of the record with PercentMode 1 and ActionPercent
    // p, without that record or the library's cache at every step. The
    // activation-PGA searches ask for hundreds of percentages of one site,
    // most of them for one limit state only.
    class ScaledSteps
    {
      public:
        // Fetches the site's curve and standard action for `record` with the
        // library's checks: the status Update gives such a record, Ok when
        // the steps can be taken. The values are copied: a later Load of
        // the library is not seen until the next Prepare.
        HazardStatus Prepare(const HazardLibrary &library, const hazard::SiteHazardRecord &record,
                             std::int32_t soilIndex, std::int32_t topoIndex);
        // Limit state ls (0 SLO .. 3 SLC) at `percent` %; zeros before a
        // Prepare that gave Ok, or for ls out of range.
        StepState At(std::int32_t percent, int ls) const;

      private:
        bool prepared_ = false;
        SiteCurve curve_;
        StandardAction standard_;
        double vr_ = 0.0, st_ = 1.0;
        std::int32_t soil_ = 0;
    };

  private:
    HazardData data_;
    std::string loadError_;

    struct CacheEntry {
        bool Used = false;
        SiteLocation Site;
        bool Inside = false;
        SiteCurve Curve;
        StandardAction Standard;
    };
    // Curve(), with the site's standard action at VR kept beside it.
    HazardStatus CurveWithStandard(const SiteLocation &site, double vr, SiteCurve &curve,
                                   StandardAction &standard) const;
    static constexpr int kCacheSize = 16;
    mutable std::array<CacheEntry, kCacheSize> cache_{};
    mutable int cacheNext_ = 0;
};

// The site a record holds (see SiteFields.h); false when it holds none.
bool ReadSiteLocation(const hazard::SiteHazardRecord &record, SiteLocation &site);
// Writes the site words of `record` (kind, group, coordinates, tag, display
// coordinates); other bytes are left as they are.
void WriteSiteLocation(hazard::SiteHazardRecord &record, const SiteLocation &site);

// Standard probabilities of exceedance in the reference period [%]:
// SLO 81, SLD 63, SLV 10, SLC 5 (NTC 2008 Tab. 3.2.I).
inline constexpr std::array<double, 4> StandardPVR = {81.0, 63.0, 10.0, 5.0};

// The process-wide library the program uses (as loaded so far).
HazardLibrary &InstalledLibrary();
// Loads the data of the process-wide library from `folder` (normally
// "<program folder>/Data/hazard"); call once at start-up.
HazardStatus InstallHazardData(const std::string &folder);
// "<folder of the running program>/Data/hazard", "" when it cannot be found.
std::string DefaultHazardDataFolder();
// The process-wide library for the calls below: when InstallHazardData was
// never called, the first use loads it once from DefaultHazardDataFolder().
const HazardLibrary &ProgramLibrary();

// --- The calls of the program, on the process-wide library ---

// Recomputes the record for its site, VN, CU, PVR, PercentMode and
// ActionPercent (HazardLibrary::Update).
HazardStatus _HazardSite_Update(hazard::SiteHazardRecord &record, std::int32_t soilIndex,
                                std::int32_t topoIndex);

// Builds `record` from a legacy record: the site text, VN, CU, VR, the PVR,
// TR, ag, F0, Tc* and TD rows and the library's value groups are copied to
// their current places; the site is located from the legacy coordinates when
// they are present. Every other byte of `record` is cleared, so a later
// _HazardSite_Update recomputes the rows for the site when there is one.
void _HazardSite_ConvertOld(hazard::SiteHazardRecord &record,
                            const hazard::LegacySiteRecord &legacy);

// Completes the spectral rows that a converted legacy record lacks (it holds
// ag, F0 and Tc* but no S, TB or TC until a recomputation, which needs a site
// the grid knows): for every limit state with ag, F0 and Tc* above 0 and S,
// TB and TC all 0, writes S = SS * ST, CC, TC and TB by the code formulas of
// HazardLibrary::Update for subsoil soilIndex 0..4 and topography topoIndex
// 0..3, and TD = 4 ag/g + 1.6 where the row holds none. Needs no grid data.
// Returns false, leaving the record unchanged, for a category out of range.
bool CompleteSpectralRows(hazard::SiteHazardRecord &record, std::int32_t soilIndex,
                          std::int32_t topoIndex);

} // namespace hazard
