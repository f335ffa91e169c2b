#pragma once
// Pictures that tests save for a person to look at go under the build tree,
// in the folder CMake gives the test binaries, never to fixed system paths.

#include <filesystem>
#include <string>

namespace testsupport
{

// The full path of a picture named `name`; creates the folder on first use.
inline std::string PicturePath(const std::string &name)
{
    const std::filesystem::path dir(VELTORA_PICTURE_DIR);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return (dir / name).string();
}

} // namespace testsupport
