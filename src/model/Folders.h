#pragma once
// The working folders and the user's decimal separator, fixed once at
// start-up.

#include "model/Session.h"

#include <string>

namespace model
{

// TempFolder from TMPDIR (when set and not empty, else "/tmp"),
// UserProfileFolder from HOME (empty when unset), ProgramFolder from the
// running executable's folder (the current folder when it cannot be found).
void FindFolders(Session &session);

// The folder of the running executable without a trailing '/'.
std::string FindProgramFolder();

// The decimal separator of the user's locale (LC_ALL, LC_NUMERIC, LANG),
// read without changing the process's own locale. '.' when the locale cannot
// be read or its separator is not a single byte.
char ReadLocaleSeparators();

} // namespace model
