/*
 * Turns a byte count into whole kB, MB or GB text.
 */
#include "model/FileSize.h"

namespace model
{

std::string FileSizeText(std::uintmax_t bytes)
{
    constexpr std::uintmax_t kB = 1024, MB = kB * 1024, GB = MB * 1024;
    const auto upTo = [bytes](std::uintmax_t unit) {
        // Rounding up after the division cannot overflow; 1025 bytes give 2 kB.
        return std::to_string(bytes / unit + (bytes % unit != 0 ? 1 : 0));
    };
    if (bytes < MB)
        return upTo(kB) + " kB";
    if (bytes < 10 * GB)
        return upTo(MB) + " MB";
    return upTo(GB) + " GB";
}

} // namespace model
