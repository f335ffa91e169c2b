// A mechanism's name kept as the texts it is joined from, read back in
// either language.

#include "analysis/MechanismName.h"

#include <gtest/gtest.h>

namespace
{

using namespace analysis;

TEST(MechanismName, ReadsInTheLanguageOfTheTextsItIsGiven)
{
    texts::UiTexts ita, eng;
    texts::LoadUiTexts(ita, "ITA", "NTC18");
    texts::LoadUiTexts(eng, "ENG", "NTC18");
    // Named in English, as an analysis run in English does.
    MechResult m;
    SetMechanismName(m, {NameSingleWall, NameOneSideWall}, eng);
    AppendToMechanismName(m, NameAtHeight, eng);
    EXPECT_EQ(m.Name, "Overturning Single Wall  with involvement of one of the orthogonal walls at "
                      "high altitude");
    EXPECT_EQ(MechanismName(m, eng), m.Name);
    EXPECT_EQ(MechanismName(m, ita), "Ribaltamento Singola Parete  con coinvolgimento una delle "
                                     "pareti ortogonali a quota sopra elevata");
    // Naming again replaces the texts (the gable drops its level).
    SetMechanismName(m, {NameGable}, eng);
    EXPECT_EQ(MechanismName(m, ita), "Ribaltamento Timpano");
}

TEST(MechanismName, AStoredNameNotMadeOfTextsStaysWhole)
{
    texts::UiTexts ita;
    texts::LoadUiTexts(ita, "ITA", "NTC18");
    MechResult m;
    m.Name = "Meccanismo 1";
    EXPECT_EQ(MechanismName(m, ita), "Meccanismo 1");
    AppendToMechanismName(m, NameAtGround, ita);
    EXPECT_EQ(m.Name, "Meccanismo 1 a quota zero");
    EXPECT_EQ(MechanismName(m, ita), "Meccanismo 1 a quota zero");
}

} // namespace
