/*
 * Builds the generic fallback records, derives a slab's self-weight from its joist geometry and
 * composes display labels. SlabWeight, which sets the weight, and CheckSlabWeight, which compares
 * it with a stored one, share one numerator formula, so both judge a geometry alike.
 * SlabGeometryDefaults has to run before SlabWeight when joist fields may be unset, because
 * SlabWeight does nothing without a positive spacing.
 */
#include "model/ArchiveRecords.h"

#include "model/CodeTables.h"
#include "model/Format.h"
#include "model/UserDialogs.h"

#include <cmath>

namespace model
{

MasonryMaterial DefaultMasonry()
{
    MasonryMaterial m;
    // Records read from file are numbered from 1, so -1 cannot clash with them; the other generic
    // records use it too.
    m.Id = -1;
    m.MasonryType = 1;
    m.Name = "Materiale Generico";
    m.Tau0Max = 10;
    m.FMax = 10;
    m.GMax = 10;
    m.EMax = 10;
    m.UnitWeight = 10;
    // The 2008 rule with no improvement.
    m.CorrectionFactor = 1;
    m.KnowledgeLevel = 0;
    // The index must match the KnowledgeLevel set above.
    m.ConfidenceFactor = ConfidenceFactors[0];
    m.GammaM = 2.0f;
    // Level 0 uses the minima, the same choice UpdateMasonryMeans makes.
    m.FmUsed = m.FMin;
    m.Tau0Used = m.Tau0Min;
    return m;
}

TieType DefaultTieType()
{
    TieType t;
    t.Id = -1;
    t.TieKind = 0;
    t.Pretension = 1;
    t.Diameter = 10;
    t.Length = 100;
    t.PlateHeight = 10;
    t.PlateBase = 10;
    t.PlateThickness = 1;
    t.SteelStrength = 10;
    t.SteelModulus = 10;
    t.UltimateStrain = 0.001f;
    t.Name = "Tirante Generico";
    return t;
}

SlabType DefaultSlab()
{
    SlabType s;
    s.Id = -1;
    s.G1k = 0.5f;
    s.G2k = 0.5f;
    s.Qk = 1.0f;
    s.Psi2 = 0.1f;
    s.Name = "Solaio Generico";
    s.UseCategory = 1;
    s.SlabKind = 0;
    return s;
}

OpeningType DefaultOpeningType()
{
    OpeningType o;
    o.Id = -1;
    o.Kind = 0;
    o.Width = 1.0f;
    o.Height = 1.0f;
    o.SillHeight = 0;
    o.Name = "Apertura Generica";
    return o;
}

SlabUnitWeights UnitWeightsOf(std::int16_t slabKind)
{
    if (slabKind == 2)
        return {8.0f, 0.0f};
    return {24.0f, 8.0f};
}

namespace
{

// Numerator of the weight per area, in 32-bit floats.
float SlabWeightNumerator(const SlabType &s, const SlabUnitWeights &w)
{
    const float h = s.JoistHeight;
    const float t = s.ToppingThickness;
    const float i = s.JoistSpacing;
    const float bo = s.JoistWidth;
    // With H 0.25, s 0.05, i 0.5, bo 0.1 and weights 24 and 8, the web gives 0.48, the topping 0.6
    // and the blocks 0.64. The sum 1.72 over a spacing of 0.5 makes 3.44 kN/m².
    const float web = (h - t) * bo * w.Gamma1;
    const float topping = i * t * w.Gamma1;
    const float blocks = (h - t) * (i - bo) * w.Gamma2;
    return web + topping + blocks;
}

} // namespace

void SlabWeight(SlabType &slab)
{
    // Written as a negation so that a NaN spacing is turned away too.
    if (!(slab.JoistSpacing > 0))
        return;
    const float numerator = SlabWeightNumerator(slab, UnitWeightsOf(slab.SlabKind));
    slab.G1k = numerator / slab.JoistSpacing;
}

void SlabGeometryDefaults(SlabType &slab)
{
    // Each field is tested on its own, so valid ones survive beside replaced ones; the negated
    // tests also catch NaN.
    if (!(slab.JoistHeight > 0))
        slab.JoistHeight = 0.25f;
    if (!(slab.ToppingThickness > 0))
        slab.ToppingThickness = 0.05f;
    if (!(slab.JoistSpacing > 0))
        slab.JoistSpacing = 0.5f;
    if (!(slab.JoistWidth > 0))
        slab.JoistWidth = 0.1f;
}

void CheckSlabWeight(SlabType &slab, UserDialogs &dialogs)
{
    const SlabUnitWeights w = UnitWeightsOf(slab.SlabKind);
    if (slab.G1k == 0.0f)
        slab.G1k = 0.01f;
    const float numerator = SlabWeightNumerator(slab, w);
    if (slab.JoistSpacing == 0.0f)
        slab.JoistSpacing = 0.5f;
    // If the geometry gives 3.4404 and the file held 3.440, both show as 3.440: kind 1 or 2 stays
    // and G1k becomes 3.4404. A stored 3.5 differs, so the kind drops to 0 and 3.5 stays.
    const float weight = numerator / slab.JoistSpacing;
    // Stops before the comparison, so SlabKind is kept, while a G1k or spacing replaced above
    // stays replaced.
    if (!std::isfinite(weight)) {
        dialogs.Message("Veltora", "err:" + slab.Name, MsgIcon::None, MsgButtons::Ok);
        return;
    }
    // The file holds G1k with three decimals: a slab whose stored weight is
    // its build-up's weight as the file shows it keeps its kind, and the
    // weight the build-up gives, so a save and a reopening change neither.
    if (RoundAsShown(weight, "0.000") != RoundAsShown(slab.G1k, "0.000"))
        slab.SlabKind = 0;
    else if (slab.SlabKind > 0)
        slab.G1k = weight;
}

std::string SlabName(const SlabType &slab)
{
    // Only spaces are trimmed, not tabs. An empty or all-blank name returns early, because npos is
    // no valid start for substr.
    const auto first = slab.Name.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = slab.Name.find_last_not_of(' ');
    return slab.Name.substr(first, last - first + 1);
}

std::string OpeningKindText(std::int16_t kind, std::string_view language)
{
    if (language == "ENG")
        return OpeningKindText(kind, "Window", "Door");
    // Any language other than "ENG" gets the Italian words.
    return OpeningKindText(kind, "Finestra", "Porta");
}

std::string OpeningKindText(std::int16_t kind, std::string_view windowWord,
                            std::string_view doorWord)
{
    return std::string(kind == 0 ? windowWord : doorWord);
}

std::string OpeningLabel(const OpeningType &opening, std::string_view language)
{
    return OpeningKindText(opening.Kind, language) + ": " + opening.Name;
}

std::string OpeningLabel(const OpeningType &opening, std::string_view windowWord,
                         std::string_view doorWord)
{
    return OpeningKindText(opening.Kind, windowWord, doorWord) + ": " + opening.Name;
}

} // namespace model
