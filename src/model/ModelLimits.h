#pragma once
// The most a model holds: the counts a project file keeps. Every way a
// panel or an archive record comes into the model (adding a storey, the
// DXF import, the archive files, the archive editors) stops at the same
// limit and says so, so the model in memory can always be saved and read
// again. Far above any real facade, far below what would exhaust memory.

#include <cstdint>

namespace model
{

inline constexpr std::int16_t MaxPanelCount = 500;     // storey panels
inline constexpr std::int16_t MaxArchiveCount = 5000;  // records of each archive
inline constexpr std::int16_t MaxItemsPerPanel = 1000; // openings, ties, side walls

} // namespace model
