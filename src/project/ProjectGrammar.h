#pragma once
// The line grammar of project files: items laid out in print zones of 14
// columns, numbers through FormatDot ("." always), CR LF line ends, bytes in
// Windows-1252. ProjectLineWriter builds a file; ProjectItemReader reads it
// back item by item, with line ends counting as separators, so a reader never
// needs column positions.
//
// The reader never trusts the file: every read checks for the end of the
// file, every number must be a whole number text of the kind expected, and
// every integer must fit its field; a fault throws ProjectReadError with the
// line where it happened.

#include "model/Records.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace project
{

// Width of one print zone: the first item of a line starts at column 0, the
// next at the start of the zone after the column where the previous ended.
inline constexpr std::size_t PrintZoneWidth = 14;

// Where the first number that is not finite (an overflow, a NaN) stands in
// the file being built: such a value has no text a reader would take back.
struct NonFiniteItem {
    bool Found = false;
    int Line = 0;        // 1-based line of the file
    int Item = 0;        // 1-based item of that line
    std::string Section; // the header line above it
    double Value = 0;
};

class ProjectLineWriter
{
  public:
    // A line holding one text item alone (section headers, the code edition).
    void TextLine(std::string_view utf8);
    // A line holding one integer as a number: " 56 " ("-" in place of the
    // leading space for a negative value).
    void IntegerLine(long long value);

    // Items of a record line; EndLine() closes it with CR LF.
    ProjectLineWriter &Num(double value, std::string_view pattern);
    ProjectLineWriter &Num(float value, std::string_view pattern);
    // A value stored as its negative to carry a mark (a side wall's thrust
    // given by hand): "-" and the magnitude, also for a magnitude of 0
    // ("-0.000"), so the mark survives where the value is 0.
    ProjectLineWriter &Negative(float magnitude, std::string_view pattern);
    ProjectLineWriter &Int(long long value);       // pattern "0"
    ProjectLineWriter &FlagItem(model::Flag flag); // "1" for -1, "0" otherwise
    ProjectLineWriter &Int32(std::int32_t value);  // " 5 " form of the site block
    // The last item of a line (an archive record's Name). CR and LF in the
    // text become spaces, so the line structure of the file always holds;
    // leading blanks and commas are left out (a reader could not keep them).
    ProjectLineWriter &Text(std::string_view utf8);
    void EndLine();

    // A fixed number of bytes copied as they stand, then CR LF. CR and LF
    // bytes become spaces, so the line is always exactly `size` bytes long.
    void RawLine(const std::uint8_t *bytes, std::size_t size);

    const std::string &Bytes() const { return Bytes_; }
    // A non-finite number is written as 0 so that the line keeps its
    // layout; the first one is kept here, and a save refuses such a file.
    const NonFiniteItem &FirstNonFinite() const { return NonFinite_; }

  private:
    void Item(std::string_view bytes);
    void Number(double value, std::string_view pattern);

    std::string Bytes_;
    std::size_t LineStart_ = 0;
    bool ItemsOnLine_ = false;
    int Line_ = 1;
    int ItemsWritten_ = 0;
    std::string Section_;
    NonFiniteItem NonFinite_;
};

// What went wrong while a file was read.
enum class ReadFault {
    Truncated,  // the file ends before the last item
    NotANumber, // an item is not a number where a number is expected
    OutOfRange, // a number does not fit its field
    BadCount,   // a count or an identifier leads outside the model
    CannotOpen, // the file cannot be opened or read
    TooLarge,   // the file is larger than MaxProjectFileSize
    NotAFile,   // the path names a folder, a pipe, a device: what() says which
};

class ProjectReadError : public std::runtime_error
{
  public:
    ProjectReadError(ReadFault fault, int line, const std::string &what)
        : std::runtime_error(what), Fault(fault), Line(line)
    {
    }
    ReadFault Fault;
    int Line; // 1-based line of the file where the fault was found
    // Why the system could not give the file (CannotOpen), in the user's
    // words ("no such file or folder"); empty when the fault says it all.
    std::string Reason;
};

class ProjectItemReader
{
  public:
    // bytes: the whole file, Windows-1252; the reader keeps a view of it.
    explicit ProjectItemReader(std::string_view bytes) : Bytes_(bytes) {}

    // Number items: start at the first character that is not a blank or a
    // line end, end at the next blank, comma or line end. A comma or a line
    // end after the item (and the blanks before it) is taken with it.
    std::int16_t Int16();
    std::int32_t Int32();
    float Real();
    double Real64();
    model::Flag FlagItem() { return Int16() == 1 ? model::True : model::False; }

    // One text item: a header line or a value line holding text. Starts at
    // the first character that is not a blank or a line end, ends at a comma
    // or the line end (trailing blanks dropped); a text in double quotes ends
    // at the closing quote. Returned as UTF-8.
    std::string TextItem();

    // The Name at the end of a record line: the rest of the line after the
    // blanks that follow the last number item ("" when the line ended right
    // after it). Returned as UTF-8.
    std::string RestOfLine();

    // A whole line from where the previous item ended, up to its line end,
    // which is taken too (the skipped lines of old files). Raw bytes.
    std::string WholeLine();

    // A raw field of `size` bytes written as a whole line. The usual line
    // holds exactly `size` bytes before its line end and is taken by length,
    // whatever bytes it holds (a line break inside a NUL-padded field
    // included); a shorter line fills the rest of the field with 0, and
    // characters past `size` on a longer line are ignored.
    void RawField(std::uint8_t *field, std::size_t size);

    bool AtEnd() const { return Pos_ >= Bytes_.size(); }
    int Line() const { return Line_; }

    [[noreturn]] void Fail(ReadFault fault, const std::string &what) const;

  private:
    std::string_view NumberToken();
    // The next number item in the form from_chars reads; NotANumber when
    // it is not a number.
    std::string NumberText();
    void SkipBlanks();
    void SkipBlanksAndLineEnds();
    bool AtLineEnd() const;
    void TakeLineEnd();
    void TakeDelimiter();

    std::string_view Bytes_;
    std::size_t Pos_ = 0;
    int Line_ = 1;
    bool AtLineStart_ = true; // the last delimiter taken was a line end
};

} // namespace project
