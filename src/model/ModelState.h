#pragma once
// The process-wide state of the wall model and of the archives, grouped by
// owner. The application holds one live instance of each; core routines take
// the groups they read and write as parameters, so tests build their own.

#include "model/Records.h"

namespace model {

struct WallModel {
    // Bottom-up; element PanelCount is the top sentinel (base at the top of
    // the wall, height 0), so the vector holds PanelCount + 1 elements.
    std::vector<StoreyPanel> StoreyPanels{StoreyPanel{}};
    std::int16_t PanelCount = 0;
    StoreyPanel GablePanel; // its Ties/TieCount are the gable ties
    std::int16_t RoofKind = 0; // 0 none, 1 pitched roof, 2 gable
    // Vertical strips between side walls, built by the pre-processing.
    std::vector<StoreyPanel> BendingStrips;
    std::int16_t StripCount = 0;
    // Empty or one element: the panel being edited in an edit mode.
    std::vector<StoreyPanel> PanelWorkingCopy;
    std::int16_t EditedPanelIndex = 0; // PanelCount designates the gable
};

// The four element archives. Each vector holds count + 1 elements: the
// records in use, then the spare (for openings loaded from file, a copy of
// the generic opening with Id count + 1; elsewhere a zero record).
struct ArchiveSet {
    std::vector<MasonryMaterial> MasonryArchive{MasonryMaterial{}};
    std::int16_t MasonryArchiveCount = 0;
    std::vector<TieType> TieArchive{TieType{}};
    std::int16_t TieArchiveCount = 0;
    std::vector<SlabType> SlabArchive{SlabType{}};
    std::int16_t SlabArchiveCount = 0;
    std::vector<OpeningType> OpeningArchive{OpeningType{}};
    std::int16_t OpeningArchiveCount = 0;
};

enum ArchiveKind : std::int16_t {
    ArchiveNone = 0,
    ArchiveMasonry = 1,
    ArchiveTies = 2,
    ArchiveSlabs = 3,
    ArchiveOpenings = 4,
};

} // namespace model
