#pragma once
// Shared set-up of the wall editor tests: the shipped archives and texts, a
// wall of three 3 m storey panels 5 m wide, and scripted message boxes.

#include "model/ModelFixture.h"
#include "model/UserDialogs.h"
#include "texts/UiTexts.h"
#include "ui/AppState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace editortest
{

struct EditorTest : ::testing::Test {
    ui::AppState s;
    model::ScriptedDialogs dialogs;

    void SetUp() override
    {
        s.Session = modeltest::ShippedSession();
        s.Session.DecimalSeparator = ',';
        s.Archives = modeltest::ShippedArchives(s.Session);
        Language("ITA");
        s.Wall = modeltest::Wall({3.0f, 3.0f, 3.0f});
    }

    void Language(const char *language)
    {
        s.Session.UiLanguage = language;
        texts::LoadUiTexts(s.Texts, language, "NTC18");
    }

    model::StoreyPanel &Panel(int k) { return s.Wall.StoreyPanels[static_cast<std::size_t>(k)]; }

    // The texts of the messages shown since the last call.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> texts;
        for (const auto &m : dialogs.Messages)
            texts.push_back(m.Text);
        dialogs.Messages.clear();
        return texts;
    }

    // A free opening (the type after the archive's records).
    model::OpeningRecord UserOpening(float x, float width, float sill, float height) const
    {
        model::OpeningRecord o;
        o.Id = static_cast<std::int16_t>(s.Archives.OpeningArchiveCount + 1);
        o.X = x;
        o.Width = width;
        o.SillHeight = sill;
        o.Height = height;
        return o;
    }

    static void AddOpening(model::StoreyPanel &p, const model::OpeningRecord &o)
    {
        p.Openings.push_back(o);
        p.OpeningCount = static_cast<std::int16_t>(p.Openings.size());
    }

    static void AddTie(model::StoreyPanel &p, float x, float y)
    {
        model::TieRecord t;
        t.Id = 1;
        t.X = x;
        t.Y = y;
        p.Ties.push_back(t);
        p.TieCount = static_cast<std::int16_t>(p.Ties.size());
    }
};

} // namespace editortest
