/*
 * Reads a response spectrum from a text file, fits S, TB and TC so that the site's spectrum shape
 * covers it, and hands the fit to the Italian-code input. The parsed pairs go into the state
 * through StoreResponseSpectrum, DefineRSL fits them into the session, BuildResponseCurves samples
 * the fit and the site's own shape for comparison, and ConfirmResponse writes the session's values
 * back. LoadResponseSession has to come first, because the site's own shape is taken from the
 * session. Index 0 stands for SLV and 1 for SLD throughout, and the steps that work on one state
 * choose it from RslMode.
 */
#include "seismic/LocalResponse.h"

#include "model/FileSize.h"
#include "model/RegularFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace seismic
{

namespace
{

// The comma separates items like a blank does, so decimals need a point: "0,5" reads as the two
// numbers 0 and 5.
bool IsSeparator(char c)
{
    return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// One number of the file: the whole item must read as a finite number.
bool ReadItem(std::string_view item, float &value)
{
    const char *first = item.data();
    const char *last = first + item.size();
    // std::from_chars does not take a leading plus sign, so it is skipped here.
    if (first != last && *first == '+')
        ++first;
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    // The end test refuses items such as "1.5g", of which only the start is a number; the finite
    // test is needed because from_chars also reads "inf" and "nan".
    return ec == std::errc() && end == last && std::isfinite(value);
}

ResponseFileResult Fault(ResponseFileFault fault, int line)
{
    ResponseFileResult r;
    r.Fault = fault;
    r.Line = line;
    return r;
}

// The spectrum of the fit at period t.
float Se(const SpectrumContext &ctx, const ResponseSite &site, const ResponseShape &shape, float t)
{
    return SpectrumSe(ctx, site.Ag, site.F0, shape.S, shape.TB, shape.TC, site.TD, site.TE, site.TF,
                      t);
}

} // namespace

// Items alternate between period and value whatever the line breaks, so a pair may span two lines.
// A pair is stored only when its value arrives, which keeps the two vectors equally long. The
// first fault ends the reading and returns a fresh result without pairs.
ResponseFileResult ParseResponseSpectrum(std::string_view text)
{
    ResponseFileResult r;
    int line = 1;
    int pendingLine = 0; // line of a period still waiting for its value
    float period = 0;
    bool havePeriod = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (IsSeparator(c)) {
            if (c == '\n')
                ++line;
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && !IsSeparator(text[j]))
            ++j;
        float value = 0;
        if (!ReadItem(text.substr(i, j - i), value))
            return Fault(ResponseFileFault::NotANumber, line);
        if (value < 0.0f)
            return Fault(ResponseFileFault::Negative, line);
        if (!havePeriod) {
            // Compared with the last completed pair; equal periods pass, so a vertical step in the
            // spectrum can be written.
            if (!r.Periods.empty() && value < r.Periods.back())
                return Fault(ResponseFileFault::PeriodsOutOfOrder, line);
            // Checked when a further period begins, so a file with exactly MaxResponsePairs pairs
            // is still accepted.
            if (static_cast<int>(r.Periods.size()) >= MaxResponsePairs)
                return Fault(ResponseFileFault::TooManyPairs, line);
            period = value;
            pendingLine = line;
            havePeriod = true;
        } else {
            r.Periods.push_back(period);
            r.Values.push_back(value);
            havePeriod = false;
        }
        i = j;
    }
    // Reports the line of the period itself, since blank lines after it have already moved the
    // counter on.
    if (havePeriod)
        return Fault(ResponseFileFault::OddCount, pendingLine);
    if (r.Periods.empty())
        return Fault(ResponseFileFault::Empty, 0);
    return r;
}

ResponseFileResult ReadResponseSpectrumFile(const std::string &path)
{
    // A named pipe chosen in the dialog is never opened: the window would
    // wait for a writer for ever.
    std::string bytes;
    const model::FileRead read = model::ReadRegularFile(path, bytes, MaxResponseFileSize);
    if (read.Status == model::FileReadStatus::NotAFile) {
        ResponseFileResult r = Fault(ResponseFileFault::NotAFile, 0);
        r.Path = path;
        r.Kind = read.Kind;
        return r;
    }
    if (read.Status == model::FileReadStatus::TooLarge) {
        ResponseFileResult r = Fault(ResponseFileFault::TooLarge, 0);
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        // When the size cannot be asked, one byte over the limit stands in, so that the message
        // still gives a size that explains the refusal.
        r.FileSize = error ? MaxResponseFileSize + 1 : size;
        return r;
    }
    if (read.Status != model::FileReadStatus::Read)
        return Fault(ResponseFileFault::CannotOpen, 0);
    return ParseResponseSpectrum(bytes);
}

// An empty file gives an empty text just as success does, so a caller has to look at Fault to tell
// the two apart.
std::string ResponseFileMessage(const ResponseFileResult &result, bool english)
{
    const std::string line = std::to_string(result.Line);
    const std::string where = english ? " (line " + line + ")." : " (riga " + line + ").";
    const std::string keep =
        english ? " The spectrum was not loaded." : " Lo spettro non è stato caricato.";
    switch (result.Fault) {
    case ResponseFileFault::None:
    case ResponseFileFault::Empty:
        return {};
    case ResponseFileFault::CannotOpen:
        return english ? "The file cannot be opened." : "Impossibile aprire il file.";
    case ResponseFileFault::NotAFile:
        return model::NotAFileText(result.Path, result.Kind, english ? "ENG" : "ITA") + "." + keep;
    case ResponseFileFault::TooLarge: {
        const std::string size = model::FileSizeText(result.FileSize);
        const std::string most = model::FileSizeText(MaxResponseFileSize);
        return (english
                    ? "The file is " + size + ", larger than a spectrum file can be (" + most + ")."
                    : "Il file è di " + size +
                          ", più grande di quanto possa essere un file di spettro (" + most +
                          ").") +
               keep;
    }
    case ResponseFileFault::NotANumber:
        return (english ? "The file holds a text that is not a number"
                        : "Il file contiene un testo che non è un numero") +
               where + keep;
    case ResponseFileFault::Negative:
        return (english ? "The file holds a negative period or acceleration"
                        : "Il file contiene un periodo o un'accelerazione negativa") +
               where + keep;
    case ResponseFileFault::PeriodsOutOfOrder:
        return (english ? "The periods of the file are not in increasing order"
                        : "I periodi del file non sono in ordine crescente") +
               where + keep;
    case ResponseFileFault::OddCount:
        return (english ? "The last period of the file has no acceleration"
                        : "L'ultimo periodo del file non ha l'accelerazione") +
               where + keep;
    case ResponseFileFault::TooManyPairs:
        return (english ? "The file holds more than 32667 pairs"
                        : "Il file contiene più di 32667 coppie") +
               where + keep;
    }
    return {};
}

bool AcceptResponseFileName(std::string &name)
{
    std::string upper = name;
    // The cast to unsigned char is required: std::toupper is undefined for the negative values
    // that accented letters can have as plain char.
    for (char &c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "*.TXT")
        name.clear();
    // Tests the name as it came in, so the bare pattern "*.TXT" is refused even though name has
    // just been cleared. More than five characters are needed: "AB.txt" passes, "A.txt" does not.
    return upper.size() > 5 && upper.ends_with(".TXT");
}

// Takes S and TB from the highest point of the file, then looks for the smallest period of a grid
// that, used as TC, keeps the fitted spectrum above both the file and the site's own spectrum from
// there on. The shape in `fit` is written only on success.
FitStatus Calc_S_T(const SpectrumContext &ctx, std::span<const float> periods,
                   std::span<const float> values, const ResponseSite &site, ResponseShape &fit)
{
    const std::size_t n = std::min(periods.size(), values.size());
    // The divisions for S need ag and F0 different from 0, and periods[n - 1] needs at least one
    // pair.
    if (n == 0 || site.Ag == 0.0f || site.F0 == 0.0f)
        return FitStatus::NoSiteAction;

    // 1-3. The peak: its first occurrence gives TB, its height S.
    std::size_t k = 0;
    // The strict comparison keeps the first of several equal peaks, and so the shortest TB.
    for (std::size_t i = 1; i < n; ++i)
        if (values[i] > values[k])
            k = i;
    ResponseShape out;
    out.TB = periods[k];
    // The plateau is S F0 ag, solved here for S: a peak of 0.75 g with ag 0.25 and F0 2.5 gives
    // 1.2.
    out.S = values[k] / site.Ag / site.F0;

    // 4. The grid of candidate periods.
    std::vector<float> grid(periods.begin(), periods.begin() + static_cast<std::ptrdiff_t>(n));
    const float last = periods[n - 1];
    // A file that stops before TF is continued up to about TF in 100 equal steps: from 2 s to 10 s
    // the step is 0.08 s. A file that reaches TF adds nothing.
    if (last < site.TF) {
        const float step = (site.TF - last) / 100.0f;
        grid.reserve(n + 100);
        for (int i = 0; i < 100; ++i)
            grid.push_back(grid.back() + step);
    }
    const std::size_t g = grid.size();

    // The site spectrum and the bound each grid period must exceed.
    std::vector<float> bound(g);
    for (std::size_t j = 0; j < g; ++j) {
        const float code = Se(ctx, site, site.Code, grid[j]);
        // Past the end of the file only the site's spectrum counts. A NaN in `code` would stay in
        // the bound, because std::max returns its first argument when the comparison is false, and
        // would refuse each candidate up to that period.
        const float file = j < n ? values[j] : 0.0f;
        bound[j] = std::max(code, file);
    }
    // First grid index beyond TB (the grid is in increasing order).
    const std::size_t beyondTB =
        static_cast<std::size_t>(std::upper_bound(grid.begin(), grid.end(), out.TB) - grid.begin());

    // Only periods from the candidate onwards are tested, and equality with the bound is not
    // enough.
    auto accepted = [&](std::size_t c) {
        ResponseShape trial = out;
        trial.TC = grid[c];
        for (std::size_t j = c; j < g; ++j) {
            const float se = Se(ctx, site, trial, grid[j]);
            // A NaN (no value) fails as well.
            if (!(se > bound[j]))
                return false;
        }
        return true;
    };

    // 5. Bisection for the first accepted candidate beyond TB.
    std::size_t lo = beyondTB, hi = g; // answer in [lo, hi]; hi = none
    // Halving the range finds the first accepted candidate only if those after it would be
    // accepted too. A later TC lengthens the plateau and has fewer periods to test. Each trial may
    // run through the whole grid, so trying the candidates one by one would be far slower on a
    // long file.
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (accepted(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    // TC becomes 0 when no candidate is accepted or the grid has no period beyond TB. The status
    // is still Ok, and ConfirmResponse passes over the 0.
    out.TC = lo < g ? grid[lo] : 0.0f;
    fit = out;
    return FitStatus::Ok;
}

void SpettroNorm(const SpectrumContext &ctx, const ResponseSite &site, const ResponseShape &shape,
                 ResponseCurves &curves)
{
    auto build = [&](const ResponseShape &sh, std::array<float, ResponseCurvePoints> &tOut,
                     std::array<float, ResponseCurvePoints> &vOut) {
        // Five branches of ten points each, fifty in all. A point lies at the end of its step, so
        // T = 0 is left out: with TB = 0.15 the first point is at 0.015 s. The next branch starts
        // again from its exact end value, so rounding in the summed steps does not carry over.
        const float ends[6] = {0.0f, sh.TB, sh.TC, site.TD, site.TE, site.TF};
        int p = 0;
        for (int s = 0; s < 5; ++s) {
            const float a = ends[s];
            const float step = (ends[s + 1] - a) / 10.0f;
            float t = a;
            for (int m = 1; m <= 10; ++m, ++p) {
                t += step;
                tOut[static_cast<std::size_t>(p)] = t;
                vOut[static_cast<std::size_t>(p)] = Se(ctx, site, sh, t);
            }
        }
    };
    build(shape, curves.FitPeriods, curves.FitValues);
    build(site.Code, curves.SitePeriods, curves.SiteValues);
}

void LoadResponseSession(const SeismicState &state, ResponseSession &session)
{
    const auto &h = state.RslHazardCopy;
    const int rows[2] = {StateSlv, StateSld};
    for (int w = 0; w < 2; ++w) {
        ResponseStateView &v = session.States[static_cast<std::size_t>(w)];
        v.Site.S = static_cast<float>(h.S(rows[w]));
        v.Site.TB = static_cast<float>(h.TB(rows[w]));
        v.Site.TC = static_cast<float>(h.TC(rows[w]));
        v.Loaded = (w == 0 ? state.RslSlvReady : state.RslSldReady) != 0;
    }
    const ResponseShape slv{state.RslSlvFitS, state.RslSlvFitTB, state.RslSlvFitTC};
    const ResponseShape sld{state.RslSldFitS, state.RslSldFitTB, state.RslSldFitTC};
    // An incomplete stored fit is not taken over; the session's shape then stays as it was.
    if (slv.AllSet())
        session.States[0].Current = slv;
    if (sld.AllSet())
        session.States[1].Current = sld;
}

// ag, F0 and TD belong to the limit state, while TE and TF are shared by both. Code comes from the
// session, so it is meaningful only after LoadResponseSession.
ResponseSite ResponseSiteOf(const SeismicState &state, const ResponseSession &session, int which)
{
    const NtcSeismicBlock &w = state.NtcInputWork;
    const LimitStateParams &set = which == 0 ? w.SlvSet : w.SldSet;
    ResponseSite site;
    site.Ag = set.Ag;
    site.F0 = set.F0;
    site.TD = set.TD;
    site.TE = w.TE;
    site.TF = w.TF;
    site.Code = session.States[static_cast<std::size_t>(which)].Site;
    return site;
}

std::vector<float> &ResponsePeriods(SeismicState &state, int which)
{
    return which == 0 ? state.RslSlvPeriods : state.RslSldPeriods;
}

std::vector<float> &ResponseValues(SeismicState &state, int which)
{
    return which == 0 ? state.RslSlvValues : state.RslSldValues;
}

void StoreResponseSpectrum(SeismicState &state, const ResponseFileResult &file,
                           const std::string &fileName)
{
    if (file.Fault != ResponseFileFault::None)
        return;
    // The target follows RslMode at the time of the call, so the mode must already name the state
    // the file was chosen for.
    const int which = ResponseStateOf(state.RslMode);
    ResponsePeriods(state, which) = file.Periods;
    ResponseValues(state, which) = file.Values;
    state.RslLastPeriods = file.Periods;
    state.RslLastValues = file.Values;
    state.RslFileName = fileName;
}

FitStatus DefineRSL(const SpectrumContext &ctx, const SeismicState &state, ResponseSession &session)
{
    const int which = ResponseStateOf(state.RslMode);
    ResponseStateView &view = session.States[static_cast<std::size_t>(which)];
    const ResponseShape stored =
        which == 0 ? ResponseShape{state.RslSlvFitS, state.RslSlvFitTB, state.RslSlvFitTC}
                   : ResponseShape{state.RslSldFitS, state.RslSldFitTB, state.RslSldFitTC};
    // A complete stored fit is shown again as it is, and the loaded spectrum is not fitted anew.
    if (stored.AllSet()) {
        view.Current = stored;
        return FitStatus::Ok;
    }
    const std::vector<float> &t = which == 0 ? state.RslSlvPeriods : state.RslSldPeriods;
    const std::vector<float> &v = which == 0 ? state.RslSlvValues : state.RslSldValues;
    // The fit works on a copy, so the session keeps its shape and its Loaded mark when the site
    // has no action.
    ResponseShape fit = view.Current;
    const FitStatus status = Calc_S_T(ctx, t, v, ResponseSiteOf(state, session, which), fit);
    if (status == FitStatus::Ok) {
        view.Current = fit;
        view.Loaded = true;
    }
    return status;
}

void BuildResponseCurves(const SpectrumContext &ctx, SeismicState &state,
                         const ResponseSession &session, ResponseCurves &curves)
{
    // This changes the state and not only the curves: the working set's T1 takes the input block's
    // value before the spectrum is evaluated.
    state.Design.T1 = state.NtcInputWork.T1;
    const int which = ResponseStateOf(state.RslMode);
    SpettroNorm(ctx, ResponseSiteOf(state, session, which),
                session.States[static_cast<std::size_t>(which)].Current, curves);
}

void ConfirmResponse(SeismicState &state, const ResponseSession &session)
{
    NtcSeismicBlock &w = state.NtcInputWork;
    // A value of 0 means not determined and leaves both targets alone. Each parameter is taken by
    // itself, so a fit with S and TB but no TC still updates those two.
    auto take = [](float value, float &set, float &fit) {
        if (value != 0.0f) {
            set = value;
            fit = value;
        }
    };
    const ResponseShape &slv = session.States[0].Current;
    const ResponseShape &sld = session.States[1].Current;
    take(slv.S, w.SlvSet.S, state.RslSlvFitS);
    take(slv.TB, w.SlvSet.TB, state.RslSlvFitTB);
    take(slv.TC, w.SlvSet.TC, state.RslSlvFitTC);
    take(sld.S, w.SldSet.S, state.RslSldFitS);
    take(sld.TB, w.SldSet.TB, state.RslSldFitTB);
    take(sld.TC, w.SldSet.TC, state.RslSldFitTC);
    // Set only for a complete shape and not cleared here; LoadResponseSession turns these marks
    // into Loaded.
    if (slv.AllSet())
        state.RslSlvReady = 1;
    if (sld.AllSet())
        state.RslSldReady = 1;
    // The same mode that BuildSpectrumPoints leaves once its curves are built.
    state.RslMode = 5;
}

std::string NoSiteActionMessage(int which, bool english)
{
    const char *ls = which == 0 ? "SLV" : "SLD";
    if (english)
        return std::string("The site has no seismic action for limit state ") + ls +
               " (ag or F0 is 0): choose the site first. The parameters were not changed.";
    return std::string("Il sito non ha azione sismica per lo stato limite ") + ls +
           " (ag o F0 nulli): scegliere prima il sito. I parametri non sono stati modificati.";
}

} // namespace seismic
