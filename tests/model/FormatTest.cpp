/*
 * Checks how numbers become text and how typed text becomes numbers again. Tables of cases drive
 * the formatters, the parser and the range check, each row carrying its input and the exact
 * result, while short tests cover floats, integers, non-finite values and flags. Two kinds of
 * output are kept apart: FormatDot and FormatDot2 write a point, whereas the other formatters
 * follow the separator passed in. Messages of the range check are collected in a ScriptedDialogs
 * made anew for each test, so no state passes between tests.
 */
#include "model/Format.h"
#include "model/UserDialogs.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace
{

struct DotCase {
    double Value;
    // Zeros before the point set the least number of integer digits and those after it the exact
    // number of decimals: 7 with "00" gives "07", while 12345.678 with "0" still gives all of
    // "12346".
    const char *Pattern;
    const char *Expected;
};

void PrintTo(const DotCase &c, std::ostream *os)
{
    *os << c.Value << " " << c.Pattern;
}

class FormatDotDouble : public ::testing::TestWithParam<DotCase>
{
};

TEST_P(FormatDotDouble, WritesPointAndRoundsHalfAwayFromZero)
{
    const DotCase &c = GetParam();
    // Compared as text, so the sign counts too: -0.0001 with three decimals must give "0.000"
    // without a minus, while -0.125 with two gives "-0.13".
    EXPECT_EQ(model::FormatDot(c.Value, c.Pattern), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatDotDouble,
    ::testing::Values(
        DotCase{1.5, "0.000", "1.500"}, DotCase{-0.25, "0.000", "-0.250"}, DotCase{2.5, "0", "3"},
        DotCase{-2.5, "0", "-3"}, DotCase{3.49, "0", "3"}, DotCase{12345.678, "0", "12346"},
        // Decimal value shown decides, not the binary one (2.675 is 2.67499... in binary).
        DotCase{2.675, "0.00", "2.68"}, DotCase{1.005, "0.00", "1.01"},
        DotCase{-0.125, "0.00", "-0.13"}, DotCase{0.0005, "0.000", "0.001"},
        DotCase{0.00049, "0.000", "0.000"}, DotCase{-0.0001, "0.000", "0.000"},
        DotCase{9.9999, "0.000", "10.000"}, DotCase{0.0, "0.0000", "0.0000"},
        DotCase{0.123456789, "0.00000", "0.12346"}, DotCase{0.1234565, "0.000000", "0.123457"},
        DotCase{1234567.891, "0.0", "1234567.9"}, DotCase{0.95, "0", "1"},
        DotCase{0.05, "0.0", "0.1"}, DotCase{1e20, "0", "100000000000000000000"},
        DotCase{7.0, "00", "07"}),
    [](const auto &info) {
        // Both parts are spelled out because points and minus signs are not allowed in test names.
        return testsupport::Spelled(info.param.Value) + "_as_" +
               testsupport::Spelled(info.param.Pattern);
    });

TEST(FormatDot, FloatUsesItsSevenSignificantDigits)
{
    // 0.1f is 0.100000001490116...: shown as 0.1000000.
    EXPECT_EQ(model::FormatDot(0.1f, "0.000000"), "0.100000");
    // Taken to seven digits the value is 2.675000, a tie that rounds away from zero to 2.68;
    // rounding the stored binary value directly would give 2.67.
    EXPECT_EQ(model::FormatDot(2.675f, "0.00"), "2.68");
    EXPECT_EQ(model::FormatDot(9.806f, "0.000"), "9.806");
    EXPECT_EQ(model::FormatDot(-3.44f, "0.0000"), "-3.4400");
}

TEST(FormatDot, IntegersAreExact)
{
    EXPECT_EQ(model::FormatDot(std::int16_t{-1}, "0"), "-1");
    EXPECT_EQ(model::FormatDot(56, "0"), "56");
    // An integer has no fraction to round, but the pattern still adds its decimals.
    EXPECT_EQ(model::FormatDot(std::int16_t{3}, "0.000"), "3.000");
}

TEST(FormatDot, NonFiniteValuesAreNotNumbers)
{
    EXPECT_EQ(model::FormatDot(std::numeric_limits<double>::quiet_NaN(), "0.000"), "NaN");
    EXPECT_EQ(model::FormatDot(-std::numeric_limits<float>::infinity(), "0.000"), "-Inf");
    // Non-finite values do not survive a round trip: the text written for NaN is read back as 0.
    EXPECT_FLOAT_EQ(model::ParseDot("NaN"), 0.0f);
}

struct LocaleCase {
    double Value;
    char Separator;
    const char *Fixed2;
    const char *Fixed4;
    const char *Sci;
    // Written with a point even when the user's separator is a comma.
    const char *Dot2;
};

void PrintTo(const LocaleCase &c, std::ostream *os)
{
    *os << c.Value << " '" << c.Separator << "'";
}

class UserFormats : public ::testing::TestWithParam<LocaleCase>
{
};

TEST_P(UserFormats, UseTheUserSeparator)
{
    const LocaleCase &c = GetParam();
    EXPECT_EQ(model::FormatFixed2(c.Value, c.Separator), c.Fixed2);
    EXPECT_EQ(model::FormatFixed4(c.Value, c.Separator), c.Fixed4);
    // The exponent is settled after rounding: 99950 is 9.995E+04, its mantissa rounds to 10.00,
    // and the result must become 1.00E+05. A separator other than point or comma gives an empty
    // string from all four formatters.
    EXPECT_EQ(model::FormatSci(c.Value, c.Separator), c.Sci);
    EXPECT_EQ(model::FormatDot2(c.Value, c.Separator), c.Dot2);
}

INSTANTIATE_TEST_SUITE_P(
    Separators, UserFormats,
    ::testing::Values(LocaleCase{1.5, '.', "1.50", "1.5000", "1.50E+00", "1.50"},
                      LocaleCase{1.5, ',', "1,50", "1,5000", "1,50E+00", "1.50"},
                      LocaleCase{1234.5678, ',', "1234,57", "1234,5678", "1,23E+03", "1234.57"},
                      LocaleCase{-0.0456, '.', "-0.05", "-0.0456", "-4.56E-02", "-0.05"},
                      LocaleCase{0.0, ',', "0,00", "0,0000", "0,00E+00", "0.00"},
                      LocaleCase{9.995, '.', "10.00", "9.9950", "1.00E+01", "10.00"},
                      LocaleCase{99950.0, '.', "99950.00", "99950.0000", "1.00E+05", "99950.00"},
                      LocaleCase{1.5, ';', "", "", "", ""}),
    [](const auto &info) {
        // The value 1.5 appears with three separators, so the separator is needed to keep the
        // names unique.
        return testsupport::Spelled(info.param.Value) + "_with_" +
               testsupport::SeparatorName(info.param.Separator);
    });

TEST(FormatFixed, FloatsAreReadAsTheyAreShown)
{
    // 2.675f is 2.67499995...: shown as 2.675 it rounds to 2.68.
    EXPECT_EQ(model::FormatFixed2(2.675f, ','), "2,68");
    EXPECT_EQ(model::FormatDot2(2.675f, ','), "2.68");
    // Fixed decimals never switch to an exponent, so a small value shows as zero here, whereas
    // NumberText writes the same float as 1E-05.
    EXPECT_EQ(model::FormatFixed4(0.00001f, '.'), "0.0000");
    EXPECT_EQ(model::FormatSci(12345.0f, ','), "1,23E+04");
    EXPECT_EQ(model::FormatFixed2(3, '.'), "3.00");
}

TEST(FormatFixed, AcceptsTextTypedWithEitherSeparator)
{
    EXPECT_EQ(model::FormatFixed2("2,345", ','), "2,35");
    EXPECT_EQ(model::FormatFixed2("2.345", ','), "2,35");
    EXPECT_EQ(model::FormatFixed4("2,5", '.'), "2.5000");
    // Text that is no number gives an empty string, unlike ParseDot, which gives 0 for the same
    // text.
    EXPECT_EQ(model::FormatSci("abc", '.'), "");
}

struct LocaleDecimalCase {
    const char *Text;
    char Separator;
    const char *Expected;
};

void PrintTo(const LocaleDecimalCase &c, std::ostream *os)
{
    *os << c.Text << " '" << c.Separator << "'";
}

class LocaleDecimalText : public ::testing::TestWithParam<LocaleDecimalCase>
{
};

TEST_P(LocaleDecimalText, NormalisesToTheUserSeparator)
{
    const auto &c = GetParam();
    // The explicit string_view picks the text form; LocaleDecimal also accepts a number. A blank
    // as separator gives an empty result.
    EXPECT_EQ(model::LocaleDecimal(std::string_view(c.Text), c.Separator), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, LocaleDecimalText,
                         ::testing::Values(LocaleDecimalCase{"1.5", ',', "1,5"},
                                           LocaleDecimalCase{"1,5", ',', "1,5"},
                                           LocaleDecimalCase{"1,5", '.', "1.5"},
                                           LocaleDecimalCase{"1.5", '.', "1.5"},
                                           LocaleDecimalCase{"1.5", ' ', ""}),
                         [](const auto &info) {
                             return testsupport::Spelled(info.param.Text) + "_with_" +
                                    testsupport::SeparatorName(info.param.Separator);
                         });

// A float shows at most seven significant digits without trailing zeros. -1234567 has seven and
// stays plain, while 12345678 has eight and becomes 1,234568E+07. On the small side 0.0001 stays
// plain and 0.00001 takes an exponent of at least two digits.
TEST(NumberText, WritesNumbersAsTheGridsShowThem)
{
    EXPECT_EQ(model::NumberText(1.5f, ','), "1,5");
    EXPECT_EQ(model::NumberText(0.1f, '.'), "0.1");
    EXPECT_EQ(model::NumberText(3.0f, '.'), "3");
    EXPECT_EQ(model::NumberText(0.0001f, '.'), "0.0001");
    EXPECT_EQ(model::NumberText(0.00001f, '.'), "1E-05");
    EXPECT_EQ(model::NumberText(-1234567.0f, '.'), "-1234567");
    EXPECT_EQ(model::NumberText(12345678.0f, ','), "1,234568E+07");
    // A double also drops the noise in its last binary digits.
    EXPECT_EQ(model::NumberText(0.30000000000000004, '.'), "0.3");
    EXPECT_EQ(model::LocaleDecimal(2.25, ','), "2,25");
}

struct ParseCase {
    const char *Text;
    float Expected;
};

void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << '"' << c.Text << '"';
}

class ParseDotText : public ::testing::TestWithParam<ParseCase>
{
};

// Reading skips leading blanks, takes point or comma as the decimal mark and E or D for the
// exponent, and stops where the number ends: "1,5,7" gives 1.5 and "3e" gives 3. Text without a
// number gives 0, so a caller cannot tell it from a typed zero.
TEST_P(ParseDotText, ReadsTheLeadingNumber)
{
    EXPECT_FLOAT_EQ(model::ParseDot(GetParam().Text), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseDotText,
                         ::testing::Values(ParseCase{"1.25", 1.25f}, ParseCase{"1,25", 1.25f},
                                           ParseCase{"  -3.5", -3.5f}, ParseCase{"+2", 2.0f},
                                           ParseCase{"2.5E3", 2500.0f}, ParseCase{"1D-2", 0.01f},
                                           ParseCase{"7.5 m", 7.5f}, ParseCase{".5", 0.5f},
                                           ParseCase{"abc", 0.0f}, ParseCase{"", 0.0f},
                                           ParseCase{"1,5,7", 1.5f}, ParseCase{"-", 0.0f},
                                           ParseCase{"3e", 3.0f}),
                         [](const auto &info) { return testsupport::Spelled(info.param.Text); });

// This rule differs from the formatters, which round a half away from zero. Here 2.5 to no
// decimals gives 2, where FormatDot gives "3", and 2.56 gives 3. The sign is handled
// symmetrically, so -1.26 to one decimal gives -1.3.
TEST(RoundDigits, RoundsUpOnlyFromPointFiveFiveFiveFiveFiveOne)
{
    EXPECT_FLOAT_EQ(model::RoundDigits(1.25, 1), 1.2f);
    EXPECT_FLOAT_EQ(model::RoundDigits(1.26, 1), 1.3f);
    EXPECT_FLOAT_EQ(model::RoundDigits(-1.26, 1), -1.3f);
    EXPECT_FLOAT_EQ(model::RoundDigits(2.5, 0), 2.0f);
    EXPECT_FLOAT_EQ(model::RoundDigits(2.56, 0), 3.0f);
    EXPECT_FLOAT_EQ(model::RoundDigits(0.0, 3), 0.0f);
}

struct RangeCase {
    const char *Typed;
    char Separator;
    bool Accepted;
    // For a refused input this is the starting value 2.5, which must stay untouched.
    float ValueAfter;
    // Accepted text stays exactly as typed, blanks and foreign separator included; refused text is
    // replaced by the old value written with the user's separator.
    const char *TextAfter;
    const char *Warning; // empty: none
};

void PrintTo(const RangeCase &c, std::ostream *os)
{
    *os << '"' << c.Typed << "\" '" << c.Separator << "'";
}

class CheckNumberRangeCases : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(CheckNumberRangeCases, AcceptsLimitsAndRestoresTheOldValue)
{
    const RangeCase &c = GetParam();
    model::ScriptedDialogs dialogs;
    // Differs from the number typed in every row, so an accepted input visibly changes it and a
    // refused one visibly does not.
    float value = 2.5f;
    std::string text = c.Typed;
    // Both limits are accepted: with a range of 0 to 10, "0" and "10" pass while "-0,1" and "10.5"
    // are refused.
    EXPECT_EQ(model::CheckNumberRange(value, text, 0.0f, 10.0f, c.Separator, "ITA", dialogs),
              c.Accepted);
    EXPECT_FLOAT_EQ(value, c.ValueAfter);
    EXPECT_EQ(text, c.TextAfter);
    if (std::string(c.Warning).empty()) {
        EXPECT_TRUE(dialogs.Messages.empty());
    } else {
        // Stops the test here if the count is wrong, since the lines below index the first
        // message.
        ASSERT_EQ(dialogs.Messages.size(), 1u);
        EXPECT_EQ(dialogs.Messages[0].Text, c.Warning);
        EXPECT_EQ(dialogs.Messages[0].Title, "Veltora");
        EXPECT_EQ(dialogs.Messages[0].Icon, model::MsgIcon::Warning);
    }
}

// The two warnings separate text that is no number from a number outside the limits. "1e400"
// exceeds even a double, yet it counts as out of range, not as invalid. The whole text must be a
// number: "1,2,3" is refused, although ParseDot would accept the leading part of such text.
INSTANTIATE_TEST_SUITE_P(
    Typed, CheckNumberRangeCases,
    ::testing::Values(RangeCase{"0", ',', true, 0.0f, "0", ""},
                      RangeCase{"10", ',', true, 10.0f, "10", ""},
                      RangeCase{"3,75", ',', true, 3.75f, "3,75", ""},
                      RangeCase{"3.75", ',', true, 3.75f, "3.75", ""},
                      RangeCase{" 4,5 ", '.', true, 4.5f, " 4,5 ", ""},
                      RangeCase{"10.5", '.', false, 2.5f, "2.5", "Posizione non Valida"},
                      RangeCase{"-0,1", ',', false, 2.5f, "2,5", "Posizione non Valida"},
                      RangeCase{"abc", ',', false, 2.5f, "2,5", "Valore non Valido"},
                      RangeCase{"", '.', false, 2.5f, "2.5", "Valore non Valido"},
                      RangeCase{"1,2,3", ',', false, 2.5f, "2,5", "Valore non Valido"},
                      RangeCase{"1e400", '.', false, 2.5f, "2.5", "Posizione non Valida"},
                      RangeCase{"-1e39", '.', false, 2.5f, "2.5", "Posizione non Valida"}),
    [](const auto &info) {
        // "3,75" and "3.75" occur with the same separator, so their spelled forms must differ for
        // the names to be unique.
        return testsupport::Spelled(info.param.Typed) + "_with_" +
               testsupport::SeparatorName(info.param.Separator);
    });

// A plain conversion of a double beyond the float range is undefined in C++, so the infinities
// expected here have to come from NarrowToFloat itself.
TEST(NarrowToFloat, BeyondTheFloatRangeGivesInfinity)
{
    constexpr float largest = std::numeric_limits<float>::max();
    constexpr float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(model::NarrowToFloat(0.1), 0.1f);
    EXPECT_EQ(model::NarrowToFloat(-1e39), -inf);
    EXPECT_EQ(model::NarrowToFloat(1e300), inf);
    // Within half a unit of its last place a value still rounds to the largest float.
    EXPECT_EQ(model::NarrowToFloat(static_cast<double>(largest) + std::ldexp(1.0, 102)), largest);
    // The largest float is 2^128 - 2^104, with a last place worth 2^104. Adding 2^103 lands
    // exactly on the halfway point, the first value that becomes infinity; the sum is made in
    // double, where it is exact.
    EXPECT_EQ(model::NarrowToFloat(static_cast<double>(largest) + std::ldexp(1.0, 103)), inf);
    // NaN compares unequal even to itself, so equality could not check this.
    EXPECT_TRUE(std::isnan(model::NarrowToFloat(std::nan(""))));
    EXPECT_EQ(model::ParseDot("1e39"), inf);
}

TEST(CheckNumberRange, WarnsInEnglish)
{
    model::ScriptedDialogs dialogs;
    float value = 1.0f;
    std::string text = "x";
    EXPECT_FALSE(model::CheckNumberRange(value, text, 0, 1, '.', "ENG", dialogs));
    // The refused call has overwritten the text with the old value, so it must be set again before
    // the second call.
    text = "2";
    EXPECT_FALSE(model::CheckNumberRange(value, text, 0, 1, '.', "ENG", dialogs));
    ASSERT_EQ(dialogs.Messages.size(), 2u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Value not valid");
    EXPECT_EQ(dialogs.Messages[1].Text, "Position not valid");
}

// Truth is -1 on the flag side and 1 on the digit side, and the two functions convert in opposite
// directions. Each recognises one exact value: IsTrue(1) and IsOne(-1) both give 0, so swapping
// the functions silently turns a set flag into an unset one.
TEST(Flags, ConvertBetweenFlagsAndDigits)
{
    EXPECT_EQ(model::IsTrue(-1), 1);
    EXPECT_EQ(model::IsTrue(0), 0);
    EXPECT_EQ(model::IsTrue(1), 0);
    EXPECT_EQ(model::IsOne(1), -1);
    EXPECT_EQ(model::IsOne(0), 0);
    EXPECT_EQ(model::IsOne(-1), 0);
}

} // namespace
