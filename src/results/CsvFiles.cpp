/*
 * Lays out semicolon-separated table lines and carries a finished table to disk. Callers gather
 * lines from ZoneLine, CsvNumber and CsvSafeText into one UTF-8 string, get a path from AskCsvPath
 * and hand both to WriteCsvOrTell. That one goes through WriteCsvFile, where the text is converted
 * to Windows-1252, and shows a message box only on failure.
 */
#include "results/CsvFiles.h"

#include "model/FileReplace.h"
#include "model/Format.h"
#include "model/TextCodec.h"
#include "model/UserDialogs.h"
#include "texts/UiTexts.h"

#include <cmath>

namespace results
{

namespace
{
constexpr std::size_t Zone = 14;
}

std::string CsvNumber(float value, std::string_view pattern)
{
    return std::isfinite(value) ? model::FormatDot(value, pattern) : std::string();
}

std::string CsvNumber(double value, std::string_view pattern)
{
    return std::isfinite(value) ? model::FormatDot(value, pattern) : std::string();
}

void PadToNextZone(std::string &line)
{
    std::size_t columns = 0;
    for (unsigned char c : line)
        if ((c & 0xC0) != 0x80) // UTF-8 continuation bytes share a column
            ++columns;
    // The count covers the whole string, so `line` must hold a single line. "Sde;" has 4 columns
    // and gets 10 spaces; a text of exactly 14 gets 14 more, so at least one space follows.
    line.append(Zone - columns % Zone, ' ');
}

std::string ZoneLine(std::string_view first, std::string_view second)
{
    std::string line(first);
    line += ';';
    PadToNextZone(line);
    line += second;
    line += CsvEol;
    return line;
}

std::string CsvSafeText(std::string_view text)
{
    std::string out(text);
    for (char &c : out) {
        if (c == ';')
            c = ',';
        else if (c == '\r' || c == '\n')
            c = ' ';
    }
    return out;
}

bool WriteCsvFile(const std::string &path, const std::string &text, const std::string &language,
                  std::string &error)
{
    return model::ReplaceFileAtomically(path, model::Utf8ToCp1252(text), language, error);
}

std::string AskCsvPath(model::UserDialogs &dialogs)
{
    std::string name = dialogs.SaveFileName("", "File (*.csv)|*.csv", "", "csv");
    if (name == "*.csv")
        name.clear();
    return name;
}

bool WriteCsvOrTell(const std::string &path, const std::string &text, const texts::UiTexts &texts,
                    model::UserDialogs &dialogs)
{
    std::string error;
    if (WriteCsvFile(path, text, texts.Language, error))
        return true;
    // Entry 32 is used only when the table reaches that far and the entry has text; otherwise the
    // Italian literal stands in, whatever the language.
    const std::string lead = texts.PgaTexts.size() > 32 && !texts.PgaTexts[32].empty()
                                 ? texts.PgaTexts[32]
                                 : std::string("Impossibile salvare il file");
    dialogs.Message("Veltora", lead + "\n" + path + "\n" + error, model::MsgIcon::Critical,
                    model::MsgButtons::Ok);
    return false;
}

} // namespace results
