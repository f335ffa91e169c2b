#pragma once
// Reading the facade drawn in a DXF file: the layer names of its layer table
// and every LWPOLYLINE of its ENTITIES section with its layer and vertices.
//
// A text DXF file is a sequence of pairs of lines: a group code (an integer,
// possibly padded with blanks) and its value. Lines end in LF or CR LF;
// numbers carry "." whatever the user's locale. The reader goes by the codes,
// never by line positions, so the optional groups that CAD programs write
// (handle 5, owner 330, subclass markers 100, extension dictionaries 102,
// elevation 38, thickness 39, widths 40/41/43, bulges 42, extrusion
// 210..230) may stand in any order or be missing.
//
//   section   (0 SECTION) (2 name) ... (0 ENDSEC); the file ends at (0 EOF)
//   TABLES    (0 TABLE) (2 LAYER) ... (0 LAYER) (2 layer name) ... (0 ENDTAB)
//   ENTITIES  (0 LWPOLYLINE) (8 layer) (10 x) (20 y) (10 x) (20 y) ...
//
// Only the ENTITIES section makes polylines: a polyline inside a block
// definition stands at the block's own coordinates. A polyline drawn with
// the extrusion (0, 0, -1) (mirrored by the CAD program) has its X negated,
// so it lies where the drawing shows it. Vertices are rounded to three
// decimals (mm when the drawing is in metres). Files of AutoCAD 2007 and
// later (AC1021 up) are UTF-8, older ones Windows-1252.
//
// Layer names are one name whatever their case, as CAD programs hold them:
// a layer table that lists "muri" and "MURI" gives one layer, under the
// spelling met first.
//
// A polyline that cannot stand for a wall or an opening is passed over and
// named in the message (its line and layer): one with more vertices than
// MaxDxfVertices, a coordinate that is not a finite number, an X outside
// the range of a panel's offset along the wall, or a width or height beyond
// the largest panel of the value-range table (model/ValueRanges.h). So no
// value that overflows, or that the analysis would refuse, reaches the
// model from a drawing.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace dxf
{

// The most vertices a polyline may have: its count is a 16-bit number.
inline constexpr int MaxDxfVertices = std::numeric_limits<std::int16_t>::max();

struct DxfVertex {
    float X = 0;
    float Y = 0;
};

// One LWPOLYLINE. The extents are set by CalcPolylineExtents.
struct DxfPolyline {
    std::int16_t VertexCount = 0;
    std::vector<DxfVertex> Vertices; // VertexCount elements
    std::string Layer;
    float MinY = 0;
    float SizeY = 0; // highest minus lowest vertex Y
    float SizeX = 0; // highest minus lowest vertex X
    float MinX = 0;
    int Line = 0; // 1-based line of its LWPOLYLINE in the file
};

enum class DxfFault {
    CannotOpen,       // the file cannot be opened or read
    Binary,           // a binary DXF
    NotDxf,           // Line: a group code expected, Item found
    Truncated,        // the file ends at Line inside a section or an entity
    NoPolyline,       // no LWPOLYLINE in the ENTITIES section
    OnlyOldPolylines, // none either, but old-style POLYLINE entities
    TooFewVertices,   // a polyline (starting at Line) with fewer than two vertices: skipped
    BadNumber,        // a polyline with Item at Line where a coordinate stands: skipped
    TooManyPolylines, // more than 100,000 polylines: the rest skipped
    TooManyVertices,  // a polyline on layer Item with Value vertices (> Limit): skipped
    XOutOfRange,      // a polyline on layer Item with an X of Value beyond ±Limit: skipped
    TooWide,          // a polyline on layer Item Value wide (> Limit): skipped
    TooHigh,          // a polyline on layer Item Value high (> Limit): skipped
};

struct DxfProblem {
    DxfFault Fault = DxfFault::NotDxf;
    int Line = 0; // 1-based
    std::string Item;
    double Value = 0; // the count or the length at fault
    double Limit = 0; // the most allowed
};

struct DxfDrawing {
    std::vector<std::string> LayerNames; // layer table order
    std::vector<DxfPolyline> Polylines;  // file order, extents not yet set
    std::vector<DxfProblem> Skipped;     // polylines passed over, with why
    int OldPolylineCount = 0;            // POLYLINE entities, which are not read
};

// Ok: the drawing holds at least one polyline (Skipped may list others).
// Otherwise Fatal says why the file is refused.
struct DxfReadResult {
    bool Ok = false;
    DxfProblem Fatal;
    DxfDrawing Drawing;
};

// Reads the bytes of a DXF file.
DxfReadResult ReadDxfText(std::string_view bytes);
DxfReadResult ReadDxfFile(const std::string &path);

// One line of a message about a refused file or a skipped polyline, in
// "ITA" or "ENG" (any other language: Italian). Text quoted from the drawing
// is shown with its control characters replaced and cut when very long.
std::string DxfProblemText(const DxfProblem &problem, const std::string &language);

// The message shown after a read: the refusal, or the polylines skipped
// (empty when nothing was skipped). A drawing whose every polyline was
// skipped is refused with the reason of each.
std::string DxfReadMessage(const DxfReadResult &result, const std::string &language);

// Sets MinX, MinY, SizeX and SizeY of each polyline from its vertices (a
// polyline without vertices gets zeros), then orders the list by MinY,
// polylines of equal MinY keeping their order.
void CalcPolylineExtents(std::vector<DxfPolyline> &polylines);

// Text from the drawing as a message may quote it: control characters
// become "?", and a text longer than 80 characters is cut with "...".
std::string QuotedDrawingText(std::string_view text);

// Whether two layer names are the same layer (ASCII letters compared
// without regard to case).
bool SameLayerName(std::string_view a, std::string_view b);

} // namespace dxf
