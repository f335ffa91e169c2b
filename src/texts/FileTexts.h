#pragma once
// Why a file could not be read or written, in the user's language: the
// reasons the file layer (model/FileReplace.h, model/RegularFile.h) and the
// DOCX writer put into the messages of the project save, the archives, the
// reports, the exports and the DOCX report. Italian when the language is the
// program's Italian, English for "ENG" (texts::EffectiveUiLanguage).
//
// A reason follows a colon inside its message, so each begins with a small
// letter: "Impossibile salvare il file /p/wall.qvx\nimpossibile scrivere il
// file: spazio esaurito sul disco".

#include <string>

namespace texts
{

// The step of reading or writing a file that failed.
enum class FileStep {
    ReadOnly,        // a file the user may not write: "the file is read-only"
    NoFileName,      // a path that names no file ("/p/")
    FollowLink,      // a symbolic link that cannot be read
    Check,           // the system's answer to whether the file may be written
    Create,          // the new file
    NoTemporaryName, // every temporary name in the folder taken
    Write,           // its bytes
    Permissions,     // the old file's mode and owner given to the new one
    Flush,           // its bytes to the disk
    Replace,         // the rename over the old file
    Read,            // a file read whole
};

// The text of a step alone: "the file is read-only", "cannot write the file".
std::string FileStepText(FileStep step, const std::string &language);

// The system's reason for error number `errorNumber` (an errno value) in the
// user's words: "no space left on the disk" / "spazio esaurito sul disco".
// The numbers a user meets with files have a text each; any other gives
// "system error N" / "errore di sistema N", so no reason is ever lost.
std::string SystemErrorText(int errorNumber, const std::string &language);

// A step and the system's reason: "cannot write the file: no space left on
// the disk".
std::string FileFailureText(FileStep step, int errorNumber, const std::string &language);

} // namespace texts
