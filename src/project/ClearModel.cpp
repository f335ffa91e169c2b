/*
 * Resets the wall to one blank slot with no counted panels and drops the seismic activation and
 * user-height flags; ClearModel then reloads the archives too. Other wall and seismic fields keep
 * their values, so a caller must reset those itself.
 */
#include "project/ClearModel.h"

#include "model/ArchiveFiles.h"

namespace project
{

using namespace model;

void ClearPanels(WallModel &model, seismic::SeismicState &seismic)
{
    model.StoreyPanels.assign(1, StoreyPanel{});
    model.PanelCount = 0;
    model.RoofKind = 0;
    seismic.Ec8Active = 0;
    seismic.NtcActive = 0;
    // A height set for the wall before is not this wall's.
    seismic.Ec8Input.HeightByUser = false;
    seismic.Ec8InputWork.HeightByUser = false;
    seismic.NtcInput.HeightByUser = false;
    seismic.NtcInputWork.HeightByUser = false;
}

void ClearModel(WallModel &model, ArchiveSet &archives, seismic::SeismicState &seismic,
                const Session &session, UserDialogs &dialogs)
{
    ClearPanels(model, seismic);
    LoadArchives(archives, session, dialogs);
}

} // namespace project
