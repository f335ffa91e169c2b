#pragma once
// The site-hazard companion file (".dxa") written beside every saved project
// while NTC input is confirmed, for use outside the program (the program never
// reads it back). Little-endian, 3,796 bytes, no header:
//   0     3,776  the site record of the confirmed NTC input, byte for byte
//   3776  2 x 3  use class - 1, 0, soil category - 1, 0, topography - 1, 0
//                (six signed 16-bit integers)
//   3788  8      a copy of the 64-bit real at offset 2992 of the site record

#include "seismic/SeismicRecords.h"

#include <string>

namespace pga
{

inline constexpr std::size_t SiteHazardFileSize = 3796;

// The companion path: the project path with the extension of its file name
// replaced by ".dxa" (a dot in a folder name is never touched; a name without
// extension gets ".dxa" appended). It never equals the project path: a project
// that is itself named "*.dxa" gets ".dxa" appended instead.
std::string SiteHazardFilePath(const std::string &projectPath);

// The 3,796 bytes of the companion file for a confirmed NTC input block.
std::string SiteHazardFileBytes(const seismic::NtcSeismicBlock &ntcInput);

struct SiteFileResult {
    bool Ok = true;       // false when the file was due and could not be written
    bool Written = false; // false when NTC input is not confirmed (nothing due)
    std::string Path;
    std::string Error; // why it could not be written, in the language given
};

// Writes the companion of `projectPath` when `seismic.NtcActive` is -1; an
// existing file of that name is replaced whole (through a temporary file and
// a rename, so a failed write keeps the old one). `language` ("ITA" or
// "ENG") is the one of the reason a failure gives.
SiteFileResult SaveSiteHazardFile(const std::string &projectPath,
                                  const seismic::SeismicState &seismic,
                                  const std::string &language);

} // namespace pga
