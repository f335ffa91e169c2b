/*
 * Both readers hand the position and width of their field to one helper, which copies the raw
 * bytes and converts them from Windows-1252 to UTF-8.
 */
#include "hazard/SiteRecordText.h"

#include "model/TextCodec.h"

namespace hazard
{

namespace
{

std::string BufferText(const SiteHazardRecord &record, std::size_t offset, std::size_t width,
                       bool cutAtZero)
{
    const std::string raw = record.GetRawText(offset, width);
    if (!cutAtZero)
        return model::Cp1252ToUtf8(raw);
    const auto zero = raw.find('\0');
    // Unlike GetText, which returns the whole field in this case, a field without a terminator
    // counts as empty.
    if (zero == std::string::npos)
        return {};
    return model::Cp1252ToUtf8(raw.substr(0, zero));
}

} // namespace

std::string AnsiBufferText(const SiteHazardRecord &record, bool cutAtZero)
{
    return BufferText(record, SiteHazardRecord::OffSiteName, SiteHazardRecord::SiteNameWidth,
                      cutAtZero);
}

std::string AnsiBufferText2048(const SiteHazardRecord &record, bool cutAtZero)
{
    return BufferText(record, SiteHazardRecord::OffLibraryText, SiteHazardRecord::LibraryTextWidth,
                      cutAtZero);
}

} // namespace hazard
