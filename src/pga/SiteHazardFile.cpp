/*
 * Writes the confirmed Italian-code site input to a companion file beside the project. The save
 * derives the path from the project's own, builds the whole content in memory and hands both to
 * the atomic replacement, whose success or error text goes back in the result.
 */
#include "pga/SiteHazardFile.h"

#include "model/FileReplace.h"

#include <cctype>

namespace pga
{

namespace
{

bool SameIgnoringCase(const std::string &a, const std::string &b)
{
    // Equal lengths are needed before the loop, which indexes b by the size of a.
    if (a.size() != b.size())
        return false;
    // The casts matter: std::tolower is undefined for a negative char, which an accented letter in
    // a path can be.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

void PutInt16(std::string &out, std::int16_t v)
{
    // Going through unsigned keeps the shift free of sign bits and puts the low byte first on any
    // machine: -1 becomes FF FF, 2 becomes 02 00.
    const auto u = static_cast<std::uint16_t>(v);
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>(u >> 8);
}

} // namespace

std::string SiteHazardFilePath(const std::string &projectPath)
{
    // Both separators count, so "C:\p.d\wall" keeps its folder on any system.
    const std::size_t slash = projectPath.find_last_of("/\\");
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = projectPath.find_last_of('.');
    std::string companion;
    // A dot that opens the name (".qvx") is part of the name, not an extension.
    if (dot != std::string::npos && dot > nameStart)
        companion = projectPath.substr(0, dot) + ".dxa";
    else
        companion = projectPath + ".dxa";
    // On a file system that ignores case "wall.DXA" is "wall.dxa".
    if (SameIgnoringCase(companion, projectPath))
        companion = projectPath + ".dxa";
    return companion;
}

std::string SiteHazardFileBytes(const seismic::NtcSeismicBlock &n)
{
    // Built with an explicit length, so zero bytes in the record do not cut it short; 3776 bytes
    // here, 12 from the six integers and 8 from the real make 3796.
    std::string out(reinterpret_cast<const char *>(n.Hazard.Bytes.data()), n.Hazard.Bytes.size());
    PutInt16(out, static_cast<std::int16_t>(n.UseClass - 1));
    PutInt16(out, 0);
    PutInt16(out, static_cast<std::int16_t>(n.SoilCategory - 1));
    PutInt16(out, 0);
    PutInt16(out, static_cast<std::int16_t>(n.TopoCategory - 1));
    PutInt16(out, 0);
    const std::size_t off = hazard::SiteHazardRecord::OffCompanionReal;
    out.append(reinterpret_cast<const char *>(n.Hazard.Bytes.data() + off), 8);
    return out;
}

SiteFileResult SaveSiteHazardFile(const std::string &projectPath,
                                  const seismic::SeismicState &seismic, const std::string &language)
{
    SiteFileResult result;
    // Unconfirmed input is no failure: Ok stays true, Written false and Path empty.
    if (seismic.NtcActive != -1)
        return result;
    result.Path = SiteHazardFilePath(projectPath);
    result.Ok = model::ReplaceFileAtomically(result.Path, SiteHazardFileBytes(seismic.NtcInput),
                                             language, result.Error);
    result.Written = result.Ok;
    return result;
}

} // namespace pga
