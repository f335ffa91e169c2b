#pragma once
// The size of a file as a message states it, beside the limit a reader
// holds it to.

#include <cstdint>
#include <string>

namespace model
{

// A size in whole binary units, the same in every language: kilobytes
// (1024 bytes) below a megabyte, megabytes (2^20 bytes) below 10 GB,
// gigabytes (2^30 bytes) from there ("300 MB", "94 GB"). Always rounded
// up, so a file a byte above a limit of whole megabytes never reads as the
// limit itself.
std::string FileSizeText(std::uintmax_t bytes);

} // namespace model
