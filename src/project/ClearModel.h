#pragma once
// Emptying the model before a project file is read into it.

#include "model/ModelState.h"
#include "model/Session.h"
#include "model/UserDialogs.h"
#include "seismic/SeismicRecords.h"

namespace project
{

// No storey panel, RoofKind 0, no confirmed seismic input and no EC8 building
// height of the user's, archives read again from their files. The gable
// record and the working copy stay.
void ClearModel(model::WallModel &model, model::ArchiveSet &archives,
                seismic::SeismicState &seismic, const model::Session &session,
                model::UserDialogs &dialogs);

// ClearModel without reloading the archives.
void ClearPanels(model::WallModel &model, seismic::SeismicState &seismic);

} // namespace project
