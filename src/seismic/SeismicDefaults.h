#pragma once
// Built-in defaults of the seismic input, the optional defaults file
// "sismFE", the use-class mapping and the per-limit-state values of the
// Eurocode 8 block.

#include "seismic/SeismicRecords.h"

#include <cstdint>
#include <string>

namespace model
{
struct WallModel;
}

namespace seismic
{

// Resets NtcInputWork, Ec8InputWork, NtcActive, Ec8Active and
// PeriodCoefficient to the defaults, reads "<programFolder>/Data/recordQVX/
// sismFE" into the legacy site record of NtcInputWork when the file exists,
// recomputes the EC8 per-state values and converts the legacy site record
// into the Hazard record of NtcInputWork through the hazard library.
// The building height is the top of the highest storey panel (1.0 m with no
// panel); with no panel Gamma is 0 and the EC8 T1 is 0.05 s.
void ResetSeismicData(SeismicState &state, const model::WallModel &model,
                      const std::string &programFolder);

// Reads a "sismFE" defaults file into `legacy`: comma- or line-separated
// items in the fixed order of the legacy layout (numbers with "."), the site
// text quoted or bare. Returns false and leaves `legacy` unchanged when the
// file cannot be opened, ends early or holds an item that is not of the
// expected kind (the built-in values then stand).
bool ReadSismFE(const std::string &path, hazard::LegacySiteRecord &legacy);

// The same reading from the file's bytes (Windows-1252 text).
bool ParseSismFE(const std::string &bytes, hazard::LegacySiteRecord &legacy);

// 0 for a use coefficient of exactly 0.7, 1 for 1.0, 2 for 1.5, 3 for 2.0,
// 0 for any other value (the comparison is on the exact 64-bit value).
std::int16_t UseClassIndex(double cu);

// Per-limit-state values of an EC8 block (EN 1998-1 §2.1 and §3.2.1):
// StateAg = ImportanceFactor x AgR x {nu, nu, 1, 1.26} for SLO, SLD, SLV,
// SLC, the spectrum constants copied to every state. Does nothing when the
// block's LimitStateSpectra is non-zero (values kept as typed).
void Ec8StateAccelerations(Ec8SeismicBlock &block);

} // namespace seismic
