// The report windows' text view draws the dot leaders the report leaves to
// its reader: from the end of a label to the start of its value, the value
// right-aligned and ending on its stop, and nowhere else.

#include "report/gui/ReportTextView.h"
#include "report/ParagraphLayout.h"
#include "report/RtfRuns.h"
#include "report/gui/RtfDocument.h"

#include "support/TestPictures.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace
{

using namespace report;

constexpr double TwipsPerPixel = 15.0;

std::string Line(const std::string &label, const std::string &value)
{
    return RtfRun(label + " \\tab " + value, 20, 0, 0) + "\\par ";
}

// The body as the composer lays it out: a title, three value lines (the
// last as the mechanism chapter writes e*, a blank after its unit), a line
// of text.
std::string Body()
{
    return LayOutParagraphs(
        RtfHeader() + RtfRun("Geometria delle pareti:\\par ", 22, 1, 1) +
        Line("Altezza della parete n\xB0 1:", "3,00 [m]") +
        Line("Momento Ribaltante M" + RtfSubscript("rib") + ":", "10500,190 [kN*m]") +
        RtfRun("Frazione di massa partecipante della struttura e*:  \\tab 0,960 [-]", 20, 0, 0) +
        " \\par \\par " + RtfRun("Tipologia muraria: Mattoni\\par ", 20, 0, 0) + RtfFooter());
}

// The value lines of Body(): the label before the tab (empty: not checked)
// and the value after it.
struct ValueText {
    QString Label, Value;
};
const ValueText Values[] = {
    {QStringLiteral("Altezza della parete n\u00B0 1: "), QStringLiteral("3,00\u00A0[m]")},
    {QString(), QStringLiteral("10500,190\u00A0[kN*m]")},
    {QStringLiteral("Frazione di massa partecipante della struttura e*: "),
     QStringLiteral("0,960\u00A0[-]")}};
constexpr int ValueLines = static_cast<int>(std::size(Values));

TEST(ReportTextView, LeadersRunFromEachLabelToItsValueOnTheStop)
{
    QTextDocument doc;
    ReadRtfInto(doc, Body());
    doc.setTextWidth(PageTextWidthTwips / TwipsPerPixel);
    doc.documentLayout()->documentSize(); // lays every block out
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
        ASSERT_LT(lines, ValueLines) << text.toStdString();
        const ValueText &want = Values[lines++];
        ASSERT_EQ(spans.size(), 1u) << text.toStdString();
        const DotLeaderSpan &s = spans[0];
        // The value (its blank non-breaking) ends on the 15.5 cm stop, and
        // the line on the right indent that keeps it there.
        EXPECT_TRUE(text.endsWith(QLatin1Char('\t') + want.Value)) << text.toStdString();
        const QFontMetricsF metrics(s.Font);
        EXPECT_NEAR(s.Right - x0 + metrics.horizontalAdvance(want.Value),
                    ValueStopTwips / TwipsPerPixel, 1.5);
        EXPECT_DOUBLE_EQ(b.blockFormat().rightMargin(),
                         (PageTextWidthTwips - ValueStopTwips) / TwipsPerPixel);
        if (!want.Label.isEmpty()) {
            EXPECT_NEAR(s.Left - x0, metrics.horizontalAdvance(want.Label), 1.5);
        }
        EXPECT_GT(s.Right - s.Left, 20 * metrics.horizontalAdvance(QLatin1Char('.')));
    }
    EXPECT_EQ(lines, ValueLines);
}

// A paint device that keeps the texts painted on it, each with where its
// baseline starts (device pixels) and its font; everything else it drops.
class TextRecorder : public QPaintDevice
{
  public:
    struct Text {
        QString String;
        QPointF At;
        QFont Font;
    };

    explicit TextRecorder(const QWidget &like)
        : m_like(like.size(), QImage::Format_ARGB32), m_engine(m_texts)
    {
        m_like.setDotsPerMeterX(qRound(like.logicalDpiX() / 0.0254));
        m_like.setDotsPerMeterY(qRound(like.logicalDpiY() / 0.0254));
    }
    ~TextRecorder() override = default;

    const std::vector<Text> &Texts() const { return m_texts; }
    QPaintEngine *paintEngine() const override { return &m_engine; }

  protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return m_like.width();
        case PdmHeight:
            return m_like.height();
        case PdmWidthMM:
            return m_like.widthMM();
        case PdmHeightMM:
            return m_like.heightMM();
        case PdmNumColors:
            return m_like.colorCount();
        case PdmDepth:
            return m_like.depth();
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return m_like.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return m_like.logicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

  private:
    class Engine : public QPaintEngine
    {
      public:
        explicit Engine(std::vector<Text> &texts) : QPaintEngine(AllFeatures), m_texts(texts) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & DirtyTransform)
                m_transform = state.transform();
        }
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            m_texts.push_back({item.text(), m_transform.map(p), item.font()});
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        Type type() const override { return User; }

      private:
        std::vector<Text> &m_texts;
        QTransform m_transform;
    };

    QImage m_like; // the size and resolution of the widget painted
    std::vector<Text> m_texts;
    mutable Engine m_engine;
};

bool OnlyFullStops(const QString &s)
{
    return !s.isEmpty() && s.count(QLatin1Char('.')) == s.size();
}

// The view paints, after the text, one row of full stops in each room a
// leader tab leaves: from the label's end to the value's start, on the
// line's baseline, in the text's font; and no full stops anywhere else.
TEST(ReportTextView, PaintsADotLeaderInEveryRoomALeaderTabLeaves)
{
    ReportTextView view;
    ReadRtfInto(*view.document(), Body());
    view.resize(720, 200);
    view.grab().save(QString::fromStdString(testsupport::PicturePath("report-text-view.png")));
    TextRecorder recorder(*view.viewport());
    view.viewport()->render(&recorder);
    std::vector<TextRecorder::Text> dots;
    for (const TextRecorder::Text &t : recorder.Texts())
        if (OnlyFullStops(t.String))
            dots.push_back(t);
    // Nothing is scrolled: the viewport's pixels are the document's.
    std::vector<DotLeaderSpan> spans;
    for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next())
        for (const DotLeaderSpan &s : DotLeaderSpans(b))
            spans.push_back(s);
    ASSERT_EQ(spans.size(), std::size(Values));
    ASSERT_EQ(dots.size(), spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
        SCOPED_TRACE(Values[i].Value.toStdString());
        const DotLeaderSpan &s = spans[i];
        const TextRecorder::Text &d = dots[i];
        const QFontMetricsF metrics(d.Font, view.viewport());
        const qreal dot = metrics.horizontalAdvance(QLatin1Char('.'));
        const qreal end = d.At.x() + metrics.horizontalAdvance(d.String);
        EXPECT_EQ(d.Font.pointSizeF(), s.Font.pointSizeF());
        EXPECT_NEAR(d.At.y(), s.Baseline, 0.5);
        EXPECT_GE(d.At.x(), s.Left);
        EXPECT_LE(d.At.x(), s.Left + dot);
        EXPECT_LE(end, s.Right + 0.5);
        EXPECT_GE(end, s.Right - dot);
    }
}

} // namespace
