#include "report/LineFit.h"

#include "report/RtfTokens.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace report
{

namespace
{

// Advance widths of Arial (and Liberation Sans) in thousandths of the em,
// Windows-1252 bytes 32 to 255; bytes the code page leaves empty have the
// width of "?".
constexpr short CodePageWidths[224] = {
    278,  278, 355, 556, 556, 889,  667,  191,  333, 333,  389, 584, 278,  333, 278, 278, //
    556,  556, 556, 556, 556, 556,  556,  556,  556, 556,  278, 278, 584,  584, 584, 556, //
    1015, 667, 667, 722, 722, 667,  611,  778,  722, 278,  500, 667, 556,  833, 722, 778, //
    667,  778, 722, 667, 611, 722,  667,  944,  667, 667,  611, 278, 278,  278, 469, 556, //
    333,  556, 556, 500, 556, 556,  278,  556,  556, 222,  222, 500, 222,  833, 556, 556, //
    556,  556, 333, 500, 278, 556,  500,  722,  500, 500,  500, 334, 260,  334, 584, 365, //
    556,  556, 222, 556, 333, 1000, 556,  556,  333, 1000, 667, 333, 1000, 556, 611, 556, //
    556,  222, 222, 333, 333, 350,  556,  1000, 333, 1000, 500, 333, 944,  556, 500, 667, //
    278,  333, 556, 556, 556, 556,  260,  556,  333, 737,  370, 556, 584,  333, 737, 552, //
    400,  549, 333, 333, 333, 576,  537,  278,  333, 333,  365, 556, 834,  834, 834, 611, //
    667,  667, 667, 667, 667, 667,  1000, 722,  667, 667,  667, 667, 278,  278, 278, 278, //
    722,  722, 778, 778, 778, 778,  778,  584,  778, 722,  722, 722, 722,  667, 667, 611, //
    556,  556, 556, 556, 556, 556,  889,  500,  556, 556,  556, 556, 278,  278, 278, 278, //
    556,  556, 556, 556, 556, 556,  556,  549,  611, 556,  556, 556, 556,  500, 556, 500};

// U+0391 to U+03C9.
constexpr short GreekWidths[57] = {
    667, 667, 551, 668, 667, 611, 722, 778, 278, 667, 668, 833, 722, 650, 778, 722, 667, 365, 618,
    611, 667, 798, 667, 835, 748, 278, 667, 578, 446, 556, 222, 547, 578, 575, 500, 557, 446, 441,
    556, 556, 222, 500, 500, 576, 500, 448, 556, 690, 569, 482, 617, 395, 547, 648, 525, 713, 781};

int CharWidth(unsigned code)
{
    if (code >= 32 && code <= 255)
        return CodePageWidths[code - 32];
    if (code >= 0x391 && code <= 0x3C9)
        return GreekWidths[code - 0x391];
    return 1000; // anything else: a full em, so a line is never taken as shorter
}

struct CharState {
    int HalfPoints = 24;
    bool Bold = false;
    bool Underline = false;
    bool Shifted = false; // raised or lowered
};

// Walks the tokens of an RTF text and adds up the width of what it shows,
// paragraph by paragraph.
class Measure
{
  public:
    explicit Measure(std::string_view rtf) : m_tokens(TokenizeRtf(rtf)) {}

    const std::vector<RtfToken> &Tokens() const { return m_tokens; }

    // The twips one character adds at the current state.
    double Twips(unsigned code) const
    {
        const CharState &c = m_stack.back().Char;
        double w = CharWidth(code) * c.HalfPoints / 100.0; // 1/1000 em * pt * 20
        if (c.Bold)
            w *= 1.1;
        if (c.Shifted)
            w *= 2.0 / 3.0;
        return w;
    }

    // Applies token i; returns the width it shows (0 for control words).
    double Step(std::size_t i)
    {
        const RtfToken &t = m_tokens[i];
        Group &g = m_stack.back();
        switch (t.Type) {
        case RtfToken::Kind::GroupOpen: {
            Group next = g;
            const RtfToken *first = i + 1 < m_tokens.size() ? &m_tokens[i + 1] : nullptr;
            if (first != nullptr &&
                ((first->Type == RtfToken::Kind::Symbol && first->Param == '*') ||
                 (first->Type == RtfToken::Kind::Word &&
                  (first->Name == "fonttbl" || first->Name == "colortbl" || first->Name == "pict" ||
                   first->Name == "stylesheet" || first->Name == "info"))))
                next.Hidden = true;
            m_stack.push_back(next);
            return 0;
        }
        case RtfToken::Kind::GroupClose:
            if (m_stack.size() > 1)
                m_stack.pop_back();
            return 0;
        case RtfToken::Kind::Word:
            return Word(t);
        case RtfToken::Kind::Symbol:
            if (g.Hidden)
                return 0;
            if (t.Param == '\\' || t.Param == '{' || t.Param == '}')
                return Twips(static_cast<unsigned>(t.Param));
            return t.Param == '~' ? Twips(' ') : 0;
        case RtfToken::Kind::HexByte:
            if (g.Hidden)
                return 0;
            if (m_skip > 0) {
                --m_skip;
                return 0;
            }
            return Twips(static_cast<unsigned>(t.Param));
        case RtfToken::Kind::Text:
            return g.Hidden ? 0 : TextTwips(t.Name, 0, t.Name.size());
        }
        return 0;
    }

    // The width of bytes [from, to) of a text token, the fallback of a
    // preceding "\u" left out.
    double TextTwips(const std::string &text, std::size_t from, std::size_t to)
    {
        double w = 0;
        for (std::size_t k = from; k < to; ++k) {
            if (m_skip > 0) {
                --m_skip;
                continue;
            }
            w += Twips(static_cast<unsigned char>(text[k]));
        }
        return w;
    }

    bool Hidden() const { return m_stack.back().Hidden; }
    const CharState &Char() const { return m_stack.back().Char; }

  private:
    struct Group {
        CharState Char;
        bool Hidden = false;
    };

    double Word(const RtfToken &t)
    {
        CharState &c = m_stack.back().Char;
        const std::string &w = t.Name;
        if (w == "plain") {
            c = CharState{};
        } else if (w == "fs" && t.HasParam) {
            c.HalfPoints = static_cast<int>(t.Param);
        } else if (w == "b") {
            c.Bold = !t.HasParam || t.Param != 0;
        } else if (w == "ul") {
            c.Underline = !t.HasParam || t.Param != 0;
        } else if (w == "ulnone") {
            c.Underline = false;
        } else if (w == "sub" || w == "super") {
            c.Shifted = true;
        } else if (w == "nosupersub") {
            c.Shifted = false;
        } else if (w == "u" && t.HasParam && !m_stack.back().Hidden) {
            m_skip = 1;
            return Twips(static_cast<unsigned>(static_cast<std::uint16_t>(t.Param)));
        }
        return 0;
    }

    std::vector<RtfToken> m_tokens;
    std::vector<Group> m_stack{Group{}};
    int m_skip = 0;
};

// The last run of full stops of a text, and what follows it: only blanks.
bool TrailingDots(const std::string &text, std::size_t &first, std::size_t &count)
{
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ')
        --end;
    std::size_t start = end;
    while (start > 0 && text[start - 1] == '.')
        --start;
    if (end - start < 2)
        return false;
    first = start;
    count = end - start;
    return true;
}

// Room kept free between the dots and the value, for what the widths here
// miss (a word processor may set a run of blanks wider than their advance):
// the leader fills it, and the value still ends on its stop.
constexpr double Slack = 340;
// The least room kept there.
constexpr double MinSlack = 60;

// The body's right tab stops in twips when it does not state them before its
// first paragraph (the fourth is 10.5 cm for the Italian code editions,
// 11.5 cm for the others).
constexpr int DefaultStops[7] = {1417, 2835, 4536, 5953, 6804, ValueStopTwips, LastStopTwips};

} // namespace

int RtfTextWidthTwips(std::string_view rtf)
{
    Measure m(rtf);
    double w = 0;
    for (std::size_t i = 0; i < m.Tokens().size(); ++i)
        w += m.Step(i);
    return static_cast<int>(w + 0.5);
}

std::string FitDotLeaders(std::string_view body)
{
    Measure m(body);
    const std::vector<RtfToken> &tokens = m.Tokens();
    // The tab stops the body opens with, which its value lines use.
    std::vector<int> stops;
    for (const RtfToken &t : tokens) {
        if (t.Type == RtfToken::Kind::Word && t.Name == "par")
            break;
        if (t.Type == RtfToken::Kind::Word && t.Name == "tx" && t.HasParam)
            stops.push_back(static_cast<int>(t.Param));
    }
    if (stops.empty())
        stops.assign(std::begin(DefaultStops), std::end(DefaultStops));
    std::sort(stops.begin(), stops.end());
    const auto stopBefore = [&](int stop) {
        const auto it = std::lower_bound(stops.begin(), stops.end(), stop);
        return it == stops.begin() ? 0 : *(it - 1);
    };
    // Per paragraph: the width so far, and for its first tab that follows
    // dots, where those dots are and how wide the label before them is.
    struct Line {
        double Width = 0;
        bool Dotted = false, Tabbed = false;
        double Label = 0, Dot = 0, AfterTab = 0;
        std::size_t DotsAt = 0, Dots = 0;
    } line;
    std::vector<std::pair<std::size_t, std::size_t>> cuts; // position, dots to drop
    std::vector<std::pair<std::size_t, std::size_t>> adds; // position, dots to put in
    const auto close = [&] {
        if (line.Dotted && line.Dot > 0) {
            const double value = line.AfterTab;
            const double full = line.Label + line.Dots * line.Dot;
            // A line whose value fits before the stop its dots reach keeps
            // them.
            const auto lands = std::upper_bound(stops.begin(), stops.end(), full);
            if (lands == stops.end() || *lands - full < value + Slack) {
                // The 15.5 cm stop whenever label and value fit before it,
                // the slack given up if need be.
                const int stop =
                    line.Label + value + MinSlack > ValueStopTwips ? LastStopTwips : ValueStopTwips;
                const double fit = std::max(0.0, (stop - value - Slack - line.Label) / line.Dot);
                std::size_t n = static_cast<std::size_t>(fit);
                // The dots must pass the stop before, or the value lands
                // there: two dots past it when the room allows, whatever the
                // slack.
                const int before = stopBefore(stop);
                if (line.Label + n * line.Dot <= before) {
                    const std::size_t past =
                        static_cast<std::size_t>(std::max(0.0, (before - line.Label) / line.Dot)) +
                        2;
                    if (line.Label + past * line.Dot + value <= stop)
                        n = past;
                }
                if (n < line.Dots)
                    cuts.emplace_back(line.DotsAt + n, line.Dots - n);
                else if (n > line.Dots)
                    adds.emplace_back(line.DotsAt, n - line.Dots);
            }
        }
        line = Line{};
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const RtfToken &t = tokens[i];
        if (t.Type == RtfToken::Kind::Word && t.Name == "par" && !m.Hidden()) {
            m.Step(i);
            close();
            continue;
        }
        if (t.Type == RtfToken::Kind::Word && t.Name == "tab" && !m.Hidden() && !line.Tabbed) {
            line.Tabbed = true;
            std::size_t first = 0, count = 0;
            const RtfToken *before = i > 0 ? &tokens[i - 1] : nullptr;
            if (before != nullptr && before->Type == RtfToken::Kind::Text &&
                TrailingDots(before->Name, first, count)) {
                line.Dotted = true;
                line.Dots = count;
                line.DotsAt = before->Begin + first;
                line.Dot = m.Twips('.');
                // The label: everything up to the dots, the blanks after
                // them included (they stay).
                line.Label = line.Width - count * line.Dot;
            }
            continue;
        }
        const double w = m.Step(i);
        if (line.Tabbed)
            line.AfterTab += w;
        else
            line.Width += w;
    }
    close();
    // One pass from the front: erasing or inserting in place would move the
    // rest of a body of some hundred kilobytes once per line.
    std::vector<std::pair<std::size_t, long>> edits;
    for (const auto &[at, n] : cuts)
        edits.emplace_back(at, -static_cast<long>(n));
    for (const auto &[at, n] : adds)
        edits.emplace_back(at, static_cast<long>(n));
    std::sort(edits.begin(), edits.end());
    std::string out;
    out.reserve(body.size() + 64 * adds.size());
    std::size_t copied = 0;
    for (const auto &[at, n] : edits) {
        out.append(body.substr(copied, at - copied));
        copied = at;
        if (n < 0)
            copied += static_cast<std::size_t>(-n);
        else
            out.append(static_cast<std::size_t>(n), '.');
    }
    out.append(body.substr(copied));
    return out;
}

std::string KeepHeadingsWithNext(std::string_view body, std::string_view tabStops)
{
    Measure m(body);
    const std::vector<RtfToken> &tokens = m.Tokens();
    enum class Kind { Empty, Keep, Own, Text };
    struct Paragraph {
        std::size_t Begin = 0;  // where its first token starts
        std::size_t Blanks = 0; // blanks before its first visible character
        bool Visible = false, Plain = false, Tab = false, Picture = false, Pard = false;
        bool Indented = false; // opens with blanks, at the body size or larger
        Kind Type() const
        {
            if (Pard)
                return Kind::Own;
            if (Picture || (Visible && (!Plain || Indented) && !Tab))
                return Kind::Keep;
            return Visible ? Kind::Text : Kind::Empty;
        }
    };
    std::vector<Paragraph> paragraphs(1);
    const auto text = [&](const std::string &bytes) {
        Paragraph &p = paragraphs.back();
        if (bytes.find("$imm") != std::string::npos || bytes.find('\xA7') != std::string::npos)
            p.Picture = true;
        const std::size_t first = bytes.find_first_not_of(' ');
        if (first == std::string::npos) {
            p.Blanks += bytes.size();
            return;
        }
        const CharState &c = m.Char();
        // The wall chapter's sub-headings ("Caratteristiche delle Aperture:",
        // "Tirante n° 2: ...") are indented plain lines without a tab.
        if (!p.Visible && p.Blanks + first >= 2 && c.HalfPoints >= 20)
            p.Indented = true;
        p.Visible = true;
        // A title, block title or mechanism heading: bold or underlined.
        if (!(c.Bold || c.Underline))
            p.Plain = true;
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const RtfToken &t = tokens[i];
        const bool shown = !m.Hidden();
        m.Step(i);
        if (!shown || m.Hidden())
            continue;
        if (t.Type == RtfToken::Kind::Word && t.Name == "par") {
            paragraphs.push_back({});
            paragraphs.back().Begin = t.End;
        } else if (t.Type == RtfToken::Kind::Word && t.Name == "pard") {
            paragraphs.back().Pard = true;
        } else if (t.Type == RtfToken::Kind::Word && t.Name == "tab") {
            paragraphs.back().Tab = true;
        } else if (t.Type == RtfToken::Kind::Text) {
            text(t.Name);
        } else if (t.Type == RtfToken::Kind::HexByte || t.Type == RtfToken::Kind::Symbol ||
                   (t.Type == RtfToken::Kind::Word && t.Name == "u")) {
            text("x");
        }
    }
    // A heading or picture, and the empty paragraphs after it, keep with
    // the next paragraph; the first paragraph of text after them gets the
    // body's own format back.
    std::vector<std::pair<std::size_t, std::string>> inserts;
    const std::string keep = "\\pard\\keepn" + std::string(tabStops) + " ";
    const std::string normal = "\\pard" + std::string(tabStops) + " ";
    bool kept = false;
    for (std::size_t k = 1; k < paragraphs.size(); ++k) {
        const Paragraph &p = paragraphs[k];
        switch (p.Type()) {
        case Kind::Keep:
            if (!kept)
                inserts.emplace_back(p.Begin, keep);
            kept = true;
            break;
        case Kind::Empty:
            break;
        case Kind::Own:
            kept = false;
            break;
        case Kind::Text:
            if (kept)
                inserts.emplace_back(p.Begin, normal);
            kept = false;
            break;
        }
    }
    // The paragraphs come in order, so one pass from the front places them.
    std::string out;
    out.reserve(body.size() + inserts.size() * keep.size());
    std::size_t copied = 0;
    for (const auto &[at, text] : inserts) {
        out.append(body.substr(copied, at - copied));
        out.append(text);
        copied = at;
    }
    out.append(body.substr(copied));
    return out;
}

} // namespace report
