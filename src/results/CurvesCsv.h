#pragma once
// The demand and capacity curves of the non-linear check as a
// semicolon-separated table in print zones of 14 columns (Windows-1252,
// CR LF, numbers "0.000" with "."; the fixed texts are Italian in both
// languages).
//
// One mechanism:                      All mechanisms, per mechanism n = 1..:
//   Curva di Domanda                    Curva di Domanda Cinematismo n°<n>
//   Sde;          Se                    Sde;          Se
//   <Sde>;        <Se>   (each point)   <SdeSlv>;     <SeSlv>   (500 rows)
//   Curva di Capacità                   Curva di Capacità Cinematismo n°<n>
//   d*;           a*                    d*;           a*
//   <d*>;         <a*>   (each point)   <d*>;         <a*>   (each step)
//                                        ;             (a closing line)
// The capacity rows are the steps 1..n of the record's curve (element 0 of
// DCurve and ACurve is unused).

#include "analysis/MechResult.h"

#include <span>
#include <string>
#include <vector>

namespace model
{
class UserDialogs;
}
namespace texts
{
struct UiTexts;
}

namespace results
{

// One mechanism: the demand pairs (sde[i], se[i]) over the indices of sde
// (0 where se is shorter), then the capacity pairs (d[j], a[j]) for j from 1
// to the last index of d.
std::string CurvesCsvText(std::span<const float> sde, std::span<const float> se,
                          const std::vector<float> &dCurve, const std::vector<float> &aCurve);

// Every mechanism of the last analysis: its stored SLV demand curve and its
// capacity curve, numbered from 1. No mechanism gives an empty text.
std::string AllCurvesCsvText(const analysis::AnalysisState &state);

// Write the tables to `path` whole; false with `error` set on failure, in
// `language` ("ITA" or "ENG").
bool WriteCurvesCsv(const std::string &path, std::span<const float> sde, std::span<const float> se,
                    const std::vector<float> &dCurve, const std::vector<float> &aCurve,
                    const std::string &language, std::string &error);
bool WriteAllCurvesCsv(const std::string &path, const analysis::AnalysisState &state,
                       const std::string &language, std::string &error);

// The results window's exports: ask for the file ("File (*.csv)|*.csv"),
// write, tell a failure with the file name and the reason. Cancel, an empty
// name or "*.csv" writes nothing. Return whether a file was written.
bool ExportCurvesCsv(std::span<const float> sde, std::span<const float> se,
                     const std::vector<float> &dCurve, const std::vector<float> &aCurve,
                     const texts::UiTexts &texts, model::UserDialogs &dialogs);
bool ExportAllCurvesCsv(const analysis::AnalysisState &state, const texts::UiTexts &texts,
                        model::UserDialogs &dialogs);

} // namespace results
