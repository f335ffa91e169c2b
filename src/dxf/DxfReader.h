#pragma once
// Reading the facade drawn in a DXF file: the layer names of its layer table
// and every 2-D polyline of its ENTITIES section with its layer and
// vertices, an LWPOLYLINE or the old-style POLYLINE of DXF R12 and earlier.
//
// A text DXF file is a sequence of pairs of lines: a group code (an integer,
// possibly padded with blanks) and its value. Lines end in LF, CR LF or CR
// alone; a UTF-8 byte-order mark before the first line is passed over;
// numbers carry "." whatever the user's locale. The reader goes by the codes,
// never by line positions, so the optional groups that CAD programs write
// (handle 5, owner 330, subclass markers 100, extension dictionaries 102,
// elevation 38, thickness 39, widths 40/41/43, bulges 42, extrusion
// 210..230) may stand in any order or be missing.
//
//   section   (0 SECTION) (2 name) ... (0 ENDSEC); the file ends at (0 EOF)
//   TABLES    (0 TABLE) (2 LAYER) ... (0 LAYER) (2 layer name) ... (0 ENDTAB)
//   ENTITIES  (0 LWPOLYLINE) (8 layer) (10 x) (20 y) (10 x) (20 y) ...
//             (0 POLYLINE) (8 layer) (70 flags) (0 VERTEX) (10 x) (20 y)
//             (70 vertex flags) (0 VERTEX) ... (0 SEQEND)
//
// Both kinds give the same polylines, so a drawing saved as R12 reads as
// the same drawing saved as R2000. A POLYLINE's own point (10, 20) only
// carries its elevation; a polyline ends at SEQEND, or at the next entity
// when SEQEND is missing. A POLYLINE whose flags make it a 3-D polyline or
// a mesh (8, 16, 64) is passed over and counted, a VERTEX that is a
// spline's frame control point (16) is no point of the drawn line. The
// closed flag (1) changes nothing: a bounding box is the same either way.
//
// Only the ENTITIES section makes polylines: a polyline inside a block
// definition stands at the block's own coordinates. A polyline drawn with
// the extrusion (0, 0, -1) (mirrored by the CAD program) has its X negated,
// so it lies where the drawing shows it. Files of AutoCAD 2007 and later
// (AC1021 up) are UTF-8, older ones Windows-1252; a file that begins with a
// byte-order mark is UTF-8 whatever its version.
//
// Coordinates are read as 64-bit numbers, as drawn, and kept so: surveyed
// drawings stand in national-grid coordinates (north about 4,600,000 m in
// Italy), where a 32-bit float keeps no better than half a metre. The
// header's $INSUNITS is kept, not applied: the unit is the user's to
// confirm in the layer window, and DrawingInMetres (DxfUnits.h) then
// converts the drawing to metres and holds it to the model's ranges. The
// layer selection (DxfLayers.h) takes the drawing's own origin off before
// the model's 32-bit values are made.
//
// Layer names are one name whatever the case of their letters, as CAD
// programs hold them: ASCII letters and the letters of Windows-1252 (à/À,
// é/É, š/Š, œ/Œ, ž/Ž, ÿ/Ÿ ...). A layer table that lists "muri" and "MURI"
// gives one layer, under the spelling met first. A polyline on a layer the
// table lacks (DXF allows it) adds that layer after the table's, so every
// polyline can be chosen.
//
// A polyline that cannot stand for a wall or an opening whatever its unit
// is passed over and named in the message (its line and layer): one with
// fewer than two vertices or more than MaxDxfVertices, or a coordinate that
// is not a finite number.
//
// A file larger than MaxDxfFileSize is refused before it is read: the whole
// file is held in memory while it is read.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace dxf
{

// The most vertices a polyline may have: its count is a 16-bit number.
inline constexpr int MaxDxfVertices = std::numeric_limits<std::int16_t>::max();

// The largest file read, bytes (256 MB). A facade drawing takes a few
// megabytes and a surveyed building with its surroundings some tens; a file
// many times that size is no drawing of one wall, and reading it whole
// would take the memory of the machine.
inline constexpr std::uintmax_t MaxDxfFileSize = std::uintmax_t{256} * 1024 * 1024;

// A point as drawn, in the drawing's unit; in metres, rounded to three
// decimals, once DrawingInMetres has converted it.
struct DxfVertex {
    double X = 0;
    double Y = 0;
};

// One 2-D polyline. The extents are set by CalcPolylineExtents, in metres
// from the origin it is given, on a drawing in metres.
struct DxfPolyline {
    std::int16_t VertexCount = 0;
    std::vector<DxfVertex> Vertices; // VertexCount elements
    std::string Layer;
    float MinY = 0;
    float SizeY = 0; // highest minus lowest vertex Y
    float SizeX = 0; // highest minus lowest vertex X
    float MinX = 0;
    int Line = 0; // 1-based line of its LWPOLYLINE or POLYLINE in the file
};

enum class DxfFault {
    CannotOpen,       // the file at Item cannot be opened or read: Value is why (errno)
    Binary,           // a binary DXF
    NotDxf,           // Line: a group code expected, Item found
    NotText,          // Line: a group code expected, bytes that are no text found
    Truncated,        // the file ends at Line inside a section or an entity
    NoPolyline,       // no 2-D polyline in the ENTITIES section
    Only3dPolylines,  // none either, but 3-D polylines or meshes
    TooFewVertices,   // a polyline (starting at Line) with fewer than two vertices: skipped
    BadNumber,        // a polyline with Item at Line where a coordinate stands: skipped
    TooManyPolylines, // more than 100,000 polylines: the rest skipped
    TooManyVertices,  // a polyline on layer Item with Value vertices (> Limit): skipped
    // Set by DrawingInMetres, in metres:
    XTooFar, // a polyline on layer Item with an X of Value beyond ±Limit: skipped
    YTooFar, // the same for a Y
    TooWide, // a polyline on layer Item Value wide (> Limit): skipped
    TooHigh, // a polyline on layer Item Value high (> Limit): skipped
    // Set by the layer selection: a polyline on layer Item with an X (a Y)
    // of Value from the lowest corner of the walls, beyond ±Limit: skipped.
    XOutOfRange,
    YOutOfRange,
    // The path Item names no regular file (a folder, a named pipe, which is
    // never opened); Value is its model::PathKind.
    NotAFile,
    // The file at Item is Value bytes, more than Limit (MaxDxfFileSize):
    // not read.
    TooLarge,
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
    int Polyline3dCount = 0;            // 3-D polylines and meshes, which are not read
    int Units = 0;                      // $INSUNITS as the header gives it (0: none), not applied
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
// and the count of 3-D polylines and meshes passed over (empty when nothing
// was skipped or passed over). A drawing whose every polyline was skipped is
// refused with the reason of each.
std::string DxfReadMessage(const DxfReadResult &result, const std::string &language);

// The lines of a message that lists skipped polylines, below its first
// line `heading`: at most ten, then "...".
std::string SkippedPolylinesText(std::string heading, const std::vector<DxfProblem> &skipped,
                                 const std::string &language);

// Sets MinX, MinY, SizeX and SizeY of each polyline from its vertices less
// `origin`, then orders the list by MinY, polylines of equal MinY keeping
// their order. Each vertex less the origin is taken in 64 bits and made a
// 32-bit value rounded to three decimals; the extents are then 32-bit
// arithmetic, so a drawing gives the same sizes wherever it is placed. A
// polyline without vertices gets zeros.
void CalcPolylineExtents(std::vector<DxfPolyline> &polylines, const DxfVertex &origin = {});

// Text from the drawing as a message may quote it: control characters and
// bytes that are not well-formed UTF-8 become "?", and a text longer than
// 80 characters is cut with "...".
std::string QuotedDrawingText(std::string_view text);

// A UTF-8 layer name as layer names are compared: the letters of ASCII and
// of Windows-1252 in lower case (× and ÷ are no letters); a malformed UTF-8
// byte stands for itself, apart from every character. Two names are one
// layer when their folded names are equal.
std::u32string FoldedLayerName(std::string_view name);

} // namespace dxf
