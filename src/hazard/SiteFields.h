#pragma once
// What the hazard library keeps in the words of a hazard::SiteHazardRecord that
// belong to it. The project file writes 32-bit integers exactly but 64-bit
// floats with five decimals only, so everything that identifies the site (and
// so keys the interpolation cache) lives in integers: a record reopened from
// a project file gives exactly the values it gave before saving.
//
//  offset  type     content
//  0       int32    site kind: 0 none, 1 a point on the grid, 2 an island group
//  4       int32    island group 1..5 (kind 2), else 0
//  304     int32    RecordTag when this library filled the site words
//  308     int32    latitude  [1e-6 degree]
//  312     int32    longitude [1e-6 degree]
//  316     int32    soil index 0..4 of the last recomputation
//  320     int32    topography index 0..3 of the last recomputation
//  324..340         unused, 0
//  264     double   latitude [degree], for display (also read from records of
//  272     double   longitude [degree]  older library versions, see below)
//  344..407  9 x double  the site's ag [g] at TR 30..2475 (for display)
//  416..479  9 x double  the site's F0
//  488..551  9 x double  the site's Tc* [s]
//  876     4 x double  CC of each limit state
//  2992    double   action factor applied (ActionPercent / 100, or 1)
//  908     text     a one-line description of the site and its cell
//
// A record whose tag is not RecordTag (a legacy record converted, or one
// written by an older library) is located from the two doubles after the
// site name (264 and 272 here, 260 and 268 in the legacy layout) when one of
// them lies in Italy's latitude range (35..48) and the other in its longitude
// range (6..19); the two ranges do not overlap, so their order does not matter.

#include <cstddef>
#include <cstdint>

namespace hazard::fields
{

inline constexpr std::int32_t RecordTag = 20080114;

inline constexpr std::size_t SiteKind = 0;
inline constexpr std::size_t IslandGroup = 4;
inline constexpr std::size_t Tag = 304;
inline constexpr std::size_t LatMicro = 308;
inline constexpr std::size_t LonMicro = 312;
inline constexpr std::size_t SoilIndex = 316;
inline constexpr std::size_t TopoIndex = 320;
inline constexpr std::size_t LatDegrees = 264;
inline constexpr std::size_t LonDegrees = 272;
inline constexpr std::size_t CurveAg = 344;
inline constexpr std::size_t CurveF0 = 416;
inline constexpr std::size_t CurveTc = 488;
inline constexpr std::size_t RowCC = 876;
inline constexpr std::size_t ActionFactor = 2992;

inline constexpr std::size_t LegacyFirstDouble = 260;
inline constexpr std::size_t LegacySecondDouble = 268;

inline constexpr std::int32_t KindNone = 0;
inline constexpr std::int32_t KindGrid = 1;
inline constexpr std::int32_t KindIsland = 2;

} // namespace hazard::fields
