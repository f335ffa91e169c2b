#pragma once
// Shared by the hazard tests: the real data files, loaded once.

#include "hazard/HazardLibrary.h"

namespace hazard::test
{

inline const HazardLibrary &RealLibrary()
{
    static HazardLibrary *library = [] {
        auto *lib = new HazardLibrary;
        lib->Load(VELTORA_HAZARD_SOURCE_DIR);
        return lib;
    }();
    return *library;
}

} // namespace hazard::test
