#include "model/Format.h"

#include "model/UserDialogs.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace model
{
namespace
{

// A decimal number as digits and the position of the point: the value is
// 0.d1d2d3... * 10^Point, written "d1...dPoint . dPoint+1..." when Point > 0.
struct Decimal {
    bool Negative = false;
    std::string Digits; // no leading zero unless the value is zero
    int Point = 0;
};

Decimal ToDecimal(double value, int significant)
{
    Decimal d;
    if (value == 0.0) {
        d.Digits = "0";
        d.Point = 1;
        return d;
    }
    d.Negative = std::signbit(value);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(value));
    // buf: "d.ddddde+XX"
    const char *p = buf;
    while (*p && *p != 'e') {
        if (*p >= '0' && *p <= '9')
            d.Digits.push_back(*p);
        ++p;
    }
    const int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    d.Point = exponent + 1;
    return d;
}

// Rounds half away from zero so that `decimals` digits follow the point.
void RoundDecimals(Decimal &d, int decimals)
{
    const int keep = d.Point + decimals;
    const int len = static_cast<int>(d.Digits.size());
    if (keep >= len)
        return;
    if (keep < 0) {
        d.Digits = "0";
        d.Point = 1;
        return;
    }
    const bool up = d.Digits[static_cast<std::size_t>(keep)] >= '5';
    d.Digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.Digits[static_cast<std::size_t>(i)] == '9') {
            d.Digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.Digits[static_cast<std::size_t>(i)];
        } else {
            d.Digits.insert(d.Digits.begin(), '1');
            ++d.Point;
        }
    }
    if (d.Digits.empty()) {
        d.Digits = "0";
        d.Point = 1;
    }
}

bool IsZero(const Decimal &d)
{
    return d.Digits.find_first_not_of('0') == std::string::npos;
}

char DigitAt(const Decimal &d, int index)
{
    if (index < 0 || index >= static_cast<int>(d.Digits.size()))
        return '0';
    return d.Digits[static_cast<std::size_t>(index)];
}

struct Pattern {
    int IntegerDigits = 1;
    int Decimals = 0;
};

Pattern ParsePattern(std::string_view pattern)
{
    Pattern p;
    const auto dot = pattern.find('.');
    const std::string_view whole = pattern.substr(0, dot);
    int zeros = 0;
    for (char c : whole)
        if (c == '0')
            ++zeros;
    p.IntegerDigits = zeros > 0 ? zeros : 1;
    if (dot != std::string_view::npos) {
        for (char c : pattern.substr(dot + 1))
            if (c == '0' || c == '#')
                ++p.Decimals;
    }
    return p;
}

std::string FormatDecimal(Decimal d, const Pattern &p, char separator)
{
    RoundDecimals(d, p.Decimals);
    std::string out;
    if (d.Negative && !IsZero(d))
        out.push_back('-');
    std::string whole;
    for (int i = 0; i < d.Point; ++i)
        whole.push_back(DigitAt(d, i));
    // Leading zeros of the integer part only come from the pattern.
    const auto first = whole.find_first_not_of('0');
    whole = first == std::string::npos ? std::string() : whole.substr(first);
    while (static_cast<int>(whole.size()) < p.IntegerDigits)
        whole.insert(whole.begin(), '0');
    out += whole;
    if (p.Decimals > 0) {
        out.push_back(separator);
        for (int j = 0; j < p.Decimals; ++j)
            out.push_back(DigitAt(d, d.Point + j));
    }
    return out;
}

std::string NonFinite(double value)
{
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? "-Inf" : "Inf";
}

std::string FormatWith(double value, int significant, std::string_view pattern, char separator)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    return FormatDecimal(ToDecimal(value, significant), ParsePattern(pattern), separator);
}

std::string GeneralText(double value, int significant, char separator)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    if (value == 0.0)
        return "0";
    Decimal d = ToDecimal(value, significant);
    while (d.Digits.size() > 1 && d.Digits.back() == '0')
        d.Digits.pop_back();
    const int exponent = d.Point - 1;
    std::string out = d.Negative ? "-" : "";
    if (exponent < -4 || exponent >= significant) {
        out.push_back(d.Digits[0]);
        if (d.Digits.size() > 1) {
            out.push_back(separator);
            out += d.Digits.substr(1);
        }
        char buf[16];
        std::snprintf(buf, sizeof buf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += buf;
        return out;
    }
    if (d.Point <= 0) {
        out += "0";
        out.push_back(separator);
        out.append(static_cast<std::size_t>(-d.Point), '0');
        out += d.Digits;
        return out;
    }
    for (int i = 0; i < d.Point; ++i)
        out.push_back(DigitAt(d, i));
    if (static_cast<int>(d.Digits.size()) > d.Point) {
        out.push_back(separator);
        out += d.Digits.substr(static_cast<std::size_t>(d.Point));
    }
    return out;
}

// Scans a number at text[pos]: sign, digits, '.', digits, exponent.
// Returns the end of the number, or pos when no digit was found; `clean`
// receives it in the form std::from_chars reads.
std::size_t ScanNumber(std::string_view text, std::size_t pos, std::string &clean)
{
    clean.clear();
    std::size_t i = pos;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::size_t digits = 0;
    std::string body;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        body.push_back(text[i++]);
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        std::string frac;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            frac.push_back(text[j++]);
            ++digits;
        }
        if (digits > 0) {
            body += ".";
            body += frac;
            i = j;
        }
    }
    if (digits == 0)
        return pos;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            exp.push_back(text[j++]);
        const std::size_t expStart = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9')
            exp.push_back(text[j++]);
        if (j > expStart) {
            body += exp;
            i = j;
        }
    }
    clean = (negative ? "-" : "") + body;
    return i;
}

bool CleanToDouble(const std::string &clean, double &value)
{
    const char *first = clean.data();
    const char *last = clean.data() + clean.size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        // Too large a magnitude: let the range checks refuse it.
        value = clean[0] == '-' ? -HUGE_VAL : HUGE_VAL;
        return true;
    }
    return ec == std::errc() && ptr == last;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string ReplaceAll(std::string text, char from, char to)
{
    for (char &c : text)
        if (c == from)
            c = to;
    return text;
}

std::string FixedFromText(std::string_view text, char separator, std::string_view pattern)
{
    const std::string local = LocaleDecimal(text, separator);
    if (local.empty())
        return {};
    double value = 0;
    if (!ParseTypedNumber(local, separator, value))
        return {};
    return FormatWith(value, 15, pattern, separator);
}

std::string SciText(double value, char separator)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    if (value == 0.0)
        return std::string("0") + separator + "00E+00";
    Decimal d = ToDecimal(value, 15);
    RoundDecimals(d, 3 - d.Point);
    const int exponent = d.Point - 1;
    std::string out = d.Negative ? "-" : "";
    out.push_back(DigitAt(d, 0));
    out.push_back(separator);
    out.push_back(DigitAt(d, 1));
    out.push_back(DigitAt(d, 2));
    char buf[16];
    std::snprintf(buf, sizeof buf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    out += buf;
    return out;
}

bool UsableSeparator(char separator)
{
    return separator == ',' || separator == '.';
}

} // namespace

std::string FormatDot(double value, std::string_view pattern)
{
    return FormatWith(value, 15, pattern, '.');
}

std::string FormatDot(float value, std::string_view pattern)
{
    return FormatWith(static_cast<double>(value), 7, pattern, '.');
}

std::string FormatDot(long long value, std::string_view pattern)
{
    Decimal d;
    d.Negative = value < 0;
    const unsigned long long magnitude = d.Negative ? 0ULL - static_cast<unsigned long long>(value)
                                                    : static_cast<unsigned long long>(value);
    d.Digits = std::to_string(magnitude);
    d.Point = static_cast<int>(d.Digits.size());
    return FormatDecimal(d, ParsePattern(pattern), '.');
}

std::string FormatDot3(float value)
{
    return FormatDot(value, "0.000");
}
std::string FormatDot3(double value)
{
    return FormatDot(value, "0.000");
}

std::string NumberText(float value, char separator)
{
    return GeneralText(static_cast<double>(value), 7, separator);
}

std::string NumberText(double value, char separator)
{
    return GeneralText(value, 15, separator);
}

std::string LocaleDecimal(std::string_view text, char separator)
{
    if (separator == ',')
        return ReplaceAll(std::string(text), '.', ',');
    if (separator == '.')
        return ReplaceAll(std::string(text), ',', '.');
    return {};
}

std::string LocaleDecimal(float value, char separator)
{
    if (!UsableSeparator(separator))
        return {};
    return NumberText(value, separator);
}

std::string LocaleDecimal(double value, char separator)
{
    if (!UsableSeparator(separator))
        return {};
    return NumberText(value, separator);
}

std::string FormatFixed2(std::string_view text, char separator)
{
    return FixedFromText(text, separator, "0.00");
}

std::string FormatFixed2(double value, char separator)
{
    return FormatFixed2(LocaleDecimal(value, separator), separator);
}

std::string FormatFixed4(std::string_view text, char separator)
{
    return FixedFromText(text, separator, "0.0000");
}

std::string FormatFixed4(double value, char separator)
{
    return FormatFixed4(LocaleDecimal(value, separator), separator);
}

std::string FormatSci(std::string_view text, char separator)
{
    const std::string local = LocaleDecimal(text, separator);
    if (local.empty())
        return {};
    double value = 0;
    if (!ParseTypedNumber(local, separator, value))
        return {};
    return SciText(value, separator);
}

std::string FormatSci(double value, char separator)
{
    return FormatSci(LocaleDecimal(value, separator), separator);
}

std::string FormatFixed2(float value, char separator)
{
    return FormatFixed2(LocaleDecimal(value, separator), separator);
}

std::string FormatFixed4(float value, char separator)
{
    return FormatFixed4(LocaleDecimal(value, separator), separator);
}

std::string FormatSci(float value, char separator)
{
    return FormatSci(LocaleDecimal(value, separator), separator);
}

std::string FormatDot2(float value, char separator)
{
    return ReplaceAll(FormatFixed2(value, separator), ',', '.');
}

std::string FormatDot2(std::string_view text, char separator)
{
    return ReplaceAll(FormatFixed2(text, separator), ',', '.');
}

std::string FormatDot2(double value, char separator)
{
    return ReplaceAll(FormatFixed2(value, separator), ',', '.');
}

float NarrowToFloat(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    if (!(std::fabs(value) > largest))
        return static_cast<float>(value);
    // Round to nearest: within half a unit of the last place (2^103) of the
    // largest float the value is that float, beyond it an infinity.
    const float magnitude = std::fabs(value) < largest + std::ldexp(1.0, 103)
                                ? std::numeric_limits<float>::max()
                                : std::numeric_limits<float>::infinity();
    return value < 0 ? -magnitude : magnitude;
}

float ParseDot(std::string_view text)
{
    std::string s(text);
    const auto comma = s.find(',');
    if (comma != std::string::npos)
        s[comma] = '.';
    std::size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    std::string clean;
    if (ScanNumber(s, i, clean) == i)
        return 0.0f;
    double value = 0;
    if (!CleanToDouble(clean, value))
        return 0.0f;
    return NarrowToFloat(value);
}

bool ParseTypedNumber(std::string_view text, char separator, double &value)
{
    std::string s(text);
    // Either separator is accepted: both become the point before scanning.
    for (char &c : s)
        if (c == ',' || c == separator)
            c = '.';
    std::size_t begin = 0;
    while (begin < s.size() && IsBlank(s[begin]))
        ++begin;
    std::size_t end = s.size();
    while (end > begin && IsBlank(s[end - 1]))
        --end;
    if (begin == end)
        return false;
    const std::string_view body(s.data() + begin, end - begin);
    std::string clean;
    if (ScanNumber(body, 0, clean) != body.size())
        return false;
    double parsed = 0;
    if (!CleanToDouble(clean, parsed))
        return false;
    value = parsed;
    return true;
}

float RoundDigits(double value, std::int16_t digits)
{
    const double sign = value > 0 ? 1.0 : (value < 0 ? -1.0 : 0.0);
    const double scale = std::pow(10.0, static_cast<double>(digits));
    return NarrowToFloat(sign * std::floor(std::fabs(value) * scale + 0.444449) / scale);
}

namespace
{

// 10^k, k = 0..22: every one exact in a double.
constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::int32_t IntegerPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// v / 10^n for n = 0..7 with constant divisors, which the compiler turns into
// multiplications: the search of vertical bending rounds thousands of values.
std::int32_t DivideByPowerOfTen(std::int32_t v, int n)
{
    switch (n) {
    case 0:
        return v;
    case 1:
        return v / 10;
    case 2:
        return v / 100;
    case 3:
        return v / 1000;
    case 4:
        return v / 10000;
    case 5:
        return v / 100000;
    case 6:
        return v / 1000000;
    case 7:
        return v / 10000000;
    default:
        return v / IntegerPowersOfTen[n];
    }
}

// The first seven significant digits of a positive value that came from a
// float, as printf's "%.6e" gives them (the exact value rounded half to
// even): digits in [1000000, 9999999] and the decimal exponent of the first
// digit. Scaling by a power of ten is exact here: below 1 the float's 24
// bits times 10^k (k <= 12, at most 28 bits more) fit a double's 53; from
// 1e7 up the value is a whole number and the remainder of its division by
// 10^j is exact with a fused multiply-add. False outside 1e-5 <= v < 1e22.
bool SevenDigits(double v, std::int32_t &digits, int &exponent)
{
    if (!(v >= 1e-5 && v < 1e22))
        return false;
    // The binary exponent b of v (2^b <= v < 2^(b + 1), v normal here), and
    // floor(b log10 2) taken as floor(b * 78913 / 2^18): the decimal
    // exponent or one less (the loop checks the digits it gives).
    const int binary = static_cast<int>((std::bit_cast<std::uint64_t>(v) >> 52) & 0x7FF) - 1023;
    int e10 = (binary * 78913) >> 18;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = 6 - e10;
        double q;
        int half; // the rest of the scaled value against one half: -1, 0, 1
        if (k >= 0) {
            const double y = v * ExactPowersOfTen[k];
            q = static_cast<double>(static_cast<std::int64_t>(y)); // y >= 0: its floor
            const double rest = y - q;
            half = rest < 0.5 ? -1 : rest > 0.5 ? 1 : 0;
        } else {
            const double p = ExactPowersOfTen[-k];
            q = static_cast<double>(static_cast<std::int64_t>(v / p)); // below 1e8
            double rest = std::fma(-q, p, v);
            if (rest < 0) {
                q -= 1;
                rest += p;
            } else if (rest >= p) {
                q += 1;
                rest -= p;
            }
            half = 2 * rest < p ? -1 : 2 * rest > p ? 1 : 0;
        }
        if (q >= 1e7) {
            ++e10;
            continue;
        }
        if (q < 1e6) {
            --e10;
            continue;
        }
        auto d = static_cast<std::int32_t>(q);
        if (half > 0 || (half == 0 && (d & 1) != 0))
            ++d;
        if (d == 10000000) {
            d = 1000000;
            ++e10;
        }
        digits = d;
        exponent = e10;
        return true;
    }
    return false;
}

// Decimals of a pattern: the zeros (or #) after its point.
int PatternDecimals(std::string_view pattern)
{
    const std::size_t dot = pattern.find('.');
    if (dot == std::string_view::npos)
        return 0;
    int decimals = 0;
    for (std::size_t i = dot + 1; i < pattern.size(); ++i)
        decimals += pattern[i] == '0' || pattern[i] == '#';
    return decimals;
}

// RoundAsShown without the text: the float's seven significant digits
// (exactly the digits FormatDot takes), rounded half away from zero at the
// pattern's last decimal, then read back as the parser reads the text: the
// decimal rounded once to a double, then to a float. Both the digits and
// the divisor are exact doubles, so one IEEE division or multiplication
// rounds the decimal as the parser does. False for the magnitudes where a
// power of ten is not exact (the caller then goes through the text).
bool RoundAsShownDirect(float value, int decimals, float &result)
{
    if (!std::isfinite(value) || value == 0.0f) {
        // "NaN", "Inf" and "0.00" all read back as 0.
        result = 0.0f;
        return true;
    }
    if (decimals > 22)
        return false;
    const double absolute = std::fabs(static_cast<double>(value));
    std::int32_t digits = 0;
    int exponent = 0;
    if (!SevenDigits(absolute, digits, exponent)) {
        char text[32];
        const auto written =
            std::to_chars(text, text + sizeof text, absolute, std::chars_format::scientific, 6);
        if (written.ec != std::errc())
            return false;
        // text: "d.dddddde[+-]XX"
        digits = text[0] - '0';
        for (int i = 2; i < 8; ++i)
            digits = digits * 10 + (text[i] - '0');
        std::from_chars(text + 9 + (text[9] == '+'), written.ptr, exponent);
    }
    // The value is digits * 10^(exponent - 6); `keep` digits stand before
    // the pattern's last decimal.
    const int keep = exponent + 1 + decimals;
    double magnitude;
    if (keep >= 7) {
        const int scale = exponent - 6;
        if (scale > 22)
            return false;
        magnitude =
            scale >= 0 ? digits * ExactPowersOfTen[scale] : digits / ExactPowersOfTen[-scale];
    } else if (keep < 0) {
        result = 0.0f;
        return true;
    } else {
        const int dropped = 7 - keep;
        const std::int32_t upToHalf = DivideByPowerOfTen(digits, dropped - 1);
        std::int32_t kept = upToHalf / 10;
        if (upToHalf % 10 >= 5)
            ++kept;
        if (kept == 0) {
            result = 0.0f; // no minus sign on a value shown as zero
            return true;
        }
        magnitude = kept / ExactPowersOfTen[decimals];
    }
    result = static_cast<float>(std::signbit(value) ? -magnitude : magnitude);
    return true;
}

} // namespace

float RoundAsShown(float value, std::string_view pattern)
{
    return RoundAsShown(value, pattern, PatternDecimals(pattern));
}

float RoundAsShown(float value, std::string_view pattern, int decimals)
{
    float result;
    if (RoundAsShownDirect(value, decimals, result))
        return result;
    return ParseDot(FormatDot(value, pattern));
}

bool CheckNumberRange(float &value, std::string &text, float minimum, float maximum, char separator,
                      const std::string &language, UserDialogs &dialogs)
{
    const bool english = language == "ENG";
    double typed = 0;
    if (!ParseTypedNumber(text, separator, typed)) {
        text = NumberText(value, separator);
        dialogs.Message("Veltora", english ? "Value not valid" : "Valore non Valido",
                        MsgIcon::Warning, MsgButtons::Ok);
        return false;
    }
    const float t = NarrowToFloat(typed);
    if (minimum <= t && t <= maximum) {
        value = t;
        return true;
    }
    text = NumberText(value, separator);
    dialogs.Message("Veltora", english ? "Position not valid" : "Posizione non Valida",
                    MsgIcon::Warning, MsgButtons::Ok);
    return false;
}

} // namespace model
