/*
 * Records scene calls so that a test can count solids by material. SetMaterial extends a history,
 * and Strip and ClosedCylinder store its latest name with their geometry, so a material must be
 * set before the shapes it covers. Lines carry their own colour and ignore the material.
 */
#pragma once
// A scene sink that keeps every call, for the 3-D drawing tests.

#include "view/SceneSink.h"

#include <string>
#include <vector>

namespace viewtest
{

class RecordingSink : public view::SceneSink
{
  public:
    struct StripCall {
        std::string Material;
        view::QuadStrip Strip;
    };
    struct LineCall {
        view::Vec3 A, B;
        view::Rgba Colour;
        int Style;
    };
    struct CylinderCall {
        std::string Material;
        view::Vec3 Start;
        float Length, Diameter;
    };
    std::vector<std::string> Materials; // every SetMaterial, in order
    std::vector<StripCall> Strips;
    std::vector<LineCall> Lines;
    std::vector<CylinderCall> Cylinders;

    void SetMaterial(std::string_view name, float) override { Materials.emplace_back(name); }
    void Strip(const view::QuadStrip &strip) override { Strips.push_back({Current(), strip}); }
    void Line(const view::Vec3 &a, const view::Vec3 &b, const view::Rgba &c, int style) override
    {
        Lines.push_back({a, b, c, style});
    }
    void ClosedCylinder(const view::Vec3 &start, float length, float diameter) override
    {
        Cylinders.push_back({Current(), start, length, diameter});
    }
    // Boxes and blocks are two strips each.
    std::size_t Solids() const { return Strips.size() / 2; }
    // Counts matching strips first and halves once, so a solid's two strips need not be adjacent.
    // The division drops an odd strip: 5 strips give 2.
    std::size_t SolidsOf(const std::string &material) const
    {
        std::size_t n = 0;
        for (const auto &s : Strips)
            n += s.Material == material;
        return n / 2;
    }

  private:
    // The empty check guards back(), which is undefined on an empty vector; shapes drawn before
    // any SetMaterial get an empty name.
    std::string Current() const { return Materials.empty() ? std::string() : Materials.back(); }
};

} // namespace viewtest
