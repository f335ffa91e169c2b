#pragma once
// Shared set-up of the model tests: the shipped archives loaded from the
// program's Data folder, or archives with chosen records.

#include "model/ArchiveFiles.h"
#include "model/ModelState.h"
#include "model/Session.h"
#include "model/UserDialogs.h"

namespace modeltest
{

inline model::Session ShippedSession()
{
    model::Session s;
    s.ProgramFolder = VELTORA_BIN_DIR;
    return s;
}

inline model::ArchiveSet ShippedArchives(const model::Session &session)
{
    model::ArchiveSet a;
    model::ScriptedDialogs dialogs;
    model::LoadArchives(a, session, dialogs);
    return a;
}

// A storey panel at base z with height h and width w.
inline model::StoreyPanel Panel(float z, float h, float w = 5.0f, float t = 0.3f)
{
    model::StoreyPanel p;
    p.BaseZ = z;
    p.Height = h;
    p.Width = w;
    p.Thickness = t;
    return p;
}

// A wall of storey panels of the given heights, bottom-up, with its sentinel.
inline model::WallModel Wall(std::initializer_list<float> heights, float width = 5.0f)
{
    model::WallModel m;
    m.StoreyPanels.clear();
    float z = 0;
    for (float h : heights) {
        m.StoreyPanels.push_back(Panel(z, h, width));
        z += h;
    }
    m.PanelCount = static_cast<std::int16_t>(m.StoreyPanels.size());
    model::StoreyPanel sentinel;
    sentinel.BaseZ = z;
    m.StoreyPanels.push_back(sentinel);
    return m;
}

} // namespace modeltest
