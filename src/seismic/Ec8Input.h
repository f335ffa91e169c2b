#pragma once
// What the Eurocode 8 seismic input window computes and commits (EN 1998-1
// §3.2.1 and §3.2.2); the window reads its boxes, calls these and shows the
// block again.

#include "seismic/SeismicRecords.h"

namespace model
{
struct WallModel;
}

namespace seismic
{

// S, TB, TC, TD of the block from its SpectrumType (1: EN 1998-1 Table 3.2,
// any other value: Table 3.3) and SoilCategory 1..5 (A..E); TE and TF from
// Annex A, Table A.1. A SoilCategory outside 1..5 changes nothing.
void CalcParEC(Ec8SeismicBlock &block);

// Zone button 0..3: Zone = index + 1 and AgR = 0.35 - 0.10 index [g],
// rounded to four decimals (0.35, 0.25, 0.15, 0.05).
void SetZonSis(Ec8SeismicBlock &block, int index);

// Importance class button 0..3: ImportanceClass = index + 1 and
// ImportanceFactor = 0.8 + 0.2 index (I 0.8, II 1.0, III 1.2, IV 1.4;
// EN 1998-1 §4.2.5 with the program's class I value).
void SetClas(Ec8SeismicBlock &block, int index);

// T1 = C1 H^(3/4) [s], H [m] (EN 1998-1 §4.3.3.2.2, eq. 4.6), in double
// precision and kept unrounded.
float Ec8AutoPeriod(float coefficient, float height);
// While the period is automatic (T1Auto 1), T1 follows the building height:
// T1 <- Ec8AutoPeriod of the block's H, after every change of H and when the
// period is made automatic, so that the confirmed T1, the report and the
// same project reopened agree. False, and nothing changed, with a typed
// period.
bool FollowHeight(Ec8SeismicBlock &block, float coefficient);

// The building of the window takes the wall as it is when the window opens,
// as the Italian-code window does: N <- the wall's storey count, and, unless
// the user set H for this wall (HeightByUser), H <- the top of its storeys
// (1.0 m with no storey). An automatic gamma and T1 then follow N and H as
// the window loads. A building lower than the wall would put a mechanism
// above the building (psi(Z) > 1).
void FollowWall(Ec8SeismicBlock &block, const model::WallModel &wall);

// Accepted range of each typed value of the window (bounds included).
struct Ec8Range {
    float Min, Max;
};
inline constexpr Ec8Range Ec8AgRRange{0.0f, 0.5f};
inline constexpr Ec8Range Ec8F0Range{0.0f, 2.55f};
inline constexpr Ec8Range Ec8ImportanceRange{0.0f, 1.5f};
inline constexpr Ec8Range Ec8PeriodRange{0.0f, 5.0f};
inline constexpr Ec8Range Ec8GammaRange{0.0f, 10.0f};
inline constexpr Ec8Range Ec8QRange{0.0f, 3.0f};
inline constexpr Ec8Range Ec8NuRange{0.0f, 1.0f};
// A building height of 0 or less would make the automatic period fail:
// the smallest height taken is the smallest positive float.
inline constexpr Ec8Range Ec8HeightRange{1.17549435e-38f, 1.0e9f};

// Ranges of the limit-state table's columns: ag, F0, S, TB, TC, TD.
inline constexpr Ec8Range Ec8StateRanges[6] = {{0.0f, 1.9f}, {0.0f, 2.55f}, {0.0f, 2.0f},
                                               {0.0f, 5.0f}, {0.0f, 5.0f},  {0.0f, 5.0f}};
// The per-state array of column c (0..5: ag, F0, S, TB, TC, TD).
std::array<float, 4> &Ec8StateColumn(Ec8SeismicBlock &block, int column);

// "Salva": false (nothing done) when T1 is 0 without the automatic period.
// Otherwise recomputes the per-state values unless the table froze them,
// sets Ag = ImportanceFactor AgR, AgCopy = Ag, AgNu = FactorV Ag, makes EC8
// the active input, copies Ec8InputWork into Ec8Input and fills the design
// set from it (CopyEc8Params).
bool ConfirmEc8Input(SeismicState &state);

} // namespace seismic
