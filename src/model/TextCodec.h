#pragma once
// Windows-1252 text files: the archives, project files, reports and CSV
// tables are single-byte Windows-1252 with CR LF line ends. Texts are UTF-8
// in memory; these routines convert at the file boundary. The files the DOCX
// export hands to the program's own writer are UTF-8 (WellFormedUtf8,
// Utf8OrCp1252ToUtf8).

#include <string>
#include <string_view>
#include <vector>

namespace model
{

// Every byte maps to one character; the five bytes undefined in
// Windows-1252 (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the
// same value, so any file round-trips unchanged.
std::string Cp1252ToUtf8(std::string_view bytes);

// Characters with no Windows-1252 byte become '?'; malformed UTF-8 bytes
// are taken as Windows-1252 bytes already (a text pasted from an old file).
std::string Utf8ToCp1252(std::string_view utf8);

// Decodes the UTF-8 sequence at text[i] (i < text.size()) into cp; returns
// its length in bytes, 0 when it is malformed (cp is then undefined).
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t &cp);

// The characters of a UTF-8 text that have no Windows-1252 byte (those
// Utf8ToCp1252 turns into '?'), each once, in the order they first appear,
// as UTF-8; empty when the whole text can be stored. Malformed bytes are
// not listed: they are stored as they stand.
std::string CharactersWithoutCp1252Byte(std::string_view utf8);

// A text as well-formed UTF-8: its valid sequences unchanged, every other
// byte taken as a Windows-1252 byte (as Utf8ToCp1252 takes it). Encoded
// surrogates and code points past U+10FFFF count as malformed.
std::string WellFormedUtf8(std::string_view text);

// The text of a file that is UTF-8 or, when written by an older version,
// Windows-1252: read as UTF-8 when its bytes are well-formed UTF-8 (a
// leading byte-order mark dropped), otherwise as Windows-1252. An older
// file's accented letters and symbols are single bytes that hardly ever form
// a UTF-8 sequence (that takes a letter such as È or è followed by symbols
// such as ° or ©), and plain ASCII reads the same either way.
std::string Utf8OrCp1252ToUtf8(std::string_view bytes);

// Splits a text into lines at CR LF, LF or a lone CR, without the line
// ends. A line end at the very end of the text does not make an empty last
// line; an empty text gives no line.
std::vector<std::string> SplitLines(std::string_view text);

// Reads a whole Windows-1252 file as UTF-8. False when the file cannot be
// opened or read (utf8Text is then empty).
bool ReadCp1252File(const std::string &path, std::string &utf8Text);

// Reads a whole Windows-1252 file as UTF-8 lines (CR LF or LF).
bool ReadCp1252Lines(const std::string &path, std::vector<std::string> &lines);

// Writes UTF-8 text as Windows-1252, turning every LF that is not already
// preceded by CR into CR LF. False when the file cannot be created or
// written completely.
bool WriteCp1252File(const std::string &path, std::string_view utf8Text);

// Collects the lines of a file being written; each line ends with CR LF.
class Cp1252Writer
{
  public:
    void Line(std::string_view utf8 = {});
    // Text without a line end (the next Line call completes the line).
    void Text(std::string_view utf8);
    const std::string &Bytes() const { return Bytes_; }
    bool SaveTo(const std::string &path) const;

  private:
    std::string Bytes_;
};

} // namespace model
