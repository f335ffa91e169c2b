/*
 * Takes the place of a real canvas: drawing code calls the view::Canvas2D overrides, which append
 * their arguments to public lists, and a test reads the lists afterwards. Each kind of shape has
 * its own list, so order is kept within a kind but not between kinds. Nothing is ever cleared, so
 * two drawings on one canvas add up.
 */
#pragma once
// A 2-D canvas that keeps every call, for the drawing tests. Texts are
// measured 6 pixels a character and 12 high.

#include "view/Canvas2D.h"

#include <string>
#include <vector>

namespace viewtest
{

class RecordingCanvas : public view::Canvas2D
{
  public:
    struct TextCall {
        float X, Y;
        std::string Text;
    };
    struct RectCall {
        float X1, Y1, X2, Y2;
        view::Rgb Outline, Fill;
        int Pen;
        // The corners may come in either order: X1 = 10 and X2 = 4 still give 6.
        float Width() const { return X2 > X1 ? X2 - X1 : X1 - X2; }
        float Height() const { return Y2 > Y1 ? Y2 - Y1 : Y1 - Y2; }
    };
    struct ShapeCall {
        std::vector<view::Point2> Points;
        view::Rgb Fill;
    };
    struct CircleCall {
        float Cx, Cy, R;
        view::Rgb Fill;
    };
    float W, H;
    std::vector<TextCall> Texts;
    std::vector<RectCall> Rects;
    std::vector<ShapeCall> Polygons;
    std::vector<CircleCall> Circles;
    // Lines are only counted; their ends, colour and pen are dropped.
    int Lines = 0;

    RecordingCanvas(float w, float h) : W(w), H(h) {}
    float Width() const override { return W; }
    float Height() const override { return H; }
    float TextWidth(std::string_view t) override { return 6.0f * static_cast<float>(t.size()); }
    float TextHeight(std::string_view) override { return 12; }
    void Text(float x, float y, std::string_view t) override
    {
        // Copies the characters, as a string_view may not outlive the call.
        Texts.push_back({x, y, std::string(t)});
    }
    void Line(float, float, float, float, view::Rgb, int) override { ++Lines; }
    void Rect(float x1, float y1, float x2, float y2, view::Rgb outline, view::Rgb fill,
              int pen) override
    {
        Rects.push_back({x1, y1, x2, y2, outline, fill, pen});
    }
    void Polygon(std::span<const view::Point2> points, view::Rgb fill, int) override
    {
        // The span's points are copied for the same reason; the pen is not kept.
        Polygons.push_back({{points.begin(), points.end()}, fill});
    }
    void Circle(float cx, float cy, float r, view::Rgb fill, int) override
    {
        Circles.push_back({cx, cy, r, fill});
    }
    // Returns copies in drawing order, empty when no fill matches exactly.
    std::vector<RectCall> RectsFilled(view::Rgb fill) const
    {
        std::vector<RectCall> out;
        for (const auto &r : Rects)
            if (r.Fill == fill)
                out.push_back(r);
        return out;
    }
};

} // namespace viewtest
