#pragma once
// The one call through which the file layer (FileReplace.h) hands a file's
// bytes to the system. It stands alone in FileWrite.cpp, so that a test
// program can link a stand-in of its own in its place and fail the writes
// as a full disk fails them, without the program carrying any switch for
// it: the program links the system's call as it stands.

#include <cstddef>

#include <sys/types.h>

namespace model
{

// As write(2): the number of bytes written (0 to `count`), or -1 with errno
// saying why.
ssize_t WriteToFile(int fd, const char *bytes, std::size_t count);

} // namespace model
