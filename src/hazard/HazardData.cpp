#include "hazard/HazardData.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>

namespace hazard
{

namespace
{

bool ReadWholeFile(const std::string &path, std::string &text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

std::vector<std::string_view> SplitLinesView(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty())
            lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::vector<std::string_view> SplitFields(std::string_view line, char sep)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = line.find(sep, start);
        if (end == std::string_view::npos) {
            fields.push_back(line.substr(start));
            break;
        }
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

bool ParseNumber(std::string_view s, double &v)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    if (s.empty())
        return false;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

// Fills the 27 values from fields[first..first+26], in the file order
// ag, F0, Tc* for each return period.
bool ParseValues(const std::vector<std::string_view> &fields, std::size_t first, HazardValues &v)
{
    if (fields.size() < first + 3 * ReturnPeriodCount)
        return false;
    for (int k = 0; k < ReturnPeriodCount; ++k) {
        if (!ParseNumber(fields[first + 3 * k], v.Ag[k]) ||
            !ParseNumber(fields[first + 3 * k + 1], v.F0[k]) ||
            !ParseNumber(fields[first + 3 * k + 2], v.TcStar[k]))
            return false;
        if (v.Ag[k] <= 0.0 || v.F0[k] <= 0.0 || v.TcStar[k] <= 0.0)
            return false;
    }
    // The interpolation in return period needs ag to grow with TR.
    for (int k = 1; k < ReturnPeriodCount; ++k)
        if (v.Ag[k] <= v.Ag[k - 1])
            return false;
    return true;
}

std::string JoinPath(const std::string &folder, const char *name)
{
    if (folder.empty())
        return name;
    char last = folder.back();
    if (last == '/' || last == '\\')
        return folder + name;
    return folder + "/" + name;
}

bool LoadGrid(const std::string &path, HazardData &data, std::string &error)
{
    std::string text;
    if (!ReadWholeFile(path, text)) {
        error = path;
        return false;
    }
    auto lines = SplitLinesView(text);
    if (lines.size() < 2) {
        error = path;
        return false;
    }
    data.Nodes.clear();
    data.Nodes.reserve(lines.size() - 1);
    std::int32_t maxId = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        auto f = SplitFields(lines[i], ',');
        GridNode node;
        double id = 0;
        if (f.size() != 3 + 3 * ReturnPeriodCount || !ParseNumber(f[0], id) ||
            !ParseNumber(f[1], node.Lon) || !ParseNumber(f[2], node.Lat) ||
            !ParseValues(f, 3, node.Values) || id < 0 || id > 1e7) {
            error = path + " (" + std::to_string(i + 1) + ")";
            return false;
        }
        node.Id = static_cast<std::int32_t>(id);
        if (node.Id > maxId)
            maxId = node.Id;
        data.Nodes.push_back(node);
    }
    data.NodeIndexById.assign(static_cast<std::size_t>(maxId) + 1, -1);
    for (std::size_t i = 0; i < data.Nodes.size(); ++i) {
        auto &slot = data.NodeIndexById[static_cast<std::size_t>(data.Nodes[i].Id)];
        if (slot != -1) {
            error = path + " (ID " + std::to_string(data.Nodes[i].Id) + ")";
            return false;
        }
        slot = static_cast<std::int32_t>(i);
    }
    return true;
}

bool LoadIslands(const std::string &path, HazardData &data, std::string &error)
{
    std::string text;
    if (!ReadWholeFile(path, text)) {
        error = path;
        return false;
    }
    auto lines = SplitLinesView(text);
    data.IslandGroups.clear();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        auto f = SplitFields(lines[i], ',');
        IslandGroup group;
        group.Number = static_cast<int>(i);
        if (f.size() != 1 + 3 * ReturnPeriodCount || !ParseValues(f, 1, group.Values)) {
            error = path + " (" + std::to_string(i + 1) + ")";
            return false;
        }
        for (auto name : SplitFields(f[0], ';')) {
            while (!name.empty() && name.front() == ' ')
                name.remove_prefix(1);
            if (!name.empty())
                group.Islands.emplace_back(name);
        }
        data.IslandGroups.push_back(std::move(group));
    }
    if (data.IslandGroups.size() != 5) {
        error = path;
        return false;
    }
    return true;
}

bool LoadMunicipalities(const std::string &path, HazardData &data)
{
    std::string text;
    if (!ReadWholeFile(path, text))
        return false;
    auto lines = SplitLinesView(text);
    data.Municipalities.clear();
    data.Municipalities.reserve(lines.size());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        auto f = SplitFields(lines[i], ',');
        if (f.size() != 4)
            continue;
        Municipality m;
        m.Name = std::string(f[0]);
        m.Province = std::string(f[1]);
        for (char &c : m.Province)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        if (m.Name.empty() || !ParseNumber(f[2], m.Lat) || !ParseNumber(f[3], m.Lon))
            continue;
        m.SearchKey = FoldSearchText(m.Name);
        data.Municipalities.push_back(std::move(m));
    }
    return !data.Municipalities.empty();
}

} // namespace

const GridNode *HazardData::NodeById(std::int32_t id) const
{
    if (id < 0 || static_cast<std::size_t>(id) >= NodeIndexById.size())
        return nullptr;
    std::int32_t index = NodeIndexById[static_cast<std::size_t>(id)];
    return index < 0 ? nullptr : &Nodes[static_cast<std::size_t>(index)];
}

bool LoadHazardData(const std::string &folder, HazardData &data, std::string &error)
{
    data = HazardData{};
    error.clear();
    if (LoadGrid(JoinPath(folder, "ntc08_grid.csv"), data, error) &&
        LoadIslands(JoinPath(folder, "ntc08_islands.csv"), data, error)) {
        data.GridLoaded = true;
    } else {
        data.Nodes.clear();
        data.NodeIndexById.clear();
        data.IslandGroups.clear();
    }
    data.MunicipalitiesLoaded = LoadMunicipalities(JoinPath(folder, "comuni.csv"), data);
    return data.GridLoaded;
}

std::string FoldSearchText(const std::string &utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
            continue;
        }
        // The typographic apostrophe (U+2019, E2 80 99) as typed by word
        // processors: the names use the plain one.
        if (c == 0xE2 && i + 2 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) == 0x80 &&
            static_cast<unsigned char>(utf8[i + 2]) == 0x99) {
            out.push_back('\'');
            i += 2;
            continue;
        }
        // Two-byte sequences of the Latin-1 letters: C3 80..BF.
        if (c == 0xC3 && i + 1 < utf8.size()) {
            unsigned char d = static_cast<unsigned char>(utf8[i + 1]);
            static constexpr char kLatin1[] = "aaaaaaaceeeeiiiidnooooo/ouuuuyts" // C0..DF
                                              "aaaaaaaceeeeiiiidnooooo/ouuuuyty";
            if (d >= 0x80 && d <= 0xBF) {
                out.push_back(kLatin1[d - 0x80]);
                ++i;
                continue;
            }
        }
        out.push_back(static_cast<char>(c));
    }
    return out;
}

} // namespace hazard
