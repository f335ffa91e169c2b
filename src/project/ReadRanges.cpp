/*
 * Holds each value taken from a project file to its permitted range and stops the read with an
 * exception at the first one outside. Coded values find their row in a constant table indexed by
 * the enum value, whose order is checked at compile time; real values take their row from the
 * model's range table. The item readers note the line before they consume the item, so a refusal
 * can say where it stood. Nothing is clamped or replaced: a value comes back as accepted or not at
 * all.
 */
#include "project/ReadRanges.h"

#include "model/Format.h"

#include <array>
#include <string>

namespace project
{

namespace
{

using C = CodeField;

// One row per CodeField, in its order (checked below).
constexpr std::array Rows{
    CodeRange{C::SlabUseCategory, "slab use category", 0, 12},
    CodeRange{C::SlabKind, "slab kind", 0, 2},
    CodeRange{C::TieKind, "tie kind", 0, 2},
    CodeRange{C::KnowledgeLevel, "knowledge level", 0, 2},
    CodeRange{C::MasonryMaterialCategory, "masonry material category", 0, 2},
    CodeRange{C::MasonryExecutionClass, "masonry execution class", 0, 1},
    CodeRange{C::RoofKind, "roof kind", 0, 2},
    CodeRange{C::AnalysisKind, "analysis kind", 0, 2},
    CodeRange{C::NonLinearStates, "non-linear limit states", 0, 2},
    CodeRange{C::Ec8Zone, "EC8 zone", 0, 4},
    CodeRange{C::Ec8GroundType, "EC8 ground type", 0, 5},
    CodeRange{C::Ec8ImportanceClass, "EC8 importance class", 0, 4},
    CodeRange{C::Ec8SpectrumType, "EC8 spectrum type", 0, 2},
    CodeRange{C::Ec8AutomaticT1, "EC8 automatic T1", -1, 1},
    CodeRange{C::Ec8AutomaticGamma, "EC8 automatic participation factor", -1, 1},
    CodeRange{C::Ec8LimitStateSpectra, "EC8 per-state spectra", 0, 1},
    CodeRange{C::Ec8StateOverride, "EC8 locked values", 0, 1},
    CodeRange{C::NtcSoilCategory, "subsoil category", 0, 5},
    CodeRange{C::NtcTopoCategory, "topographic category", 0, 4},
    CodeRange{C::NtcUseClass, "use class", 0, 4},
};

constexpr bool RowsFollowTheEnum()
{
    for (std::size_t i = 0; i < Rows.size(); ++i)
        if (static_cast<std::size_t>(Rows[i].Field) != i)
            return false;
    // The loop alone would pass a table that lacks its final rows, so the last row must also be
    // the last code. A code appended to the enum has to be named here too.
    return Rows.back().Field == C::NtcUseClass;
}
static_assert(RowsFollowTheEnum(), "one row per CodeField, in the order of the enum");

} // namespace

const CodeRange &CodeRangeOf(CodeField field)
{
    // No bounds check: `field` must be one of the enumerators. The reference stays valid for the
    // whole run, since the table is static.
    return Rows[static_cast<std::size_t>(field)];
}

std::int16_t RangedCode(ProjectItemReader &in, CodeField field, std::int16_t offset)
{
    const int line = in.Line();
    const int stored = in.Int16();
    // Added as int, so a stored 32767 with offset 1 gives 32768 and is refused instead of
    // wrapping. With offset 1 on slab kind (0..2), a stored 1 returns 2, while a stored 2 becomes
    // 3 and is reported as "slab kind 2 outside -1..1".
    const int value = stored + offset;
    const CodeRange &range = CodeRangeOf(field);
    if (value < range.Minimum || value > range.Maximum)
        throw ProjectReadError(ReadFault::OutOfRange, line,
                               std::string(range.What) + " " + std::to_string(stored) +
                                   " outside " + std::to_string(range.Minimum - offset) + ".." +
                                   std::to_string(range.Maximum - offset));
    // The narrowing loses nothing, as both bounds are 16-bit.
    return static_cast<std::int16_t>(value);
}

float CheckRangedReal(float value, int line, model::ValueField field, std::string_view what)
{
    const model::ValueRange &range = model::RangeOf(field);
    // The exception for 0 depends on the row's minimum being exactly 0; a row starting at 0.5 gets
    // none from it.
    if (!range.Contains(value) && !(value == 0.0f && range.Minimum == 0.0))
        throw ProjectReadError(ReadFault::OutOfRange, line,
                               std::string(what) + " " + model::NumberText(value, '.') +
                                   " outside " + model::NumberText(range.Minimum, '.') + ".." +
                                   model::NumberText(range.Maximum, '.'));
    return value;
}

float RangedReal(ProjectItemReader &in, model::ValueField field, std::string_view what)
{
    // A separate statement because C++ leaves the evaluation order of call arguments open: inside
    // the call below, the line could be asked for after the item was read.
    const int line = in.Line();
    return CheckRangedReal(in.Real(), line, field, what);
}

} // namespace project
