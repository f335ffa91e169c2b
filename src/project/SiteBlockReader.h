#pragma once
// The site block of a project file (section 17): the whole site hazard
// record of the confirmed NTC input, or the older record in files up to
// version 48 and in the old format.

#include "project/ProjectGrammar.h"
#include "seismic/SeismicRecords.h"

namespace project
{

// The 32 lines of version 56 (fullLayout) or the 28 of versions 49 to 54,
// which lack the 128 bytes at 3648..3775: those keep what the record held.
void ReadSiteBlock(ProjectItemReader &in, hazard::SiteHazardRecord &record, bool fullLayout);

// The older record in the item sequence of the seismic defaults file.
void ReadLegacySiteBlock(ProjectItemReader &in, hazard::LegacySiteRecord &record);

// The six spectral values ag, F0, S, TB, TC, TD of one limit state, in the
// order both file layouts store them.
void ReadSpectralRow(ProjectItemReader &in, seismic::LimitStateParams &row);

// The local-response flag of the NTC input and the six fit values (S, TB, TC
// of SLV, then of SLD), in the order both file layouts store them.
void ReadRslFit(ProjectItemReader &in, seismic::SeismicState &state);

// Rebuilds the current-layout record of a block from its older one, through
// the hazard library, and completes its S, TB and TC rows for the block's
// subsoil and topography categories.
void ConvertLegacySite(seismic::NtcSeismicBlock &block);

} // namespace project
