#pragma once
// The report body: the RTF header, every chapter in a fixed order, the
// closing. Pictures are still text placeholders (see ReportPictures.h).
//
// Order and the error text in force during each step:
//   1. FigureCounter = 1, RtfHeader, RtfPageSetup (A4)
//   2. normative reference                          (no error text)
//   3. seismic action, design criteria              "Error Azione Sismica Relazione"
//   4. wall geometry                                "Error Geometria Relazione"
//   5. ring-beam reactions when CountTies(2) > 0    "Error Tiranti Relazione"
//   6. MechCount > 0:
//      tie-rod chapter + "\par" when CountTies(1) + CountTies(0) > 0, then
//      anchor-plate checks + "\par" when CheckAnchorPlates is set;
//      mechanism results                            "Error Cinematismi Relazione"
//      PGA comparison: the Eurocode 8 form, then the per-limit-state
//      form, both run; the first kept when Ec8Active  "Error PGA Relazione"
//   7. MechCount 0 with NoMechanismFound: the no-mechanism note
//   8. RtfFooter
// The body's paragraphs then get their format: value and verdict lines their
// stop with a leader the reader draws, headings and pictures kept with what
// follows them (ParagraphLayout.h).
// A step that fails without handling it shows the error text in force and
// ends the body there, without the closing.

#include "report/ReportContext.h"

#include <functional>
#include <string>

namespace report
{

// The results chapters, called in the composer's order; an empty hook
// writes nothing.
struct ResultChapters {
    using Writer = std::function<std::string(ReportContext &)>;
    Writer RingBeamReactions;
    Writer TieRodChapter;
    Writer AnchorPlateChecks;
    Writer MechanismResults;
    Writer PgaComparisonEc8;
    Writer PgaComparison;
    Writer NoMechanismNote;
};

// The results chapters the program has.
ResultChapters DefaultResultChapters();

// The body as Windows-1252 RTF bytes. ctx.FigureCounter is set to 1 and
// advanced by the chapters.
std::string ComposeReportRtf(ReportContext &ctx, const ResultChapters &chapters);
std::string ComposeReportRtf(ReportContext &ctx);

} // namespace report
