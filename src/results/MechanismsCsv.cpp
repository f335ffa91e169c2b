/*
 * Writes the results of a range of mechanisms as labelled value lines, one block for each check
 * that the analysis kind includes. MechanismsCsvText appends to a single string through ValueLine,
 * taking the mechanism's values from its record and ag and S from the shared design set.
 * WriteMechanismsCsv saves that text to a given path; SaveMechanismsCsv gets the path from the
 * user first and reports a failure in a message box. The input structure holds mostly references,
 * so the objects behind it must live through the call.
 */
#include "results/MechanismsCsv.h"

#include "model/Format.h"
#include "model/UserDialogs.h"
#include "results/CsvFiles.h"
#include "seismic/SeismicRecords.h"
#include "texts/UiTexts.h"

namespace results
{

namespace
{

constexpr const char *Eol = CsvEol;

// The line is built apart from `out` because PadToNextZone counts from the start of its string.
// "alfao;" is 6 columns, so 8 spaces put the value at column 14, and a value such as "0.123;" puts
// the description at column 28. "acc. C8A.4.10:" with its ";" takes 15 columns, which moves the
// value to 28 and the description to 42.
void ValueLine(std::string &out, const std::string &label, const std::string &value,
               const std::string &description)
{
    std::string line = label + ";";
    PadToNextZone(line);
    line += value + ";";
    PadToNextZone(line);
    line += description;
    out += line;
    out += Eol;
}

std::string Dot3(float v)
{
    return CsvNumber(v, "0.000");
}
// m/s² to g: the stored value divided by 9.806.
std::string InG(float v)
{
    // A NaN or infinite value stays so after the division, and CsvNumber then leaves the field
    // empty.
    return CsvNumber(static_cast<double>(v) / 9.806, "0.000");
}

const std::string &Text(const texts::UiTexts &t, std::size_t i)
{
    // The function returns a reference, so the fallback for an index beyond the table must be an
    // object that outlives the call, hence the static string.
    static const std::string empty;
    return i < t.ResultTexts.size() ? t.ResultTexts[i] : empty;
}

} // namespace

std::string MechanismsCsvText(const MechanismsCsvInput &in, int first, int last)
{
    std::string out;
    const bool ntc08 = in.CodeEdition == "NTC08";
    auto pick = [ntc08](const char *a, const char *b) { return std::string(ntc08 ? a : b); };
    const texts::UiTexts &t = in.Texts;
    const seismic::SeismicDesignSet &d = in.Design;
    const int count = in.Analysis.MechCount;

    for (int i = first; i <= last; ++i) {
        // Stops at the first index outside the records instead of skipping it, so a `first` of -1
        // gives an empty text even when `last` is valid.
        if (i < 0 || i >= count || i >= static_cast<int>(in.Analysis.MechResults.size()))
            break;
        const analysis::MechResult &m = in.Analysis.MechResults[i];
        if (in.AnalysisKind == 0 || in.AnalysisKind == 1) {
            // The name is the one text here that comes from the mechanism record, so it is cleaned
            // of separators and line breaks before it enters the table.
            out += CsvSafeText(m.Name) + Eol;
            out += std::string("Risultati Analisi Cinematica Lineare") + Eol;
            out += CsvBlankLine + Eol;
            ValueLine(out, "alfao", Dot3(m.Alpha0), Text(t, 7));
            ValueLine(out, "M*", Dot3(m.MStar), Text(t, 8));
            ValueLine(out, "e*", Dot3(m.EStar), Text(t, 9));
            ValueLine(out, "Psiz", Dot3(m.PsiZ), Text(t, 10));
            ValueLine(out, "ao*", InG(m.A0Star), Text(t, 11));
            // ag and S are written as stored; only the mechanism's own accelerations are divided
            // into g.
            ValueLine(out, "ag SLD", Dot3(d.Sld.Ag), Text(t, 38));
            ValueLine(out, "S SLD", Dot3(d.Sld.S), Text(t, 39));
            ValueLine(out, pick("acc. C8A.4.7:", " ag*S/q_sld:"), InG(m.AccDemandSldGround),
                      Text(t, 41));
            ValueLine(out, pick("acc. C8A.4.8:", "acc. C7.2.8:"), InG(m.AccDemandSldHeight),
                      Text(t, 42));
            ValueLine(out, "ag SLV", Dot3(d.Slv.Ag), Text(t, 40));
            ValueLine(out, "S SLV", Dot3(d.Slv.S), Text(t, 39));
            ValueLine(out, pick("acc. C8A.4.9:", " ag*S/q_SLV:"), InG(m.AccDemandSlvGround),
                      Text(t, 43));
            ValueLine(out, pick("acc. C8A.4.10:", "acc. C7.2.8/q_SLV:"), InG(m.AccDemandSlvHeight),
                      Text(t, 44));
            ValueLine(out, "PGA [g]", Dot3(m.AgCapacityLinear), Text(t, 37));
        }
        if (in.AnalysisKind == 0 || in.AnalysisKind == 2) {
            out += CsvBlankLine + Eol;
            out += std::string("Risultati Analisi Cinematica NON Lineare") + Eol;
            out += CsvBlankLine + Eol;
            // The value is the sum of the control point height and the activation level, and the
            // label comes from the text table.
            ValueLine(out, Text(t, 13), Dot3(m.ControlPointHeight + m.ActivationLevel),
                      Text(t, 45));
            ValueLine(out, pick("Ts:", "Tslv:"), Dot3(m.Ts), Text(t, 46));
            ValueLine(out, "du*", Dot3(m.DuStar), Text(t, 47));
            ValueLine(out, "Sde", Dot3(m.DispDemandSlvGround), Text(t, 48));
            ValueLine(out, pick("Sde ampl", "Sez ampl"), Dot3(m.DispDemandSlvHeight), Text(t, 49));
            out += CsvBlankLine + Eol;
            out += CsvBlankLine + Eol;
            out += CsvBlankLine + Eol;
        }
    }
    return out;
}

bool WriteMechanismsCsv(const std::string &path, const MechanismsCsvInput &in, int first, int last,
                        const std::string &language, std::string &error)
{
    return WriteCsvFile(path, MechanismsCsvText(in, first, last), language, error);
}

bool SaveMechanismsCsv(model::UserDialogs &dialogs, const MechanismsCsvInput &in, int first,
                       int last)
{
    const std::string name = AskCsvPath(dialogs);
    if (name.empty())
        return false;
    return WriteCsvOrTell(name, MechanismsCsvText(in, first, last), in.Texts, dialogs);
}

} // namespace results
