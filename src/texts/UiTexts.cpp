#include "texts/UiTexts.h"

#include "texts/TextTable.h"

namespace texts
{

void AssignRecord(std::vector<std::string> &record, std::span<const RecordEntry> entries,
                  bool english)
{
    for (const RecordEntry &e : entries) {
        const auto index = static_cast<std::size_t>(e.Index);
        if (index >= record.size())
            record.resize(index + 1);
        record[index] = english ? e.Eng : e.Ita;
    }
}

std::string EffectiveUiLanguage(const std::string &storedLanguage)
{
    return storedLanguage == "ENG" ? "ENG" : "ITA";
}

void LoadUiTexts(UiTexts &t, const std::string &language, const std::string &codeEdition)
{
    // Start from an empty table of the fixed record sizes, so the result never
    // carries a text of the previous language or edition.
    t = UiTexts{};
    t.Language = EffectiveUiLanguage(language);
    const bool english = t.Language == "ENG";

    LoadMenuTexts(t, english);
    LoadWallEditorTexts(t, english);
    LoadArchiveEditorTexts(t, english);
    LoadMasonryArchiveTexts(t, english);
    LoadSeismicInputTexts(t, english, codeEdition);
    LoadAnalysisTexts(t, english);
    LoadResultWindowTexts(t, english, codeEdition);
    LoadPgaWindowTexts(t, english);
    LoadCriteriaTexts(t, english);
}

} // namespace texts
