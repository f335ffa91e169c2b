#include "model/TextCodec.h"

#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{

TEST(TextCodec, RoundTripsEveryByte)
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes.push_back(static_cast<char>(b));
    EXPECT_EQ(model::Utf8ToCp1252(model::Cp1252ToUtf8(bytes)), bytes);
}

TEST(TextCodec, MapsItalianAndTypographicCharacters)
{
    EXPECT_EQ(model::Cp1252ToUtf8("Unit\xE0 \x80 \x96"), "Unità € –");
    EXPECT_EQ(model::Utf8ToCp1252("più è ° ²"), "pi\xF9 \xE8 \xB0 \xB2");
    // Outside Windows-1252: replaced, never dropped.
    EXPECT_EQ(model::Utf8ToCp1252("α"), "?");
}

// The characters a Windows-1252 file turns into '?', each named once; those
// it stores (accents, €, °, typographic quotes, a '?' typed) are not.
TEST(TextCodec, FindsTheCharactersWithoutAWindows1252Byte)
{
    const struct {
        const char *Text;
        const char *Missing;
    } cases[] = {
        {"Solaio in legno", ""},    {"Unità è € ° ² ‘’ “” – … ?", ""}, {"Ω", "Ω"},
        {"Muro 中文 nord", "中文"}, {"Arco 🧱 e 🧱", "🧱"},      {"αβα", "αβ"},
        {"Finestra Ω, €", "Ω"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(model::CharactersWithoutCp1252Byte(c.Text), c.Missing) << c.Text;
        // Exactly the texts that lose characters are named.
        EXPECT_EQ(std::string(c.Missing).empty(),
                  model::Cp1252ToUtf8(model::Utf8ToCp1252(c.Text)) == c.Text)
            << c.Text;
    }
    // A byte that is not UTF-8 (pasted from an old file) is stored as it is.
    EXPECT_EQ(model::CharactersWithoutCp1252Byte("\xE8 da un vecchio file"), "");
}

// Text handed on as UTF-8 is always well-formed: what is not UTF-8 is taken
// as the Windows-1252 bytes of an older file.
TEST(TextCodec, MakesWellFormedUtf8)
{
    const struct {
        const char *Name, *Text, *Want;
    } cases[] = {
        {"UTF-8 kept", "Ω 中文 Ж 🧱 città", "Ω 中文 Ж 🧱 città"},
        {"Windows-1252 byte", "\xE8 da un vecchio file \x80", "è da un vecchio file €"},
        {"encoded surrogate", "a\xED\xA0\x80", "a\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"overlong slash", "\xC0\xAF", "À¯"},
        {"cut sequence", "fine \xE4\xB8", "fine ä¸"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(model::WellFormedUtf8(c.Text), c.Want) << c.Name;
}

// A file of this version (UTF-8) or of an older one (Windows-1252) reads as
// it was written.
TEST(TextCodec, ReadsUtf8OrAnOlderWindows1252File)
{
    const struct {
        const char *Name, *Bytes, *Want;
    } cases[] = {
        {"UTF-8", "Finestra città; Окно 中文", "Finestra città; Окно 中文"},
        {"Windows-1252", "Finestra citt\xE0 \xB0 \x80", "Finestra città ° €"},
        {"byte-order mark", "\xEF\xBB\xBFSolaio \xCE\xA9", "Solaio Ω"},
        {"ASCII", "livello; Larghezza", "livello; Larghezza"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(model::Utf8OrCp1252ToUtf8(c.Bytes), c.Want) << c.Name;
}

TEST(TextCodec, SplitsLinesAtCrLfLfAndCr)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(model::SplitLines("a\r\nb\nc"), (V{"a", "b", "c"}));
    EXPECT_EQ(model::SplitLines("a\r\n\r\nb\r\n"), (V{"a", "", "b"}));
    EXPECT_EQ(model::SplitLines("a\rb"), (V{"a", "b"}));
    EXPECT_TRUE(model::SplitLines("").empty());
}

TEST(TextCodec, WritesCrLfAndReadsBack)
{
    const testsupport::TestFolder dir("veltora-codec-");
    const auto path = (dir / "codec.txt").string();
    ASSERT_TRUE(model::WriteCp1252File(path, "perché\nriga 2\r\n"));
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "perch\xE9\r\nriga 2\r\n");
    std::vector<std::string> lines;
    ASSERT_TRUE(model::ReadCp1252Lines(path, lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"perché", "riga 2"}));

    model::Cp1252Writer w;
    w.Text("a=");
    w.Line("è");
    w.Line();
    EXPECT_EQ(w.Bytes(), "a=\xE8\r\n\r\n");
    std::remove(path.c_str());
    EXPECT_FALSE(model::ReadCp1252Lines(path, lines));
    EXPECT_TRUE(lines.empty());
}

} // namespace
