#pragma once
// Whether a part of a DOCX package reads as XML: the writer reads every XML
// part of the report it has just written back through this check before the
// report replaces the user's file, so a part that a word processor would
// refuse to load (a character XML forbids, a tag left open, a prefix nobody
// declared) is never reported as a report made.
//
// What is checked is what XML 1.0 (fifth edition) and Namespaces in XML 1.0
// ask of a well-formed document:
// - the bytes are UTF-8 (a leading byte-order mark allowed) or UTF-16 with
//   its byte-order mark, and every character is one XML allows: #x9, #xA,
//   #xD, #x20-#xD7FF, #xE000-#xFFFD, #x10000-#x10FFFF;
// - an optional XML declaration, then comments, processing instructions
//   and at most one document type declaration (skipped, not read) around
//   exactly one root element;
// - tags nest and their names match, each attribute appears once in its
//   element and its value is quoted and holds no '<';
// - references are the five predefined entities or characters XML allows
//   (any well-formed entity name once a document type declaration stands,
//   since it may declare it); text holds no "]]>", a comment no "--";
// - every prefix of an element or attribute name is declared on it or on
//   an element around it ("xml" is always declared).
// Nothing is checked against a schema.

#include <string>
#include <string_view>

namespace docxwriter
{

enum class XmlFault {
    None,
    NotText,           // the bytes are not UTF-8 (or UTF-16 with its mark)
    Character,         // a character XML does not allow, written or referred to
    Markup,            // malformed markup, no root element, or text outside it
    Nesting,           // an element left open, or closed by another name
    Reference,         // an entity or character reference that is not valid
    RepeatedAttribute, // an attribute given twice in one element
    UndeclaredPrefix,  // a namespace prefix that no element in scope declares
};

struct XmlCheck {
    XmlFault Fault = XmlFault::None;
    int Line = 0;   // 1-based, where the fault was found (lines end at LF)
    int Column = 0; // 1-based, in characters
    bool Ok() const { return Fault == XmlFault::None; }
};

// Whether XML 1.0 allows the character `c` in a document (see above).
bool XmlAllows(char32_t c);

// Checks the bytes of one XML part (see above).
XmlCheck CheckXml(std::string_view bytes);

// The fault at its place, for a message in `language` ("ENG" or Italian):
// "line 1, column 213: a character XML does not allow".
std::string XmlCheckText(const XmlCheck &check, const std::string &language);

} // namespace docxwriter
