#pragma once
// The report's pictures. Chapters write a placeholder where each figure
// belongs; once the body is composed every picture is drawn on the spot and
// put, as an embedded PNG, where its placeholder stood (its first, exact,
// case-sensitive occurrence in the RTF). The closing "$" keeps numbered
// placeholders apart ("$immW1$" is not inside "$immW12$").
//
//   placeholder           picture                                 size (twips)
//   "$imm01$"             SLD and SLV design spectra              4800 x 3500
//   "$imm02$"             3-D view of the wall, azimuth 0         6700 x 8650
//   "$imm03$" "$imm04$"   front elevation, side section           6700 x 8650
//   "$immW"k"$"           single-panel view of storey panel k     6700 x 3650
//   "$immcop$"            the gable (RoofKind 2)                  6700 x 3650
//   "$immCin"k"$"         3-D view of mechanism k                 6700 x 8650
//   "§"                   PGA diagram, Eurocode 8                 4800 x 3500
//   "$immPGA"s"$"         PGA bar chart of limit state s          4800 x 3500
//   "$immTR"s"$"          return-period bar chart of state s      4800 x 3500
//                         (both shown at 4700 x 3427, side by side)
//   "$immADRSV"k"$"/"C"   capacity curve of k, SLV / SLC demand   6700 x 3650
// s is "SLO", "SLD", "SLV", "SLC", "SLVNL", "SLCNL".

#include "report/ReportContext.h"

#include <string>
#include <vector>

namespace report
{

enum class PictureKind {
    Spectrum,
    WallModel3D,
    FrontElevation,
    SideSection,
    PanelView,   // Index: storey panel
    GableView,   // Index: PanelCount
    Mechanism3D, // Index: mechanism
    PgaDiagramEc8,
    PgaChart,    // Index: limit state 0..5
    TrChart,     // Index: limit state 0..5
    CapacitySlv, // Index: mechanism
    CapacitySlc, // Index: mechanism
};

struct PictureSlot {
    std::string Placeholder; // Windows-1252 bytes, as in the body
    PictureKind Kind;
    int Index = 0;
    int WidthTwips = 0, HeightTwips = 0; // the surface drawn on
    // The size shown in the document when it differs from the surface (0:
    // the surface's): the PGA and return-period charts of a limit state share
    // one line, each within half the text width.
    int PlacedWidthTwips = 0, PlacedHeightTwips = 0;
};

// The limit-state names of the PGA placeholders, by index 0..5.
const char *PgaStateName(int state);

// Every picture of the report in the order it is drawn, under the same
// conditions under which the chapters write their placeholders.
std::vector<PictureSlot> ReportPictureSlots(const ReportContext &ctx);

// A drawn picture: PNG bytes and their size in pixels.
struct ReportPicture {
    std::string Png;
    int WidthPx = 0, HeightPx = 0;
};

// Who draws the pictures (the windows layer, or a test). Draw returns false
// when it cannot draw that picture (its placeholder then stays); an
// exception is reported as "Impossibile Inserire Immagine" (3-D views:
// "Impossibile Inserire Immagine 3D") and the next picture follows.
class ReportPictureSource
{
  public:
    virtual ~ReportPictureSource() = default;
    virtual bool Draw(const PictureSlot &slot, ReportPicture &picture) = 0;
};

// The RTF group of an embedded PNG shown at widthTwips x heightTwips.
std::string RtfPicture(const ReportPicture &picture, int widthTwips, int heightTwips);

// Draws every slot and puts it at its placeholder in `rtf`. Returns how many
// pictures were put in.
int InsertReportImages(std::string &rtf, const std::vector<PictureSlot> &slots,
                       ReportPictureSource &source, model::UserDialogs &dialogs);

// Removes the placeholders still in `rtf` (pictures that could not be
// drawn), so that no placeholder text reaches a saved file.
void RemovePlaceholders(std::string &rtf, const std::vector<PictureSlot> &slots);

} // namespace report
