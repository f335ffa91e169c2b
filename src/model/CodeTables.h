#pragma once
// Tables of the Italian building code used by the material archives:
// confidence factors, partial factor of masonry, masonry correction
// coefficients of the 2008 and 2018 editions, and the combination factors
// and variable loads of the floor use categories. They are constants, so
// every archive load sees the same values.

#include <array>
#include <cstdint>

namespace model
{

// FC by KnowledgeLevel: LC1 limited, LC2 adequate, LC3 accurate
// (NTC 2008 Circolare §C8A.1.A.4, NTC 2018 Circolare §C8.5.4).
inline constexpr std::array<float, 3> ConfidenceFactors = {1.35f, 1.20f, 1.00f};

// γM of masonry by MaterialCategory (rows) and ExecutionClass (columns),
// NTC 2008/2018 table 4.5.II.
inline constexpr std::array<std::array<float, 2>, 3> MasonryGammaM = {{
    {2.0f, 2.5f}, // category I elements, guaranteed-performance mortar
    {2.2f, 2.7f}, // category I elements, prescribed-composition mortar
    {2.5f, 3.0f}, // category II elements, any mortar
}};

// NTC 2008 Circolare table C8A.2.2: improvement coefficients by row
// (good mortar, thin joints, courses, transverse connection, poor or wide
// core, grout injection, reinforced plaster) and typology column 0..5.
inline constexpr std::array<std::array<float, 6>, 7> MasonryCoefficients2008 = {{
    {1.5f, 1.4f, 1.3f, 1.5f, 1.2f, 1.5f},
    {1.0f, 1.2f, 1.0f, 1.5f, 1.2f, 1.5f},
    {1.3f, 1.2f, 1.1f, 1.0f, 1.0f, 1.0f},
    {1.5f, 1.5f, 1.2f, 1.5f, 1.2f, 1.3f},
    {0.9f, 0.8f, 0.8f, 0.9f, 0.7f, 0.7f},
    {2.0f, 1.7f, 1.5f, 1.7f, 1.2f, 1.5f},
    {2.5f, 2.0f, 1.5f, 2.0f, 1.2f, 1.5f},
}};

// NTC 2018 Circolare table C8.5.II: rows 0..2 conditions of the existing
// masonry (good mortar, courses, transverse connection), rows 3..5
// consolidation (grout injection, reinforced plaster, reinforced repointing
// with connection of the leaves), row 6 the largest overall coefficient;
// typology columns 0..7 as table C8.5.I.
inline constexpr std::array<std::array<float, 8>, 7> MasonryCoefficients2018 = {{
    {1.5f, 1.4f, 1.3f, 1.5f, 1.6f, 1.2f, 1.0f, 1.2f},
    {1.3f, 1.2f, 1.1f, 1.2f, 1.0f, 1.0f, 1.0f, 1.0f},
    {1.5f, 1.5f, 1.3f, 1.3f, 1.2f, 1.2f, 1.3f, 1.0f},
    {2.0f, 1.7f, 1.5f, 1.4f, 1.2f, 1.2f, 1.2f, 1.0f},
    {2.5f, 2.0f, 1.5f, 1.7f, 1.5f, 1.2f, 1.5f, 1.3f},
    {1.6f, 1.5f, 1.4f, 1.1f, 1.2f, 1.0f, 1.2f, 1.0f},
    {3.5f, 3.0f, 2.4f, 2.0f, 1.8f, 1.4f, 1.8f, 1.3f},
}};

struct LoadCategory {
    float Psi2 = 0;
    float Qk = 0; // kN/m²
};

// ψ2 and qk by SlabType::UseCategory 0..12 (NTC 2018 tables 3.1.II and
// 2.5.I); rows 13 and 14 are room for further categories and stay 0.
inline constexpr std::array<LoadCategory, 15> LoadCategoryFactors = {{
    {0.3f, 2.0f}, // A residential
    {0.3f, 2.0f}, // B offices
    {0.6f, 3.0f}, // C crowded areas
    {0.6f, 4.0f}, // D shops
    {0.8f, 6.0f}, // E storage, libraries, archives, industrial
    {0.6f, 2.5f}, // F vehicles up to 30 kN
    {0.3f, 5.0f}, // G vehicles above 30 kN
    {0.0f, 0.5f}, // H roofs for maintenance only
    {0.0f, 0.5f}, // wind
    {0.0f, 0.5f}, // snow below 1000 m a.s.l.
    {0.2f, 0.5f}, // snow above 1000 m a.s.l.
    {0.0f, 0.5f}, // temperature
    {0.0f, 0.5f}, // further cases
    {0.0f, 0.0f},
    {0.0f, 0.0f},
}};

// Number of use categories with a name (rows 0..12 of LoadCategoryFactors).
inline constexpr std::int16_t UseCategoryCount = 13;
// Typologies of each edition: 11 in the 2008 list (the first 6 with
// coefficients), 8 in the 2018 list.
inline constexpr std::int16_t MasonryTypeCount2008 = 11;
inline constexpr std::int16_t MasonryTypeCount2018 = 8;

using ImprovementFlags = std::array<std::int16_t, 7>;

// Product over the rows of coefficient^flag; 1 for a typology index outside
// 0..5 (typologies without coefficients). Flags other than 0 and 1 act as
// exponents, as the archive files store them.
float MasonryFactor2008(std::int16_t typologyIndex, const ImprovementFlags &flags);

// The two largest of the three condition coefficients times the product of
// the consolidation coefficients capped at the largest overall coefficient
// of the typology; 1 for a typology index outside 0..7.
float MasonryFactor2018(std::int16_t typologyIndex, const ImprovementFlags &flags);

// The rule of the edition in force: 2008 for "NTC08", 2018 otherwise.
float MasonryFactor(const char *codeEdition, std::int16_t typologyIndex,
                    const ImprovementFlags &flags);

// γM of a category and class; 0 outside the table (callers raise γM to at
// least 2.0).
float MasonryGammaMOf(std::int16_t materialCategory, std::int16_t executionClass);

} // namespace model
