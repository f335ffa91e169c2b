/*
 * Two fixed lookups for the 3-D view: a linear search of a constant table from a material name to
 * its colours, and a switch from a line style to an OpenGL stipple. Neither keeps state.
 */
#include "view/Materials.h"

namespace view
{

namespace
{

struct NamedMaterial {
    std::string_view Name;
    MaterialColours Colours;
};

constexpr NamedMaterial Palette[] = {
    {"VERDE", {{0.35f, 0.5f, 0.35f}, {0.18f, 0.39f, 0.18f}, {0.2f, 0.5f, 0.2f}}},
    {"BLU", {{0.35f, 0.35f, 0.5f}, {0.15f, 0.15f, 0.5f}, {0.2f, 0.2f, 0.5f}}},
    {"MURATURA", {{0.46f, 0.38f, 0.33f}, {0.4f, 0.28f, 0.2f}, {0.4f, 0.29f, 0.25f}}},
    {"MURATURA_SEL", {{0.45f, 0.38f, 0.33f}, {0.36f, 0.2f, 0.15f}, {0.4f, 0.29f, 0.25f}}},
    {"TERRENO", {{0.55f, 0.13f, 0.33f}, {0.18f, 0.16f, 0.14f}, {0.4f, 0.29f, 0.25f}}},
    {"ROSSO", {{0.5f, 0.35f, 0.35f}, {0.5f, 0.15f, 0.15f}, {0.5f, 0.2f, 0.2f}}},
    {"GRIGIO", {{0.5f, 0.5f, 0.58f}, {0.2f, 0.2f, 0.2f}, {0.5f, 0.4f, 0.48f}}},
    {"GRIGIO_SEL", {{0.5f, 0.5f, 0.58f}, {0.3f, 0.3f, 0.3f}, {0.5f, 0.4f, 0.48f}}},
    {"GIALLO", {{0.6f, 0.4f, 0.35f}, {0.6f, 0.4f, 0.15f}, {0.6f, 0.4f, 0.2f}}},
    {"PIGNATTA", {{0.6f, 0.38f, 0.33f}, {0.49f, 0.24f, 0.15f}, {0.4f, 0.29f, 0.25f}}},
    {"LEGNO", {{0.6f, 0.38f, 0.33f}, {0.45f, 0.33f, 0.0f}, {0.4f, 0.29f, 0.25f}}},
    {"DEFORMATA", {{0.6f, 0.38f, 0.33f}, {0.59f, 0.41f, 0.31f}, {0.4f, 0.29f, 0.25f}}},
};

} // namespace

MaterialColours MaterialOf(std::string_view name)
{
    for (const NamedMaterial &m : Palette)
        if (m.Name == name)
            return m.Colours;
    // Value-initialised arrays are all zeros, which is how an unknown name comes out black rather
    // than failing.
    return {};
}

std::optional<LineStipple> LineStippleOf(int style)
{
    switch (style) {
    case 0:
        // OpenGL clamps the factor to 256: solid for any line shorter than
        // 3840 pixels.
        return LineStipple{256, 0x7FFF};
    case 1:
        return LineStipple{1, 0x0F0F};
    case 2:
        // OpenGL reads the pattern from the lowest bit and the factor 2 doubles each bit: 0x7272
        // repeats a 2-pixel dot, a 4-pixel gap, a 6-pixel dash and another 4-pixel gap.
        return LineStipple{2, 0x7272};
    case 3:
        return LineStipple{1, 0x3333};
    default:
        return std::nullopt;
    }
}

} // namespace view
