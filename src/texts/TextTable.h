#pragma once
// Row types and loaders of the bilingual text tables. Each table file holds
// the texts of one group of windows and a loader that assigns them.

#include "texts/UiTexts.h"

#include <span>
#include <string>
#include <vector>

namespace texts
{

// One named single text with its Italian and English wording.
struct SingleText {
    std::string UiTexts::*Member;
    const char *Ita;
    const char *Eng;
};

// One entry of a text record: its index and its two wordings.
struct RecordEntry {
    int Index;
    const char *Ita;
    const char *Eng;
};

// Assigns every listed entry of a record in the chosen language; entries not
// listed keep their value.
void AssignRecord(std::vector<std::string> &record, std::span<const RecordEntry> entries,
                  bool english);

void LoadMenuTexts(UiTexts &t, bool english);
void LoadWallEditorTexts(UiTexts &t, bool english);
void LoadArchiveEditorTexts(UiTexts &t, bool english);
void LoadMasonryArchiveTexts(UiTexts &t, bool english);
void LoadSeismicInputTexts(UiTexts &t, bool english, const std::string &codeEdition);
void LoadAnalysisTexts(UiTexts &t, bool english);
void LoadResultWindowTexts(UiTexts &t, bool english, const std::string &codeEdition);
void LoadPgaWindowTexts(UiTexts &t, bool english);
void LoadCriteriaTexts(UiTexts &t, bool english);

} // namespace texts
