#pragma once
// The list of the projects most recently saved, newest first, kept in memory
// and in the list file "qvx.late" of the user's configuration folder.
//
// The list holds 11 entries (index 0 the newest, an empty text a free entry);
// entries 0 to 9 are shown in the File menu, entry 10 is kept but never shown.
// The file: a first line with the count of non-empty entries written as
// " N ", then one path per line, every line ended by CR LF.

#include <string>
#include <vector>

namespace model
{

inline constexpr int RecentFileSlots = 11;
inline constexpr int RecentFilesShown = 10;
inline constexpr const char *RecentListFileName = "qvx.late";

// The list file inside folder (folder + "/qvx.late").
std::string RecentListPath(const std::string &folder);

// Fills recent (resized to 11 entries) from the list file. A missing or
// unreadable file leaves the entries as they were. An empty line keeps its
// entry but uses up its index; lines past the eleventh entry are not read.
void ReadRecentFiles(const std::string &listPath, std::vector<std::string> &recent);

// Puts currentPath at the top and rewrites the file with all 11 entries.
// A path already in the list (an empty path matches an empty entry) changes
// nothing and writes nothing; returns whether the list changed. Paths are
// compared as exact, case-sensitive texts.
bool AddRecentFile(const std::string &listPath, const std::string &currentPath,
                   std::vector<std::string> &recent);

// Removes entry k (0 to 10, others ignored), closes the gap and rewrites the
// file with the non-empty entries only. Returns whether an entry was removed.
bool RemoveRecentFile(const std::string &listPath, int k, std::vector<std::string> &recent);

// The menu caption of a recent path: the part after its last "\" or "/",
// the whole path when it has neither.
std::string RecentFileCaption(const std::string &path);

} // namespace model
