#include "hazard/HazardData.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <string_view>

namespace hazard
{

namespace
{

// A whole file in memory, followed by one '\n' that is not part of it: a
// line of it is always followed by '\r' or '\n', so a scan for digits stops
// at its end without checking for it.
struct FileText {
    std::unique_ptr<char[]> Bytes;
    std::size_t Size = 0;
    std::string_view View() const { return {Bytes.get(), Size}; }
};

// One read of the whole file (no zero-filling of the room first).
bool ReadWholeFile(const std::string &path, FileText &text)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return false;
    const std::streamoff size = in.tellg();
    if (size < 0)
        return false;
    text.Size = static_cast<std::size_t>(size);
    text.Bytes.reset(new char[text.Size + 1]);
    text.Bytes[text.Size] = '\n';
    in.seekg(0);
    return static_cast<bool>(in.read(text.Bytes.get(), size));
}

// The non-empty lines of a text one by one, without their CR.
class Lines
{
  public:
    explicit Lines(std::string_view text) : text_(text) {}
    bool Next(std::string_view &line)
    {
        while (start_ < text_.size()) {
            std::size_t end = text_.find('\n', start_);
            if (end == std::string_view::npos)
                end = text_.size();
            line = text_.substr(start_, end - start_);
            start_ = end + 1;
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            if (!line.empty())
                return true;
        }
        return false;
    }

  private:
    std::string_view text_;
    std::size_t start_ = 0;
};

// Splits `line` at every `sep` into `fields` (at most N of them); returns
// how many fields the line has, N + 1 when it has more.
// (The fields are a few characters long: a plain loop finds their ends
// faster than a library search started for each.)
template <std::size_t N>
std::size_t SplitFields(std::string_view line, char sep, std::array<std::string_view, N> &fields)
{
    std::size_t count = 0;
    const char *start = line.data();
    const char *const end = line.data() + line.size();
    for (const char *p = start;; ++p) {
        if (p != end && *p != sep)
            continue;
        if (count == N)
            return N + 1;
        fields[count++] = std::string_view(start, static_cast<std::size_t>(p - start));
        if (p == end)
            return count;
        start = p + 1;
    }
}

// Lines of a text, for reserving room.
std::size_t CountLines(std::string_view text)
{
    std::size_t count = 0;
    for (const char *p = text.data(), *end = text.data() + text.size();
         (p = static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(end - p))));
         ++p)
        ++count;
    return count + 1;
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

// 10^k, k = 0..15: every one exact in a double.
constexpr double ExactPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The number a field holds (blanks around it allowed), as std::from_chars
// reads it. The tables hold plain decimals of a few digits ("-12.345"): for
// up to 15 digits the digits and the power of ten are exact doubles, so one
// division gives the correctly rounded value, the one std::from_chars gives;
// anything else goes to std::from_chars itself.
bool ParseNumber(std::string_view s, double &v)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    if (s.empty())
        return false;
    const char *p = s.data();
    const char *const end = s.data() + s.size();
    const bool negative = *p == '-';
    if (negative)
        ++p;
    std::uint64_t mantissa = 0;
    int digits = 0, decimals = 0;
    while (p != end && *p >= '0' && *p <= '9') {
        mantissa = mantissa * 10 + static_cast<unsigned>(*p++ - '0');
        ++digits;
    }
    if (p != end && *p == '.') {
        ++p;
        while (p != end && *p >= '0' && *p <= '9') {
            mantissa = mantissa * 10 + static_cast<unsigned>(*p++ - '0');
            ++digits;
            ++decimals;
        }
    }
    if (p == end && digits > 0 && digits <= 15) {
        const double magnitude = static_cast<double>(mantissa) / ExactPowersOfTen[decimals];
        v = negative ? -magnitude : magnitude;
        return true;
    }
    auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

// Fills the 27 values from fields[first..first+26], in the file order
// ag, F0, Tc* for each return period.
// Takes the 27 values ag, F0, Tc* for each return period, in the file
// order, when every one is above zero and ag grows with the return period.
bool TakeValues(const double *numbers, HazardValues &v)
{
    for (int k = 0; k < ReturnPeriodCount; ++k) {
        v.Ag[k] = numbers[3 * k];
        v.F0[k] = numbers[3 * k + 1];
        v.TcStar[k] = numbers[3 * k + 2];
        if (v.Ag[k] <= 0.0 || v.F0[k] <= 0.0 || v.TcStar[k] <= 0.0)
            return false;
    }
    // The interpolation in return period needs ag to grow with TR.
    for (int k = 1; k < ReturnPeriodCount; ++k)
        if (v.Ag[k] <= v.Ag[k - 1])
            return false;
    return true;
}

// Fills the 27 values from fields[first..first+26].
bool ParseValues(const std::string_view *fields, std::size_t count, std::size_t first,
                 HazardValues &v)
{
    if (count < first + 3 * ReturnPeriodCount)
        return false;
    double numbers[3 * ReturnPeriodCount];
    for (int k = 0; k < 3 * ReturnPeriodCount; ++k)
        if (!ParseNumber(fields[first + static_cast<std::size_t>(k)], numbers[k]))
            return false;
    return TakeValues(numbers, v);
}

bool IsDigit(char c)
{
    return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0' < 10u;
}

// The numbers of a line of exactly `count` fields separated by commas, each
// read as ParseNumber reads it; false for any other line. A plain decimal
// that ends at its comma is read on the way (the grid's 322,000 numbers are
// all such); any other field goes through ParseNumber. The line is one of a
// FileText: the character after it is not a digit, a point or a comma.
bool ParseNumberLine(std::string_view line, double *numbers, std::size_t count)
{
    const char *p = line.data();
    const char *const end = line.data() + line.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            if (p == end || *p != ',')
                return false;
            ++p;
        }
        const char *const start = p;
        const bool negative = *p == '-';
        if (negative)
            ++p;
        std::uint64_t mantissa = 0;
        const char *const first = p;
        while (IsDigit(*p))
            mantissa = mantissa * 10 + static_cast<unsigned>(*p++ - '0');
        int digits = static_cast<int>(p - first), decimals = 0;
        if (*p == '.') {
            const char *const point = ++p;
            while (IsDigit(*p))
                mantissa = mantissa * 10 + static_cast<unsigned>(*p++ - '0');
            decimals = static_cast<int>(p - point);
            digits += decimals;
        }
        if ((p == end || *p == ',') && digits > 0 && digits <= 15) {
            const double magnitude = static_cast<double>(mantissa) / ExactPowersOfTen[decimals];
            numbers[i] = negative ? -magnitude : magnitude;
            continue;
        }
        p = start;
        while (p != end && *p != ',')
            ++p;
        if (!ParseNumber(std::string_view(start, static_cast<std::size_t>(p - start)), numbers[i]))
            return false;
    }
    return p == end;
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
    FileText text;
    if (!ReadWholeFile(path, text)) {
        error = path;
        return false;
    }
    Lines lines(text.View());
    std::string_view line;
    if (!lines.Next(line)) { // the header
        error = path;
        return false;
    }
    data.Nodes.clear();
    data.Nodes.reserve(CountLines(text.View()));
    std::int32_t maxId = 0;
    constexpr std::size_t FieldCount = 3 + 3 * ReturnPeriodCount;
    double numbers[FieldCount];
    std::size_t i = 0; // index of the line among the non-empty ones, the header 0
    while (lines.Next(line)) {
        ++i;
        GridNode node;
        if (!ParseNumberLine(line, numbers, FieldCount) || !TakeValues(numbers + 3, node.Values) ||
            numbers[0] < 0 || numbers[0] > 1e7) {
            error = path + " (" + std::to_string(i + 1) + ")";
            return false;
        }
        node.Id = static_cast<std::int32_t>(numbers[0]);
        node.Lon = numbers[1];
        node.Lat = numbers[2];
        if (node.Id > maxId)
            maxId = node.Id;
        data.Nodes.push_back(node);
    }
    if (i == 0) {
        error = path;
        return false;
    }
    data.NodeIndexById.assign(static_cast<std::size_t>(maxId) + 1, -1);
    for (std::size_t k = 0; k < data.Nodes.size(); ++k) {
        auto &slot = data.NodeIndexById[static_cast<std::size_t>(data.Nodes[k].Id)];
        if (slot != -1) {
            error = path + " (ID " + std::to_string(data.Nodes[k].Id) + ")";
            return false;
        }
        slot = static_cast<std::int32_t>(k);
    }
    return true;
}

bool LoadIslands(const std::string &path, HazardData &data, std::string &error)
{
    FileText text;
    if (!ReadWholeFile(path, text)) {
        error = path;
        return false;
    }
    Lines lines(text.View());
    std::string_view line;
    lines.Next(line); // the header
    data.IslandGroups.clear();
    std::size_t i = 0;
    while (lines.Next(line)) {
        ++i;
        auto f = SplitFields(line, ',');
        IslandGroup group;
        group.Number = static_cast<int>(i);
        if (f.size() != 1 + 3 * ReturnPeriodCount ||
            !ParseValues(f.data(), f.size(), 1, group.Values)) {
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
    FileText text;
    if (!ReadWholeFile(path, text))
        return false;
    Lines lines(text.View());
    std::string_view line;
    lines.Next(line); // the header
    data.Municipalities.clear();
    data.Municipalities.reserve(CountLines(text.View()));
    std::array<std::string_view, 4> f;
    while (lines.Next(line)) {
        if (SplitFields(line, ',', f) != 4)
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
