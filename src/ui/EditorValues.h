#pragma once
// What a value committed in one of the wall editor's grids does: it is
// checked, written at once into the model (panel, roof and side-wall grids)
// or into the working copy (opening and tie grids), and the values that
// depend on it follow (base elevations, side-wall wedges, roof thrust,
// masonry strengths). A refused value writes nothing and shows one warning,
// titled "Veltora", in the language of the interface:
//   "Valore non Valido" / "Value not valid"       the text is not a number
//   "Nessuna Parete Selezionata" / "No Wall Selected"  no panel is selected
//   "Posizione non Valida" / "Position not valid" out of range, or an opening
//                                                 or tie would leave its panel
// The caller rebuilds every grid from the model afterwards, so a refused
// value shows the stored one again.
//
// `value` is what the row holds after the typed-text handler: the number
// text, the code of a list choice, "1" or "0" for a check box.

#include <string>

namespace model
{
class UserDialogs;
}

namespace ui
{

struct AppState;

// The panel grid. While an opening or tie mode is active the grid shows the
// working copy's elements and the change goes to EditItemValueChanged.
// Otherwise the panel of the selector's entry is edited: a storey panel, or
// the gable panel itself on the gable entry.
void PanelGridValueChanged(AppState &s, model::UserDialogs &dialogs, int id,
                           const std::string &value);

// An opening row (mode 0) or tie row (mode 1) of the working copy: the value
// is written, the whole copy is checked (every opening and tie inside the
// panel, ties in the upper half of a storey panel or under a gable's roof
// line, no tie inside an opening) and the previous value comes back when the
// check fails. Openings of a user type keep their right edge when the start
// moves and their top when the sill moves.
void EditItemValueChanged(AppState &s, model::UserDialogs &dialogs, int id,
                          const std::string &value);

// The roof grid: roof kind, the gable's slab, loads and shape.
void RoofGridValueChanged(AppState &s, model::UserDialogs &dialogs, int id,
                          const std::string &value);

// The side-wall grid of the panel being edited in the side-wall mode.
void SideWallGridValueChanged(AppState &s, model::UserDialogs &dialogs, int id,
                              const std::string &value);

} // namespace ui
