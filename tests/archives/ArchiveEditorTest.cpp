// The archive editor's commands on an archive: identifiers handed out and
// made unique, Add, Delete, Copy, Paste, Apply, renaming, and closing.

#include "archives/ArchiveEditor.h"
#include "archives/RecordFields.h"
#include "model/ArchiveFiles.h"
#include "model/ArchiveRecords.h"
#include "model/ModelLimits.h"
#include "model/UserDialogs.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using archives::ArchiveEditorState;
using model::ArchiveSet;

// A slab archive whose records carry these identifiers and names "s<Id>"
// (and "s<position>" for identifier 0 or repeated ones).
ArchiveSet Slabs(const std::vector<std::int16_t> &ids)
{
    ArchiveSet a;
    a.SlabArchive.clear();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        model::SlabType s = model::DefaultSlab();
        s.Id = ids[i];
        // Names follow the position, not the identifier: {1, 2, 3} gives s0, s1, s2. G1k holds the
        // same number, so a record can be recognised after it has moved or been copied.
        s.Name = "s" + std::to_string(i);
        s.G1k = static_cast<float>(i);
        a.SlabArchive.push_back(s);
    }
    a.SlabArchiveCount = static_cast<std::int16_t>(ids.size());
    // The spare record at the end is not counted in SlabArchiveCount. The editor functions are
    // expected to keep it there.
    a.SlabArchive.emplace_back();
    return a;
}

// Reads up to the count, so the spare's identifier is left out of the comparisons.
std::vector<std::int16_t> Ids(const ArchiveSet &a)
{
    std::vector<std::int16_t> ids;
    for (std::int16_t i = 0; i < a.SlabArchiveCount; ++i)
        ids.push_back(a.SlabArchive[i].Id);
    return ids;
}

// PasteTwice is one copy followed by two pastes, to show that the first paste uses the copy up.
enum class Action { Add, Delete, CheckId, CopyPaste, PasteTwice };

// One row of the table: the identifiers and position before an action, and what both must be
// afterwards. From also serves PasteTwice, and CheckId leaves the position alone.
struct IdCase {
    const char *Name;
    std::vector<std::int16_t> Before;
    Action Do;
    int Current; // the current position before the action
    int From;    // CopyPaste: the remembered position
    std::vector<std::int16_t> After;
    int CurrentAfter;
};

// What the test lists show of a case (and so the name CTest gives it).
void PrintTo(const IdCase &c, std::ostream *os)
{
    *os << c.Name;
}

class IdentifierRules : public ::testing::TestWithParam<IdCase>
{
};

TEST_P(IdentifierRules, GiveTheIdentifiersAfter)
{
    const IdCase &c = GetParam();
    ArchiveSet a = Slabs(c.Before);
    ArchiveEditorState e;
    // Current may be -1 (the root) or equal to the record count (the closing node), so the
    // position is not always that of a record.
    e.RecordIndex = static_cast<std::int16_t>(c.Current);
    const auto kind = model::ArchiveSlabs;
    switch (c.Do) {
    case Action::Add:
        archives::AddRecord(e, a, kind);
        break;
    case Action::Delete:
        archives::DeleteRecord(e, a, kind);
        break;
    case Action::CheckId:
        archives::CheckID(a, kind);
        break;
    case Action::CopyPaste:
    case Action::PasteTwice:
        e.RecordIndex = static_cast<std::int16_t>(c.From);
        // CopyRecord gets only the editor state, not the archive, so it can remember a position
        // but no data. The position must therefore be set to From before the call and to Current
        // after it.
        archives::CopyRecord(e);
        e.RecordIndex = static_cast<std::int16_t>(c.Current);
        archives::PasteRecord(e, a, kind);
        if (c.Do == Action::PasteTwice) {
            // The target is renamed between the pastes: a second paste that still copied something
            // would overwrite "changed".
            a.SlabArchive[c.Current].Name = "changed";
            archives::PasteRecord(e, a, kind);
            EXPECT_EQ(a.SlabArchive[c.Current].Name, "changed");
        } else if (c.From >= 0 && c.From < a.SlabArchiveCount && c.Current < a.SlabArchiveCount) {
            // The name shows that the data arrived, since the identifiers look the same whether or
            // not the paste did anything.
            EXPECT_EQ(a.SlabArchive[c.Current].Name, "s" + std::to_string(c.From));
        }
        break;
    }
    EXPECT_EQ(Ids(a), c.After);
    EXPECT_EQ(e.RecordIndex, c.CurrentAfter);
    // The list always ends with one spare after the records.
    EXPECT_EQ(a.SlabArchive.size(), static_cast<std::size_t>(a.SlabArchiveCount) + 1);
}

// Identifiers are handed out as the smallest free positive number: {1, 3} gets 2. In {3, 0, 3, 5}
// the first 3 and the 5 stay, the repeated 3 becomes 1 and the unset 0 becomes 2. The default's -1
// is valid once, so of two the second is renumbered. Deleting position 1 of three moves the
// current position to 0, and deleting the only record puts a default with -1 in its place.
INSTANTIATE_TEST_SUITE_P(
    Table, IdentifierRules,
    ::testing::Values(
        IdCase{"AddTakesTheSmallestFree", {1, 3}, Action::Add, 0, 0, {1, 3, 2}, 2},
        IdCase{"AddAfterDefaults", {-1}, Action::Add, 0, 0, {-1, 1}, 1},
        IdCase{
            "CheckKeepsTheFirstOfRepeated", {3, 0, 3, 5}, Action::CheckId, 0, 0, {3, 2, 1, 5}, 0},
        IdCase{"CheckNumbersRepeatedDefaults", {-1, -1}, Action::CheckId, 0, 0, {-1, 1}, 0},
        IdCase{"CheckLeavesUniqueAlone", {7, -1, 2}, Action::CheckId, 0, 0, {7, -1, 2}, 0},
        IdCase{"DeleteClosesTheGap", {1, 2, 3}, Action::Delete, 1, 0, {1, 3}, 0},
        IdCase{"DeleteTheOnlyRecordLeavesTheDefault", {5}, Action::Delete, 0, 0, {-1}, 0},
        IdCase{"DeleteOnTheClosingNodeRemovesNothing", {1, 2}, Action::Delete, 2, 0, {1, 2}, 2},
        IdCase{"DeleteOnTheRootRemovesNothing", {1, 2}, Action::Delete, -1, 0, {1, 2}, -1},
        IdCase{"PasteKeepsTheTargetsIdentifier", {1, 2, 3}, Action::CopyPaste, 2, 0, {1, 2, 3}, 2},
        IdCase{"OneCopyServesOnePaste", {1, 2, 3}, Action::PasteTwice, 2, 0, {1, 2, 3}, 2},
        IdCase{"PasteFromAPositionGoneDoesNothing", {1, 2}, Action::CopyPaste, 0, 5, {1, 2}, 0}),
    [](const ::testing::TestParamInfo<IdCase> &info) { return info.param.Name; });

TEST(ArchiveEditor, PasteCopiesWhatStandsAtThePositionWhenPasting)
{
    ArchiveSet a = Slabs({1, 2, 3, 4, 5, 6});
    ArchiveEditorState e;
    e.RecordIndex = 4;
    // Position 4 holds "s4" at this moment. The deletion below shifts the later records down by
    // one, so the paste finds "s5" there.
    archives::CopyRecord(e);
    e.RecordIndex = 1;
    archives::DeleteRecord(e, a, model::ArchiveSlabs); // "s5" moves to position 4
    e.RecordIndex = 0;
    archives::PasteRecord(e, a, model::ArchiveSlabs);
    EXPECT_EQ(a.SlabArchive[0].Name, "s5");
    // Only the data is pasted; the target at position 0 keeps its own identifier 1.
    EXPECT_EQ(a.SlabArchive[0].Id, 1);
}

TEST(ArchiveEditor, ApplyWritesTheWorkingCopyWithAOneLineName)
{
    ArchiveSet a = Slabs({1, 2});
    ArchiveEditorState e;
    // Selecting a record loads it into the working copy, so this must come before the edit.
    archives::SelectRecord(e, a, model::ArchiveSlabs, 1);
    e.SlabWorkingCopy.G2k = 4.5f;
    const std::string typed = "Solaio, piano\r\nprimo";
    archives::ApplyRecord(e, a, model::ArchiveSlabs, &typed);
    // The comma becomes an underscore, and the carriage return and the line feed become one space
    // each, hence the two spaces before "primo".
    EXPECT_EQ(a.SlabArchive[1].Name, "Solaio_ piano  primo");
    EXPECT_FLOAT_EQ(a.SlabArchive[1].G2k, 4.5f);
    EXPECT_EQ(a.SlabArchive[1].Id, 2);
    // Edits not applied are lost when another record is chosen.
    e.SlabWorkingCopy.G2k = 9.0f;
    // Leaving the record and coming back reloads the working copy from the archive, so 9.0 gives
    // way to the applied 4.5.
    archives::SelectRecord(e, a, model::ArchiveSlabs, 0);
    archives::SelectRecord(e, a, model::ArchiveSlabs, 1);
    EXPECT_FLOAT_EQ(e.SlabWorkingCopy.G2k, 4.5f);
}

// A node's text reads "[number] - name". The bracketed prefix is dropped when present, and a text
// without one is taken whole; commas become underscores here too.
TEST(ArchiveEditor, RenamingANodeKeepsTheTextAfterItsPrefix)
{
    const struct {
        const char *Text;
        int Number;
        const char *Name;
    } cases[] = {
        {"[12] - Muratura nuova", 12, "Muratura nuova"},
        {"[3] - Tirante, M20", 3, "Tirante_ M20"},
        {"Nome scritto per intero", 3, "Nome scritto per intero"},
    };
    for (const auto &c : cases) {
        // Twelve records are needed for the case numbered 12. The number in a node is the position
        // plus one, hence the Number - 1 below.
        ArchiveSet a = Slabs(std::vector<std::int16_t>(12, 0));
        ArchiveEditorState e;
        archives::RenameRecord(e, a, model::ArchiveSlabs, c.Number - 1, c.Text);
        EXPECT_EQ(a.SlabArchive[c.Number - 1].Name, c.Name) << c.Text;
        EXPECT_EQ(e.RecordIndex, c.Number - 1);
    }
}

TEST(ArchiveEditor, ClosingRelinksThePanelsAndNumbersTheRecords)
{
    model::Session session;
    session.ProgramFolder = VELTORA_BIN_DIR;
    model::ScriptedDialogs dialogs;
    ArchiveSet a;
    model::LoadArchives(a, session, dialogs);
    model::WallModel wall;
    wall.PanelCount = 1;
    // One counted panel and one further element behind it, matching PanelCount = 1.
    wall.StoreyPanels.assign(2, model::StoreyPanel{});
    wall.StoreyPanels[0].Height = 3;
    // The panel holds its own copy of the slab, so deleting the archive record does not change the
    // panel until the editor closes. The loaded archive must have at least three slabs for this.
    wall.StoreyPanels[0].Slab = a.SlabArchive[2];
    wall.StoreyPanels[0].Masonry = a.MasonryArchive[0];
    wall.StoreyPanels[0].MasonryId = a.MasonryArchive[0].Id;

    ArchiveEditorState e;
    e.RecordIndex = 2;
    archives::DeleteRecord(e, a, model::ArchiveSlabs); // the panel's slab
    a.SlabArchive[0].Id = 0;                           // unset
    archives::CloseArchiveEditor(e, wall, a, session, dialogs);
    // The panel's slab no longer exists in the archive, so closing gives the panel the first
    // record instead.
    EXPECT_EQ(wall.StoreyPanels[0].Slab.Name, a.SlabArchive[0].Name);
    EXPECT_GT(a.SlabArchive[0].Id, 0);
    EXPECT_EQ(e.RecordIndex, 0);
    // Compares each pair once: numbering the unset record must not repeat an identifier already in
    // use.
    for (std::int16_t i = 0; i < a.SlabArchiveCount; ++i)
        for (std::int16_t j = 0; j < i; ++j)
            EXPECT_NE(a.SlabArchive[i].Id, a.SlabArchive[j].Id);
}

TEST(ArchiveEditor, ClosingGivesThePanelsTheEditedStrengths)
{
    // τ0 and the knowledge level edited in the archive reach the panel's
    // design strengths when the editor closes.
    model::Session session;
    session.ProgramFolder = VELTORA_BIN_DIR;
    model::ScriptedDialogs dialogs;
    ArchiveSet a;
    model::LoadArchives(a, session, dialogs);
    model::WallModel wall;
    wall.PanelCount = 1;
    wall.StoreyPanels.assign(2, model::StoreyPanel{});
    wall.StoreyPanels[0].Masonry = a.MasonryArchive[0];
    // The panel refers to the first masonry, which is also the record edited below; edits to
    // another record would not reach this panel.
    wall.StoreyPanels[0].MasonryId = a.MasonryArchive[0].Id;
    ArchiveEditorState e;
    archives::OpenArchiveEditor(e, a, model::ArchiveMasonry);
    model::MasonryMaterial &m = e.MasonryWorkingCopy;
    // The ranges are chosen for round means: (1000 + 2000) / 2 = 1500 and (20 + 40) / 2 = 30. A
    // correction factor of 1 leaves them unchanged.
    m.FMin = 1000;
    m.FMax = 2000;
    m.Tau0Min = 20;
    m.Tau0Max = 40;
    m.GammaM = 2;
    m.CorrectionFactor = 1;
    archives::ChooseKnowledgeLevel(m, 1); // LC2, FC 1.2: the means
    // No name was typed, so a null pointer is passed and only the fields are applied.
    archives::ApplyRecord(e, a, model::ArchiveMasonry, nullptr);
    archives::CloseArchiveEditor(e, wall, a, session, dialogs);
    // The mean is divided by γM and by the confidence factor: 1500 / 2.4 = 625, and 30 / 2.4 =
    // 12.5 for the shear strength.
    EXPECT_FLOAT_EQ(wall.StoreyPanels[0].Fcd, 1500.0f / (2.0f * 1.2f));
    EXPECT_FLOAT_EQ(wall.StoreyPanels[0].Fvd, 30.0f / (2.0f * 1.2f));
    EXPECT_FLOAT_EQ(wall.StoreyPanels[0].Masonry.Tau0Mean, 30.0f);
}

// The single-record editor on a slab archive: the record it opens on, then
// Ok, by identifiers and mode.
struct SingleCase {
    const char *Name;
    std::vector<std::int16_t> Before;
    std::int16_t Mode; // 0 new record, 1 edit, other values open on identifier 0
    int Index;         // RecordIndex before opening
    int Opened;        // RecordIndex after opening (the record loaded)
    int Written;       // the position Ok writes
    std::vector<std::int16_t> After;
};

void PrintTo(const SingleCase &c, std::ostream *os)
{
    *os << c.Name;
}

class SingleRecordEditor : public ::testing::TestWithParam<SingleCase>
{
};

TEST_P(SingleRecordEditor, OpensByIdentifierAndWrites)
{
    const SingleCase &c = GetParam();
    ArchiveSet a = Slabs(c.Before);
    ArchiveEditorState e;
    e.RecordMode = c.Mode;
    e.RecordIndex = static_cast<std::int16_t>(c.Index);
    archives::OpenSingleRecordEditor(e, a, model::ArchiveSlabs);
    EXPECT_EQ(e.RecordIndex, c.Opened);
    // With an empty archive the opened position 0 equals the count, so there is no record whose
    // name could be compared.
    if (c.Opened < a.SlabArchiveCount) {
        EXPECT_EQ(e.SlabWorkingCopy.Name, "s" + std::to_string(c.Opened));
    }
    e.SlabWorkingCopy.G2k = 7.25f;
    EXPECT_EQ(archives::StoreSingleRecord(e, a, model::ArchiveSlabs, "nuovo"), c.Written);
    EXPECT_EQ(Ids(a), c.After);
    EXPECT_EQ(a.SlabArchive[c.Written].Name, "nuovo");
    EXPECT_FLOAT_EQ(a.SlabArchive[c.Written].G2k, 7.25f);
    EXPECT_EQ(a.SlabArchive.size(), static_cast<std::size_t>(a.SlabArchiveCount) + 1);
    EXPECT_EQ(e.RecordIndex, c.Opened); // Ok leaves the position loaded
}

// Opening goes by identifier, not position. Edit at index 1 looks for identifier 2: {1, 2, 3, 4}
// has it at position 1, while {10, 20, 30} lacks it and falls back to position 0. A new record
// starts from the one whose identifier equals the count, so {3, 5, 4} opens on position 0, which
// holds 3.
INSTANTIATE_TEST_SUITE_P(
    Table, SingleRecordEditor,
    ::testing::Values(
        SingleCase{"EditOpensOnTheCurrentRecord", {1, 2, 3, 4}, 1, 1, 1, 1, {1, 2, 3, 4}},
        SingleCase{"EditFindsNoIdentifierAndTakesTheFirst", {10, 20, 30}, 1, 1, 0, 0, {10, 20, 30}},
        SingleCase{"NewStartsFromTheLastAndAppends", {1, 2, 3, 4}, 0, 0, 3, 4, {1, 2, 3, 4, 5}},
        // The record before plus 1 would repeat 5: the smallest free one instead.
        SingleCase{"NewNeverRepeatsAnIdentifier", {3, 5, 4}, 0, 0, 0, 3, {3, 5, 4, 1}},
        SingleCase{"AnotherModeOpensOnIdentifierZero", {2, 0, 1}, 2, 2, 1, 1, {2, 0, 1}},
        SingleCase{"EditWithoutARecordAppends", {}, 1, 0, 0, 0, {1}}),
    [](const ::testing::TestParamInfo<SingleCase> &info) { return info.param.Name; });

TEST(SingleRecordEditor, OkWritesTheEditedFieldsOverTheRecordItOpenedOn)
{
    // Another record chosen as the reference, then Ok in edit mode: the
    // record takes its data and the typed name and keeps its identifier and
    // the fields the editor does not show.
    ArchiveSet a = Slabs({1, 2, 3});
    // SlabKind and JoistHeight are set on the record being edited only, to show that they survive
    // the write. The loads are set on the reference record only.
    a.SlabArchive[1].SlabKind = 1;
    a.SlabArchive[1].JoistHeight = 0.3f;
    a.SlabArchive[2].Psi2 = 0.5f;
    a.SlabArchive[2].Qk = 2.0f;
    a.SlabArchive[2].G2k = 1.0f;
    ArchiveEditorState e;
    e.RecordMode = 1;
    e.RecordIndex = 1;
    archives::OpenSingleRecordEditor(e, a, model::ArchiveSlabs);
    // The 3 selects the record at position 2. Its data goes into the working copy, while
    // RecordIndex stays on the record that Ok will write.
    archives::PickReferenceRecord(e, a, model::ArchiveSlabs, 3);
    EXPECT_EQ(e.RecordIndex, 1);
    ASSERT_EQ(archives::StoreSingleRecord(e, a, model::ArchiveSlabs, "Solaio, terzo"), 1);
    const model::SlabType &s = a.SlabArchive[1];
    EXPECT_EQ(s.Id, 2);
    EXPECT_EQ(s.Name, "Solaio_ terzo");
    EXPECT_FLOAT_EQ(s.G1k, 2.0f);
    // The quasi-permanent load is G1k + G2k + ψ2·Qk = 2 + 1 + 0.5·2 = 4, with G1k = 2 coming from
    // the reference's position in Slabs().
    EXPECT_FLOAT_EQ(s.QuasiPermanentLoad, 2.0f + 1.0f + 0.5f * 2.0f);
    EXPECT_EQ(s.SlabKind, 1);
    EXPECT_FLOAT_EQ(s.JoistHeight, 0.3f);

    // Masonry: γM of at least 2 and the strengths the knowledge level uses.
    model::Session session;
    session.ProgramFolder = VELTORA_BIN_DIR;
    model::ScriptedDialogs dialogs;
    ArchiveSet m;
    model::LoadArchives(m, session, dialogs);
    // The same editor state is reused, so the mode is set back to 0; each store in the loop below
    // then appends a record.
    e.RecordMode = 0;
    archives::OpenSingleRecordEditor(e, m, model::ArchiveMasonry);
    model::MasonryMaterial &w = e.MasonryWorkingCopy;
    w.FMin = 1000;
    w.FMax = 2000;
    w.Tau0Min = 20;
    w.Tau0Max = 40;
    w.GammaM = 1.8f;
    // Zeroed so that the strengths checked below can only come from the store itself.
    w.FmUsed = w.Tau0Used = 0;
    for (std::int16_t level : {0, 1}) {
        w.KnowledgeLevel = level;
        const int at = archives::StoreSingleRecord(e, m, model::ArchiveMasonry, "M");
        // A refused store returns -1, which must be caught before the cast to an unsigned index.
        ASSERT_GE(at, 0);
        const model::MasonryMaterial &r = m.MasonryArchive[static_cast<std::size_t>(at)];
        EXPECT_FLOAT_EQ(r.GammaM, 2.0f);
        // Level 0 uses the minimum of each range with a factor of 1.35, level 1 the mean with 1.2.
        EXPECT_FLOAT_EQ(r.FmUsed, level == 0 ? 1000.0f : 1500.0f);
        EXPECT_FLOAT_EQ(r.Tau0Used, level == 0 ? 20.0f : 30.0f);
        EXPECT_FLOAT_EQ(r.ConfidenceFactor, level == 0 ? 1.35f : 1.2f);
    }
}

TEST(SingleRecordEditor, ATieTypeWrittenOverKeepsItsPlateSteelAndRibs)
{
    ArchiveSet a;
    a.TieArchive = {model::DefaultTieType(), model::DefaultTieType(), {}};
    a.TieArchiveCount = 2;
    a.TieArchive[0].Id = 1;
    a.TieArchive[1].Id = 2;
    // These three fields are set on the target only and the diameter on the reference only, so the
    // result shows which record each value came from.
    a.TieArchive[0].PlateStrength = 235000;
    a.TieArchive[0].RibHeight = 30;
    a.TieArchive[0].RigidPlate = model::True;
    a.TieArchive[1].Diameter = 24;
    ArchiveEditorState e;
    e.RecordMode = 1;
    e.RecordIndex = 0;
    archives::OpenSingleRecordEditor(e, a, model::ArchiveTies);
    archives::PickReferenceRecord(e, a, model::ArchiveTies, 2);
    // Even a value changed in the working copy must not reach the archive for this field: 235000
    // stays.
    e.TieTypeWorkingCopy.PlateStrength = 1;
    ASSERT_EQ(archives::StoreSingleRecord(e, a, model::ArchiveTies, "T24"), 0);
    const model::TieType &t = a.TieArchive[0];
    EXPECT_FLOAT_EQ(t.Diameter, 24.0f);
    EXPECT_FLOAT_EQ(t.PlateStrength, 235000.0f);
    EXPECT_FLOAT_EQ(t.RibHeight, 30.0f);
    EXPECT_EQ(t.RigidPlate, model::True);
    EXPECT_EQ(t.Id, 1);
}

} // namespace

namespace
{

// An archive stops at the records a project holds: Add and the single-record
// editor refuse the record past them (the window says so with
// ArchiveFullText), and the archive stays savable.
TEST(ArchiveEditor, AnArchiveStopsAtWhatAProjectHolds)
{
    // Starts one record short of the limit, so the first Add fills the archive and the second is
    // refused.
    std::vector<std::int16_t> ids(model::MaxArchiveCount - 1);
    for (std::size_t i = 0; i < ids.size(); ++i)
        ids[i] = static_cast<std::int16_t>(i + 1);
    ArchiveSet a = Slabs(ids);
    ArchiveEditorState e;
    EXPECT_TRUE(archives::AddRecord(e, a, model::ArchiveSlabs));
    EXPECT_EQ(a.SlabArchiveCount, model::MaxArchiveCount);
    EXPECT_FALSE(archives::AddRecord(e, a, model::ArchiveSlabs));
    e.RecordMode = 0; // the single-record editor appending a new record
    EXPECT_EQ(archives::StoreSingleRecord(e, a, model::ArchiveSlabs, "one more"), -1);
    EXPECT_EQ(a.SlabArchiveCount, model::MaxArchiveCount);
    // The message is checked for a literal 5000, so a change to MaxArchiveCount calls for a
    // matching change here.
    EXPECT_NE(archives::ArchiveFullText("ENG").find("5000"), std::string::npos);
    EXPECT_NE(archives::ArchiveFullText("ITA").find("5000"), std::string::npos);
}

} // namespace
