#include "seismic/SeismicDefaults.h"

#include "hazard/HazardLibrary.h"
#include "model/ModelState.h"
#include "seismic/Ec8Input.h"
#include "seismic/NtcInput.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string_view>

namespace seismic
{

namespace
{

// Items of a "sismFE" file: separated by commas or line ends, leading blanks
// skipped, a text item optionally enclosed in double quotes.
class ItemReader
{
  public:
    explicit ItemReader(std::string_view text) : text_(text) {}

    bool Next(std::string &item)
    {
        // Blanks and empty lines before an item are skipped.
        while (pos_ < text_.size() && IsBlankOrBreak(text_[pos_]))
            ++pos_;
        if (pos_ >= text_.size())
            return false;
        item.clear();
        if (text_[pos_] == '"') {
            const std::size_t close = text_.find('"', pos_ + 1);
            const std::size_t end = (close == std::string_view::npos) ? text_.size() : close;
            item.assign(text_.substr(pos_ + 1, end - pos_ - 1));
            pos_ = (close == std::string_view::npos) ? end : close + 1;
            while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
                ++pos_;
        } else {
            std::size_t end = pos_;
            while (end < text_.size() && !IsDelimiter(text_[end]))
                ++end;
            std::size_t last = end;
            while (last > pos_ && (text_[last - 1] == ' ' || text_[last - 1] == '\t'))
                --last;
            item.assign(text_.substr(pos_, last - pos_));
            pos_ = end;
        }
        // One delimiter ends the item: a comma, or a line end (CR LF or LF).
        if (pos_ < text_.size() && text_[pos_] == ',')
            ++pos_;
        return true;
    }

    bool NextDouble(double &value)
    {
        std::string item;
        if (!Next(item))
            return false;
        std::string_view v = item;
        if (!v.empty() && v.front() == '+')
            v.remove_prefix(1);
        if (v.empty())
            return false;
        const auto r = std::from_chars(v.data(), v.data() + v.size(), value);
        return r.ec == std::errc() && r.ptr == v.data() + v.size() && std::isfinite(value);
    }

    bool NextInt32(std::int32_t &value)
    {
        double d = 0;
        if (!NextDouble(d))
            return false;
        const double r = std::nearbyint(d);
        if (r < std::numeric_limits<std::int32_t>::min() ||
            r > std::numeric_limits<std::int32_t>::max())
            return false;
        value = static_cast<std::int32_t>(r);
        return true;
    }

  private:
    static bool IsBlankOrBreak(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    static bool IsDelimiter(char c) { return c == ',' || c == '\r' || c == '\n'; }

    std::string_view text_;
    std::size_t pos_ = 0;
};

bool ReadInts(ItemReader &in, hazard::LegacySiteRecord &rec, std::size_t offset, int count)
{
    for (int i = 0; i < count; ++i) {
        std::int32_t v = 0;
        if (!in.NextInt32(v))
            return false;
        rec.SetInt32(offset + 4 * static_cast<std::size_t>(i), v);
    }
    return true;
}

bool ReadDoubles(ItemReader &in, hazard::LegacySiteRecord &rec, std::size_t offset, int count)
{
    for (int i = 0; i < count; ++i) {
        double v = 0;
        if (!in.NextDouble(v))
            return false;
        rec.SetDouble(offset + 8 * static_cast<std::size_t>(i), v);
    }
    return true;
}

} // namespace

bool ParseSismFE(const std::string &bytes, hazard::LegacySiteRecord &legacy)
{
    hazard::LegacySiteRecord rec = legacy;
    ItemReader in(bytes);
    // 1. Twelve integers: offset 0, offset 300, the ten at 1124..1160.
    if (!ReadInts(in, rec, 0, 1) || !ReadInts(in, rec, 300, 1) || !ReadInts(in, rec, 1124, 10))
        return false;
    // 2. Nine integers at 304..336.
    if (!ReadInts(in, rec, 304, 9))
        return false;
    // 3. The site text: its first 256 bytes, zero padded.
    std::string site;
    if (!in.Next(site))
        return false;
    rec.SetText(hazard::LegacySiteRecord::OffSiteName, hazard::LegacySiteRecord::SiteNameWidth,
                site);
    // 4. 260, 268, VN, CU, VR.
    if (!ReadDoubles(in, rec, 260, 5))
        return false;
    // 5-7. Three groups of nine.
    if (!ReadDoubles(in, rec, 340, 9) || !ReadDoubles(in, rec, 412, 9) ||
        !ReadDoubles(in, rec, 484, 9))
        return false;
    // 8. Three lines of nine: line k holds element k of the nine 3-element
    // arrays at 556, 580, ..., 748.
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t a = 0; a < 9; ++a)
            if (!ReadDoubles(in, rec, 556 + 24 * a + 8 * k, 1))
                return false;
    // 9-15. PVR and TR; row 836 and F0; Tc*; ag and row 964; row 996 and
    // TD; rows 1060 and 1092; the ten values at 1164.
    if (!ReadDoubles(in, rec, 772, 8) || !ReadDoubles(in, rec, 836, 8) ||
        !ReadDoubles(in, rec, 900, 4) || !ReadDoubles(in, rec, 932, 8) ||
        !ReadDoubles(in, rec, 996, 8) || !ReadDoubles(in, rec, 1060, 8) ||
        !ReadDoubles(in, rec, 1164, 10))
        return false;
    legacy = rec;
    return true;
}

bool ReadSismFE(const std::string &path, hazard::LegacySiteRecord &legacy)
{
    std::ifstream f(std::filesystem::path(path), std::ios::binary);
    if (!f)
        return false;
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return ParseSismFE(bytes, legacy);
}

std::int16_t UseClassIndex(double cu)
{
    if (cu == 0.7)
        return 0;
    if (cu == 1.0)
        return 1;
    if (cu == 1.5)
        return 2;
    if (cu == 2.0)
        return 3;
    return 0;
}

void Ec8StateAccelerations(Ec8SeismicBlock &block)
{
    // Damage limitation (nu) for SLO and SLD, 1.26 for the near-collapse state.
    const float factor[4] = {block.FactorV, block.FactorV, 1.0f, 1.26f};
    if (block.LimitStateSpectra != 0)
        return;
    for (int i = 0; i < 4; ++i) {
        block.StateAg[i] = block.ImportanceFactor * block.AgR * factor[i];
        block.StateS[i] = block.S;
        block.StateF0[i] = block.F0;
        block.StateTB[i] = block.TB;
        block.StateTC[i] = block.TC;
        block.StateTD[i] = block.TD;
        block.StateTE[i] = block.TE;
        block.StateTF[i] = block.TF;
    }
}

void ResetSeismicData(SeismicState &state, const model::WallModel &model,
                      const std::string &programFolder)
{
    NtcSeismicBlock &ntc = state.NtcInputWork;
    // 1. Reference period of use class III (VN 50, CU 1.5) and the standard
    // probabilities with their return periods -VR / ln(1 - PVR), NTC 2008
    // §3.2.1; every other byte of the legacy record stays.
    hazard::LegacySiteRecord &legacy = ntc.Legacy;
    legacy.SetVR(75.0);
    legacy.SetVN(50.0);
    legacy.SetCU(1.5);
    const double pvr[4] = {81, 63, 10, 5};
    const double tr[4] = {45, 75, 712, 1462};
    for (int i = 0; i < 4; ++i) {
        legacy.SetPVR(i, pvr[i]);
        legacy.SetTR(i, tr[i]);
    }
    // 2. Building size from the storey panels.
    const float height = WallTopHeight(model);
    ntc.StoreyCount = model.PanelCount;
    ntc.BuildingHeight = height;
    ntc.HeightByUser = false;
    // 3.
    state.PeriodCoefficient = 0.05f;
    state.NtcActive = 0;
    // 4.
    ntc.SoilCategory = 1;
    ntc.TopoCategory = 1;
    ntc.UseClass = 1;
    ntc.T1Auto = 1;
    ntc.GammaAuto = 1;
    ntc.RslActive = 0;
    ntc.QSlv = 2.0f;
    ntc.QSld = 1.0f;
    ntc.XiSld = 5.0f;
    ntc.VN = 50.0f;
    ntc.Gamma = AutoGamma(ntc.StoreyCount);
    // 5. Site defaults of the installation.
    const std::filesystem::path defaults =
        std::filesystem::path(programFolder) / "Data" / "recordQVX" / "sismFE";
    std::error_code ec;
    if (std::filesystem::exists(defaults, ec))
        ReadSismFE(defaults.string(), legacy);
    // 6.
    state.Ec8Active = 0;
    Ec8SeismicBlock &ec8 = state.Ec8InputWork;
    ec8.F0 = 2.5f;
    ec8.StoreyCount = model.PanelCount;
    ec8.BuildingHeight = height;
    ec8.HeightByUser = false;
    ec8.GammaAuto = 1;
    ec8.T1Auto = 1;
    ec8.SpectrumType = 1;
    ec8.Zone = 1;
    ec8.SoilCategory = 1;
    ec8.ImportanceClass = 1;
    ec8.FactorV = 0.5f;
    ec8.QSlv = 2.0f;
    ec8.Gamma = AutoGamma(ec8.StoreyCount);
    ec8.T1 = Ec8AutoPeriod(state.PeriodCoefficient, ec8.BuildingHeight);
    // 7.
    Ec8StateAccelerations(ec8);
    // 8.
    hazard::_HazardSite_ConvertOld(ntc.Hazard, legacy);
    // The legacy record has no S, TB, TC: derive them for subsoil A, T1.
    (void)hazard::CompleteSpectralRows(ntc.Hazard, ntc.SoilCategory - 1, ntc.TopoCategory - 1);
}

} // namespace seismic
