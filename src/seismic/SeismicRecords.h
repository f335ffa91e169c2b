#pragma once
// Records of the seismic action: the Italian-code (NTC 2008 / 2018) input
// block, the Eurocode 8 input block, the working parameter set that every
// check reads, and the process-wide seismic state grouped in SeismicState.
//
// Units throughout: accelerations of the seismic input in g, periods in s,
// nominal life and return periods in years, probabilities and damping in %.
// Per-limit-state arrays are indexed 0 SLO, 1 SLD, 2 SLV, 3 SLC.

#include "hazard/SiteRecords.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace seismic
{

enum LimitStateIndex : int { StateSlo = 0, StateSld = 1, StateSlv = 2, StateSlc = 3 };

// Spectral parameters of one limit state (nine 32-bit floats, in file order).
struct LimitStateParams {
    float PVR = 0;    // probability of exceedance in the reference period [%]
    float TR = 0;     // return period [years]
    float TcStar = 0; // Tc* of the site [s]
    float Ag = 0;     // ground acceleration ag [g]
    float F0 = 0;     // spectral amplification F0
    float TB = 0;     // start of the plateau [s]
    float TC = 0;     // end of the plateau [s]
    float TD = 0;     // start of the constant-displacement branch [s]
    float S = 0;      // soil and topography factor S
};

// The working set read by every spectrum and demand routine; 35 floats in
// this order (the project file stores them in this order).
struct SeismicDesignSet {
    LimitStateParams Slv;
    LimitStateParams Sld;
    float TE = 0; // start of the constant-displacement tail [s]
    float TF = 0; // end of the displacement spectrum [s]
    LimitStateParams Slc;
    float T1 = 0;    // fundamental period of the building [s]
    float QSlv = 0;  // behaviour factor of SLV
    float QSld = 0;  // behaviour factor of SLD
    float XiSld = 0; // equivalent damping of SLD [%]
    float XiSlv = 0; // equivalent damping of SLV [%]
    float Gamma = 0; // modal participation factor
};

// Italian-code input (NTC 2008 and 2018 share it). Copied whole between its
// confirmed and working instances; the site records keep their byte layouts.
struct NtcSeismicBlock {
    std::int16_t Zone = 0;           // stored with the project; no computation reads it
    float BuildingHeight = 0;        // H [m]
    float StoreyCount = 0;           // N
    float T1 = 0;                    // fundamental period [s]
    float VN = 0;                    // nominal life [years]
    float Gamma = 0;                 // modal participation factor
    std::int16_t GammaAuto = 0;      // 1: Gamma = 3N / (2N + 1), 0: typed
    std::int16_t T1Auto = 0;         // 1: T1 = PeriodCoefficient * H^0.75, 0: typed
    float QSlv = 0;                  // behaviour factor q of SLV
    float QSld = 0;                  // behaviour factor q of SLD
    float XiSld = 0;                 // 10 QSld^2 - 5 [%]
    float XiSlv = 0;                 // 10 QSlv^2 - 5 [%]
    std::int16_t UseClass = 0;       // 1..4 = I..IV
    std::int16_t SoilCategory = 0;   // 1..5 = A..E
    std::int16_t TopoCategory = 0;   // 1..4 = T1..T4
    hazard::LegacySiteRecord Legacy; // older library layout (1,244 bytes)
    hazard::SiteHazardRecord Hazard; // current library layout (3,776 bytes)
    std::int16_t RslActive = 0;      // 1: local seismic response in use
    float TE = 0;                    // 4.5 soil A, 5.0 B, 6.0 C/D/E [s]
    float TF = 0;                    // 10 [s]
    LimitStateParams SlvSet;         // SLV parameters shown by the windows
    LimitStateParams SldSet;         // SLD parameters shown by the windows
    // True when BuildingHeight is the user's for the wall now loaded: typed
    // or measured ("Calcola H") in an Italian-code window, or read with a
    // confirmed NTC input from the wall's own project file. False after
    // start-up, for a new or imported wall, for a file without a confirmed
    // NTC input and for an old-format file (its H is the top of its wall):
    // H then follows the wall (seismic/WallBuilding.h). Not stored in the
    // project file; the copies between the two blocks carry it.
    bool HeightByUser = false;
};

// Eurocode 8 input. All reals are 32-bit.
struct Ec8SeismicBlock {
    std::int16_t Zone = 0;    // seismic zone 1..4
    float AgR = 0;            // reference ground acceleration [g]
    float Ag = 0;             // ImportanceFactor * AgR [g]
    float AgNu = 0;           // FactorV * Ag [g]
    float AgCopy = 0;         // [g]
    float F0 = 0;             // amplification, 2.5 by default
    float BuildingHeight = 0; // [m]
    float StoreyCount = 0;
    float T1 = 0; // [s]
    float Gamma = 0;
    std::int16_t GammaAuto = 0; // 1: automatic
    std::int16_t T1Auto = 0;    // 1: automatic
    float QSlv = 0;
    std::int16_t ImportanceClass = 0; // 1..4
    std::int16_t SoilCategory = 0;    // 1..5 = ground type A..E
    float S = 0;
    float TB = 0;                       // [s]
    float TC = 0;                       // [s]
    float TD = 0;                       // [s]
    float TE = 0;                       // [s]
    float TF = 0;                       // [s]
    std::int16_t SpectrumType = 0;      // 1 or 2
    float FactorV = 0;                  // reduction factor nu
    float ImportanceFactor = 0;         // gamma I
    std::int16_t StateOverride = 0;     // per-state values edited by hand
    std::int16_t LimitStateSpectra = 0; // 1: per-state values kept as stored
    std::array<float, 4> StateAg{};
    std::array<float, 4> StateS{};
    std::array<float, 4> StateF0{};
    std::array<float, 4> StateTB{};
    std::array<float, 4> StateTC{};
    std::array<float, 4> StateTD{};
    std::array<float, 4> StateTE{};
    std::array<float, 4> StateTF{};
    // True when BuildingHeight is the user's for the wall now loaded: typed
    // or measured ("Calcola H") in the EC8 window, or read with a confirmed
    // EC8 input from the wall's own project file. False after start-up, for
    // a new or imported wall and for a file without a confirmed EC8 input:
    // H then follows the wall, in the window each time it opens and in the
    // analysis (seismic/WallBuilding.h). Not stored in the project file; the
    // copies between the two blocks carry it.
    bool HeightByUser = false;
};

// Number of points of each design-spectrum curve (indices 0..22).
inline constexpr int DesignCurvePoints = 23;

// The process-wide seismic state. The program holds the one live instance;
// routines take it by reference so tests build their own.
struct SeismicState {
    NtcSeismicBlock NtcInput;                 // confirmed Italian-code input
    NtcSeismicBlock NtcInputWork;             // edited by the windows; scratch of the PGA searches
    Ec8SeismicBlock Ec8Input;                 // confirmed EC8 input
    Ec8SeismicBlock Ec8InputWork;             // edited by the EC8 windows
    std::int16_t NtcActive = 0;               // -1 once NTC input is confirmed
    std::int16_t Ec8Active = 0;               // -1 once EC8 input is confirmed
    float PeriodCoefficient = 0.05f;          // C1 of T1 = C1 * H^0.75
    hazard::SiteHazardRecord Ntc08HazardWork; // extra site records of the 2008 window
    hazard::SiteHazardRecord RslHazardCopy;
    SeismicDesignSet Design; // the working set every check reads

    // Local seismic response: periods [s] and spectral accelerations [g].
    // The four SLV/SLD arrays are never empty (one element 0 at start-up);
    // RslLast* stay empty until a spectrum file or project fills them.
    std::vector<float> RslSlvPeriods{0.0f};
    std::vector<float> RslSlvValues{0.0f};
    std::vector<float> RslSldPeriods{0.0f};
    std::vector<float> RslSldValues{0.0f};
    std::vector<float> RslLastPeriods;
    std::vector<float> RslLastValues;
    float RslSlvFitS = 0;
    float RslSlvFitTB = 0; // [s]
    float RslSlvFitTC = 0; // [s]
    float RslSldFitS = 0;
    float RslSldFitTB = 0;        // [s]
    float RslSldFitTC = 0;        // [s]
    std::int16_t RslSlvReady = 0; // 1 when the fit was confirmed
    std::int16_t RslSldReady = 0;
    std::int16_t RslMode = 0; // 0 SLV file, 1 SLD file, 5 design-spectrum view
    std::string RslFileName;  // the response-spectrum file read last

    // Design-spectrum curves of the Italian code (periods [s], values [g]).
    std::array<float, DesignCurvePoints> DesignCurveSlvPeriods{};
    std::array<float, DesignCurvePoints> DesignCurveSlvValues{};
    std::array<float, DesignCurvePoints> DesignCurveSldPeriods{};
    std::array<float, DesignCurvePoints> DesignCurveSldValues{};
};

} // namespace seismic
