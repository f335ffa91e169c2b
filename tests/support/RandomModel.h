#pragma once
// Random models that the program could hold, for tests that want many
// different projects: every value within its range (the value-range rows,
// the code rows of the project readers) and as the project file stores it
// (RoundAsShown with the file's pattern), or with digits beyond it as the
// site library, a drawing or a computation gives them (Digits::Extra: every
// real the file stores with decimals, that value plus a part of its last
// stored decimal, so that the file stores the same model either way), the
// records linked by identifier,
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
    enum class Digits { AsStored, Extra };
    // Any value within its range, or walls that stand and can be analysed
    // (see FillBuildableWall): storeys a few metres high resting on each
    // other, openings inside their storey, side walls at its ends, values
    // of real masonry, floors and tie-rods.
    enum class Walls { AnyInRange, Buildable };

    explicit RandomModel(unsigned seed, Digits digits = Digits::AsStored,
                         Walls walls = Walls::AnyInRange)
        : Rng_(seed), Digits_(digits), Walls_(walls)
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
    Digits Digits_;
    Walls Walls_;
};

} // namespace testsupport
