#include "project/RoundAsStored.h"

#include "model/PanelList.h"
#include "project/ProjectLinks.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"
#include "seismic/SeismicSync.h"

#include <utility>

namespace project
{

using namespace model;

namespace
{

// The list and the count that the file writes for it agree: the file writes
// as many items as both hold, so a panel whose list and count disagree would
// come back as another panel.
template <class T> bool CountMatches(const std::vector<T> &list, std::int16_t count)
{
    return count >= 0 && list.size() == static_cast<std::size_t>(count);
}

bool SameShape(const StoreyPanel &live, const StoreyPanel &read)
{
    return CountMatches(live.Openings, live.OpeningCount) &&
           CountMatches(live.Ties, live.TieCount) &&
           CountMatches(live.SideWalls, live.SideWallCount) &&
           live.OpeningCount == read.OpeningCount && live.TieCount == read.TieCount &&
           live.SideWallCount == read.SideWallCount;
}

bool SameShape(const WallModel &live, const WallModel &read)
{
    if (live.PanelCount != read.PanelCount || live.PanelCount < 0 ||
        live.StoreyPanels.size() < static_cast<std::size_t>(live.PanelCount) + 1 ||
        read.StoreyPanels.size() < static_cast<std::size_t>(read.PanelCount) + 1)
        return false;
    for (std::int16_t i = 0; i < live.PanelCount; ++i)
        if (!SameShape(live.StoreyPanels[i], read.StoreyPanels[i]))
            return false;
    return CountMatches(live.GablePanel.Ties, live.GablePanel.TieCount) &&
           live.GablePanel.TieCount == read.GablePanel.TieCount;
}

// A record as read, under the name given: an archive record keeps the name
// typed in it, a copy of a record in the wall takes the name of the archive
// record it is linked to by identifier, as a read links it.
template <class T> void TakeNamedRecord(T &live, const T &read, std::string name)
{
    live = read;
    live.Name = std::move(name);
}

void TakeRecord(OpeningType &live, const OpeningType &read, std::string name)
{
    TakeNamedRecord(live, read, std::move(name));
}

void TakeRecord(SlabType &live, const SlabType &read, std::string name)
{
    TakeNamedRecord(live, read, std::move(name));
}

// The reduction of γM comes from the archive file alone.
void TakeRecord(MasonryMaterial &live, const MasonryMaterial &read, std::string name)
{
    const float reduction = live.GammaMReduction;
    TakeNamedRecord(live, read, std::move(name));
    live.GammaMReduction = reduction;
}

// What the tie checks of the last analysis derived into the type stays.
void TakeRecord(TieType &live, const TieType &read, std::string name)
{
    const float plasticMoment = live.PlatePlasticMoment;
    std::vector<PlatePoint> polygon = std::move(live.PlatePolygon);
    std::vector<float> section = std::move(live.PlateSectionData);
    TakeNamedRecord(live, read, std::move(name));
    live.PlatePlasticMoment = plasticMoment;
    live.PlatePolygon = std::move(polygon);
    live.PlateSectionData = std::move(section);
}

// A tie as read; its capacities from the last analysis stay.
void TakeTies(StoreyPanel &live, const StoreyPanel &read, const ArchiveSet &archives)
{
    for (std::size_t j = 0; j < live.Ties.size(); ++j) {
        const TieType &type = read.Ties[j];
        TakeRecord(live.Ties[j], type, LinkTie(archives, type.Id).Name);
        live.Ties[j].X = read.Ties[j].X;
        live.Ties[j].Y = read.Ties[j].Y;
    }
}

// The fields of the panel lines (sections 8 to 11) as read; `archives`: the
// archives already taken, for the names of the records the panel links.
void TakeStoreyPanel(StoreyPanel &live, const StoreyPanel &read, const ArchiveSet &archives)
{
    live.Height = read.Height;
    live.Width = read.Width;
    live.Thickness = read.Thickness;
    live.BaseZ = read.BaseZ;
    live.CoplanarOffset = read.CoplanarOffset;
    live.OrthogonalOffset = read.OrthogonalOffset;
    TakeRecord(live.Slab, read.Slab, LinkSlab(archives, read.Slab.Id).Name);
    live.HalfFloorLength = read.HalfFloorLength;
    live.SlabDepth = read.SlabDepth;
    live.SlabEccentricity = read.SlabEccentricity;
    live.SlabDirection = read.SlabDirection;
    live.MasonryId = read.MasonryId;
    TakeRecord(live.Masonry, read.Masonry, LinkMasonry(archives, read.MasonryId).Name);
    live.RingBeam = read.RingBeam;
    live.DistributedLoad = read.DistributedLoad;
    live.LoadEccentricity = read.LoadEccentricity;
    live.LoadContribution = read.LoadContribution;
    live.Bidirectionality = read.Bidirectionality;
    // These ride on the side-wall lines: a panel without side walls keeps
    // its own.
    if (live.SideWallCount > 0) {
        live.WedgeHeight = read.WedgeHeight;
        live.Confined = read.Confined;
        live.ComputeThrust = read.ComputeThrust;
    }
    for (std::size_t j = 0; j < live.SideWalls.size(); ++j) {
        SideWallRecord &s = live.SideWalls[j];
        const SideWallRecord &r = read.SideWalls[j];
        s.Height = r.Height;
        s.X = r.X;
        s.LowerBase = r.LowerBase;
        s.UpperBase = r.UpperBase;
        s.Angle = r.Angle;
        s.Thickness = r.Thickness;
        TakeRecord(s.Slab, r.Slab, LinkSlab(archives, r.Slab.Id).Name);
        s.HalfFloorLength = r.HalfFloorLength;
        s.Thrust = r.Thrust;
    }
    for (std::size_t j = 0; j < live.Openings.size(); ++j) {
        const OpeningType &type = read.Openings[j];
        TakeRecord(live.Openings[j], type, LinkOpening(archives, type.Id).Name);
        live.Openings[j].X = read.Openings[j].X;
    }
    TakeTies(live, read, archives);
}

// The fields of the roof line (section 12) and the gable's ties as read.
void TakeGable(StoreyPanel &live, const StoreyPanel &read, const ArchiveSet &archives)
{
    live.Height = read.Height;
    live.RidgePosition = read.RidgePosition;
    live.Thickness = read.Thickness;
    live.BaseZ = read.BaseZ;
    live.OrthogonalOffset = read.OrthogonalOffset;
    TakeRecord(live.Slab, read.Slab, LinkSlab(archives, read.Slab.Id).Name);
    live.HalfFloorLength = read.HalfFloorLength;
    live.SlabEccentricity = read.SlabEccentricity;
    live.SlabDirection = read.SlabDirection;
    live.MasonryId = read.MasonryId;
    TakeRecord(live.Masonry, read.Masonry, LinkMasonry(archives, read.MasonryId).Name);
    live.RingBeam = read.RingBeam;
    live.RoofAngle = read.RoofAngle;
    live.RoofThrust = read.RoofThrust;
    // Not written: the reader gives the gable the wall's width and the
    // shape of its roof kind.
    live.Width = read.Width;
    live.ShapeKind = read.ShapeKind;
    TakeTies(live, read, archives);
}

// The records the file writes as read; the spare record behind the last
// one is the program's, not the file's.
template <class T>
void TakeArchive(std::vector<T> &live, const std::vector<T> &read, std::int16_t count)
{
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
        TakeRecord(live[i], read[i], live[i].Name);
}

template <class T>
bool SameArchiveShape(const std::vector<T> &live, std::int16_t liveCount,
                      const std::vector<T> &read, std::int16_t readCount)
{
    return liveCount == readCount && liveCount >= 0 &&
           live.size() > static_cast<std::size_t>(liveCount) &&
           read.size() > static_cast<std::size_t>(readCount);
}

bool SameShape(const ArchiveSet &live, const ArchiveSet &read)
{
    return SameArchiveShape(live.OpeningArchive, live.OpeningArchiveCount, read.OpeningArchive,
                            read.OpeningArchiveCount) &&
           SameArchiveShape(live.SlabArchive, live.SlabArchiveCount, read.SlabArchive,
                            read.SlabArchiveCount) &&
           SameArchiveShape(live.TieArchive, live.TieArchiveCount, read.TieArchive,
                            read.TieArchiveCount) &&
           SameArchiveShape(live.MasonryArchive, live.MasonryArchiveCount, read.MasonryArchive,
                            read.MasonryArchiveCount);
}

void TakeArchives(ArchiveSet &live, const ArchiveSet &read)
{
    TakeArchive(live.OpeningArchive, read.OpeningArchive, live.OpeningArchiveCount);
    TakeArchive(live.SlabArchive, read.SlabArchive, live.SlabArchiveCount);
    TakeArchive(live.TieArchive, read.TieArchive, live.TieArchiveCount);
    TakeArchive(live.MasonryArchive, read.MasonryArchive, live.MasonryArchiveCount);
}

// A value that the local-response window fitted stays in the confirmed set,
// with the digits the file keeps of the fit (a reopened project has the
// site's value there).
void KeepFitted(float &read, float live, float fitted, float fittedAsRead)
{
    if (fitted != 0.0f && live == fitted)
        read = fittedAsRead;
}

void TakeSeismic(seismic::SeismicState &live, seismic::SeismicState &&read)
{
    seismic::NtcSeismicBlock &n = read.NtcInput;
    const seismic::NtcSeismicBlock &was = live.NtcInput;
    KeepFitted(n.SlvSet.S, was.SlvSet.S, live.RslSlvFitS, read.RslSlvFitS);
    KeepFitted(n.SlvSet.TB, was.SlvSet.TB, live.RslSlvFitTB, read.RslSlvFitTB);
    KeepFitted(n.SlvSet.TC, was.SlvSet.TC, live.RslSlvFitTC, read.RslSlvFitTC);
    KeepFitted(n.SldSet.S, was.SldSet.S, live.RslSldFitS, read.RslSldFitS);
    KeepFitted(n.SldSet.TB, was.SldSet.TB, live.RslSldFitTB, read.RslSldFitTB);
    KeepFitted(n.SldSet.TC, was.SldSet.TC, live.RslSldFitTC, read.RslSldFitTC);
    // Points of a response spectrum are stored only once their fit is
    // confirmed; the points read last are the window's.
    if (read.RslSlvReady != 1) {
        read.RslSlvPeriods = std::move(live.RslSlvPeriods);
        read.RslSlvValues = std::move(live.RslSlvValues);
    }
    if (read.RslSldReady != 1) {
        read.RslSldPeriods = std::move(live.RslSldPeriods);
        read.RslSldValues = std::move(live.RslSldValues);
    }
    read.RslLastPeriods = std::move(live.RslLastPeriods);
    read.RslLastValues = std::move(live.RslLastValues);
    // Whether the EC8 height is the user's: a read takes a confirmed input's
    // as his, while the height of a window confirmed untouched still follows
    // the wall.
    read.Ec8Input.HeightByUser = live.Ec8Input.HeightByUser;
    read.Ec8InputWork.HeightByUser = live.Ec8InputWork.HeightByUser;
    live = std::move(read);
}

} // namespace

bool RoundAsStored(ProjectState &state)
{
    // The working set written is the one the analysis computes from the
    // confirmed input: the reader derives parts of the input from it (T1,
    // TE, TF, the damping).
    seismic::SeismicState synced = state.Seismic;
    seismic::CopyConfirmedInput(synced);
    const ProjectFileContent content{state.Wall,    state.Archives, state.Session.CodeEdition,
                                     state.Options, synced,         state.Analysis.AnalysisDone};
    if (!CountBeyondReadLimits(content).empty())
        return false;
    NonFiniteItem nonFinite;
    const std::string bytes = ProjectFileBytes(content, &nonFinite);
    if (nonFinite.Found)
        return false;

    // Read as Open reads it, into copies: no message is shown and no hook
    // runs (the analysis that the file records is the caller's to run).
    WallModel wall = state.Wall;
    ArchiveSet archives = state.Archives;
    Session session = state.Session;
    AnalysisOptions options = state.Options;
    seismic::SeismicState seismic = synced;
    analysis::AnalysisState analysis;
    ScriptedDialogs silent;
    pga::HazardCurveState curve;
    ProjectState scratch{wall,     archives,    session, options, seismic,
                         analysis, state.Texts, silent,  {},      state.NormUsingSetting};
    scratch.HazardCurve = &curve;
    if (ReadProjectBytes(scratch, bytes).Outcome != ReadOutcome::Opened)
        return false;
    if (!SameShape(state.Wall, wall) || !SameShape(state.Archives, archives))
        return false;

    TakeArchives(state.Archives, archives);
    WallModel &w = state.Wall;
    for (std::int16_t i = 0; i < w.PanelCount; ++i)
        TakeStoreyPanel(w.StoreyPanels[i], wall.StoreyPanels[i], state.Archives);
    // The element above the top storey takes the top's rounded thickness
    // and offset, as a read gives them.
    UpdateTopSentinel(w);
    w.RoofKind = wall.RoofKind;
    TakeGable(w.GablePanel, wall.GablePanel, state.Archives);
    state.Options = options;
    TakeSeismic(state.Seismic, std::move(seismic));
    return true;
}

} // namespace project
