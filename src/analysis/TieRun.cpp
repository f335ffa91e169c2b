/*
 * Finds the force each panel's top restraint must supply against overturning and sizes the
 * tie-rods that supply it. RunTieChecks first settles the required forces, gable first and then
 * storeys downwards, because each storey's moment is reduced by the restraints above it. Only then
 * does DistributeTieForces share each force among the panel's tie-rods, choosing diameters and
 * plates through PlateBaseFor and CalcTieCapacity and ending with AnchorPlateGeometry. Results are
 * left in the panels and their tie records.
 */
#include "analysis/TieRun.h"

#include "analysis/FamilyHooks.h"
#include "analysis/Overturning.h"
#include "analysis/TieCapacity.h"
#include "model/AnalysisOptions.h"
#include "model/ModelState.h"
#include "model/UserDialogs.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace analysis
{

namespace
{

constexpr float Pi = 3.1415927f;

// Keeps loops inside the vector when the stored count is negative or larger than the list.
std::size_t TiesOf(const model::StoreyPanel &p)
{
    return std::min<std::size_t>(static_cast<std::size_t>(std::max<int>(p.TieCount, 0)),
                                 p.Ties.size());
}

// A ring beam alone is enough for a panel to receive a required force, though with no tie-rods
// there is nothing to distribute.
bool HasRestraint(const model::StoreyPanel &p)
{
    return TiesOf(p) > 0 || p.RingBeam != 0;
}

// Force at the mean tie height that supplies `moment`; none (0) from a
// negative moment or a panel without a lever arm.
float ForceAtMeanTieHeight(float moment, const model::StoreyPanel &p)
{
    if (p.MeanTieHeight == 0.0f || !std::isfinite(moment))
        return 0.0f;
    return std::max(moment / p.MeanTieHeight, 0.0f);
}

// Smallest plate base [mm] from the minimum, in 1 mm steps, whose punching and
// bearing resistance take n [kN]; at most the maximum.
float PlateBaseFor(const model::TieRecord &tie, float n, float t, float fcd, float fvd,
                   const model::AnalysisOptions &options)
{
    // For a square plate with n = 50 kN, t = 0.4 m, fcd = 1500 and fvd = 100 kN/m², bearing
    // governs: from a minimum of 100 mm the search stops at 183 mm.
    float b = options.PlateBaseMin;
    for (;;) {
        const float side = b / 1000.0f;
        const bool circular = tie.PlateHeight <= 0.0f;
        const float area = circular ? Pi * side * side / 4.0f : side * side;
        const float punching =
            circular ? Pi * fvd * t * (side + t) : 4.0f * fvd * t * (std::sqrt(area) + t);
        const float bearing = fcd * area;
        // Reaching the maximum also ends the search, so the returned base may resist less than n.
        if (n <= std::min(punching, bearing) || b >= options.PlateBaseMax)
            break;
        b += 1.0f;
    }
    // The last 1 mm step can pass a maximum that is not a whole number of steps from the minimum.
    return std::min(b, options.PlateBaseMax);
}

} // namespace

bool DistributeTieForces(model::StoreyPanel &panel, const model::AnalysisOptions &options)
{
    const std::size_t count = TiesOf(panel);
    const float r = panel.RequiredTieForce;
    const float t = panel.Thickness, fcd = panel.Fcd, fvd = panel.Fvd;
    float d = options.TieDiameterMin;
    float reserve = 0.0f;
    bool designed = false;
    // Every pass tries one diameter for all tie-rods to design and shares the force afresh, since
    // a new diameter changes their stiffness and so the share of every tie-rod.
    for (int pass = 0; pass < MaxDiameterPasses && !designed; ++pass) {
        float k = 0.0f;
        std::vector<float> stiffness(count);
        for (std::size_t i = 0; i < count; ++i) {
            const model::TieRecord &tie = panel.Ties[i];
            const float radius = d / 2000.0f;
            // A stored stiffness is used as it is; a tie-rod without one is given the stiffness of
            // a bar of the trial diameter.
            stiffness[i] =
                tie.Stiffness != 0.0f
                    ? tie.Stiffness
                    : (tie.Length != 0.0f ? Pi * radius * radius * tie.SteelModulus / tie.Length
                                          : 0.0f);
            k += stiffness[i];
        }
        // Reset on each pass, so that the final reserve comes from the last pass alone.
        reserve = 0.0f;
        designed = true;
        float grown = d;
        for (std::size_t j = 0; j < count; ++j) {
            model::TieRecord &tie = panel.Ties[j];
            // Stiffnesses of 30 and 10 share 80 kN as 60 and 20 kN.
            tie.AssignedForce = k != 0.0f ? stiffness[j] / k * r : r / static_cast<float>(count);
            // CalcTieCapacity keeps the stiffness of kind 2 at 0, so these tie-rods are still
            // recognised as to be designed on the next pass and in a later run.
            if (tie.Stiffness == 0.0f && tie.TieKind == 2) {
                const float n = tie.Pretension + tie.AssignedForce;
                const float radius = d / 2000.0f;
                const float yield = Pi * radius * radius * tie.SteelStrength;
                if (n >= yield) {
                    designed = false;
                    // The growth adds up over the failing tie-rods: two of them at 16 mm make the
                    // next trial 20 mm.
                    grown += 2.0f;
                } else {
                    tie.Diameter = d;
                }
                // The base must be set before CalcTieCapacity, which reads it together with the
                // diameter.
                tie.PlateBase = PlateBaseFor(tie, n, t, fcd, fvd, options);
                CalcTieCapacity(tie, t, fcd, fvd, options);
            }
            // The reserve of a tie-rod is its force limit beyond its
            // pretension; a designed tie-rod is counted once like the others.
            reserve += tie.DesignForceLimit - tie.Pretension;
        }
        d = grown;
    }
    // Runs after the search because the plate check reads the final plate base and assigned force.
    AnchorPlateGeometry(panel.Ties, static_cast<std::int16_t>(count));
    // The comparison is strict: a reserve equal to the required force does not count as holding
    // the top.
    panel.TiesRestrain = designed && reserve > r ? -1 : 0;
    return designed;
}

void RunTieChecks(AnalysisContext &ctx)
{
    model::WallModel &wall = ctx.Model;
    const std::int16_t panelCount = wall.PanelCount;
    if (panelCount < 1 || wall.StoreyPanels.size() < static_cast<std::size_t>(panelCount) + 1)
        return;
    ctx.Progress.VerTruss();
    ctx.State.TieForceMultiplier = ctx.Options.TieForceFactor;
    MechResult scratch;

    std::int16_t first = 0, last = 0;
    if (TieMultiplierBlock(ctx.Options.TieUpperWall, ctx.Options.TieLowerWall, panelCount, first,
                           last)) {
        float unused = 0.0f;
        CalcOverturning(ctx, first, last, scratch, 0, OverturningTieFactor, unused);
    }

    // The gable's restraint.
    model::StoreyPanel &gable = wall.GablePanel;
    // Stays 0 unless the roof is of kind 2 and the gable is restrained; it is then written back,
    // which clears a force left by an earlier run.
    float rg = 0.0f;
    if (wall.RoofKind == 2 && HasRestraint(gable)) {
        float mg = 0.0f;
        scratch = MechResult{};
        CalcOverturning(ctx, panelCount, panelCount, scratch, 1, OverturningTieDesign, mg);
        // A negative multiplier gives no moment: the gable keeps its force.
        rg = ctx.State.TieForceMultiplier < 0.0f ? gable.RequiredTieForce
                                                 : ForceAtMeanTieHeight(mg, gable);
    }
    gable.RequiredTieForce = rg;

    // Storeys from the top down, so that every restraint above is final.
    for (int f = panelCount - 1; f >= 0; --f) {
        model::StoreyPanel &pf = wall.StoreyPanels[static_cast<std::size_t>(f)];
        float m = 0.0f;
        // A fresh record for each storey keeps results of the previous mechanism out of this one.
        scratch = MechResult{};
        CalcOverturning(ctx, static_cast<std::int16_t>(f),
                        static_cast<std::int16_t>(panelCount - 1), scratch, 0, OverturningTieDesign,
                        m);
        for (int v = panelCount - 1; v > f; --v) {
            const model::StoreyPanel &pv = wall.StoreyPanels[static_cast<std::size_t>(v)];
            // A restraint 2.8 m up a panel whose base is 3 m above this one, holding 10 kN, takes
            // 58 kN·m off the moment.
            m -= (pv.MeanTieHeight + pv.BaseZ - pf.BaseZ) * pv.RequiredTieForce;
        }
        m -= (gable.MeanTieHeight + gable.BaseZ - pf.BaseZ) * rg;
        pf.RequiredTieForce = HasRestraint(pf) ? ForceAtMeanTieHeight(m, pf) : 0.0f;
    }

    // A failed search only shows its message; the remaining panels are still processed.
    const auto distribute = [&ctx](model::StoreyPanel &panel, const std::string &message) {
        if (!DistributeTieForces(panel, ctx.Options))
            ctx.Dialogs.Message(AppTitle, message, model::MsgIcon::Warning, model::MsgButtons::Ok);
    };
    // A separate loop, so that every required force is settled before any tie-rod is sized.
    for (int f = panelCount - 1; f >= 0; --f) {
        model::StoreyPanel &pf = wall.StoreyPanels[static_cast<std::size_t>(f)];
        if (TiesOf(pf) > 0)
            distribute(pf, TieDesignFailureText + std::to_string(f + 1));
    }
    if (TiesOf(gable) > 0 && wall.RoofKind == 2)
        distribute(gable, GableTieDesignFailureText);
}

} // namespace analysis
