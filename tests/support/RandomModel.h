#pragma once
// Random models that the program could hold, for tests that want many
// different projects: every value within its range (the value-range rows,
// the code rows of the project readers) and as the project file stores it
// (RoundAsShown with the file's pattern), the records linked by identifier,
// the panels resting on each other, the side walls with the panel's height,
// and each joist-and-block or timber slab with the weight its build-up
// gives, as the slab editor keeps it. One seed gives one model (with one
// standard library: the distributions are its own), so a failing seed can be
// run again.

#include "model/AnalysisOptions.h"
#include "model/ModelState.h"
#include "seismic/SeismicRecords.h"

#include <random>
#include <string>

namespace testsupport
{

class RandomModel
{
  public:
    // How large the values are drawn.
    enum class Sizes {
        // Anywhere in each value's range, as a file may hold them.
        AnyInRange,
        // The sizes of the facade walls an engineer analyses (storeys 2.5 to
        // 4.5 m high and 0.25 to 0.7 m thick, openings of doors and windows,
        // floors of 1 to 4 kN/m², masonry of 1 to 6 N/mm² with its confidence
        // factor, tie-rods of 14 to 30 mm, non-linear damping of 5 to 15 %),
        // so that most models pass the pre-processing and give mechanisms;
        // the seismic input is drawn as AnyInRange draws it.
        Building,
    };
    explicit RandomModel(unsigned seed, Sizes sizes = Sizes::AnyInRange) : Rng_(seed), Sizes_(sizes)
    {
    }

    // Fills what a project file carries: the four archives, the wall, the
    // analysis options, the seismic input and the code edition ("NTC08",
    // "NTC18" or "EC8"). A second call gives the next model of the seed.
    void Fill(model::ArchiveSet &archives, model::WallModel &wall, model::AnalysisOptions &options,
              seismic::SeismicState &seismic, std::string &codeEdition);

    // The same for a project whose parts carry the names of the program's
    // state (project::ProjectState, ui::AppState, a test's own project).
    template <class Project> void Fill(Project &p)
    {
        Fill(p.Archives, p.Wall, p.Options, p.Seismic, p.Session.CodeEdition);
    }

  private:
    std::mt19937 Rng_;
    Sizes Sizes_;
};

} // namespace testsupport
