// Which pictures the report draws, in which order, and how they replace
// their placeholders.

#include "report/ReportPictures.h"
#include "report/ReportComposer.h"

#include "report/ReportTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using namespace report;
using report_test::ContextOf;

// Reduces the slots to their placeholder strings in slot order, so one vector comparison checks
// which pictures are chosen and in what order.
std::vector<std::string> Placeholders(const std::vector<PictureSlot> &slots)
{
    std::vector<std::string> names;
    for (const PictureSlot &s : slots)
        names.push_back(s.Placeholder);
    return names;
}

TEST(ReportPictures, SlotsFollowAnalysisKindStatesAndCode)
{
    // Basic wall plus two storeys makes three panels, hence $immW0$ to $immW2$. The gable adds
    // $immcop$, and two mechanisms add $immCin0$ and $immCin1$.
    analysis_test::Project p;
    analysis_test::BasicProject(p);
    analysis_test::AddStorey(p, 3, 5, 0.5f);
    analysis_test::AddStorey(p, 3, 5, 0.5f);
    analysis_test::SetGable(p, 2);
    p.State.MechCount = 2;
    const std::vector<std::string> wall = {"$imm01$",   "$imm02$",  "$imm03$", "$imm04$",
                                           "$immW0$",   "$immW1$",  "$immW2$", "$immcop$",
                                           "$immCin0$", "$immCin1$"};
    // Copies the common list before appending, so the expectations below can't disturb one
    // another. Only the code and state dependent tail differs between them.
    const auto with = [&](std::vector<std::string> tail) {
        std::vector<std::string> all = wall;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    // Default flags 0 1 1 0 1 1: SLD, SLV, SLVNL, SLCNL.
    EXPECT_EQ(Placeholders(ReportPictureSlots(ContextOf(p))),
              with({"$immPGASLD$", "$immTRSLD$", "$immPGASLV$", "$immTRSLV$", "$immPGASLVNL$",
                    "$immTRSLVNL$", "$immPGASLCNL$", "$immTRSLCNL$", "$immADRSV0$", "$immADRSC0$",
                    "$immADRSV1$", "$immADRSC1$"}));
    // Kind 1 leaves just the SLD and SLV pairs: the non-linear states and the ADRS curves all go,
    // although two mechanisms are still set.
    p.Options.AnalysisKind = 1;
    EXPECT_EQ(Placeholders(ReportPictureSlots(ContextOf(p))),
              with({"$immPGASLD$", "$immTRSLD$", "$immPGASLV$", "$immTRSLV$"}));
    // Kind 2 is the reverse case. With NonLinearStates at 1 each mechanism keeps its V curve but
    // loses its C curve, while the SLCNL spectrum pair stays.
    p.Options.AnalysisKind = 2;
    p.Options.NonLinearStates = 1;
    EXPECT_EQ(Placeholders(ReportPictureSlots(ContextOf(p))),
              with({"$immPGASLVNL$", "$immTRSLVNL$", "$immPGASLCNL$", "$immTRSLCNL$", "$immADRSV0$",
                    "$immADRSV1$"}));
    // Eurocode 8 without per-state values: the diagram, no SLC curves.
    p.Options.AnalysisKind = 0;
    p.Options.NonLinearStates = 0;
    // The per-state pairs give way to a single slot whose placeholder is the byte 0xA7, so a
    // placeholder need not have the $imm...$ form.
    p.Seismic.NtcActive = 0;
    p.Seismic.Ec8Active = -1;
    EXPECT_EQ(Placeholders(ReportPictureSlots(ContextOf(p))),
              with({"\xA7", "$immADRSV0$", "$immADRSV1$"}));
    // A pitched roof has no gable picture; no mechanism, no results pictures.
    p.Wall.RoofKind = 1;
    // Without mechanisms the $immCin$ pictures, the curves and the Eurocode diagram all drop out;
    // the four wall views and the panel pictures remain.
    p.State.MechCount = 0;
    EXPECT_EQ(Placeholders(ReportPictureSlots(ContextOf(p))),
              (std::vector<std::string>{"$imm01$", "$imm02$", "$imm03$", "$imm04$", "$immW0$",
                                        "$immW1$", "$immW2$"}));
}

// Draws a 2 x 1 "PNG" for every picture but the ones it is told to refuse
// or to fail on.
class FakeSource : public ReportPictureSource
{
  public:
    // Matched against the whole placeholder. Refuse makes Draw return false, Fail makes it throw;
    // a name in both lists is refused, because that list is read first.
    std::vector<std::string> Refuse, Fail;
    bool Draw(const PictureSlot &slot, ReportPicture &picture) override
    {
        for (const std::string &r : Refuse)
            if (slot.Placeholder == r)
                return false;
        for (const std::string &f : Fail)
            if (slot.Placeholder == f)
                throw std::runtime_error("draw");
        // The hex escape ends at 89 because P is no hex digit, giving the four bytes 89 50 4E 47
        // that the expected \pict group shows as hex.
        picture.Png = std::string("\x89PNG", 4);
        picture.WidthPx = 2;
        picture.HeightPx = 1;
        return true;
    }
};

TEST(ReportPictures, EachPictureReplacesItsOwnPlaceholder)
{
    analysis_test::Project p;
    analysis_test::FiveStoreyProject(p);
    for (int i = 0; i < 7; ++i)
        analysis_test::AddStorey(p, 3, 9, 0.4f); // twelve panels: "$immW1$" and "$immW11$"
    ReportContext ctx = ContextOf(p);
    // The slots further down come from this same context, so they match the placeholders the
    // composed text holds.
    std::string rtf = ComposeReportRtf(ctx);
    FakeSource source;
    source.Refuse = {"$immW1$"};
    source.Fail = {"$imm02$", "$imm03$"};
    const auto slots = ReportPictureSlots(ctx);
    const int inserted = InsertReportImages(rtf, slots, source, p.Dialogs);
    // One refused picture and two failed ones are not counted as inserted.
    EXPECT_EQ(inserted, static_cast<int>(slots.size()) - 3);
    const std::string pict =
        "{\\pict\\pngblip\\picw2\\pich1\\picwgoal6700\\pichgoal3650\n89504e47}";
    // The refused picture leaves its placeholder standing with its indent and paragraph. $immW11$
    // is replaced all the same, since the closing dollar keeps the two names apart.
    EXPECT_NE(rtf.find(std::string(21, ' ') + "$immW1$\\par "), std::string::npos);
    EXPECT_NE(rtf.find(std::string(21, ' ') + pict + "\\par "), std::string::npos);
    EXPECT_EQ(rtf.find("$immW11$"), std::string::npos);
    // Only the throwing pictures raise a message, in slot order: $imm02$ gets the 3D wording,
    // $imm03$ the general one. The refusal stays silent.
    ASSERT_EQ(p.Dialogs.Messages.size(), 2u);
    EXPECT_EQ(p.Dialogs.Messages[0].Text, "Impossibile Inserire Immagine 3D");
    EXPECT_EQ(p.Dialogs.Messages[1].Text, "Impossibile Inserire Immagine");
    // Clears the three placeholders still in the text; the search for the bare prefix then covers
    // whatever number or suffix follows it.
    RemovePlaceholders(rtf, slots);
    EXPECT_EQ(rtf.find("$imm"), std::string::npos);
}

} // namespace
