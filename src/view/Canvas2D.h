#pragma once
// The 2-D drawing surface of the elevation and section drawings, in pixels
// of the target picture (rows grow downward). The program's surface is a
// QImage painted by QPainter (view/gui); tests record the calls.
//
// Conventions every drawing keeps: texts are "Arial" 8 point, black, placed
// by their top-left corner; rectangles are outlined (black unless given)
// and filled solid; polygons and circles are outlined in black and filled
// with the given colour.

#include <cstdint>
#include <span>
#include <string_view>

namespace view
{

struct Rgb {
    std::uint8_t R = 0, G = 0, B = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

struct Point2 {
    float X = 0, Y = 0;
};

class Canvas2D
{
  public:
    virtual ~Canvas2D() = default;
    virtual float Width() const = 0;
    virtual float Height() const = 0;
    virtual float TextWidth(std::string_view text) = 0;
    virtual float TextHeight(std::string_view text) = 0;
    virtual void Text(float x, float y, std::string_view text) = 0;
    // The drawing's title: a text like any other, which a surface may tell
    // apart from the ruler values.
    virtual void Title(float x, float y, std::string_view text) { Text(x, y, text); }
    virtual void Line(float x1, float y1, float x2, float y2, Rgb colour, int penWidth) = 0;
    // Two opposite corners.
    virtual void Rect(float x1, float y1, float x2, float y2, Rgb outline, Rgb fill,
                      int penWidth) = 0;
    // Vertices are whole pixels (rounded to nearest, halves to even),
    // alternate fill rule.
    virtual void Polygon(std::span<const Point2> points, Rgb fill, int penWidth) = 0;
    virtual void Circle(float cx, float cy, float radius, Rgb fill, int penWidth) = 0;
};

} // namespace view
