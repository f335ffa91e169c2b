#include "results/MechanismsCsv.h"

#include "model/Format.h"
#include "model/TextCodec.h"
#include "model/UserDialogs.h"
#include "seismic/SeismicRecords.h"
#include "texts/UiTexts.h"

#include <fstream>

namespace results
{

namespace
{

constexpr std::size_t Zone = 14;
constexpr const char *Eol = "\r\n";
const std::string Filler(37, ' ');

// Pads the line to the start of the next 14-column zone strictly beyond its
// text: at least one space, a whole zone when the text ends on a boundary.
// Columns count characters, as the single-byte file has them.
void PadToNextZone(std::string &line)
{
    std::size_t columns = 0;
    for (unsigned char c : line)
        if ((c & 0xC0) != 0x80) // UTF-8 continuation bytes share a column
            ++columns;
    line.append(Zone - columns % Zone, ' ');
}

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
    return model::FormatDot(v, "0.000");
}
// m/s² to g: the stored value divided by 9.806.
std::string InG(float v)
{
    return model::FormatDot(static_cast<double>(v) / 9.806, "0.000");
}

const std::string &Text(const texts::UiTexts &t, std::size_t i)
{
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
        if (i < 0 || i >= count || i >= static_cast<int>(in.Analysis.MechResults.size()))
            break;
        const analysis::MechResult &m = in.Analysis.MechResults[i];
        if (in.AnalysisKind == 0 || in.AnalysisKind == 1) {
            out += m.Name + Eol;
            out += std::string("Risultati Analisi Cinematica Lineare") + Eol;
            out += Filler + Eol;
            ValueLine(out, "alfao", Dot3(m.Alpha0), Text(t, 7));
            ValueLine(out, "M*", Dot3(m.MStar), Text(t, 8));
            ValueLine(out, "e*", Dot3(m.EStar), Text(t, 9));
            ValueLine(out, "Psiz", Dot3(m.PsiZ), Text(t, 10));
            ValueLine(out, "ao*", InG(m.A0Star), Text(t, 11));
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
            out += Filler + Eol;
            out += std::string("Risultati Analisi Cinematica NON Lineare") + Eol;
            out += Filler + Eol;
            ValueLine(out, Text(t, 13), Dot3(m.ControlPointHeight + m.ActivationLevel),
                      Text(t, 45));
            ValueLine(out, pick("Ts:", "Tslv:"), Dot3(m.Ts), Text(t, 46));
            ValueLine(out, "du*", Dot3(m.DuStar), Text(t, 47));
            ValueLine(out, "Sde", Dot3(m.DispDemandSlvGround), Text(t, 48));
            ValueLine(out, pick("Sde ampl", "Sez ampl"), Dot3(m.DispDemandSlvHeight), Text(t, 49));
            out += Filler + Eol;
            out += Filler + Eol;
            out += Filler + Eol;
        }
    }
    return out;
}

bool WriteMechanismsCsv(const std::string &path, const MechanismsCsvInput &in, int first, int last)
{
    const std::string bytes = model::Utf8ToCp1252(MechanismsCsvText(in, first, last));
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f)
        return false;
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    f.close();
    return static_cast<bool>(f);
}

bool SaveMechanismsCsv(model::UserDialogs &dialogs, const MechanismsCsvInput &in, int first,
                       int last)
{
    const std::string name = dialogs.SaveFileName("", "File (*.csv)|*.csv", "", "csv");
    if (name.empty() || name == "*.csv")
        return false;
    return WriteMechanismsCsv(name, in, first, last);
}

} // namespace results
