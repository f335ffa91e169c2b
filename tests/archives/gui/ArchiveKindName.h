#pragma once
// The name the archive editor tests give an archive kind in their test and
// picture names.

#include "model/ModelState.h"

#include <string>

namespace testsupport
{

inline std::string ArchiveKindName(model::ArchiveKind kind)
{
    switch (kind) {
    case model::ArchiveMasonry:
        return "Masonry";
    case model::ArchiveTies:
        return "Ties";
    case model::ArchiveSlabs:
        return "Slabs";
    default:
        return "Openings";
    }
}

} // namespace testsupport
