#pragma once
// Default records of the four archives, the self-weight of a slab from its
// joist geometry, and the short labels of slabs and openings.

#include "model/Records.h"

#include <string>
#include <string_view>

namespace model
{

class UserDialogs;

// The generic record each archive falls back on when its file is missing.
MasonryMaterial DefaultMasonry();
TieType DefaultTieType();
SlabType DefaultSlab();
OpeningType DefaultOpeningType();

// Unit weights [kN/m³] of a slab kind: joist and block (1) 24 for concrete
// and 8 for the blocks; timber (2) 8 and 0. Kind 0 is taken as kind 1.
struct SlabUnitWeights {
    float Gamma1 = 0;
    float Gamma2 = 0;
};
SlabUnitWeights UnitWeightsOf(std::int16_t slabKind);

// G1k = ((H - s) bo γ1 + i s γ1 + (H - s)(i - bo) γ2) / i [kN/m²]: the joist
// webs and the topping in γ1, the blocks between the webs in γ2, spread over
// the joist spacing. Leaves G1k unchanged when the spacing is not positive
// (call SlabGeometryDefaults first).
void SlabWeight(SlabType &slab);

// Joist fields that are 0 or negative get H 0.25, s 0.05, i 0.5, bo 0.1 m.
void SlabGeometryDefaults(SlabType &slab);

// For a slab read from a project file: when G1k differs from the weight of
// its geometry, both as the file shows them (three decimals), the slab
// becomes generic (SlabKind 0), its weight being taken as typed; a slab of
// kind 1 or 2 that matches takes the exact weight of its geometry again. A
// G1k of 0 becomes 0.01, a JoistSpacing of 0 becomes 0.5. A result that is
// not finite (absurd geometry) shows "err:" followed by the slab's name and
// leaves the slab as far as it was changed.
void CheckSlabWeight(SlabType &slab, UserDialogs &dialogs);

// Name without leading and trailing blanks.
std::string SlabName(const SlabType &slab);

// The word for a window (kind 0) or a door (any other kind): "Finestra" /
// "Porta" for language "ITA", "Window" / "Door" for "ENG".
std::string OpeningKindText(std::int16_t kind, std::string_view language);
// The same from the words of the text table in force.
std::string OpeningKindText(std::int16_t kind, std::string_view windowWord,
                            std::string_view doorWord);

// OpeningKindText of its kind, ": ", its name.
std::string OpeningLabel(const OpeningType &opening, std::string_view language);
std::string OpeningLabel(const OpeningType &opening, std::string_view windowWord,
                         std::string_view doorWord);

} // namespace model
