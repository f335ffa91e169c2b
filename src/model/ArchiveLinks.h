#pragma once
// Archive records found by identifier and copied into the model; the
// values derived from archive data (design strengths of the panels'
// masonry, compressive strength used, quasi-permanent slab loads, roof
// thrust). The model never points into an archive: a panel keeps a copy of
// each record it uses, so a project stays complete when the archives change.

#include "model/ModelState.h"
#include "model/Session.h"

namespace model
{

class UserDialogs;

// Index of the first record 0..count-1 of the chosen archive whose Id is
// `id`; 0 (the first record) when none matches or the kind is none.
std::int16_t IndexOfArchiveId(const ArchiveSet &archives, ArchiveKind kind, std::int16_t id);

// Whether a record 0..count-1 of the chosen archive has this Id.
bool ArchiveHasId(const ArchiveSet &archives, ArchiveKind kind, std::int16_t id);

// The last tie type 0..count-1 with this Id, or an empty record.
TieType FindTieTypeById(const ArchiveSet &archives, std::int16_t id);
// The last opening type 0..count with this Id (the spare after the
// records included: the generic opening of new openings), or an empty record.
OpeningType FindOpeningTypeById(const ArchiveSet &archives, std::int16_t id);

// The mean strengths of every masonry record and the strengths the analysis
// uses: FmUsed, Tau0Used = FMin, Tau0Min at LC1, the means otherwise.
void UpdateMasonryMeans(ArchiveSet &archives);

// QuasiPermanentLoad = G1k + G2k + ψ2 Qk [kN/m²] of every slab record
// (NTC 2018 §2.5.3, quasi-permanent combination).
void UpdateSlabLoads(ArchiveSet &archives);

// fd = f / (γM FC) × correction coefficient [kN/m²] of the panel's masonry
// copy: Fcd from FmUsed, Fvd from Tau0Used. Both 0 when γM FC is 0.
void UpdateDesignStrengths(StoreyPanel &panel);

// Brings the panels' masonry copies and design strengths up to date:
// each storey panel takes the archive record with its MasonryId. A panel
// whose MasonryId is not in the archive keeps its own copy and identifier
// (it never silently changes material); one with MasonryId 0 (unset) and no
// such record takes the first record. The gable takes the top panel's
// MasonryId, and with RoofKind 2 its masonry. An empty masonry archive is
// reloaded from the files first; if it is still empty it gets the default
// record.
void RefreshMasonry(WallModel &model, ArchiveSet &archives, const Session &session,
                    UserDialogs &dialogs);

// Copies again every archive record the model uses, by the Id held in the
// model's copy (an Id no longer in the archive links the first record).
// Positions, ties' results, MasonryId, Fcd and Fvd are kept. With RoofKind
// 2 and no storey panel the gable's masonry is relinked by its own Id.
void RelinkArchives(WallModel &model, const ArchiveSet &archives);

// HalfFloorLength × QuasiPermanentLoad of its slab × sin(RoofAngle) × width [kN].
float CalcRoofThrust(const StoreyPanel &roof, float width);

} // namespace model
