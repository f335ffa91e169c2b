#pragma once
// Fixture projects shared by the end-to-end tests that run the headless
// drivers on them (the batch checks and the golden outputs).

#include "analysis/AnalysisTestModel.h"

namespace e2e_test
{

// One storey 3 m high, 0.5 m thick, 150 kN with its centroid at 1.5 m,
// hinge on the outer face, FC 1.35, NTC 2008: α0 = 37.5 / 225 = 0.16667,
// M* = 15.297 kN/g, e* = 1, a0* = 1.2106 m/s² (0.123 g), du* = 0.09914 m.
inline void OneStoreyExample(analysis_test::Project &p)
{
    model::MasonryMaterial m = analysis_test::BrickMasonry();
    m.UnitWeight = 20;
    analysis_test::SetMasonryArchive(p, m);
    p.Session.CodeEdition = "NTC08";
    texts::LoadUiTexts(p.Texts, "ITA", "NTC08");
    analysis_test::AddStorey(p, 3, 5, 0.5f);
    analysis_test::SetNtcSite(p);
    analysis_test::SetBuildingFromWall(p);
    p.Options.FiniteStrengthOverturning = 0;
}

// One storey 3 m high and 6 m long between two side walls, with a floor and
// a 1.5 m wedge, the side walls' thrust computed: a wall that gives
// horizontal bending.
inline void BetweenSideWalls(analysis_test::Project &p)
{
    analysis_test::BasicProject(p, 3.0f, 6.0f, 0.4f);
    model::StoreyPanel &s = p.Wall.StoreyPanels[0];
    analysis_test::SetFloor(s);
    analysis_test::AddSideWall(s, analysis_test::SideWall(0.0f, 3.0f, 0.45f));
    analysis_test::AddSideWall(s, analysis_test::SideWall(6.0f, 3.0f, 0.45f));
    s.WedgeHeight = 1.5f;
    s.ComputeThrust = 1.0f;
}

// Two storeys at L'Aquila on subsoil C under NTC 2018, the first floor held
// by a ring beam: the overturning of the upper storey, then the vertical
// bending of the ground storey, whose SLV and SLC checks pass with a margin
// (ratios about 0.52 and 0.65).
inline void TwoStoreySoilC(analysis_test::Project &p)
{
    analysis_test::BasicProject(p, 3.0f, 6.0f, 0.55f);
    model::StoreyPanel &ground = p.Wall.StoreyPanels[0];
    analysis_test::SetFloor(ground, 8.0f);
    ground.RingBeam = -1;
    analysis_test::SetFloor(analysis_test::AddStorey(p, 3.0f, 6.0f, 0.5f), 2.0f);
    p.Seismic.NtcInput.SoilCategory = 3;
    analysis_test::RecomputeNtcSite(p);
    analysis_test::SetBuildingFromWall(p);
}

} // namespace e2e_test
