#pragma once
// How a read project links the archive records back into the model: the
// file stores only identifiers, and the model keeps whole copies.

#include "model/ModelState.h"
#include "seismic/SeismicRecords.h"

namespace project
{

// A copy of the archive record whose Id is `id` (the first of records
// 0..count-1 that has it), or of record 0 when none has it; an archive with
// no record gives its spare element. The lookup is the model's
// model::IndexOfArchiveId; these only copy the record it names. The model's other
// routines do not fit a reader: model::FindTieTypeById and model::FindOpeningTypeById take
// the last match and give an empty record for an unknown Id, and
// model::RelinkArchives relinks only what RoofKind and the counts reach, while a
// file links every record it names as it is read (the gable's slab and
// masonry whatever the roof kind, the gable's ties, the side walls' slabs).
model::SlabType LinkSlab(const model::ArchiveSet &archives, std::int16_t id);
model::MasonryMaterial LinkMasonry(const model::ArchiveSet &archives, std::int16_t id);
model::OpeningType LinkOpening(const model::ArchiveSet &archives, std::int16_t id);
model::TieType LinkTie(const model::ArchiveSet &archives, std::int16_t id);

// The values a masonry record read from a file derives from its knowledge
// level (0..2, checked by the caller): the confidence factor of that level
// (Circolare 2019 Tab. C8.5.IV), the mean strengths and the strengths used (the
// minimum at LC1, the mean otherwise).
void DeriveMasonryStrengths(model::MasonryMaterial &m);

// Side walls of files up to version 49: the panel's legacy code (0 none,
// 1 at its end, 2 at its start, 3 both) and legacy fields become records.
// Any other code builds none and counts as 0.
void BuildSideWallList(model::StoreyPanel &panel);

} // namespace project
