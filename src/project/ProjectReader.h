#pragma once
// The project file reader: versions 46 to 56 here (the older layouts 46 to 55
// by branches on the version), versions 1 to 45 through the old-format
// reader, newer versions refused.
//
// A read never changes the live state half-way: the file is read into a new
// ProjectData that starts as a copy of the live values (an older file leaves
// some of them as they were), and the live state takes it over only when the
// whole file has been read. A file that cannot be read is reported with
// "Error file" and changes nothing at all: model, archives, seismic input,
// options, analysis results and the current path stay as they were.

#include "model/ModelLimits.h"
#include "project/ProjectGrammar.h"
#include "project/ProjectState.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace project
{

// Limits beyond which a count is taken as a damaged file rather than a wall:
// the model's own limits, so whatever the program holds it can save and read.
inline constexpr std::int16_t MaxPanelCount = model::MaxPanelCount;
inline constexpr std::int16_t MaxArchiveCount = model::MaxArchiveCount;
inline constexpr std::int16_t MaxItemsPerPanel = model::MaxItemsPerPanel;
inline constexpr std::int16_t MaxSpectrumPoints = 20000;
// A project file is a few tens of kilobytes; anything far larger is not one.
inline constexpr std::size_t MaxProjectFileSize = 32u * 1024u * 1024u;

enum class ReadOutcome {
    Opened,  // the file was read and the live state replaced
    Refused, // a newer format version: nothing changed but ModelVersionText
    Failed,  // the file could not be read: nothing changed
};

struct ReadResult {
    ReadOutcome Outcome = ReadOutcome::Failed;
    std::int16_t Version = 0;  // as declared in the file (55 stays 55)
    bool OldFormat = false;    // versions 1 to 45
    bool AnalysisFlag = false; // "Check Analisi" was 1
    std::string Message;       // the message shown, when one was
};

// Per-read values that are not part of the model.
struct ReadInfo {
    std::int16_t Version = 0;     // the layout used: 55 is read as 50
    bool Version55File = false;   // the site block of a version-55 file is version 56's
    std::int16_t AnalysisRun = 0; // "Check Analisi"
};

// Reads the whole file at `path` and, when it can be read, makes it the live
// project (see above). Shows its messages through state.Dialogs. After a read
// of a file that records a completed analysis, runs state.Hooks.RerunAnalysis.
// Does not touch model::Session.CurrentProjectPath: the caller sets it on success.
ReadResult ReadProjectFile(ProjectState &state, const std::string &path);

// The same for the bytes of a file already in memory (tests, the fuzzer).
ReadResult ReadProjectBytes(ProjectState &state, std::string_view bytes);

// Why Open would refuse the project file at `path`, in the language given
// ("ITA" or "ENG"): the second line of the "Error file" message ("Line 212: a
// value does not fit its field (EC8 automatic T1 5 outside -1..1)."), or ""
// when Open would read it. The file is read as Open reads it, into a scratch
// project with its own archives: no project in memory changes, no message is
// shown, no hook runs.
std::string WhyOpenWouldRefuse(const std::string &path, const std::string &language);

// Reads sections 2 to 23 of a version 46..56 file into `data`, from the
// reader placed after the version item. `data` must already be cleared as a
// read requires. Throws ProjectReadError on any fault.
void ReadProjectSections(ProjectItemReader &in, ProjectData &data, ReadInfo &info,
                         const model::Session &session, model::UserDialogs &dialogs);

// The seismic values a file does not carry, derived after its last section:
// the site rows of SLV and SLD into the working set, T1, damping, TE and TF
// into the blocks, the working NTC block, and while NTC input is confirmed
// the site hazard curve, the spectrum points and the input sets.
void DeriveSeismicAfterRead(seismic::SeismicState &seismic, pga::HazardCurveState &curve);

// The text of a failed read: "Error file", then on a second line what was
// wrong and where, in the language given ("ITA" or "ENG").
std::string ReadErrorText(const ProjectReadError &error, const std::string &language);

} // namespace project
