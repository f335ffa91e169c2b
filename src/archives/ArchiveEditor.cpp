#include "archives/ArchiveEditor.h"

#include "model/ArchiveLinks.h"
#include "model/ArchiveRecords.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace archives
{

namespace
{

using model::ArchiveSet;

constexpr std::int16_t kMaxRecords = std::numeric_limits<std::int16_t>::max() - 1;

// One archive seen through the same handles whatever its record type.
template <typename Record> struct Archive {
    std::vector<Record> &List;
    std::int16_t &Count;
    Record &WorkingCopy;
    Record (*Default)();
};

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
    ArchiveEditorState scratch;
    return Visit(const_cast<ArchiveSet &>(a), scratch, kind, std::forward<F>(f));
}

// The list always holds the records and one spare after them.
template <typename Record> void FitSpare(Archive<Record> &ar)
{
    ar.List.resize(static_cast<std::size_t>(std::max<std::int16_t>(ar.Count, 0)) + 1);
}

template <typename Record> bool Designates(const Archive<Record> &ar, int position)
{
    return position >= 0 && position < ar.Count &&
           static_cast<std::size_t>(position) < ar.List.size();
}

template <typename Record> std::int16_t FreeId(const Archive<Record> &ar)
{
    for (int j = 1; j <= std::numeric_limits<std::int16_t>::max(); ++j) {
        bool used = false;
        for (std::int16_t i = 0; i < ar.Count && !used; ++i)
            used = ar.List[static_cast<std::size_t>(i)].Id == j;
        if (!used)
            return static_cast<std::int16_t>(j);
    }
    return 0;
}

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
        if (c == ',')
            c = '_';
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    }
    return name;
}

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
        for (int j = ar.Count - 1; j >= 0; --j) {
            auto &rj = ar.List[static_cast<std::size_t>(j)];
            for (int i = ar.Count - 1; i >= 0; --i) {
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
    Visit(const_cast<ArchiveSet &>(archives), state, kind,
          [&](auto ar) { ar.WorkingCopy = ar.List[static_cast<std::size_t>(state.RecordIndex)]; });
}

void SelectRecord(ArchiveEditorState &state, const ArchiveSet &archives, ArchiveKind kind,
                  int position)
{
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
        ++ar.Count;
        FitSpare(ar);
        auto &record = ar.List[static_cast<std::size_t>(ar.Count - 1)];
        record = ar.Default();
        record.Id = FreeId(ar);
        CompleteGeometry(record);
        state.RecordIndex = static_cast<std::int16_t>(ar.Count - 1);
        return true;
    });
    LoadRecord(state, archives, kind);
    return added;
}

void DeleteRecord(ArchiveEditorState &state, ArchiveSet &archives, ArchiveKind kind)
{
    if (!DesignatesRecord(archives, kind, state.RecordIndex))
        return;
    Visit(archives, state, kind, [&](auto ar) {
        if (ar.Count <= 1) {
            ar.Count = 1;
            FitSpare(ar);
            ar.List[0] = ar.Default();
        } else {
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
            const std::int16_t id = target.Id;
            target = ar.List[static_cast<std::size_t>(state.ClipboardIndex)];
            target.Id = id;
        });
    }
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
        ar.WorkingCopy.Name = ArchiveName(ar.WorkingCopy.Name);
        ar.List[static_cast<std::size_t>(state.RecordIndex)] = ar.WorkingCopy;
    });
}

std::string NameFromNodeText(const std::string &nodeText, int recordNumber)
{
    if (nodeText.empty() || nodeText.front() != '[')
        return nodeText;
    const std::size_t prefix = ("[" + std::to_string(recordNumber) + "] - ").size();
    return prefix >= nodeText.size() ? std::string() : nodeText.substr(prefix);
}

void RenameRecord(ArchiveEditorState &state, ArchiveSet &archives, ArchiveKind kind, int position,
                  const std::string &nodeText)
{
    if (!DesignatesRecord(archives, kind, position))
        return;
    SelectRecord(state, archives, kind, position);
    const std::string name = ArchiveName(NameFromNodeText(nodeText, position + 1));
    Visit(archives, state, kind, [&](auto ar) { ar.WorkingCopy.Name = name; });
    ApplyRecord(state, archives, kind, &name);
}

void CloseArchiveEditor(ArchiveEditorState &state, model::WallModel &wall, ArchiveSet &archives,
                        const model::Session &session, model::UserDialogs &dialogs)
{
    model::RefreshMasonry(wall, archives, session, dialogs);
    model::RelinkArchives(wall, archives);
    model::UpdateSlabLoads(archives);
    for (ArchiveKind kind :
         {model::ArchiveMasonry, model::ArchiveTies, model::ArchiveSlabs, model::ArchiveOpenings})
        CheckID(archives, kind);
    state.RecordIndex = 0;
}

} // namespace archives
