/*
 * Decodes the bytes into characters, walks them once with a single cursor and turns the index
 * where the walk stopped into a line and a column. CheckXml runs Decode and then Reader::Run; both
 * report a place as an index into the same decoded text, so places count characters and not bytes.
 * The methods of Reader share the cursor, the list of open elements and the list of prefixes in
 * scope. Each parsing step returns None with the cursor past what it read, or a fault with the
 * cursor at the place to report, and the first fault ends the walk.
 */
#include "docxwriter/XmlCheck.h"

#include "model/TextCodec.h"

#include <algorithm>
#include <vector>

namespace docxwriter
{

namespace
{

bool IsSpace(char32_t c)
{
    return c == 0x20 || c == 0x9 || c == 0xD || c == 0xA;
}

// The colon is accepted here, so a qualified name is read as one piece and Declared splits it
// later. The gaps are deliberate parts of the grammar: 0xD7 and 0xF7, the multiplication and
// division signs, begin no name.
bool IsNameStart(char32_t c)
{
    return c == ':' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
           (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) ||
           (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0xEFFFF);
}

// Digits, '-' and '.' continue a name but cannot begin one, so Name() returns nothing for "1a" and
// reads "a1" whole.
bool IsNameChar(char32_t c)
{
    return IsNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// The characters of the part. False at the first bytes that are no
// character (`bad`: the count of characters decoded before them).
bool Decode(std::string_view bytes, std::u32string &text, std::size_t &bad)
{
    // On failure the text keeps the characters decoded so far; CheckXml counts its lines in them.
    text.clear();
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // UTF-16 is recognised by its mark alone; bytes without one are read as UTF-8.
    if (bytes.size() >= 2 &&
        ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF))) {
        const bool little = byte(0) == 0xFF;
        const auto unit = [&](std::size_t i) -> char32_t {
            // The shifts bind before the '|'. After the mark FF FE the bytes 3C 00 give 0x3C, '<';
            // after FE FF the same character is written 00 3C.
            return little ? byte(i) | byte(i + 1) << 8 : byte(i) << 8 | byte(i + 1);
        };
        for (std::size_t i = 2; i < bytes.size(); i += 2) {
            // Set before any test of this round, so each failure below reports the characters that
            // precede this unit.
            bad = text.size();
            if (i + 1 >= bytes.size())
                return false;
            const char32_t u = unit(i);
            // A low surrogate with no high one before it.
            if (u >= 0xDC00 && u <= 0xDFFF)
                return false;
            if (u < 0xD800 || u > 0xDBFF) {
                text += u;
                continue;
            }
            if (i + 3 >= bytes.size())
                return false;
            const char32_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                return false;
            // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            text += 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
            // Steps over the low half; the loop's own step passes the high one.
            i += 2;
        }
        return true;
    }
    // The mark is skipped and not stored, so column 1 is the first character after it.
    std::size_t i = bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    while (i < bytes.size()) {
        char32_t c = 0;
        const std::size_t length = model::DecodeUtf8(bytes, i, c);
        // Surrogates and values past 0x10FFFF are refused here whatever the decoder accepts; a
        // length of 0 would also keep the loop from advancing.
        if (length == 0 || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
            bad = text.size();
            return false;
        }
        text += c;
        i += length;
    }
    return true;
}

// Reads the part from its first character to the end of its last element
// and what may follow it. Elements are kept on a list of open ones, not on
// the call stack, so no nesting however deep can exhaust it.
class Reader
{
  public:
    // Keeps a reference, so the text must outlive the reader.
    explicit Reader(const std::u32string &text) : s_(text) {}

    XmlFault Run()
    {
        // The whole text is scanned before any markup is read. A forbidden character is therefore
        // the fault reported even when malformed markup stands before it, and the steps below need
        // not test for one.
        const auto bad = std::find_if_not(s_.begin(), s_.end(), XmlAllows);
        if (bad != s_.end()) {
            i_ = static_cast<std::size_t>(bad - s_.begin());
            return XmlFault::Character;
        }
        // The XML declaration, which has the form of a processing
        // instruction, stands only at the very start.
        if (Starts(U"<?xml") && i_ + 5 < s_.size() && (IsSpace(s_[5]) || s_[5] == '?'))
            if (const XmlFault f = Instruction(true); f != XmlFault::None)
                return f;
        bool root = false;
        while (true) {
            while (i_ < s_.size() && IsSpace(s_[i_]))
                ++i_;
            if (i_ >= s_.size())
                break;
            XmlFault f = XmlFault::None;
            if (Starts(U"<!--")) {
                f = Comment();
            } else if (Starts(U"<?")) {
                // A second document type declaration falls to the element branch, where '!' begins
                // no name; one after the root falls to the last branch. Both end as Markup.
                f = Instruction(false);
            } else if (Starts(U"<!DOCTYPE") && !root && !doctype_) {
                f = Doctype();
            } else if (s_[i_] == '<' && !root) {
                root = true;
                f = Element();
            } else {
                return XmlFault::Markup;
            }
            if (f != XmlFault::None)
                return f;
        }
        // An empty text, or one with comments alone, arrives here without a root and is reported
        // at its end.
        return root ? XmlFault::None : XmlFault::Markup;
    }

    std::size_t Position() const { return i_; }

  private:
    struct Open {
        std::u32string Name;
        std::size_t Prefixes; // prefixes declared before this element's own
    };

    // compare() throws when i_ is past the end of the text. Every step keeps i_ at most equal to
    // the size, where a non-empty text merely does not match; a new step must keep to that.
    bool Starts(std::u32string_view text) const { return s_.compare(i_, text.size(), text) == 0; }

    // Skips from i_ past the first `end`; false when the text ends first.
    bool SkipPast(std::u32string_view end)
    {
        // When nothing is found the cursor stays put, so the fault is reported where the search
        // began and not at the end of the text.
        const std::size_t at = s_.find(end, i_);
        if (at == std::u32string::npos)
            return false;
        i_ = at + end.size();
        return true;
    }

    bool SkipSpace()
    {
        const std::size_t from = i_;
        while (i_ < s_.size() && IsSpace(s_[i_]))
            ++i_;
        return i_ > from;
    }

    // Returns an empty name and leaves the cursor alone when no name starts here; callers test for
    // that. The loop's condition does the advancing, so its body is empty.
    std::u32string Name()
    {
        const std::size_t from = i_;
        if (i_ < s_.size() && IsNameStart(s_[i_]))
            while (++i_ < s_.size() && IsNameChar(s_[i_])) {
            }
        return s_.substr(from, i_ - from);
    }

    XmlFault Comment()
    {
        i_ += 4;
        // The first "--" must be the closing one. "<!--a--b-->" fails at the dashes after 'a', and
        // "<!--->" is not closed, since the search starts past the opening dashes.
        const std::size_t dashes = s_.find(U"--", i_);
        if (dashes == std::u32string::npos || dashes + 2 >= s_.size() || s_[dashes + 2] != '>') {
            // npos is the largest index, so the minimum puts an unclosed comment's fault at the
            // end of the text.
            i_ = std::min(dashes, s_.size());
            return XmlFault::Markup;
        }
        i_ = dashes + 3;
        return XmlFault::None;
    }

    XmlFault Instruction(bool declaration)
    {
        const std::size_t at = i_;
        i_ += 2;
        std::u32string target = Name();
        // Lowered so that "<?XML" and "<?Xml" are caught by the test for the reserved name too.
        // Only Run, at the start of the text, passes `declaration` as true.
        std::transform(target.begin(), target.end(), target.begin(),
                       [](char32_t c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; });
        if (target.empty() || (target == U"xml" && !declaration)) {
            i_ = at;
            return XmlFault::Markup;
        }
        // A target is followed by white space or by the end: "<?a?>" and "<?a b?>" pass, "<?a+b?>"
        // does not.
        if (!Starts(U"?>") && !SkipSpace())
            return XmlFault::Markup;
        return SkipPast(U"?>") ? XmlFault::None : XmlFault::Markup;
    }

    // The document type declaration is skipped whole: its quoted literals
    // and its internal subset in brackets may hold any '>'.
    XmlFault Doctype()
    {
        i_ += 9;
        if (!SkipSpace())
            return XmlFault::Markup;
        int depth = 0;
        // In <!DOCTYPE a [<!ENTITY b "c>">]> the '[' raises the depth to 1, the quoted text is
        // jumped over, the entity's own '>' is ignored at depth 1, and only the '>' after ']' ends
        // the declaration.
        for (; i_ < s_.size(); ++i_) {
            const char32_t c = s_[i_];
            if (c == '"' || c == '\'') {
                const std::size_t close = s_.find(c, i_ + 1);
                if (close == std::u32string::npos)
                    break;
                i_ = close;
            } else if (c == '[') {
                ++depth;
            } else if (c == ']') {
                --depth;
            } else if (c == '>' && depth <= 0) {
                ++i_;
                // From here on Reference accepts entity names beyond the five predefined ones, and
                // Run accepts no second declaration.
                doctype_ = true;
                return XmlFault::None;
            }
        }
        return XmlFault::Markup;
    }

    // An entity or character reference, at its '&'.
    XmlFault Reference()
    {
        const std::size_t at = i_++;
        if (i_ < s_.size() && s_[i_] == '#') {
            // Only a small 'x' marks hexadecimal; "&#X41;" has no digit where one is due and is
            // refused.
            const bool hex = ++i_ < s_.size() && s_[i_] == 'x';
            if (hex)
                ++i_;
            // The cap applied at each digit keeps the next product small: 0x110000 * 16 + 15 =
            // 17825807 fits in 32 bits. Without it a long run of digits could wrap round to a
            // character that is allowed.
            char32_t value = 0;
            std::size_t digits = 0;
            for (; i_ < s_.size(); ++i_, ++digits) {
                const char32_t c = s_[i_];
                int digit = -1;
                if (c >= '0' && c <= '9')
                    digit = static_cast<int>(c - '0');
                else if (hex && c >= 'a' && c <= 'f')
                    digit = static_cast<int>(c - 'a' + 10);
                else if (hex && c >= 'A' && c <= 'F')
                    digit = static_cast<int>(c - 'A' + 10);
                if (digit < 0)
                    break;
                // Past the last character: kept there, whatever digits follow.
                value = std::min<char32_t>(value * (hex ? 16 : 10) + static_cast<char32_t>(digit),
                                           0x110000);
            }
            if (digits == 0 || i_ >= s_.size() || s_[i_] != ';') {
                // Back to the '&', so the report points at the start of the reference.
                i_ = at;
                return XmlFault::Reference;
            }
            ++i_;
            // The scan in Run saw only the characters as written. "&#0;" is made of allowed ones
            // but names a forbidden one, which shows only here; "&#x41;" gives 4 * 16 + 1 = 65,
            // 'A', and passes.
            if (!XmlAllows(value)) {
                i_ = at;
                return XmlFault::Character;
            }
            return XmlFault::None;
        }
        const std::u32string name = Name();
        const bool known =
            name == U"amp" || name == U"lt" || name == U"gt" || name == U"quot" || name == U"apos";
        if (name.empty() || i_ >= s_.size() || s_[i_] != ';' || (!known && !doctype_)) {
            i_ = at;
            return XmlFault::Reference;
        }
        ++i_;
        return XmlFault::None;
    }

    // Whether the prefix of a qualified name is declared in scope; false
    // too for a name that is not a qualified name (an empty prefix or local
    // part, a second colon).
    bool Declared(const std::u32string &name) const
    {
        const std::size_t colon = name.find(':');
        if (colon == std::u32string::npos)
            return true;
        const std::u32string prefix = name.substr(0, colon);
        if (colon == 0 || colon + 1 == name.size() || name.find(':', colon + 1) != name.npos)
            return false;
        // "xmlns" counts as declared because the declarations are themselves among the attributes
        // that StartTag passes through this test.
        return prefix == U"xml" || prefix == U"xmlns" ||
               std::find(prefixes_.begin(), prefixes_.end(), prefix) != prefixes_.end();
    }

    // A start tag or an empty-element tag, at its '<'.
    XmlFault StartTag()
    {
        const std::size_t at = i_++;
        // The braces evaluate in order: the name first, then the number of prefixes in scope
        // around the element. Closing the element cuts the list back to that number.
        Open element{Name(), prefixes_.size()};
        if (element.Name.empty()) {
            i_ = at;
            return XmlFault::Markup;
        }
        std::vector<std::pair<std::u32string, std::size_t>> attributes;
        while (true) {
            // Kept for the test below: a tag may end without space, as in <a/>, but an attribute
            // needs space before it, so a="1"b="2" is refused.
            const bool spaced = SkipSpace();
            if (i_ >= s_.size())
                return XmlFault::Markup;
            if (s_[i_] == '>' || Starts(U"/>"))
                break;
            const std::size_t name = i_;
            const std::u32string attribute = Name();
            if (!spaced || attribute.empty())
                return XmlFault::Markup;
            for (const auto &[other, where] : attributes)
                if (other == attribute) {
                    i_ = name;
                    return XmlFault::RepeatedAttribute;
                }
            attributes.emplace_back(attribute, name);
            SkipSpace();
            if (i_ >= s_.size() || s_[i_] != '=')
                return XmlFault::Markup;
            ++i_;
            SkipSpace();
            if (i_ >= s_.size() || (s_[i_] != '"' && s_[i_] != '\''))
                return XmlFault::Markup;
            const char32_t quote = s_[i_++];
            // A '>' inside the quotes is plain text. Reference moves the cursor past the whole
            // reference, so only other characters are stepped over here.
            while (i_ < s_.size() && s_[i_] != quote) {
                if (s_[i_] == '<')
                    return XmlFault::Markup;
                if (s_[i_] != '&')
                    ++i_;
                else if (const XmlFault f = Reference(); f != XmlFault::None)
                    return f;
            }
            if (i_ >= s_.size())
                return XmlFault::Markup;
            ++i_;
            // A prefix declared again further in is simply listed twice; only its presence is
            // looked up, and the inner entry goes when its element closes.
            if (attribute.compare(0, 6, U"xmlns:") == 0)
                prefixes_.push_back(attribute.substr(6));
        }
        // Prefixes are tested only after the whole tag is read, since a declaration may follow its
        // use: <w:p w:a="1" xmlns:w="u"> is valid. The place stored with each attribute lets the
        // fault point back at it.
        for (const auto &[attribute, where] : attributes)
            if (!Declared(attribute)) {
                i_ = where;
                return XmlFault::UndeclaredPrefix;
            }
        if (!Declared(element.Name)) {
            i_ = at + 1;
            return XmlFault::UndeclaredPrefix;
        }
        // An empty-element tag closes at once: its prefixes go out of scope and it never joins the
        // open elements. When it is the root, the loop in Element does not run.
        if (Starts(U"/>")) {
            i_ += 2;
            prefixes_.resize(element.Prefixes);
        } else {
            ++i_;
            open_.push_back(std::move(element));
        }
        return XmlFault::None;
    }

    // Expects at least one open element, which the loop condition in Element ensures; open_.back()
    // relies on it.
    XmlFault EndTag()
    {
        i_ += 2;
        const std::size_t at = i_;
        const std::u32string name = Name();
        SkipSpace();
        // Tested before the names are compared, so "</a b>" is Markup and not Nesting.
        if (i_ >= s_.size() || s_[i_] != '>')
            return XmlFault::Markup;
        if (name != open_.back().Name) {
            i_ = at;
            return XmlFault::Nesting;
        }
        ++i_;
        // Must come before the pop, which destroys the element that holds the count.
        prefixes_.resize(open_.back().Prefixes);
        open_.pop_back();
        return XmlFault::None;
    }

    // The root element and everything inside it.
    XmlFault Element()
    {
        if (const XmlFault f = StartTag(); f != XmlFault::None)
            return f;
        while (!open_.empty()) {
            // The text ended with an element still open; the fault is placed at the end of the
            // text.
            if (i_ >= s_.size())
                return XmlFault::Nesting;
            XmlFault f = XmlFault::None;
            // The longer openings must be tried before the bare '<', or StartTag would refuse a
            // comment or an end tag as a tag without a name.
            if (Starts(U"</"))
                f = EndTag();
            else if (Starts(U"<!--"))
                f = Comment();
            else if (Starts(U"<![CDATA["))
                f = SkipPast(U"]]>") ? XmlFault::None : XmlFault::Markup;
            else if (Starts(U"<?"))
                f = Instruction(false);
            else if (s_[i_] == '<')
                f = StartTag();
            else if (s_[i_] == '&')
                f = Reference();
            else if (Starts(U"]]>"))
                f = XmlFault::Markup;
            else
                ++i_;
            if (f != XmlFault::None)
                return f;
        }
        return XmlFault::None;
    }

    const std::u32string &s_;
    std::size_t i_ = 0;
    bool doctype_ = false;
    std::vector<Open> open_;
    std::vector<std::u32string> prefixes_;
};

} // namespace

bool XmlAllows(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

XmlCheck CheckXml(std::string_view bytes)
{
    std::u32string text;
    std::size_t at = 0;
    // Stands as the answer when Decode fails; otherwise the reader's result replaces it.
    XmlFault fault = XmlFault::NotText;
    if (Decode(bytes, text, at)) {
        Reader reader(text);
        fault = reader.Run();
        at = reader.Position();
    }
    XmlCheck check;
    if (fault == XmlFault::None)
        return check;
    check.Fault = fault;
    check.Line = 1;
    std::size_t lineStart = 0;
    for (std::size_t k = 0; k < at && k < text.size(); ++k)
        if (text[k] == '\n') {
            ++check.Line;
            lineStart = k + 1;
        }
    check.Column = 1 + static_cast<int>(std::min(at, text.size()) - lineStart);
    return check;
}

// Any language other than "ENG" gives the Italian text, and no fault gives an empty string. The
// switch has no default: a kind of fault added to XmlFault needs its case here, or the message
// ends after the colon.
std::string XmlCheckText(const XmlCheck &check, const std::string &language)
{
    const bool en = language == "ENG";
    const char *what = "";
    switch (check.Fault) {
    case XmlFault::None:
        return {};
    case XmlFault::NotText:
        what = en ? "bytes that are not UTF-8 text" : "byte che non sono testo UTF-8";
        break;
    case XmlFault::Character:
        what = en ? "a character XML does not allow" : "un carattere che XML non ammette";
        break;
    case XmlFault::Markup:
        what = en ? "malformed markup" : "marcatura non valida";
        break;
    case XmlFault::Nesting:
        what = en ? "an element left open or closed by another name"
                  : "un elemento non chiuso o chiuso con un altro nome";
        break;
    case XmlFault::Reference:
        what = en ? "a reference that is not valid" : "un riferimento non valido";
        break;
    case XmlFault::RepeatedAttribute:
        what = en ? "an attribute given twice in one element"
                  : "un attributo ripetuto nello stesso elemento";
        break;
    case XmlFault::UndeclaredPrefix:
        what = en ? "a namespace prefix that is not declared"
                  : "un prefisso di spazio dei nomi non dichiarato";
        break;
    }
    return (en ? "line " : "riga ") + std::to_string(check.Line) +
           (en ? ", column " : ", colonna ") + std::to_string(check.Column) + ": " + what;
}

} // namespace docxwriter
