#pragma once
// The two tables of the single-mechanism results: the values of the linear
// check (15 rows) and of the non-linear check (11 rows) of one mechanism,
// each row a label, the value ("0.000" with the user's decimal separator,
// "N.D." where the check gives none) and a description in the user's
// language; the PGA rows as their search's outcome says ("> " before a
// lower bound, "N.D." without a value). Accelerations stored in m/s² are
// shown in g (divided by 9.806). The PGA rows show the site PGA S·ag at
// which the mechanism activates, the value the PGA windows and the report
// give for it: the Italian-code searches find it as such, the Eurocode 8
// searches find ag, which is shown times S of the SLV set.
//
// Labels that name a clause follow the code edition: the 2008 clauses
// ("acc. C8A.4.9:", "Ts:") under "NTC08", the 2018 and Eurocode 8 ones
// (" ag*S/q_sld:", "Tslv:") otherwise.

#include "analysis/MechResult.h"
#include "seismic/SeismicRecords.h"
#include "texts/UiTexts.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace results
{

struct MechanismReportRow {
    std::string Label, Value, Description;
};

struct MechanismReportInputs {
    const analysis::MechResult &Mechanism;
    const seismic::SeismicDesignSet &Design; // ag and S of SLD and SLV
    const texts::UiTexts &Texts;
    std::string CodeEdition;
    char DecimalSeparator = '.';
    std::int16_t AnalysisKind = 0; // 0 both checks, 1 linear only, 2 non-linear only
    bool SlcApplies = false;       // see SlcCheckApplies: the SLC rows carry values
    bool Ec8InForce = false;       // the Eurocode 8 input is in force (Ec8Active)
};

// The three column titles, split from the text table's header row; their
// trailing spaces set the widths of the columns.
std::array<std::string, 3> MechanismReportHeader(const texts::UiTexts &texts);

std::vector<MechanismReportRow> LinearReportRows(const MechanismReportInputs &in);
// Rows 1 to 6 the SLV check, 7 to 11 the SLC check.
std::vector<MechanismReportRow> NonLinearReportRows(const MechanismReportInputs &in);

} // namespace results
