#pragma once
// Numbers to text and text to numbers.
//
// Files the program writes (project file, CSV tables) always carry "." as
// the decimal separator: FormatDot. Texts shown to the user (grids, input
// windows, report) carry the user's separator, passed in as `separator`
// (model::Session::DecimalSeparator): LocaleDecimal, FormatFixed2/4,
// FormatSci. Typed text is accepted with either separator: ParseDot,
// CheckNumberRange.
//
// Rounding of the fixed patterns: the value is first taken as the decimal
// number it shows (7 significant digits for a 32-bit float, 15 for a 64-bit
// one), then rounded half away from zero at the last decimal of the pattern,
// so 2.675 with "0.00" gives 2.68 and -0.125 with "0.00" gives -0.13. A value
// that rounds to zero is written without a minus sign. NaN is written "NaN"
// and infinities "Inf" / "-Inf", which every reader takes as not a number.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace model
{

class UserDialogs;

// pattern: "0", "0.0", "0.00", "0.000", "0.0000", "0.00000", "0.000000", ...:
// as many decimals as zeros after the point, at least as many integer digits
// as zeros before it, no grouping, leading minus for negative values.
std::string FormatDot(double value, std::string_view pattern);
std::string FormatDot(float value, std::string_view pattern);
std::string FormatDot(long long value, std::string_view pattern);
template <std::integral T> std::string FormatDot(T value, std::string_view pattern)
{
    return FormatDot(static_cast<long long>(value), pattern);
}

// FormatDot with "0.000".
std::string FormatDot3(float value);
std::string FormatDot3(double value);

// The shortest text of a number as the user sees it in a grid: up to 7
// significant digits for a float and 15 for a double, no trailing zeros,
// "1E-05" style below 1e-4 and from 1e7 (float) or 1e15 (double) up.
std::string NumberText(float value, char separator);
std::string NumberText(double value, char separator);
template <std::integral T> std::string NumberText(T value, char separator)
{
    return NumberText(static_cast<double>(value), separator);
}

// A number text with either separator brought to the user's: with separator
// ',' every '.' becomes ','; with '.' every ',' becomes '.'; any other
// separator gives an empty text. A number is first written by NumberText.
std::string LocaleDecimal(std::string_view text, char separator);
std::string LocaleDecimal(float value, char separator);
std::string LocaleDecimal(double value, char separator);
template <std::integral T> std::string LocaleDecimal(T value, char separator)
{
    return LocaleDecimal(static_cast<double>(value), separator);
}

// "0.00" / "0.0000" / scientific ("1.23E+03", "-4.50E-02") with the user's
// separator. A text that is not a number, or an unusable separator, gives an
// empty text.
std::string FormatFixed2(std::string_view text, char separator);
std::string FormatFixed2(double value, char separator);
std::string FormatFixed2(float value, char separator);
std::string FormatFixed4(std::string_view text, char separator);
std::string FormatFixed4(double value, char separator);
std::string FormatFixed4(float value, char separator);
std::string FormatSci(std::string_view text, char separator);
std::string FormatSci(double value, char separator);
std::string FormatSci(float value, char separator);

// FormatFixed2 with every comma then replaced by a point.
std::string FormatDot2(std::string_view text, char separator);
std::string FormatDot2(double value, char separator);
std::string FormatDot2(float value, char separator);

template <std::integral T> std::string FormatFixed2(T value, char separator)
{
    return FormatFixed2(static_cast<double>(value), separator);
}
template <std::integral T> std::string FormatFixed4(T value, char separator)
{
    return FormatFixed4(static_cast<double>(value), separator);
}
template <std::integral T> std::string FormatSci(T value, char separator)
{
    return FormatSci(static_cast<double>(value), separator);
}
template <std::integral T> std::string FormatDot2(T value, char separator)
{
    return FormatDot2(static_cast<double>(value), separator);
}

// A 64-bit value as a 32-bit float, rounded to nearest; a magnitude beyond
// the float range becomes an infinity (a plain conversion is undefined
// there), so the range checks refuse it.
float NarrowToFloat(double value);

// The number at the start of a text, after its first comma became a point:
// leading blanks skipped, optional sign, digits, optional decimals and
// exponent (E or D). 0 when the text does not begin with a number.
float ParseDot(std::string_view text);

// The whole text as a number typed with either separator (surrounding
// blanks allowed, exponent allowed). False for anything else.
bool ParseTypedNumber(std::string_view text, char separator, double &value);

// Sgn(x) * Int(|x| * 10^n + 0.444449) / 10^n: the rounding of chart scales
// and drawing labels, which rounds up only from 0.555551 of the last unit.
float RoundDigits(double value, std::int16_t digits);

// The value as FormatDot shows it with `pattern`, read back: the rounding of
// lengths and angles to a fixed number of decimals in the analysis.
float RoundAsShown(float value, std::string_view pattern);
// The same for a caller that rounds thousands of values with one pattern and
// gives its count of decimals (the digits after the point) itself.
float RoundAsShown(float value, std::string_view pattern, int decimals);

// Validates a typed value against [minimum, maximum] (limits included).
// Not a number: text <- NumberText(value), warning "Valore non Valido" /
// "Value not valid", false. Out of range: text <- NumberText(value), warning
// "Posizione non Valida" / "Position not valid", false. Otherwise value <- the
// typed number and true. language: "ITA" or "ENG".
bool CheckNumberRange(float &value, std::string &text, float minimum, float maximum, char separator,
                      const std::string &language, UserDialogs &dialogs);

// Flag (-1 true / 0 false) to the digit the project file stores, and back.
inline std::int16_t IsTrue(std::int16_t flag)
{
    return flag == -1 ? 1 : 0;
}
inline std::int16_t IsOne(std::int16_t value)
{
    return value == 1 ? -1 : 0;
}

} // namespace model
