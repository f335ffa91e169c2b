/*
 * Holds the shell's rules as free functions that share no state: text building, selector limits,
 * the search for the manual, the test of an address and a file copy. Only the copy changes
 * anything on disk, and it reports failure through the dialogs it is given; the file system calls
 * take an error code, so an ordinary disk error comes back as a value instead of an exception.
 */
#include "ui/ShellCore.h"

#include "model/ModelState.h"
#include "model/UserDialogs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace ui
{

VersionTexts MakeVersionTexts(int major, int minor, int revision, int formatVersion)
{
    VersionTexts v;
    // The century is fixed text, so major is the two-digit year: 24 and 1 give "Build 2024.1.56".
    v.BuildText = "Build 20" + std::to_string(major) + "." + std::to_string(minor) + ".56";
    v.VersionText = "(versione " + std::to_string(major) + "." + std::to_string(minor) + "." +
                    std::to_string(revision) + ")";
    v.ModelVersionText = "Versione Modello v." + std::to_string(formatVersion);
    return v;
}

std::string StripQuotes(const std::string &text)
{
    std::string s = text;
    if (!s.empty() && s.front() == '"')
        s.erase(0, 1);
    // The emptiness test is repeated because a text made of a single quote is already empty after
    // the first erase.
    if (!s.empty() && s.back() == '"')
        s.pop_back();
    return s;
}

std::string FileNameOf(const std::string &path)
{
    const std::size_t cut = path.find_last_of("\\/");
    // Without a separator the whole text is the name; a path that ends in one gives an empty name.
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string MainWindowCaption(const std::string &projectPath)
{
    return "Veltora " + FileNameOf(projectPath);
}

int LevelCountOf(const model::WallModel &wall)
{
    return wall.PanelCount + (wall.RoofKind == 2 ? 1 : 0);
}

int ClampLevelEntry(int entry, int levelCount)
{
    // A negative count is raised to 0 first, because std::clamp needs its upper bound not below
    // its lower one. With 3 levels, entry 9 becomes 4 and entry 0 becomes 1.
    return std::clamp(entry, 1, std::max(levelCount, 0) + 1);
}

std::string FindManual(const std::string &programFolder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const char *name : {"MANUALE_Veltora.pdf", "Veltora.pdf"}) {
        const fs::path candidate = fs::path(programFolder) / "Help" / name;
        if (fs::is_regular_file(candidate, ec))
            return candidate.string();
    }
    return {};
}

std::string SavedReportNotOpenedText(const std::string &language, const std::string &path)
{
    if (language == "ENG")
        return "The report was saved in\n" + path +
               "\n\nNo program on this computer could open it: open it with a word processor.";
    return "La relazione è stata salvata in\n" + path +
           "\n\nNessun programma del computer ha potuto aprirla: aprila con un programma di "
           "videoscrittura.";
}

bool IsWebAddress(const std::string &address)
{
    std::string lower = address;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::size_t hostStart = 0;
    if (lower.rfind("https://", 0) == 0)
        hostStart = 8;
    else if (lower.rfind("http://", 0) == 0)
        hostStart = 7;
    else
        return false;
    if (hostStart >= lower.size() || lower[hostStart] == '/')
        return false;
    // No blanks or control characters: an address, not a command line.
    return std::none_of(address.begin(), address.end(),
                        [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

bool CopyFileChecked(const std::string &existing, const std::string &target,
                     model::UserDialogs &dialogs)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // Through a temporary beside the target, so that a failed copy never
    // leaves half a file in place of a good one.
    const fs::path temp = fs::path(target).string() + ".part";
    // The copy runs only if the source is a regular file; overwriting lets a ".part" left by an
    // earlier run be replaced.
    bool ok = fs::is_regular_file(existing, ec) &&
              fs::copy_file(existing, temp, fs::copy_options::overwrite_existing, ec) && !ec;
    if (ok) {
        // Source and target of the rename share a folder, so the finished copy takes the target's
        // name without a second copy of the data.
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temp, ec);
        dialogs.Message("", "Error copying file", model::MsgIcon::Warning, model::MsgButtons::Ok);
    }
    return ok;
}

} // namespace ui
