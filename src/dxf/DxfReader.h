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
// so it lies where the drawing shows it. Files of AutoCAD 2007 and later
// (AC1021 up) are UTF-8, older ones Windows-1252.
//
// Coordinates are read as 64-bit numbers and kept so: surveyed drawings
// stand in national-grid coordinates (north about 4,600,000 m in Italy),
// where a 32-bit float keeps no better than half a metre. A drawing whose
// $INSUNITS says millimetres (4), centimetres (5) or decimetres (14) is
// converted to metres; any other unit, or none, is taken as metres, as the
// facade is drawn. Each coordinate is then rounded to three decimals (mm).
// The layer selection (DxfLayers.h) takes the drawing's own origin off
// before the model's 32-bit values are made.
//
// Layer names are one name whatever the case of their letters, as CAD
// programs hold them: ASCII letters and the letters of Windows-1252 (à/À,
// é/É, š/Š, œ/Œ, ž/Ž, ÿ/Ÿ ...). A layer table that lists "muri" and "MURI"
// gives one layer, under the spelling met first. A polyline on a layer the
// table lacks (DXF allows it) adds that layer after the table's, so every
// polyline can be chosen.
//
// A polyline that cannot stand for a wall or an opening is passed over and
// named in the message (its line and layer): one with more vertices than
// MaxDxfVertices, a coordinate that is not a finite number, an X or a Y
// beyond MaxDxfCoordinate from the drawing's zero, or a width or height
// beyond the largest panel of the value-range table (model/ValueRanges.h).
// So no value that overflows, or that the analysis would refuse, reaches
// the model from a drawing.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace dxf
{

// The most vertices a polyline may have: its count is a 16-bit number.
inline constexpr int MaxDxfVertices = std::numeric_limits<std::int16_t>::max();

// The farthest a coordinate may lie from the drawing's zero, in metres. No
// survey grid comes near it, and there a 64-bit number still holds better
// than a thousandth of a millimetre; far beyond it (about 1e13 m) it no
// longer holds the millimetre the drawing is read to.
inline constexpr double MaxDxfCoordinate = 1e9;

// A point as drawn, in metres, rounded to three decimals.
struct DxfVertex {
    double X = 0;
    double Y = 0;
};

// One LWPOLYLINE. The extents are set by CalcPolylineExtents, in metres
// from the origin it is given.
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
    XTooFar,          // a polyline on layer Item with an X of Value beyond ±Limit: skipped
    YTooFar,          // the same for a Y
    TooWide,          // a polyline on layer Item Value wide (> Limit): skipped
    TooHigh,          // a polyline on layer Item Value high (> Limit): skipped
    // Set by the layer selection: a polyline on layer Item with an X (a Y)
    // of Value from the lowest corner of the walls, beyond ±Limit: skipped.
    XOutOfRange,
    YOutOfRange,
};

struct DxfProblem {
    DxfFault Fault = DxfFault::NotDxf;
    int Line = 0; // 1-based
    std::string Item;
    double Value = 0; // the count or the length at fault
    double Limit = 0; // the most allowed
};

struct DxfDrawing {
    // Layer table order, then the layers of polylines the table lacks, in
    // file order.
    std::vector<std::string> LayerNames;
    std::vector<DxfPolyline> Polylines; // file order, extents not yet set
    std::vector<DxfProblem> Skipped;    // polylines passed over, with why
    int OldPolylineCount = 0;           // POLYLINE entities, which are not read
    int Units = 0;                      // $INSUNITS as the header gives it (0: none)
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

// The lines of a message that lists skipped polylines, below its first
// line `heading`: at most ten, then "...".
std::string SkippedPolylinesText(std::string heading, const std::vector<DxfProblem> &skipped,
                                 const std::string &language);

// What the reader made of the drawing's unit, when it converted the
// lengths to metres ("ENG" or Italian); empty for a drawing in metres.
std::string DxfUnitsNote(const DxfDrawing &drawing, const std::string &language);

// Sets MinX, MinY, SizeX and SizeY of each polyline from its vertices less
// `origin`, then orders the list by MinY, polylines of equal MinY keeping
// their order. Each vertex less the origin is taken in 64 bits and made a
// 32-bit value rounded to three decimals; the extents are then 32-bit
// arithmetic, so a drawing gives the same sizes wherever it is placed. A
// polyline without vertices gets zeros.
void CalcPolylineExtents(std::vector<DxfPolyline> &polylines, const DxfVertex &origin = {});

// Text from the drawing as a message may quote it: control characters
// become "?", and a text longer than 80 characters is cut with "...".
std::string QuotedDrawingText(std::string_view text);

// A UTF-8 layer name as layer names are compared: the letters of ASCII and
// of Windows-1252 in lower case (× and ÷ are no letters); a malformed UTF-8
// byte stands for itself, apart from every character. Two names are one
// layer when their folded names are equal.
std::u32string FoldedLayerName(std::string_view name);

} // namespace dxf
