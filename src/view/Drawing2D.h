#pragma once
// The 2-D drawings of the wall: the front elevation of the whole wall, its
// side section, and the single-panel view (the front elevation of the one
// panel being edited). Each is drawn whole on every call, to the size of the
// canvas, in one scale for both axes.
//
// Frame (all lengths in pixels; 15 twips a pixel; Z the zoom, 1.0):
//   M  = margin / 15 (300 twips: 20 px),   Lm = Z * 700 / 15 (left margin)
//   RH, RV = the extents across and up rounded up to the next half metre
//            (6.0 -> 6.5, 6.3 -> 6.5, 6.5 -> 7.0)
//   the drawing area Dw x Dh fills the width (W - Lm - M) when the wall is
//   relatively wider than the area, else the height (H - 2M)
//   S  = Dw * Z * 0.5 / RH, the ruler step: one division per 0.5 m at Z = 1
//   sc = Dw / RH pixels per metre
// A model point (x, z) is drawn at column Lm + sc (x - X0) and row
// H - M - sc (z - Z0), where (X0, Z0), the origin of the rulers, is (0, 0)
// unless a panel lies left of or below it, or its offsets put the whole
// wall further along (a drawing imported from DXF keeps its coordinates):
// the origin is then the half metre at or below the leftmost (lowest) point
// of the wall, and the extents reach its rightmost (highest) point, so a
// drawing always shows the whole wall whatever the offsets.
// Ruler labels that would run into each other are thinned to round values
// (model/ChartTicks.h).
// A canvas too small for the margins draws nothing but the title: no
// division by zero and no endless ruler.

#include "model/ModelState.h"
#include "view/Canvas2D.h"

#include <span>
#include <string>

namespace view
{

struct Frame2D {
    bool Ok = false; // false: the canvas has no room for a drawing area
    float W = 0, H = 0, M = 0, Lm = 0;
    float RH = 0, RV = 0;
    float Dw = 0, Dh = 0;
    float S = 0;  // ruler step
    float Sc = 0; // pixels per metre
    int NH = 0, NV = 0;
    float X0 = 0, Z0 = 0; // model values at the rulers' origin
    float Column(float x) const { return Lm + Sc * (x - X0); }
    float Row(float z) const { return H - M - Sc * (z - Z0); }
};

// An extent rounded up to the next half metre.
float RoundUpToHalfMetre(float extent);

Frame2D FrameFor(float width, float height, float extentAcross, float extentUp, double zoom,
                 float marginTwips = 300);

enum class Drawing2DKind { Front = 0, Side = 1, FrameOnly = 2 };

struct Drawing2DInput {
    const model::WallModel &Wall; // the gable and roof kind; the storeys of the side section
    // The elements drawn: the storey panels, or the one panel being edited.
    std::span<const model::StoreyPanel> Panels;
    bool SinglePanel = false;
    int SelectedPanel = -1; // the panel selector's level: -1 none, k storey k
    int SelectedOpening = -1;
    int SelectedTie = -1;
    std::string Title{};
    char DecimalSeparator = '.'; // of the ruler values
    double Zoom = 1.0;
};

// The frame, the rulers and the title, then the drawing of the kind. False
// when the canvas was too small for the drawing area or a model value was
// not a finite number (the drawing stops where it was). The extents run from
// the origin (originAcross, originUp).
bool DrawPanels2D(Canvas2D &canvas, Drawing2DKind kind, const Drawing2DInput &input,
                  float extentAcross, float extentUp, float originAcross = 0, float originUp = 0);

// What a drawing covers in model metres, across and up: the front
// elevation's panels with the gable or roof above the top one (kind Front),
// or the side section's wall sections, floors, tie bars and gable or roof
// (kind Side).
struct Span2D {
    float Left = 0, Right = 0, Bottom = 0, Top = 0;
};
Span2D DrawingSpan(Drawing2DKind kind, const Drawing2DInput &input);

// The wall on a frame whose rulers and title are drawn: every panel with its
// openings, ring beam and tie plates, and (not in the single-panel view) the
// gable or the pitched roof; or the section across the wall with its floors,
// ring beams, tie plates and bars and the gable or roof above.
void DrawFrontElevation(Canvas2D &canvas, const Frame2D &frame, const Drawing2DInput &input);
void DrawSideSection(Canvas2D &canvas, const Frame2D &frame, const Drawing2DInput &input);

// The three views as the program shows them: mode 0 the front elevation
// (extents: width and height of the wall, reaching every panel whatever its
// offsets), 1 the side section (depth and height, the same), 2 the single
// panel held in input.Panels[0] drawn at its own width
// and height from the left edge of the area whatever its x offset.
bool DrawView2D(Canvas2D &canvas, int mode, const Drawing2DInput &input);

// Colours of the drawings.
namespace colours2d
{
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb Masonry{172, 123, 79};
inline constexpr Rgb Selected{231, 37, 18};
inline constexpr Rgb SelectedTriangle{255, 0, 0};
inline constexpr Rgb Opening{255, 255, 255};
inline constexpr Rgb TieToDesign{40, 114, 51};
inline constexpr Rgb Tie{0, 0, 255};
inline constexpr Rgb LightGrey{176, 176, 176};
inline constexpr Rgb DarkGrey{128, 128, 128};
inline constexpr Rgb Wood{161, 63, 0};
inline constexpr Rgb Blocks{188, 70, 6};
inline constexpr Rgb TieBar{0, 0, 128};
} // namespace colours2d

} // namespace view
