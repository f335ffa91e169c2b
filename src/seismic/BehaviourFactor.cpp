/*
 * Decides whether a typed q may be stored. The result starts as a refusal, with the value to keep
 * and the general warning, and a rule that fails returns it, so acceptance comes only at the end
 * of a box's branch.
 */
#include "seismic/BehaviourFactor.h"

#include "model/Format.h"
#include "texts/UiTexts.h"

namespace seismic
{

namespace
{

std::string Warning(const texts::UiTexts &texts, std::size_t entry)
{
    return entry < texts.InputWarningTexts.size() ? texts.InputWarningTexts[entry] : std::string();
}

} // namespace

BehaviourFactorCheck CheckBehaviourFactor(BehaviourFactorBox box, std::string_view text,
                                          char separator, float current,
                                          const texts::UiTexts &texts)
{
    const bool sld = box == BehaviourFactorBox::NtcSld || box == BehaviourFactorBox::NtcSldLegacy;
    BehaviourFactorCheck refused;
    refused.Value = sld ? 1.0f : current;
    refused.Message = Warning(texts, 0);

    double typed = 0.0;
    if (!model::ParseTypedNumber(text, separator, typed))
        return refused;
    const float q = static_cast<float>(typed);

    if (box == BehaviourFactorBox::Ec8Slv) {
        // Negated so that a NaN, for which both comparisons are false, is refused as well.
        if (!(q >= 0.0f && q <= 3.0f)) {
            refused.Message = Warning(texts, 2);
            return refused;
        }
        if (!(model::RoundAsShown(q, "0.0000") > 0.0f))
            return refused;
        return {true, q, {}};
    }

    // Italian-code boxes: the field takes the value of the rewritten text.
    if (!(q > 0.0f))
        return refused;
    // Tested on the typed value, before rounding: 1.512 is refused although it would show as 1.51.
    if (box == BehaviourFactorBox::NtcSld && q > 1.51f) // compared in 32-bit floats
        return refused;
    const float stored = model::RoundAsShown(q, "0.00");
    if (!(stored > 0.0f))
        return refused;
    return {true, stored, {}};
}

} // namespace seismic
