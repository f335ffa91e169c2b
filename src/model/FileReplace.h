#pragma once
// Writing a whole file so that a failure never leaves it half-written.

#include <string>

namespace model
{

// Writes `bytes` to `path` through a temporary file in the same folder and a
// rename; false (and the old file kept) when any step fails.
bool ReplaceFileAtomically(const std::string &path, const std::string &bytes, std::string &error);

} // namespace model
