#include "report/ParagraphLayout.h"

#include "report/RtfRuns.h"
#include "report/RtfTokens.h"

#include <algorithm>
#include <vector>

namespace report
{

namespace
{

const std::string ValueStop = "\\ri" + std::to_string(PageTextWidthTwips - ValueStopTwips) +
                              "\\tqr\\tldot\\tx" + std::to_string(ValueStopTwips) + " ";
const std::string ValueFormat = "\\pard\\keep" + ValueStop;
const std::string KeptValueFormat = "\\pard\\keep\\keepn" + ValueStop;
const std::string KeepFormat = "\\pard\\keepn ";
const std::string TextFormat = "\\pard ";

enum class Kind { Empty, Keep, Own, Value, KeptValue, Text };

// A byte range of the body.
struct Span {
    std::size_t At = 0, Size = 0;
};

struct Paragraph {
    std::size_t Begin = 0;  // where its format goes: before its first token
    std::size_t Blanks = 0; // blanks before its first visible character
    bool Started = false;   // Begin is set
    bool Visible = false, Plain = false, Tab = false, Picture = false, Pard = false;
    bool Indented = false; // opens with blanks, at the body size or larger
    bool KeepAsked = false;
    std::vector<std::size_t> ValueBlanks; // blanks inside the value, to become "\~"
    // Blanks before the tab beyond the first ("label:  \tab"): the leader
    // starts one blank after the label.
    std::size_t ExtraBlanksAt = 0, ExtraBlanks = 0;
    // Blanks after the value's last character, up to the paragraph's end.
    std::vector<Span> TrailingBlanks;
    // Its blanks and the paragraph mark that ends it: what goes when it is
    // an empty paragraph after the body's last text.
    std::vector<Span> MarkAndBlanks;

    Kind Type() const
    {
        if (Pard)
            return Kind::Own;
        if (Visible && Tab && KeepAsked && !Picture)
            return Kind::KeptValue;
        if (Picture || KeepAsked || (Visible && (!Plain || Indented) && !Tab))
            return Kind::Keep;
        if (Visible)
            return Tab ? Kind::Value : Kind::Text;
        return Kind::Empty;
    }
};

struct CharState {
    int HalfPoints = 24;
    bool Bold = false;
    bool Underline = false;
};

// The paragraphs of the body, read with the character format in force and
// without the groups that show no text (tables, pictures, "{\*...}").
class ParagraphReader
{
  public:
    std::vector<Paragraph> Read(std::string_view body)
    {
        const std::vector<RtfToken> tokens = TokenizeRtf(body);
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const RtfToken &t = tokens[i];
            if (t.Type == RtfToken::Kind::GroupOpen) {
                Group next = m_stack.back();
                next.Hidden = next.Hidden || Hides(tokens, i + 1);
                m_stack.push_back(next);
                continue;
            }
            if (t.Type == RtfToken::Kind::GroupClose) {
                if (m_stack.size() > 1)
                    m_stack.pop_back();
                continue;
            }
            if (m_stack.back().Hidden)
                continue;
            if (t.Type == RtfToken::Kind::Word && t.Name == "tab" && !Current().Tab && i > 0)
                BlanksBeforeTab(tokens[i - 1]);
            if (t.Type == RtfToken::Kind::Word)
                Word(t);
            else if (t.Type == RtfToken::Kind::Text)
                Text(t.Name, t.Begin, true);
            else if (t.Type == RtfToken::Kind::HexByte || t.Type == RtfToken::Kind::Symbol)
                Text("x", t.Begin, false);
        }
        return m_paragraphs;
    }

  private:
    struct Group {
        CharState Char;
        bool Hidden = false;
    };

    static bool Hides(const std::vector<RtfToken> &tokens, std::size_t first)
    {
        if (first >= tokens.size())
            return false;
        const RtfToken &t = tokens[first];
        if (t.Type == RtfToken::Kind::Symbol)
            return t.Param == '*';
        return t.Type == RtfToken::Kind::Word &&
               (t.Name == "fonttbl" || t.Name == "colortbl" || t.Name == "pict" ||
                t.Name == "stylesheet" || t.Name == "info");
    }

    Paragraph &Current() { return m_paragraphs.back(); }

    void BlanksBeforeTab(const RtfToken &before)
    {
        if (before.Type != RtfToken::Kind::Text)
            return;
        const std::string &text = before.Name;
        const std::size_t last = text.find_last_not_of(' ');
        const std::size_t blanks = text.size() - (last == std::string::npos ? 0 : last + 1);
        if (blanks < 2)
            return;
        Current().ExtraBlanks = blanks - 1;
        Current().ExtraBlanksAt = before.End - (blanks - 1);
    }

    // The first paragraph starts at the first run or text of the body,
    // after the document's header.
    void Start(std::size_t at)
    {
        if (!Current().Started) {
            Current().Begin = at;
            Current().Started = true;
        }
    }

    void Word(const RtfToken &t)
    {
        CharState &c = m_stack.back().Char;
        const std::string &w = t.Name;
        if (w == "par") {
            Current().MarkAndBlanks.push_back({t.Begin, t.End - t.Begin});
            m_paragraphs.emplace_back();
            Start(t.End);
        } else if (w == "plain") {
            Start(t.Begin);
            c = CharState{};
        } else if (w == "pard") {
            Start(t.Begin);
            Current().Pard = true;
        } else if (w == "keepn") {
            // Its paragraph's format goes before it, as it does before a run.
            Start(t.Begin);
            Current().KeepAsked = true;
        } else if (w == "tab") {
            Current().Tab = true;
        } else if (w == "fs" && t.HasParam) {
            c.HalfPoints = static_cast<int>(t.Param);
        } else if (w == "b") {
            c.Bold = !t.HasParam || t.Param != 0;
        } else if (w == "ul") {
            c.Underline = !t.HasParam || t.Param != 0;
        } else if (w == "ulnone") {
            c.Underline = false;
        } else if (w == "u") {
            Text("x", t.Begin, false);
        }
    }

    // at: where the text stands in the body; literal: the bytes are there
    // as they stand (not a character written as a control word).
    void Text(const std::string &bytes, std::size_t at, bool literal)
    {
        Start(at);
        Paragraph &p = Current();
        if (bytes.find("$imm") != std::string::npos || bytes.find('\xA7') != std::string::npos)
            p.Picture = true;
        const std::size_t first = bytes.find_first_not_of(' ');
        const std::size_t last = bytes.find_last_not_of(' ');
        if (p.Tab && literal) {
            for (std::size_t k = first; first != std::string::npos && k < last; ++k)
                if (bytes[k] == ' ')
                    p.ValueBlanks.push_back(at + k);
        }
        if (p.Tab) {
            if (first != std::string::npos)
                p.TrailingBlanks.clear();
            const std::size_t end = first == std::string::npos ? 0 : last + 1;
            if (literal && end < bytes.size())
                p.TrailingBlanks.push_back({at + end, bytes.size() - end});
        }
        if (first == std::string::npos) {
            p.Blanks += bytes.size();
            if (literal)
                p.MarkAndBlanks.push_back({at, bytes.size()});
            return;
        }
        const CharState &c = m_stack.back().Char;
        // The wall chapter's sub-headings ("Caratteristiche delle Aperture:",
        // "Tirante n° 2: ...") are indented plain lines without a tab.
        if (!p.Visible && p.Blanks + first >= 2 && c.HalfPoints >= 20)
            p.Indented = true;
        p.Visible = true;
        // A title, block title or mechanism heading: bold or underlined.
        if (!(c.Bold || c.Underline))
            p.Plain = true;
    }

    std::vector<Group> m_stack{Group{}};
    std::vector<Paragraph> m_paragraphs{Paragraph{}};
};

} // namespace

std::string LayOutParagraphs(std::string_view body)
{
    const std::vector<Paragraph> paragraphs = ParagraphReader().Read(body);
    // Edits in the order of the body: a format before a paragraph, "\~" in
    // place of a blank, blanks dropped.
    struct Edit {
        std::size_t At, Cut;
        const std::string *Text;
    };
    std::vector<Edit> edits;
    static const std::string nonBreaking = "\\~";
    static const std::string nothing;
    const auto lastText = std::find_if(paragraphs.rbegin(), paragraphs.rend(),
                                       [](const auto &p) { return p.Type() != Kind::Empty; });
    for (auto p = lastText.base(); p != paragraphs.end(); ++p)
        for (const Span &s : p->MarkAndBlanks)
            edits.push_back({s.At, s.Size, &nothing});
    const std::string *inForce = nullptr; // unknown
    for (const Paragraph &p : paragraphs) {
        const std::string *format = nullptr;
        switch (p.Type()) {
        case Kind::Own:
            inForce = nullptr;
            continue;
        case Kind::Empty:
            continue;
        case Kind::Keep:
            format = &KeepFormat;
            break;
        case Kind::Value:
            format = &ValueFormat;
            break;
        case Kind::KeptValue:
            format = &KeptValueFormat;
            break;
        case Kind::Text:
            format = &TextFormat;
            break;
        }
        if (p.Started && format != inForce)
            edits.push_back({p.Begin, 0, format});
        inForce = format;
        if (format != &ValueFormat && format != &KeptValueFormat)
            continue;
        if (p.ExtraBlanks > 0)
            edits.push_back({p.ExtraBlanksAt, p.ExtraBlanks, &nothing});
        for (const std::size_t at : p.ValueBlanks)
            edits.push_back({at, 1, &nonBreaking});
        for (const Span &s : p.TrailingBlanks)
            edits.push_back({s.At, s.Size, &nothing});
    }
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit &a, const Edit &b) { return a.At < b.At; });
    std::string out;
    out.reserve(body.size() + edits.size() * KeptValueFormat.size());
    std::size_t copied = 0;
    for (const Edit &e : edits) {
        out.append(body.substr(copied, e.At - copied));
        out.append(*e.Text);
        copied = e.At + e.Cut;
    }
    out.append(body.substr(copied));
    return out;
}

} // namespace report
