/*
 * Gives the chapters their numbers in the user's format, their figure count and checked access to
 * panels, with a ReportError where a value would leave its range.
 */
#include "report/ReportContext.h"

#include "model/Format.h"

#include <algorithm>
#include <limits>

namespace report
{

namespace
{

std::string WithSeparator(std::string text, char separator)
{
    // Every point is replaced, so the text must hold no other point than the decimal one.
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

} // namespace

std::string FigureText(const ReportContext &ctx)
{
    return std::to_string(ctx.FigureCounter);
}

void AdvanceFigure(ReportContext &ctx)
{
    // Tested before the increment, so 32767 itself can still be used as a figure number.
    if (ctx.FigureCounter == std::numeric_limits<std::int16_t>::max())
        throw ReportError("figure counter overflow");
    ++ctx.FigureCounter;
}

std::string ReportNumber(float value, std::string_view pattern, char separator)
{
    return WithSeparator(model::FormatDot(value, pattern), separator);
}

std::string ReportNumber(double value, std::string_view pattern, char separator)
{
    return WithSeparator(model::FormatDot(value, pattern), separator);
}

const model::StoreyPanel &PanelAt(const ReportContext &ctx, int index)
{
    if (index < 0 || index >= ctx.Wall.PanelCount ||
        static_cast<std::size_t>(index) >= ctx.Wall.StoreyPanels.size())
        throw ReportError("storey panel index out of range");
    return ctx.Wall.StoreyPanels[static_cast<std::size_t>(index)];
}

} // namespace report
