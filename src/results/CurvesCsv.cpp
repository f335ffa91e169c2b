/*
 * Turns demand and capacity curves into table text and saves it. CurvesCsvText lays out one
 * mechanism from the curves passed in, AllCurvesCsvText walks the records of the analysis state,
 * and both share DemandHeader, CapacityRows and Dot3. The Write functions save to a known path and
 * report through `error`, while the Export functions ask for the path first and build the text
 * only once they have one.
 */
#include "results/CurvesCsv.h"

#include "model/Format.h"
#include "results/CsvFiles.h"

#include <algorithm>

namespace results
{

namespace
{

std::string Dot3(float v)
{
    return CsvNumber(v, "0.000");
}

void DemandHeader(std::string &out)
{
    out += ZoneLine("Sde", "Se");
}

// Row j pairs d[j] with a[j] from index 1, since element 0 is unused. The length of `d` decides
// the row count: with 0 or 1 elements only the heading is written, and a shorter `a` is filled up
// with "0.000".
void CapacityRows(std::string &out, const std::vector<float> &d, const std::vector<float> &a)
{
    out += ZoneLine("d*", "a*");
    for (std::size_t j = 1; j < d.size(); ++j)
        out += ZoneLine(Dot3(d[j]), Dot3(j < a.size() ? a[j] : 0.0f));
}

} // namespace

std::string CurvesCsvText(std::span<const float> sde, std::span<const float> se,
                          const std::vector<float> &dCurve, const std::vector<float> &aCurve)
{
    std::string out = std::string("Curva di Domanda") + CsvEol;
    DemandHeader(out);
    for (std::size_t i = 0; i < sde.size(); ++i)
        out += ZoneLine(Dot3(sde[i]), Dot3(i < se.size() ? se[i] : 0.0f));
    out += std::string("Curva di Capacità") + CsvEol;
    CapacityRows(out, dCurve, aCurve);
    return out;
}

std::string AllCurvesCsvText(const analysis::AnalysisState &state)
{
    std::string out;
    // The count and the stored records may differ, so the smaller one bounds the loop; a count of
    // 5 with 3 records writes 3 mechanisms.
    const int n = std::min<int>(state.MechCount, static_cast<int>(state.MechResults.size()));
    for (int r = 0; r < n; ++r) {
        const analysis::MechResult &m = state.MechResults[static_cast<std::size_t>(r)];
        const std::string number = std::to_string(r + 1);
        out += "Curva di Domanda Cinematismo n°" + number + CsvEol;
        DemandHeader(out);
        // The demand points are numbered from 0, unlike the capacity steps, and their number is
        // the same for every mechanism.
        for (int i = 0; i < analysis::DemandCurvePoints; ++i)
            out += ZoneLine(Dot3(m.SdeSlv(i)), Dot3(m.SeSlv(i)));
        out += "Curva di Capacità Cinematismo n°" + number + CsvEol;
        CapacityRows(out, m.DCurve, m.ACurve);
        // Gives " ;", 12 spaces of padding and one more space, so the line closing a mechanism
        // still has two fields.
        out += ZoneLine(" ", " ");
    }
    return out;
}

bool WriteCurvesCsv(const std::string &path, std::span<const float> sde, std::span<const float> se,
                    const std::vector<float> &dCurve, const std::vector<float> &aCurve,
                    const std::string &language, std::string &error)
{
    return WriteCsvFile(path, CurvesCsvText(sde, se, dCurve, aCurve), language, error);
}

bool WriteAllCurvesCsv(const std::string &path, const analysis::AnalysisState &state,
                       const std::string &language, std::string &error)
{
    return WriteCsvFile(path, AllCurvesCsvText(state), language, error);
}

bool ExportCurvesCsv(std::span<const float> sde, std::span<const float> se,
                     const std::vector<float> &dCurve, const std::vector<float> &aCurve,
                     const texts::UiTexts &texts, model::UserDialogs &dialogs)
{
    const std::string path = AskCsvPath(dialogs);
    if (path.empty())
        return false;
    return WriteCsvOrTell(path, CurvesCsvText(sde, se, dCurve, aCurve), texts, dialogs);
}

bool ExportAllCurvesCsv(const analysis::AnalysisState &state, const texts::UiTexts &texts,
                        model::UserDialogs &dialogs)
{
    const std::string path = AskCsvPath(dialogs);
    if (path.empty())
        return false;
    return WriteCsvOrTell(path, AllCurvesCsvText(state), texts, dialogs);
}

} // namespace results
