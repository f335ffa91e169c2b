#pragma once
// Everything an analysed project gives the user as text (the mechanism
// table, the curves, the PGA table, the report without its pictures), for
// the tests that compare two analyses of one project byte for byte.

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

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace testsupport
{

struct AnalysisOutputs {
    std::string Mechanisms, Curves, Pga, Report;
    bool operator==(const AnalysisOutputs &) const = default;
};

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
            report::ComposeReportRtf(report, report::DefaultResultChapters())};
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
}

} // namespace testsupport
