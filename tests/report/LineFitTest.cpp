// Value and verdict lines measured with the body font's widths: the dots of
// a line that would not fit are cut or made up so its value ends on the
// 15.5 cm stop, and the words never change.

#include "report/LineFit.h"
#include "report/RtfRuns.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace report;

std::size_t Dots(const std::string &s)
{
    const std::size_t tab = s.find(" \\tab");
    std::size_t n = 0;
    for (std::size_t i = tab; i > 0 && s[i - 1] == '.'; --i)
        ++n;
    return n;
}

TEST(LineFit, WidthsAreTheBodyFontsAtTheRunsSizes)
{
    // "." is 278/1000 em: 55.6 twips at 10 pt, 61.2 at 11 pt; a lowered or
    // raised text counts two thirds; a Greek letter its own width (alpha
    // 578/1000 em at 14 pt), its "?" fallback nothing.
    const struct {
        std::string Rtf;
        int Twips;
    } cases[] = {
        {RtfRun("..........", 20, 0, 0), 556},
        {RtfRun("..........", 22, 0, 0), 612},
        {RtfRun("M", 20, 0, 0) + RtfSubscript("rib"), 167 + 148},
        {RtfSymbol28To20("a"), 162},
        {RtfRun("\\'e0", 20, 0, 0), 111},
        {"{\\*\\generator x}{\\pict\\pngblip 0011}", 0},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(RtfTextWidthTwips(c.Rtf), c.Twips, 2) << c.Rtf;
}

// One body line, its label and value as the chapters write them.
std::string Line(const std::string &label, int dots, const std::string &value)
{
    return RtfRun(label + DotLeader(dots, 0) + " \\tab " + value, 20, 0, 0) + "\\par ";
}

TEST(LineFit, ValuesEndOnTheValueStopWithTheirWordsUnchanged)
{
    const std::string verdict = "NON VERIFICATO";
    const struct {
        const char *What;
        std::string Label;
        int Dots;
        std::string Value;
    } cases[] = {
        // Label and dots reach past 17 cm: the verdict would wrap.
        {"verdict past the last stop", "Esito verifica meccanismo in elevazione allo SLD: ", 130,
         RtfRunRed(verdict, 20, 0, 0)},
        // Dots reach the 15.5 cm stop without leaving room for the value.
        {"value over the stop", "Massa partecipante al cinematismo M*: ", 118, "10.202 [kN/g]"},
        // Dots stop just short of 12 cm: the value would land there.
        {"too few dots", "Resistenza media a taglio: ", 78, "7.60E+01 [kN/mq]"},
    };
    for (const auto &c : cases) {
        const std::string line = Line(c.Label, c.Dots, c.Value);
        const std::string fitted = FitDotLeaders(line);
        const std::size_t n = Dots(fitted);
        // The words stay; only the dots change.
        EXPECT_EQ(fitted, Line(c.Label, static_cast<int>(n), c.Value)) << c.What;
        const int label =
            RtfTextWidthTwips(RtfRun(c.Label + DotLeader(static_cast<int>(n), 0) + " ", 20, 0, 0));
        const int value = RtfTextWidthTwips(RtfRun("", 20, 0, 0) + c.Value);
        // Past the 12 cm stop, and the value fits before 15.5 cm.
        EXPECT_GT(label, 6804) << c.What;
        EXPECT_LE(label + value, ValueStopTwips) << c.What;
    }
}

TEST(LineFit, LinesThatFitAndOtherTextStayAsTheyAre)
{
    const std::string body =
        RtfHeader() + RtfRun("Normativa di Riferimento\\par ", 22, 1, 1) + "\\par " +
        Line("Altezza totale dell'edificio: ", 80, "18.20 [m] ") +
        RtfRun("Frase con tre punti... e una riga senza tabulazione\\par ", 20, 0, 0) + RtfFooter();
    EXPECT_EQ(FitDotLeaders(body), body);
}

// Headings and pictures keep with the paragraph after them; the body's tab
// stops come back with the first paragraph of text.
TEST(KeepHeadingsWithNext, TitlesSubHeadingsAndPicturesKeepWithWhatFollows)
{
    const std::string tabs = "\\tqr\\tldot\\tx8788";
    const std::string keep = "\\pard\\keepn" + tabs + " ";
    const std::string back = "\\pard" + tabs + " ";
    const std::string title = RtfRun("Geometria delle pareti:\\par ", 22, 1, 1) + "\\par ";
    const std::string heading = RtfRun("Cinematismo n\xB0 1: Ribaltamento\\par ", 20, 0, 1);
    const std::string sub = RtfRun("   Caratteristiche delle Aperture: \\par", 20, 0, 0);
    const std::string text = Line("Altezza della parete: ", 10, "3,00 [m]");
    const std::string picture = std::string(21, ' ') + "$immW0$\\par ";
    const std::string caption = RtfRun("  Figura: 4 - Parete n\xB0 1\\par ", 14, 0, 0);
    const std::string own = "\\pard\\tqc\\tx2438 \\tab $immPGASLD$\\par ";
    const struct {
        const char *What;
        std::string Body, Want;
    } cases[] = {
        {"title, its empty paragraph, then text", text + title + text,
         text + keep + title + back + text},
        {"title, heading, then text", text + title + heading + text,
         text + keep + title + heading + back + text},
        {"indented sub-heading", text + sub + text, text + keep + sub + back + text},
        {"picture and its caption", text + picture + caption + text,
         text + keep + picture + back + caption + text},
        {"a paragraph with its own format", text + own + text, text + own + text},
        {"text alone", text + text, text + text},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KeepHeadingsWithNext(c.Body, tabs), c.Want) << c.What;
}

} // namespace
