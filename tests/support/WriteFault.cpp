#include "support/WriteFault.h"

#include "model/FileWrite.h"

#include <atomic>
#include <cerrno>

#include <unistd.h>

namespace
{

// The system error the writes fail with; 0 while no test asks for one.
std::atomic<int> g_fault{0};

} // namespace

namespace testsupport
{

WriteFault::WriteFault(int systemError)
{
    g_fault = systemError;
}

WriteFault::~WriteFault()
{
    g_fault = 0;
}

} // namespace testsupport

// Linked in place of the program's own (model/FileWrite.cpp).
ssize_t model::WriteToFile(int fd, const char *bytes, std::size_t count)
{
    if (const int fault = g_fault.load(); fault != 0) {
        errno = fault;
        return -1;
    }
    return ::write(fd, bytes, count);
}
