/*
 * Loads the slab, opening, tie and masonry archives from text files into an ArchiveSet. For each
 * one ReadArchiveFile fetches the bytes, converts them to UTF-8 and calls a parser; the parser has
 * ReadRecords check the items against a layout and then copies the values by position into typed
 * records. Faulty records are skipped and listed in a message, while a file that is missing or
 * cannot be read is replaced by one default record. Each stored list ends with a spare entry that
 * its count leaves out.
 */
#include "model/ArchiveFiles.h"

#include "model/ArchiveRecords.h"
#include "model/CodeTables.h"
#include "model/Format.h"
#include "model/ModelLimits.h"
#include "model/RegularFile.h"
#include "model/TextCodec.h"
#include "model/UserDialogs.h"
#include "texts/FileTexts.h"

#include <cmath>
#include <limits>

namespace model
{
namespace
{

// One value with its quotes removed. Line counts from 1, and LineStart marks the first item of a
// line, which is where ReadRecords can pick up again after a fault.
struct Item {
    std::string Text;
    int Line = 0;
    bool LineStart = false;
};

bool IsSpace(char c)
{
    return c == ' ' || c == '\t';
}

// Items separated by commas or line ends; blanks before an item skipped;
// a quoted item keeps commas and blanks; an unquoted one loses its
// trailing blanks. A comma right before a line end ends the item list of
// that line; blank lines hold no item.
std::vector<Item> SplitItems(const std::string &text)
{
    // For example, the line "Solaio, tipo A", 2 , 3.5, gives three items: Solaio, tipo A without
    // its quotes, then 2, then 3.5. Two commas in a row give an empty item between them, so later
    // values keep their position.
    std::vector<Item> items;
    int lineNo = 0;
    for (const std::string &line : SplitLines(text)) {
        ++lineNo;
        std::size_t i = 0;
        bool first = true;
        while (true) {
            while (i < line.size() && IsSpace(line[i]))
                ++i;
            // Also ends the line after a closing comma, when nothing but blanks is left, so no
            // empty item is added there.
            if (i >= line.size())
                break;
            Item item;
            item.Line = lineNo;
            item.LineStart = first;
            first = false;
            if (line[i] == '"') {
                const auto close = line.find('"', i + 1);
                // A quote that is never closed takes the rest of its line and does not run on into
                // the next one.
                const auto end = close == std::string::npos ? line.size() : close;
                item.Text = line.substr(i + 1, end - i - 1);
                // Whatever stands between the closing quote and the next comma is dropped.
                const auto comma = line.find(',', end);
                i = comma == std::string::npos ? line.size() : comma + 1;
            } else {
                const auto comma = line.find(',', i);
                const auto end = comma == std::string::npos ? line.size() : comma;
                auto last = end;
                while (last > i && IsSpace(line[last - 1]))
                    --last;
                item.Text = line.substr(i, last - i);
                i = comma == std::string::npos ? line.size() : comma + 1;
            }
            items.push_back(std::move(item));
        }
    }
    return items;
}

// One number item of a record layout: an integer code within [Min, Max],
// or a real.
struct Field {
    // Min and Max count only when Integer is set. Their defaults are the 16-bit limits, so a code
    // accepted with them fits the int16_t it is later stored in.
    bool Integer = false;
    int Min = std::numeric_limits<std::int16_t>::min();
    int Max = std::numeric_limits<std::int16_t>::max();
};

constexpr Field Real{};
constexpr Field Int(int min, int max)
{
    return Field{true, min, max};
}
constexpr Field AnyInt = Field{true};

// Values[k] answers to layout[k]. The name is kept apart, so index 0 is the first number after it.
struct RawRecord {
    std::string Name;
    std::vector<double> Values;
};

// Reads the records of `layout` after the heading. A faulty record is
// skipped: when its fault is the first item of a later line, the record was
// cut short and reading restarts at that line; otherwise at the next line.
std::vector<RawRecord> ReadRecords(const std::string &text, const std::vector<Field> &layout,
                                   std::vector<ArchiveProblem> &problems)
{
    std::vector<RawRecord> records;
    const std::vector<Item> items = SplitItems(text);
    // One more than the layout, for the name: a slab has 5 numbers and so takes 6 items.
    const std::size_t size = layout.size() + 1;
    // The heading has to be a single item, so one that contains a comma must be quoted. An empty
    // text has no items and the loop does not start.
    std::size_t pos = 1; // item 0 is the heading
    while (pos < items.size()) {
        const Item &start = items[pos];
        // Tested only while items remain, so an archive with exactly MaxArchiveCount records gives
        // no problem.
        if (records.size() >= static_cast<std::size_t>(MaxArchiveCount)) {
            problems.push_back({start.Line, ArchiveFault::TooManyRecords, {}});
            break;
        }
        // Too few items are left for a whole record, so the remainder is reported once and reading
        // ends.
        if (items.size() - pos < size) {
            problems.push_back({start.Line, ArchiveFault::TooFewItems, {}});
            break;
        }
        RawRecord rec;
        rec.Name = start.Text;
        // Zero can mean "no fault" because item 0 is the heading and a record's numbers lie after
        // it.
        std::size_t bad = 0;
        ArchiveFault fault = ArchiveFault::NotANumber;
        for (std::size_t k = 0; k < layout.size(); ++k) {
            const Item &it = items[pos + 1 + k];
            double v = 0;
            // The comma test concerns quoted items, the only ones that can hold a comma. A real
            // must stay finite as a float, and a code must be whole: 1.5 for a code is reported as
            // not a number, while 3 for a code limited to 0..2 is reported as out of range below.
            if (!ParseTypedNumber(it.Text, '.', v) || it.Text.find(',') != std::string::npos ||
                !std::isfinite(NarrowToFloat(v)) || (layout[k].Integer && v != std::floor(v))) {
                bad = pos + 1 + k;
                fault = ArchiveFault::NotANumber;
                break;
            }
            if (layout[k].Integer && (v < layout[k].Min || v > layout[k].Max)) {
                bad = pos + 1 + k;
                fault = ArchiveFault::OutOfRange;
                break;
            }
            rec.Values.push_back(v);
        }
        if (bad == 0) {
            records.push_back(std::move(rec));
            pos += size;
            continue;
        }
        const Item &badItem = items[bad];
        // A slab line A,0,2,3 followed by B,0,1,1,1,1 makes the first record run into B where a
        // number is due. B starts a later line, so A is reported as too short and reading goes on
        // from B, which is then read whole.
        if (badItem.LineStart && badItem.Line > start.Line) {
            problems.push_back(
                {start.Line,
                 start.LineStart ? ArchiveFault::TooFewItems : ArchiveFault::TooManyItems,
                 {}});
            pos = bad;
            continue;
        }
        problems.push_back({start.Line, fault, badItem.Text});
        // The bad value lies inside a line, so the rest of that line is passed over. The position
        // moves forward in each branch, which is what ends the loop.
        pos = bad + 1;
        while (pos < items.size() && !items[pos].LineStart)
            ++pos;
    }
    return records;
}

// The cast relies on ReadRecords having checked the value as a whole number within the limits of
// its layout; use it only for integer fields.
std::int16_t I16(double v)
{
    return static_cast<std::int16_t>(v);
}
float F32(double v)
{
    return NarrowToFloat(v);
}

// The order of the fields is the order of the items in the file, and ParseSlabArchive reads Values
// by the same positions. Change the two together.
const std::vector<Field> &SlabLayout()
{
    static const std::vector<Field> layout = {Int(0, UseCategoryCount - 1), Real, Real, Real, Real};
    return layout;
}

// The first item is a code that may take any 16-bit value; the three reals are width, height and
// sill height.
const std::vector<Field> &OpeningLayout()
{
    static const std::vector<Field> layout = {AnyInt, Real, Real, Real};
    return layout;
}

// One code from 0 to 2 and twelve reals, which ParseTieArchive reads as Values[0] to Values[12].
const std::vector<Field> &TieLayout()
{
    static const std::vector<Field> layout = {Int(0, 2), Real, Real, Real, Real, Real, Real,
                                              Real,      Real, Real, Real, Real, Real};
    return layout;
}

// Built anew at each call because the highest masonry type depends on the edition. It has 21
// numbers: the type at 0, nine reals at 1 to 9, seven flags at 10 to 16, three codes at 17 to 19
// and the reduction at 20. ParseMasonryArchive depends on these positions.
std::vector<Field> MasonryLayout(const std::string &codeEdition)
{
    const int types = codeEdition == "NTC08" ? MasonryTypeCount2008 : MasonryTypeCount2018;
    std::vector<Field> layout = {Int(1, types)};
    for (int k = 0; k < 9; ++k)
        layout.push_back(Real);
    for (int k = 0; k < 7; ++k)
        layout.push_back(Int(0, 1));
    layout.push_back(Int(0, 2)); // KnowledgeLevel
    layout.push_back(Int(0, 2)); // MaterialCategory
    layout.push_back(Int(0, 1)); // ExecutionClass
    layout.push_back(Real);      // GammaMReduction
    return layout;
}

const char *MissingArchiveText = "Archivio non e' stato trovato";

// The first line of a message about one archive file.
std::string ArchiveLead(const char *fileName, bool english)
{
    return std::string(english ? "Archive \"" : "Archivio \"") + fileName + "\"";
}

// Why an archive file that is there could not be read: what the path is
// instead of a file, or the system's reason.
std::string UnreadArchiveText(const char *fileName, const std::string &path, const FileRead &read,
                              const std::string &language)
{
    const bool english = language == "ENG";
    const std::string lead =
        ArchiveLead(fileName, english) + (english ? " not read: " : " non letto: ");
    if (read.Status == FileReadStatus::NotAFile)
        return lead + NotAFileText(path, read.Kind, language);
    return lead + path + ": " + texts::SystemErrorText(read.Error, language);
}

// Reads one archive file. Returns false when it is missing or cannot be read
// (after its message); otherwise the records and a warning for the skipped
// ones, or for a file that holds no record at all. The archives are read
// again by New, by every Open and by the DXF import: each message is shown
// once in a run.
template <typename Parse>
bool ReadArchiveFile(const Session &session, const char *fileName, UserDialogs &dialogs,
                     Parse parse)
{
    const std::string path = ArchiveFolder(session) + fileName;
    std::string bytes;
    const FileRead read = ReadRegularFile(path, bytes);
    if (read.Status == FileReadStatus::Missing) {
        dialogs.MessageOnce(path, "Veltora", MissingArchiveText, MsgIcon::None, MsgButtons::Ok);
        return false;
    }
    if (read.Status != FileReadStatus::Read) {
        dialogs.MessageOnce(path, "Veltora",
                            UnreadArchiveText(fileName, path, read, session.UiLanguage),
                            MsgIcon::Warning, MsgButtons::Ok);
        return false;
    }
    std::vector<ArchiveProblem> problems;
    // The file holds Windows-1252 bytes. Converting before the parse means that names and quoted
    // faulty items are already UTF-8 when they reach records and messages.
    const std::size_t records = parse(Cp1252ToUtf8(bytes), problems);
    const bool english = session.UiLanguage == "ENG";
    if (!problems.empty()) {
        std::string message = ArchiveLead(fileName, english);
        message += english ? ": records skipped because not valid:"
                           : ": record ignorati perché non validi:";
        // Keeps the message to a readable length: 15 problems give 12 lines and then the dots.
        const std::size_t shown = 12;
        for (std::size_t k = 0; k < problems.size() && k < shown; ++k)
            message += "\n" + ArchiveProblemText(problems[k], session.UiLanguage);
        if (problems.size() > shown)
            message += english ? "\n..." : "\n...";
        // The warning about an empty archive is given only when no problem was listed, so a file
        // whose records are all faulty gets the list instead.
        dialogs.MessageOnce(path, "Veltora", message, MsgIcon::Warning, MsgButtons::Ok);
    } else if (records == 0) {
        dialogs.MessageOnce(path, "Veltora",
                            ArchiveLead(fileName, english) +
                                (english ? " holds no record." : " non contiene alcun record."),
                            MsgIcon::Warning, MsgButtons::Ok);
    }
    // True even when no record was accepted. The caller then stores an empty list with its spare,
    // not the default record, which is kept for files that could not be read.
    return true;
}

// Puts the parsed records in place and adds a default-constructed spare after them: 3 records give
// a count of 3 and a list of 4.
template <typename Record>
void Store(std::vector<Record> &list, std::int16_t &count, std::vector<Record> records)
{
    // Taken before the move, which leaves the source without a dependable size.
    count = static_cast<std::int16_t>(records.size());
    list = std::move(records);
    list.emplace_back(); // the spare
}

// Gives the same shape as Store for a single record: a count of 1 and a list of 2, the second
// being the spare.
template <typename Record>
void StoreDefault(std::vector<Record> &list, std::int16_t &count, const Record &record)
{
    count = 1;
    list.assign(2, Record{});
    list[0] = record;
}

// Shared by LoadArchives and ReloadMasonryArchive. The lambda fills the local records by reference
// and returns only their number, so the archive is untouched until the read has succeeded or
// failed.
void LoadMasonry(ArchiveSet &archives, const Session &session, UserDialogs &dialogs)
{
    std::vector<MasonryMaterial> records;
    const bool found =
        ReadArchiveFile(session, MasonryArchiveFile(session.CodeEdition), dialogs,
                        [&](const std::string &text, std::vector<ArchiveProblem> &problems) {
                            records = ParseMasonryArchive(text, session.CodeEdition, problems);
                            return records.size();
                        });
    if (found)
        Store(archives.MasonryArchive, archives.MasonryArchiveCount, std::move(records));
    else
        StoreDefault(archives.MasonryArchive, archives.MasonryArchiveCount, DefaultMasonry());
}

} // namespace

// Adds the slash only when it is missing. An empty program folder gives a path relative to the
// working directory.
std::string ArchiveFolder(const Session &session)
{
    std::string folder = session.ProgramFolder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder + "Data/recordQVX/";
}

// Any edition other than NTC08 takes the 2018 file, the same split that MasonryLayout uses for the
// highest type; the two must agree or valid types would be rejected.
const char *MasonryArchiveFile(const std::string &codeEdition)
{
    return codeEdition == "NTC08" ? "recordmas" : "recordmas2018";
}

// Item is quoted only for a bad number or a code out of range; ReadRecords leaves it empty for the
// other faults.
std::string ArchiveProblemText(const ArchiveProblem &p, const std::string &language)
{
    const bool english = language == "ENG";
    std::string text = (english ? "line " : "riga ") + std::to_string(p.Line) + ": ";
    switch (p.Fault) {
    case ArchiveFault::TooFewItems:
        text += english ? "too few items" : "dati mancanti";
        break;
    case ArchiveFault::TooManyItems:
        text += english ? "too many items" : "dati in eccesso";
        break;
    case ArchiveFault::NotANumber:
        text += (english ? "not a number \"" : "valore non numerico \"") + p.Item + "\"";
        break;
    case ArchiveFault::OutOfRange:
        text += (english ? "code out of range \"" : "codice fuori campo \"") + p.Item + "\"";
        break;
    case ArchiveFault::TooManyRecords:
        text += english ? "more than " + std::to_string(MaxArchiveCount) +
                              " records, the most an archive holds: this one and the rest "
                              "were not read"
                        : "piu' di " + std::to_string(MaxArchiveCount) +
                              " record, il massimo per un archivio: questo e i seguenti non "
                              "sono stati letti";
        break;
    }
    return text;
}

// Derives what the file does not hold. With G1k 3, G2k 2, Qk 2 and Psi2 0.3 the quasi-permanent
// load is 0.3 x 2 + 5 = 5.6. The loads and Psi2 must be set before the call.
void CompleteSlab(SlabType &s)
{
    s.QuasiPermanentLoad = s.Psi2 * s.Qk + (s.G2k + s.G1k);
    s.SlabKind = 0;
    SlabGeometryDefaults(s);
}

// Fills the derived values from the entered ones, so type, improvements, levels, reduction and
// strength limits must already be set. Call it again after changing any of them.
void CompleteMasonry(MasonryMaterial &m, const std::string &codeEdition)
{
    // MasonryType counts from 1 and the factor lookup from 0, hence the minus one.
    m.CorrectionFactor = MasonryFactor(
        codeEdition.c_str(), static_cast<std::int16_t>(m.MasonryType - 1), m.Improvements);
    // Keeps the table index within 0..2 whatever the caller passes; records read from a file have
    // already been checked.
    const std::int16_t level =
        (m.KnowledgeLevel >= 0 && m.KnowledgeLevel <= 2) ? m.KnowledgeLevel : 0;
    m.ConfidenceFactor = ConfidenceFactors[static_cast<std::size_t>(level)];
    // The reduction is a percentage. Starting from 3.0, a reduction of 20 gives 2.4, while 40
    // gives 1.8, which the limit below raises to 2.0.
    m.GammaM =
        (1.0f - m.GammaMReduction / 100.0f) * MasonryGammaMOf(m.MaterialCategory, m.ExecutionClass);
    // NTC: γM of existing masonry is never taken below 2.0.
    if (m.GammaM <= 2.0f)
        m.GammaM = 2.0f;
    m.FMean = (m.FMax + m.FMin) / 2.0f;
    m.Tau0Mean = (m.Tau0Max + m.Tau0Min) / 2.0f;
    // Level 0 works with the lowest strengths and the higher levels with the means: for FMin 2 and
    // FMax 3 that is 2 against 2.5.
    if (m.KnowledgeLevel != 0) {
        m.FmUsed = (m.FMax + m.FMin) / 2.0f;
        m.Tau0Used = (m.Tau0Min + m.Tau0Max) / 2.0f;
    } else {
        m.FmUsed = m.FMin;
        m.Tau0Used = m.Tau0Min;
    }
}

std::vector<SlabType> ParseSlabArchive(const std::string &text,
                                       std::vector<ArchiveProblem> &problems)
{
    std::vector<SlabType> out;
    for (const RawRecord &r : ReadRecords(text, SlabLayout(), problems)) {
        SlabType s;
        // Ids count the accepted records from 1. If the second of three records is faulty, the
        // other two get 1 and 2 with no gap, so an Id is not the record's place in the file.
        s.Id = static_cast<std::int16_t>(out.size() + 1);
        s.Name = r.Name;
        s.UseCategory = I16(r.Values[0]);
        s.G1k = F32(r.Values[1]);
        s.G2k = F32(r.Values[2]);
        s.Qk = F32(r.Values[3]);
        s.Psi2 = F32(r.Values[4]);
        CompleteSlab(s);
        out.push_back(std::move(s));
    }
    return out;
}

std::vector<OpeningType> ParseOpeningArchive(const std::string &text,
                                             std::vector<ArchiveProblem> &problems)
{
    std::vector<OpeningType> out;
    for (const RawRecord &r : ReadRecords(text, OpeningLayout(), problems)) {
        OpeningType o;
        o.Id = static_cast<std::int16_t>(out.size() + 1);
        o.Name = r.Name;
        o.Kind = I16(r.Values[0]);
        o.Width = F32(r.Values[1]);
        o.Height = F32(r.Values[2]);
        o.SillHeight = F32(r.Values[3]);
        out.push_back(std::move(o));
    }
    return out;
}

std::vector<TieType> ParseTieArchive(const std::string &text, std::vector<ArchiveProblem> &problems)
{
    std::vector<TieType> out;
    for (const RawRecord &r : ReadRecords(text, TieLayout(), problems)) {
        TieType t;
        t.Id = static_cast<std::int16_t>(out.size() + 1);
        t.Name = r.Name;
        // File order: plate height before the pretension, ultimate strain
        // before the modulus.
        t.TieKind = I16(r.Values[0]);
        t.PlateHeight = F32(r.Values[1]);
        t.Pretension = F32(r.Values[2]);
        t.Diameter = F32(r.Values[3]);
        t.Length = F32(r.Values[4]);
        t.PlateBase = F32(r.Values[5]);
        t.PlateThickness = F32(r.Values[6]);
        t.SteelStrength = F32(r.Values[7]);
        t.UltimateStrain = F32(r.Values[8]);
        t.SteelModulus = F32(r.Values[9]);
        t.RibHeight = F32(r.Values[10]);
        t.RibThickness = F32(r.Values[11]);
        t.PlateStrength = F32(r.Values[12]);
        // These two are not in the file; every tie read from the archive starts with the same
        // settings.
        t.OnlyChainRupture = False;
        t.RigidPlate = True;
        out.push_back(std::move(t));
    }
    return out;
}

std::vector<MasonryMaterial> ParseMasonryArchive(const std::string &text,
                                                 const std::string &codeEdition,
                                                 std::vector<ArchiveProblem> &problems)
{
    std::vector<MasonryMaterial> out;
    for (const RawRecord &r : ReadRecords(text, MasonryLayout(codeEdition), problems)) {
        MasonryMaterial m;
        m.Id = static_cast<std::int16_t>(out.size() + 1);
        m.Name = r.Name;
        // File order: elastic moduli before shear moduli.
        m.MasonryType = I16(r.Values[0]);
        m.Tau0Min = F32(r.Values[1]);
        m.Tau0Max = F32(r.Values[2]);
        m.FMin = F32(r.Values[3]);
        m.FMax = F32(r.Values[4]);
        m.EMin = F32(r.Values[5]);
        m.EMax = F32(r.Values[6]);
        m.GMin = F32(r.Values[7]);
        m.GMax = F32(r.Values[8]);
        m.UnitWeight = F32(r.Values[9]);
        for (std::size_t k = 0; k < 7; ++k)
            m.Improvements[k] = I16(r.Values[10 + k]);
        m.KnowledgeLevel = I16(r.Values[17]);
        m.MaterialCategory = I16(r.Values[18]);
        m.ExecutionClass = I16(r.Values[19]);
        m.GammaMReduction = F32(r.Values[20]);
        // Comes last because it reads the type, flags, levels and strengths assigned above.
        CompleteMasonry(m, codeEdition);
        out.push_back(std::move(m));
    }
    return out;
}

void LoadArchives(ArchiveSet &archives, const Session &session, UserDialogs &dialogs)
{
    // Clears all four lists first, so nothing from an earlier load is left behind.
    archives = ArchiveSet{};

    std::vector<SlabType> slabs;
    // The parser runs inside this condition and fills slabs through the capture, so the list is
    // ready when Store moves it. The openings and ties below work the same way.
    if (ReadArchiveFile(session, "recordslab", dialogs,
                        [&](const std::string &text, std::vector<ArchiveProblem> &problems) {
                            slabs = ParseSlabArchive(text, problems);
                            return slabs.size();
                        }))
        Store(archives.SlabArchive, archives.SlabArchiveCount, std::move(slabs));
    else
        StoreDefault(archives.SlabArchive, archives.SlabArchiveCount, DefaultSlab());

    std::vector<OpeningType> openings;
    if (ReadArchiveFile(session, "recordwdoor", dialogs,
                        [&](const std::string &text, std::vector<ArchiveProblem> &problems) {
                            openings = ParseOpeningArchive(text, problems);
                            return openings.size();
                        })) {
        Store(archives.OpeningArchive, archives.OpeningArchiveCount, std::move(openings));
        // The spare holds the generic opening that AddOpening's new openings refer to.
        OpeningType spare = DefaultOpeningType();
        // Must follow Store, which appends the entry being replaced. With 5 records the spare sits
        // at index 5 and gets Id 6, continuing the numbering of the records.
        spare.Id = static_cast<std::int16_t>(archives.OpeningArchiveCount + 1);
        archives.OpeningArchive.back() = spare;
    } else {
        StoreDefault(archives.OpeningArchive, archives.OpeningArchiveCount, DefaultOpeningType());
    }

    std::vector<TieType> ties;
    if (ReadArchiveFile(session, "recordtrussb", dialogs,
                        [&](const std::string &text, std::vector<ArchiveProblem> &problems) {
                            ties = ParseTieArchive(text, problems);
                            return ties.size();
                        }))
        Store(archives.TieArchive, archives.TieArchiveCount, std::move(ties));
    else
        StoreDefault(archives.TieArchive, archives.TieArchiveCount, DefaultTieType());

    LoadMasonry(archives, session, dialogs);
}

// Replaces only the masonry list, choosing the file and the highest type from the session's
// current edition; slabs, openings and ties stay as they are.
void ReloadMasonryArchive(ArchiveSet &archives, const Session &session, UserDialogs &dialogs)
{
    LoadMasonry(archives, session, dialogs);
}

} // namespace model
