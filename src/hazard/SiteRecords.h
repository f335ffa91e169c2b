#pragma once
// The two site records exchanged with the hazard library, kept as raw byte
// buffers because their layouts are fixed by the library and by the project
// file, which writes every field (the texts byte for byte, NUL bytes
// included; the numbers with fixed patterns).
//
// All numbers are little-endian. Several 64-bit floats sit at offsets that are
// not multiples of 8, so every access goes through memcpy; the records never
// become packed structs. Both types are trivially copyable and exactly as large
// as their layout (3,776 and 1,244 bytes), so a block that embeds them can be
// copied whole.
//
// Texts (`SiteName`, `LibraryText`) hold Windows-1252 bytes, zero padded. They
// are written raw as one line of the project file, so their setters never
// store CR or LF: each is replaced by a space.
//
// Per-limit-state rows are indexed 0 SLO, 1 SLD, 2 SLV, 3 SLC. Units: periods
// and return periods in years or seconds as named, accelerations in g,
// probabilities of exceedance in percent.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace hazard
{

static_assert(std::endian::native == std::endian::little,
              "the site records are read and written as little-endian bytes");

inline constexpr int SiteLimitStateCount = 4;

// Fixed-size little-endian byte buffer with typed access at any offset.
// Accesses that would run past the end are ignored (getters return 0): the
// offsets are constants of the layout, so this only guards against a mistake.
template <std::size_t N> struct SiteByteRecord {
    std::array<std::uint8_t, N> Bytes{};

    static constexpr std::size_t Size = N;

    std::int32_t GetInt32(std::size_t offset) const
    {
        std::int32_t v = 0;
        if (offset + 4 <= N)
            std::memcpy(&v, Bytes.data() + offset, 4);
        return v;
    }
    void SetInt32(std::size_t offset, std::int32_t v)
    {
        if (offset + 4 <= N)
            std::memcpy(Bytes.data() + offset, &v, 4);
    }
    double GetDouble(std::size_t offset) const
    {
        double v = 0.0;
        if (offset + 8 <= N)
            std::memcpy(&v, Bytes.data() + offset, 8);
        return v;
    }
    void SetDouble(std::size_t offset, double v)
    {
        if (offset + 8 <= N)
            std::memcpy(Bytes.data() + offset, &v, 8);
    }
    // The text up to the first NUL byte (or the whole field when it has none).
    std::string GetText(std::size_t offset, std::size_t width) const
    {
        if (offset + width > N)
            return {};
        const char *p = reinterpret_cast<const char *>(Bytes.data() + offset);
        std::size_t len = 0;
        while (len < width && p[len] != '\0')
            ++len;
        return std::string(p, len);
    }
    // All `width` bytes of the field, NUL bytes included (the raw project-file line).
    std::string GetRawText(std::size_t offset, std::size_t width) const
    {
        if (offset + width > N)
            return {};
        return std::string(reinterpret_cast<const char *>(Bytes.data() + offset), width);
    }
    // Copies the bytes of `text` in order (NUL bytes included, so a raw line
    // read back from the project file restores the field), keeps at most
    // `width` of them, turns CR and LF into spaces and zero-fills the rest.
    void SetText(std::size_t offset, std::size_t width, std::string_view text)
    {
        if (offset + width > N)
            return;
        std::uint8_t *p = Bytes.data() + offset;
        std::size_t i = 0;
        for (; i < width && i < text.size(); ++i) {
            char c = text[i];
            if (c == '\r' || c == '\n')
                c = ' ';
            p[i] = static_cast<std::uint8_t>(c);
        }
        for (; i < width; ++i)
            p[i] = 0;
    }

    // Element ls (0 SLO .. 3 SLC) of the row of four 64-bit floats at
    // rowOffset; another ls reads 0 and writes nothing.
    double Row(std::size_t rowOffset, int ls) const
    {
        if (ls < 0 || ls >= SiteLimitStateCount)
            return 0.0;
        return GetDouble(rowOffset + 8 * static_cast<std::size_t>(ls));
    }
    void SetRow(std::size_t rowOffset, int ls, double v)
    {
        if (ls < 0 || ls >= SiteLimitStateCount)
            return;
        SetDouble(rowOffset + 8 * static_cast<std::size_t>(ls), v);
    }

    bool operator==(const SiteByteRecord &) const = default;
};

// The record of the current hazard library layout (3,776 bytes).
struct SiteHazardRecord : SiteByteRecord<3776> {
    // Offsets of the named fields (bytes from the start of the record).
    static constexpr std::size_t OffSiteName = 8, SiteNameWidth = 256;
    static constexpr std::size_t OffVN = 280;
    static constexpr std::size_t OffCU = 288;
    static constexpr std::size_t OffVR = 296;
    static constexpr std::size_t OffPVR = 588;
    static constexpr std::size_t OffTR = 620;
    static constexpr std::size_t OffAg = 652;
    static constexpr std::size_t OffF0 = 684;
    static constexpr std::size_t OffTcStar = 716;
    static constexpr std::size_t OffTB = 748;
    static constexpr std::size_t OffTC = 780;
    static constexpr std::size_t OffTD = 812;
    static constexpr std::size_t OffS = 844;
    static constexpr std::size_t OffLibraryRow = 876; // 4 x 64-bit float
    static constexpr std::size_t OffLibraryText = 908, LibraryTextWidth = 2048;
    static constexpr std::size_t OffActionPercent = 2964;
    static constexpr std::size_t OffPercentMode = 2968;
    static constexpr std::size_t OffCompanionReal = 2992; // also written to the .dxa file
    // The words that belong to the library, stored as they are.
    static constexpr std::size_t OffLibraryInt0 = 0, OffLibraryInt4 = 4; // 32-bit integers
    static constexpr std::size_t OffLibraryReal264 = 264, OffLibraryReal272 = 272; // 64-bit floats
    static constexpr std::size_t OffLibraryInt304 = 304;
    static constexpr std::size_t OffLibraryInts308 = 308; // 9 x 32-bit integer
    static constexpr std::size_t OffLibraryReals344 =
        344;                                              // 27 x 64-bit float, three groups of nine
    static constexpr std::size_t OffLibraryInts560 = 560; // 7 x 32-bit integer
    static constexpr std::size_t OffLibraryReal2956 = 2956;   // 64-bit float
    static constexpr std::size_t OffLibraryInt2972 = 2972;    // 32-bit integer
    static constexpr std::size_t OffLibraryInts2976 = 2976;   // 4 x 32-bit integer
    static constexpr std::size_t OffLibraryArrays3000 = 3000; // 27 arrays of 3 x 64-bit float
    static constexpr std::size_t OffLibraryReals3648 = 3648;  // 16 x 64-bit float

    std::string SiteName() const { return GetText(OffSiteName, SiteNameWidth); }
    void SetSiteName(std::string_view ansi) { SetText(OffSiteName, SiteNameWidth, ansi); }
    std::string LibraryText() const { return GetText(OffLibraryText, LibraryTextWidth); }
    void SetLibraryText(std::string_view ansi) { SetText(OffLibraryText, LibraryTextWidth, ansi); }

    double VN() const { return GetDouble(OffVN); } // nominal life [years]
    void SetVN(double v) { SetDouble(OffVN, v); }
    double CU() const { return GetDouble(OffCU); } // use coefficient 0.7 / 1.0 / 1.5 / 2.0
    void SetCU(double v) { SetDouble(OffCU, v); }
    double VR() const { return GetDouble(OffVR); } // reference period VN x CU [years]
    void SetVR(double v) { SetDouble(OffVR, v); }

    // Per-limit-state rows; ls 0 SLO, 1 SLD, 2 SLV, 3 SLC.
    double PVR(int ls) const { return Row(OffPVR, ls); } // [%]
    void SetPVR(int ls, double v) { SetRow(OffPVR, ls, v); }
    double TR(int ls) const { return Row(OffTR, ls); } // [years]
    void SetTR(int ls, double v) { SetRow(OffTR, ls, v); }
    double Ag(int ls) const { return Row(OffAg, ls); } // [g]
    void SetAg(int ls, double v) { SetRow(OffAg, ls, v); }
    double F0(int ls) const { return Row(OffF0, ls); }
    void SetF0(int ls, double v) { SetRow(OffF0, ls, v); }
    double TcStar(int ls) const { return Row(OffTcStar, ls); } // [s]
    void SetTcStar(int ls, double v) { SetRow(OffTcStar, ls, v); }
    double TB(int ls) const { return Row(OffTB, ls); } // [s]
    void SetTB(int ls, double v) { SetRow(OffTB, ls, v); }
    double TC(int ls) const { return Row(OffTC, ls); } // [s]
    void SetTC(int ls, double v) { SetRow(OffTC, ls, v); }
    double TD(int ls) const { return Row(OffTD, ls); } // [s]
    void SetTD(int ls, double v) { SetRow(OffTD, ls, v); }
    double S(int ls) const { return Row(OffS, ls); }
    void SetS(int ls, double v) { SetRow(OffS, ls, v); }

    // Percentage of the seismic action applied when PercentMode is 1.
    std::int32_t ActionPercent() const { return GetInt32(OffActionPercent); }
    void SetActionPercent(std::int32_t v) { SetInt32(OffActionPercent, v); }
    std::int32_t PercentMode() const { return GetInt32(OffPercentMode); }
    void SetPercentMode(std::int32_t v) { SetInt32(OffPercentMode, v); }
};

// The same library record in the layout of old project files (version 48
// and older) and of the defaults file "sismFE" (1,244 bytes).
struct LegacySiteRecord : SiteByteRecord<1244> {
    static constexpr std::size_t OffSiteName = 4, SiteNameWidth = 256;
    static constexpr std::size_t OffVN = 276;
    static constexpr std::size_t OffCU = 284;
    static constexpr std::size_t OffVR = 292;
    static constexpr std::size_t OffPVR = 772;
    static constexpr std::size_t OffTR = 804;
    static constexpr std::size_t OffF0 = 868;
    static constexpr std::size_t OffTcStar = 900;
    static constexpr std::size_t OffAg = 932;
    static constexpr std::size_t OffTD = 1028;
    // The words that belong to the library, stored as they are.
    static constexpr std::size_t OffLibraryInt0 = 0;                               // 32-bit integer
    static constexpr std::size_t OffLibraryReal260 = 260, OffLibraryReal268 = 268; // 64-bit floats
    static constexpr std::size_t OffLibraryInt300 = 300;
    static constexpr std::size_t OffLibraryInts304 = 304; // 9 x 32-bit integer
    static constexpr std::size_t OffLibraryReals340 =
        340; // 27 x 64-bit float, three groups of nine
    static constexpr std::size_t OffLibraryArrays556 = 556; // 9 arrays of 3 x 64-bit float
    static constexpr std::size_t OffLibraryRow836 = 836, OffLibraryRow964 = 964,
                                 OffLibraryRow996 = 996;
    static constexpr std::size_t OffLibraryRow1060 = 1060,
                                 OffLibraryRow1092 = 1092;   // 4 x 64-bit float each
    static constexpr std::size_t OffLibraryInts1124 = 1124;  // 10 x 32-bit integer
    static constexpr std::size_t OffLibraryReals1164 = 1164; // 10 x 64-bit float

    std::string SiteName() const { return GetText(OffSiteName, SiteNameWidth); }
    void SetSiteName(std::string_view ansi) { SetText(OffSiteName, SiteNameWidth, ansi); }

    double VN() const { return GetDouble(OffVN); }
    void SetVN(double v) { SetDouble(OffVN, v); }
    double CU() const { return GetDouble(OffCU); }
    void SetCU(double v) { SetDouble(OffCU, v); }
    double VR() const { return GetDouble(OffVR); }
    void SetVR(double v) { SetDouble(OffVR, v); }

    double PVR(int ls) const { return Row(OffPVR, ls); }
    void SetPVR(int ls, double v) { SetRow(OffPVR, ls, v); }
    double TR(int ls) const { return Row(OffTR, ls); }
    void SetTR(int ls, double v) { SetRow(OffTR, ls, v); }
    double F0(int ls) const { return Row(OffF0, ls); }
    void SetF0(int ls, double v) { SetRow(OffF0, ls, v); }
    double TcStar(int ls) const { return Row(OffTcStar, ls); }
    void SetTcStar(int ls, double v) { SetRow(OffTcStar, ls, v); }
    double Ag(int ls) const { return Row(OffAg, ls); }
    void SetAg(int ls, double v) { SetRow(OffAg, ls, v); }
    double TD(int ls) const { return Row(OffTD, ls); }
    void SetTD(int ls, double v) { SetRow(OffTD, ls, v); }
};

static_assert(sizeof(SiteHazardRecord) == 3776);
static_assert(sizeof(LegacySiteRecord) == 1244);
static_assert(std::is_trivially_copyable_v<SiteHazardRecord>);
static_assert(std::is_trivially_copyable_v<LegacySiteRecord>);

} // namespace hazard
