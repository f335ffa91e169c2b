#pragma once
// The hand-worked overturning cases built in code: storeys of 3 m x 5 m x
// 0.5 m, 150 kN each with the centroid at mid-height, on a seismic set
// whose spectra are given by their parameters (no hazard grid). The
// one-storey wall gives alpha0 = 1/6 and a0* = g / 8.1 (FC 1.35).

#include "analysis/Overturning.h"
#include "model/AnalysisOptions.h"
#include "model/ModelState.h"
#include "model/Session.h"
#include "model/UserDialogs.h"
#include "seismic/SeismicRecords.h"
#include "texts/UiTexts.h"

namespace analysis_test
{

// Everything one analysis run reads, built in code.
struct Fixture {
    model::WallModel Wall;
    model::ArchiveSet Archives;
    model::Session Session;
    seismic::SeismicState Seismic;
    model::AnalysisOptions Options;
    texts::UiTexts Texts;
    analysis::AnalysisState State;
    analysis::NullProgress Progress;
    model::ScriptedDialogs Dialogs;
    analysis::AnalysisContext Ctx{Wall,  Archives, Session,  Seismic, Options,
                                  Texts, State,    Progress, Dialogs};

    explicit Fixture(const char *edition = "NTC08")
    {
        Session.CodeEdition = edition;
        texts::LoadUiTexts(Texts, "ITA", edition);
        Options.FiniteStrengthOverturning = 0;
        Seismic.NtcActive = -1;
        Seismic.NtcInput.BuildingHeight = 10.0f;
        seismic::SeismicDesignSet &d = Seismic.Design;
        d.Slv = {10, 475, 0.3f, 0.2f, 2.5f, 0.15f, 0.5f, 2.4f, 1.2f};
        d.Sld = {63, 50, 0.3f, 0.08f, 2.5f, 0.15f, 0.5f, 1.9f, 1.2f};
        d.Slc = {5, 975, 0.3f, 0.25f, 2.5f, 0.15f, 0.5f, 2.6f, 1.2f};
        d.TE = 4.5f;
        d.TF = 10.0f;
        d.T1 = 0.3f;
        d.QSlv = 2.0f;
        d.QSld = 1.5f;
        d.XiSld = 5.0f;
        d.XiSlv = 5.0f;
        d.Gamma = 1.2f;
    }

    // Storeys bottom-up, each 3 m high, with the top sentinel above them.
    void SetStoreys(int count)
    {
        Wall.PanelCount = static_cast<std::int16_t>(count);
        Wall.StoreyPanels.assign(static_cast<std::size_t>(count) + 1, model::StoreyPanel{});
        for (int k = 0; k <= count; ++k) {
            model::StoreyPanel &p = Wall.StoreyPanels[static_cast<std::size_t>(k)];
            p.BaseZ = 3.0f * static_cast<float>(k);
            if (k == count)
                break;
            p.Height = 3.0f;
            p.Width = 5.0f;
            p.Thickness = 0.5f;
            p.SelfWeight = 150.0f;
            p.CentroidZ = 1.5f;
            p.Fcd = 1000.0f;
            p.Masonry.ConfidenceFactor = 1.35f;
        }
    }

    analysis::MechResult &Verify(std::int16_t first, std::int16_t last, std::int16_t gable = 0)
    {
        analysis::MechResult &mech = State.AppendMechResult();
        float unused = 0;
        analysis::CalcOverturning(Ctx, first, last, mech, gable, analysis::OverturningVerify,
                                  unused);
        return mech;
    }
};

} // namespace analysis_test
