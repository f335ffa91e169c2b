#pragma once
// The commands of the archive editor on the four element archives: the
// current record and its working copy, Add, Delete, Copy, Paste, Apply,
// renaming, the identifier rules and what closing the editor does to the
// model.
//
// Inside the editor records are found by position; the model finds them by
// identifier. Identifiers are positive and unique within an archive, 0 means
// unset and -1 marks a default record not yet numbered. A position
// designates a record only when 0 <= position < count: -1 (the tree's root)
// and count (its closing node) designate none, and then Delete, Paste, Apply
// and a rename leave the archive as it is.

#include "model/ModelState.h"
#include "model/Session.h"

#include <cstdint>
#include <string>

namespace model
{
class UserDialogs;
}

namespace archives
{

using model::ArchiveKind;

// The editor's process-wide state, shared with the record description and
// the single-record editor.
struct ArchiveEditorState {
    std::int16_t RecordIndex = 0;     // the current record's position
    std::int16_t ClipboardIndex = -1; // the position Copy remembered, -1 none
    std::int16_t RecordMode = 0;      // single-record editor: 0 appends, else overwrites
    model::MasonryMaterial MasonryWorkingCopy;
    model::TieType TieTypeWorkingCopy;
    model::SlabType SlabWorkingCopy;
    model::OpeningType OpeningWorkingCopy;
};

// Count of the kind's archive (0 for ArchiveNone).
std::int16_t ArchiveCount(const model::ArchiveSet &archives, ArchiveKind kind);
bool DesignatesRecord(const model::ArchiveSet &archives, ArchiveKind kind, int position);
// Name and identifier of the record at a position (empty, 0 outside).
std::string RecordName(const model::ArchiveSet &archives, ArchiveKind kind, int position);
std::int16_t RecordId(const model::ArchiveSet &archives, ArchiveKind kind, int position);

// A name as the archives store it: every "," becomes "_" (the archive files
// separate items by commas) and every line break or other control
// character a blank (a name is one item on one line).
std::string ArchiveName(const std::string &typed);

// The smallest positive identifier that no record of the kind carries.
std::int16_t SetID(const model::ArchiveSet &archives, ArchiveKind kind);

// Gives SetID to every record whose identifier is 0 or repeated, from the
// last record to the first, so of records sharing an identifier the one
// nearest the start keeps it; slab records are completed with the default
// joist geometry. Negative identifiers stay unless repeated.
void CheckID(model::ArchiveSet &archives, ArchiveKind kind);

// The editor opens: RecordMode 1, nothing remembered, the current record
// loaded into the working copy.
void OpenArchiveEditor(ArchiveEditorState &state, const model::ArchiveSet &archives,
                       ArchiveKind kind);

// Copies the current record, identifier included, into the kind's working
// copy; a position that designates no record leaves the copy as it is.
void LoadRecord(ArchiveEditorState &state, const model::ArchiveSet &archives, ArchiveKind kind);

// Makes position current and loads it (a tree click or the counter).
void SelectRecord(ArchiveEditorState &state, const model::ArchiveSet &archives, ArchiveKind kind,
                  int position);

// Appends the kind's default record with identifier SetID and makes it
// current (slabs get the default joist geometry). Refused (false) when the
// archive holds model::MaxArchiveCount records; ArchiveFullText says so.
bool AddRecord(ArchiveEditorState &state, model::ArchiveSet &archives, ArchiveKind kind);

// Removes the current record without asking; an archive never becomes
// empty (the last record is replaced by the default one, identifier -1).
// The first record becomes current.
void DeleteRecord(ArchiveEditorState &state, model::ArchiveSet &archives, ArchiveKind kind);

// Remembers the current position.
void CopyRecord(ArchiveEditorState &state);

// Copies the record at the remembered position over the current one, which
// keeps its own identifier; one Copy serves one Paste. A remembered
// position that no longer designates a record pastes nothing.
void PasteRecord(ArchiveEditorState &state, model::ArchiveSet &archives, ArchiveKind kind);

// Writes the working copy, identifier included, over the current record.
// typedName: the text of the grid's name row (masonry, slabs, openings),
// stored through ArchiveName; tie types keep the working copy's name.
void ApplyRecord(ArchiveEditorState &state, model::ArchiveSet &archives, ArchiveKind kind,
                 const std::string *typedName);

// The new name of a tree node's text: without the prefix "[n] - " of the
// record number n when the text begins with "[", the whole text otherwise.
std::string NameFromNodeText(const std::string &nodeText, int recordNumber);

// A rename in the tree: the record at position becomes current, is loaded,
// takes the new name (through ArchiveName) and is applied at once.
void RenameRecord(ArchiveEditorState &state, model::ArchiveSet &archives, ArchiveKind kind,
                  int position, const std::string &nodeText);

// The model brought up to date with the archives: the panels' masonry data
// refreshed, every panel, opening and tie relinked by identifier, the
// quasi-permanent slab loads recomputed.
void RelinkModelToArchives(model::WallModel &wall, model::ArchiveSet &archives,
                           const model::Session &session, model::UserDialogs &dialogs);

// What closing the editor does: the model relinked (RelinkModelToArchives),
// the identifiers of all four archives made unique, and position 0 current
// again. The model is relinked by the identifiers as they stand before they
// are made unique.
void CloseArchiveEditor(ArchiveEditorState &state, model::WallModel &wall,
                        model::ArchiveSet &archives, const model::Session &session,
                        model::UserDialogs &dialogs);

// --- The single-record editor: one record of the kind edited alone, started
// from any record of the archive, then written over the record it opened on
// (RecordMode other than 0) or appended (RecordMode 0).

// Picks the record the editor opens on by identifier: in new-record mode
// the identifier equal to the archive's count, in edit mode (RecordMode 1)
// RecordIndex + 1, otherwise 0; RecordIndex becomes the position of the first
// record carrying it (0 when none does) and that record is loaded into the
// working copy. With identifiers 1, 2, 3 ... in archive order, edit mode
// opens on the current record and new-record mode on the last one. A kind
// outside the four sets RecordIndex 0 and loads nothing.
void OpenSingleRecordEditor(ArchiveEditorState &state, const model::ArchiveSet &archives,
                            ArchiveKind kind);

// The reference choice: the working copy becomes a copy of the first record
// with this identifier (the first record when none has it); RecordIndex stays.
void PickReferenceRecord(ArchiveEditorState &state, const model::ArchiveSet &archives,
                         ArchiveKind kind, std::int16_t id);

// Ok: writes the working copy's edited fields, with typedName (through
// ArchiveName) as the name, over the record at RecordIndex in edit mode, or
// as a new record after the last in new-record mode (RecordMode 0) or when
// RecordIndex designates no record. Written: masonry every field the grid
// shows, γM at least 2.0, the confidence factor of the knowledge level and
// the strengths used (FMin, Tau0Min at LC1, the means above); tie-rod types
// all but the rigid-plate flag, ribs and plate steel; slabs the loads, the
// use category and the quasi-permanent load, not the slab kind or build-up;
// openings all. A record written over keeps its identifier and the fields
// not written; a new one takes the fields not written from the working copy
// and the identifier of the record before it plus 1, or SetID when that one
// is taken or there is no record before it, so no identifier repeats.
// Returns the position written, -1 when nothing was (no such kind, archive
// full). The model is not relinked here.
int StoreSingleRecord(ArchiveEditorState &state, model::ArchiveSet &archives, ArchiveKind kind,
                      const std::string &typedName);

// The message shown when a record cannot be added because the archive is
// full, in "ENG" or Italian.
std::string ArchiveFullText(const std::string &language);

} // namespace archives
