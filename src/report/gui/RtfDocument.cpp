/*
 * Turns RTF bytes into a QTextDocument in one pass over the token list. The handlers look at the
 * destination of the innermost group: table and picture data is collected aside, while body text
 * gathers in a pending string. Pending text gets its character format only when it is flushed, so
 * it must be flushed before the font, size or style it was read under changes. Character state
 * belongs to a group and comes back when an inner group closes; paragraph state is shared by the
 * whole reader and lasts until \pard.
 */
#include "report/gui/RtfDocument.h"

#include "model/TextCodec.h"
#include "report/RtfRuns.h"
#include "report/RtfTokens.h"

#include <QImage>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QUrl>

#include <map>
#include <vector>

namespace report
{

namespace
{

// An inch has 1440 twips, and 1440 / 96 = 15; \li720 thus becomes a margin of 48 pixels.
constexpr double TwipsPerPixel = 15.0; // 96 dpi

struct CharState {
    int Font = 0;
    int HalfPoints = 24;
    bool Bold = false, Italic = false, Underline = false;
    int Colour = -1;  // -1 automatic
    int Vertical = 0; // 1 super, -1 sub
    int SkipAfterUnicode = 1;
};

// Paragraph state, kept outside the group stack. NextTabType and NextLeader hold what \tqr, \tqc
// and \tldot announce until the next \tx uses and resets them.
struct ParaState {
    Qt::Alignment Align = Qt::AlignLeft;
    int LeftTwips = 0, RightTwips = 0, FirstTwips = 0, BeforeTwips = 0, AfterTwips = 0;
    QList<QTextOption::Tab> Tabs;
    QVariantList LeaderTabs; // positions of the stops with a dot leader
    QTextOption::TabType NextTabType = QTextOption::LeftTab;
    bool NextLeader = false;
};

// Where the content of a group goes. Skip drops it, and the tables and the picture gather it in
// members of the reader.
enum class Dest { Text, FontTable, ColourTable, Picture, Skip };

struct Group {
    CharState Char;
    Dest Destination = Dest::Text;
};

struct FontEntry {
    QString Family;
    int Charset = 0;
};

class Reader
{
  public:
    Reader(QTextDocument &doc, std::string_view rtf) : m_doc(doc), m_rtf(rtf), m_cursor(&doc) {}

    void Run()
    {
        m_doc.clear();
        m_cursor = QTextCursor(&m_doc);
        // The bottom entry stands for whatever is outside a group. CloseGroup leaves it in place,
        // so Top() stays valid even with surplus closing braces.
        m_stack.push_back({});
        const std::vector<RtfToken> tokens = TokenizeRtf(m_rtf);
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const RtfToken &t = tokens[i];
            switch (t.Type) {
            case RtfToken::Kind::GroupOpen:
                OpenGroup(i + 1 < tokens.size() ? &tokens[i + 1] : nullptr);
                break;
            case RtfToken::Kind::GroupClose:
                CloseGroup();
                break;
            case RtfToken::Kind::Word:
                Word(t);
                break;
            case RtfToken::Kind::Symbol:
                SymbolChar(static_cast<char>(t.Param));
                break;
            case RtfToken::Kind::HexByte:
                Bytes(std::string(1, static_cast<char>(t.Param)));
                break;
            case RtfToken::Kind::Text:
                Bytes(t.Name);
                break;
            }
        }
        // The last paragraph may have no \par after it, so its text and block format are applied
        // here.
        FlushText();
        m_cursor.setBlockFormat(BlockFormat());
    }

  private:
    Group &Top() { return m_stack.back(); }

    void OpenGroup(const RtfToken *next)
    {
        FlushText();
        Group g = Top();
        // A \* right after the brace marks a destination that a reader may ignore. Groups nested
        // in it are skipped too, because they start as a copy of this one.
        if (next != nullptr && next->Type == RtfToken::Kind::Symbol && next->Param == '*')
            g.Destination = Dest::Skip;
        m_stack.push_back(g);
    }

    void CloseGroup()
    {
        // Flushed while the closing group is still on top of the stack; after the pop the text
        // would take the outer group's format.
        FlushText();
        if (m_stack.size() <= 1)
            return;
        const Group closed = m_stack.back();
        m_stack.pop_back();
        // A group nested in the picture inherits its destination or is skipped, so its closing
        // brace does not insert the picture early.
        if (closed.Destination == Dest::Picture && Top().Destination != Dest::Picture)
            InsertPicture();
        // Closing the brace of a single font entry stores nothing. The next \f or the end of the
        // table does, so entries with and without their own braces both work.
        if (closed.Destination == Dest::FontTable && Top().Destination != Dest::FontTable &&
            m_fontNumber >= 0)
            StoreFont();
    }

    void Word(const RtfToken &t)
    {
        const std::string &w = t.Name;
        const long p = t.Param;
        // A reference, so that assigning it below turns the current group into that destination
        // until its brace closes.
        Dest &dest = Top().Destination;
        if (dest == Dest::Skip)
            return;
        if (dest == Dest::Picture) {
            if (w == "picwgoal")
                m_pictWidth = p;
            else if (w == "pichgoal")
                m_pictHeight = p;
            return;
        }
        if (dest == Dest::ColourTable) {
            m_colourSeen = true;
            if (w == "red")
                m_colour.setRed(static_cast<int>(p));
            else if (w == "green")
                m_colour.setGreen(static_cast<int>(p));
            else if (w == "blue")
                m_colour.setBlue(static_cast<int>(p));
            return;
        }
        if (dest == Dest::FontTable) {
            if (w == "f") {
                if (m_fontNumber >= 0)
                    StoreFont();
                m_fontNumber = static_cast<int>(p);
            } else if (w == "fcharset") {
                m_font.Charset = static_cast<int>(p);
            }
            return;
        }
        if (w == "fonttbl") {
            dest = Dest::FontTable;
            m_fontNumber = -1;
            return;
        }
        if (w == "colortbl") {
            dest = Dest::ColourTable;
            m_colour = QColor(0, 0, 0);
            m_colourSeen = false;
            return;
        }
        // Text read so far must be in the document first, since the image goes in at the cursor
        // when the group closes.
        if (w == "pict") {
            FlushText();
            dest = Dest::Picture;
            m_pictHex.clear();
            m_pictWidth = m_pictHeight = 0;
            return;
        }
        // These words turn the group that holds them into a skipped one, which keeps its text out
        // of the body.
        static const char *skipped[] = {
            "stylesheet", "info",    "header",   "footer",    "headerl",           "headerr",
            "footerl",    "footerr", "footnote", "listtable", "listoverridetable", "rsidtbl"};
        for (const char *s : skipped)
            if (w == s) {
                dest = Dest::Skip;
                return;
            }
        CharWord(w, t.HasParam, p);
    }

    void CharWord(const std::string &w, bool hasParam, long p)
    {
        CharState &c = Top().Char;
        const bool on = !hasParam || p != 0;
        const auto change = [&] { FlushText(); };
        if (w == "par") {
            change();
            EndParagraph();
        } else if (w == "line") {
            change();
            m_pending += QChar::LineSeparator;
        } else if (w == "page") {
            change();
            EndParagraph();
            // Set after EndParagraph, which clears the flag: the break belongs to the paragraph
            // that starts here, not to the one just ended.
            m_breakBefore = true;
        } else if (w == "tab") {
            m_pending += QLatin1Char('\t');
        } else if (w == "plain") {
            change();
            const int skip = c.SkipAfterUnicode;
            c = CharState{};
            c.Font = m_defaultFont;
            c.SkipAfterUnicode = skip;
        } else if (w == "f") {
            change();
            c.Font = static_cast<int>(p);
        } else if (w == "deff") {
            // The current group takes the default font at once, so text ahead of the first \f or
            // \plain already uses it.
            m_defaultFont = static_cast<int>(p);
            c.Font = m_defaultFont;
        } else if (w == "fs") {
            change();
            c.HalfPoints = static_cast<int>(p);
        } else if (w == "b") {
            change();
            c.Bold = on;
        } else if (w == "i") {
            change();
            c.Italic = on;
        } else if (w == "ul") {
            change();
            c.Underline = on;
        } else if (w == "ulnone") {
            change();
            c.Underline = false;
        } else if (w == "cf") {
            change();
            c.Colour = static_cast<int>(p);
        } else if (w == "super") {
            change();
            c.Vertical = 1;
        } else if (w == "sub") {
            change();
            c.Vertical = -1;
        } else if (w == "nosupersub") {
            change();
            c.Vertical = 0;
        } else if (w == "uc") {
            c.SkipAfterUnicode = static_cast<int>(p);
        } else if (w == "u") {
            // RTF writes this number as signed 16-bit, so codes above 32767 come in negative. The
            // cast wraps them back: -3913 becomes 61623, or 0xF0B7.
            m_pending += QChar(static_cast<char16_t>(static_cast<std::uint16_t>(p)));
            m_skip = c.SkipAfterUnicode;
        } else if (w == "pard") {
            change();
            // \par leaves m_para alone, so the next paragraph looks the same, tab stops included,
            // unless \pard clears it.
            m_para = ParaState{};
        } else if (w == "ql" || w == "qc" || w == "qr" || w == "qj") {
            m_para.Align = w == "qc"   ? Qt::AlignHCenter
                           : w == "qr" ? Qt::AlignRight
                           : w == "qj" ? Qt::AlignJustify
                                       : Qt::AlignLeft;
        } else if (w == "li") {
            m_para.LeftTwips = static_cast<int>(p);
        } else if (w == "ri") {
            m_para.RightTwips = static_cast<int>(p);
        } else if (w == "fi") {
            m_para.FirstTwips = static_cast<int>(p);
        } else if (w == "sb") {
            m_para.BeforeTwips = static_cast<int>(p);
        } else if (w == "sa") {
            m_para.AfterTwips = static_cast<int>(p);
        } else if (w == "tqr") {
            m_para.NextTabType = QTextOption::RightTab;
        } else if (w == "tqc") {
            m_para.NextTabType = QTextOption::CenterTab;
        } else if (w == "tldot") {
            m_para.NextLeader = true;
        } else if (w == "tx") {
            // Type and leader apply to this one stop: \tqr\tldot\tx9000 adds a right stop at 600
            // pixels and lists 600 among the leaders too. Both are then reset for the next stop.
            m_para.Tabs.append(QTextOption::Tab(p / TwipsPerPixel, m_para.NextTabType));
            if (m_para.NextLeader)
                m_para.LeaderTabs.append(p / TwipsPerPixel);
            m_para.NextTabType = QTextOption::LeftTab;
            m_para.NextLeader = false;
        } else if (w == "emdash") {
            m_pending += QChar(0x2014);
        } else if (w == "endash") {
            m_pending += QChar(0x2013);
        } else if (w == "bullet") {
            m_pending += QChar(0x2022);
        }
    }

    void SymbolChar(char c)
    {
        const Dest dest = Top().Destination;
        // Checked here as well as in Bytes, because \~ and \_ go straight to the pending text.
        if (dest == Dest::Skip || dest == Dest::Picture)
            return;
        if (c == '\\' || c == '{' || c == '}')
            Bytes(std::string(1, c));
        else if (c == '~')
            m_pending += QChar(0x00A0);
        else if (c == '_')
            m_pending += QLatin1Char('-');
    }

    void Bytes(const std::string &bytes)
    {
        Dest dest = Top().Destination;
        if (dest == Dest::Skip)
            return;
        if (dest == Dest::Picture) {
            m_pictHex += bytes;
            return;
        }
        if (dest == Dest::ColourTable) {
            for (char ch : bytes)
                if (ch == ';') {
                    // An entry with no words before its semicolon is the automatic colour, stored
                    // as an invalid QColor to keep the numbering. In ";\red255\green0\blue0;"
                    // index 0 is automatic and \cf1 is red.
                    m_colours.push_back(m_colourSeen ? m_colour : QColor());
                    m_colour = QColor(0, 0, 0);
                    m_colourSeen = false;
                }
            return;
        }
        if (dest == Dest::FontTable) {
            m_font.Family += QString::fromStdString(model::Cp1252ToUtf8(bytes));
            return;
        }
        std::size_t from = 0;
        while (m_skip > 0 && from < bytes.size()) {
            ++from;
            --m_skip;
        }
        if (from >= bytes.size())
            return;
        const std::string rest = bytes.substr(from);
        // Bytes are mapped while their font is known, so the font table has to come before the
        // text that uses it.
        if (IsSymbolFont(Top().Char.Font)) {
            for (unsigned char b : rest)
                m_pending += SymbolFontChar(b);
        } else {
            m_pending += QString::fromStdString(model::Cp1252ToUtf8(rest));
        }
    }

    // Either charset 2 or the family name is enough. A number missing from the table counts as an
    // ordinary font, and its bytes are read as Windows-1252.
    bool IsSymbolFont(int font) const
    {
        const auto it = m_fonts.find(font);
        return it != m_fonts.end() &&
               (it->second.Charset == 2 || it->second.Family.startsWith(QLatin1String("Symbol")));
    }

    // Files the open entry under its number, replacing an earlier one with the same number. The
    // name arrives with the semicolon that ends the entry, so "Arial;" is stored as "Arial".
    // Setting the number back to -1 keeps the end of the table from storing it twice.
    void StoreFont()
    {
        QString family = m_font.Family.trimmed();
        if (family.endsWith(QLatin1Char(';')))
            family.chop(1);
        m_font.Family = family.trimmed();
        m_fonts[m_fontNumber] = m_font;
        m_font = FontEntry{};
        m_fontNumber = -1;
    }

    QTextCharFormat CharFormat() const
    {
        const CharState &c = m_stack.back().Char;
        QTextCharFormat f;
        const auto it = m_fonts.find(c.Font);
        QString family = it != m_fonts.end() ? it->second.Family : QStringLiteral("Arial");
        if (IsSymbolFont(c.Font))
            family = QStringLiteral("Arial"); // the Greek letters are Unicode already
        f.setFontFamilies({family});
        // RTF sizes are in half-points: \fs21 gives 10.5 pt.
        f.setFontPointSize(c.HalfPoints / 2.0);
        f.setFontWeight(c.Bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(c.Italic);
        f.setFontUnderline(c.Underline);
        // An index outside the table, or the automatic entry, sets no foreground and leaves the
        // text in the default colour.
        if (c.Colour >= 0 && c.Colour < static_cast<int>(m_colours.size()) &&
            m_colours[static_cast<std::size_t>(c.Colour)].isValid())
            f.setForeground(m_colours[static_cast<std::size_t>(c.Colour)]);
        if (c.Vertical != 0)
            f.setVerticalAlignment(c.Vertical > 0 ? QTextCharFormat::AlignSuperScript
                                                  : QTextCharFormat::AlignSubScript);
        return f;
    }

    QTextBlockFormat BlockFormat() const
    {
        QTextBlockFormat b;
        b.setAlignment(m_para.Align);
        b.setLeftMargin(m_para.LeftTwips / TwipsPerPixel);
        b.setRightMargin(m_para.RightTwips / TwipsPerPixel);
        b.setTextIndent(m_para.FirstTwips / TwipsPerPixel);
        b.setTopMargin(m_para.BeforeTwips / TwipsPerPixel);
        b.setBottomMargin(m_para.AfterTwips / TwipsPerPixel);
        b.setTabPositions(m_para.Tabs);
        // Set only when there is a leader stop, since DotLeaderSpans passes over blocks where the
        // list is empty.
        if (!m_para.LeaderTabs.isEmpty())
            b.setProperty(LeaderTabsProperty, m_para.LeaderTabs);
        if (m_breakBefore)
            b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        return b;
    }

    void FlushText()
    {
        if (m_pending.isEmpty())
            return;
        m_cursor.insertText(m_pending, CharFormat());
        m_pending.clear();
    }

    // RTF gives a paragraph the properties in force at its end, so the format goes on the block
    // just filled. The new block starts with the same format but without the page break. Callers
    // flush the text first.
    void EndParagraph()
    {
        m_cursor.setBlockFormat(BlockFormat());
        m_breakBefore = false;
        m_cursor.insertBlock(BlockFormat(), CharFormat());
    }

    void InsertPicture()
    {
        // fromHex passes over characters that are not hex digits, such as line breaks. Data that
        // QImage cannot decode adds no picture.
        QByteArray bytes = QByteArray::fromHex(QByteArray::fromStdString(m_pictHex));
        QImage image;
        if (!image.loadFromData(bytes))
            return;
        // The counter gives each picture a name of its own; under a repeated name a later image
        // would replace an earlier one.
        const QUrl name(QStringLiteral("rtfpict://%1").arg(++m_pictures));
        m_doc.addResource(QTextDocument::ImageResource, name, image);
        QTextImageFormat f;
        f.setName(name.toString());
        // \picwgoal is in twips, so 3000 gives 200 pixels. Without a goal size the image keeps its
        // own pixel size.
        f.setWidth(m_pictWidth > 0 ? m_pictWidth / TwipsPerPixel : image.width());
        f.setHeight(m_pictHeight > 0 ? m_pictHeight / TwipsPerPixel : image.height());
        m_cursor.insertImage(f);
    }

    QTextDocument &m_doc;
    std::string_view m_rtf;
    QTextCursor m_cursor;
    std::vector<Group> m_stack;
    std::map<int, FontEntry> m_fonts;
    FontEntry m_font;
    // -1 while no font entry is open.
    int m_fontNumber = -1;
    int m_defaultFont = 0;
    std::vector<QColor> m_colours;
    QColor m_colour;
    bool m_colourSeen = false;
    ParaState m_para;
    bool m_breakBefore = false; // the paragraph being read starts a page
    QString m_pending;
    int m_skip = 0;
    std::string m_pictHex;
    long m_pictWidth = 0, m_pictHeight = 0;
    int m_pictures = 0;
};

} // namespace

QChar SymbolFontChar(unsigned char byte)
{
    // The Symbol font's Latin letters are Greek ones, read as the report
    // writes them; everything else keeps its Windows-1252 form.
    if (const char32_t greek = SymbolLetter(static_cast<char>(byte)))
        return QChar(static_cast<char16_t>(greek));
    return QString::fromStdString(model::Cp1252ToUtf8(std::string(1, static_cast<char>(byte))))
        .at(0);
}

void ReadRtfInto(QTextDocument &document, std::string_view rtf)
{
    Reader(document, rtf).Run();
}

} // namespace report
