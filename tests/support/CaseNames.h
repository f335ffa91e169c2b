#pragma once
// Names of parameterised test cases. A case is named by what it tests, never
// by GoogleTest's dump of its parameter's bytes (padding and heap addresses
// that change from run to run): CTest lists the cases under these names, and
// a person picks one with `ctest -R`. GoogleTest takes letters, digits and
// underscores only, and refuses two cases of one table with the same name.

#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

namespace testsupport
{

namespace detail
{

// Letters and digits as they are; with `spell`, the signs that tell typed
// entries apart as words; every other run of characters as one underscore
// between the pieces it separates.
inline std::string NamePieces(std::string_view text, bool spell)
{
    std::string n;
    bool gap = false;
    const auto put = [&](std::string_view piece) {
        if (gap && !n.empty())
            n += '_';
        gap = false;
        n += piece;
    };
    for (const char ch : text) {
        if (std::isalnum(static_cast<unsigned char>(ch)) != 0)
            put(std::string_view(&ch, 1));
        else if (spell && ch == '.')
            put("dot");
        else if (spell && ch == ',')
            put("comma");
        else if (spell && ch == '-')
            put("minus");
        else if (spell && ch == '+')
            put("plus");
        else if (spell && ch == ';')
            put("semicolon");
        else
            gap = true;
    }
    return n;
}

} // namespace detail

// A description as a piece of a name: every run of characters other than
// letters and digits becomes one underscore, none at either end
// ("non-linear ground, TE..TF" gives "non_linear_ground_TE_TF").
inline std::string Identifier(std::string_view text)
{
    return detail::NamePieces(text, false);
}

// A typed entry as a piece of a name, where the signs tell two entries
// apart: point, comma, minus, plus and semicolon are spelled out ("2,5" gives
// "2comma5", "-1" "minus1", "1.5E+3" "1dot5Eplus3"), blanks and any other
// characters become one underscore as above, and an empty entry is "empty".
inline std::string Spelled(std::string_view text)
{
    const std::string n = detail::NamePieces(text, true);
    return n.empty() ? "empty" : n;
}

// A number as a piece of a name, in the fewest characters that give the same
// number of its type back, spelled as a typed entry (0.075f gives "0dot075",
// -1 "minus1", 30.0f "30", 1e9f "1eplus09").
template <class Number, std::enable_if_t<std::is_arithmetic_v<Number>, int> = 0>
std::string Spelled(Number value)
{
    char text[64];
    const std::to_chars_result r = std::to_chars(std::begin(text), std::end(text), value);
    return Spelled(std::string_view(text, static_cast<std::size_t>(r.ptr - text)));
}

// A decimal separator as a piece of a name: "dot", "comma", "blank", or the
// character spelled as above.
inline std::string SeparatorName(char separator)
{
    return separator == ' ' ? "blank" : Spelled(std::string_view(&separator, 1));
}

// The case's own Name.
struct CaseName {
    template <class Info> std::string operator()(const Info &info) const
    {
        return Identifier(info.param.Name);
    }
};

// What GoogleTest prints of the parameter, through the PrintTo that its test
// file gives the case type, spelled as a typed entry.
struct PrintedName {
    template <class Info> std::string operator()(const Info &info) const
    {
        return Spelled(::testing::PrintToString(info.param));
    }
};

// A parameter that names a data file: the file's name without its extension
// ("facade_R2000.dxf" gives "facade_R2000").
struct FileStemName {
    template <class Info> std::string operator()(const Info &info) const
    {
        const std::string_view file(info.param);
        return Identifier(file.substr(0, file.rfind('.')));
    }
};

} // namespace testsupport
