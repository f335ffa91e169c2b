#pragma once
// What an activation-PGA search's PGA and return period say. Kept beside the
// values in the mechanism record (analysis::MechResult), so that every
// window and report words them alike: a value as it stands, a lower bound as
// "> value", no value as "N.D." (the report: its not-computable word). The
// CSV tables keep the numbers alone.

#include <cstdint>

namespace pga
{

enum class PgaOutcome : std::int16_t {
    // The demand reached the capacity at the step given: the activation PGA
    // and its return period.
    Reached = 0,
    // The search came to its end (the return-period cap, 1000 % of the site
    // action, or 10001 steps of 0.0005 g) with the demand still below the
    // capacity: the values of its last step, below which the mechanism does
    // not activate.
    BeyondEnd = 1,
    // None: the search failed or did not run, or the check it belongs to has
    // no verdict ("not computable"), so its capacity has no meaning either.
    NoValue = 2,
};

} // namespace pga
