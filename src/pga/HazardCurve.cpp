#include "pga/HazardCurve.h"

#include <limits>

namespace pga
{

float SpectrumAt(float S, float F0, float TB, float TC, float TD, float TE, float TF, float T)
{
    constexpr float Undefined = std::numeric_limits<float>::quiet_NaN();
    if (T < 0.0f)
        return 0.0f;
    if (T < TB) {
        if (F0 == 0.0f)
            return Undefined;
        // TB > T >= 0 here, so TB is not zero.
        return S * F0 * (T / TB + (1.0f - T / TB) / F0);
    }
    if (T < TC)
        return S * F0;
    if (T < TD) {
        if (T == 0.0f)
            return Undefined;
        return S * F0 * TC / T;
    }
    if (T <= TE) {
        if (T == 0.0f)
            return Undefined;
        return S * F0 * TC * TD / (T * T);
    }
    if (T > TE)
        return 0.025f * S * TC * TD;
    return Undefined; // T is NaN
}

} // namespace pga
