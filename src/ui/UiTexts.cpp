/*
 * Fills the table of interface texts for one language and code edition. LoadUiTexts empties the
 * table, settles the language and then runs one loader per area of the program; AssignRecord is
 * the helper that puts bilingual entries into a record by index.
 */
#include "ui/UiTexts.h"

#include "model/Records.h"
#include "ui/texts/TextTable.h"

namespace ui
{

namespace texts
{

void AssignRecord(std::vector<std::string> &record, std::span<const RecordEntry> entries,
                  bool english)
{
    for (const RecordEntry &e : entries) {
        const auto index = static_cast<std::size_t>(e.Index);
        // A record grows to reach the index, with empty texts in the gaps: index 5 in a record of
        // 3 makes it 6 long. A repeated index keeps the last entry.
        if (index >= record.size())
            record.resize(index + 1);
        record[index] = english ? e.Eng : e.Ita;
    }
}

} // namespace texts

std::string EffectiveUiLanguage(const std::string &storedLanguage)
{
    return storedLanguage == "ENG" ? "ENG" : "ITA";
}

void LoadUiTexts(UiTexts &texts, const std::string &language, const std::string &codeEdition)
{
    // Start from an empty table of the fixed record sizes, so the result never
    // carries a text of the previous language or edition.
    texts = UiTexts{};
    // Any code other than "ENG" becomes Italian, so the stored language and the flag given to the
    // loaders agree.
    texts.Language = EffectiveUiLanguage(language);
    const bool english = texts.Language == "ENG";

    texts::LoadMenuTexts(texts, english);
    texts::LoadWallEditorTexts(texts, english);
    texts::LoadArchiveEditorTexts(texts, english);
    texts::LoadMasonryArchiveTexts(texts, english);
    texts::LoadSeismicInputTexts(texts, english, codeEdition);
    texts::LoadAnalysisTexts(texts, english);
    texts::LoadResultWindowTexts(texts, english, codeEdition);
    texts::LoadPgaWindowTexts(texts, english);
    texts::LoadCriteriaTexts(texts, english);
}

std::string TieTypeName(const model::TieType &tieType)
{
    return tieType.Name;
}

} // namespace ui
