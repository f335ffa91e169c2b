/*
 * Turns an export directive into a Word report. ParseDirective reads the instructions, and
 * BuildDocx loads the front page's package into memory, extends its body with the picture
 * template, where placeholders give way to captioned pictures, and with one table for each
 * exported file, then joins body, root element and section properties again. XML is edited as
 * plain text by searching for tags, so the helpers depend on the w: prefix and on exact tag
 * spelling. Nothing reaches the disk before WritePackage, the last step, so an earlier failure
 * leaves an existing report as it was.
 */
#include "docxwriter/DocxWriter.h"

#include "docxwriter/TableLayout.h"
#include "docxwriter/XmlCheck.h"

#include "model/FileReplace.h"
#include "model/RegularFile.h"
#include "model/TextCodec.h"
#include "texts/FileTexts.h"

#include <zip.h>
#include <zlib.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <list>
#include <map>
#include <set>
#include <string_view>

namespace docxwriter
{

namespace
{

namespace fs = std::filesystem;

// Pictures are at most 16 cm wide in the report (EMU: 360,000 per cm).
constexpr long long MaxPictureWidthEmu = 16LL * 360000;
// An inch is 914,400 EMU, and 914,400 / 96 = 9525.
constexpr long long EmuPerPixel = 9525; // 96 dpi

const char *DocumentPath = "word/document.xml";
const char *DocumentRelsPath = "word/_rels/document.xml.rels";
const char *ContentTypesPath = "[Content_Types].xml";

std::string Trim(const std::string &s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Empty parts are kept, so positions stay meaningful: "a;;b" gives three parts, "a;" gives two and
// an empty string gives one. The callers decide whether an empty last part counts.
std::vector<std::string> Split(const std::string &s, char sep)
{
    std::vector<std::string> parts;
    std::size_t start = 0, at;
    while ((at = s.find(sep, start)) != std::string::npos) {
        parts.push_back(s.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(s.substr(start));
    return parts;
}

// Every code other than ENG gets the Italian messages in this file.
bool English(const std::string &language)
{
    return language == "ENG";
}

// The entries of a package, read whole.
using Package = std::map<std::string, std::string>;

// Loads all file entries into the map, keyed by their path in the package. On success
// word/document.xml is sure to be there, which the callers rely on when they index the map with
// it. On failure the error is set, but the map may already hold some entries.
bool ReadPackage(const std::string &path, const std::string &language, Package &package,
                 std::string &error)
{
    const bool en = English(language);
    std::string file;
    const model::FileRead read = model::ReadRegularFile(path, file);
    if (read.Status != model::FileReadStatus::Read) {
        error = path + ": " + model::ReadFailureText(read, language);
        return false;
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The source reads from the buffer without copying it, so the file's bytes must live until the
    // archive is discarded.
    zip_source_t *source = zip_source_buffer_create(file.data(), file.size(), 0, &zipError);
    zip_t *zip = source ? zip_open_from_source(source, ZIP_RDONLY, &zipError) : nullptr;
    zip_error_fini(&zipError);
    // The archive owns the source only once it has opened; after a failed opening the source still
    // has to be freed here.
    if (!zip) {
        if (source)
            zip_source_free(source);
        error = path +
                (en ? " is not a word-processing document" : " non è un documento di testo (DOCX)");
        return false;
    }
    const auto unreadable = [&](const std::string &name) {
        return (en ? "cannot read " : "impossibile leggere ") + name + " in " + path;
    };
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st) != 0)
            continue;
        const std::string name = st.name;
        // Directory entries carry no data, and the part names alone are enough to write the
        // package again.
        if (!name.empty() && name.back() == '/')
            continue;
        zip_file_t *file = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        if (!file) {
            zip_discard(zip);
            error = unreadable(name);
            return false;
        }
        // The entry is read in one call into a buffer of its unpacked size. A shorter read counts
        // as a failure, so that no truncated part gets into the report.
        std::string bytes(static_cast<std::size_t>(st.size), '\0');
        const zip_int64_t got = zip_fread(file, bytes.data(), st.size);
        zip_fclose(file);
        if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) {
            zip_discard(zip);
            error = unreadable(name);
            return false;
        }
        package[name] = std::move(bytes);
    }
    // The archive was opened only for reading, so it is discarded and not closed: there are no
    // changes to write.
    zip_discard(zip);
    if (!package.count(DocumentPath)) {
        error = path +
                (en ? " is not a word-processing document" : " non è un documento di testo (DOCX)");
        return false;
    }
    return true;
}

// The package as the bytes of a ZIP file, made in memory.
bool PackageBytes(const Package &package, std::string &bytes)
{
    // The archive is built inside a growing memory source. The entries' sources point into the
    // strings of the package without copying them, so the package must not change until zip_close
    // has read them all.
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t *archive = zip_source_buffer_create(nullptr, 0, 0, &zipError);
    zip_t *zip = archive ? zip_open_from_source(archive, ZIP_TRUNCATE, &zipError) : nullptr;
    zip_error_fini(&zipError);
    if (!zip) {
        if (archive)
            zip_source_free(archive);
        return false;
    }
    // The archive's bytes are read after the package is closed.
    zip_source_keep(archive);
    // The content types come first, as readers expect.
    std::vector<std::string> order{ContentTypesPath};
    // The map is sorted by path, so the remaining parts follow in a fixed order, whatever order
    // the template had them in.
    for (const auto &[name, entry] : package)
        if (name != ContentTypesPath)
            order.push_back(name);
    bool ok = true;
    for (const std::string &name : order) {
        const std::string &entry = package.at(name);
        zip_source_t *src = zip_source_buffer(zip, entry.data(), entry.size(), 0);
        // Once added, a source belongs to the archive; only one that was refused is freed here.
        if (!src || zip_file_add(zip, name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            if (src)
                zip_source_free(src);
            ok = false;
            break;
        }
    }
    // The data is compressed and written in zip_close, so errors can still turn up here. When
    // closing fails the archive stays open and has to be discarded, and the reference kept above
    // is given up as well.
    if (!ok || zip_close(zip) != 0) {
        zip_discard(zip);
        zip_source_free(archive);
        return false;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    // The size must be known before the buffer is made, and the source can be read only after it
    // is opened. The read then has to return exactly that many bytes.
    ok = zip_source_stat(archive, &st) == 0 && (st.valid & ZIP_STAT_SIZE) != 0 &&
         zip_source_open(archive) == 0;
    if (ok) {
        bytes.assign(static_cast<std::size_t>(st.size), '\0');
        ok = zip_source_read(archive, bytes.data(), st.size) == static_cast<zip_int64_t>(st.size);
        zip_source_close(archive);
    }
    zip_source_free(archive);
    return ok;
}

// Relationship parts end in .rels but are XML as well, so the check takes them in; pictures and
// other binary parts are left out.
bool IsXmlPart(const std::string &name)
{
    const auto endsWith = [&name](std::string_view end) {
        return name.size() >= end.size() &&
               name.compare(name.size() - end.size(), end.size(), end.data(), end.size()) == 0;
    };
    return endsWith(".xml") || endsWith(".rels");
}

// The report as written, read back: false, with `why` in `language`, when
// the package cannot be opened or one of its XML parts is not well-formed
// (a template broken by hand, or anything the writer let through), which no
// word processor would load.
bool ReadsBack(const std::string &written, const std::string &language, std::string &why)
{
    const bool en = English(language);
    Package package;
    std::string unread;
    if (!ReadPackage(written, language, package, unread)) {
        why = en ? "the report written cannot be read back"
                 : "la relazione scritta non si può rileggere";
        return false;
    }
    // The check stops at the first part that is not well-formed, and names it. Parts taken
    // unchanged from the front page are checked too, not only the ones written here.
    for (const auto &[name, part] : package) {
        if (!IsXmlPart(name))
            continue;
        const XmlCheck check = CheckXml(part);
        if (!check.Ok()) {
            why = (en ? "its part " + name + " is not well-formed XML ("
                      : "la sua parte " + name + " non è XML ben formato (") +
                  XmlCheckText(check, language) + ")";
            return false;
        }
    }
    return true;
}

// The report goes to the disk as every file of the program does: refused
// when the user may not replace it, its mode and owner kept, through a link;
// and it replaces the old report only once it reads back (ReadsBack).
bool WritePackage(const std::string &path, const Package &package, const std::string &language,
                  std::string &error)
{
    std::string bytes;
    if (!PackageBytes(package, bytes)) {
        error = path + ": " + texts::SystemErrorText(ENOMEM, language);
        return false;
    }
    std::string why;
    // The check is handed to ReplaceFileAtomically as a callback, with the message language bound
    // in, and reads the path it is given, not the path of the report.
    const auto readsBack = [&language](const std::string &written, std::string &reason) {
        return ReadsBack(written, language, reason);
    };
    if (!model::ReplaceFileAtomically(path, bytes, language, why, readsBack)) {
        error = path + ": " + why;
        return false;
    }
    return true;
}

// The body of a document: what stands between <w:body> and its section
// properties (kept apart, so the front page's page set-up ends the report).
void SplitBody(const std::string &document, std::string &body, std::string &sectPr)
{
    // Both results are emptied first, so a document without a complete body gives two empty
    // strings. PageSetUpOf copes with an empty section.
    body.clear();
    sectPr.clear();
    const auto open = document.find("<w:body");
    if (open == std::string::npos)
        return;
    const auto start = document.find('>', open);
    const auto end = document.rfind("</w:body>");
    // A self-closed body has no end tag, and an end tag standing before the start is refused too,
    // as the length below would wrap round.
    if (start == std::string::npos || end == std::string::npos || end < start)
        return;
    body = document.substr(start + 1, end - start - 1);
    // The last section properties are the body's own; earlier ones sit inside paragraphs and stay
    // in the body. Everything from the tag to the end of the body goes along.
    const auto sect = body.rfind("<w:sectPr");
    if (sect != std::string::npos) {
        sectPr = body.substr(sect);
        body.erase(sect);
    }
}

// The plain text of a paragraph's runs.
std::string ParagraphText(const std::string &paragraph)
{
    // The texts of all runs are joined, because a word processor often splits a word over several
    // runs: "[FO" and "TO1]" still read as the placeholder "[FOTO1]". The text stays as it stands
    // in the XML, with its entities not decoded.
    std::string text;
    std::size_t at = 0;
    while ((at = paragraph.find("<w:t", at)) != std::string::npos) {
        // Other elements begin with the same letters, such as w:tab or w:tbl; only a '>' or a
        // space after the t marks a text run.
        const char next = paragraph[at + 4];
        if (next != '>' && next != ' ') {
            at += 4;
            continue;
        }
        const auto start = paragraph.find('>', at);
        const auto end = paragraph.find("</w:t>", start);
        if (start == std::string::npos || end == std::string::npos)
            break;
        text += paragraph.substr(start + 1, end - start - 1);
        at = end;
    }
    return text;
}

// Builds a paragraph of a single run. The size is in half points, so 22 is 11 pt, and 0 leaves the
// size to the document's style. Inside w:rPr the order bold, italic, size is the one the schema
// prescribes.
std::string Paragraph(const std::string &text, bool bold = false, bool italic = false,
                      bool centred = false, int halfPoints = 0)
{
    std::string p = "<w:p>";
    if (centred)
        p += "<w:pPr><w:jc w:val=\"center\"/></w:pPr>";
    p += "<w:r>";
    if (bold || italic || halfPoints > 0) {
        p += "<w:rPr>";
        if (bold)
            p += "<w:b/>";
        if (italic)
            p += "<w:i/>";
        if (halfPoints > 0)
            p += "<w:sz w:val=\"" + std::to_string(halfPoints) + "\"/>";
        p += "</w:rPr>";
    }
    p += "<w:t xml:space=\"preserve\">" + XmlText(text) + "</w:t></w:r></w:p>";
    return p;
}

// The extent is written twice, for the frame in the line and for the picture inside it, and both
// must agree. The relationship id ties the drawing to its image part; BuildDocx adds a
// relationship with the same id to the document's relationships.
std::string PictureParagraph(const std::string &relId, int id, long long cx, long long cy,
                             const std::string &name)
{
    const std::string ext = "cx=\"" + std::to_string(cx) + "\" cy=\"" + std::to_string(cy) + "\"";
    const std::string ids = std::to_string(id);
    return "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:drawing>"
           "<wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent " +
           ext + "/><wp:docPr id=\"" + ids + "\" name=\"" + XmlText(name) +
           "\"/><wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/>"
           "</wp:cNvGraphicFramePr><a:graphic><a:graphicData "
           "uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic>"
           "<pic:nvPicPr><pic:cNvPr id=\"" +
           ids + "\" name=\"" + XmlText(name) +
           "\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"" + relId +
           "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm>"
           "<a:off x=\"0\" y=\"0\"/><a:ext " +
           ext +
           "/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
           "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>";
}

// Column titles of the export's tables that spell a Greek quantity in Latin
// letters: the table shows the letter itself, in the body font (Arial
// carries Greek), with its index lowered.
struct GreekTitle {
    const char *Latin, *Letter, *Index;
};
constexpr GreekTitle GreekTitles[] = {{"psi2", "\xCF\x88", "2"}, {"eps", "\xCE\xB5", ""}};

// Makes one run of a table cell. A cell can hold several, which is how a letter and its lowered
// index stand side by side in different formats.
std::string CellRun(const std::string &text, bool bold, bool lowered, int halfPoints)
{
    std::string r = "<w:r><w:rPr>";
    if (bold)
        r += "<w:b/>";
    r += "<w:sz w:val=\"" + std::to_string(halfPoints) + "\"/>";
    if (lowered)
        r += "<w:vertAlign w:val=\"subscript\"/>";
    return r + "</w:rPr><w:t xml:space=\"preserve\">" + XmlText(text) + "</w:t></w:r>";
}

// A fixed-width table: its grid and every cell carry the widths of the
// layout, so that any reader gives each column the room its values need.
std::string TableXml(const std::vector<std::vector<std::string>> &rows, const TableLayout &layout)
{
    // Widths in this markup are in twentieths of a point, which the type "dxa" states.
    auto twips = [](int w) { return "w:w=\"" + std::to_string(w) + "\" w:type=\"dxa\""; };
    std::string t = "<w:tbl><w:tblPr><w:tblW " + twips(layout.Width()) + "/><w:tblBorders>";
    for (const char *side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        t += std::string("<w:") + side +
             " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"808080\"/>";
    t += "</w:tblBorders><w:tblLayout w:type=\"fixed\"/><w:tblCellMar><w:left " +
         twips(CellMarginTwips) + "/><w:right " + twips(CellMarginTwips) +
         "/></w:tblCellMar></w:tblPr><w:tblGrid>";
    for (int w : layout.Columns)
        t += "<w:gridCol w:w=\"" + std::to_string(w) + "\"/>";
    t += "</w:tblGrid>";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The first two rows, titles and units, are marked as headers, so the word processor
        // repeats them at the top of each page the table runs over.
        const bool header = r < 2;
        t += "<w:tr>";
        if (header)
            t += "<w:trPr><w:tblHeader/></w:trPr>";
        // Every row has a cell for each column of the grid.
        for (std::size_t c = 0; c < layout.Columns.size(); ++c) {
            // A row shorter than the grid gets empty cells at its end; fields beyond the grid's
            // last column are not written.
            const std::string field = c < rows[r].size() ? rows[r][c] : std::string();
            t += "<w:tc><w:tcPr><w:tcW " + twips(layout.Columns[c]) +
                 "/></w:tcPr><w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr>";
            // Only the title row is compared, so a value further down that happens to read "eps"
            // is printed as it is.
            const GreekTitle *greek = nullptr;
            for (const GreekTitle &g : GreekTitles)
                if (r == 0 && field == g.Latin)
                    greek = &g;
            if (greek == nullptr) {
                t += CellRun(field, r == 0, false, layout.HalfPoints);
            } else {
                t += CellRun(greek->Letter, true, false, layout.HalfPoints);
                if (*greek->Index != '\0')
                    t += CellRun(greek->Index, true, true, layout.HalfPoints);
            }
            t += "</w:p></w:tc>";
        }
        t += "</w:tr>";
    }
    t += "</w:tbl>";
    return t;
}

// Reads four bytes, least significant first. The casts to unsigned char stop bytes from 0x80 up
// from being sign-extended over the others. There is no bounds check: the caller must make sure
// that at + 3 lies inside the string.
std::uint32_t Le32(const std::string &b, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// PNG stores its numbers most significant byte first, the reverse of BMP.
void Be32(std::string &out, std::uint32_t v)
{
    out += static_cast<char>(v >> 24);
    out += static_cast<char>(v >> 16);
    out += static_cast<char>(v >> 8);
    out += static_cast<char>(v);
}

// A chunk is its length, type, data and checksum. The length counts the data alone, while the
// checksum covers type and data together, hence the joined string.
void PngChunk(std::string &png, const char *type, const std::string &data)
{
    Be32(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    png += typed;
    Be32(png, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef *>(typed.data()),
                                               static_cast<uInt>(typed.size()))));
}

// Inserts before the last occurrence of a tag unless the marker is already there, so a template
// that has its own entry does not get a duplicate. If the tag is missing the text comes back
// unchanged, and the caller is not told.
std::string AddOnce(std::string xml, const std::string &beforeTag, const std::string &marker,
                    const std::string &insert)
{
    if (xml.find(marker) != std::string::npos)
        return xml;
    const auto at = xml.rfind(beforeTag);
    if (at == std::string::npos)
        return xml;
    xml.insert(at, insert);
    return xml;
}

// The page set-up of the report, from the front page's section: the section
// as it stands (with the page size a reader would otherwise guess), the same
// turned to landscape, and the text width of each. Sizes and margins missing
// from the section are taken as A4 and 1 inch.
struct PageSetUp {
    std::string Portrait, Landscape;
    int PortraitWidth = 0, LandscapeWidth = 0;
};

// Reads a whole number from the first element whose name begins as given. The fallback serves both
// a missing element and a missing attribute.
int AttributeOf(const std::string &xml, const std::string &element, const std::string &name,
                int fallback)
{
    const auto at = xml.find("<" + element);
    if (at == std::string::npos)
        return fallback;
    const std::string tag = xml.substr(at, xml.find('>', at) - at);
    // The leading space and the closing equals sign and quote pin down the whole name, so "w:h"
    // does not match "w:header". The value starts after those three characters plus the name.
    const auto value = tag.find(" " + name + "=\"");
    return value == std::string::npos ? fallback : std::atoi(tag.c_str() + value + name.size() + 3);
}

// Replaces the whole page size tag, or adds one. Without page size or margins in the section the
// closing tag must be present, which PageSetUpOf sees to before calling.
std::string WithPageSize(std::string section, const std::string &size)
{
    const auto at = section.find("<w:pgSz");
    if (at != std::string::npos) {
        section.replace(at, section.find('>', at) + 1 - at, size);
    } else {
        // The schema wants the page size before the margins.
        auto before = section.find("<w:pgMar");
        if (before == std::string::npos)
            before = section.rfind("</w:sectPr>");
        section.insert(before, size);
    }
    return section;
}

// Works out both orientations from one section. With no sizes given, the page is 11906 x 16838
// twips with margins of 2 x 1440 = 2880, so the text is 9026 wide upright and 13958 wide turned.
PageSetUp PageSetUpOf(std::string section)
{
    // An empty or self-closed section gives way to an empty pair of tags, so that the page size
    // has a place to go.
    if (section.find("</w:sectPr>") == std::string::npos)
        section = "<w:sectPr></w:sectPr>";
    const int w = AttributeOf(section, "w:pgSz", "w:w", 11906);
    const int h = AttributeOf(section, "w:pgSz", "w:h", 16838);
    const int margins = AttributeOf(section, "w:pgMar", "w:left", 1440) +
                        AttributeOf(section, "w:pgMar", "w:right", 1440) +
                        AttributeOf(section, "w:pgMar", "w:gutter", 0);
    auto size = [](int width, int height, const char *more) {
        return "<w:pgSz w:w=\"" + std::to_string(width) + "\" w:h=\"" + std::to_string(height) +
               "\"" + more + "/>";
    };
    PageSetUp p;
    p.Portrait = section.find("<w:pgSz") == std::string::npos
                     ? WithPageSize(section, size(w, h, ""))
                     : section;
    // Starts from the same section with width and height swapped, so headers, footers and margins
    // of the front page hold on the landscape pages too.
    p.Landscape = WithPageSize(section, size(h, w, " w:orient=\"landscape\""));
    p.PortraitWidth = w - margins;
    p.LandscapeWidth = h - margins;
    return p;
}

// The root tag is left open at its end: DocumentOpen appends the templates' own declarations
// before closing it.
const char *DocumentStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
    "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"";

// The namespace declarations on the root element of a template's document:
// the attribute's name (xmlns:p) and the declaration as it is written there.
std::vector<std::pair<std::string, std::string>> RootDeclarations(const std::string &document)
{
    std::vector<std::pair<std::string, std::string>> found;
    const auto root = document.find("<w:document");
    if (root == std::string::npos)
        return found;
    // Skips the 11 characters of the tag's name, then takes one attribute at a time until the tag
    // ends.
    std::size_t at = root + 11;
    while (at < document.size()) {
        const std::size_t name = document.find_first_not_of(" \t\r\n", at);
        if (name == std::string::npos || document[name] == '>' || document[name] == '/')
            break;
        const std::size_t end = document.find_first_of(" \t\r\n=", name);
        const std::size_t quote = document.find_first_of("\"'", end);
        if (quote == std::string::npos)
            break;
        // The value ends at the same kind of quote that opened it, so a '>' or the other quote
        // inside a value does not stop the scan.
        const std::size_t close = document.find(document[quote], quote + 1);
        if (close == std::string::npos)
            break;
        // Other attributes of the root, such as mc:Ignorable, are stepped over and do not reach
        // the report.
        if (document.compare(name, 6, "xmlns:") == 0)
            found.emplace_back(document.substr(name, end - name),
                               document.substr(name, close + 1 - name));
        at = close + 1;
    }
    return found;
}

// The report's root element. A template saved by a word processor declares
// more prefixes on its root (w14, mc, ...) than the report's own parts need,
// and its body, which the report takes over, uses them: each prefix that the
// report's root lacks is declared as the template declares it, or the body
// would no longer parse.
std::string DocumentOpen(const std::vector<std::string> &templateDocuments)
{
    std::string open = DocumentStart;
    // These are the prefixes DocumentStart declares already, and the two must be kept in step: a
    // prefix declared twice on one element is not well-formed XML. Where templates declare the
    // same prefix, the first one read wins, and the front page comes first.
    std::set<std::string> declared{"xmlns:w", "xmlns:r", "xmlns:wp", "xmlns:a", "xmlns:pic"};
    for (const std::string &document : templateDocuments)
        for (const auto &[name, declaration] : RootDeclarations(document))
            if (declared.insert(name).second)
                open += " " + declaration;
    return open + "><w:body>";
}

} // namespace

// Gives the text in UTF-8 whichever of the two encodings the file was written in. On failure the
// text is emptied, so nothing from an earlier call remains in it.
bool ReadExportFile(const std::string &path, std::string &utf8Text, const std::string &language,
                    std::string &error)
{
    std::string bytes;
    const model::FileRead read = model::ReadRegularFile(path, bytes);
    if (read.Status != model::FileReadStatus::Read) {
        utf8Text.clear();
        error = path + ": " + model::ReadFailureText(read, language);
        return false;
    }
    utf8Text = model::Utf8OrCp1252ToUtf8(bytes);
    return true;
}

// Each line is an instruction, a tab and its value; a line without a tab is an instruction with an
// empty value. Repeated report or front page lines replace the earlier one, while pictures and
// tables add up in the order they are read. Any unknown instruction fails the whole directive.
bool ParseDirective(const std::string &text, Directive &d, std::string &error)
{
    d = Directive{};
    int lineNo = 0;
    for (const std::string &line : model::SplitLines(text)) {
        ++lineNo;
        if (line.empty())
            continue;
        const auto tab = line.find('\t');
        const std::string key = tab == std::string::npos ? line : line.substr(0, tab);
        const std::string value = tab == std::string::npos ? std::string() : line.substr(tab + 1);
        if (key == "<Nomefile>") {
            d.ReportPath = value;
        } else if (key == "<Frontespizio>") {
            d.FrontPage = value;
        } else if (key == "<ImmagineINS>") {
            // template; then triples of file, placeholder, caption, each closed by ';'
            std::vector<std::string> items = Split(value, ';');
            if (!items.empty() && Trim(items.back()).empty())
                items.pop_back();
            // One item for the template plus three for each picture: "t.docx;a.bmp;[A];Front;"
            // splits into five, the empty last one is dropped, and 4 - 1 = 3 makes one picture. A
            // template with no pictures passes as well. A ';' inside a caption would upset the
            // count.
            if (items.empty() || (items.size() - 1) % 3 != 0) {
                error = "line " + std::to_string(lineNo) +
                        ": a picture needs its file, "
                        "placeholder and caption";
                return false;
            }
            d.PictureTemplate = Trim(items[0]);
            for (std::size_t i = 1; i + 2 < items.size(); i += 3)
                d.Pictures.push_back({Trim(items[i]), Trim(items[i + 1]), Trim(items[i + 2])});
        } else if (key == "<TabellaAPP>") {
            d.Tables.push_back(value);
        } else {
            error = "line " + std::to_string(lineNo) + ": unknown instruction " + key;
            return false;
        }
    }
    // Only these two are required, as pictures and tables are optional parts of a report.
    if (d.ReportPath.empty() || d.FrontPage.empty()) {
        error = "the directive names no report file or no front page";
        return false;
    }
    return true;
}

// Reads the export's lines as rows of trimmed fields, with ';' between them. The title row and the
// unit row come out as rows 0 and 1, which TableXml marks as headers, and the values follow from
// row 2.
std::vector<std::vector<std::string>> ReadExportTable(const std::string &utf8Text)
{
    std::vector<std::vector<std::string>> rows;
    const std::vector<std::string> lines = model::SplitLines(utf8Text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The index is the line's position in the file, counted from 0, so it is always the third
        // line that is left out, whatever it holds.
        if (i == 2)
            continue; // the row of zeros
        std::vector<std::string> fields = Split(lines[i], ';');
        // The unit row of the ties table ends with ';': no empty last column.
        if (fields.size() > 1 && Trim(fields.back()).empty())
            fields.pop_back();
        for (std::string &f : fields)
            f = Trim(f);
        rows.push_back(std::move(fields));
    }
    return rows;
}

// Accepts only uncompressed 24-bit bitmaps and writes an 8-bit RGB PNG. The outputs are set only
// on the way to success, except that the PNG text is untouched by a refusal; the caller shows a
// note in place of a picture that fails.
bool BmpToPng(const std::string &bmp, std::string &png, int &width, int &height)
{
    // 54 bytes are the file header and the basic information header together, so all the fields
    // read below lie inside the data.
    if (bmp.size() < 54 || bmp[0] != 'B' || bmp[1] != 'M')
        return false;
    const std::uint32_t offset = Le32(bmp, 10);
    const auto w = static_cast<std::int32_t>(Le32(bmp, 18));
    const auto h = static_cast<std::int32_t>(Le32(bmp, 22));
    const unsigned bits = static_cast<unsigned char>(bmp[28]) | static_cast<unsigned char>(bmp[29])
                                                                    << 8;
    const std::uint32_t compression = Le32(bmp, 30);
    // The limit of 20000 on each side also keeps the size calculations below within range. A
    // negative height is legal in a BMP and means that the rows run from the top down.
    if (bits != 24 || compression != 0 || w <= 0 || h == 0 || w > 20000 || h > 20000 || h < -20000)
        return false;
    const bool bottomUp = h > 0;
    const int rows = bottomUp ? h : -h;
    // BMP rows are padded to a multiple of 4 bytes: a width of 5 takes 15 bytes of colour and a
    // stride of (15 + 3) & ~3 = 16.
    const std::size_t stride = (static_cast<std::size_t>(w) * 3 + 3) & ~std::size_t(3);
    // The offset is compared first, so that the subtraction cannot wrap round. After this test
    // each pixel read below lies inside the file.
    if (offset > bmp.size() || bmp.size() - offset < stride * static_cast<std::size_t>(rows))
        return false;
    std::string raw;
    raw.reserve((static_cast<std::size_t>(w) * 3 + 1) * static_cast<std::size_t>(rows));
    for (int y = 0; y < rows; ++y) {
        // PNG wants the top row first. In a bottom-up file of 3 rows, y = 0 therefore reads the
        // stored row 2.
        const std::size_t src =
            offset + stride * static_cast<std::size_t>(bottomUp ? rows - 1 - y : y);
        raw += '\0'; // no filter
        for (int x = 0; x < w; ++x) {
            const std::size_t p = src + static_cast<std::size_t>(x) * 3;
            // BMP keeps blue, green, red; PNG wants red, green, blue. The padding at the end of
            // the row is never read.
            raw += bmp[p + 2];
            raw += bmp[p + 1];
            raw += bmp[p];
        }
    }
    // compressBound gives the largest size the result can have; compress2 then puts the real size
    // in packedSize, and the buffer is cut to it.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef *>(raw.data()), static_cast<uLong>(raw.size()),
                  Z_BEST_SPEED) != Z_OK)
        return false;
    packed.resize(packedSize);
    png = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    Be32(ihdr, static_cast<std::uint32_t>(w));
    Be32(ihdr, static_cast<std::uint32_t>(rows));
    // The explicit length is needed because the zero bytes would end the text early.
    ihdr += std::string("\x08\x02\x00\x00\x00", 5); // 8-bit RGB, no interlace
    PngChunk(png, "IHDR", ihdr);
    PngChunk(png, "IDAT", packed);
    PngChunk(png, "IEND", "");
    width = w;
    height = rows;
    return true;
}

// Makes any text fit for element content and for attributes in double quotes, which is why the
// quote is escaped too: picture names go into attributes.
std::string XmlText(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // A character XML forbids (U+FFFE, U+FFFF), an encoded surrogate
            // or bytes that are no UTF-8 would leave the part unreadable:
            // the replacement character stands in its place, so the reader
            // still sees that something was there.
            char32_t cp = 0;
            const std::size_t length = model::DecodeUtf8(text, i, cp);
            if (length == 0 || !XmlAllows(cp))
                out += "\xEF\xBF\xBD";
            else
                out.append(text, i, length);
            // After bytes that cannot be decoded only one is skipped, so the scan always moves on
            // and can pick up a valid character right behind them.
            i += length == 0 ? 1 : length;
            continue;
        }
        ++i;
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // Control characters are not allowed in XML 1.0 text; a line
            // end would break a name across lines of its cell.
            if (c < 0x20 && c != '\t')
                out += ' ';
            else
                out += static_cast<char>(c);
        }
    }
    return out;
}

// Assembles the report in memory: front page, then pictures, then tables. A front page, picture
// template or table file that cannot be read ends the work with an error, while a missing picture
// or heading document does not.
bool BuildDocx(const Directive &d, const std::string &language, std::string &error)
{
    Package package;
    if (!ReadPackage(d.FrontPage, language, package, error))
        return false;
    std::string body, sectPr;
    SplitBody(package[DocumentPath], body, sectPr);
    std::vector<std::string> templateDocuments{package[DocumentPath]};

    // A front page without links may have no relationships part; an empty one is started so that
    // AddOnce finds a closing tag to insert before.
    std::string rels =
        package.count(DocumentRelsPath)
            ? package[DocumentRelsPath]
            : std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                          "<Relationships xmlns=\"http://schemas.openxmlformats.org/"
                          "package/2006/relationships\"></Relationships>");
    std::string types = package[ContentTypesPath];
    int pictureId = 0;

    if (!d.PictureTemplate.empty()) {
        Package pictures;
        if (!ReadPackage(d.PictureTemplate, language, pictures, error))
            return false;
        std::string part, unused;
        // The section properties of the picture template are dropped: its pages take the page
        // set-up of the front page.
        SplitBody(pictures[DocumentPath], part, unused);
        templateDocuments.push_back(pictures[DocumentPath]);
        body += "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>";
        // Each paragraph that holds a placeholder becomes its picture and caption.
        std::string out;
        std::size_t at = 0;
        // Walks through the template's body from paragraph to paragraph and copies whatever lies
        // between them. On each round, at marks the first character not yet copied or replaced.
        while (true) {
            const auto p = part.find("<w:p", at);
            if (p == std::string::npos) {
                out += part.substr(at);
                break;
            }
            const char next = part[p + 4];
            // Tags such as w:pPr begin with the same letters as a paragraph; they are copied and
            // the search goes on behind them.
            if (next != '>' && next != ' ') {
                out += part.substr(at, p + 4 - at);
                at = p + 4;
                continue;
            }
            const auto end = part.find("</w:p>", p);
            if (end == std::string::npos) {
                out += part.substr(at);
                break;
            }
            const std::string paragraph = part.substr(p, end + 6 - p);
            out += part.substr(at, p - at);
            at = end + 6;
            // A paragraph with a placeholder is replaced whole, so other text in it is lost.
            const std::string text = ParagraphText(paragraph);
            const DirectivePicture *match = nullptr;
            // The loop runs to the end, so if a paragraph holds several placeholders, the last
            // matching picture of the directive is used. A placeholder that occurs twice brings
            // its picture in twice, each with its own number.
            for (const DirectivePicture &pic : d.Pictures)
                if (!pic.Placeholder.empty() && text.find(pic.Placeholder) != std::string::npos)
                    match = &pic;
            if (!match) {
                out += paragraph;
                continue;
            }
            std::string bmp, png;
            int w = 0, h = 0;
            // Counted before the file is read, so a picture that cannot be shown keeps its figure
            // number and the later captions do not shift.
            ++pictureId;
            if (model::ReadRegularFile(match->File, bmp).Status != model::FileReadStatus::Read ||
                !BmpToPng(bmp, png, w, h)) {
                // The export may stop drawing before its last picture: the
                // report still comes, and says which picture is missing.
                out += Paragraph(
                    "[immagine non disponibile: " + fs::path(match->File).filename().string() + "]",
                    false, true, true);
                out += Paragraph("Figura " + std::to_string(pictureId) + ": " + match->Caption,
                                 false, true, true);
                continue;
            }
            // Relationship targets are relative to the folder of the document part, so the target
            // has no "word/" while the key in the package does.
            const std::string media = "media/veltora" + std::to_string(pictureId) + ".png";
            const std::string relId = "rIdVeltoraPicture" + std::to_string(pictureId);
            package["word/" + media] = png;
            rels = AddOnce(rels, "</Relationships>", "Id=\"" + relId + "\"",
                           "<Relationship Id=\"" + relId +
                               "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                               "relationships/image\" Target=\"" +
                               media + "\"/>");
            // A picture 800 x 600 pixels is 7,620,000 x 5,715,000 EMU, wider than 5,760,000, so it
            // becomes 5,760,000 x 4,320,000. The height is scaled first, as it needs the old
            // width; narrower pictures are not enlarged.
            long long cx = w * EmuPerPixel, cy = h * EmuPerPixel;
            if (cx > MaxPictureWidthEmu) {
                cy = cy * MaxPictureWidthEmu / cx;
                cx = MaxPictureWidthEmu;
            }
            out += PictureParagraph(relId, pictureId, cx, cy,
                                    fs::path(match->File).filename().string());
            out += Paragraph("Figura " + std::to_string(pictureId) + ": " + match->Caption, false,
                             true, true);
        }
        body += out;
    }

    if (!d.Tables.empty()) {
        std::string heading;
        const fs::path headingPath = fs::path(d.FrontPage).parent_path() / "02_dati_str.docx";
        Package headingPackage;
        std::string ignored;
        // The heading document is looked for beside the front page. It is optional: if it is
        // missing or unreadable the tables simply come without it, and the reason is dropped.
        if (fs::exists(headingPath) &&
            ReadPackage(headingPath.string(), language, headingPackage, ignored)) {
            std::string unused;
            SplitBody(headingPackage[DocumentPath], heading, unused);
            templateDocuments.push_back(headingPackage[DocumentPath]);
        }
        // A table too wide for the portrait page stands in a landscape
        // section: a paragraph carrying the properties of the section before
        // it ends that section, and the body's own properties describe the
        // last one.
        const PageSetUp pages = PageSetUpOf(sectPr);
        // From here on the section surely states its page size. A report without tables keeps the
        // front page's section as it was.
        sectPr = pages.Portrait;
        bool landscape = false;
        for (std::size_t i = 0; i < d.Tables.size(); ++i) {
            std::string text;
            if (!ReadExportFile(d.Tables[i], text, language, error))
                return false;
            const auto rows = ReadExportTable(text);
            const TableLayout layout = LayOutTable(rows, pages.PortraitWidth, pages.LandscapeWidth);
            // The paragraph closes the section before this table, so it takes the orientation used
            // so far, not the new one. If the first table is wide, all that precedes it is closed
            // as portrait and the table starts a landscape section.
            if (layout.Landscape != landscape) {
                body += "<w:p><w:pPr>" + (landscape ? pages.Landscape : pages.Portrait) +
                        "</w:pPr></w:p>";
                landscape = layout.Landscape;
            } else if (i == 0) {
                // A change of section already starts a new page, so the explicit break is needed
                // only when the first table stays in portrait.
                body += "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>";
            }
            if (i == 0)
                body += heading;
            body += Paragraph(fs::path(d.Tables[i]).stem().string(), true, false, false, 22);
            body += TableXml(rows, layout);
            body += "<w:p/>";
        }
        // The last section has no closing paragraph of its own: the properties at the end of the
        // body describe it, so they must match the last table.
        if (landscape)
            sectPr = pages.Landscape;
    }

    // Without a content type for png the picture parts would be of unknown type. The entry is
    // added even when the report has no pictures, where it does no harm.
    types = AddOnce(types, "</Types>", "Extension=\"png\"",
                    "<Default Extension=\"png\" ContentType=\"image/png\"/>");
    package[ContentTypesPath] = types;
    package[DocumentRelsPath] = rels;
    package[DocumentPath] =
        DocumentOpen(templateDocuments) + body + sectPr + "</w:body></w:document>";
    return WritePackage(d.ReportPath, package, language, error);
}

} // namespace docxwriter
