#pragma once
// The mechanism results exported as a semicolon-separated text table: for
// each mechanism a linear block (name, title, 14 values) and a non-linear
// block (title, 5 values), as the analysis kind allows. Each value line is
// laid out in print zones of 14 columns: "label;", the value with three
// decimals and "." ("0.000"), then the description in the user's language;
// a value that is not a finite number leaves its field empty.
// Windows-1252, CR LF line ends.

#include "analysis/MechResult.h"

#include <cstdint>
#include <string>

namespace texts
{
struct UiTexts;
}

namespace seismic
{
struct SeismicDesignSet;
}
namespace model
{
class UserDialogs;
}

namespace results
{

struct MechanismsCsvInput {
    const analysis::AnalysisState &Analysis;
    const seismic::SeismicDesignSet &Design; // values in force, the same for every mechanism
    std::int16_t AnalysisKind;               // 0 linear and non-linear, 1 linear, 2 non-linear
    const std::string &CodeEdition;          // "NTC08" takes the 2008 labels
    const texts::UiTexts &Texts;             // ResultTexts for the descriptions
};

// The text (UTF-8, CR LF) of mechanisms first..last (0-based, inclusive).
// first > last gives an empty text; indices outside the records end the
// table there.
std::string MechanismsCsvText(const MechanismsCsvInput &in, int first, int last);

// Writes the table to `path` whole (an older file is replaced only once the
// new one is complete). False when the file cannot be written, with `error`
// saying why in `language` (the system's reason: "no space left on the
// disk", ...).
bool WriteMechanismsCsv(const std::string &path, const MechanismsCsvInput &in, int first, int last,
                        const std::string &language, std::string &error);

// The export command: asks for the file on a save dialog (filter
// "File (*.csv)|*.csv", default extension "csv", no initial name) and writes
// the table there. Cancel, an empty name or "*.csv" writes nothing; a file
// that cannot be written is told with its name and the reason. A mechanism
// name keeps its place in the table: ";" and line breaks in it are replaced
// (CsvSafeText). Returns whether a file was written.
bool SaveMechanismsCsv(model::UserDialogs &dialogs, const MechanismsCsvInput &in, int first,
                       int last);

} // namespace results
