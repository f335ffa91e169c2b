/*
 * Computes masonry correction factors from the header's constant tables and looks up the partial
 * factor. Each row's coefficient is first raised to its flag; the 2008 rule multiplies all seven
 * results, while the 2018 rule selects among rows 0 to 2 and caps the product of the others. The
 * edition string picks the rule, and indices are checked before they reach a table.
 */
#include "model/CodeTables.h"

#include <cmath>
#include <cstring>

namespace model
{
namespace
{

float Raised(float coefficient, std::int16_t flag)
{
    if (flag == 0)
        return 1.0f;
    if (flag == 1)
        return coefficient;
    return static_cast<float>(std::pow(coefficient, static_cast<float>(flag)));
}

} // namespace

float MasonryFactor2008(std::int16_t t, const ImprovementFlags &flags)
{
    if (t < 0 || t > 5)
        return 1.0f;
    float result = 1.0f;
    for (std::size_t r = 0; r < 7; ++r)
        result *= Raised(MasonryCoefficients2008[r][static_cast<std::size_t>(t)], flags[r]);
    return result;
}

float MasonryFactor2018(std::int16_t t, const ImprovementFlags &flags)
{
    if (t < 0 || t > 7)
        return 1.0f;
    const auto col = static_cast<std::size_t>(t);
    std::array<float, 7> v{};
    for (std::size_t r = 0; r < 7; ++r)
        v[r] = Raised(MasonryCoefficients2018[r][col], flags[r]);
    // At most the two largest condition coefficients count (Circolare 2019,
    // note to table C8.5.II); a later equal value does not replace the first.
    float p1 = 0.9f;
    // Remembers the row, not the value, so equal coefficients can both count: 1.5, 1.3, 1.5 give
    // p1 from row 0 and p2 from row 2.
    int best = -1;
    for (int r = 0; r < 3; ++r) {
        if (v[static_cast<std::size_t>(r)] > p1) {
            p1 = v[static_cast<std::size_t>(r)];
            best = r;
        }
    }
    float p2 = 0.9f;
    for (int r = 0; r < 3; ++r)
        if (r != best && v[static_cast<std::size_t>(r)] > p2)
            p2 = v[static_cast<std::size_t>(r)];
    float e = v[3] * v[4] * v[5] * v[6];
    // Typology 0 with only flags 3 and 4 at 1 gives 2.0 * 2.5 = 5.0, cut to 3.5.
    if (e > MasonryCoefficients2018[6][col])
        e = MasonryCoefficients2018[6][col];
    return p2 * p1 * e;
}

float MasonryFactor(const char *codeEdition, std::int16_t t, const ImprovementFlags &flags)
{
    // A null edition takes the 2018 rule.
    if (codeEdition != nullptr && std::strcmp(codeEdition, "NTC08") == 0)
        return MasonryFactor2008(t, flags);
    return MasonryFactor2018(t, flags);
}

float MasonryGammaMOf(std::int16_t category, std::int16_t executionClass)
{
    if (category < 0 || category > 2 || executionClass < 0 || executionClass > 1)
        return 0.0f;
    return MasonryGammaM[static_cast<std::size_t>(category)]
                        [static_cast<std::size_t>(executionClass)];
}

} // namespace model
