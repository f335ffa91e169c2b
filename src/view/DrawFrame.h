#pragma once
// Model metres to drawing units: a position u on an axis is drawn at
// (u + that axis's centre offset) x scale, a size at size x scale.

#include "view/ViewCamera.h"

namespace view
{

struct DrawFrame {
    float Scale = 0;
    float CentreX = 0, CentreY = 0, CentreZ = 0;

    static DrawFrame Of(const ViewState &v)
    {
        return {v.ViewScale, v.ViewCentreX, v.ViewCentreY, v.ViewCentreZ};
    }
    float Vx(float x) const { return (x + CentreX) * Scale; }
    float Vy(float y) const { return (y + CentreY) * Scale; }
    float Vz(float z) const { return (z + CentreZ) * Scale; }
    float S(float size) const { return size * Scale; }
};

} // namespace view
