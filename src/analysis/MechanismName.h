#pragma once
// A mechanism's name: the mechanism texts it is joined from ("Ribaltamento
// Singola Parete " + " a quota zero"), kept as their entries so that a text
// written later (the report) names the mechanism in its own language,
// whatever language the analysis ran in.

#include "analysis/MechResult.h"
#include "texts/UiTexts.h"

#include <initializer_list>
#include <string>

namespace analysis
{

// The name in the language of `texts`: its name texts joined in order. A
// record without name texts (made outside an analysis run) keeps its stored
// Name; an entry past the table adds nothing.
std::string MechanismName(const MechResult &mech, const texts::UiTexts &texts);

// Names the mechanism from these texts (NameTexts and Name in the language
// of `texts`).
void SetMechanismName(MechResult &mech, std::initializer_list<MechNameText> parts,
                      const texts::UiTexts &texts);
// Adds one text at the end of the name; to a stored name that is not made
// of texts (NameTexts empty, Name not), the text only.
void AppendToMechanismName(MechResult &mech, MechNameText part, const texts::UiTexts &texts);

} // namespace analysis
