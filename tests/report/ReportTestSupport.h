#pragma once
// A report context over the analysis tests' projects, with the spectrum
// values of the working set fixed by hand so chapters can be checked as text.

#include "analysis/AnalysisRun.h"
#include "analysis/AnalysisTestModel.h"
#include "report/ReportContext.h"
#include "seismic/SeismicSync.h"

#include <gtest/gtest.h>

#include <string>

namespace report_test
{

inline void SetDesignSet(seismic::SeismicDesignSet &d)
{
    d.Slc = {5, 975, 0.37f, 0.334f, 2.41f, 0.168f, 0.503f, 2.936f, 1.08f};
    d.Slv = {10, 475, 0.35f, 0.261f, 2.36f, 0.159f, 0.476f, 2.644f, 1.14f};
    d.Sld = {63, 50, 0.28f, 0.104f, 2.33f, 0.133f, 0.400f, 2.016f, 1.2f};
}

// The one-storey wall of the analysis tests (3 x 5 x 0.5 m, brick masonry,
// NTC 2018 site "Foligno"), its panel weight and design strengths filled in
// as the pre-processing leaves them.
inline void OneStorey(analysis_test::Project &p, const char *language)
{
    analysis_test::BasicProject(p);
    p.Session.UiLanguage = language;
    texts::LoadUiTexts(p.Texts, language, p.Session.CodeEdition);
    p.Seismic.NtcInput.Hazard.SetSiteName("Foligno");
    // The SLV and SLD rows of the site, as confirming the input window
    // leaves them (the design spectra are drawn from them).
    p.Seismic.NtcInputWork = p.Seismic.NtcInput;
    seismic::CopyHazardParams(p.Seismic);
    p.Seismic.NtcInput = p.Seismic.NtcInputWork;
    SetDesignSet(p.Seismic.Design);
    model::StoreyPanel &s = p.Wall.StoreyPanels[0];
    s.Masonry = analysis_test::BrickMasonry();
    s.Masonry.EMin = 1.2e6f;
    s.Masonry.EMax = 1.8e6f;
    s.Masonry.FMean = 3200;
    s.SelfWeight = 135;
    s.Fcd = 888.8889f;
    s.Fvd = 22.2222f;
}

// n full stops: a dot leader as the chapters write it.
inline std::string Dots(int n)
{
    return std::string(static_cast<std::size_t>(n), '.');
}

// The one-storey wall analysed, its program folder the build's (where the
// report templates are). False when the analysis cannot run.
inline bool AnalysedOneStorey(analysis_test::Project &p, const char *language)
{
    OneStorey(p, language);
    p.Session.ProgramFolder = VELTORA_BIN_DIR;
    analysis::AnalysisContext run = p.Context();
    return analysis::RunKinematicAnalysis(run) == analysis::AnalysisOutcome::Ran;
}

// A fixture wall (`wall` fills the project) analysed with its texts in
// `language` ("ITA" or "ENG"); a failed analysis fails the calling test.
inline analysis_test::Project AnalysedIn(void (*wall)(analysis_test::Project &),
                                         const char *language)
{
    analysis_test::Project p;
    wall(p);
    p.Session.UiLanguage = language;
    texts::LoadUiTexts(p.Texts, language, p.Session.CodeEdition);
    analysis::AnalysisContext run = p.Context();
    EXPECT_EQ(analysis::RunKinematicAnalysis(run), analysis::AnalysisOutcome::Ran) << language;
    return p;
}

inline report::ReportContext ContextOf(analysis_test::Project &p)
{
    return {p.Wall, p.Session, p.Options, p.Seismic, p.State, p.Texts, p.Dialogs};
}

} // namespace report_test
