#pragma once
// The four element archives read from their text files in
// <program folder>/Data/recordQVX/: "recordslab", "recordwdoor",
// "recordtrussb", and "recordmas" (NTC 2008) or "recordmas2018" (any other
// code edition).
//
// A file is Windows-1252 text read as items separated by commas or line
// ends; a text item may be enclosed in double quotes. The first item is a
// heading; then each record is its name followed by its numbers ("." as
// decimal separator). Records take Id = their 1-based position.
//
// Bad input: a missing file shows "Archivio non e' stato trovato" and its
// archive holds the archive's default record alone; so does a path that is
// no regular file (a folder, a named pipe: never opened) or a file that
// cannot be read, with a warning that says which. A record with too few
// items, an item that is not a number, or a code out of its range (use
// category, tie kind, typology, improvement flag, knowledge level, material
// category, execution class) is skipped; the skipped records of a file are
// listed in one warning, and reading goes on with the next line. A file
// that holds no record is told too. The archives are read again by New, by
// every Open and by the DXF import: each of these messages is shown once in
// a run (UserDialogs::MessageOnce), not at every reading.

#include "model/ModelState.h"
#include "model/Session.h"

#include <string>
#include <vector>

namespace model
{

class UserDialogs;

// "<ProgramFolder>/Data/recordQVX/"
std::string ArchiveFolder(const Session &session);

// The masonry file of a code edition: "recordmas" for "NTC08",
// "recordmas2018" otherwise.
const char *MasonryArchiveFile(const std::string &codeEdition);

// A record skipped while reading an archive file.
enum class ArchiveFault {
    TooFewItems,   // record cut short by the next line or the end of the file
    TooManyItems,  // items left over on a line after a record
    NotANumber,    // Item is not a number, or not a whole number where one is due
    OutOfRange,    // Item is a code outside its range
    TooManyRecords // more than MaxArchiveCount records: the rest is not read
};

struct ArchiveProblem {
    int Line = 0; // 1-based line where the record begins
    ArchiveFault Fault = ArchiveFault::NotANumber;
    std::string Item; // the offending item, when there is one
};

// One line of the warning that lists skipped records, in "ITA" or "ENG".
std::string ArchiveProblemText(const ArchiveProblem &problem, const std::string &language);

// Empties and reloads all four archives from the files of session's program
// folder; the masonry records are completed by the rules of
// session.CodeEdition. Messages in session.UiLanguage.
void LoadArchives(ArchiveSet &archives, const Session &session, UserDialogs &dialogs);

// Reloads only the masonry archive for the current code edition (after the
// user switched edition); the panels' masonry copies are not touched.
void ReloadMasonryArchive(ArchiveSet &archives, const Session &session, UserDialogs &dialogs);

// Parsers of the file texts (UTF-8), for the loaders and for tests. Each
// returns the records in file order, Ids from 1, completed, and appends
// the skipped records to `problems`.
std::vector<SlabType> ParseSlabArchive(const std::string &text,
                                       std::vector<ArchiveProblem> &problems);
std::vector<OpeningType> ParseOpeningArchive(const std::string &text,
                                             std::vector<ArchiveProblem> &problems);
std::vector<TieType> ParseTieArchive(const std::string &text,
                                     std::vector<ArchiveProblem> &problems);
std::vector<MasonryMaterial> ParseMasonryArchive(const std::string &text,
                                                 const std::string &codeEdition,
                                                 std::vector<ArchiveProblem> &problems);

// Derived fields of a masonry record loaded from file or edited:
// CorrectionFactor by the edition's rule, ConfidenceFactor, GammaM (reduced
// by GammaMReduction %, never below 2.0), FMean, Tau0Mean, FmUsed and
// Tau0Used (the minimum at LC1, the mean otherwise). KnowledgeLevel,
// MaterialCategory and ExecutionClass outside their tables count as 0.
void CompleteMasonry(MasonryMaterial &m, const std::string &codeEdition);

// QuasiPermanentLoad = Psi2 Qk + G2k + G1k, SlabKind 0, default joist geometry.
void CompleteSlab(SlabType &s);

} // namespace model
