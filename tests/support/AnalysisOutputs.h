#pragma once
// Everything an analysed project gives the user as text (the mechanism
// table, the curves, the PGA table, the report without its pictures) and the
// drawings of its wall (the 3-D view, the front elevation, the side section,
// every primitive with its numbers), for the tests that compare two analyses
// of one project byte for byte.

#include "analysis/MechResult.h"
#include "model/AnalysisOptions.h"
#include "model/ModelState.h"
#include "model/Session.h"
#include "report/ReportComposer.h"
#include "results/CurvesCsv.h"
#include "results/MechanismsCsv.h"
#include "results/PgaTables.h"
#include "seismic/SeismicRecords.h"
#include "texts/UiTexts.h"
#include "view/Drawing2D.h"
#include "view/Scene.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>

namespace testsupport
{

struct AnalysisOutputs {
    std::string Mechanisms, Curves, Pga, Report, Drawings;
    bool operator==(const AnalysisOutputs &) const = default;
};

// Writes every primitive drawn on it as a line of text, each number in the
// fewest digits that give it back: two drawings are the same picture when
// their texts are equal.
class DrawingRecorder : public view::SceneSink, public view::Canvas2D
{
  public:
    std::string Lines;

    void SetMaterial(std::string_view name, float alpha) override
    {
        Put("material").Put(name).Put(alpha).End();
    }
    void Strip(const view::QuadStrip &strip) override
    {
        Put("strip");
        for (const view::StripPair &p : strip)
            Put(p.Normal).Put(p.A).Put(p.B);
        End();
    }
    void Line(const view::Vec3 &a, const view::Vec3 &b, const view::Rgba &c, int style) override
    {
        Put("line").Put(a).Put(b).Put(c.R).Put(c.G).Put(c.B).Put(c.A).Put(style).End();
    }
    void ClosedCylinder(const view::Vec3 &start, float length, float diameter) override
    {
        Put("cylinder").Put(start).Put(length).Put(diameter).End();
    }

    float Width() const override { return 800; }
    float Height() const override { return 1000; }
    float TextWidth(std::string_view text) override
    {
        return 6.0f * static_cast<float>(text.size());
    }
    float TextHeight(std::string_view) override { return 12; }
    void Text(float x, float y, std::string_view text) override
    {
        Put("text").Put(x).Put(y).Put(text).End();
    }
    void Line(float x1, float y1, float x2, float y2, view::Rgb c, int pen) override
    {
        Put("line").Put(x1).Put(y1).Put(x2).Put(y2).Put(c).Put(pen).End();
    }
    void Rect(float x1, float y1, float x2, float y2, view::Rgb outline, view::Rgb fill,
              int pen) override
    {
        Put("rect").Put(x1).Put(y1).Put(x2).Put(y2).Put(outline).Put(fill).Put(pen).End();
    }
    void Polygon(std::span<const view::Point2> points, view::Rgb fill, int pen) override
    {
        Put("polygon");
        for (const view::Point2 &p : points)
            Put(p.X).Put(p.Y);
        Put(fill).Put(pen).End();
    }
    void Circle(float cx, float cy, float radius, view::Rgb fill, int pen) override
    {
        Put("circle").Put(cx).Put(cy).Put(radius).Put(fill).Put(pen).End();
    }

  private:
    DrawingRecorder &Put(std::string_view word)
    {
        Lines.append(word).push_back(' ');
        return *this;
    }
    DrawingRecorder &Put(float v)
    {
        char text[32];
        const std::to_chars_result r = std::to_chars(std::begin(text), std::end(text), v);
        return Put(std::string_view(text, static_cast<std::size_t>(r.ptr - text)));
    }
    DrawingRecorder &Put(int v) { return Put(std::to_string(v)); }
    DrawingRecorder &Put(const view::Vec3 &v) { return Put(v.X).Put(v.Y).Put(v.Z); }
    DrawingRecorder &Put(view::Rgb c) { return Put(int{c.R}).Put(int{c.G}).Put(int{c.B}); }
    void End() { Lines.push_back('\n'); }
};

// The 3-D view of the model (seen from a fixed camera), its front elevation
// and its side section.
inline std::string DrawingsOf(const model::WallModel &wall, const analysis::AnalysisState &analysis)
{
    DrawingRecorder r;
    view::ViewState camera;
    camera.ViewScale = 10;
    // Without the joists and blocks of the floors and roofs: a spacing the
    // file holds as 0.000 drawn from digits beyond it would take thousands.
    view::SceneInput scene{wall, analysis};
    scene.ShowSlabs = 0;
    view::DrawSceneContent(r, camera, scene);
    const std::size_t count =
        std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int16_t>(wall.PanelCount, 0)),
                              wall.StoreyPanels.size());
    const view::Drawing2DInput panels{
        wall, std::span<const model::StoreyPanel>(wall.StoreyPanels.data(), count)};
    for (int mode : {0, 1}) {
        r.Lines += mode == 0 ? "front elevation\n" : "side section\n";
        view::DrawView2D(r, mode, panels);
    }
    return r.Lines;
}

inline AnalysisOutputs OutputsOf(model::WallModel &wall, model::Session &session,
                                 model::AnalysisOptions &options, seismic::SeismicState &seismic,
                                 analysis::AnalysisState &analysis, texts::UiTexts &texts,
                                 model::UserDialogs &dialogs)
{
    const int last = analysis.MechCount - 1;
    const results::MechanismsCsvInput csv{analysis, seismic.Design, options.AnalysisKind,
                                          session.CodeEdition, texts};
    report::ReportContext report{wall, session, options, seismic, analysis, texts, dialogs};
    return {results::MechanismsCsvText(csv, 0, last), results::AllCurvesCsvText(analysis),
            results::PgaCsvText(analysis, options.AnalysisKind, 0, last),
            report::ComposeReportRtf(report, report::DefaultResultChapters()),
            DrawingsOf(wall, analysis)};
}

// Where two texts part ("" when they are equal): the line and the text
// around the first different character, so that a failure shows that place
// and not two whole reports.
inline std::string FirstDifferentLine(const std::string &a, const std::string &b)
{
    std::istringstream x(a), y(b);
    std::string lx, ly;
    for (int n = 1;; ++n) {
        const bool inA = static_cast<bool>(std::getline(x, lx));
        const bool inB = static_cast<bool>(std::getline(y, ly));
        if (!inA && !inB)
            return "";
        if (inA && inB && lx == ly)
            continue;
        if (!inA)
            lx = "<end>";
        if (!inB)
            ly = "<end>";
        std::size_t at = 0;
        while (at < lx.size() && at < ly.size() && lx[at] == ly[at])
            ++at;
        const std::size_t from = at > 60 ? at - 60 : 0;
        return "line " + std::to_string(n) + ", column " + std::to_string(at + 1) + ":\n  " +
               lx.substr(from, 120) + "\n  " + ly.substr(from, 120);
    }
}

inline void ExpectSameOutputs(const AnalysisOutputs &before, const AnalysisOutputs &after)
{
    EXPECT_EQ(FirstDifferentLine(before.Mechanisms, after.Mechanisms), "") << "mechanism table";
    EXPECT_EQ(FirstDifferentLine(before.Curves, after.Curves), "") << "curves";
    EXPECT_EQ(FirstDifferentLine(before.Pga, after.Pga), "") << "PGA table";
    EXPECT_EQ(FirstDifferentLine(before.Report, after.Report), "") << "report";
    EXPECT_EQ(FirstDifferentLine(before.Drawings, after.Drawings), "") << "drawings";
}

} // namespace testsupport
