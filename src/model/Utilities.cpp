#include "model/Utilities.h"

#include "analysis/MechResult.h"
#include "model/TextCodec.h"
#include "seismic/SiteRecords.h"

#include <algorithm>

namespace model
{

float MaxOfArray(std::span<const float> values)
{
    if (values.empty())
        return 0.0f;
    std::size_t best = 0;
    for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i] > values[best])
            best = i;
    return values[best];
}

float MinOfArray(std::span<const float> values)
{
    if (values.empty())
        return 0.0f;
    std::size_t best = 0;
    for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i] < values[best])
            best = i;
    return values[best];
}

std::int16_t IndexOfMax(std::span<const float> values)
{
    std::size_t best = 1;
    for (std::size_t i = 2; i < values.size(); ++i)
        if (values[i] > values[best])
            best = i;
    return static_cast<std::int16_t>(best);
}

bool OccursBefore(std::span<const float> values, std::int16_t i, float value)
{
    const auto end = std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int16_t>(i, 0)),
                                           values.size());
    for (std::size_t k = 0; k < end; ++k)
        if (values[k] == value)
            return true;
    return false;
}

void SortUnique(std::vector<float> &values)
{
    if (values.size() < 2) {
        values.assign(1, 0.0f);
        return;
    }
    const std::size_t n = values.size() - 1;
    std::stable_sort(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n));
    std::vector<float> unique;
    for (std::size_t k = 0; k < n; ++k)
        if (unique.empty() || unique.back() != values[k])
            unique.push_back(values[k]);
    unique.push_back(0.0f);
    values = std::move(unique);
}

void SortByLevel(std::vector<OpeningType> &openings)
{
    if (openings.size() < 2)
        return;
    std::stable_sort(
        openings.begin(), openings.end() - 1,
        [](const OpeningType &a, const OpeningType &b) { return a.SillHeight < b.SillHeight; });
}

std::string FileNameOf(const std::string &path)
{
    const auto slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string StripQuotes(std::string &text)
{
    if (!text.empty() && text.front() == '"')
        text.erase(0, 1);
    if (text.empty())
        return text;
    const auto quote = text.find('"');
    if (quote != std::string::npos && quote == text.size() - 1)
        text.pop_back();
    return text;
}

namespace
{

std::string BufferText(const seismic::SiteHazardRecord &record, std::size_t offset,
                       std::size_t width, bool cutAtZero)
{
    const std::string raw = record.GetRawText(offset, width);
    if (!cutAtZero)
        return Cp1252ToUtf8(raw);
    const auto zero = raw.find('\0');
    if (zero == std::string::npos)
        return {};
    return Cp1252ToUtf8(raw.substr(0, zero));
}

} // namespace

std::string AnsiBufferText(const seismic::SiteHazardRecord &record, bool cutAtZero)
{
    return BufferText(record, seismic::SiteHazardRecord::OffSiteName,
                      seismic::SiteHazardRecord::SiteNameWidth, cutAtZero);
}

std::string AnsiBufferText2048(const seismic::SiteHazardRecord &record, bool cutAtZero)
{
    return BufferText(record, seismic::SiteHazardRecord::OffLibraryText,
                      seismic::SiteHazardRecord::LibraryTextWidth, cutAtZero);
}

bool InRange(const ClippedOpening &segment, const analysis::MechResult &mechanism)
{
    const float hinge = mechanism.HingePosition;
    return hinge >= segment.X[1] && hinge >= segment.X[2] && hinge >= segment.X[3];
}

} // namespace model
