#pragma once
// Local seismic response: the elastic spectra of a site-specific study (one
// for SLV, one for SLD) read from text files and reduced to the three
// soil-dependent parameters S, TB and TC of the code spectrum, while ag, F0,
// TD, TE and TF stay those of the site hazard (NTC 2018 §3.2.2 and §7.11.3;
// the shape of NTC 2018 eq. 3.2.2).
//
// Spectrum file: plain text, numbers separated by commas, blanks, tabs or
// line ends, "." as decimal separator whatever the user's locale, read as
// pairs: period T [s], spectral acceleration Sa [g]. No header line.
//
// The fit (Calc_S_T), on the file's periods T(1..n) and values Sa(1..n):
//  1. Samax = the largest Sa, k its first index; TB = T(k);
//  2. S = Samax / ag / F0 (32-bit, two divisions in this order);
//  3. a grid of candidate periods: the file's periods, followed, when T(n) <
//     TF, by 100 periods in equal steps up to TF (when the file reaches TF the
//     grid is the file's periods alone);
//  4. TC = the first grid period above TB that is accepted: a candidate Tc is
//     accepted when at every grid period Tj beyond TB and not below Tc (the
//     descending branches of the candidate spectrum) the fitted spectrum is
//     strictly above both the site's code spectrum and the file's value Sa(j)
//     (0 beyond the file). Periods on the candidate's plateau are not tested:
//     there the fit is the file's own peak. 0 when no candidate is accepted.
// A larger Tc never lowers the fitted spectrum at any period and tests fewer
// periods, so acceptance grows with Tc: the first accepted candidate is found
// by bisection over the grid, and each test stops at the first failing
// period. A 20,000-point spectrum costs some 15 passes over its grid.

#include "model/RegularFile.h"
#include "seismic/SeismicRecords.h"
#include "seismic/Spectra.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace seismic
{

// The most pairs a spectrum file may hold (the fit's grid adds 100 periods
// and is counted with a 16-bit integer).
inline constexpr int MaxResponsePairs = 32667;
// The largest spectrum file read, bytes (16 MB): ten times what the most
// pairs take written at full precision, one pair a line. A larger file is
// refused before it is read, never held whole in memory.
inline constexpr std::uintmax_t MaxResponseFileSize = std::uintmax_t{16} * 1024 * 1024;
// Points of each curve built by SpettroNorm: five segments of ten.
inline constexpr int ResponseCurvePoints = 50;

enum class ResponseFileFault {
    None,
    CannotOpen,
    NotAFile,          // a folder, a named pipe, a device: Kind says which
    NotANumber,        // an item that is not a number
    Negative,          // a negative period or acceleration
    PeriodsOutOfOrder, // a period below the one before it
    OddCount,          // a period without its acceleration
    TooManyPairs,      // more than MaxResponsePairs pairs
    Empty,             // no pair at all (not a fault for the caller: nothing changes)
    TooLarge,          // a file of more than MaxResponseFileSize bytes: not read
};

struct ResponseFileResult {
    ResponseFileFault Fault = ResponseFileFault::None;
    int Line = 0;                // 1-based line of the faulty item; 0 when none
    std::uintmax_t FileSize = 0; // bytes, for TooLarge
    std::vector<float> Periods, Values;
    // NotAFile: the path chosen and what it names instead of a file.
    std::string Path;
    model::PathKind Kind = model::PathKind::None;
};

// Reads the file's bytes. On a fault the arrays are empty. A path that is
// no regular file (a folder, a named pipe) is never opened: NotAFile; a
// file larger than MaxResponseFileSize is TooLarge, unread.
ResponseFileResult ParseResponseSpectrum(std::string_view text);
ResponseFileResult ReadResponseSpectrumFile(const std::string &path);

// The message of a fault, naming the line ("" for None and Empty), for
// NotAFile the path and what it is, for TooLarge the file's size and the
// limit.
std::string ResponseFileMessage(const ResponseFileResult &result, bool english);

// The name check of the open dialog's answer: the upper-cased name "*.TXT"
// (the dialog's proposal, nothing chosen) clears `name`; a name is accepted
// when it is longer than 5 characters and ends with ".txt" in any case.
bool AcceptResponseFileName(std::string &name);

// S, TB [s], TC [s] of a code-shaped spectrum.
struct ResponseShape {
    float S = 0, TB = 0, TC = 0;
    bool AllSet() const { return S != 0.0f && TB != 0.0f && TC != 0.0f; }
};

// The site values of one limit state the fit needs besides the file.
struct ResponseSite {
    float Ag = 0, F0 = 0, TD = 0; // [g], -, [s]
    float TE = 0, TF = 0;         // [s]
    ResponseShape Code;           // the site's own S, TB, TC
};

enum class FitStatus { Ok, NoSiteAction };

// The fit of the header comment. NoSiteAction when ag or F0 of the site is
// 0 (the fit would divide by it) or the spectrum is empty: `fit` is left as
// it was. ctx supplies the code edition and, for a period of 0, the working T1.
FitStatus Calc_S_T(const SpectrumContext &ctx, std::span<const float> periods,
                   std::span<const float> values, const ResponseSite &site, ResponseShape &fit);

// The fitted spectrum and the site's code spectrum of one limit state, 50
// points each: segments [0, TB], [TB, TC], [TC, TD], [TD, TE], [TE, TF], ten
// points per segment, its end included and its start not, the period
// accumulated as a 32-bit float.
struct ResponseCurves {
    std::array<float, ResponseCurvePoints> FitPeriods{}, FitValues{};
    std::array<float, ResponseCurvePoints> SitePeriods{}, SiteValues{};
};
void SpettroNorm(const SpectrumContext &ctx, const ResponseSite &site, const ResponseShape &shape,
                 ResponseCurves &curves);

// What the local-response window holds while it is open, per limit state
// (0 SLV, 1 SLD): the site values, the values shown and whether a spectrum of
// that state was read or shown since the window opened.
struct ResponseStateView {
    ResponseShape Site;
    ResponseShape Current;
    bool Loaded = false;
};
struct ResponseSession {
    std::array<ResponseStateView, 2> States;
};

// The limit state of RslMode: 0 SLV, any other value SLD.
inline int ResponseStateOf(std::int16_t rslMode)
{
    return rslMode == 0 ? 0 : 1;
}

// The site values of both states from RslHazardCopy (rows TB, TC, S of SLV
// and SLD) and the stored fits shown as current values where all three are set.
void LoadResponseSession(const SeismicState &state, ResponseSession &session);

// ResponseSite of one state (0 SLV, 1 SLD): ag, F0 and TD of the working
// block's set, its TE and TF, the session's site shape.
ResponseSite ResponseSiteOf(const SeismicState &state, const ResponseSession &session, int which);

// The spectrum arrays of one state.
std::vector<float> &ResponsePeriods(SeismicState &state, int which);
std::vector<float> &ResponseValues(SeismicState &state, int which);

// Stores a spectrum read from a file into the state of RslMode and into the
// last-read arrays, and keeps `fileName` as RslFileName.
void StoreResponseSpectrum(SeismicState &state, const ResponseFileResult &file,
                           const std::string &fileName);

// Chooses S, TB, TC for the state of RslMode: the confirmed values when all
// three are set, otherwise a new fit of the state's spectrum (which marks the
// state loaded). They become the session's current values. NoSiteAction: no
// fit was possible and the current values are kept.
FitStatus DefineRSL(const SpectrumContext &ctx, const SeismicState &state,
                    ResponseSession &session);

// Builds the curves of the state of RslMode from its current values into
// curves, after setting the working set's T1 from the working block.
void BuildResponseCurves(const SpectrumContext &ctx, SeismicState &state,
                         const ResponseSession &session, ResponseCurves &curves);

// "OK": every current value that is not 0 goes into S, TB or TC of the
// working block's SLV or SLD set and into the matching RslSlvFit* /
// RslSldFit*; a state whose three values are all set becomes ready (a ready
// flag is never cleared here); RslMode becomes 5.
void ConfirmResponse(SeismicState &state, const ResponseSession &session);

// "The site has no seismic action for limit state ..." (which: 0 SLV, 1 SLD).
std::string NoSiteActionMessage(int which, bool english);

} // namespace seismic
