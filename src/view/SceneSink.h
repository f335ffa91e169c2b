#pragma once
// What the 3-D drawers hand to the renderer: named materials, quadrilateral
// strips with one outward normal per vertex pair, stippled lines and closed
// cylinders, all in drawing units (pixels of the picture). The program's
// renderer is OpenGL (view/gui); tests record the calls.

#include <array>
#include <string_view>

namespace view
{

struct Vec3 {
    float X = 0, Y = 0, Z = 0;
};

struct Rgba {
    float R = 0, G = 0, B = 0, A = 1;
};

// Two vertices of a quadrilateral strip with the normal set before them.
// With flat shading a quadrilateral is lit by the normal of its last pair.
struct StripPair {
    Vec3 Normal;
    Vec3 A, B;
};
// A strip of three faces: the first two pairs make the first face.
using QuadStrip = std::array<StripPair, 4>;

class SceneSink
{
  public:
    virtual ~SceneSink() = default;
    // Colour and material of the faces drawn next (palette in Materials.h).
    virtual void SetMaterial(std::string_view name, float alpha) = 0;
    virtual void Strip(const QuadStrip &strip) = 0;
    // style: the stipple of LineStippleOf; a style without one keeps the
    // stipple of the previous line.
    virtual void Line(const Vec3 &a, const Vec3 &b, const Rgba &colour, int style) = 0;
    // A cylinder whose axis runs along +y from start over length, closed by
    // a disk at start; the far end stays open.
    virtual void ClosedCylinder(const Vec3 &start, float length, float diameter) = 0;
};

} // namespace view
