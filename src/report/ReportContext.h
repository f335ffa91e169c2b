#pragma once
// What the report's chapters read, and the one value they advance: the
// running figure number of the captions.
//
// The chapters write their Italian form when Session.UiLanguage is exactly
// "ITA" and their English form otherwise; numbers carry the user's decimal
// separator (Session.DecimalSeparator). Chapters return UTF-8 RTF source;
// ComposeReportRtf turns the whole body into Windows-1252 bytes.

#include "analysis/MechResult.h"
#include "model/AnalysisOptions.h"
#include "model/ModelState.h"
#include "model/Session.h"
#include "model/UserDialogs.h"
#include "seismic/SeismicRecords.h"
#include "texts/UiTexts.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace report
{

inline constexpr const char *ReportTitle = "Veltora";

struct ReportContext {
    const model::WallModel &Wall;
    const model::Session &Session;
    const model::AnalysisOptions &Options;
    const seismic::SeismicState &Seismic;
    const analysis::AnalysisState &Analysis;
    const texts::UiTexts &Texts;
    model::UserDialogs &Dialogs;
    // The number the next figure caption carries; the composer sets it to 1.
    std::int16_t FigureCounter = 1;

    bool Italian() const { return Session.UiLanguage == "ITA"; }
    char Separator() const { return Session.DecimalSeparator; }
};

// A chapter step that cannot be written (an index past a list, the 16-bit
// figure counter overflowing). The chapter that handles failures catches it,
// shows its own message and keeps the text written so far.
class ReportError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// The current figure number in decimal digits.
std::string FigureText(const ReportContext &ctx);
// Advances the figure number by one; past 32767 a ReportError (the counter
// keeps its value).
void AdvanceFigure(ReportContext &ctx);

// value with a fixed pattern ("0", "0.00", "0.000", ...) and the user's
// decimal separator.
std::string ReportNumber(float value, std::string_view pattern, char separator);
std::string ReportNumber(double value, std::string_view pattern, char separator);

// Storey panel `index` (0 .. PanelCount - 1); a ReportError past the panels.
const model::StoreyPanel &PanelAt(const ReportContext &ctx, int index);

// Element k of a list read up to a count kept apart from it; a ReportError
// when the list is shorter than its count.
template <class T> const T &ItemAt(const std::vector<T> &list, int k)
{
    if (k < 0 || static_cast<std::size_t>(k) >= list.size())
        throw ReportError("list shorter than its count");
    return list[static_cast<std::size_t>(k)];
}

} // namespace report
