#pragma once

namespace model {

// Build text shown in the about box and the format version that every save writes.
inline constexpr const char *BuildVersionText = "1.0.0";
inline constexpr int ProjectFormatVersion = 56;

} // namespace model
