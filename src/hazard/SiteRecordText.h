#pragma once
// The text buffers of the site hazard record read as UTF-8.

#include "hazard/SiteRecords.h"

#include <string>

namespace hazard
{

// The SiteName (256 bytes) or LibraryText (2048 bytes) of a hazard record as
// UTF-8: with cutAtZero the text before the first zero byte (empty when the
// buffer has no zero byte at all), otherwise every byte, zeros included.
std::string AnsiBufferText(const SiteHazardRecord &record, bool cutAtZero);
std::string AnsiBufferText2048(const SiteHazardRecord &record, bool cutAtZero);

} // namespace hazard
