#pragma once
// The results window's arithmetic, kept apart from its widgets: the layout
// of its frames in twips, the stepping between mechanisms with the enabling
// of the previous and next commands, and the caption of the mechanism on
// show. The window is kept inside the screen's work area as every window is
// (model/gui/ScreenFit.h).

#include "texts/UiTexts.h"

#include <cstdint>
#include <string>

namespace results
{

struct TwipsRect {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    double Bottom() const { return Top + Height; }
    double Right() const { return Left + Width; }
};

// The controls of the window. Frames are placed in the window's client
// area, the pictures, radio buttons and grids inside their frames.
struct ResultFormLayout {
    TwipsRect Frame1;   // the linear check grid
    TwipsRect Frame5;   // the non-linear check grid
    TwipsRect Frame6;   // the 3-D picture
    TwipsRect Frame4;   // the chart and its two limit-state buttons
    TwipsRect Picture2; // in Frame4: the capacity-demand chart
    TwipsRect CmdSlv, CmdSlc;
    TwipsRect Picture1; // in Frame6: the 3-D picture
    TwipsRect Grid1, Grid2;
    double Grid1Column = 0, Grid2Column = 0; // width of each of the two columns
};

// The layout for the room the toolbar leaves: left, top, right and bottom of
// the free client area in twips. The two grids and the 3-D picture stand
// side by side along the top, the chart frame under the grids, the bottoms
// of the chart frame and of the 3-D frame 200 twips above the bottom; the
// limit-state buttons stay inside the chart frame. Sizes that would come out
// negative in a very small window are 0.
ResultFormLayout LayOutResultForm(double left, double top, double right, double bottom);

// The mechanism after the previous (step -1) or next (+1) command, kept
// within 0..count - 1; -1 when there is none.
std::int16_t StepMechanism(std::int16_t current, int step, int count);
// Previous is enabled away from the first mechanism, next away from the last.
struct MechanismSteps {
    bool Previous = false, Next = false;
};
MechanismSteps StepsEnabled(int current, int count);

// "Cinematismo n° 3: Cinematismo a quota sopraelevata": the number from 1
// and the level of the mechanism (PsiZ exactly 0 is at ground level). With
// index -1 (no mechanism on show) the lead text alone.
std::string MechanismCaption(const texts::UiTexts &texts, int index, float psiZ);

} // namespace results
