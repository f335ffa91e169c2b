#pragma once
// A full disk without filling one. The test programs link their own
// model::WriteToFile (WriteFault.cpp) in place of the program's
// (model/FileWrite.h): it writes as the system does until a test makes a
// WriteFault, and while that lives every write of a file's bytes through
// the file layer fails with the system error given (ENOSPC: the disk is
// full), as the system fails it. Not for two at once.

namespace testsupport
{

class WriteFault
{
  public:
    explicit WriteFault(int systemError);
    ~WriteFault();
    WriteFault(const WriteFault &) = delete;
    WriteFault &operator=(const WriteFault &) = delete;
};

} // namespace testsupport
