/*
 * Computes the seismic action of a site for four limit states and stores it in a site record. Load
 * reads the tables; Curve turns a site into its hazard curve over the nine return periods and
 * keeps recent results in a small cache, to which CurveWithStandard adds the unscaled action.
 * Update checks the record, computes all four states and only then writes them, while ScaledSteps
 * gives single states for many percentages without writing a record. The functions at the end
 * share one process-wide library, which has to be loaded before Update can succeed. Const calls
 * fill the cache too.
 */
#include "hazard/HazardLibrary.h"

#include "hazard/SiteFields.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace hazard
{

namespace
{

// NTC 2008 Tab. 3.2.V / NTC 2018 Tab. 3.2.IV: SS = clamp(A - B * F0 * ag/g, Lo, Hi),
// CC = C * (Tc*)^E, for subsoil categories A..E.
struct SoilRule {
    double A, B, Lo, Hi;
    double C, E;
};
// Indexed by the soil index 0..4. In every row A is at least Hi, so SS starts at Hi for a very
// small action; ScaledSS relies on this for x = 0.
constexpr std::array<SoilRule, 5> kSoil = {{
    {1.00, 0.00, 1.00, 1.00, 1.00, 0.00},
    {1.40, 0.40, 1.00, 1.20, 1.10, -0.20},
    {1.70, 0.60, 1.00, 1.50, 1.05, -0.33},
    {2.40, 1.50, 0.90, 1.80, 1.25, -0.50},
    {2.00, 1.10, 1.00, 1.60, 1.15, -0.40},
}};
// NTC 2008 Tab. 3.2.VI: ST for T1..T4 (summit or crest values).
constexpr std::array<double, 4> kTopo = {1.0, 1.2, 1.2, 1.4};

double SoilSS(const SoilRule &s, double x)
{
    return std::clamp(s.A - s.B * x, s.Lo, s.Hi);
}
// SS * F0 * ag/g as a function of x = F0 * ag/g.
double SoilG(const SoilRule &s, double x)
{
    return x * SoilSS(s, x);
}

// SS of a scaled action: the envelope of G between x and the standard x100
// that keeps G non-decreasing (see the header). G is monotonic between the
// points where the parabola turns or meets its bounds, so the extremes over
// an interval lie at its ends or at those points.
double ScaledSS(const SoilRule &s, double x, double x100)
{
    // This is the limit of SS as x goes to 0, and it keeps the division by x at the end from being
    // 0 / 0. The negated test also catches a NaN.
    if (!(x > 0.0))
        return s.Hi;
    // Below the standard action the smallest G up to x100 is taken, above it the largest G since
    // x100. In the fourth row with x = 0.8 and x100 = 1.0, G is 0.96 at x but 0.90 at x100, so h
    // becomes 0.90 and SS 0.90 / 0.8 = 1.125 instead of 1.2.
    double h = SoilG(s, x);
    const double g100 = SoilG(s, x100);
    const double lo = std::min(x, x100), hi = std::max(x, x100);
    if (x <= x100)
        h = std::min(h, g100);
    else
        h = std::max(h, g100);
    // With B = 0 there is no parabola and the divisions would fail; G is then simply proportional
    // to x and the two ends are enough.
    if (s.B > 0.0) {
        // In order: the top of the parabola, then the points where SS reaches Lo and Hi. The
        // fourth row has them at x = 0.8, 1.0 and 0.4. Only those strictly inside the interval are
        // tested, as the ends are already in h.
        const double turns[3] = {s.A / (2.0 * s.B), (s.A - s.Lo) / s.B, (s.A - s.Hi) / s.B};
        for (double c : turns) {
            if (c > lo && c < hi)
                h = (x <= x100) ? std::min(h, SoilG(s, c)) : std::max(h, SoilG(s, c));
        }
    }
    return h / x;
}

// Results for one limit state: PVR in percent, TR in years, Ag in g, the periods in seconds. S
// already includes the topographic factor.
struct StateValues {
    double PVR, TR, Ag, F0, TcStar, S, CC, TB, TC, TD;
};

// Needs Ag and TcStar set beforehand and fills in the rest from them. The caller passes ss because
// standard and scaled actions get it in different ways. Third soil row, Tc* = 0.3 and ag = 0.2: CC
// is about 1.56, TC 0.47, TB 0.16 and TD 2.4.
void FinishSpectrum(StateValues &v, const SoilRule &soil, double st, double ss)
{
    v.S = ss * st;
    v.CC = soil.C * (soil.E == 0.0 ? 1.0 : std::pow(v.TcStar, soil.E));
    v.TC = v.CC * v.TcStar;
    v.TB = v.TC / 3.0;
    v.TD = 4.0 * v.Ag + 1.6; // NTC 2008 eq. 3.2.6, ag in g
}

// One limit state of the standard action, at exceedance probability pvr [%].
StateValues StandardState(const SiteCurve &curve, double pvr, double vr, const SoilRule &soil,
                          double st)
{
    StateValues v{};
    v.PVR = pvr;
    // The return period is rounded to whole years and kept at 1 or more: VR = 50 and PVR = 10 give
    // 474.6, so 475. The logarithm needs a PVR strictly between 0 and 100, which Update ensures.
    v.TR = std::max(1.0, std::round(-vr / std::log(1.0 - pvr / 100.0)));
    CurvePoint p = CurveAt(curve, v.TR);
    v.Ag = p.Ag;
    v.F0 = p.F0;
    v.TcStar = p.TcStar;
    FinishSpectrum(v, soil, st, SoilSS(soil, v.F0 * v.Ag));
    return v;
}

// One limit state of a scaled action: the standard action's ag, F0, TR and
// the return period its curve gives that ag, times `factor`. The PVR is
// left 0 unless asked for (the steps of a search never read it).
StateValues ScaledState(const SiteCurve &curve, double agStd, double f0Std, double trStd,
                        double trOfAgStd, double factor, double vr, const SoilRule &soil, double st,
                        bool withPvr)
{
    StateValues v{};
    v.Ag = agStd * factor;
    if (v.Ag > 0.0) {
        // The curve is used only for the ratio between two return periods, so a factor of 1 leads
        // back to trStd even where the curve gives a slightly different period for agStd. With
        // trStd = 475, trOfAgStd = 470 and 940 read for the scaled ag, TR is 475 * 940 / 470 =
        // 950.
        v.TR = trStd * ReturnPeriodOfAg(curve, v.Ag) / trOfAgStd;
        // The inverse of the TR formula: 100 * (1 - exp(-VR / TR)), about 9.99 for VR = 50 and TR
        // = 475. expm1 keeps the digits that 1 - exp would lose when TR is much longer than VR.
        if (withPvr)
            v.PVR = 100.0 * -std::expm1(-vr / v.TR);
    } else {
        // At 0 % there is no ag to look up, and a TR of 0 must not reach the division above.
        v.TR = 0.0;
        v.PVR = 0.0;
    }
    CurvePoint shape = CurveAt(curve, v.TR);
    v.F0 = shape.F0;
    v.TcStar = shape.TcStar;
    // Both arguments use the standard F0, not the F0 just read at the new TR, so x is exactly
    // proportional to the factor. The envelope in ScaledSS is built along that line.
    FinishSpectrum(v, soil, st, ScaledSS(soil, f0Std * v.Ag, f0Std * agStd));
    return v;
}

// VN = 50 with CU = 1.5 gives 75, while VN = 10 with CU = 1 is raised to 35. Written this way
// round, the comparison gives 35 for a NaN as well.
double ReferencePeriod(const hazard::SiteHazardRecord &record)
{
    const double vr = record.VN() * record.CU();
    return vr >= 35.0 ? vr : 35.0; // NTC 2008 §2.4.3, also a VN or CU never set
}

// 150 gives 1.5; a negative percentage counts as 0.
double ActionFactor(std::int32_t percent)
{
    return std::max(0, percent) / 100.0;
}

// What Update asks of a record before it computes anything, in its order:
// the data installed, the categories in range, a site in the record.
HazardStatus RecordChecks(bool installed, const hazard::SiteHazardRecord &record,
                          std::int32_t soilIndex, std::int32_t topoIndex, SiteLocation &site)
{
    if (!installed)
        return HazardStatus::GridNotInstalled;
    // These limits are the sizes of kSoil and kTopo, which the callers index right after this
    // check.
    if (soilIndex < 0 || soilIndex > 4 || topoIndex < 0 || topoIndex > 3)
        return HazardStatus::BadCategory;
    if (!ReadSiteLocation(record, site))
        return HazardStatus::NoSite;
    return HazardStatus::Ok;
}

// The latitude and longitude ranges do not overlap, so a pair of doubles can match in one order at
// most. That is what lets LocateFromDoubles sort out which is which.
bool InItalyLat(double v)
{
    return v >= 35.0 && v <= 48.0;
}
bool InItalyLon(double v)
{
    return v >= 6.0 && v <= 19.0;
}

// Coordinates from two doubles of an older record, in either order.
bool LocateFromDoubles(double a, double b, SiteLocation &site)
{
    double lat, lon;
    if (InItalyLat(a) && InItalyLon(b)) {
        lat = a;
        lon = b;
    } else if (InItalyLon(a) && InItalyLat(b)) {
        lat = b;
        lon = a;
    } else {
        return false;
    }
    // The pair (12.5, 41.9) arrives here as latitude 41.9 and longitude 12.5.
    site = SiteLocation{};
    site.Kind = fields::KindGrid;
    // Rounded, not cut, to whole millionths of a degree: 41.9 becomes 41900000, which fits easily
    // in 32 bits.
    site.LatMicro = static_cast<std::int32_t>(std::lround(lat * 1e6));
    site.LonMicro = static_cast<std::int32_t>(std::lround(lon * 1e6));
    return true;
}

} // namespace

// Ok gives an empty text, and so does a value that is none of the cases.
std::string StatusMessage(HazardStatus status, bool english)
{
    switch (status) {
    case HazardStatus::Ok:
        return {};
    case HazardStatus::GridNotInstalled:
        return english
                   ? "The seismic hazard grid is not installed (files ntc08_grid.csv and "
                     "ntc08_islands.csv "
                     "in the Data\\hazard folder of the program)."
                   : "La griglia di pericolosità sismica non è installata (file ntc08_grid.csv e "
                     "ntc08_islands.csv nella cartella Data\\hazard del programma).";
    case HazardStatus::NoSite:
        return english ? "No site has been chosen: choose it with \"Seismic azard NTC\"."
                       : "Nessun sito scelto: sceglierlo con \"Pericolosità sismica NTC\".";
    case HazardStatus::OutsideGrid:
        return english ? "The site lies outside the reference grid of the code and on none of the "
                         "islands of "
                         "Table 2: its seismic action cannot be given."
                       : "Il sito è fuori dal reticolo di riferimento della norma e non si trova "
                         "su nessuna delle "
                         "isole della Tabella 2: la sua azione sismica non può essere determinata.";
    case HazardStatus::BadCategory:
        return english ? "Subsoil or topographic category not valid."
                       : "Categoria di sottosuolo o topografica non valida.";
    case HazardStatus::UnknownMunicipality:
        return english ? "No municipality of that name in that province."
                       : "Nessun comune con questo nome nella provincia indicata.";
    case HazardStatus::NoMunicipalityList:
        return english ? "The list of municipalities (comuni.csv) is not installed: give the "
                         "site's coordinates."
                       : "L'elenco dei comuni (comuni.csv) non è installato: indicare le "
                         "coordinate del sito.";
    case HazardStatus::BadIslandGroup:
        return english ? "Island group not valid." : "Gruppo di isole non valido.";
    }
    return {};
}

// The cached curves come from the tables about to be replaced, so they are dropped first, whether
// or not the new load succeeds. A failed load keeps the faulty file in loadError_; the
// municipality list may still have been read.
HazardStatus HazardLibrary::Load(const std::string &folder)
{
    for (auto &e : cache_)
        e.Used = false;
    cacheNext_ = 0;
    if (LoadHazardData(folder, data_, loadError_)) {
        loadError_.clear();
        return HazardStatus::Ok;
    }
    return HazardStatus::GridNotInstalled;
}

HazardStatus HazardLibrary::Curve(const SiteLocation &site, SiteCurve &curve) const
{
    if (!Installed())
        return HazardStatus::GridNotInstalled;
    // The site is checked before the cache is searched, so an invalid one never takes up an entry.
    // Island groups count from 1.
    if (site.Kind == fields::KindIsland) {
        if (site.IslandGroup < 1 ||
            site.IslandGroup > static_cast<std::int32_t>(data_.IslandGroups.size()))
            return HazardStatus::BadIslandGroup;
    } else if (site.Kind != fields::KindGrid) {
        return HazardStatus::NoSite;
    }
    for (const auto &e : cache_) {
        if (e.Used && e.Site == site) {
            // A site outside the grid is remembered too, so asking again does not repeat the
            // search.
            if (!e.Inside)
                return HazardStatus::OutsideGrid;
            curve = e.Curve;
            return HazardStatus::Ok;
        }
    }
    // The entries are reused in turn, so the one filled longest ago is overwritten.
    CacheEntry &e = cache_[static_cast<std::size_t>(cacheNext_)];
    cacheNext_ = (cacheNext_ + 1) % kCacheSize;
    e.Used = true;
    e.Site = site;
    // The standard action of the entry's former site must go, or CurveWithStandard would hand it
    // out for the new one.
    e.Standard = StandardAction{};
    if (site.Kind == fields::KindIsland) {
        PrepareCurve(data_.IslandGroups[static_cast<std::size_t>(site.IslandGroup - 1)].Values,
                     e.Curve);
        // An island has no grid nodes; the reused entry could still hold those of an earlier site.
        e.Curve.NodeIds = {};
        e.Inside = true;
    } else {
        e.Inside = GridCurve(data_, site.LatMicro * 1e-6, site.LonMicro * 1e-6, e.Curve);
    }
    if (!e.Inside)
        return HazardStatus::OutsideGrid;
    curve = e.Curve;
    return HazardStatus::Ok;
}

// Curve runs first and leaves the site in the cache, so the loops below can find its entry. Each
// entry holds the standard action for one VR; another VR recomputes it and replaces the old one.
HazardStatus HazardLibrary::CurveWithStandard(const SiteLocation &site, double vr, SiteCurve &curve,
                                              StandardAction &standard) const
{
    if (HazardStatus st = Curve(site, curve); st != HazardStatus::Ok)
        return st;
    for (const auto &e : cache_)
        if (e.Used && e.Site == site && e.Standard.Known && e.Standard.VR == vr) {
            standard = e.Standard;
            return HazardStatus::Ok;
        }
    // The same steps as the standard action of Update.
    standard = StandardAction{};
    standard.Known = true;
    standard.VR = vr;
    for (int ls = 0; ls < 4; ++ls) {
        // This must stay the same formula as in StandardState, or a scaled action would start from
        // another return period than the unscaled one.
        const double tr = std::max(1.0, std::round(-vr / std::log(1.0 - StandardPVR[ls] / 100.0)));
        const CurvePoint p = CurveAt(curve, tr);
        standard.TR[ls] = tr;
        standard.Ag[ls] = p.Ag;
        standard.F0[ls] = p.F0;
        // The curve is read back at the ag it has just given. ScaledState divides by this value,
        // so it has to come from the same function as its numerator.
        standard.TrOfAg[ls] = ReturnPeriodOfAg(curve, p.Ag);
    }
    for (auto &e : cache_)
        if (e.Used && e.Site == site)
            e.Standard = standard;
    return HazardStatus::Ok;
}

// The record is not touched until everything has been computed, so any status other than Ok leaves
// it as it was.
HazardStatus HazardLibrary::Update(hazard::SiteHazardRecord &record, std::int32_t soilIndex,
                                   std::int32_t topoIndex) const
{
    SiteLocation site;
    if (HazardStatus status = RecordChecks(Installed(), record, soilIndex, topoIndex, site);
        status != HazardStatus::Ok)
        return status;
    const double vr = ReferencePeriod(record);
    // At 100 % the plain path is taken, with a factor of 1, even in percent mode.
    const bool scaled = record.PercentMode() == 1 && record.ActionPercent() != 100;
    const double factor = scaled ? ActionFactor(record.ActionPercent()) : 1.0;

    SiteCurve curve;
    StandardAction standard;
    if (HazardStatus st =
            scaled ? CurveWithStandard(site, vr, curve, standard) : Curve(site, curve);
        st != HazardStatus::Ok)
        return st;

    const SoilRule &soil = kSoil[static_cast<std::size_t>(soilIndex)];
    const double st = kTopo[static_cast<std::size_t>(topoIndex)];

    std::array<StateValues, 4> out{};
    for (int ls = 0; ls < 4; ++ls) {
        const auto i = static_cast<std::size_t>(ls);
        // Percent mode ignores the probabilities in the record. Otherwise they are used, and one
        // outside 0..100, at either limit or NaN is replaced by the standard value, which is then
        // also written back.
        double pvr = record.PercentMode() == 1 ? StandardPVR[i] : record.PVR(ls);
        if (!(pvr > 0.0 && pvr < 100.0))
            pvr = StandardPVR[i];
        // A scaled action starts from the standard one (PVR the standard
        // one here) as CurveWithStandard keeps it.
        out[i] = scaled ? ScaledState(curve, standard.Ag[i], standard.F0[i], standard.TR[i],
                                      standard.TrOfAg[i], factor, vr, soil, st, true)
                        : StandardState(curve, pvr, vr, soil, st);
    }

    record.SetVR(vr);
    for (int ls = 0; ls < 4; ++ls) {
        const StateValues &v = out[static_cast<std::size_t>(ls)];
        record.SetPVR(ls, v.PVR);
        record.SetTR(ls, v.TR);
        record.SetAg(ls, v.Ag);
        record.SetF0(ls, v.F0);
        record.SetTcStar(ls, v.TcStar);
        record.SetTB(ls, v.TB);
        record.SetTC(ls, v.TC);
        record.SetTD(ls, v.TD);
        record.SetS(ls, v.S);
        record.SetRow(fields::RowCC, ls, v.CC);
    }
    // The curve is stored unscaled, as three runs of nine doubles of 8 bytes each.
    for (int k = 0; k < ReturnPeriodCount; ++k) {
        record.SetDouble(fields::CurveAg + 8 * k, curve.Values.Ag[k]);
        record.SetDouble(fields::CurveF0 + 8 * k, curve.Values.F0[k]);
        record.SetDouble(fields::CurveTc + 8 * k, curve.Values.TcStar[k]);
    }
    record.SetDouble(fields::ActionFactor, factor);
    record.SetInt32(fields::SoilIndex, soilIndex);
    record.SetInt32(fields::TopoIndex, topoIndex);
    // A record located from an older layout now carries our own site words.
    WriteSiteLocation(record, site);
    return HazardStatus::Ok;
}

HazardStatus HazardLibrary::ScaledSteps::Prepare(const HazardLibrary &library,
                                                 const hazard::SiteHazardRecord &record,
                                                 std::int32_t soilIndex, std::int32_t topoIndex)
{
    // Cleared first, so that a Prepare that fails makes At return an empty state rather than
    // results for the previous site.
    prepared_ = false;
    // The checks of Update, so a step fails as Update would.
    SiteLocation site;
    if (HazardStatus status = RecordChecks(library.Installed(), record, soilIndex, topoIndex, site);
        status != HazardStatus::Ok)
        return status;
    vr_ = ReferencePeriod(record);
    // Curve and standard action are kept in this object, so At needs neither the record nor the
    // cache. After a change to the site, VN, CU or a category, Prepare has to run again.
    if (HazardStatus status = library.CurveWithStandard(site, vr_, curve_, standard_);
        status != HazardStatus::Ok)
        return status;
    soil_ = soilIndex;
    st_ = kTopo[static_cast<std::size_t>(topoIndex)];
    prepared_ = true;
    return HazardStatus::Ok;
}

// Gives one limit state, 0..3, at a percentage; without a successful Prepare or with another ls
// the result is empty. The probability is not among the values returned, so ScaledState is told to
// skip it.
HazardLibrary::StepState HazardLibrary::ScaledSteps::At(std::int32_t percent, int ls) const
{
    if (!prepared_ || ls < 0 || ls > 3)
        return {};
    const auto i = static_cast<std::size_t>(ls);
    const SoilRule &soil = kSoil[static_cast<std::size_t>(soil_)];
    // 100 % is the standard action itself, as Update computes it.
    const StateValues v =
        percent == 100
            ? StandardState(curve_, StandardPVR[i], vr_, soil, st_)
            : ScaledState(curve_, standard_.Ag[i], standard_.F0[i], standard_.TR[i],
                          standard_.TrOfAg[i], ActionFactor(percent), vr_, soil, st_, false);
    return {v.TR, v.Ag, v.F0, v.S, v.TB, v.TC, v.TD};
}

bool ReadSiteLocation(const hazard::SiteHazardRecord &record, SiteLocation &site)
{
    // With the tag present only the integer words count: an unknown kind is a failure and the
    // doubles are not tried. The range of the island group is left to Curve.
    if (record.GetInt32(fields::Tag) == fields::RecordTag) {
        site = SiteLocation{};
        site.Kind = record.GetInt32(fields::SiteKind);
        if (site.Kind == fields::KindIsland) {
            site.IslandGroup = record.GetInt32(fields::IslandGroup);
            return true;
        }
        if (site.Kind == fields::KindGrid) {
            site.LatMicro = record.GetInt32(fields::LatMicro);
            site.LonMicro = record.GetInt32(fields::LonMicro);
            return true;
        }
        return false;
    }
    return LocateFromDoubles(record.GetDouble(fields::LatDegrees),
                             record.GetDouble(fields::LonDegrees), site);
}

// Writes the tag, so later reads take the integer words, and keeps the two doubles in step with
// them.
void WriteSiteLocation(hazard::SiteHazardRecord &record, const SiteLocation &site)
{
    record.SetInt32(fields::Tag, fields::RecordTag);
    record.SetInt32(fields::SiteKind, site.Kind);
    record.SetInt32(fields::IslandGroup, site.Kind == fields::KindIsland ? site.IslandGroup : 0);
    record.SetInt32(fields::LatMicro, site.LatMicro);
    record.SetInt32(fields::LonMicro, site.LonMicro);
    record.SetDouble(fields::LatDegrees, site.LatMicro * 1e-6);
    record.SetDouble(fields::LonDegrees, site.LonMicro * 1e-6);
}

// Created at the first call and kept until the program ends, so references to it stay valid.
HazardLibrary &InstalledLibrary()
{
    static HazardLibrary library;
    return library;
}

namespace
{
// Whether the process-wide library has been given its data, by
// InstallHazardData or by the first ProgramLibrary, so that the default
// folder is read at most once.
bool gInstallTried = false;
} // namespace

HazardStatus InstallHazardData(const std::string &folder)
{
    // Set even if the load fails, so that ProgramLibrary does not go on to read the default folder
    // in place of the one given here.
    gInstallTried = true;
    return InstalledLibrary().Load(folder);
}

// Looks beside the running program, found through Linux's /proc: for /opt/app/prog the result is
// /opt/app/Data/hazard. The error code overload does not throw for a failed lookup, which gives an
// empty path instead.
std::string DefaultHazardDataFolder()
{
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty())
        return {};
    return (exe.parent_path() / "Data" / "hazard").string();
}

const HazardLibrary &ProgramLibrary()
{
    HazardLibrary &library = InstalledLibrary();
    if (!gInstallTried) {
        // Set before loading, so a missing folder is tried once and not at every call. Update then
        // reports GridNotInstalled.
        gInstallTried = true;
        const std::string folder = DefaultHazardDataFolder();
        if (!folder.empty())
            library.Load(folder);
    }
    return library;
}

HazardStatus _HazardSite_Update(hazard::SiteHazardRecord &record, std::int32_t soilIndex,
                                std::int32_t topoIndex)
{
    return ProgramLibrary().Update(record, soilIndex, topoIndex);
}

// Carries the stored values over without recomputing them, so no hazard data is needed. S, TB and
// TC have no setter call here; CompleteSpectralRows can work them out where they are 0.
void _HazardSite_ConvertOld(hazard::SiteHazardRecord &record,
                            const hazard::LegacySiteRecord &legacy)
{
    record = hazard::SiteHazardRecord{};
    record.SetText(hazard::SiteHazardRecord::OffSiteName, hazard::SiteHazardRecord::SiteNameWidth,
                   legacy.GetRawText(hazard::LegacySiteRecord::OffSiteName,
                                     hazard::LegacySiteRecord::SiteNameWidth));
    record.SetVN(legacy.VN());
    record.SetCU(legacy.CU());
    record.SetVR(legacy.VR());
    for (int ls = 0; ls < 4; ++ls) {
        record.SetPVR(ls, legacy.PVR(ls));
        record.SetTR(ls, legacy.TR(ls));
        record.SetAg(ls, legacy.Ag(ls));
        record.SetF0(ls, legacy.F0(ls));
        record.SetTcStar(ls, legacy.TcStar(ls));
        record.SetTD(ls, legacy.TD(ls));
    }
    // The library's three groups of nine values and nine arrays of three keep
    // their order in both layouts.
    std::copy_n(legacy.Bytes.begin() + 340, 216, record.Bytes.begin() + 344);
    // Each block is 27 doubles of 8 bytes, 216 in all. The two lie end to end in the old layout
    // (340 + 216 = 556) but far apart in the new one.
    std::copy_n(legacy.Bytes.begin() + 556, 216, record.Bytes.begin() + 3000);
    SiteLocation site;
    // If neither order of the two doubles fits, the record gets no site words.
    if (LocateFromDoubles(legacy.GetDouble(fields::LegacyFirstDouble),
                          legacy.GetDouble(fields::LegacySecondDouble), site))
        WriteSiteLocation(record, site);
}

// Fills gaps only, from the ag, F0 and Tc* already in the record, and needs no hazard data. False
// means a category out of range; true does not say that anything was filled.
bool CompleteSpectralRows(hazard::SiteHazardRecord &record, std::int32_t soilIndex,
                          std::int32_t topoIndex)
{
    if (soilIndex < 0 || soilIndex > 4 || topoIndex < 0 || topoIndex > 3)
        return false;
    const SoilRule &soil = kSoil[static_cast<std::size_t>(soilIndex)];
    const double st = kTopo[static_cast<std::size_t>(topoIndex)];
    for (int ls = 0; ls < 4; ++ls) {
        StateValues v{};
        v.Ag = record.Ag(ls);
        v.F0 = record.F0(ls);
        v.TcStar = record.TcStar(ls);
        // A state without positive values is skipped: a Tc* of 0 raised to a negative exponent
        // would give an infinite CC.
        if (!(v.Ag > 0.0 && v.F0 > 0.0 && v.TcStar > 0.0))
            continue;
        // One value other than 0 is enough to treat the row as already computed and leave it
        // alone.
        if (record.S(ls) != 0.0 || record.TB(ls) != 0.0 || record.TC(ls) != 0.0)
            continue;
        FinishSpectrum(v, soil, st, SoilSS(soil, v.F0 * v.Ag));
        record.SetS(ls, v.S);
        record.SetTB(ls, v.TB);
        record.SetTC(ls, v.TC);
        record.SetRow(fields::RowCC, ls, v.CC);
        // TD can be present when the others are not, as after _HazardSite_ConvertOld, and is then
        // kept.
        if (record.TD(ls) == 0.0)
            record.SetTD(ls, v.TD);
    }
    return true;
}

} // namespace hazard
