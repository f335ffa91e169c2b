// veltora-docx: the directive, the pictures and the package it writes, the
// last checked by LibreOffice reading the report back.

#include "docxwriter/DocxWriter.h"
#include "docxwriter/XmlCheck.h"

#include "analysis/AnalysisTestModel.h"
#include "model/TextCodec.h"
#include "report/DocxExport.h"
#include "support/ChildProcess.h"
#include "support/LibreOffice.h"
#include "support/PdfPages.h"
#include "support/RunProgram.h"
#include "support/TestFolder.h"
#include "support/TestPictures.h"
#include "support/WriteFault.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;
using testsupport::RunProgram;

// A 24-bit bottom-up BMP of w x h pixels, each pixel (x, y) coloured from its
// position, rows padded to 4 bytes.
std::string Bitmap(int w, int h)
{
    const int stride = (w * 3 + 3) & ~3;
    const int size = 54 + stride * h;
    std::string b(static_cast<std::size_t>(size), '\0');
    auto put32 = [&](int at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[static_cast<std::size_t>(at + i)] = static_cast<char>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<std::uint32_t>(size));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(w));
    put32(22, static_cast<std::uint32_t>(h));
    b[26] = 1;
    b[28] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t p = 54 + static_cast<std::size_t>((h - 1 - y) * stride + x * 3);
            b[p] = static_cast<char>(10 * x);     // blue
            b[p + 1] = static_cast<char>(20 * y); // green
            b[p + 2] = static_cast<char>(200);    // red
        }
    return b;
}

void WriteFile(const fs::path &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(DocxWriter, BitmapBecomesPngOfTheSameSize)
{
    std::string png;
    int w = 0, h = 0;
    ASSERT_TRUE(docxwriter::BmpToPng(Bitmap(101, 7), png, w, h));
    EXPECT_EQ(w, 101);
    EXPECT_EQ(h, 7);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_FALSE(docxwriter::BmpToPng("BM not a bitmap", png, w, h));
    std::string truncated = Bitmap(10, 10);
    truncated.resize(100);
    EXPECT_FALSE(docxwriter::BmpToPng(truncated, png, w, h));
}

TEST(DocxWriter, DirectiveLines)
{
    docxwriter::Directive d;
    std::string error;
    ASSERT_TRUE(docxwriter::ParseDirective(
        "<Nomefile>\t/r/a b.docx\r\n<Frontespizio>\t/w/00_frontespizio_ita.docx\r\n"
        "<ImmagineINS>\t/w/01_dati_str.docx;/w/imm3d.bmp; $imm3d$; Parete 3D;/w/imm001.bmp; "
        "$imm001$; Prospetto Frontale;\r\n<TabellaAPP>\t/w/Tabella Geometria.csv\r\n",
        d, error))
        << error;
    EXPECT_EQ(d.ReportPath, "/r/a b.docx");
    EXPECT_EQ(d.PictureTemplate, "/w/01_dati_str.docx");
    ASSERT_EQ(d.Pictures.size(), 2u);
    EXPECT_EQ(d.Pictures[1].File, "/w/imm001.bmp");
    EXPECT_EQ(d.Pictures[1].Placeholder, "$imm001$");
    EXPECT_EQ(d.Pictures[1].Caption, "Prospetto Frontale");
    EXPECT_EQ(d.Tables, std::vector<std::string>{"/w/Tabella Geometria.csv"});

    EXPECT_FALSE(docxwriter::ParseDirective("<Frontespizio>\t/w/f.docx\r\n", d, error));
    EXPECT_FALSE(
        docxwriter::ParseDirective("<Nomefile>\tx\r\n<Frontespizio>\ty\r\nrm -rf /\r\n", d, error));
}

TEST(DocxWriter, TableRowsDropTheZeroRowAndTheTrailingSeparator)
{
    const auto rows = docxwriter::ReadExportTable(
        "id; descriz.; E\r\n[-];[-];[kN/m2];\r\n0;0;0\r\n1; Tirante; 2,10E+08\r\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], (std::vector<std::string>{"[-]", "[-]", "[kN/m2]"}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"1", "Tirante", "2,10E+08"}));
}

// Names reach the document's XML as text XML allows: markup escaped, line
// ends and other control characters made spaces, and what XML forbids
// (U+FFFE, U+FFFF, an encoded surrogate, bytes that are no UTF-8) made the
// replacement character U+FFFD, while every character XML allows, in any
// script, stays as typed.
TEST(DocxWriter, NamesReachTheXmlOnlyAsCharactersXmlAllows)
{
    const std::string replacement = "\xEF\xBF\xBD";
    const struct {
        const char *Name;
        std::string Typed, Written;
    } cases[] = {
        {"markup", "Porta & \"balcone\" <nord>", "Porta &amp; &quot;balcone&quot; &lt;nord&gt;"},
        {"control characters", "Solaio\r\nnord\tsud\x01", "Solaio  nord\tsud "},
        {"U+FFFE and U+FFFF", "Finestra \xEF\xBF\xBE\xEF\xBF\xBF",
         "Finestra " + replacement + replacement},
        {"encoded surrogate", "Tirante \xED\xA0\xBD\xED\xB4\xA9",
         "Tirante " + replacement + replacement},
        {"bytes that are no UTF-8", "Porta \xFF pi\xF9 \xC3",
         "Porta " + replacement + " pi" + replacement + " " + replacement},
        {"allowed in any script", "Окно 中文 🔩 città \xEE\x80\x80\xEF\xBF\xBD\x7F",
         "Окно 中文 🔩 città \xEE\x80\x80\xEF\xBF\xBD\x7F"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string written = docxwriter::XmlText(c.Typed);
        EXPECT_EQ(written, c.Written);
        // As the element's text of a whole document, it reads as XML.
        EXPECT_TRUE(docxwriter::CheckXml("<t>" + written + "</t>").Ok());
        EXPECT_TRUE(docxwriter::CheckXml("<t a=\"" + written + "\"/>").Ok());
    }
}

// The five-storey wall of the end-to-end tests with its openings, tie-rods
// and floors named as a user names them.
void NamedFiveStoreyWall(analysis_test::Project &p)
{
    analysis_test::FiveStoreyProject(p);
    int tie = 0;
    for (int i = 0; i < p.Wall.PanelCount; ++i) {
        model::StoreyPanel &s = p.Wall.StoreyPanels[static_cast<std::size_t>(i)];
        for (model::OpeningRecord &o : s.Openings)
            o.Name = "Finestra 110x150";
        for (model::TieRecord &t : s.Ties)
            t.Name = "Tirante " + std::to_string(++tie);
        s.Slab.Name = "Solaio in laterocemento";
    }
    p.Wall.StoreyPanels[0].Openings[0].Name = "Portafinestra & balcone";
}

// An entry of the DOCX package, read whole.
std::string PackageEntry(const fs::path &docx, const char *name)
{
    int code = 0;
    zip_t *zip = zip_open(docx.c_str(), ZIP_RDONLY, &code);
    if (!zip)
        return {};
    std::string bytes;
    zip_stat_t st;
    if (zip_stat(zip, name, 0, &st) == 0)
        if (zip_file_t *f = zip_fopen(zip, name, 0)) {
            bytes.assign(static_cast<std::size_t>(st.size), '\0');
            zip_fread(f, bytes.data(), st.size);
            zip_fclose(f);
        }
    zip_discard(zip);
    return bytes;
}

// The values of attribute `name` of every element `element` in `xml`, in order.
std::vector<std::string> Attributes(const std::string &xml, const std::string &element,
                                    const std::string &name)
{
    std::vector<std::string> values;
    const std::string open = "<" + element, key = " " + name + "=\"";
    for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
        const std::string tag = xml.substr(at, xml.find('>', at) - at);
        if (tag.size() > open.size() && tag[open.size()] != ' ' && tag[open.size()] != '/')
            continue; // a longer element name
        const auto v = tag.find(key);
        values.push_back(
            v == std::string::npos
                ? std::string()
                : tag.substr(v + key.size(), tag.find('"', v + key.size()) - v - key.size()));
    }
    return values;
}

// The text with every run of blanks made one space.
std::string OneSpace(const std::string &text)
{
    std::string out;
    for (char c : text)
        if (c != ' ' || (!out.empty() && out.back() != ' '))
            out += c;
    return out;
}

// The work folder of an older export, whose directive and tables are
// Windows-1252, in a folder whose name has an accented letter: the report
// comes with every accented name whole.
TEST(DocxWriter, AnOlderWorkFolderInWindows1252StillMakesItsReport)
{
    const testsupport::TestFolder folder("veltora-docx-città-");
    const fs::path &w = folder.Path();
    const fs::path templates = fs::path(VELTORA_BIN_DIR) / "Data" / "recordQVX" / "ITA";
    for (const char *name : report::DocxTemplateNames)
        fs::copy_file(templates / name, w / name);
    const std::string W = w.string();
    std::string directive = "<Nomefile>\t" + W + "/perizia.docx\r\n";
    directive += "<Frontespizio>\t" + W + "/00_frontespizio_ita.docx\r\n";
    directive += "<TabellaAPP>\t" + W + "/Tabella Apertura.csv\r\n";
    WriteFile(w / "dir.txt", model::Utf8ToCp1252(directive));
    WriteFile(w / "Tabella Apertura.csv",
              model::Utf8ToCp1252("id; parete aper.; descriz.\r\n[-];[-];[-]\r\n0;0;0\r\n"
                                  "1; 1; Finestra più larga\r\n2; 1; Porta d'ingresso °\r\n"));
    const fs::path tool = fs::path(VELTORA_BIN_DIR) / "veltora-docx";
    ASSERT_EQ(RunProgram({tool.string(), (w / "dir.txt").string()}), 0);
    const std::string document = PackageEntry(w / "perizia.docx", "word/document.xml");
    EXPECT_NE(document.find(">Finestra più larga<"), std::string::npos);
    EXPECT_NE(document.find(">Porta d'ingresso °<"), std::string::npos);
}

// The report file is written as the project save writes its file: a report
// the user may not write (mode 444, in a folder anyone may write) is refused
// and kept, one that is replaced keeps its mode (600 stays 600) and owner,
// a link stays a link and its target gets the report, and a full disk (its
// writes failed as a full disk fails them) keeps the old report and names
// the report and the system's reason, in the language asked for. As root,
// the files belong to another user, as in the issue: root may write a 444
// file, but one that nobody may write is refused to root too.
TEST(DocxWriter, TheReportFileIsReplacedOnlyAsTheProjectSaveWouldReplaceIt)
{
    const struct {
        const char *Name;
        fs::perms Mode;
        bool ThroughLink;
        int Fault;
        bool Written;
        const char *ItaReason, *EngReason;
    } cases[] = {
        {"read-only", fs::perms(0444), false, 0, false, "il file è di sola lettura",
         "the file is read-only"},
        {"owner only", fs::perms(0600), false, 0, true, "", ""},
        {"through a link", fs::perms(0640), true, 0, true, "", ""},
        {"full disk", fs::perms(0644), false, ENOSPC, false,
         "impossibile scrivere il file: spazio esaurito sul disco",
         "cannot write the file: no space left on the disk"},
    };
    const bool root = ::geteuid() == 0;
    const fs::path templates = fs::path(VELTORA_BIN_DIR) / "Data" / "recordQVX" / "ITA";
    for (const auto &c : cases) {
        for (const char *language : {"ITA", "ENG"}) {
            SCOPED_TRACE(std::string(c.Name) + ", " + language);
            const testsupport::TestFolder folder("veltora-docx-rule-");
            const fs::path &w = folder.Path();
            fs::permissions(w, fs::perms::all, fs::perm_options::replace);
            const fs::path report = w / "report.docx";
            WriteFile(report, "the user's report");
            fs::permissions(report, c.Mode, fs::perm_options::replace);
            if (root) {
                ASSERT_EQ(::chown(report.c_str(), testsupport::UnprivilegedId,
                                  testsupport::UnprivilegedId),
                          0);
            }
            fs::path named = report;
            if (c.ThroughLink) {
                named = w / "relazione.docx";
                fs::create_symlink("report.docx", named);
            }
            struct stat before {
            };
            ASSERT_EQ(::stat(report.c_str(), &before), 0);

            docxwriter::Directive d;
            d.ReportPath = named.string();
            d.FrontPage = (templates / "00_frontespizio_ita.docx").string();
            std::string error;
            bool built = false;
            {
                std::optional<testsupport::WriteFault> fault;
                if (c.Fault != 0)
                    fault.emplace(c.Fault);
                built = docxwriter::BuildDocx(d, language, error);
            }
            EXPECT_EQ(built, c.Written) << error;
            struct stat after {
            };
            ASSERT_EQ(::stat(report.c_str(), &after), 0);
            EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
            EXPECT_EQ(after.st_uid, before.st_uid);
            EXPECT_EQ(after.st_gid, before.st_gid);
            EXPECT_EQ(fs::is_symlink(named), c.ThroughLink);
            if (c.Written) {
                EXPECT_EQ(ReadFile(report).substr(0, 2), "PK");
                EXPECT_FALSE(PackageEntry(report, "word/document.xml").empty());
            } else {
                EXPECT_TRUE(ReadFile(report) == "the user's report") << "the report was replaced";
                EXPECT_NE(error.find(named.string()), std::string::npos) << error;
                const char *reason =
                    std::string_view(language) == "ITA" ? c.ItaReason : c.EngReason;
                EXPECT_NE(error.find(reason), std::string::npos) << error;
            }
            // Nothing of the write is left beside the report.
            EXPECT_EQ(std::distance(fs::directory_iterator(w), fs::directory_iterator{}),
                      c.ThroughLink ? 2 : 1);
        }
    }
}

// A copy of the package `from` at `to` with its part `name` holding `bytes`.
void CopyWithPart(const fs::path &from, const fs::path &to, const char *name,
                  const std::string &bytes)
{
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    int code = 0;
    zip_t *zip = zip_open(to.c_str(), 0, &code);
    ASSERT_NE(zip, nullptr) << code;
    zip_source_t *source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    ASSERT_NE(source, nullptr);
    ASSERT_GE(zip_file_add(zip, name, source, ZIP_FL_OVERWRITE), 0);
    ASSERT_EQ(zip_close(zip), 0);
}

// Names holding the two code points XML forbids, typed or pasted in a
// window: the report is made, each XML part of it reads as XML, and the
// names stand in it with the replacement character in their place.
TEST(DocxWriter, NamesWithCodePointsXmlForbidsStillMakeAReportThatParses)
{
    const testsupport::TestFolder folder("veltora-docx-fffe-");
    const fs::path &w = folder.Path();
    analysis_test::Project p;
    NamedFiveStoreyWall(p);
    p.Wall.StoreyPanels[0].Openings[0].Name = "Finestra \xEF\xBF\xBE nord";
    p.Wall.StoreyPanels[2].Ties[0].Name = "Tirante \xEF\xBF\xBF";
    report::DocxExportState state;
    state.WorkFolder = w.string();
    for (std::size_t i = 1; i < state.Options.size(); ++i)
        state.Options[i] = 1;
    model::ScriptedDialogs dialogs;
    const fs::path docx = w / "relazione.docx";
    ASSERT_TRUE(
        report::WriteDocxDirective(state, VELTORA_BIN_DIR, docx.string(), p.Wall, "ITA", dialogs));
    ASSERT_EQ(report::WriteDocxTables(state, p.Wall, ',', "ITA", dialogs), 4);
    const fs::path tool = fs::path(VELTORA_BIN_DIR) / "veltora-docx";
    ASSERT_EQ(RunProgram({tool.string(), state.DirectivePath}), 0);

    for (const char *part : {"word/document.xml", "word/styles.xml", "[Content_Types].xml",
                             "word/_rels/document.xml.rels"}) {
        const docxwriter::XmlCheck check = docxwriter::CheckXml(PackageEntry(docx, part));
        EXPECT_TRUE(check.Ok()) << part << ": " << docxwriter::XmlCheckText(check, "ENG");
    }
    const std::string document = PackageEntry(docx, "word/document.xml");
    EXPECT_NE(document.find(">Finestra \xEF\xBF\xBD nord<"), std::string::npos);
    EXPECT_NE(document.find(">Tirante \xEF\xBF\xBD<"), std::string::npos);
}

// A report with a part that does not read as XML is never reported as made:
// veltora-docx fails, naming the report, the part and where it breaks, and
// the user's earlier report stays as it was. The templates here are the
// program's own with one part changed, as a user may change them by hand. A
// template saved by a word processor declares prefixes on its root (w14)
// that its body uses: those still read, the report declaring them too.
TEST(DocxWriter, AReportWhosePartsDoNotParseIsRefused)
{
    const std::string start =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<w:document "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
    const std::string w14 = " xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\"";
    const std::string paragraph =
        "<w:p w14:paraId=\"1A2B3C4D\"><w:r><w:t>Relazione</w:t></w:r></w:p>";
    const struct {
        const char *Name;
        const char *Part;
        std::string Bytes;
        const char *ItaFault, *EngFault; // empty: the report is made
    } cases[] = {
        {"styles left open", "word/styles.xml",
         "<?xml version=\"1.0\"?><w:styles xmlns:w=\"urn:w\"><w:style></w:styles>",
         "la sua parte word/styles.xml non è XML ben formato (riga 1, colonna 59: un elemento "
         "non chiuso o chiuso con un altro nome)",
         "its part word/styles.xml is not well-formed XML (line 1, column 59: an element left "
         "open or closed by another name)"},
        {"front page holding U+FFFF", "word/document.xml",
         start + "><w:body><w:p><w:r><w:t>a\xEF\xBF\xBF</w:t></w:r></w:p></w:body></w:document>",
         "la sua parte word/document.xml non è XML ben formato",
         "its part word/document.xml is not well-formed XML"},
        {"front page from a word processor", "word/document.xml",
         start + w14 + "><w:body>" + paragraph + "</w:body></w:document>", "", ""},
    };
    const fs::path templates = fs::path(VELTORA_BIN_DIR) / "Data" / "recordQVX" / "ITA";
    const fs::path tool = fs::path(VELTORA_BIN_DIR) / "veltora-docx";
    for (const auto &c : cases) {
        for (const char *language : {"ITA", "ENG"}) {
            SCOPED_TRACE(std::string(c.Name) + ", " + language);
            const testsupport::TestFolder folder("veltora-docx-parts-");
            const fs::path &w = folder.Path();
            const fs::path front = w / "00_frontespizio_ita.docx";
            CopyWithPart(templates / "00_frontespizio_ita.docx", front, c.Part, c.Bytes);
            const fs::path report = w / "relazione.docx";
            WriteFile(report, "the user's report");
            WriteFile(w / "dir.txt", "<Nomefile>\t" + report.string() + "\r\n<Frontespizio>\t" +
                                         front.string() + "\r\n");
            const fs::path errPath = w / "stderr.txt";
            const int status =
                RunProgram({tool.string(), "--lang", language, (w / "dir.txt").string()}, {},
                           errPath.string());
            const std::string err = ReadFile(errPath);
            const std::string fault = std::string_view(language) == "ITA" ? c.ItaFault : c.EngFault;
            if (fault.empty()) {
                EXPECT_EQ(status, 0) << err;
                const docxwriter::XmlCheck check =
                    docxwriter::CheckXml(PackageEntry(report, "word/document.xml"));
                EXPECT_TRUE(check.Ok()) << docxwriter::XmlCheckText(check, "ENG");
                EXPECT_NE(PackageEntry(report, "word/document.xml").find(paragraph),
                          std::string::npos);
            } else {
                EXPECT_EQ(status, 1);
                EXPECT_NE(err.find(report.string() + ": " + fault), std::string::npos) << err;
                EXPECT_EQ(ReadFile(report), "the user's report");
            }
            // Nothing of the write is left beside the report.
            EXPECT_EQ(std::distance(fs::directory_iterator(w), fs::directory_iterator{}), 4);
        }
    }
}

// The wall's report, made by the export and veltora-docx, read back by
// LibreOffice: pictures, texts and tables. One conversion to PDF serves
// every check: the PDF's text shows each table row whole on one line (so
// no value or unit is broken inside its cell), the tie-rods' fifteen
// columns stand on a landscape page, and the PDF holds the three pictures.
TEST(DocxWriter, ReportOpensInLibreOfficeWithItsPicturesAndWholeTables)
{
    const testsupport::TestFolder folder("veltora-docx-writer-");
    const fs::path &w = folder.Path();
    analysis_test::Project p;
    NamedFiveStoreyWall(p);
    report::DocxExportState state;
    state.WorkFolder = w.string();
    for (std::size_t i = 1; i < state.Options.size(); ++i)
        state.Options[i] = 1;
    model::ScriptedDialogs dialogs;
    const fs::path docx = w / "relazione.docx";
    ASSERT_TRUE(
        report::WriteDocxDirective(state, VELTORA_BIN_DIR, docx.string(), p.Wall, "ITA", dialogs));
    ASSERT_EQ(report::WriteDocxTables(state, p.Wall, ',', "ITA", dialogs), 4);
    // Three different pictures, so that no reader may share one image among them.
    WriteFile(w / "imm3d.bmp", Bitmap(120, 90));
    WriteFile(w / "imm001.bmp", Bitmap(90, 120));
    WriteFile(w / "imm002.bmp", Bitmap(61, 40));
    const fs::path tool = fs::path(VELTORA_BIN_DIR) / "veltora-docx";
    ASSERT_EQ(RunProgram({tool.string(), state.DirectivePath}), 0);
    ASSERT_TRUE(fs::exists(docx));

    // Each table has its grid, one column for each cell of every row, and
    // its cells the widths of their columns.
    const std::string document = PackageEntry(docx, "word/document.xml");
    std::size_t tables = 0;
    for (std::size_t at = document.find("<w:tbl>"); at != std::string::npos;
         at = document.find("<w:tbl>", at + 1), ++tables) {
        const std::string table = document.substr(at, document.find("</w:tbl>", at) - at);
        const std::size_t grid = table.find("<w:tblGrid>");
        ASSERT_NE(grid, std::string::npos) << "table " << tables;
        const std::vector<std::string> columns =
            Attributes(table.substr(grid, table.find("</w:tblGrid>") - grid), "w:gridCol", "w:w");
        for (std::size_t row = table.find("<w:tr>"); row != std::string::npos;
             row = table.find("<w:tr>", row + 1))
            EXPECT_EQ(
                Attributes(table.substr(row, table.find("</w:tr>", row) - row), "w:tcW", "w:w"),
                columns)
                << "table " << tables;
    }
    EXPECT_EQ(tables, 4u);

    if (!testsupport::LibreOfficeInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    ASSERT_EQ(
        testsupport::RunLibreOffice((w / "profile").string(),
                                    {"--convert-to", "pdf", "--outdir", w.string(), docx.string()}),
        0);
    const fs::path pdf = w / "relazione.pdf";
    ASSERT_EQ(RunProgram({"pdftotext", "-layout", pdf.string(), (w / "relazione.txt").string()}),
              0);
    const std::string text = ReadFile(w / "relazione.txt");
    for (const char *expected :
         {"RELAZIONE DI CALCOLO", "Dati strutturali", "Figura 1: Parete 3D",
          "Figura 2: Prospetto Frontale", "Figura 3: Prospetto Laterale",
          "Tabelle dei dati strutturali", "Tabella Apertura", "Portafinestra & balcone"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    EXPECT_EQ(text.find("$imm3d$"), std::string::npos);

    // Every unit row and data row reads whole on one line of its page.
    const std::vector<std::string> pages = testsupport::SplitPages(text);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(" " + OneSpace(line) + " ");
    for (const char *name : report::DocxTableNames) {
        const auto rows = docxwriter::ReadExportTable(ReadFile(w / name));
        ASSERT_GT(rows.size(), 2u) << name;
        for (std::size_t r = 1; r < rows.size(); ++r) {
            std::string joined = " ";
            for (const std::string &field : rows[r])
                if (!field.empty())
                    joined += field + " ";
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                    [&joined](const std::string &line) {
                                        return line.find(joined) != std::string::npos;
                                    }))
                << name << ": the row \"" << joined << "\" is not whole on one line";
        }
    }
    // The fifteen columns of the tie-rods on a landscape page, the other
    // tables on portrait pages.
    std::map<int, bool> landscape = testsupport::LandscapePages(pdf, pages.size(), w / "sizes.txt");
    for (const char *name : report::DocxTableNames) {
        const std::string title = fs::path(name).stem().string();
        const int page = testsupport::PageHolding(pages, title);
        ASSERT_GT(page, 0) << title;
        EXPECT_EQ(landscape[page], title == "Tabella Tiranti") << title;
        // For a person to look at.
        RunProgram({"pdftoppm", "-r", "60", "-png", "-singlefile", "-f", std::to_string(page), "-l",
                    std::to_string(page), pdf.string(), testsupport::PicturePath("docx-" + title)});
    }

    // The pictures themselves: the PDF holds three images.
    const std::string bytes = ReadFile(pdf);
    std::size_t images = 0;
    for (std::size_t at = 0; (at = bytes.find("/Subtype/Image", at)) != std::string::npos; ++at)
        ++images;
    EXPECT_EQ(images, 3u);
}

// Names typed in any script, read back from the report by LibreOffice as
// they were typed; the work folder's own name is in another script too.
TEST(DocxWriter, NamesInAnyScriptReadBackInLibreOfficeAsTyped)
{
    const testsupport::TestFolder folder("veltora-docx-Ж-");
    const fs::path &w = folder.Path();
    analysis_test::Project p;
    NamedFiveStoreyWall(p);
    const char *names[] = {"Окно 中文", "Porta Ω", "Tirante 🔩 nord", "Solaio Ж", "Finestra città"};
    std::vector<model::StoreyPanel> &storeys = p.Wall.StoreyPanels;
    storeys[0].Openings[0].Name = names[0];
    storeys[1].Openings[1].Name = names[1];
    storeys[2].Ties[0].Name = names[2];
    storeys[3].Slab.Name = names[3];
    storeys[4].Openings[0].Name = names[4];
    // A name holding code points XML forbids still lets LibreOffice load the
    // report, the replacement character standing in their place.
    storeys[2].Slab.Name = "Solaio \xEF\xBF\xBE\xEF\xBF\xBF";
    report::DocxExportState state;
    state.WorkFolder = w.string();
    for (std::size_t i = 1; i < state.Options.size(); ++i)
        state.Options[i] = 1;
    model::ScriptedDialogs dialogs;
    const fs::path docx = w / "relazione Ω.docx";
    ASSERT_TRUE(
        report::WriteDocxDirective(state, VELTORA_BIN_DIR, docx.string(), p.Wall, "ITA", dialogs));
    ASSERT_EQ(report::WriteDocxTables(state, p.Wall, '.', "ITA", dialogs), 4);
    for (const char *picture : report::DocxPictureNames)
        WriteFile(w / picture, Bitmap(40, 30));
    const fs::path tool = fs::path(VELTORA_BIN_DIR) / "veltora-docx";
    ASSERT_EQ(RunProgram({tool.string(), state.DirectivePath}), 0);
    ASSERT_TRUE(fs::exists(docx));

    if (!testsupport::LibreOfficeInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    ASSERT_EQ(testsupport::RunLibreOffice((w / "profile").string(),
                                          {"--convert-to", "txt:Text (encoded):UTF8", "--outdir",
                                           w.string(), docx.string()}),
              0);
    const std::string text = ReadFile(w / "relazione Ω.txt");
    ASSERT_NE(text.find("Tabella Apertura"), std::string::npos);
    for (const char *name : names)
        EXPECT_NE(text.find(name), std::string::npos) << name;
    EXPECT_NE(text.find("Solaio \xEF\xBF\xBD\xEF\xBF\xBD"), std::string::npos);
}

} // namespace
