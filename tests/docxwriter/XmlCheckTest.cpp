// The check the DOCX writer reads its report's parts back through: what XML
// and its namespaces allow passes, and each way a part can break is found
// at its place.

#include "docxwriter/XmlCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using docxwriter::CheckXml;
using docxwriter::XmlFault;

const std::string Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";

// Documents that are well-formed, each with something a simpler check
// might refuse.
TEST(XmlCheck, WellFormedPartsPass)
{
    // 200,000 start tags and as many end tags, 1.4 million bytes in all. A checker that called
    // itself once per open element could exhaust the stack here, so this holds it to keeping the
    // open elements some other way.
    std::string deep;
    for (int i = 0; i < 200000; ++i)
        deep += "<a>";
    for (int i = 0; i < 200000; ++i)
        deep += "</a>";
    const struct {
        const char *Name;
        // A std::string rather than a char pointer, because the UTF-16 cases contain zero bytes.
        // They pass their length (10 and 20 bytes), since a string built from the bare literal
        // would end at the first zero. In the big-endian case the pair D83D DD29 encodes U+1F529.
        std::string Bytes;
    } cases[] = {
        {"declaration and a prefixed root",
         Declaration + "<w:document xmlns:w=\"urn:w\"><w:body/></w:document>"},
        {"no declaration, byte-order mark", "\xEF\xBB\xBF<a/>"},
        {"comments, instructions and blanks around the root",
         "<!-- a -->\n<?app data?>\n<a/>\n<!-- b --> \n"},
        {"references", "<a t='&amp;&lt;&gt;&quot;&apos;&#65;&#x1F529;&#xFFFD;'>&#9;&#10;x</a>"},
        {"markup characters where they may stand",
         "<a b=\"x > y\" c='\"'>x > y ]] > <![CDATA[<&]]></a>"},
        {"prefix declared on the element itself and used by its attribute",
         "<p:a xmlns:p=\"urn:p\" p:b=\"1\"><c xmlns:q=\"urn:q\" q:d=\"2\"/></p:a>"},
        {"xml prefix", "<a xml:space=\"preserve\"> </a>"},
        {"names in any script", "<Окно 中文=\"1\"><ж.-_·/></Окно>"},
        {"document type with an entity it declares",
         "<!DOCTYPE a [<!ENTITY e \"x>y\">]><a>&e;</a>"},
        {"UTF-16 little-endian", std::string("\xFF\xFE<\0a\0/\0>\0", 10)},
        {"UTF-16 big-endian, a character past U+FFFF",
         std::string("\xFE\xFF\0<\0a\0>\xD8\x3D\xDD\x29\0<\0/\0a\0>", 20)},
        {"nesting deeper than any call stack", deep},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const docxwriter::XmlCheck check = CheckXml(c.Bytes);
        // Should a case fail, the text adds the fault and its position to the case name from the
        // trace.
        EXPECT_EQ(check.Fault, XmlFault::None) << docxwriter::XmlCheckText(check, "ENG");
    }
}

// Each fault, found where it stands (line and column, in characters).
TEST(XmlCheck, EachFaultIsFoundAtItsPlace)
{
    // Character is expected where the bytes or the reference give a code point that XML excludes,
    // NotText where the bytes do not decode at all: U+FFFE in UTF-8 is the former, a surrogate
    // encoded in UTF-8 the latter.
    const struct {
        const char *Name;
        std::string Bytes;
        XmlFault Fault;
        // Both count from 1, and a byte-order mark takes no column: the lone surrogate after "<a>"
        // stands at column 4. A mismatched end tag is placed at its name (column 9 in
        // "<a><b></a>"), a repeated attribute at its second occurrence, and a root never closed
        // just past the last character.
        int Line, Column;
    } cases[] = {
        {"U+FFFE in text", "<a>x\xEF\xBF\xBE</a>", XmlFault::Character, 1, 5},
        {"U+FFFF in an attribute", "<a\nb='\xEF\xBF\xBF'/>", XmlFault::Character, 2, 4},
        {"control character", "<a>\x01</a>", XmlFault::Character, 1, 4},
        {"reference to U+FFFE", "<a>x&#xFFFE;</a>", XmlFault::Character, 1, 5},
        {"reference to a control character", "<a>&#1;</a>", XmlFault::Character, 1, 4},
        {"reference past U+10FFFF", "<a>&#99999999999;</a>", XmlFault::Character, 1, 4},
        {"encoded surrogate", "<a>\xED\xA0\x80</a>", XmlFault::NotText, 1, 4},
        {"byte that is no UTF-8", "<a>\xFF</a>", XmlFault::NotText, 1, 4},
        {"UTF-16 with a lone surrogate", std::string("\xFF\xFE<\0a\0>\0\x00\xD8<\0", 12),
         XmlFault::NotText, 1, 4},
        {"element left open", "<a><b></a>", XmlFault::Nesting, 1, 9},
        {"root never closed", "<a>\n<b/>", XmlFault::Nesting, 2, 5},
        {"repeated attribute", "<a b='1' c='2' b='3'/>", XmlFault::RepeatedAttribute, 1, 16},
        {"undeclared element prefix", "<a><w14:b/></a>", XmlFault::UndeclaredPrefix, 1, 5},
        {"undeclared attribute prefix", "<a xmlns:w='urn:w'><w:b w14:c='1'/></a>",
         XmlFault::UndeclaredPrefix, 1, 25},
        {"prefix declared only on a sibling", "<r><a xmlns:p='urn:p'/><p:b/></r>",
         XmlFault::UndeclaredPrefix, 1, 25},
        {"unknown entity", "<a>&nbsp;</a>", XmlFault::Reference, 1, 4},
        {"bare ampersand", "<a>Porta & balcone</a>", XmlFault::Reference, 1, 10},
        {"'<' in an attribute", "<a b='<'/>", XmlFault::Markup, 1, 7},
        {"unquoted attribute", "<a b=1/>", XmlFault::Markup, 1, 6},
        {"']]>' in text", "<a>]]></a>", XmlFault::Markup, 1, 4},
        {"'--' in a comment", "<a><!-- a -- b --></a>", XmlFault::Markup, 1, 11},
        {"two roots", "<a/><b/>", XmlFault::Markup, 1, 5},
        {"text after the root", "<a/>x", XmlFault::Markup, 1, 5},
        {"no root", Declaration, XmlFault::Markup, 2, 1},
        {"declaration not at the start", "\n<?xml version='1.0'?><a/>", XmlFault::Markup, 2, 1},
        {"empty", "", XmlFault::Markup, 1, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const docxwriter::XmlCheck check = CheckXml(c.Bytes);
        // Fault, line and column are expected separately, so one wrong value does not hide the
        // others.
        EXPECT_EQ(check.Fault, c.Fault) << docxwriter::XmlCheckText(check, "ENG");
        EXPECT_EQ(check.Line, c.Line);
        EXPECT_EQ(check.Column, c.Column);
    }
}

TEST(XmlCheck, TheFaultIsToldInBothLanguages)
{
    // Two blanks and the x fill columns 1 to 3 of the second line, so U+FFFF is at column 4; its
    // three bytes count as one character.
    const docxwriter::XmlCheck check = CheckXml("<a>\n  x\xEF\xBF\xBF</a>");
    EXPECT_EQ(docxwriter::XmlCheckText(check, "ENG"),
              "line 2, column 4: a character XML does not allow");
    // The same result is worded again: the language is chosen when the text is made, not when the
    // XML is checked.
    EXPECT_EQ(docxwriter::XmlCheckText(check, "ITA"),
              "riga 2, colonna 4: un carattere che XML non ammette");
}

} // namespace
