/*
 * Joins a mechanism's name from entry codes looked up in a language's text table, and updates the
 * codes and the stored string when a name is set or extended.
 */
#include "analysis/MechanismName.h"

namespace analysis
{

namespace
{

std::string Text(const texts::UiTexts &texts, std::int16_t entry)
{
    const std::vector<std::string> &table = texts.MechanismTexts;
    return entry >= 0 && static_cast<std::size_t>(entry) < table.size()
               ? table[static_cast<std::size_t>(entry)]
               : std::string();
}

} // namespace

std::string MechanismName(const MechResult &mech, const texts::UiTexts &texts)
{
    if (mech.NameTexts.empty())
        return mech.Name;
    std::string name;
    for (const std::int16_t entry : mech.NameTexts)
        name += Text(texts, entry);
    return name;
}

void SetMechanismName(MechResult &mech, std::initializer_list<MechNameText> parts,
                      const texts::UiTexts &texts)
{
    mech.NameTexts.assign(parts.begin(), parts.end());
    // Must follow the assignment, since the name is read back from NameTexts; with empty parts the
    // old Name stays.
    mech.Name = MechanismName(mech, texts);
}

void AppendToMechanismName(MechResult &mech, MechNameText part, const texts::UiTexts &texts)
{
    // A stored name not made of texts stays the whole name.
    if (!mech.NameTexts.empty() || mech.Name.empty())
        mech.NameTexts.push_back(part);
    // Extended after the test above, which must still see a fresh record's empty Name.
    mech.Name += Text(texts, part);
}

} // namespace analysis
