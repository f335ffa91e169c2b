#pragma once
// The wall geometry chapter of the report body and its sections: one per
// storey panel (picture, dimensions, openings, tie-rods, side walls, floor
// slab and top load), the masonry of each panel, and the roof cover.
// Each returns UTF-8 RTF source for the composer.

#include "report/ReportContext.h"

#include <cstdint>
#include <string>

namespace report
{

// "Geometria delle pareti:" with the pictures "$imm02$" (3-D model),
// "$imm03$" (front elevation), "$imm04$" (section), then every storey panel
// bottom-up with its masonry, then the cover when RoofKind > 0. A section
// that cannot be written ends the chapter with "Impossibile Definire
// Geometria"; the text of the complete steps is kept, with the figure
// numbers they took.
std::string WriteWallsGeometry(ReportContext &ctx);

// The section of storey panel `index` (0-based): picture "$immW<index>$" and
// caption, then the panel's data. Advances the figure number by one. Throws
// ReportError for an index outside the storey panels or a list shorter than
// its count.
std::string WriteWallData(ReportContext &ctx, std::int16_t index);

// The masonry properties of storey panel `index`; changes nothing.
std::string WriteWallMasonry(const ReportContext &ctx, std::int16_t index);

// The coefficient of improvement `row` (0..6) for a 1-based masonry type in
// the edition's table: Circolare 617/2009 table C8A.2.2 when edition2008,
// else Circolare 7/2019 table C8.5.II. A type without a column gives 1.
float ImprovementCoefficient(bool edition2008, int row, std::int16_t masonryType);

// The roof cover: for a gable (RoofKind 2) its picture "$immcop$", its
// dimensions, its tie-rods and, after the roof slab, the masonry of the top
// storey panel; for both kinds the roof slab when it has a bearing length.
std::string WriteCoverGeometry(ReportContext &ctx);

} // namespace report
