// The preview's RTF reader on the report's own runs and on a template.

#include "report/gui/RtfDocument.h"
#include "report/ReportPictures.h"
#include "report/RtfRuns.h"
#include "report/gui/ReportPictureDrawer.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

namespace
{

using namespace report;

// Feeds RTF strings to ReadRtfInto and checks the resulting QTextDocument for its text, character
// formats, tab stops and images. The input comes from the report's own run writers or, for the
// template case, from a hand-written string. FormatAt finds a text in the document and gives the
// format of its first character; a text that is not found is recorded as a failure, but the test
// goes on.
QTextCharFormat FormatAt(QTextDocument &doc, const QString &text)
{
    const QTextCursor found = doc.find(text);
    EXPECT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor c(&doc);
    // charFormat describes the character before the cursor, so the cursor goes one past the start:
    // a match at 0 is read from position 1.
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

TEST(RtfDocument, ReadsRunsTabStopsGreekAndWindows1252)
{
    // Covers three spellings of a non-ASCII character: a raw Windows-1252 byte, a hex escape, and
    // a Unicode escape whose fallback question mark must be dropped.
    const std::string rtf =
        RtfHeader() + RtfTabStop(2.5f) + RtfTabStop(17.0f) + RtfRun("Titolo\\par ", 22, 1, 1) +
        "\\par " +
        RtfRun("Peso specifico " + RtfSymbol28To20("g") + ".... \\tab 1.80E+01 [kN/mc]", 20, 0, 0) +
        "\\par " + RtfRunRed("NON VERIFICATO", 20, 0, 1) + " [kN/m" + RtfSuperscript("2") + "]" +
        "\\par Localit\xE0 \\'e8 \\u937?x \\{\\}" + RtfFooter();
    QTextDocument doc;
    ReadRtfInto(doc, rtf);
    const QString text = doc.toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Titolo\n\nPeso specifico \u03B3.... \t1.80E+01 "
                                               "[kN/mc]\nNON VERIFICATO [kN/m2]\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Località è Ωx {}"))) << text.toStdString();

    const QTextCharFormat title = FormatAt(doc, QStringLiteral("Titolo"));
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    EXPECT_TRUE(title.fontUnderline());
    // RTF gives font sizes in half points, so the 22 of the title run is 11 points.
    EXPECT_DOUBLE_EQ(title.fontPointSize(), 11.0);
    const QTextCharFormat red = FormatAt(doc, QStringLiteral("NON VERIFICATO"));
    EXPECT_EQ(red.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(FormatAt(doc, QStringLiteral(" [kN/m")).foreground().color(), QColor(0, 0, 0));
    const QTextCharFormat gamma = FormatAt(doc, QStringLiteral("\u03B3"));
    EXPECT_DOUBLE_EQ(gamma.fontPointSize(), 14.0);

    // The two right tab stops hold from the third paragraph on.
    const QTextBlock values = doc.findBlockByNumber(2);
    // Block 2 is the values line, after the title (0) and the empty paragraph (1).
    const QList<QTextOption::Tab> tabs = values.blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
    // 17.0 cm at 567 twips each is 9639 twips; at 15 twips a pixel that is 642.6 pixels.
    EXPECT_NEAR(tabs[1].position, 9639 / 15.0, 1e-9);
}

TEST(RtfDocument, EmbeddedPictureBecomesAnImageOfItsShownSize)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    ReportPicture picture{PngBytes(image), 40, 20};
    const std::string rtf =
        RtfHeader() + "Prima " + RtfPicture(picture, 6700, 3650) + " dopo" + RtfFooter();
    QTextDocument doc;
    ReadRtfInto(doc, rtf);
    EXPECT_EQ(doc.toPlainText(), QString("Prima ") + QChar::ObjectReplacementCharacter + " dopo\n");
    QTextCursor c(&doc);
    // The six characters of the first word and its blank fill positions 0 to 5, the picture is
    // character 6, and the cursor has to stand behind it.
    c.setPosition(7);
    const QTextImageFormat f = c.charFormat().toImageFormat();
    ASSERT_TRUE(f.isValid());
    // The shown size comes from the twips asked for, about 447 by 243 pixels, and not from the 40
    // by 20 pixels of the image.
    EXPECT_NEAR(f.width(), 6700 / 15.0, 1e-9);
    EXPECT_NEAR(f.height(), 3650 / 15.0, 1e-9);
    // The image format holds just a name; the pixels are kept as a document resource under it, at
    // their own size.
    const QImage back = doc.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
    EXPECT_EQ(back.size(), QSize(40, 20));
}

TEST(RtfDocument, SkipsUnknownDestinationsAndReadsTemplates)
{
    const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\*\\generator Writer;}"
                            "{\\info{\\title Nascosto}}\\pard\\qc\\b Visibile\\par}";
    QTextDocument doc;
    ReadRtfInto(doc, rtf);
    EXPECT_EQ(doc.toPlainText().trimmed(), QStringLiteral("Visibile"));
    EXPECT_EQ(doc.firstBlock().blockFormat().alignment(), Qt::AlignHCenter);
}

} // namespace
