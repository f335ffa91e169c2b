#pragma once
// What a project reader accepts for each value it takes, in one place for the
// readers of every format version: a file of an older layout is held to the
// same rows as the current one, so whatever an old file brings into the model
// the current reader will take back after a save.
//
// Real values are held to the rows of the value-range table
// (model/ValueRanges.h). Coded values (kinds, categories, classes, the
// automatic-calculation flags) are held to the rows below. A value outside
// its row refuses the whole file: ProjectReadError (OutOfRange) with the
// line of the item and a text naming the field, its value and the values
// allowed, e.g. "EC8 automatic T1 5 outside -1..1".

#include "model/ValueRanges.h"
#include "project/ProjectGrammar.h"

#include <cstdint>
#include <string_view>

namespace project
{

enum class CodeField : std::int16_t {
    SlabUseCategory,
    SlabKind,
    TieKind,
    KnowledgeLevel,
    MasonryMaterialCategory,
    MasonryExecutionClass,
    RoofKind,
    AnalysisKind,
    NonLinearStates,
    Ec8Zone,
    Ec8GroundType,
    Ec8ImportanceClass,
    Ec8SpectrumType,
    Ec8AutomaticT1,
    Ec8AutomaticGamma,
    Ec8LimitStateSpectra,
    Ec8StateOverride,
    NtcSoilCategory,
    NtcTopoCategory,
    NtcUseClass,
};

struct CodeRange {
    CodeField Field;
    std::string_view What; // the field as a read error names it
    std::int16_t Minimum;  // both bounds included
    std::int16_t Maximum;
};

const CodeRange &CodeRangeOf(CodeField field);

// The next 16-bit item plus `offset` (an older layout that stores a code
// 0-based where the model holds it 1-based passes 1), held to the row of
// `field`. A refusal names the item as the file holds it, with the bounds
// moved by the same offset.
std::int16_t RangedCode(ProjectItemReader &in, CodeField field, std::int16_t offset = 0);

// The next real item, held to the row of `field`; 0 also passes where the
// row excludes its lower bound 0, since an input block never confirmed holds
// zeros. Throws ProjectReadError (OutOfRange) naming `what` otherwise.
float RangedReal(ProjectItemReader &in, model::ValueField field, std::string_view what);

// The same for a value the reader derives from items of the file (a building
// height from the top panel's base and height); `line` is where those stand.
float CheckRangedReal(float value, int line, model::ValueField field, std::string_view what);

} // namespace project
