#pragma once
// Site records exchanged with the hazard library, kept as raw little-endian
// byte buffers so their exact layouts survive copies and project files.

#include <array>
#include <cstdint>

namespace seismic
{

struct SiteHazardRecord {
    std::array<std::uint8_t, 3776> Bytes{};
};

struct LegacySiteRecord {
    std::array<std::uint8_t, 1244> Bytes{};
};

} // namespace seismic
