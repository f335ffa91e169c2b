/*
 * Edits four archives of different record types through one set of templates. A public function
 * checks the kind or the position, then Visit picks the list, count, working copy and default
 * maker of that kind and hands them to a generic lambda. Edits pass through the working copy in
 * ArchiveEditorState: loading fills it from the list, and applying or storing writes it back. The
 * count, not the vector's size, says how many records exist, because the list carries a spare
 * element after them. Changes of the count are therefore followed by FitSpare, and identifiers are
 * chosen by scanning the counted records.
 */
#include "archives/ArchiveEditor.h"

#include "model/ArchiveLinks.h"
#include "model/ArchiveRecords.h"
#include "model/CodeTables.h"
#include "model/ModelLimits.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace archives
{

namespace
{

using model::ArchiveSet;

// The editor stops where a project file does, so every archive it leaves
// can be saved.
constexpr std::int16_t kMaxRecords = model::MaxArchiveCount;

// One archive seen through the same handles whatever its record type.
template <typename Record> struct Archive {
    // These are references, so the lambdas can take the handle by value and still change the
    // archive and the state.
    std::vector<Record> &List;
    std::int16_t &Count;
    Record &WorkingCopy;
    Record (*Default)();
};

// Calls the function with the handle of the chosen kind. Kinds other than the first three fall
// into the openings branch, so callers must reject values outside the four beforehand, directly or
// through DesignatesRecord. The return type is deduced from four branches, so the function must
// return the same type for each record type.
template <typename F>
decltype(auto) Visit(ArchiveSet &a, ArchiveEditorState &s, ArchiveKind kind, F &&f)
{
    switch (kind) {
    case model::ArchiveMasonry:
        return f(Archive<model::MasonryMaterial>{a.MasonryArchive, a.MasonryArchiveCount,
                                                 s.MasonryWorkingCopy, &model::DefaultMasonry});
    case model::ArchiveTies:
        return f(Archive<model::TieType>{a.TieArchive, a.TieArchiveCount, s.TieTypeWorkingCopy,
                                         &model::DefaultTieType});
    case model::ArchiveSlabs:
        return f(Archive<model::SlabType>{a.SlabArchive, a.SlabArchiveCount, s.SlabWorkingCopy,
                                          &model::DefaultSlab});
    default:
        return f(Archive<model::OpeningType>{a.OpeningArchive, a.OpeningArchiveCount,
                                             s.OpeningWorkingCopy, &model::DefaultOpeningType});
    }
}

// Read-only access for the lookups; the state handle is a scratch one.
template <typename F> decltype(auto) VisitConst(const ArchiveSet &a, ArchiveKind kind, F &&f)
{
    // The scratch state dies on return, so the callback must return a value, not a reference into
    // the working copy. It must also only read the archive, since the const is cast away to reuse
    // Visit.
    ArchiveEditorState scratch;
    return Visit(const_cast<ArchiveSet &>(a), scratch, kind, std::forward<F>(f));
}

// The list always holds the records and one spare after them.
template <typename Record> void FitSpare(Archive<Record> &ar)
{
    // Resizing can move the elements, so references into the list must be taken after this call. A
    // count of 2 gives 3 elements; a negative count is treated as 0 and gives 1.
    ar.List.resize(static_cast<std::size_t>(std::max<std::int16_t>(ar.Count, 0)) + 1);
}

template <typename Record> bool Designates(const Archive<Record> &ar, int position)
{
    // The count test excludes the spare; the size test protects against a count larger than the
    // list.
    return position >= 0 && position < ar.Count &&
           static_cast<std::size_t>(position) < ar.List.size();
}

// Tries 1, 2, 3 ... against the counted records, so identifiers 1, 2, 4 give 3. Zero and negative
// identifiers never match and block nothing.
template <typename Record> std::int16_t FreeId(const Archive<Record> &ar)
{
    // The counter is an int because a 16-bit one could not pass its own maximum to end the loop.
    for (int j = 1; j <= std::numeric_limits<std::int16_t>::max(); ++j) {
        bool used = false;
        for (std::int16_t i = 0; i < ar.Count && !used; ++i)
            used = ar.List[static_cast<std::size_t>(i)].Id == j;
        if (!used)
            return static_cast<std::int16_t>(j);
    }
    // Reached when the whole positive 16-bit range is taken; 0 is the unset identifier.
    return 0;
}

// Does nothing for record types without derived geometry, so that the generic lambdas can call it
// for each kind; slabs have their own specialization.
template <typename Record> void CompleteGeometry(Record &) {}
template <> void CompleteGeometry(model::SlabType &slab)
{
    model::SlabGeometryDefaults(slab);
}

} // namespace

std::int16_t ArchiveCount(const ArchiveSet &archives, ArchiveKind kind)
{
    if (kind < model::ArchiveMasonry || kind > model::ArchiveOpenings)
        return 0;
    return VisitConst(archives, kind, [](auto ar) { return ar.Count; });
}

bool DesignatesRecord(const ArchiveSet &archives, ArchiveKind kind, int position)
{
    if (kind < model::ArchiveMasonry || kind > model::ArchiveOpenings)
        return false;
    return VisitConst(archives, kind, [&](auto ar) { return Designates(ar, position); });
}

std::string RecordName(const ArchiveSet &archives, ArchiveKind kind, int position)
{
    // Also rejects kinds outside the four, which makes the Visit behind it valid.
    if (!DesignatesRecord(archives, kind, position))
        return {};
    return VisitConst(archives, kind,
                      [&](auto ar) { return ar.List[static_cast<std::size_t>(position)].Name; });
}

std::int16_t RecordId(const ArchiveSet &archives, ArchiveKind kind, int position)
{
    if (!DesignatesRecord(archives, kind, position))
        return 0;
    return VisitConst(archives, kind,
                      [&](auto ar) { return ar.List[static_cast<std::size_t>(position)].Id; });
}

std::string ArchiveName(const std::string &typed)
{
    std::string name = typed;
    for (char &c : name) {
        // Characters are replaced one for one, so the length stays the same and a second pass
        // changes nothing: "a,b" becomes "a_b" and stays so.
        if (c == ',')
            c = '_';
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    }
    return name;
}

// Reserves nothing: repeated calls give the same number until a record carries it.
std::int16_t SetID(const ArchiveSet &archives, ArchiveKind kind)
{
    if (kind < model::ArchiveMasonry || kind > model::ArchiveOpenings)
        return 0;
    return VisitConst(archives, kind, [](auto ar) { return FreeId(ar); });
}

void CheckID(ArchiveSet &archives, ArchiveKind kind)
{
    if (kind < model::ArchiveMasonry || kind > model::ArchiveOpenings)
        return;
    ArchiveEditorState scratch;
    Visit(archives, scratch, kind, [](auto ar) {
        // Going backwards lets the earliest holder keep its number. Identifiers 1, 2, 2, 0 become
        // 1, 2, 4, 3: the last record takes 3, then the third finds its 2 repeated and takes 4,
        // after which the second is unique.
        for (int j = ar.Count - 1; j >= 0; --j) {
            auto &rj = ar.List[static_cast<std::size_t>(j)];
            for (int i = ar.Count - 1; i >= 0; --i) {
                // The test reads the identifier afresh on each pass, so once a free number is
                // assigned the remaining comparisons find no repeat.
                if (rj.Id == 0 || (i != j && ar.List[static_cast<std::size_t>(i)].Id == rj.Id))
                    rj.Id = FreeId(ar);
            }
            CompleteGeometry(rj);
        }
    });
}

void OpenArchiveEditor(ArchiveEditorState &state, const ArchiveSet &archives, ArchiveKind kind)
{
    state.RecordMode = 1;
    state.ClipboardIndex = -1;
    LoadRecord(state, archives, kind);
}

void LoadRecord(ArchiveEditorState &state, const ArchiveSet &archives, ArchiveKind kind)
{
    if (!DesignatesRecord(archives, kind, state.RecordIndex))
        return;
    // The const is cast away to reach Visit; the lambda writes just the working copy, which
    // belongs to the state.
    Visit(const_cast<ArchiveSet &>(archives), state, kind,
          [&](auto ar) { ar.WorkingCopy = ar.List[static_cast<std::size_t>(state.RecordIndex)]; });
}

void SelectRecord(ArchiveEditorState &state, const ArchiveSet &archives, ArchiveKind kind,
                  int position)
{
    // Clamping to -1 and the count keeps the root and the closing node selectable. LoadRecord
    // ignores both, so the working copy then still holds the record loaded before.
    state.RecordIndex = static_cast<std::int16_t>(
        std::clamp(position, -1, static_cast<int>(ArchiveCount(archives, kind))));
    LoadRecord(state, archives, kind);
}

bool AddRecord(ArchiveEditorState &state, ArchiveSet &archives, ArchiveKind kind)
{
    if (kind < model::ArchiveMasonry || kind > model::ArchiveOpenings)
        return false;
    const bool added = Visit(archives, state, kind, [&](auto ar) {
        if (ar.Count >= kMaxRecords)
            return false;
        // The count must grow first, because FitSpare sizes the list from it. The former spare
        // becomes the new record and a fresh spare follows it.
        ++ar.Count;
        FitSpare(ar);
        auto &record = ar.List[static_cast<std::size_t>(ar.Count - 1)];
        record = ar.Default();
        record.Id = FreeId(ar);
        CompleteGeometry(record);
        state.RecordIndex = static_cast<std::int16_t>(ar.Count - 1);
        return true;
    });
    // Runs after a refusal too, so the current record is reloaded and unapplied edits in the
    // working copy are dropped.
    LoadRecord(state, archives, kind);
    return added;
}

void DeleteRecord(ArchiveEditorState &state, ArchiveSet &archives, ArchiveKind kind)
{
    if (!DesignatesRecord(archives, kind, state.RecordIndex))
        return;
    Visit(archives, state, kind, [&](auto ar) {
        if (ar.Count <= 1) {
            // The list is cut to one record and its spare before the default overwrites the
            // record, so the count stays at 1.
            ar.Count = 1;
            FitSpare(ar);
            ar.List[0] = ar.Default();
        } else {
            // Erasing shifts the later records and the spare down by one, so positions after the
            // deleted record change while identifiers do not.
            ar.List.erase(ar.List.begin() + state.RecordIndex);
            --ar.Count;
            FitSpare(ar);
        }
    });
    state.RecordIndex = 0;
    LoadRecord(state, archives, kind);
}

void CopyRecord(ArchiveEditorState &state)
{
    state.ClipboardIndex = state.RecordIndex;
}

void PasteRecord(ArchiveEditorState &state, ArchiveSet &archives, ArchiveKind kind)
{
    if (state.ClipboardIndex < 0)
        return;
    if (DesignatesRecord(archives, kind, state.RecordIndex) &&
        DesignatesRecord(archives, kind, state.ClipboardIndex)) {
        Visit(archives, state, kind, [&](auto ar) {
            auto &target = ar.List[static_cast<std::size_t>(state.RecordIndex)];
            // The assignment below replaces the whole record, so the identifier is saved and put
            // back; otherwise the target would carry the source's number and the model's links to
            // it would break.
            const std::int16_t id = target.Id;
            target = ar.List[static_cast<std::size_t>(state.ClipboardIndex)];
            target.Id = id;
        });
    }
    // Cleared even when nothing was pasted, so a further paste needs a new copy.
    state.ClipboardIndex = -1;
    LoadRecord(state, archives, kind);
}

void ApplyRecord(ArchiveEditorState &state, ArchiveSet &archives, ArchiveKind kind,
                 const std::string *typedName)
{
    if (!DesignatesRecord(archives, kind, state.RecordIndex))
        return;
    Visit(archives, state, kind, [&](auto ar) {
        if (typedName != nullptr && kind != model::ArchiveTies)
            ar.WorkingCopy.Name = ArchiveName(*typedName);
        // Covers names that did not come through typedName, such as those of tie types, so that a
        // comma or line break does not reach the list.
        ar.WorkingCopy.Name = ArchiveName(ar.WorkingCopy.Name);
        // Copies the identifier as well, so the working copy must have been loaded from this same
        // position.
        ar.List[static_cast<std::size_t>(state.RecordIndex)] = ar.WorkingCopy;
    });
}

std::string NameFromNodeText(const std::string &nodeText, int recordNumber)
{
    if (nodeText.empty() || nodeText.front() != '[')
        return nodeText;
    // The prefix is measured, not compared. With record number 12, "[12] - Pietra" loses 7
    // characters and leaves "Pietra"; a text no longer than the prefix gives an empty name.
    const std::size_t prefix = ("[" + std::to_string(recordNumber) + "] - ").size();
    return prefix >= nodeText.size() ? std::string() : nodeText.substr(prefix);
}

void RenameRecord(ArchiveEditorState &state, ArchiveSet &archives, ArchiveKind kind, int position,
                  const std::string &nodeText)
{
    if (!DesignatesRecord(archives, kind, position))
        return;
    // Loading first is essential: ApplyRecord writes the whole working copy, which must hold this
    // record's other fields and identifier. Unapplied edits to another record of the kind are lost
    // here.
    SelectRecord(state, archives, kind, position);
    const std::string name = ArchiveName(NameFromNodeText(nodeText, position + 1));
    // Set here because ApplyRecord ignores typedName for tie types; without it a renamed tie would
    // keep its old name.
    Visit(archives, state, kind, [&](auto ar) { ar.WorkingCopy.Name = name; });
    ApplyRecord(state, archives, kind, &name);
}

void RelinkModelToArchives(model::WallModel &wall, ArchiveSet &archives,
                           const model::Session &session, model::UserDialogs &dialogs)
{
    model::RefreshMasonry(wall, archives, session, dialogs);
    model::RelinkArchives(wall, archives);
    model::UpdateSlabLoads(archives);
}

void CloseArchiveEditor(ArchiveEditorState &state, model::WallModel &wall, ArchiveSet &archives,
                        const model::Session &session, model::UserDialogs &dialogs)
{
    RelinkModelToArchives(wall, archives, session, dialogs);
    for (ArchiveKind kind :
         {model::ArchiveMasonry, model::ArchiveTies, model::ArchiveSlabs, model::ArchiveOpenings})
        CheckID(archives, kind);
    state.RecordIndex = 0;
}

namespace
{

// The record at a position of the list, or nullptr past its end (the spare
// after the records included).
template <typename Record> const Record *ElementAt(const Archive<Record> &ar, int position)
{
    // Tests the list size rather than the count, so unlike Designates it also reaches the spare.
    if (position < 0 || static_cast<std::size_t>(position) >= ar.List.size())
        return nullptr;
    return &ar.List[static_cast<std::size_t>(position)];
}

template <typename Record> void LoadPosition(Archive<Record> &ar, int position)
{
    // Without an element at the position the working copy keeps its contents.
    if (const Record *r = ElementAt(ar, position))
        ar.WorkingCopy = *r;
}

// The fields the single-record editor's grid edits, from the working copy.
void WriteEdited(model::MasonryMaterial &target, const model::MasonryMaterial &m)
{
    // None of the four WriteEdited overloads copies the identifier, so a record written over keeps
    // the number the model refers to.
    target.Name = m.Name;
    target.MasonryType = m.MasonryType;
    target.FMin = m.FMin;
    target.FMax = m.FMax;
    target.Tau0Min = m.Tau0Min;
    target.Tau0Max = m.Tau0Max;
    target.EMin = m.EMin;
    target.EMax = m.EMax;
    target.GMin = m.GMin;
    target.GMax = m.GMax;
    target.UnitWeight = m.UnitWeight;
    target.Improvements = m.Improvements;
    target.CorrectionFactor = m.CorrectionFactor;
    // The level indexes ConfidenceFactors on the next line, so it is clamped to the table first.
    // Later lines read the clamped value in target, not the one in the working copy.
    target.KnowledgeLevel = std::clamp<std::int16_t>(
        m.KnowledgeLevel, 0, static_cast<std::int16_t>(model::ConfidenceFactors.size() - 1));
    target.ConfidenceFactor =
        model::ConfidenceFactors[static_cast<std::size_t>(target.KnowledgeLevel)];
    target.MaterialCategory = m.MaterialCategory;
    target.ExecutionClass = m.ExecutionClass;
    target.GammaM = std::max(m.GammaM, 2.0f);
    // NTC 2018 Circolare §C8.5.4.1: LC1 takes the minimum of the ranges,
    // LC2 and LC3 their means.
    const bool lc1 = target.KnowledgeLevel == 0;
    // With a range of 2 to 3, level 0 uses 2 and the higher levels use 2.5. Tau0 follows the same
    // rule.
    target.FmUsed = lc1 ? m.FMin : (m.FMin + m.FMax) / 2.0f;
    target.Tau0Used = lc1 ? m.Tau0Min : (m.Tau0Min + m.Tau0Max) / 2.0f;
}

void WriteEdited(model::TieType &target, const model::TieType &t)
{
    target.Name = t.Name;
    target.TieKind = t.TieKind;
    target.Pretension = t.Pretension;
    target.Diameter = t.Diameter;
    target.Length = t.Length;
    target.PlateHeight = t.PlateHeight;
    target.PlateBase = t.PlateBase;
    target.PlateThickness = t.PlateThickness;
    target.SteelStrength = t.SteelStrength;
    target.UltimateStrain = t.UltimateStrain;
    target.SteelModulus = t.SteelModulus;
    target.OnlyChainRupture = t.OnlyChainRupture;
}

void WriteEdited(model::SlabType &target, const model::SlabType &s)
{
    target.Name = s.Name;
    target.G1k = s.G1k;
    target.G2k = s.G2k;
    target.Qk = s.Qk;
    target.UseCategory = s.UseCategory;
    target.Psi2 = s.Psi2;
    // Recomputed from the inputs instead of copied, so it cannot lag behind an edit: 3 + 2 + 0.3 *
    // 2 gives 5.6.
    target.QuasiPermanentLoad = s.G1k + s.G2k + s.Psi2 * s.Qk;
}

void WriteEdited(model::OpeningType &target, const model::OpeningType &o)
{
    target.Name = o.Name;
    target.Kind = o.Kind;
    target.Width = o.Width;
    target.Height = o.Height;
    target.SillHeight = o.SillHeight;
}

template <typename Record> bool IdInUse(const Archive<Record> &ar, std::int16_t id)
{
    for (std::int16_t i = 0; i < ar.Count; ++i)
        if (ar.List[static_cast<std::size_t>(i)].Id == id)
            return true;
    return false;
}

} // namespace

void OpenSingleRecordEditor(ArchiveEditorState &state, const ArchiveSet &archives, ArchiveKind kind)
{
    // The identifier is worked out before RecordIndex is cleared below, because edit mode derives
    // it from the old position: position 2 looks for identifier 3.
    std::int16_t id = 0;
    if (state.RecordMode == 0)
        id = ArchiveCount(archives, kind);
    else if (state.RecordMode == 1)
        id = static_cast<std::int16_t>(state.RecordIndex + 1);
    state.RecordIndex = 0;
    if (kind < model::ArchiveMasonry || kind > model::ArchiveOpenings)
        return;
    state.RecordIndex = model::IndexOfArchiveId(archives, kind, id);
    Visit(const_cast<ArchiveSet &>(archives), state, kind,
          [&](auto ar) { LoadPosition(ar, state.RecordIndex); });
}

void PickReferenceRecord(ArchiveEditorState &state, const ArchiveSet &archives, ArchiveKind kind,
                         std::int16_t id)
{
    if (kind < model::ArchiveMasonry || kind > model::ArchiveOpenings)
        return;
    // The working copy now carries the reference record's identifier too, but StoreSingleRecord
    // does not use it: it keeps the target's own or assigns a new one.
    const std::int16_t position = model::IndexOfArchiveId(archives, kind, id);
    Visit(const_cast<ArchiveSet &>(archives), state, kind,
          [&](auto ar) { LoadPosition(ar, position); });
}

int StoreSingleRecord(ArchiveEditorState &state, ArchiveSet &archives, ArchiveKind kind,
                      const std::string &typedName)
{
    if (kind < model::ArchiveMasonry || kind > model::ArchiveOpenings)
        return -1;
    return Visit(archives, state, kind, [&](auto ar) {
        ar.WorkingCopy.Name = ArchiveName(typedName);
        if (state.RecordMode != 0 && Designates(ar, state.RecordIndex)) {
            WriteEdited(ar.List[static_cast<std::size_t>(state.RecordIndex)], ar.WorkingCopy);
            // The cast makes the returns of this lambda agree on int; a bare 16-bit value would
            // conflict with the -1 below.
            return static_cast<int>(state.RecordIndex);
        }
        if (ar.Count >= kMaxRecords)
            return -1;
        const int position = std::max<std::int16_t>(ar.Count, 0);
        // The record before it plus 1, as identifiers usually run; never one
        // already in use, or the model would be relinked to the other record.
        std::int16_t id = 0;
        // Identifiers 1, 2, 7 give 8, while 1, 8, 7 find 8 taken and fall back to the free number
        // 2. A preceding -1 is refused since adding 1 would give the unset 0, and the 16-bit
        // maximum since it would overflow. In an empty archive position - 1 is -1 and ElementAt
        // returns null.
        if (const auto *before = ElementAt(ar, position - 1);
            before != nullptr && before->Id > 0 &&
            before->Id < std::numeric_limits<std::int16_t>::max() &&
            !IdInUse(ar, static_cast<std::int16_t>(before->Id + 1)))
            id = static_cast<std::int16_t>(before->Id + 1);
        else
            id = FreeId(ar);
        // The identifier was chosen before the count grows, so the scans above did not look at the
        // spare that becomes this record.
        ar.Count = static_cast<std::int16_t>(position + 1);
        FitSpare(ar);
        auto &target = ar.List[static_cast<std::size_t>(position)];
        // The full copy supplies the fields the editor does not edit; WriteEdited then sets the
        // limited and derived ones, such as the strengths used or the quasi-permanent load. The
        // identifier comes last because the copy brought the working copy's own.
        target = ar.WorkingCopy;
        WriteEdited(target, ar.WorkingCopy);
        target.Id = id;
        return position;
    });
}

std::string ArchiveFullText(const std::string &language)
{
    // The number comes from the same constant as kMaxRecords, so the message matches the limit
    // applied. Languages other than "ENG" get the Italian text.
    const std::string most = std::to_string(model::MaxArchiveCount);
    return language == "ENG" ? "The archive already holds " + most +
                                   " records, the most a project holds: no record was added."
                             : "L'archivio contiene gia' " + most +
                                   " record, il massimo per un progetto: nessun record aggiunto.";
}

} // namespace archives
