// The body's paragraphs in their formats: value lines on the value stop
// with a leader the reader draws, their values unbroken and on one page with
// their labels, headings and pictures kept with what follows them, other
// text plain, and nothing after the last line.

#include "report/ParagraphLayout.h"
#include "report/RtfRuns.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace report;

// "\keep": a value that goes to the line after its label stays on its page.
const std::string ValueFormat = "\\pard\\keep\\ri964\\tqr\\tldot\\tx8788 ";
// A line of a block that is not its last: on the same stop, and kept with
// the next line ("\keepn").
const std::string KeptValueFormat = "\\pard\\keep\\keepn\\ri964\\tqr\\tldot\\tx8788 ";
const std::string Keep = "\\pard\\keepn ";
const std::string Plain = "\\pard ";

// One body line, its label and value as the chapters write them.
std::string Line(const std::string &label, const std::string &value,
                 const std::string &end = "\\par ")
{
    return RtfRun(label + " \\tab " + value, 20, 0, 0) + end;
}

TEST(ParagraphLayout, TheValueStopEndsTheLineAtFifteenAndAHalfCentimetres)
{
    // 15.5 cm as RtfTabStop writes it, and the right indent that leaves
    // the line no room past it.
    EXPECT_EQ(RtfTabStop(15.5f), "\\tqr\\tx" + std::to_string(ValueStopTwips));
    EXPECT_EQ(PageTextWidthTwips - ValueStopTwips, 964);
}

TEST(ParagraphLayout, ValueLinesGetTheLeaderStopAndKeepTheirValuesWhole)
{
    const struct {
        const char *What;
        std::string Body, Want;
    } cases[] = {
        {"a number and its unit",
         Line("Momento Ribaltante M" + RtfSubscript("rib") + ": ", "10500,190 [kN*m]"),
         ValueFormat +
             RtfRun("Momento Ribaltante M\\sub rib\\nosupersub : \\tab 10500,190\\~[kN*m]", 20, 0,
                    0) +
             "\\par "},
        // The verdict is a run of its own after the tab.
        {"a verdict",
         RtfRun("Esito verifica: \\tab ", 20, 0, 0) + RtfRunRed("NON VERIFICATO", 20, 0, 0) +
             "\\par ",
         ValueFormat + RtfRun("Esito verifica: \\tab ", 20, 0, 0) +
             RtfRunRed("NON\\~VERIFICATO", 20, 0, 0) + "\\par "},
        // A label's own trailing blanks: one stays before the tab.
        {"blanks before the tab", Line("Altezza:   ", "3,00 [m]"),
         ValueFormat + RtfRun("Altezza: \\tab 3,00\\~[m]", 20, 0, 0) + "\\par "},
        // Lines in a row share the format; blanks inside the label stay.
        {"two lines", Line("Peso della parete:", "1 [kN]") + Line("Base:", "2 [m]"),
         ValueFormat + Line("Peso della parete:", "1\\~[kN]") + Line("Base:", "2\\~[m]")},
        // The blanks at the ends of the value are no part of it; those after
        // it go, or the value would end short of its stop.
        {"blanks around the value", Line("T1:", " 0,114 [sec] "),
         ValueFormat + Line("T1:", " 0,114\\~[sec]")},
        // The mechanism chapter's e* line: the unit's blank before the two
        // paragraph marks.
        {"a unit and a blank before the marks",
         RtfRun("Frazione di massa partecipante della struttura e*:  \\tab 0,960 [-]", 20, 0, 0) +
             " \\par \\par " + Line("Base:", "2 [m]"),
         ValueFormat +
             RtfRun("Frazione di massa partecipante della struttura e*: \\tab 0,960\\~[-]", 20, 0,
                    0) +
             "\\par \\par " + Line("Base:", "2\\~[m]")},
        // A blank after the black run that closes a red verdict.
        {"a blank after a verdict",
         RtfRun("Esito verifica: \\tab ", 20, 0, 0) + RtfRunRed("NON VERIFICATO", 20, 0, 0) +
             " \\par ",
         ValueFormat + RtfRun("Esito verifica: \\tab ", 20, 0, 0) +
             RtfRunRed("NON\\~VERIFICATO", 20, 0, 0) + "\\par "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LayOutParagraphs(c.Body), c.Want) << c.What;
}

// Headings and pictures keep with the paragraph after them; each paragraph
// gets its format where it differs from the one before it.
TEST(ParagraphLayout, HeadingsAndPicturesKeepWithWhatFollows)
{
    const std::string title = RtfRun("Geometria delle pareti:\\par ", 22, 1, 1) + "\\par ";
    const std::string heading = RtfRun("Cinematismo n\xB0 1: Ribaltamento\\par ", 20, 0, 1);
    const std::string sub = RtfRun("   Caratteristiche delle Aperture: \\par", 20, 0, 0);
    const std::string tie = RtfRun("", 20, 0, 0) + "\\keepn Tirante Par.3 Tir.1:  Tirante 1\\par";
    const std::string value = Line("Altezza della parete:", "3,00");
    const std::string text = RtfRun("Tipologia muraria: Mattoni\\par ", 20, 0, 0);
    const std::string picture = std::string(21, ' ') + "$immW0$\\par ";
    const std::string caption = RtfRun("  Figura: 4 - Parete n\xB0 1\\par ", 14, 0, 0);
    const std::string own = "\\pard\\tqc\\tx2438 \\tab $immPGASLD$\\par ";
    const struct {
        const char *What;
        std::string Body, Want;
    } cases[] = {
        {"title, its empty paragraph, then a value", value + title + value,
         ValueFormat + value + Keep + title + ValueFormat + value},
        {"title, heading, then text", text + title + heading + text,
         Plain + text + Keep + title + heading + Plain + text},
        {"indented sub-heading", value + sub + value,
         ValueFormat + value + Keep + sub + ValueFormat + value},
        {"a tie-rod block's title asks to keep", value + tie + value,
         ValueFormat + value + Keep + tie + ValueFormat + value},
        {"picture and its caption", text + picture + caption + text,
         Plain + text + Keep + picture + Plain + caption + text},
        // After a paragraph of its own the format is written again.
        {"a paragraph with its own format", value + own + value,
         ValueFormat + value + own + ValueFormat + value},
        {"text alone", text + text, Plain + text + text},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LayOutParagraphs(c.Body), c.Want) << c.What;
}

// A block of lines whose every line but the last asks to keep with the next
// (ResultLines KeptTogether): those lines get the value stop and "\keepn",
// the empty paragraph inside the block keeps as the line before it, and the
// block's last line gets the plain value format back, so the page may break
// after it and nowhere inside the block.
TEST(ParagraphLayout, ABlocksLinesKeepWithTheNextButItsLast)
{
    // The mechanism heading, its empty line, and the empty run that opens
    // the block's first line.
    const std::string heading =
        RtfRun("Cinematismo n\xB0 1: Ribaltamento\\par ", 20, 0, 1) + "\\par ";
    const std::string open = RtfRun("", 20, 0, 0);
    const std::string verdict =
        RtfRun("Esito verifica: \\tab ", 20, 0, 0) + RtfRunBlue("VERIFICATO", 20, 0, 0) + "\\par ";
    const std::string text = RtfRun("Tipologia muraria: Mattoni\\par ", 20, 0, 0);
    const std::string kept = "\\keepn ";
    const struct {
        const char *What;
        std::string Body, Want;
    } cases[] = {
        {"a block under its heading, then the next heading",
         heading + open + kept + Line("PGA allo SLC:", "0,3607 [g]") + kept +
             Line("Rapporto PGA:", "0,7173 [-]") + Line("Rapporto TR:", "0,2949 [-]") + "\\par " +
             heading + open + kept + Line("PGA allo SLC:", "0,3607 [g]") +
             Line("TR:", "975 [anni]"),
         Keep + heading + KeptValueFormat + open + kept + Line("PGA allo SLC:", "0,3607\\~[g]") +
             kept + Line("Rapporto PGA:", "0,7173\\~[-]") + ValueFormat +
             Line("Rapporto TR:", "0,2949\\~[-]") + "\\par " + Keep + heading + KeptValueFormat +
             open + kept + Line("PGA allo SLC:", "0,3607\\~[g]") + ValueFormat +
             Line("TR:", "975\\~[anni]")},
        // The ratios, an empty line, the verdicts: the empty paragraph takes
        // the kept format in force, so the verdicts stay with the ratios.
        {"an empty line inside the block",
         kept + Line("Fattore di verifica:", "1,620 [-]", "\\par \\par ") + kept + verdict +
             verdict + "\\par " + text,
         KeptValueFormat + kept + Line("Fattore di verifica:", "1,620\\~[-]", "\\par \\par ") +
             kept + verdict + ValueFormat + verdict + "\\par " + Plain + text},
        {"a block of one line", Line("PGA:", "0,30 [g]") + text,
         ValueFormat + Line("PGA:", "0,30\\~[g]") + Plain + text},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LayOutParagraphs(c.Body), c.Want) << c.What;
}

// The first paragraph's format goes after the document's opening (font and
// colour tables, page set-up), before its first run.
TEST(ParagraphLayout, TheFirstFormatFollowsTheDocumentsOpening)
{
    const std::string opening = RtfHeader() + RtfPageSetup();
    const std::string title = RtfRun("Normativa di Riferimento\\par ", 22, 1, 1) + "\\par ";
    const std::string text = RtfRun("L'analisi cinematica...\\par ", 20, 0, 0);
    EXPECT_EQ(LayOutParagraphs(opening + title + text + RtfFooter()),
              opening + Keep + title + Plain + text + "}");
}

// The empty paragraphs after the body's last text or picture go, marks and
// blanks, with the closing's own mark: the last line's mark is the body's
// last, so a last line at a page's foot leaves no empty page after it.
TEST(ParagraphLayout, TheBodyEndsOnItsLastLine)
{
    const std::string opening = RtfHeader() + RtfPageSetup();
    const std::string value = Line("Rapporto TR:", "2,1360 [-]");
    const std::string laidOut = Line("Rapporto TR:", "2,1360\\~[-]");
    const std::string text = RtfRun("Tipologia muraria: Mattoni\\par ", 20, 0, 0);
    const std::string picture = std::string(21, ' ') + "$immCin0$\\par ";
    const struct {
        const char *What;
        std::string Body, Want;
    } cases[] = {
        {"a value line, two empty paragraphs and the closing",
         opening + value + "\\par \\par " + RtfFooter(), opening + ValueFormat + laidOut + "}"},
        {"empty runs and blanks between the marks",
         opening + text + RtfRun("", 20, 0, 0) + "\\par " + RtfRun("  ", 20, 0, 0) + RtfFooter(),
         opening + Plain + text + RtfRun("", 20, 0, 0) + RtfRun("", 20, 0, 0) + "}"},
        {"a picture last", opening + text + picture + RtfFooter(),
         opening + Plain + text + Keep + picture + "}"},
        // Empty paragraphs before the last line stay.
        {"empty paragraphs inside", opening + text + "\\par " + text + RtfFooter(),
         opening + Plain + text + "\\par " + text + "}"},
        {"a body cut short without its closing", opening + text + text,
         opening + Plain + text + text},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LayOutParagraphs(c.Body), c.Want) << c.What;
}

} // namespace
