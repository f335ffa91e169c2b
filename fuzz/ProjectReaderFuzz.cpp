// Feeds arbitrary bytes to the project file reader. Whatever the bytes, the
// reader must not crash, must either read the file or leave the state as it
// was, and a project it has read must be written back as a file that reads
// again to the same bytes.
//
// Then the project read goes through the analysis as the analysis command
// runs it: the pre-processing, and when that accepts the model the whole
// run. Every record it leaves must be finite and physical (below), and the
// mechanism table must show no "NaN" or "Inf".

#include "analysis/AnalysisRun.h"
#include "analysis/FiniteResults.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"
#include "results/MechanismsCsv.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{

struct FuzzProject {
    model::WallModel Wall;
    model::ArchiveSet Archives;
    model::Session Session;
    model::AnalysisOptions Options;
    seismic::SeismicState Seismic;
    analysis::AnalysisState Analysis;
    texts::UiTexts Texts;
    model::ScriptedDialogs Dialogs;
    project::ProjectState State{Wall,     Archives, Session, Options, Seismic,
                                Analysis, Texts,    Dialogs, {},      {}};
    FuzzProject()
    {
        // No archive folder: every clearing step loads the default records,
        // which keeps each run free of file reads.
        Session.ProgramFolder = "/nonexistent-veltora-fuzz";
        Session.UiLanguage = "ENG";
        texts::LoadUiTexts(Texts, "ENG", "NTC18");
    }
    std::string Bytes() const { return project::ProjectFileBytes(project::ContentOf(State)); }
};

// Past this many storeys a run costs seconds (every block of the wall is
// stepped through its rotations), which would starve the search; the
// reader and the range checks are the same for any count.
constexpr int MaxAnalysedPanels = 12;

// The largest participating mass fraction a record's own formula allows.
// e* = g·M* / P with g·M* = (ΣPδ)² / ΣPδ², which never exceeds the whole
// weight set in motion ΣP (Cauchy-Schwarz, every weight non-negative). Where
// P counts that whole weight, e* ≤ 1. Horizontal bending leaves the
// distributed load on the top of the strip out of P (a larger e*, a smaller
// a0*: the safe side), so there e* may reach (P + that load) / P, with P
// itself g·M*/e*.
float MaxEStar(const analysis::MechResult &m, const model::WallModel &wall)
{
    if (m.Kind != analysis::MechHorizontalBending)
        return 1.0f;
    const model::StoreyPanel &strip = wall.BendingStrips.at(static_cast<std::size_t>(m.FirstPanel));
    const float counted = 9.806f * m.MStar / m.EStar;
    return (counted + strip.DistributedLoadTotal) / counted;
}

// What every record of a run must be: finite everywhere; a mass and a
// displacement capacity never negative; where a mechanism exists
// (α0 > 0) a participating mass fraction in (0, MaxEStar]. α0 itself may be
// negative only for a block that overturns under its static loads (an
// outward roof thrust larger than its weight can hold), and such a record has
// no positive a0* and no capacity PGA.
bool PhysicalRecord(const analysis::MechResult &m, const model::WallModel &wall)
{
    if (!analysis::IsFiniteRecord(m))
        return false;
    if (m.MStar < 0.0f || m.DuStar < 0.0f)
        return false;
    if (m.Alpha0 > 0.0f && !(m.EStar > 0.0f && m.EStar <= MaxEStar(m, wall) * (1.0f + 1e-5f)))
        return false;
    if (m.Alpha0 < 0.0f &&
        (m.A0Star > 0.0f || m.AgCapacityLinear != 0.0f || m.AgCapacityNonLinear != 0.0f))
        return false;
    return true;
}

void AnalyseReadProject(FuzzProject &p)
{
    if (p.Wall.PanelCount > MaxAnalysedPanels)
        return;
    analysis::NullProgress progress;
    analysis::AnalysisContext ctx{p.Wall,  p.Archives, p.Session, p.Seismic, p.Options,
                                  p.Texts, p.Analysis, progress,  p.Dialogs};
    if (analysis::RunKinematicAnalysis(ctx) != analysis::AnalysisOutcome::Ran)
        return;
    const analysis::AnalysisState &a = p.Analysis;
    for (int i = 0; i < a.MechCount; ++i)
        if (!PhysicalRecord(a.MechResults[static_cast<std::size_t>(i)], p.Wall))
            std::abort(); // an impossible number reached a result
    const results::MechanismsCsvInput csv{a, p.Seismic.Design, p.Options.AnalysisKind,
                                          p.Session.CodeEdition, p.Texts};
    const std::string table = results::MechanismsCsvText(csv, 0, a.MechCount - 1);
    // A value is followed by its ";"; the descriptions may hold any word.
    if (table.find("NaN;") != std::string::npos || table.find("Inf;") != std::string::npos)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    FuzzProject p;
    const std::string before = p.Bytes();
    const project::ReadResult r = project::ReadProjectBytes(p.State, bytes);
    if (r.Outcome != project::ReadOutcome::Opened) {
        if (p.Bytes() != before)
            std::abort(); // a refused file changed the project
        return 0;
    }
    const std::string first = p.Bytes();
    FuzzProject again;
    if (project::ReadProjectBytes(again.State, first).Outcome != project::ReadOutcome::Opened)
        std::abort(); // the writer wrote a file the reader refuses
    const std::string second = again.Bytes();
    FuzzProject third;
    if (project::ReadProjectBytes(third.State, second).Outcome != project::ReadOutcome::Opened)
        std::abort();
    if (third.Bytes() != second)
        std::abort(); // save -> open -> save is not stable
    AnalyseReadProject(p);
    return 0;
}
