#pragma once
// The project file writer: every file is written in the current layout,
// format version 56, sections 1 to 23.

#include "project/ProjectGrammar.h"
#include "project/ProjectState.h"

#include <string>
#include <vector>

namespace project
{

inline constexpr std::int16_t ProjectFormatVersion = 56;

// What one project file holds, read from the records in memory as they stand.
struct ProjectFileContent {
    const model::WallModel &Wall;
    const model::ArchiveSet &Archives;
    const std::string &CodeEdition;
    const model::AnalysisOptions &Options;
    const seismic::SeismicState &Seismic;
    model::Flag AnalysisDone;
};

ProjectFileContent ContentOf(const ProjectState &state);
ProjectFileContent ContentOf(const ProjectData &data);

// The bytes of the whole file (Windows-1252, CR LF). Changes nothing. A
// value that is not finite is written as 0; `nonFinite`, when given, says
// where the first one stands.
std::string ProjectFileBytes(const ProjectFileContent &content, NonFiniteItem *nonFinite = nullptr);

// The first count of the content beyond what the reader accepts (panels,
// archive records, items of a panel, local-response points), as a short text;
// empty when every count is within. A save refuses such a model, so no save
// ever leaves a file that cannot be opened again.
std::string CountBeyondReadLimits(const ProjectFileContent &content);

// Why the file cannot hold the content as it stands, in the language given
// ("ITA" or "ENG"); empty when it can: a count beyond what the reader accepts
// (CountBeyondReadLimits), a count that disagrees with its list (the file
// writes the items the list holds and a read counts them, so the project
// would come back with another count), or a value that is not finite (it
// would be written as 0; the text names it by its line, item and section).
// A save refuses such a model, and the analysis does not run on it. When
// the file can hold it and `bytes` is given, *bytes receives the file's
// bytes (ProjectFileBytes), so that they are written only once.
std::string WhyTheFileCannotHold(const ProjectFileContent &content, const std::string &language,
                                 std::string *bytes = nullptr);

// What the user is told of a file written that Open would refuse:
// `refusal` (the reason Open gives, as WhyOpenWouldRefuse returns it) after
// "the file written would not open again: ", in the language given.
std::string WouldNotOpenAgainText(std::string refusal, const std::string &language);

// A name of an archive record that the file cannot hold as typed: it is
// written with '?' in place of each character that has no Windows-1252 byte
// (Greek, Chinese, emoji, ...).
enum class NamedArchive { Openings, Slabs, Ties, Masonry };
struct UnstorableName {
    NamedArchive Archive;
    std::string Name;       // as typed (UTF-8)
    std::string Characters; // those written as '?', each once
};

// Every such name of the content, in the order the file holds them; empty
// when the file holds every name as typed. Names are the only typed texts
// the file stores.
std::vector<UnstorableName> NamesTheFileCannotHold(const ProjectFileContent &content);

// The outcome of a save. On failure `Message` says what went wrong, in the
// language given, and the previous file at that path is untouched; the
// message says so when there was one, and that no file was written when
// there was none. A file the user may not write (made read-only) is never
// replaced: the save fails and says that the file is read-only.
struct SaveResult {
    bool Ok = false;
    bool CompanionOk = true; // the ".dxa" site file, when one was due
    std::string Message;
};

// A model holding a value that is not finite is refused (the message names
// the value by its line, item and section), never written with a 0 in its
// place.
// Writes the project to `path` without ever destroying the file already there:
// the bytes go to a temporary file in the same folder, which then replaces the
// old file in one rename. Then the ".dxa" site companion is written beside it
// (only while NTC input is confirmed). Before the new file replaces the old
// one it is read back as Open reads it; a file that Open would refuse (a value
// outside what the reader accepts) is not saved, and the message names the
// line and the field as Open would. Changes no model state.
SaveResult WriteProjectFile(const ProjectFileContent &content, const std::string &path,
                            const std::string &language);

} // namespace project
