#pragma once
// Validation of a typed behaviour factor q. Every spectrum and demand divides
// by q, so a q that is 0 or that the box's pattern shows as 0 (0.001 shown
// as "0.00") is refused here, at input, and never stored.

#include <string>
#include <string_view>

namespace texts
{
struct UiTexts;
}

namespace seismic
{

enum class BehaviourFactorBox {
    NtcSlv,       // q SLV of the Italian-code windows, pattern "0.00", q > 0
    NtcSld,       // q SLD of the 2018 window, pattern "0.00", 0 < q <= 1.51
    NtcSldLegacy, // q SLD of the 2008 window for old projects, pattern "0.00", q > 0
    Ec8Slv,       // q SLV of the EC8 window, range 0..3 (shown "0.0000"), q > 0
};

struct BehaviourFactorCheck {
    bool Accepted = false;
    // Accepted: the value to store (for the Italian-code boxes the typed
    // value rounded to two decimals, as the box shows it). Refused: the value
    // the field keeps, which is `current`, or 1 for the q SLD boxes.
    float Value = 0.0f;
    // Refused: the warning to show, from the input-warning texts:
    // "Valore non Valido" / "Value not valid", or for a number outside the
    // EC8 range "Posizione non Valida" / "Position not valid".
    std::string Message;
};

// text: as typed, with "." or "," as decimal separator (separator: the
// user's); current: the field's value before the input.
BehaviourFactorCheck CheckBehaviourFactor(BehaviourFactorBox box, std::string_view text,
                                          char separator, float current,
                                          const texts::UiTexts &texts);

} // namespace seismic
