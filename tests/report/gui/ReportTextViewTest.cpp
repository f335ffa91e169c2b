// The report windows' text view draws the dot leaders the report leaves to
// its reader: from the end of a label to the start of its value, the value
// right-aligned on its stop, and nowhere else.

#include "report/gui/ReportTextView.h"
#include "report/LineFit.h"
#include "report/RtfRuns.h"
#include "report/gui/RtfDocument.h"

#include "support/TestPictures.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace
{

using namespace report;

constexpr double TwipsPerPixel = 15.0;

std::string Line(const std::string &label, const std::string &value)
{
    return RtfRun(label + " \\tab " + value, 20, 0, 0) + "\\par ";
}

// The body as the composer lays it out: a title, two value lines, a line of
// text.
std::string Body()
{
    return LayOutParagraphs(
        RtfHeader() + RtfRun("Geometria delle pareti:\\par ", 22, 1, 1) +
        Line("Altezza della parete n\xB0 1:", "3,00 [m]") +
        Line("Momento Ribaltante M" + RtfSubscript("rib") + ":", "10500,190 [kN*m]") +
        RtfRun("Tipologia muraria: Mattoni\\par ", 20, 0, 0) + RtfFooter());
}

TEST(ReportTextView, LeadersRunFromEachLabelToItsValueOnTheStop)
{
    QTextDocument doc;
    ReadRtfInto(doc, Body());
    doc.setTextWidth(TextWidthTwips / TwipsPerPixel);
    doc.documentLayout()->documentSize(); // lays every block out
    struct Want {
        QString Label, Value;
    };
    const Want values[] = {
        {QStringLiteral("Altezza della parete n\u00B0 1: "), QStringLiteral("3,00\u00A0[m]")},
        {QString(), QStringLiteral("10500,190\u00A0[kN*m]")}};
    // Document coordinates; the text starts one document margin in.
    const qreal x0 = doc.documentMargin();
    int lines = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const std::vector<DotLeaderSpan> spans = DotLeaderSpans(b);
        const QString text = b.text();
        if (!text.contains(QLatin1Char('\t'))) {
            EXPECT_TRUE(spans.empty()) << text.toStdString();
            continue;
        }
        ASSERT_LT(lines, 2) << text.toStdString();
        const Want &want = values[lines++];
        ASSERT_EQ(spans.size(), 1u) << text.toStdString();
        const DotLeaderSpan &s = spans[0];
        // The value (its blank non-breaking) ends on the 15.5 cm stop, and
        // the line on the right indent that keeps it there.
        EXPECT_TRUE(text.endsWith(QLatin1Char('\t') + want.Value)) << text.toStdString();
        const QFontMetricsF metrics(s.Font);
        EXPECT_NEAR(s.Right - x0 + metrics.horizontalAdvance(want.Value),
                    ValueStopTwips / TwipsPerPixel, 1.5);
        EXPECT_DOUBLE_EQ(b.blockFormat().rightMargin(),
                         (TextWidthTwips - ValueStopTwips) / TwipsPerPixel);
        if (!want.Label.isEmpty()) {
            EXPECT_NEAR(s.Left - x0, metrics.horizontalAdvance(want.Label), 1.5);
        }
        EXPECT_GT(s.Right - s.Left, 20 * metrics.horizontalAdvance(QLatin1Char('.')));
    }
    EXPECT_EQ(lines, 2);
}

TEST(ReportTextView, DrawsTheLeadersOfTheReport)
{
    ReportTextView view;
    ReadRtfInto(*view.document(), Body());
    view.resize(720, 160);
    view.grab().save(QString::fromStdString(testsupport::PicturePath("report-text-view.png")));
    EXPECT_TRUE(view.isReadOnly());
}

} // namespace
