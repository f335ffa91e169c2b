#pragma once
// What every CSV table of the program shares: the print zones of 14 columns,
// CR LF line ends, user texts made safe for the ";" separator, the
// Windows-1252 file written whole through a temporary file, and the export
// command's save dialog with its failure message.
//
// A user text (a mechanism name, a site name) that holds the separator ";"
// or a line break would shift the columns or the lines of a table read by
// position: every ";" becomes "," and every CR or LF a space (CsvSafeText),
// in every table, so the layout stays the one a reader expects.

#include <string>
#include <string_view>

namespace model
{
class UserDialogs;
}
namespace texts
{
struct UiTexts;
}

namespace results
{

inline constexpr const char *CsvEol = "\r\n";
// The separating line of the tables: 37 spaces.
inline const std::string CsvBlankLine(37, ' ');

// Pads `line` with spaces to the start of the next 14-column zone strictly
// beyond its text: 14 − (c mod 14) spaces, c the characters on the line (a
// UTF-8 character counts once, as the single-byte file holds it).
void PadToNextZone(std::string &line);

// A line of two items in print zones: `first` and ";", padded to the next
// zone, then `second`, then CR LF.
std::string ZoneLine(std::string_view first, std::string_view second);

// A number as the tables write it: FormatDot with `pattern` ("0.000", ...).
// A value that is not a finite number is no result: its field stays empty
// rather than showing "NaN" or "Inf" as if it were one.
std::string CsvNumber(float value, std::string_view pattern);
std::string CsvNumber(double value, std::string_view pattern);

// `text` with ";" replaced by "," and CR and LF by spaces.
std::string CsvSafeText(std::string_view text);

// Writes the UTF-8 `text` as Windows-1252 to `path` whole (a temporary file
// in the same folder, then a rename): a failure leaves no half-written
// table and keeps an older file of that name. False with `error` set, in
// `language` ("ITA" or "ENG").
bool WriteCsvFile(const std::string &path, const std::string &text, const std::string &language,
                  std::string &error);

// The export commands' dialog: asks for the file (filter "File (*.csv)|*.csv",
// no initial name, default extension "csv"); cancel, an empty name or
// "*.csv" gives an empty path.
std::string AskCsvPath(model::UserDialogs &dialogs);

// Writes `text` to `path`; a failure is told in a critical message box
// ("Veltora") with the text "Impossibile salvare il file" / "The file can not
// be saved", the file name and the reason (in the language of `texts`).
// Returns whether it was written.
bool WriteCsvOrTell(const std::string &path, const std::string &text, const texts::UiTexts &texts,
                    model::UserDialogs &dialogs);

} // namespace results
