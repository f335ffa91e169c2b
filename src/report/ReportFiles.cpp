/*
 * Reads the RTF templates from disk, splices one RTF document into another and writes the finished
 * report. Splicing works on tokens: SplitFront takes a document apart into font entries, colour
 * entries and content, with its font and colour numbers shifted past those already in use.
 * JoinFrontPage and AppendRtfDocument then put the three pieces where the receiving document's
 * tables and text end. The first relies on the exact text of RtfHeader, the second measures the
 * tables it finds. SaveReportFiles joins first and writes afterwards, the report before its
 * validation file.
 */
#include "report/ReportFiles.h"

#include "model/FileReplace.h"
#include "report/RtfRuns.h"
#include "report/RtfTokens.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

namespace report
{

namespace
{

// Binary mode keeps the bytes as they are on disk, without line-ending translation. After a read
// error `bytes` may hold part of the file, so callers clear it when this returns false.
bool ReadBytes(const std::filesystem::path &path, std::string &bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

// Line break, one space, line break.
constexpr const char *Separator = "\\par  \\par ";

// Control words whose number is a colour-table index, or a font index.
bool IsColourWord(const std::string &w)
{
    static const std::set<std::string> words = {"cf",      "cb",      "highlight", "chcbpat",
                                                "chcfpat", "clcbpat", "clcfpat",   "cbpat",
                                                "cfpat",   "brdrcf"};
    return words.count(w) > 0;
}

// Destinations of the front page's header that the body's header replaces
// or that carry no text.
bool IsHeaderDestination(const std::string &w)
{
    static const std::set<std::string> words = {"fonttbl", "colortbl",  "stylesheet",
                                                "info",    "listtable", "listoverridetable",
                                                "rsidtbl", "generator"};
    return words.count(w) > 0;
}

// The document's own settings, page size and margins among them: the
// report's first document states them, a joined one does not move them.
bool IsDocumentWord(const std::string &w)
{
    static const std::set<std::string> words = {
        "rtf",   "ansi",   "ansicpg",   "deff",       "deflang", "deflangfe", "mac",
        "pc",    "pca",    "paperw",    "paperh",     "margl",   "margr",     "margt",
        "margb", "gutter", "landscape", "margmirror", "facingp"};
    return words.count(w) > 0;
}

// Gives a token's source text unchanged unless it is a font or colour word with a number and a
// non-zero offset. With a colour offset of 3, \cf1 becomes "\cf4 "; the space ends the control
// word, so text after it is not read as part of the number. \red, \green and \blue are not in the
// set, so colour entries keep their values.
std::string Renumbered(const RtfToken &t, std::string_view src, long fontOffset, long colourOffset)
{
    if (t.Type == RtfToken::Kind::Word && t.HasParam) {
        long offset = 0;
        if (t.Name == "f")
            offset = fontOffset;
        else if (IsColourWord(t.Name))
            offset = colourOffset;
        if (offset != 0)
            return "\\" + t.Name + std::to_string(t.Param + offset) + " ";
    }
    return std::string(src.substr(t.Begin, t.End - t.Begin));
}

// Content comes without the document's outer braces, so a caller has to wrap it in a group of its
// own; both callers do.
struct FrontParts {
    std::string Fonts;   // the font table's entries, renumbered
    std::string Colours; // the colour table's entries
    std::string Content; // the document's content, renumbered
};

// Splits a front page into its tables and its content. Font numbers move up
// by fontOffset and colour numbers by colourOffset.
bool SplitFront(std::string_view front, long fontOffset, long colourOffset, FrontParts &parts)
{
    const std::vector<RtfToken> tokens = TokenizeRtf(front);
    // Anything that does not open with a group is refused before `parts` is touched.
    if (tokens.empty() || tokens[0].Type != RtfToken::Kind::GroupOpen)
        return false;
    // Number of groups open at the current token: 1 is the document itself, 2 a group directly
    // inside it.
    int depth = 0;
    std::size_t i = 0;
    while (i < tokens.size()) {
        const RtfToken &t = tokens[i];
        if (t.Type == RtfToken::Kind::GroupOpen) {
            ++depth;
            // A header destination at the document level: its whole group.
            if (depth == 2 && i + 1 < tokens.size()) {
                const RtfToken &first = tokens[i + 1];
                // \* marks a destination that a reader may skip. Such a group at the document
                // level is dropped whole, whatever it holds.
                const bool starred = first.Type == RtfToken::Kind::Symbol && first.Param == '*';
                const bool header =
                    first.Type == RtfToken::Kind::Word && IsHeaderDestination(first.Name);
                if (starred || header) {
                    // Walks to the end of the group with its own counter, which starts at 1
                    // because the opening brace has already been read.
                    std::size_t j = i + 1;
                    int d = 1;
                    std::string inner;
                    for (; j < tokens.size() && d > 0; ++j) {
                        if (tokens[j].Type == RtfToken::Kind::GroupOpen)
                            ++d;
                        else if (tokens[j].Type == RtfToken::Kind::GroupClose)
                            --d;
                        // Leaves out the destination word and the closing brace, because the
                        // receiving table has both. With a font offset of 2, {\fonttbl{\f0\fnil;}}
                        // yields {\f2 \fnil;}.
                        if (d > 0 && j > i + 1)
                            inner += Renumbered(tokens[j], front, fontOffset, colourOffset);
                    }
                    if (header && first.Name == "fonttbl")
                        parts.Fonts += inner;
                    else if (header && first.Name == "colortbl")
                        parts.Colours += inner;
                    // The group's closing brace was consumed by the inner loop, so its level is
                    // taken back here. `j` already stands on the token after it, hence the
                    // `continue` past the increment.
                    --depth;
                    i = j;
                    continue;
                }
            }
            if (depth > 1)
                parts.Content += '{';
        } else if (t.Type == RtfToken::Kind::GroupClose) {
            // Tested before the decrement, so the brace that closes the document is seen at depth
            // 1 and not copied. Tokens after that brace are ignored.
            if (depth > 1)
                parts.Content += '}';
            --depth;
            if (depth == 0)
                break;
        } else if (depth == 1 && t.Type == RtfToken::Kind::Word && IsDocumentWord(t.Name)) {
            // The body's header states the document's own settings.
        } else if (depth >= 1) {
            // Document words inside nested groups also come through here, since they are dropped
            // at depth 1 only.
            parts.Content += Renumbered(t, front, fontOffset, colourOffset);
        }
        ++i;
    }
    return true;
}

} // namespace

// A language other than "ITA" takes the English file. The empty name means that the edition has no
// front page, which LoadReportTemplates does not count as a missing file.
std::string FrontTemplateName(const std::string &codeEdition, const std::string &language)
{
    if (codeEdition == "NTC08")
        return language == "ITA" ? "Front_VELTORA_ITA.rtf" : "Front_VELTORA_ENG.rtf";
    if (codeEdition == "NTC18")
        return language == "ITA" ? "Front_VELTORA_ITA18.rtf" : "Front_VELTORA_ENG18.rtf";
    return {};
}

ReportTemplates LoadReportTemplates(const std::string &programFolder,
                                    const std::string &codeEdition, const std::string &language)
{
    ReportTemplates t;
    const std::filesystem::path folder =
        std::filesystem::path(programFolder) / "Data" / "recordQVX";
    const std::string front = FrontTemplateName(codeEdition, language);
    // Without the test for an empty name, the path would be the folder itself and would be listed
    // as missing.
    if (!front.empty() && !ReadBytes(folder / front, t.Front)) {
        t.Front.clear();
        t.Missing += (folder / front).string() + "\n";
    }
    if (!ReadBytes(folder / ValidationTemplateName, t.Validation)) {
        t.Validation.clear();
        t.Missing += (folder / ValidationTemplateName).string() + "\n";
    }
    return t;
}

std::string ValidationPathFor(const std::string &reportPath)
{
    const std::filesystem::path p(reportPath);
    std::string ext = p.extension().string();
    // std::tolower is undefined for negative values, so each character goes through unsigned char
    // first.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Only the copy in `ext` was lowered; the name is cut from the original path and keeps its
    // case. "Casa.RTF" gives "Casa_validazione.rtf", while "casa.doc" gives
    // "casa.doc_validazione.rtf".
    if (ext == ".rtf")
        return reportPath.substr(0, reportPath.size() - 4) + "_validazione.rtf";
    return reportPath + "_validazione.rtf";
}

std::string JoinFrontPage(const std::string &front, const std::string &body)
{
    const std::string header = RtfHeader();
    // The positions computed below are offsets into this header, so a body with another start is
    // returned as it is.
    if (body.compare(0, header.size(), header) != 0)
        return body;
    // The body's page set-up stays at the head of the document, where a
    // reader takes it for every page, the front page's included.
    const std::string page = RtfPageSetup();
    // The check above guarantees that the body is at least as long as the header; with a shorter
    // one, compare would throw std::out_of_range.
    const bool hasPage = body.compare(header.size(), page.size(), page) == 0;
    const std::string head = hasPage ? header + page : header;
    const std::string rest = body.substr(head.size());
    if (front.empty())
        return head + Separator + rest;
    // The body's header ends "...Symbol;}}{\colortbl...;}": two fonts, three
    // colours.
    const long bodyFonts = 2, bodyColours = 3;
    FrontParts parts;
    if (!SplitFront(front, bodyFonts, bodyColours, parts))
        return head + Separator + rest;
    // A front colour table that opens with the automatic colour keeps that
    // empty entry, so its indices stay in step.
    const std::size_t fontTableEnd = header.find("}}{\\colortbl") + 1;
    // Relies on the header ending with the brace that closes the colour table. That brace is left
    // out here and added again after the new colours.
    const std::size_t colourTableEnd = header.size() - 1;
    std::string joined = header.substr(0, fontTableEnd) + parts.Fonts +
                         header.substr(fontTableEnd, colourTableEnd - fontTableEnd) +
                         parts.Colours + "}";
    if (hasPage)
        joined += page;
    // The group confines the front page's character and paragraph formatting to the front page.
    joined += "{" + parts.Content + "}";
    // Resets paragraph and character formatting, so the separator and the body start from the
    // defaults.
    joined += "\\pard\\plain ";
    joined += Separator;
    // The brace that closes the document is the one `rest` brings along; none is added here.
    joined += rest;
    return joined;
}

// Works on a document with any number of fonts and colours, so it can follow JoinFrontPage or an
// earlier append. The tail's page size and margins are dropped by SplitFront.
std::string AppendRtfDocument(const std::string &document, const std::string &tail)
{
    if (tail.empty())
        return document;
    // Where the document's font and colour tables close, the highest font
    // number it declares and how many colours it has, and its last brace.
    const std::vector<RtfToken> tokens = TokenizeRtf(document);
    std::size_t fontClose = std::string::npos, colourClose = std::string::npos;
    std::size_t documentClose = std::string::npos;
    long nextFont = 0, colours = 0;
    // Name of the table being read, empty outside both. It stays set through the nested font
    // entries and is cleared when the table's own group closes.
    std::string table;
    int depth = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const RtfToken &t = tokens[i];
        if (t.Type == RtfToken::Kind::GroupOpen) {
            ++depth;
            if (depth == 2 && i + 1 < tokens.size() && tokens[i + 1].Type == RtfToken::Kind::Word &&
                (tokens[i + 1].Name == "fonttbl" || tokens[i + 1].Name == "colortbl"))
                table = tokens[i + 1].Name;
        } else if (t.Type == RtfToken::Kind::GroupClose) {
            // Depth is still that of the group being closed: 2 is the table itself, while the font
            // entries inside it close at 3.
            if (depth == 2 && table == "fonttbl")
                fontClose = t.Begin;
            else if (depth == 2 && table == "colortbl")
                colourClose = t.Begin;
            if (depth == 2)
                table.clear();
            if (depth == 1)
                documentClose = t.Begin;
            --depth;
        } else if (table == "fonttbl" && t.Type == RtfToken::Kind::Word && t.Name == "f" &&
                   t.HasParam) {
            // One above the highest number, not a count, because font numbers may have gaps. The
            // two fonts of RtfHeader give 2, so the tail's \f0 becomes \f2.
            nextFont = std::max(nextFont, t.Param + 1);
        } else if (table == "colortbl" && t.Type == RtfToken::Kind::Text) {
            // Each colour entry ends with a semicolon, an empty automatic one included, so the
            // count is also the next free index. RtfHeader's table gives 3.
            colours += static_cast<long>(std::count(t.Name.begin(), t.Name.end(), ';'));
        }
    }
    FrontParts parts;
    // SplitFront runs last, only once all three positions are known. If any part fails, the
    // document is returned untouched.
    if (fontClose == std::string::npos || colourClose == std::string::npos ||
        documentClose == std::string::npos || !SplitFront(tail, nextFont, colours, parts))
        return document;
    // Inserted from the back, so the positions found stay valid.
    std::vector<std::pair<std::size_t, std::string>> inserts = {
        {fontClose, parts.Fonts},
        {colourClose, parts.Colours},
        {documentClose, std::string("\\pard\\plain ") + Separator + "{" + parts.Content + "}"}};
    // Sorting by position means that either table may come first in the document.
    std::sort(inserts.begin(), inserts.end(),
              [](const auto &a, const auto &b) { return a.first > b.first; });
    std::string joined = document;
    for (const auto &[at, text] : inserts)
        joined.insert(at, text);
    return joined;
}

// Stops at the first failure. If the report can't be written the validation file is not attempted;
// if only the validation file fails, the report already written stays and the result is still
// false.
bool SaveReportFiles(const ReportSave &save, const std::string &path, const std::string &language,
                     model::UserDialogs &dialogs)
{
    const bool ita = language == "ITA";
    // Shows the message and returns false, so a caller can report and leave in one statement.
    const auto fail = [&](const std::string &file, const std::string &why) {
        dialogs.Message("Veltora",
                        (ita ? "Impossibile salvare il file " : "The file can not be saved ") +
                            file + "\n" + why,
                        model::MsgIcon::Critical, model::MsgButtons::Ok);
        return false;
    };
    const std::string report = save.IncludeFront ? JoinFrontPage(save.Front, save.Body) : save.Body;
    std::string error;
    if (!model::ReplaceFileAtomically(path, report, language, error))
        return fail(path, error);
    // An empty validation text, as after a missing template, is skipped without a message and the
    // save still counts as successful.
    if (save.IncludeValidation && !save.Validation.empty()) {
        const std::string validation = ValidationPathFor(path);
        if (!model::ReplaceFileAtomically(validation, save.Validation, language, error))
            return fail(validation, error);
    }
    return true;
}

} // namespace report
