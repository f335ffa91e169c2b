#pragma once
// A PDF as a reader lays it out: the text of each page (pdftotext -layout)
// and which pages stand in landscape (pdfinfo), for tests that check on
// which page a table lands and how that page is turned.

#include "support/RunProgram.h"
#include "support/TextPieces.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport
{

// The page texts of pdftotext's output, split at its form feeds.
inline std::vector<std::string> SplitPages(const std::string &text)
{
    std::vector<std::string> pages(1);
    for (char c : text) {
        if (c == '\f')
            pages.emplace_back();
        else
            pages.back() += c;
    }
    return pages;
}

// The number (from 1) of the first page that holds `text`; 0 when none does.
inline int PageHolding(const std::vector<std::string> &pages, const std::string &text)
{
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].find(text) != std::string::npos)
            return static_cast<int>(i) + 1;
    return 0;
}

// For each of the first `pageCount` pages, whether it is wider than high.
// `scratch` receives pdfinfo's report.
inline std::map<int, bool> LandscapePages(const std::filesystem::path &pdf, std::size_t pageCount,
                                          const std::filesystem::path &scratch)
{
    std::map<int, bool> landscape;
    if (RunProgram({"pdfinfo", "-f", "1", "-l", std::to_string(pageCount), pdf.string()},
                   scratch.string()) != 0) {
        ADD_FAILURE() << "pdfinfo could not read " << pdf.filename().string();
        return landscape;
    }
    std::istringstream info(ReadFileBytes(scratch));
    for (std::string line; std::getline(info, line);) {
        int page = 0;
        double width = 0, height = 0;
        if (std::sscanf(line.c_str(), "Page %d size: %lf x %lf", &page, &width, &height) == 3)
            landscape[page] = width > height;
    }
    return landscape;
}

} // namespace testsupport
