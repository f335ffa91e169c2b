// The files the DOCX export hands to its writer, checked byte for byte on a
// two-storey wall with openings, ties, floors and a gable.

#include "report/DocxExport.h"

#include "model/TextCodec.h"
#include "texts/FileTexts.h"

#include "analysis/AnalysisTestModel.h"
#include "support/TestFolder.h"
#include "support/WriteFault.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using analysis_test::Project;

// Lower storey: two windows, a tie and a floor; upper storey: one window and
// no floor; gable with one tie of its own and 0.8 kN ridge thrust.
void TwoStoreyWall(Project &p)
{
    using namespace analysis_test;
    // The last two arguments come back in the geometry table as Larghezza 6.00 and Spessore 0.45.
    // The two storeys differ in thickness and offset, so a row built from the wrong panel shows.
    model::StoreyPanel &s1 = AddStorey(p, 3.2f, 6.0f, 0.45f);
    s1.OrthogonalOffset = 0.0f;
    // Arguments in order: position along the wall, height of the strip below, width, height. The
    // openings table prints them in another order, 1.00; 1.20; 1.50; 0.90, and four different
    // numbers make a swapped column visible.
    model::OpeningRecord w1 = Opening(1.0f, 0.9f, 1.2f, 1.5f);
    // The semicolon is the separator of the tables. The expected row has "Finestra, 120x150", with
    // a comma in its place, so the row keeps its seven columns.
    w1.Name = "Finestra; 120x150";
    AddOpening(s1, w1);
    model::OpeningRecord w2 = Opening(3.8f, 0.9f, 1.2f, 1.5f);
    w2.Name = "Finestra";
    AddOpening(s1, w2);
    model::TieRecord t1 = ExistingTie(3.0f, 3.0f);
    t1.Name = "Tirante D20";
    AddTie(s1, t1);
    SetFloor(s1);
    s1.Slab.Name = "Solaio in legno";
    // Four different loads, because the table prints them as G1k; G2k; psi2; Qk, with psi2 before
    // Qk. A swap of two of them would change the row 1.20; 1.50; 0.30; 2.00.
    s1.Slab.G1k = 1.2f;
    s1.Slab.G2k = 1.5f;
    s1.Slab.Qk = 2.0f;
    s1.Slab.Psi2 = 0.3f;
    model::StoreyPanel &s2 = AddStorey(p, 3.0f, 6.0f, 0.35f);
    s2.OrthogonalOffset = 0.1f;
    model::OpeningRecord w3 = Opening(2.4f, 1.0f, 1.2f, 1.4f);
    w3.Name = "Finestra";
    AddOpening(s2, w3);
    SetGable(p, 2.5f);
    model::StoreyPanel &g = p.Wall.GablePanel;
    g.Slab.Name = "Copertura";
    // Expected back as 0.80 in the last column, Spn, of the "cop." row of the floors table.
    g.RoofThrust = 0.8f;
    // The second argument is the Y coordinate, counted from the foot of the wall: 7.0 m is above
    // the two storeys, 3.2 + 3.0 = 6.2 m, and so within the gable.
    model::TieRecord t2 = ExistingTie(3.0f, 7.0f, 2);
    t2.Name = "Catena";
    AddTie(g, t2);
}

// Binary mode keeps each \r\n as written, which a byte for byte check needs on a platform that
// translates line ends. A file that cannot be opened gives an empty string, so the comparison
// fails and shows the expected text.
std::string ReadBytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

report::ReportOptionArray AllOptions()
{
    report::ReportOptionArray o{};
    // Slot 0 is left at zero; the options that the tests switch on start at index 1.
    for (std::size_t i = 1; i < o.size(); ++i)
        o[i] = 1;
    return o;
}

// One zero for each column, with no separator at the end. The row is the third line of each table,
// after the headings and the units: six zeros for the geometry, fifteen for the ties. A count of
// zero or less gives an empty text.
TEST(DocxExport, ZeroRow)
{
    EXPECT_EQ(report::CsvZeroRow(3), "0;0;0");
    EXPECT_EQ(report::CsvZeroRow(1), "0");
    EXPECT_EQ(report::CsvZeroRow(0), "");
    EXPECT_EQ(report::CsvZeroRow(-2), "");
}

// Counts holds what there is to list, the ties in second place as the "ties only" case shows.
// Lines is the number of directive lines expected from those options and counts.
struct DirectiveCase {
    const char *Name;
    report::ReportOptionArray Options;
    report::DirectiveCounts Counts;
    int Lines;
};

TEST(DocxExport, DirectiveLinesFollowTheOptionsAndTheCounts)
{
    report::ReportOptionArray none{};
    report::ReportOptionArray geometryOnly{};
    // Slot 3 alone takes the directive from the two lines it has with every option clear to four,
    // the same as all options with nothing to list. Each count above zero then adds one line: 4 +
    // 3 = 7 with everything, 4 + 1 = 5 with ties only.
    geometryOnly[3] = 1;
    const DirectiveCase cases[] = {
        {"every option clear", none, {3, 2, 1}, 2},
        {"geometry, nothing to list", geometryOnly, {0, 0, 0}, 4},
        {"all options, nothing to list", AllOptions(), {0, 0, 0}, 4},
        {"all options, everything", AllOptions(), {3, 2, 1}, 7},
        {"all options, ties only", AllOptions(), {0, 1, 0}, 5},
    };
    for (const DirectiveCase &c : cases) {
        const std::string text = report::DocxDirectiveText("/tmp/w", "r.docx", c.Options, c.Counts);
        // The full directive has seven lines, each closed by \r\n, and counts as seven here, so
        // the last line end does not add an empty line to the total.
        EXPECT_EQ(model::SplitLines(text).size(), static_cast<std::size_t>(c.Lines)) << c.Name;
    }
}

TEST(DocxExport, DirectiveAndTablesOfTheTwoStoreyWallByteForByte)
{
    // The steps run in the order of a real export: directive, tables, clean-up. One state and one
    // dialog recorder serve the whole run, so the check for no messages covers the directive and
    // the tables together.
    Project p;
    TwoStoreyWall(p);
    const testsupport::TestFolder folder("veltora-docx-export-");
    const fs::path &w = folder.Path();
    report::DocxExportState state;
    state.WorkFolder = w.string();
    state.Options = AllOptions();
    model::ScriptedDialogs dialogs;
    // The space in the name is deliberate: the directive writes the path after a tab, without
    // quotes or escapes.
    const std::string name = "/home/ing/relazione parete.docx";
    ASSERT_TRUE(report::WriteDocxDirective(state, VELTORA_BIN_DIR, name, p.Wall, "ITA", dialogs));
    // The result is the number of tables written. The comma passed here appears just in the E and
    // fyd columns of the ties; the other numbers keep their point, as in 3.00 beside 2,10E+08.
    EXPECT_EQ(report::WriteDocxTables(state, p.Wall, ',', "ITA", dialogs), 4);
    EXPECT_TRUE(dialogs.Messages.empty());
    // The state carries the path of the directive out of the call. The failure test below relies
    // on it too, to know which file name a message must hold.
    EXPECT_EQ(state.DirectivePath, w.string() + "/dir.txt");

    const std::string W = w.string();
    EXPECT_EQ(ReadBytes(w / "dir.txt"), "<Nomefile>\t/home/ing/relazione parete.docx\r\n"
                                        "<Frontespizio>\t" +
                                            W +
                                            "/00_frontespizio_ita.docx\r\n"
                                            "<ImmagineINS>\t" +
                                            W + "/01_dati_str.docx;" + W +
                                            "/imm3d.bmp; $imm3d$; Parete 3D;" + W +
                                            "/imm001.bmp; $imm001$; Prospetto Frontale;" + W +
                                            "/imm002.bmp; $imm002$; Prospetto Laterale;\r\n"
                                            "<TabellaAPP>\t" +
                                            W +
                                            "/Tabella Geometria.csv\r\n"
                                            "<TabellaAPP>\t" +
                                            W +
                                            "/Tabella Apertura.csv\r\n"
                                            "<TabellaAPP>\t" +
                                            W +
                                            "/Tabella Tiranti.csv\r\n"
                                            "<TabellaAPP>\t" +
                                            W + "/Tabella Solai.csv\r\n");
    // The templates must have been copied into the work folder, since the directive names the
    // cover and the data document there and not in the program folder.
    for (const char *t : report::DocxTemplateNames)
        EXPECT_TRUE(fs::exists(w / t)) << t;

    // The gable is the "cop." row after the numbered storeys. The last two columns count openings
    // and ties for each level: 2 and 1 below, 1 and 0 above, 0 and 1 in the gable.
    EXPECT_EQ(ReadBytes(w / "Tabella Geometria.csv"),
              "livello; Larghezza; Spessore; Rientro; num. aperture; num. tiranti\r\n"
              "[-];[m];[m];[m];[-];[-]\r\n"
              "0;0;0;0;0;0\r\n"
              "1; 6.00; 0.45; 0.00; 2; 1\r\n"
              "2; 6.00; 0.35; 0.10; 1; 0\r\n"
              "cop.; 6.00; 0.35; 0.10; 0; 1\r\n");
    // The separator inside a name must not shift the columns.
    EXPECT_EQ(ReadBytes(w / "Tabella Apertura.csv"),
              "id; parete aper.; descriz.; posizione dell'apertura; base dell'apertura; altezza "
              "dell'apertura; altezza fascia inferiore\r\n"
              "[-];[-];[-];[m];[m];[m];[m]\r\n"
              "0;0;0;0;0;0;0\r\n"
              "1; 1; Finestra, 120x150; 1.00; 1.20; 1.50; 0.90\r\n"
              "2; 1; Finestra; 3.80; 1.20; 1.50; 0.90\r\n"
              "3; 2; Finestra; 2.40; 1.20; 1.40; 1.00\r\n");
    // Steel modulus and strength in scientific notation with the user's comma;
    // the 800 cm bars in metres, as the unit row says.
    EXPECT_EQ(ReadBytes(w / "Tabella Tiranti.csv"),
              "id; parete aper.; descriz.; coord. X; coord. Y; larg. B; spess.; diam; Lungh; Npr; "
              "E; eps; fyd; spess. nerv; alt. nerv\r\n"
              "[-];[-];[-];[m];[m];[mm];[mm];[mm];[m];[kN];[kN/m2];[-];[kN/m2];[mm];[mm];\r\n"
              "0;0;0;0;0;0;0;0;0;0;0;0;0;0;0\r\n"
              "1; 1; Tirante D20; 3.00; 3.00; 200.00; 20.00; 20.00; 8.00; 5.00; 2,10E+08; "
              "0.05; 2,24E+05; 0.00; 0.00\r\n"
              "2; cop.; Catena; 3.00; 7.00; 200.00; 20.00; 20.00; 8.00; 5.00; 2,10E+08; 0.05; "
              "2,24E+05; 0.00; 0.00\r\n");
    // A storey without a floor keeps its row, with an empty name and zeros, so the table has a row
    // for each level. The gable's row ends with its ridge thrust.
    EXPECT_EQ(ReadBytes(w / "Tabella Solai.csv"),
              "id; parete aper.; descriz.; G1k; G2k; psi2; Qk; int.; ecc; pvd; Spn\r\n"
              "[-];[-];[-];[kN/m2];[kN/m2];[-];[kN/m2];[m];[m];[kN/m2];[kN]\r\n"
              "0;0;0;0;0;0;0;0;0;0;0\r\n"
              "1; 1; Solaio in legno; 1.20; 1.50; 0.30; 2.00; 2.50; 0.10; 4.50; 0.00\r\n"
              "1; 2; ; 0.00; 0.00; 0.00; 0.00; 0.00; 0.00; 0.00; 0.00\r\n"
              "1; cop.; Copertura; 0.00; 0.00; 0.00; 0.00; 2.00; 0.00; 2.00; 0.80\r\n");

    // The clean-up removes what the export wrote, then the emptied folder.
    report::ClearDocxWorkFolder(W, dialogs);
    // The folder can go only once it is empty, so this also proves that the clean-up knows the
    // name of each file written above: directive, templates and tables.
    EXPECT_FALSE(fs::exists(w));
}

TEST(DocxExport, RoofKindDecidesTheCoverRows)
{
    Project p;
    TwoStoreyWall(p);
    // The headings are filled in once and then shared by the four line builders, which take them
    // as an argument.
    report::CsvHeaderTexts h;
    report::SetCsvHeaders(h);
    struct Case {
        std::int16_t RoofKind;
        std::size_t Geometry, Ties, Slabs;
    };
    // Each table opens with three fixed lines. Kind 0 lists storeys only: 3 + 2 geometry, 3 + 1
    // ties, 3 + 2 floors. Kind 1 adds the cover to the floors, 3 + 3 = 6. Kind 2 adds it to the
    // geometry and the ties as well, giving 6, 5 and 6. Openings stay at 3 + 3 = 6.
    for (const Case &c : {Case{0, 5, 4, 5}, Case{1, 5, 4, 6}, Case{2, 6, 5, 6}}) {
        p.Wall.RoofKind = c.RoofKind;
        EXPECT_EQ(report::GeometryCsvLines(p.Wall, h).size(), c.Geometry) << c.RoofKind;
        EXPECT_EQ(report::TiesCsvLines(p.Wall, h, '.').size(), c.Ties) << c.RoofKind;
        EXPECT_EQ(report::SlabsCsvLines(p.Wall, h).size(), c.Slabs) << c.RoofKind;
        // The gable's openings are never listed.
        EXPECT_EQ(report::OpeningsCsvLines(p.Wall, h).size(), 6u) << c.RoofKind;
    }
}

// An empty result means the name is accepted; otherwise the result is the text of the refusal. The
// directive holds one entry per line, a tag, a tab and a value, so a line break inside the name
// would end its entry and start another, such as a further <TabellaAPP>. A lone \n is refused just
// like \r\n.
TEST(DocxExport, ReportNamesThatWouldBreakTheDirectiveAreRefused)
{
    EXPECT_EQ(report::CheckDocxReportName("/home/ing/relazione finale.docx"), "");
    EXPECT_EQ(report::CheckDocxReportName("/home/ing/perizia città.docx"), "");
    EXPECT_NE(report::CheckDocxReportName(""), "");
    EXPECT_NE(report::CheckDocxReportName("/home/a\r\n<TabellaAPP>\t/etc/passwd"), "");
    EXPECT_NE(report::CheckDocxReportName("/home/a\nb.docx"), "");
    // The directive is UTF-8: a name in any script reaches the writer whole.
    EXPECT_EQ(report::CheckDocxReportName("/home/ing/\xe6\x97\xa5.docx"), "");
}

// Names outside Windows-1252 reach the writer as typed, in every table and
// in the directive, and so does a work folder named in another script.
TEST(DocxExport, NamesInAnyScriptAreWrittenAsTyped)
{
    Project p;
    TwoStoreyWall(p);
    model::StoreyPanel &s1 = p.Wall.StoreyPanels[0];
    // "Finestra città" would fit Windows-1252, the other three names would not. The wrench takes
    // four bytes in UTF-8, so longer sequences are covered as well.
    s1.Openings[0].Name = "Окно 中文";
    s1.Openings[1].Name = "Finestra città";
    s1.Ties[0].Name = "Tirante Ω 🔩";
    s1.Slab.Name = "Solaio Ж";
    // The folder's path is both opened on disk and written as text in the directive, so its name
    // has to survive both uses.
    const testsupport::TestFolder folder("veltora-docx-名前-");
    const fs::path &w = folder.Path();
    report::DocxExportState state;
    state.WorkFolder = w.string();
    state.Options = AllOptions();
    model::ScriptedDialogs dialogs;
    ASSERT_TRUE(report::WriteDocxDirective(state, VELTORA_BIN_DIR, "/home/ing/Ω.docx", p.Wall,
                                           "ITA", dialogs));
    ASSERT_EQ(report::WriteDocxTables(state, p.Wall, '.', "ITA", dialogs), 4);

    const std::string directive = ReadBytes(w / "dir.txt");
    // rfind with position 0 looks at the start of the text only, so this is a "starts with" check.
    EXPECT_EQ(directive.rfind("<Nomefile>\t/home/ing/Ω.docx\r\n", 0), 0u);
    EXPECT_NE(directive.find("<TabellaAPP>\t" + w.string() + "/Tabella Solai.csv\r\n"),
              std::string::npos);
    // Index 3 is the first data row, after headings, units and zeros. With at() a table that is
    // too short throws and fails the test instead of reading past the end.
    const auto lines = [&w](const char *table) { return model::SplitLines(ReadBytes(w / table)); };
    EXPECT_EQ(lines("Tabella Apertura.csv").at(3), "1; 1; Окно 中文; 1.00; 1.20; 1.50; 0.90");
    EXPECT_EQ(lines("Tabella Apertura.csv").at(4), "2; 1; Finestra città; 3.80; 1.20; 1.50; 0.90");
    EXPECT_EQ(lines("Tabella Tiranti.csv").at(3).rfind("1; 1; Tirante Ω 🔩; 3.00;", 0), 0u);
    EXPECT_EQ(lines("Tabella Solai.csv").at(3).rfind("1; 1; Solaio Ж; 1.20;", 0), 0u);
    report::ClearDocxWorkFolder(w.string(), dialogs);
    EXPECT_FALSE(fs::exists(w));
}

// On a full disk (its writes failed as a full disk fails them) every
// message of the export names the file that could not be written, in the
// work folder, never the template it copies, and the system's reason in
// the user's language; the directive that cannot be written stops the
// export. The templates themselves are read whole: a missing one is named
// with its own reason.
TEST(DocxExport, EveryFailureNamesTheFileThatCouldNotBeWrittenAndWhy)
{
    Project p;
    TwoStoreyWall(p);
    for (const char *language : {"ITA", "ENG"}) {
        SCOPED_TRACE(language);
        // The reason expected inside each message, looked up in the same language that is passed
        // to the export.
        const std::string full = texts::SystemErrorText(ENOSPC, language);
        const testsupport::TestFolder folder("veltora-docx-full-");
        const fs::path &w = folder.Path();
        report::DocxExportState state;
        state.WorkFolder = w.string();
        state.Options = AllOptions();
        model::ScriptedDialogs dialogs;
        {
            // The inner braces limit the fault to the two export calls; the checks after them run
            // with normal writes.
            const testsupport::WriteFault fault(ENOSPC);
            EXPECT_FALSE(report::WriteDocxDirective(state, VELTORA_BIN_DIR, "/home/ing/r.docx",
                                                    p.Wall, language, dialogs));
            // No table is written, yet each of the four is attempted and reported, as the message
            // count below shows. In the same way a failed template copy does not keep the
            // directive from being tried.
            EXPECT_EQ(report::WriteDocxTables(state, p.Wall, ',', language, dialogs), 0);
        }
        // Three template copies, the directive, four tables.
        std::vector<std::string> files;
        // Built in the order in which the export writes, because message k is compared with file
        // k: templates 0 to 2, directive 3, tables 4 to 7.
        for (const char *name : report::DocxTemplateNames)
            files.push_back((w / name).string());
        files.push_back(state.DirectivePath);
        for (const char *name : report::DocxTableNames)
            files.push_back((w / name).string());
        // Must stop the test on a mismatch, since the loop below indexes the messages by the
        // position of the file.
        ASSERT_EQ(dialogs.Messages.size(), files.size());
        for (std::size_t k = 0; k < files.size(); ++k) {
            const std::string &text = dialogs.Messages[k].Text;
            // The line breaks on both sides require the path to stand on a line of its own, whole.
            // The search for the reason starts from there, so the reason has to follow the path;
            // if the path is not found, that check fails too.
            const std::size_t file = text.find("\n" + files[k] + "\n");
            EXPECT_NE(file, std::string::npos) << text;
            EXPECT_NE(text.find(full, file), std::string::npos) << text;
            // This folder name is part of the path the templates are read from, so its absence
            // shows that the source is not named.
            EXPECT_EQ(text.find("recordQVX"), std::string::npos) << text;
        }
        // The headlines are the same for both languages; only the system's reason changes with the
        // user's.
        EXPECT_EQ(dialogs.Messages[0].Text.rfind("Error copying file\n", 0), 0u);
        EXPECT_EQ(dialogs.Messages[3].Text.rfind("Impossibile Creare Direttiva\n", 0), 0u);
        EXPECT_EQ(dialogs.Messages[4].Text.rfind("Impossibile Creare Tabella Geometria\n", 0), 0u);
        // A failed write leaves nothing behind, not even an empty file.
        EXPECT_TRUE(fs::is_empty(w));
    }

    // A program folder without its templates: each copy names the template
    // and why it could not be read.
    const testsupport::TestFolder folder("veltora-docx-no-templates-");
    report::DocxExportState state;
    state.WorkFolder = folder.Path().string();
    model::ScriptedDialogs dialogs;
    // Never created, so the three templates are missing while the work folder itself can be
    // written.
    const fs::path program = folder.Path() / "program";
    // Missing templates do not stop the export: the directive is still written and the call
    // succeeds, with one message for each template. Only a directive that cannot be written gives
    // false.
    EXPECT_TRUE(report::WriteDocxDirective(state, program.string(), "/home/ing/r.docx", p.Wall,
                                           "ITA", dialogs));
    ASSERT_EQ(dialogs.Messages.size(), 3u);
    EXPECT_NE(dialogs.Messages[0].Text.find(
                  (program / "Data" / "recordQVX" / "ITA" / "00_frontespizio_ita.docx").string() +
                  "\nimpossibile leggere il file: il file o la cartella non esiste"),
              std::string::npos)
        << dialogs.Messages[0].Text;
}

TEST(DocxExport, CleanUpTouchesOnlyTheExportsOwnFiles)
{
    const testsupport::TestFolder folder("veltora-docx-clean-");
    const fs::path &w = folder.Path();
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete on disk before the clean-up runs.
    std::ofstream(w / "dir.txt") << "x";
    std::ofstream(w / "imm3d.bmp") << "x";
    std::ofstream(w / "notes.txt") << "mine";
    model::ScriptedDialogs dialogs;
    report::ClearDocxWorkFolder(w.string(), dialogs);
    EXPECT_FALSE(fs::exists(w / "dir.txt"));
    EXPECT_FALSE(fs::exists(w / "imm3d.bmp"));
    EXPECT_TRUE(fs::exists(w / "notes.txt"));
    // The folder stays because notes.txt is still in it; the clean-up takes away a folder only
    // when that leaves it empty.
    EXPECT_TRUE(fs::exists(w));
    // An empty folder text would mean the current folder: nothing happens.
    report::ClearDocxWorkFolder("", dialogs);
    // A folder that does not exist is no error either: the recorder is shared by the three calls
    // and must stay empty.
    report::ClearDocxWorkFolder((w / "missing").string(), dialogs);
    EXPECT_TRUE(dialogs.Messages.empty());
}

} // namespace
