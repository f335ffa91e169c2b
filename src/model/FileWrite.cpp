// Nothing else may join this file. The linker takes it from the core library
// only when no object of the program defines WriteToFile already; a test
// program that links its own stand-in (FileWrite.h) must never need anything
// else from this file, or the two definitions would clash.

#include "model/FileWrite.h"

#include <unistd.h>

namespace model
{

ssize_t WriteToFile(int fd, const char *bytes, std::size_t count)
{
    return ::write(fd, bytes, count);
}

} // namespace model
