/*
 * Dirties a two-storey wall, its seismic state and the slab archive count, then checks what one
 * clear resets, reloads and keeps.
 */
#include "project/ClearModel.h"

#include "model/ModelFixture.h"
#include "model/PanelList.h"

#include <gtest/gtest.h>

namespace
{

class ClearModelFixture : public ::testing::Test
{
  protected:
    // Declared before Archives, whose initializer reads it; members initialize in declaration
    // order.
    model::Session Session = modeltest::ShippedSession();
    model::ArchiveSet Archives = modeltest::ShippedArchives(Session);
    model::ScriptedDialogs Dialogs;
};

TEST_F(ClearModelFixture, ClearModelKeepsTheGableAndReloadsTheArchives)
{
    auto m = modeltest::Wall({3.0f, 3.0f});
    m.RoofKind = 2;
    m.GablePanel.Height = 2.0f;
    seismic::SeismicState seismic;
    seismic.NtcActive = -1;
    // Zeroed so that the count above 1 checked below can only come from a reload.
    Archives.SlabArchiveCount = 0;
    project::ClearModel(m, Archives, seismic, Session, Dialogs);
    EXPECT_EQ(m.PanelCount, 0);
    // The list keeps one entry more than PanelCount, so an empty model still holds one.
    ASSERT_EQ(m.StoreyPanels.size(), 1u);
    EXPECT_EQ(m.RoofKind, 0);
    EXPECT_FLOAT_EQ(m.GablePanel.Height, 2.0f);
    EXPECT_EQ(seismic.NtcActive, 0);
    EXPECT_GT(Archives.SlabArchiveCount, 1);
    const auto s = model::BuildLevelSelector(m, "ITA");
    EXPECT_EQ(s.Entries, (std::vector<std::string>{"Nessuna Parete"}));
}

} // namespace
