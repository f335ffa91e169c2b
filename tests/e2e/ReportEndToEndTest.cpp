// The saved calculation report read back by a real word processor:
// LibreOffice converts the report of the headless driver to text and to PDF,
// and the chapter titles, key numbers and pictures must be found there.

#include "analysis/AnalysisRun.h"
#include "project/ProjectWriter.h"
#include "seismic/SeismicSync.h"

#include "analysis/AnalysisTestModel.h"
#include "e2e/FixtureProjects.h"
#include "support/LibreOffice.h"
#include "support/RunProgram.h"
#include "support/TestFolder.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using analysis_test::Project;

std::string ReadAll(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A text export of the report: its non-breaking blanks (between a value and
// its unit) read as blanks.
std::string ReadText(const fs::path &path)
{
    std::string text = ReadAll(path);
    for (std::size_t at = text.find("\xC2\xA0"); at != std::string::npos;
         at = text.find("\xC2\xA0", at))
        text.replace(at, 2, " ");
    return text;
}

class ReportEndToEnd : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (!fs::exists(Tool()))
            GTEST_SKIP() << "veltora-report is not built";
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "the report driver draws its pictures on a display";
        m_dir = testsupport::FreshTestFolder("veltora_report_");
    }
    void TearDown() override
    {
        if (!m_dir.empty())
            fs::remove_all(m_dir);
    }

    static fs::path Tool() { return fs::path(VELTORA_BIN_DIR) / "veltora-report"; }

    fs::path Save(Project &p, const std::string &name = "wall.qvx")
    {
        const fs::path path = m_dir / name;
        analysis_test::LinkArchives(p);
        if (p.Seismic.NtcActive == -1)
            seismic::CopyNtcParams(p.Seismic);
        project::ProjectFileContent content{p.Wall,    p.Archives, p.Session.CodeEdition,
                                            p.Options, p.Seismic,  p.State.AnalysisDone};
        const project::SaveResult r = project::WriteProjectFile(content, path.string(), "ITA");
        EXPECT_TRUE(r.Ok) << r.Message;
        return path;
    }

    int Report(const fs::path &project, const fs::path &report,
               const std::vector<std::string> &options)
    {
        std::vector<std::string> args = {Tool().string(), project.string(), report.string()};
        args.insert(args.end(), options.begin(), options.end());
        return testsupport::RunProgram(args, {}, (m_dir / "stderr.txt").string());
    }

    // LibreOffice in headless mode with a profile of its own, so that runs
    // never share (or wait for) one. Returns the converted file.
    fs::path Convert(const fs::path &file, const std::string &format)
    {
        const std::string ext = format.substr(0, format.find(':'));
        const fs::path profile = m_dir / ("lo-profile-" + file.stem().string());
        const fs::path out = m_dir / ("out-" + ext);
        fs::create_directories(out);
        EXPECT_EQ(testsupport::RunLibreOffice(
                      profile.string(),
                      {"--convert-to", format, "--outdir", out.string(), file.string()}, {},
                      "/dev/null", "/dev/null"),
                  0)
            << file;
        return out / (file.stem().string() + "." + ext);
    }

    // Several files in one LibreOffice run (its start-up is most of the
    // time a conversion takes); returns the converted files in order. A
    // fontconfig file, when given, is the only one LibreOffice reads.
    std::vector<fs::path> ConvertAll(const std::vector<fs::path> &files, const std::string &format,
                                     const std::string &tag, const fs::path &fontConfig = {})
    {
        const std::string ext = format.substr(0, format.find(':'));
        const fs::path out = m_dir / ("out-" + tag);
        fs::create_directories(out);
        std::vector<std::string> environment;
        if (!fontConfig.empty())
            environment = {"FONTCONFIG_FILE=" + fontConfig.string()};
        const fs::path profile = m_dir / ("lo-profile-" + tag);
        std::vector<std::string> args = {"--convert-to", format, "--outdir", out.string()};
        std::vector<fs::path> converted;
        for (const fs::path &file : files) {
            args.push_back(file.string());
            converted.push_back(out / (file.stem().string() + "." + ext));
        }
        EXPECT_EQ(testsupport::RunLibreOffice(profile.string(), args, environment), 0);
        return converted;
    }

    // The checks of a report as printed: every page A4 portrait, every
    // value and verdict on its tab stop (at least `leaders` of them), none
    // alone on a line, none at the top of a page apart from its label, no
    // title at the foot of a page, text on the last page. Returns the lines
    // of its pdftotext -layout text, blanks collapsed.
    std::vector<std::string> CheckPrinted(const fs::path &pdf, const std::string &tag,
                                          std::size_t leaders = 300);

    // A fontconfig file under which LibreOffice sees the DejaVu fonts alone
    // (no Arial, no Liberation Sans: it takes DejaVu Sans, whose letters are
    // wider).
    fs::path DejaVuOnly()
    {
        const fs::path dejaVu = "/usr/share/fonts/truetype/dejavu";
        EXPECT_TRUE(fs::exists(dejaVu / "DejaVuSans.ttf"));
        const fs::path fontConfig = m_dir / "dejavu-only.conf";
        std::ofstream(fontConfig)
            << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM "
               "\"fonts.dtd\">\n<fontconfig>\n<dir>"
            << dejaVu.string() << "</dir>\n<cachedir>" << (m_dir / "fontconfig-cache").string()
            << "</cachedir>\n<include ignore_missing=\"yes\">/etc/fonts/conf.d"
               "</include>\n</fontconfig>\n";
        return fontConfig;
    }

    // Checks that the PDF was drawn with DejaVu Sans and no Liberation font.
    void ExpectDejaVuOnly(const fs::path &pdf, const std::string &tag)
    {
        const fs::path fonts = m_dir / "pdffonts.txt";
        EXPECT_EQ(testsupport::RunProgram({"pdffonts", pdf.string()}, fonts.string()), 0);
        const std::string used = ReadAll(fonts);
        EXPECT_NE(used.find("DejaVuSans"), std::string::npos) << tag << "\n" << used;
        EXPECT_EQ(used.find("Liberation"), std::string::npos) << tag << "\n" << used;
    }

    int PdfPages(const fs::path &pdf)
    {
        const fs::path info = m_dir / "pdfinfo.txt";
        testsupport::RunProgram({"pdfinfo", pdf.string()}, info.string());
        const std::string text = ReadAll(info);
        const std::size_t at = text.find("Pages:");
        return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + 6);
    }

    int PdfImages(const fs::path &pdf)
    {
        const fs::path list = m_dir / "pdfimages.txt";
        testsupport::RunProgram({"pdfimages", "-list", pdf.string()}, list.string());
        const std::string text = ReadAll(list);
        int lines = 0;
        for (char c : text)
            lines += c == '\n';
        return lines - 2; // two header lines
    }

    fs::path m_dir;
};

TEST_F(ReportEndToEnd, OneStoreyItalianReportReadsBackWithFrontPageAndValidation)
{
    Project p;
    analysis_test::BasicProject(p);
    const fs::path report = m_dir / "Relazione.rtf";
    ASSERT_EQ(Report(Save(p), report, {"--validation"}), 0) << ReadAll(m_dir / "stderr.txt");
    const std::string rtf = ReadAll(report);
    EXPECT_EQ(rtf.substr(0, 6), "{\\rtf1");
    EXPECT_EQ(rtf.find("$imm"), std::string::npos);
    EXPECT_TRUE(fs::exists(m_dir / "Relazione_validazione.rtf"));

    const std::string text = ReadText(Convert(report, "txt:Text (encoded):UTF8"));
    for (const char *want :
         {"RELAZIONE DI CALCOLO", "Normativa di Riferimento", "Parametri sismici di Progetto",
          "Spettro di Risposta allo SLV",
          "Geometria delle pareti:", "Proprietà meccaniche e di resistenza della parete",
          "Altezza della parete n° 1", "Figura: 1 - Spettro di Risposta di Progetto",
          // both quotes of the circular's title, the closing one written as
          // the character and not dropped as markup
          "n. 7 “ Istruzioni per l’applicazione delle nuove norme tecniche per le costruzioni ”.",
          // gamma, a Unicode letter of the body font
          "Peso specifico \xCE\xB3", "3.00 [m]", "0.114 [sec]", "Tipo B"})
        EXPECT_NE(text.find(want), std::string::npos) << want;
    // The companion holds the shipped validation text as it stands.
    EXPECT_EQ(
        ReadAll(m_dir / "Relazione_validazione.rtf"),
        ReadAll(fs::path(VELTORA_BIN_DIR) / "Data" / "recordQVX" / "Validazione_veltora.rtf"));
    std::ofstream(testsupport::PicturePath("report-one-storey.txt"), std::ios::binary) << text;
}

TEST_F(ReportEndToEnd, FiveStoreyEnglishReportPrintsWithItsPictures)
{
    Project p;
    analysis_test::FiveStoreyProject(p);
    const fs::path report = m_dir / "Report.rtf";
    ASSERT_EQ(Report(Save(p), report, {"--lang", "ENG"}), 0) << ReadAll(m_dir / "stderr.txt");
    const fs::path pdf = Convert(report, "pdf");
    const int pages = PdfPages(pdf);
    // A front page, the chapters of five panels with a gable, the tie-rods
    // and anchor plates, every mechanism and the PGA comparison of four
    // limit states.
    EXPECT_GE(pages, 6);
    EXPECT_LE(pages, 80);
    EXPECT_GE(PdfImages(pdf), 1); // at least the design spectra
    testsupport::RunProgram({"pdftoppm", "-r", "50", "-png", pdf.string(),
                             testsupport::PicturePath("report-five-storey")});
}

// The five-storey, the one-storey and the basic walls' reports in both
// languages, front page included, printed with Liberation Sans and with the
// DejaVu fonts alone. With DejaVu's wider letters the longest labels (the
// PGA comparison's) send their values to the next line; such a value stays
// on its label's page, no page break parts a mechanism's block of the PGA
// comparison (with Liberation Sans the last block of the one-storey and
// basic walls, and of the five-storey wall in Italian, reaches the foot of
// its page), and no report ends on an empty page.
TEST_F(ReportEndToEnd, FixtureReportsPrintWithValuesBesideTheirLabelsInBothFonts)
{
    struct Wall {
        const char *Name;
        void (*Build)(Project &);
        std::size_t Leaders; // the least number of value lines
    };
    const Wall walls[] = {{"five-storey", analysis_test::FiveStoreyProject, 700},
                          {"one-storey", e2e_test::OneStoreyExample, 100},
                          {"basic", [](Project &p) { analysis_test::BasicProject(p); }, 100}};
    std::vector<fs::path> reports;
    std::vector<std::size_t> leaders;
    for (const Wall &w : walls) {
        Project p;
        w.Build(p);
        const fs::path project = Save(p, std::string(w.Name) + ".qvx");
        for (const char *language : {"ITA", "ENG"}) {
            const fs::path report = m_dir / (std::string(w.Name) + "-" + language + ".rtf");
            ASSERT_EQ(Report(project, report, {"--lang", language}), 0)
                << ReadAll(m_dir / "stderr.txt");
            reports.push_back(report);
            leaders.push_back(w.Leaders);
        }
    }
    const std::vector<fs::path> pdfs = ConvertAll(reports, "pdf", "pdf");
    const std::vector<fs::path> dejaVuPdfs = ConvertAll(reports, "pdf", "pdf-dejavu", DejaVuOnly());
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const std::string name = reports[i].stem().string();
        CheckPrinted(pdfs[i], name, leaders[i]);
        ExpectDejaVuOnly(dejaVuPdfs[i], name + "-DejaVu");
        CheckPrinted(dejaVuPdfs[i], name + "-DejaVu", leaders[i]);
        fs::copy_file(dejaVuPdfs[i], testsupport::PicturePath("report-" + name + "-DejaVu.pdf"),
                      fs::copy_options::overwrite_existing);
    }
}

// Lines of a pdftotext -layout page text, each with its runs of blanks
// made one blank and its ends trimmed.
std::vector<std::string> LayoutLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::string line;
    const auto flush = [&] {
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        lines.push_back(line);
        line.clear();
    };
    for (char c : text) {
        if (c == '\n' || c == '\f') {
            flush();
        } else if (c == ' ' || c == '\t') {
            if (!line.empty() && line.back() != ' ')
                line += ' ';
        } else {
            line += c;
        }
    }
    flush();
    return lines;
}

// The right end of every printed line that holds a dot leader, read from
// pdftotext -bbox: "page:line text" and the end in points from the page's
// left edge.
std::vector<std::pair<std::string, double>> DottedLineEnds(const std::string &html)
{
    std::vector<std::pair<std::string, double>> ends;
    std::size_t page = 0, at = 0;
    struct Line {
        std::string Text;
        double End = 0;
    };
    std::map<long, Line> lines; // by the words' baseline
    const auto flush = [&] {
        for (const auto &[y, line] : lines)
            if (line.Text.find("....") != std::string::npos)
                ends.emplace_back(std::to_string(page) + ": " + line.Text, line.End);
        lines.clear();
    };
    while (true) {
        const std::size_t pageAt = html.find("<page ", at);
        const std::size_t wordAt = html.find("<word ", at);
        if (wordAt == std::string::npos)
            break;
        if (pageAt < wordAt) {
            flush();
            ++page;
            at = pageAt + 1;
            continue;
        }
        const auto attribute = [&](const char *name) {
            const std::size_t v = html.find(name, wordAt) + std::strlen(name) + 2;
            return std::atof(html.c_str() + v);
        };
        const double xMax = attribute("xMax");
        const long yMax = std::lround(attribute("yMax"));
        const std::size_t textAt = html.find('>', wordAt) + 1;
        const std::string word = html.substr(textAt, html.find("</word>", textAt) - textAt);
        Line &line = lines[yMax];
        line.Text += (line.Text.empty() ? "" : " ") + word;
        line.End = std::max(line.End, xMax);
        at = textAt;
    }
    flush();
    return ends;
}

std::vector<std::string> ReportEndToEnd::CheckPrinted(const fs::path &pdf, const std::string &tag,
                                                      std::size_t leaders)
{
    SCOPED_TRACE(tag);
    const int pages = PdfPages(pdf);
    EXPECT_GE(pages, 6);
    const fs::path info = m_dir / "pages.txt";
    EXPECT_EQ(testsupport::RunProgram(
                  {"pdfinfo", "-f", "1", "-l", std::to_string(pages), pdf.string()}, info.string()),
              0);
    const std::string sizes = ReadAll(info);
    int a4 = 0;
    for (std::size_t at = sizes.find(" x 841.89 pts (A4)"); at != std::string::npos;
         at = sizes.find(" x 841.89 pts (A4)", at + 1))
        ++a4;
    EXPECT_EQ(a4, pages) << sizes;

    // Every value and verdict, after the leader the reader drew, ends on the
    // 15.5 cm stop: 1077 twips of margin and 8788 of text, in points. A blank
    // after a value would end it a blank's width (near 3 pt) short.
    const fs::path boxes = m_dir / ("boxes-" + tag + ".html");
    EXPECT_EQ(testsupport::RunProgram({"pdftotext", "-bbox", pdf.string(), boxes.string()}), 0);
    const auto ends = DottedLineEnds(ReadAll(boxes));
    EXPECT_GT(ends.size(), leaders);
    const double stop = (1077 + 8788) / 20.0;
    for (const auto &[line, end] : ends)
        EXPECT_TRUE(end > stop - 1 && end < stop + 1) << line << " ends at " << end << " pt";

    // No number, unit or verdict alone on a line: a value that does not fit
    // after its label goes to the next line whole, after its leader. The
    // report has no table whose cell could read so.
    const fs::path layout = m_dir / ("layout-" + tag + ".txt");
    EXPECT_EQ(testsupport::RunProgram({"pdftotext", "-layout", pdf.string(), layout.string()}), 0);
    const std::string text = ReadAll(layout);
    const std::vector<std::string> lines = LayoutLines(text);
    const std::regex alone(
        R"(-?\d+([.,]\d+)?(E[+-]\d+)?( ?\[[^\] ]{1,12}\])?|\[[^\] ]{1,12}\]|)"
        R"((NON |NOT )?(VERIFICATO|VERIFIED|CALCOLABILE|CALCULABLE|RICHIESTO|REQUIRED)|)"
        R"(Not required|Non Richiest[oa])");
    for (const std::string &line : lines)
        EXPECT_FALSE(std::regex_match(line, alone)) << line;

    // No title at the foot of a page: the last line of every page is no
    // mechanism heading and no title of a tie-rod block. No value at the top
    // of a page whose label ended the page before: no page begins with a
    // leader. Every page holds text, the last one too (the reports here
    // end with a line of text).
    //
    // No mechanism's block of the PGA comparison parted by a page break:
    // the chapter ends the report, and the last lines of its last block
    // would stand alone on the last page. From the page after the chapter's
    // title on, every value line belongs to such a block, kept whole, so no
    // page begins with a value line, neither with its leader nor with a
    // label whose value went to the line after it.
    const std::regex title(R"((Cinematismo|Kinematic|kinematic) n\xC2\xB0 \d+:.*|)"
                           R"((Tirante|Tie rods) \S+ Tir\.\d+:.*)");
    const auto notEmpty = [](const std::string &l) { return !l.empty(); };
    std::size_t pageStart = 0;
    int page = 0;
    bool lastHoldsText = false;
    bool pga = false; // a page before this one holds the PGA comparison's title
    while (pageStart < text.size()) {
        ++page;
        const std::size_t pageEnd = std::min(text.find('\f', pageStart), text.size());
        const std::vector<std::string> pageLines =
            LayoutLines(text.substr(pageStart, pageEnd - pageStart));
        const auto first = std::find_if(pageLines.begin(), pageLines.end(), notEmpty);
        const auto last = std::find_if(pageLines.rbegin(), pageLines.rend(), notEmpty);
        lastHoldsText = first != pageLines.end();
        if (lastHoldsText) {
            EXPECT_FALSE(std::regex_match(*last, title)) << "page " << page << ": " << *last;
            EXPECT_NE(first->rfind("...", 0), 0u) << "page " << page << " begins " << *first;
            const auto second = std::find_if(first + 1, pageLines.end(), notEmpty);
            const bool valueLine = first->find("....") != std::string::npos ||
                                   (second != pageLines.end() && second->rfind("...", 0) == 0);
            EXPECT_FALSE(pga && valueLine)
                << "page " << page << " begins inside a block: " << *first;
        }
        for (const std::string &line : pageLines)
            pga = pga || line.find("Confronto PGA in sito e PGA meccanismi") != std::string::npos;
        pageStart = pageEnd + 1;
    }
    EXPECT_EQ(page, pages);
    EXPECT_TRUE(lastHoldsText) << "page " << page << " is empty";
    return lines;
}

// The results chapters of the five-storey wall, its second storey held by a
// ring beam, read back in both languages: the ring-beam section (Italian
// title in both), the tie-rod checks and anchor plates, every mechanism
// with its checks, the PGA comparison, and every mechanism's 3-D view, its
// SLV and SLC capacity-demand charts and the PGA and return-period charts
// embedded in place. Both reports, front page included, also go to PDF and
// are read as printed, with Liberation Sans and with the DejaVu fonts alone:
// A4 pages, the Greek letters in their lines, every value on its stop and
// none broken onto a line of its own, no title at the foot of a page. One
// LibreOffice run converts both files to text, one to PDF and one to PDF
// with DejaVu only.
TEST_F(ReportEndToEnd, FiveStoreyResultsChaptersInBothLanguages)
{
    Project p;
    analysis_test::FiveStoreyProject(p);
    p.Wall.StoreyPanels[1].RingBeam = -1;
    const fs::path project = Save(p);
    analysis::AnalysisContext run = p.Context();
    ASSERT_EQ(analysis::RunKinematicAnalysis(run), analysis::AnalysisOutcome::Ran);
    const int mechanisms = p.State.MechCount;
    ASSERT_GT(mechanisms, 1);
    // The vertical-bending names begin with a blank, which the report keeps
    // as a fixed space after the colon.
    const std::string last = std::to_string(mechanisms) + ":";
    struct Language {
        const char *Code;
        std::vector<std::string> Want;
        // Pieces of printed lines (blanks collapsed) that hold a Greek
        // letter: gamma of the site and of the masonry (its weight in
        // Italian, its safety factor in English), phi of the tie
        // diameter, psi of the slab's variable-load factor and of the mode
        // shape, alpha of the collapse multiplier and of the PGA ratio.
        std::vector<std::string> Greek;
    };
    const Language languages[] = {
        {"ITA",
         {"Sforzo assorbito dai cordoli o vincoli in testa alle pareti",
          "Reazione cordolo/vincolo della parete n°2: ",
          "Risultati Meccanismi Locali tramite Analisi Cinematica Lineare e/o Analisi Cinematica "
          "Non Lineare",
          "Cinematismo n° 1: Ribaltamento",
          "Cinematismo n° " + last,
          "Quota di attivazione del cinematismo: ",
          "Risultati della verifica con analisi cinematica lineare allo SLV",
          "Risultati della verifica con analisi cinematica non lineare allo SLC",
          "Esito verifica meccanismo a quota zero allo SLV: ",
          "VERIFICATO",
          "Verifiche sui tiranti",
          "Tirante Par.3 Tir.1:",
          "Sforzo normale di progetto N",
          "Verifiche sui Capochiave",
          "Verifica di Von Mises (M) S",
          "Confronto PGA in sito e PGA meccanismi di collasso locali",
          "- Confronto PGA SLD",
          "- Confronto TR SLD",
          "- Confronto PGA SLV(NL)",
          "Accelerazione del suolo PGA",
          " [anni]"},
         {"Coefficiente di partecipazione modale \xCE\xB3:", "Peso specifico \xCE\xB3",
          "Diametro del cavo del Tirante \xCF\x86:",
          "\xCF\x88"
          "2 coefficiente carico variabile del solaio:",
          "sommità dell'edificio \xCF\x88(z):",
          "carichi orizzontali \xCE\xB1"
          "0:",
          "lineare \xCE\xB1PGA = PGA"}},
        {"ENG",
         {"Sforzo assorbito dai cordoli o vincoli in testa alle pareti",
          "Constraint reaction of wall n°2: ",
          "Results of Local Mechanisms through Linear Kinematic Analysis and / or Nonlinear "
          "Kinematic Analysis",
          "Kinematic n° 1: ",
          "Kinematic n° " + last,
          "Activation fee of the kinematic mechanism: ",
          "Verification results with linear kinematic analysis at the SLV",
          "Verification results with non-linear kinematic analysis at the SLC",
          "Result verification mechanism at zero level SLV: ",
          "VERIFIED",
          "Checks on tie rods",
          "Tie rods Wall3 Tir.1:",
          "Design axial force N",
          "Checks Capochiave",
          "Verification of Von Mises (M) S",
          "Confronto PGA in sito e PGA meccanismi di collasso locali",
          "- PGA comparison to SLD",
          "- TR comparison to SLD",
          "- PGA comparison to SLV (NL)",
          "kinematic n° 1: ",
          "Peak Gound Acceleration PGA",
          " [years]",
          "n. 7 “ Istruzioni per l’applicazione delle nuove norme tecniche per le costruzioni ”."},
         {"Modal participation coefficient \xCE\xB3:", "mechanical properties \xCE\xB3m2:",
          "Cable diameter of Tie rods \xCF\x86:",
          "\xCF\x88"
          "2 variable load coefficient of the floor:",
          "top of the building \xCF\x88(z):",
          "collapse multiplier \xCE\xB1"
          "0:",
          "analysis \xCE\xB1PGA = PGA"}},
    };
    // Spectra, 3-D wall, elevation, section, five panels, gable; then every
    // mechanism's view and its two charts; the PGA and return-period charts
    // of SLD, SLV, SLV (NL) and SLC (NL).
    const int pictures = 10 + 3 * mechanisms + 8;
    std::vector<fs::path> reports;
    for (const Language &l : languages) {
        const fs::path report = m_dir / (std::string("Results-") + l.Code + ".rtf");
        ASSERT_EQ(Report(project, report, {"--lang", l.Code}), 0) << ReadAll(m_dir / "stderr.txt");
        reports.push_back(report);
    }
    const std::vector<fs::path> texts = ConvertAll(reports, "txt:Text (encoded):UTF8", "txt");
    // The same wall under the 2008 code (Italian) and Eurocode 8 (English),
    // printed in the same LibreOffice run: their lines fit as well.
    struct Edition {
        const char *Code, *Language;
    };
    const Edition editions[] = {{"EC8", "ENG"}, {"NTC08", "ITA"}};
    std::vector<fs::path> printed = reports;
    for (const Edition &e : editions) {
        Project q;
        analysis_test::FiveStoreyProject(q);
        q.Wall.StoreyPanels[1].RingBeam = -1;
        q.Session.CodeEdition = e.Code;
        if (std::string(e.Code) == "EC8") {
            analysis_test::SetEc8Site(q);
            seismic::CopyEc8Params(q.Seismic);
        }
        const fs::path report = m_dir / (std::string("Results-") + e.Code + ".rtf");
        ASSERT_EQ(Report(Save(q, std::string(e.Code) + ".qvx"), report, {"--lang", e.Language}), 0)
            << ReadAll(m_dir / "stderr.txt");
        printed.push_back(report);
    }
    const std::vector<fs::path> pdfs = ConvertAll(printed, "pdf", "pdf");
    // The same reports printed by a LibreOffice that sees the DejaVu fonts
    // alone: the leaders take up the difference.
    const std::vector<fs::path> dejaVuPdfs = ConvertAll(printed, "pdf", "pdf-dejavu", DejaVuOnly());
    for (const fs::path &pdf : dejaVuPdfs) {
        const std::string tag = pdf.stem().string() + "-DejaVu";
        ExpectDejaVuOnly(pdf, tag);
        CheckPrinted(pdf, tag);
        fs::copy_file(pdf, testsupport::PicturePath("report-" + tag + ".pdf"),
                      fs::copy_options::overwrite_existing);
    }
    for (std::size_t i = reports.size(); i < printed.size(); ++i) {
        const std::string code = editions[i - reports.size()].Code;
        CheckPrinted(pdfs[i], code);
        for (const fs::path &file : {pdfs[i], printed[i]})
            fs::copy_file(
                file,
                testsupport::PicturePath("report-results-" + code + file.extension().string()),
                fs::copy_options::overwrite_existing);
        testsupport::RunProgram({"pdftoppm", "-r", "60", "-png", pdfs[i].string(),
                                 testsupport::PicturePath("report-results-" + code)});
    }
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const Language &l = languages[i];
        SCOPED_TRACE(l.Code);
        const std::string rtf = ReadAll(reports[i]);
        EXPECT_EQ(rtf.find("$imm"), std::string::npos);
        // Greek letters are Unicode characters of the body font, never
        // Latin letters of the Symbol font.
        EXPECT_EQ(rtf.find("\\f1 "), std::string::npos);
        int embedded = 0;
        for (std::size_t at = rtf.find("\\pngblip"); at != std::string::npos;
             at = rtf.find("\\pngblip", at + 1))
            ++embedded;
        EXPECT_GE(embedded, pictures);
        const std::string text = ReadText(texts[i]);
        for (const std::string &want : l.Want)
            EXPECT_NE(text.find(want), std::string::npos) << want;
        for (const char *bad : {"inf", "nan", "NaN"})
            EXPECT_EQ(text.find(std::string(" ") + bad + " "), std::string::npos) << bad;
        std::ofstream(testsupport::PicturePath(std::string("report-results-") + l.Code + ".txt"),
                      std::ios::binary)
            << text;

        const fs::path &pdf = pdfs[i];
        EXPECT_GE(PdfImages(pdf), pictures);
        const std::vector<std::string> lines = CheckPrinted(pdf, l.Code);
        for (const std::string &greek : l.Greek) {
            bool found = false;
            for (const std::string &line : lines)
                found = found || line.find(greek) != std::string::npos;
            EXPECT_TRUE(found) << greek;
        }
        for (const fs::path &file : {pdf, reports[i]})
            fs::copy_file(file,
                          testsupport::PicturePath("report-results-" + std::string(l.Code) +
                                                   file.extension().string()),
                          fs::copy_options::overwrite_existing);
        testsupport::RunProgram(
            {"pdftoppm", "-r", "60", "-png", pdf.string(),
             testsupport::PicturePath(std::string("report-results-") + l.Code)});
    }
}

} // namespace
