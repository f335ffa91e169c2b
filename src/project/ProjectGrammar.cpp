/*
 * Turns values into the bytes of a project file and such bytes back into values. The writer
 * appends to one growing buffer, placing each item by its distance from the start of the current
 * line, and counts lines and items so that a non-finite value can be located. The reader only
 * moves forward through a view of the file, and each read leaves it past the delimiter of the item
 * just taken. It remembers whether that delimiter ended the line, because reading a record's
 * closing name depends on it. Reads must therefore come in the order in which the items were
 * written.
 */
#include "project/ProjectGrammar.h"

#include "model/Format.h"
#include "model/TextCodec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace project
{

using namespace model;

namespace
{

// Replaces byte by byte, so the length stays the same and a CR LF pair becomes two spaces.
std::string WithoutLineBreaks(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        if (c == '\r' || c == '\n')
            c = ' ';
    return out;
}

// 56 gives " 56 " and -3 gives "-3 ": the sign takes the place of the leading space.
std::string IntegerText(long long value)
{
    std::string digits = std::to_string(value < 0 ? -value : value);
    return (value < 0 ? "-" : " ") + digits + " ";
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool IsLineEndChar(char c)
{
    return c == '\r' || c == '\n';
}

// A number text as the file writes it: optional sign, digits with an
// optional decimal point (at least one digit), optional exponent with E or D.
// Nothing else is a number: no "inf", no "nan", no hexadecimal.
bool NumberSyntax(std::string_view t, std::string &normalised)
{
    std::size_t i = 0;
    normalised.clear();
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-')
            normalised += '-';
        ++i;
    }
    std::size_t digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        normalised += t[i++];
        ++digits;
    }
    if (i < t.size() && t[i] == '.') {
        normalised += t[i++];
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            normalised += t[i++];
            ++digits;
        }
    }
    // Counts digits on both sides of the point, so "5." and ".5" pass while "." and "-" do not.
    if (digits == 0)
        return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        normalised += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            normalised += t[i++];
        std::size_t expDigits = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            normalised += t[i++];
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    // Characters left over, as in "12abc", make the whole token invalid; no leading part is
    // accepted.
    return i == t.size();
}

} // namespace

// ---------------------------------------------------------------- writer

void ProjectLineWriter::Item(std::string_view bytes)
{
    if (ItemsOnLine_) {
        const std::size_t column = Bytes_.size() - LineStart_;
        // Always moves on by at least one column, so two items never touch: after 5 or 13 columns
        // the next item starts at 14, and after exactly 14 it starts at 28.
        const std::size_t next = (column / PrintZoneWidth + 1) * PrintZoneWidth;
        Bytes_.append(next - column, ' ');
    }
    Bytes_.append(bytes);
    ItemsOnLine_ = true;
    ++ItemsWritten_;
}

// LineStart_ must be taken after the CR LF is appended, since Item measures columns from it.
void ProjectLineWriter::EndLine()
{
    Bytes_ += "\r\n";
    LineStart_ = Bytes_.size();
    ItemsOnLine_ = false;
    ItemsWritten_ = 0;
    ++Line_;
}

void ProjectLineWriter::TextLine(std::string_view utf8)
{
    // Kept as typed, before conversion, so that a non-finite value found further down can be
    // reported under this header.
    Section_ = std::string(utf8);
    Item(Utf8ToCp1252(WithoutLineBreaks(utf8)));
    EndLine();
}

void ProjectLineWriter::IntegerLine(long long value)
{
    Item(IntegerText(value));
    EndLine();
}

// A value that is not finite has no text a reader takes back: 0 keeps the
// line's layout, and the item is recorded so the save can refuse the file
// and say which value it was.
void ProjectLineWriter::Number(double value, std::string_view pattern)
{
    // Must run before Item, which raises ItemsWritten_: the + 1 gives the 1-based place of the
    // item about to be written. Later non-finite values leave the first record untouched.
    if (!std::isfinite(value) && !NonFinite_.Found)
        NonFinite_ = {true, Line_, ItemsWritten_ + 1, Section_, value};
    Item(FormatDot(std::isfinite(value) ? value : 0.0, pattern));
}

ProjectLineWriter &ProjectLineWriter::Num(double value, std::string_view pattern)
{
    Number(value, pattern);
    return *this;
}

ProjectLineWriter &ProjectLineWriter::Num(float value, std::string_view pattern)
{
    // Only a non-finite value is widened to double; infinity and NaN survive that, so Number can
    // record them.
    if (std::isfinite(value))
        Item(FormatDot(value, pattern));
    else
        Number(value, pattern);
    return *this;
}

ProjectLineWriter &ProjectLineWriter::Negative(float magnitude, std::string_view pattern)
{
    // fabs keeps a magnitude that is already negative from getting two signs.
    if (std::isfinite(magnitude))
        Item("-" + FormatDot(std::fabs(magnitude), pattern));
    else
        Number(-magnitude, pattern);
    return *this;
}

ProjectLineWriter &ProjectLineWriter::Int(long long value)
{
    Item(FormatDot(value, "0"));
    return *this;
}

ProjectLineWriter &ProjectLineWriter::FlagItem(Flag flag)
{
    Item(IsTrue(flag) == 1 ? "1" : "0");
    return *this;
}

ProjectLineWriter &ProjectLineWriter::Int32(std::int32_t value)
{
    Item(IntegerText(value));
    return *this;
}

// Commas inside the name are kept, because RestOfLine reads on to the line end; that is also why
// no item may follow this one on the line.
ProjectLineWriter &ProjectLineWriter::Text(std::string_view utf8)
{
    // Blanks that open a name cannot be told from the zone spaces before it,
    // and a comma there from the one that may end the number before it: both
    // would be lost on reading, so they are left out and the file reads back
    // as written.
    while (!utf8.empty() && (utf8.front() == ' ' || utf8.front() == '\t' || utf8.front() == ','))
        utf8.remove_prefix(1);
    Item(Utf8ToCp1252(WithoutLineBreaks(utf8)));
    return *this;
}

// NUL and other bytes pass unchanged and the length is kept, which lets RawField take the line by
// length.
void ProjectLineWriter::RawLine(const std::uint8_t *bytes, std::size_t size)
{
    std::string line(reinterpret_cast<const char *>(bytes), size);
    for (char &c : line)
        if (c == '\r' || c == '\n')
            c = ' ';
    Item(line);
    EndLine();
}

// ---------------------------------------------------------------- reader

void ProjectItemReader::Fail(ReadFault fault, const std::string &what) const
{
    throw ProjectReadError(fault, Line_, what);
}

// False at the end of the file, so callers can tell the two cases apart.
bool ProjectItemReader::AtLineEnd() const
{
    return Pos_ < Bytes_.size() && IsLineEndChar(Bytes_[Pos_]);
}

// CR LF, a lone CR and a lone LF each count as one line; anywhere else nothing is taken.
void ProjectItemReader::TakeLineEnd()
{
    if (Pos_ >= Bytes_.size())
        return;
    if (Bytes_[Pos_] == '\r') {
        ++Pos_;
        if (Pos_ < Bytes_.size() && Bytes_[Pos_] == '\n')
            ++Pos_;
        ++Line_;
    } else if (Bytes_[Pos_] == '\n') {
        ++Pos_;
        ++Line_;
    }
}

void ProjectItemReader::SkipBlanks()
{
    while (Pos_ < Bytes_.size() && IsBlank(Bytes_[Pos_]))
        ++Pos_;
}

void ProjectItemReader::SkipBlanksAndLineEnds()
{
    for (;;) {
        SkipBlanks();
        if (!AtLineEnd())
            return;
        TakeLineEnd();
    }
}

// Takes at most one comma or line end. After "12 ,," the second comma stays, and a number read
// next fails on it as an empty item.
void ProjectItemReader::TakeDelimiter()
{
    SkipBlanks();
    if (Pos_ < Bytes_.size() && Bytes_[Pos_] == ',') {
        ++Pos_;
        AtLineStart_ = false;
    } else if (AtLineEnd()) {
        TakeLineEnd();
        AtLineStart_ = true;
    } else {
        // With only blanks after the item, more of the same line follows; the end of the file
        // counts as a line end, so RestOfLine then gives an empty text.
        AtLineStart_ = Pos_ >= Bytes_.size();
    }
}

std::string_view ProjectItemReader::NumberToken()
{
    SkipBlanksAndLineEnds();
    if (AtEnd())
        Fail(ReadFault::Truncated, "the file ends before the last item");
    const std::size_t start = Pos_;
    while (Pos_ < Bytes_.size()) {
        const char c = Bytes_[Pos_];
        if (IsBlank(c) || c == ',' || IsLineEndChar(c))
            break;
        ++Pos_;
    }
    std::string_view token = Bytes_.substr(start, Pos_ - start);
    if (token.empty()) // a comma where a number should be
        Fail(ReadFault::NotANumber, "an empty item where a number is expected");
    // The token stays valid after this moves the position, as it is a view into the file's bytes.
    TakeDelimiter();
    return token;
}

std::string ProjectItemReader::NumberText()
{
    // Saved first, because taking the token may also take its line end and move Line_ to the next
    // line. The number readers below do the same.
    const int line = Line_;
    std::string_view token = NumberToken();
    std::string text;
    if (!NumberSyntax(token, text))
        throw ProjectReadError(ReadFault::NotANumber, line,
                               "\"" + Cp1252ToUtf8(token.substr(0, 40)) + "\" is not a number");
    return text;
}

namespace
{

// A number out of range with a negative exponent is an underflow: it reads
// as 0.
bool NegativeExponent(const std::string &text)
{
    const auto e = text.find('e');
    return e != std::string::npos && text.size() > e + 1 && text[e + 1] == '-';
}

} // namespace

double ProjectItemReader::Real64()
{
    const int line = Line_;
    const std::string text = NumberText();
    double value = 0;
    // from_chars reports overflow and underflow with the same error code, so the sign of the
    // exponent has to tell them apart.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as 0; overflow does not fit any field.
        if (NegativeExponent(text))
            return 0.0;
        throw ProjectReadError(ReadFault::OutOfRange, line, "a number is too large");
    }
    if (ec != std::errc() || !std::isfinite(value))
        throw ProjectReadError(ReadFault::NotANumber, line, "a number cannot be read");
    return value;
}

float ProjectItemReader::Real()
{
    const int line = Line_;
    const std::string text = NumberText();
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // A second try in double separates too small from too large: 1e-50 fits a double and is
        // cast to 0, while 1e39 exceeds the largest float and throws. 1e-400 fits neither type and
        // reads as 0 by its exponent.
        double wide = 0;
        auto r = std::from_chars(text.data(), text.data() + text.size(), wide);
        if (r.ec == std::errc() && std::isfinite(wide) &&
            std::fabs(wide) <= std::numeric_limits<float>::max())
            return static_cast<float>(wide);
        if (NegativeExponent(text))
            return 0.0f;
        throw ProjectReadError(ReadFault::OutOfRange, line, "a number does not fit a 32-bit real");
    }
    if (ec != std::errc() || !std::isfinite(value))
        throw ProjectReadError(ReadFault::NotANumber, line, "a number cannot be read");
    return value;
}

std::int16_t ProjectItemReader::Int16()
{
    const int line = Line_;
    // Fractions are rounded, not refused; in the default rounding mode a half goes to the even
    // neighbour, so 2.5 gives 2 and 3.5 gives 4. The range is checked before the cast, which is
    // undefined for a value outside the field.
    const double v = std::nearbyint(Real64());
    if (v < -32768.0 || v > 32767.0)
        throw ProjectReadError(ReadFault::OutOfRange, line,
                               "a number does not fit its 16-bit field");
    return static_cast<std::int16_t>(v);
}

std::int32_t ProjectItemReader::Int32()
{
    const int line = Line_;
    // Goes through a double, which holds every 32-bit integer exactly; a float would lose the low
    // digits of large ones.
    const double v = std::nearbyint(Real64());
    if (v < -2147483648.0 || v > 2147483647.0)
        throw ProjectReadError(ReadFault::OutOfRange, line,
                               "a number does not fit its 32-bit field");
    return static_cast<std::int32_t>(v);
}

std::string ProjectItemReader::TextItem()
{
    SkipBlanksAndLineEnds();
    if (AtEnd())
        Fail(ReadFault::Truncated, "the file ends before the last item");
    std::string_view text;
    if (Bytes_[Pos_] == '"') {
        const std::size_t start = ++Pos_;
        // Commas and trailing blanks inside the quotes belong to the text. A missing closing quote
        // ends it at the line end, so it cannot swallow the following lines.
        while (Pos_ < Bytes_.size() && Bytes_[Pos_] != '"' && !IsLineEndChar(Bytes_[Pos_]))
            ++Pos_;
        text = Bytes_.substr(start, Pos_ - start);
        if (Pos_ < Bytes_.size() && Bytes_[Pos_] == '"')
            ++Pos_;
        // Anything between the closing quote and the delimiter is dropped.
        while (Pos_ < Bytes_.size() && Bytes_[Pos_] != ',' && !IsLineEndChar(Bytes_[Pos_]))
            ++Pos_;
    } else {
        const std::size_t start = Pos_;
        // A comma met at once gives an empty text and is then taken as the delimiter, where a
        // number would fail.
        while (Pos_ < Bytes_.size() && Bytes_[Pos_] != ',' && !IsLineEndChar(Bytes_[Pos_]))
            ++Pos_;
        text = Bytes_.substr(start, Pos_ - start);
        while (!text.empty() && IsBlank(text.back()))
            text.remove_suffix(1);
    }
    TakeDelimiter();
    return Cp1252ToUtf8(text);
}

std::string ProjectItemReader::RestOfLine()
{
    // The last number already took its line end here; reading on would return the next record as
    // this one's name.
    if (AtLineStart_)
        return {};
    SkipBlanks();
    const std::size_t start = Pos_;
    while (Pos_ < Bytes_.size() && !IsLineEndChar(Bytes_[Pos_]))
        ++Pos_;
    std::string_view text = Bytes_.substr(start, Pos_ - start);
    TakeLineEnd();
    AtLineStart_ = true;
    return Cp1252ToUtf8(text);
}

// Skips nothing first, so an empty line gives an empty string and leading blanks are kept. It
// starts on a fresh line only if the previous read took its line end.
std::string ProjectItemReader::WholeLine()
{
    if (AtEnd())
        Fail(ReadFault::Truncated, "the file ends before the last item");
    const std::size_t start = Pos_;
    while (Pos_ < Bytes_.size() && !IsLineEndChar(Bytes_[Pos_]))
        ++Pos_;
    std::string line(Bytes_.substr(start, Pos_ - start));
    TakeLineEnd();
    AtLineStart_ = true;
    return line;
}

// Blanks are data here, so the previous read must have ended its line.
void ProjectItemReader::RawField(std::uint8_t *field, std::size_t size)
{
    if (AtEnd())
        Fail(ReadFault::Truncated, "the file ends before the last item");
    const std::size_t start = Pos_;
    const std::size_t fixedEnd = start + size;
    // Taken by length when a line end follows the field's bytes, unless those
    // bytes are a short line of text followed by further lines (a line end
    // inside and no NUL padding: a file written by hand).
    bool byLength =
        fixedEnd <= Bytes_.size() && (fixedEnd == Bytes_.size() || IsLineEndChar(Bytes_[fixedEnd]));
    if (byLength) {
        const std::string_view span = Bytes_.substr(start, size);
        const bool lineEndInside = span.find_first_of("\r\n") != std::string_view::npos;
        const bool padded = span.find('\0') != std::string_view::npos;
        // With size 8, "abc", CR LF, "def", CR LF has a line end right after 8 bytes by chance.
        // The break inside and the lack of NUL show separate lines, so the field gets "abc" and
        // five zeros.
        byLength = !lineEndInside || padded;
    }
    std::size_t end = start;
    if (byLength) {
        end = fixedEnd;
        // Line ends inside the field still count as lines, so later faults name the right one; a
        // CR LF pair is counted once, at its LF.
        for (std::size_t i = start; i < end; ++i)
            if (Bytes_[i] == '\n' || (Bytes_[i] == '\r' && (i + 1 >= end || Bytes_[i + 1] != '\n')))
                ++Line_;
    } else {
        while (end < Bytes_.size() && !IsLineEndChar(Bytes_[end]))
            ++end;
    }
    const std::size_t taken = std::min(end - start, size);
    for (std::size_t i = 0; i < size; ++i)
        field[i] = i < taken ? static_cast<std::uint8_t>(Bytes_[start + i]) : 0;
    // Moves to the end of the line, not to the last byte copied, so the excess of a longer line is
    // not read as the next item.
    Pos_ = end;
    TakeLineEnd();
    AtLineStart_ = true;
}

} // namespace project
