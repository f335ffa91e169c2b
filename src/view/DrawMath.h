#pragma once
// Small helpers shared by the drawings.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace view
{

// π as the drawings take it, in single precision.
inline constexpr float Pi = 3.1415927f;

inline float Radians(float degrees)
{
    return degrees * Pi / 180.0f;
}

// -1, 0 or +1.
inline float Sign(float v)
{
    return static_cast<float>((v > 0) - (v < 0));
}

// The elements of a counted list in use: the count, never past the list's
// end nor below 0.
template <typename T> std::size_t Counted(std::int16_t count, const std::vector<T> &list)
{
    return std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int16_t>(count, 0)),
                                 list.size());
}

} // namespace view
