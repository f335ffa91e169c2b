/*
 * Keeps a fixed-length list of project paths in the caller's vector and mirrors it to a text file.
 * Reading, adding and removing all start with Normalise, because the later indexing, rotation and
 * erasing assume exactly RecentFileSlots entries. Adding and removing change the vector first and
 * then rewrite the whole file through WriteList. Their return value reports the change in memory,
 * not whether the file was written.
 */
#include "model/RecentFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace model
{

namespace
{

// Pads a short list with empty entries and cuts a long one at the end, where the oldest paths are.
void Normalise(std::vector<std::string> &recent)
{
    recent.resize(RecentFileSlots);
}

int CountUsed(const std::vector<std::string> &recent)
{
    return static_cast<int>(std::count_if(recent.begin(), recent.end(),
                                          [](const std::string &s) { return !s.empty(); }));
}

// Written to a temporary file first and renamed, so that a full disk or a
// crash while writing never leaves a half list behind.
void WriteList(const std::string &listPath, const std::vector<std::string> &recent, bool keepEmpty)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(listPath);
    if (target.has_parent_path())
        fs::create_directories(target.parent_path(), ec);
    const fs::path temp = target.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return;
        // Counts used entries, not lines: with 3 paths and keepEmpty set, the line reads " 3 " and
        // 11 lines follow.
        out << ' ' << CountUsed(recent) << " \r\n";
        for (const std::string &entry : recent) {
            if (entry.empty() && !keepEmpty)
                continue;
            out << entry << "\r\n";
        }
        // Flushing exposes a failed write before the rename, so the old list stays in place. The
        // enclosing block closes the stream before the file is renamed.
        if (!out.flush())
            return;
    }
    fs::rename(temp, target, ec);
    if (ec)
        fs::remove(temp, ec);
}

} // namespace

std::string RecentListPath(const std::string &folder)
{
    // Without a folder the bare name is returned, which resolves against the current directory.
    if (folder.empty())
        return RecentListFileName;
    const char last = folder.back();
    if (last == '/' || last == '\\')
        return folder + RecentListFileName;
    return folder + "/" + RecentListFileName;
}

void ReadRecentFiles(const std::string &listPath, std::vector<std::string> &recent)
{
    Normalise(recent);
    std::ifstream in(listPath, std::ios::binary);
    if (!in)
        return;
    std::string line;
    if (!std::getline(in, line)) // the count: read and ignored
        return;
    for (int j = 0; j < RecentFileSlots && std::getline(in, line); ++j) {
        // The file is opened in binary, so getline leaves the CR of each CR LF; kept, it would
        // become part of the path.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            recent[static_cast<std::size_t>(j)] = line;
    }
}

bool AddRecentFile(const std::string &listPath, const std::string &currentPath,
                   std::vector<std::string> &recent)
{
    Normalise(recent);
    // A listed path keeps its position; it is not moved to the top.
    if (std::find(recent.begin(), recent.end(), currentPath) != recent.end())
        return false;
    // The last entry moves to index 0 and the others one down; it is then overwritten, which drops
    // the oldest path.
    std::rotate(recent.begin(), recent.end() - 1, recent.end()); // old entry 10 goes to 0
    recent[0] = currentPath;
    WriteList(listPath, recent, true);
    return true;
}

bool RemoveRecentFile(const std::string &listPath, int k, std::vector<std::string> &recent)
{
    Normalise(recent);
    if (k < 0 || k >= RecentFileSlots)
        return false;
    recent.erase(recent.begin() + k);
    // Restores the 11 entries after the erase, with the free one at the end.
    recent.push_back(std::string());
    WriteList(listPath, recent, false);
    return true;
}

std::string RecentFileCaption(const std::string &path)
{
    const std::size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

} // namespace model
