#pragma once
// The lines of a text table the program writes with CR LF ends; a last line
// without its CR LF is kept with "<no CR LF>" appended, so a test sees it.

#include <string>
#include <vector>

namespace testsupport
{

inline std::vector<std::string> CrLfLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start) + "<no CR LF>");
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

} // namespace testsupport
