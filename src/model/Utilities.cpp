/*
 * Scans, sorts and trims small lists and strings, keeping no state between calls. The extreme
 * searches track an index and replace it only on a strict comparison. Both sorts treat the last
 * element as a spare slot and leave it out of the ordering.
 */
#include "model/Utilities.h"

#include "model/TextCodec.h"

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
    // A negative i counts as 0 and an i past the end is cut to the size, so the loop stays inside
    // the list.
    const auto end = std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int16_t>(i, 0)),
                                           values.size());
    for (std::size_t k = 0; k < end; ++k)
        if (values[k] == value)
            return true;
    return false;
}

void SortUnique(std::vector<float> &values)
{
    // Without an element ahead of the spare the result is a single zero; an empty list grows to
    // one element.
    if (values.size() < 2) {
        values.assign(1, 0.0f);
        return;
    }
    // {3, 1, 3, 9} sorts its first three to 1, 3, 3 and ends as {1, 3, 0}: the 9 was the spare and
    // is dropped.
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
    // Only the first quote left is examined: a"b" keeps both, because that quote is at index 1,
    // not at the end.
    const auto quote = text.find('"');
    if (quote != std::string::npos && quote == text.size() - 1)
        text.pop_back();
    return text;
}

} // namespace model
