#pragma once
// The project as its file holds it: written as Save writes it, then read
// back as Open reads it into records of its own.
//
// The file keeps every real to a fixed number of decimals, and the reader
// brings what it reads into the form the program works on (a storey resting
// on the one below, the seismic values it derives from those stored). The
// project read back is therefore the one a reopened file gives, digit for
// digit. Two users share this one round trip: the analysis, which runs on
// the project read back (project/AnalyseAsStored.h), and the main window's
// test of whether the last analysis still stands, which compares the
// project read back and written again (ui/AnalysisInputs.h).
//
// The two steps are apart so that a caller that only needs the bytes (to see
// whether anything changed at all) writes without reading.

#include "project/ProjectState.h"
#include "project/ProjectWriter.h"

#include <string>

namespace project
{

struct StoredProject {
    // The file as Save writes it. A project the file cannot hold (Why set by
    // WriteAsSaved) is written all the same, a value that is not finite as
    // 0, so that its bytes still tell one model from another.
    std::string Bytes;
    // Why the project cannot be written as it stands or read back, in the
    // language of the session; empty when it was read back (or not yet read).
    std::string Why;
    // After ReadBackAsOpened, the project as Open reads it; before, the wall
    // and the archives are empty and the rest is what was written.
    model::WallModel Wall;
    model::ArchiveSet Archives;
    model::Session Session;
    model::AnalysisOptions Options;
    seismic::SeismicState Seismic;
};

// Writes `content` as Save writes it, its seismic design set first brought
// up to date from the confirmed input as the pre-processing brings it (the
// reader derives parts of the input from the design set: T1, TE, TF, the
// damping). Why says, in the language of `session`, why the file cannot
// hold the project as it stands (WhyTheFileCannotHold). Changes nothing.
StoredProject WriteAsSaved(const ProjectFileContent &content, const model::Session &session);

// Reads stored.Bytes back as Open reads them into the records of `stored`:
// no message is shown and no hook runs. What the file does not hold stays
// in the session, options and seismic state as they were written. False,
// with Why set, when WriteAsSaved refused the project or Open would refuse
// the bytes (Why then names the reason as Open gives it).
bool ReadBackAsOpened(StoredProject &stored, const texts::UiTexts &texts);

} // namespace project
