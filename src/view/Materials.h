#pragma once
// The named material palette of the 3-D view and the line stipples.

#include <array>
#include <optional>
#include <string_view>

namespace view
{

// Ambient and specular go to the front faces' material; Colour is the
// current colour, which drives ambient and diffuse through the colour
// material. The caller's alpha is the fourth component of all three.
struct MaterialColours {
    std::array<float, 3> Ambient{};
    std::array<float, 3> Colour{};
    std::array<float, 3> Specular{};
};

// "VERDE", "BLU", "MURATURA", "MURATURA_SEL", "TERRENO", "ROSSO", "GRIGIO",
// "GRIGIO_SEL", "GIALLO", "PIGNATTA", "LEGNO", "DEFORMATA", matched exactly;
// any other name is black.
MaterialColours MaterialOf(std::string_view name);

// Line-stipple factor and 16-bit pattern of a line style: 0 solid, 1 dashes
// of 4 pixels, 2 dash-dot, 3 dots of 2 pixels. Other styles have none: the
// stipple is left as it was.
struct LineStipple {
    int Factor = 1;
    unsigned short Pattern = 0xFFFF;
};
std::optional<LineStipple> LineStippleOf(int style);

} // namespace view
