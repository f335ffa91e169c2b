#pragma once
// The unit a facade drawing is taken in, and the drawing converted to
// metres in it.
//
// DXF coordinates carry no unit. The header's $INSUNITS names the one the
// drawing was set up in, but metric CAD templates name millimetres whatever
// the user then draws in, so a facade drawn in metres often says
// millimetres, and one drawn in millimetres may name no unit at all. The
// layer window therefore shows the unit it will use and lets the user
// change it; this file proposes that unit and says why.
//
// The proposal: the header's unit (4 millimetres, 5 centimetres, 14
// decimetres, 1 inches, 2 feet, 21 US survey feet; 6 metres, 0 or no
// $INSUNITS and every other code: metres, the coordinates as drawn), unless
// in it some storey is implausible, under PlausibleStoreyLowest or over
// PlausibleStoreyHighest metres high, while in another unit every storey is
// plausible: then that unit. Under a header that names inches or feet the
// other of the two is tried first (a drawing set up in feet is often drawn
// in inches), then metres, millimetres (the commonest unit of CAD
// templates) and centimetres; under any other header the three metric
// units alone. The storeys are the polylines on the layers marked as walls;
// while no layer is marked, every polyline of the drawing, so the window
// opens with a proposal a facade drawing bears out. A storey's height is
// the highest minus the lowest Y of its polyline.

#include "dxf/DxfLayers.h"

#include <string>
#include <vector>

namespace dxf
{

// The units the layer window offers. A US survey foot is 1200/3937 m, two
// parts in a million longer than the international foot (0.3048 m).
enum class DxfUnit { Metres, Decimetres, Centimetres, Millimetres, Inches, Feet, SurveyFeet };

// The height range a storey may have, in metres, for the proposal.
inline constexpr double PlausibleStoreyLowest = 1;
inline constexpr double PlausibleStoreyHighest = 20;

// The farthest a coordinate may lie from the drawing's zero, in metres. No
// survey grid comes near it, and there a 64-bit number still holds better
// than a thousandth of a millimetre; far beyond it (about 1e13 m) it no
// longer holds the millimetre the drawing is read to.
inline constexpr double MaxDxfCoordinate = 1e9;

// A length in drawing units, in metres: value times the unit's exact ratio
// (1/1000 for millimetres, 254/10000 for inches, 1200/3937 for US survey
// feet); finite for every finite value.
double InMetres(double value, DxfUnit unit);

// The unit $INSUNITS names: metres when it names none or one that is not
// converted.
DxfUnit HeaderUnit(const DxfDrawing &drawing);

// The units the layer window offers for a drawing, in this order: metres
// (as drawn), centimetres, millimetres, then decimetres when the header
// names them, inches and feet (the US survey foot when the header names it,
// else the international one) when the header names one of the three. So
// the drawing's own unit can always be chosen, and a metric drawing is not
// offered units its user never draws in.
std::vector<DxfUnit> DxfUnitChoices(const DxfDrawing &drawing);

// The entry of a unit in the layer window ("ENG" or Italian): its symbol,
// for metres with "as drawn", for US survey feet with what they are.
std::string DxfUnitChoiceText(DxfUnit unit, const std::string &language);

struct DxfUnitProposal {
    DxfUnit Unit = DxfUnit::Metres;   // proposed
    DxfUnit Header = DxfUnit::Metres; // named by the header
    // Set when the header's unit made some storey implausible and Unit
    // makes every one plausible.
    bool Overrides = false;
    bool FromWalls = false; // judged on the walls marked; false: on every polyline
    int Storeys = 0;        // polylines judged
    // The lowest and the highest storey, in drawing units.
    double Lowest = 0;
    double Highest = 0;
};

// The proposal for a drawing as read (in its own units) and the marks of
// its layers (marks[i] belongs to drawing.LayerNames[i]).
DxfUnitProposal ProposeDxfUnit(const DxfDrawing &drawing, const std::vector<DxfLayerMark> &marks);

// The line below the unit in the layer window ("ENG" or Italian): the unit
// the header names, and, when the proposal overrides it, the storeys'
// heights in both units.
std::string DxfUnitNote(const DxfDrawing &drawing, const DxfUnitProposal &proposal,
                        const std::string &language);

// A drawing as read, in metres: every coordinate converted (InMetres) and
// rounded to three decimals (mm). A polyline that cannot stand for a wall
// or an opening is passed over and named in Skipped with the reader's own,
// in line order: a coordinate beyond MaxDxfCoordinate from the drawing's
// zero, or a width or height beyond the largest panel of the value-range
// table (model/ValueRanges.h). So no value that overflows, or that the
// analysis would refuse, reaches the model from a drawing. Ok while one
// polyline is left; a refused read is returned as it is.
DxfReadResult DrawingInMetres(const DxfReadResult &read, DxfUnit unit);

} // namespace dxf
