// veltora-docx: the directive, the pictures and the package it writes, the
// last checked by LibreOffice reading the report back as text.

#include "docxwriter/DocxWriter.h"

#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

TEST(DocxWriter, ReportOpensInLibreOfficeWithItsPicturesAndTables)
{
    const fs::path w = fs::path(testing::TempDir()) /
                       (std::string("veltora-docx-writer-") + std::to_string(getpid()));
    fs::remove_all(w);
    fs::create_directories(w);
    const fs::path templates = fs::path(VELTORA_BIN_DIR) / "Data" / "recordQVX" / "ITA";
    for (const char *t : {"00_frontespizio_ita.docx", "01_dati_str.docx", "02_dati_str.docx"})
        fs::copy_file(templates / t, w / t);
    // Three different pictures, so that no reader may share one image among them.
    WriteFile(w / "imm3d.bmp", Bitmap(120, 90));
    WriteFile(w / "imm001.bmp", Bitmap(90, 120));
    WriteFile(w / "imm002.bmp", Bitmap(61, 40));
    WriteFile(w / "Tabella Apertura.csv",
              "id; parete aper.; descriz.; posizione dell'apertura\r\n[-];[-];[-];[m]\r\n"
              "0;0;0;0\r\n1; 1; Portafinestra & balcone; 1.00\r\n");
    const std::string W = w.string();
    WriteFile(w / "dir.txt", "<Nomefile>\t" + W + "/relazione.docx\r\n<Frontespizio>\t" + W +
                                 "/00_frontespizio_ita.docx\r\n<ImmagineINS>\t" + W +
                                 "/01_dati_str.docx;" + W + "/imm3d.bmp; $imm3d$; Parete 3D;" + W +
                                 "/imm001.bmp; $imm001$; Prospetto Frontale;" + W +
                                 "/imm002.bmp; $imm002$; Prospetto Laterale;\r\n<TabellaAPP>\t" +
                                 W + "/Tabella Apertura.csv\r\n");
    const fs::path tool = fs::path(VELTORA_BIN_DIR) / "veltora-docx";
    ASSERT_EQ(RunProgram({tool.string(), (w / "dir.txt").string()}), 0);
    ASSERT_TRUE(fs::exists(w / "relazione.docx"));

    if (RunProgram({"sh", "-c", "command -v soffice >/dev/null"}) != 0)
        GTEST_SKIP() << "LibreOffice is not installed";
    const fs::path profile = w / "profile";
    const std::string env = "-env:UserInstallation=file://" + profile.string();
    ASSERT_EQ(RunProgram({"soffice", env, "--headless", "--convert-to", "txt:Text (encoded):UTF8",
                          "--outdir", W, (w / "relazione.docx").string()}),
              0);
    const std::string text = ReadFile(w / "relazione.txt");
    for (const char *expected :
         {"RELAZIONE DI CALCOLO", "Dati strutturali", "Figura 1: Parete 3D",
          "Figura 2: Prospetto Frontale", "Figura 3: Prospetto Laterale",
          "Tabelle dei dati strutturali", "Tabella Apertura", "Portafinestra & balcone"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    EXPECT_EQ(text.find("$imm3d$"), std::string::npos);

    // The pictures themselves: the PDF holds three images.
    ASSERT_EQ(RunProgram({"soffice", env, "--headless", "--convert-to", "pdf", "--outdir", W,
                          (w / "relazione.docx").string()}),
              0);
    const std::string pdf = ReadFile(w / "relazione.pdf");
    std::size_t images = 0;
    for (std::size_t at = 0; (at = pdf.find("/Subtype/Image", at)) != std::string::npos; ++at)
        ++images;
    EXPECT_EQ(images, 3u);
}

} // namespace
