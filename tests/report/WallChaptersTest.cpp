// The wall geometry chapter and its panel, masonry and cover sections.

#include "report/WallChapters.h"
#include "report/RtfRuns.h"

#include "report/ReportTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using namespace report;
using report_test::ContextOf;

// Expected text of a plain 10 point run, spelled out by hand so that the chapters are checked
// against fixed bytes and not against RtfRun itself.
std::string Body(const std::string &text)
{
    return "\\plain\\f0\\fs20\\cf0\\b0 " + text;
}

// Figure captions are 7 point text behind 61 spaces, which push them towards the middle of the
// page, and are followed by an empty paragraph.
std::string Caption(const std::string &text)
{
    return "\\plain\\f0\\fs14\\cf0\\b0 " + std::string(61, ' ') + text + "\\par \\par ";
}

TEST(WallData, BarePanelInBothLanguages)
{
    analysis_test::Project p;
    report_test::OneStorey(p, "ITA");
    ReportContext ctx = ContextOf(p);
    // Starting at 5 shows that the caption uses the current number and that the counter moves on
    // only afterwards, to 6.
    ctx.FigureCounter = 5;
    // The whole text is compared. Only the height line opens a run; the lines after it carry no
    // formatting of their own and inherit it, so their order and the single Body matter.
    EXPECT_EQ(WriteWallData(ctx, 0), std::string(21, ' ') + "$immW0$\\par " +
                                         Caption("Figura: 5 - Prospetto della parete n° 1") +
                                         Body("Altezza della parete n° 1: \\tab 3.00 [m]\\par ") +
                                         "Larghezza della parete n° 1: \\tab 5.00 [m]\\par " +
                                         "Spessore della parete n° 1: \\tab 0.50 [m]\\par " +
                                         "Rientro della parete n° 1: \\tab 0.00 [m]\\par " +
                                         "Peso della parete n° 1: \\tab 135.00 [kN]\\par ");
    EXPECT_EQ(ctx.FigureCounter, 6);

    report_test::OneStorey(p, "ENG");
    p.Session.UiLanguage = "ita"; // only exactly "ITA" is Italian
    // A new context starts its figures at 1 again. The English text also ends after the return
    // line, without the weight that the Italian one gives.
    ReportContext eng = ContextOf(p);
    EXPECT_EQ(WriteWallData(eng, 0), std::string(21, ' ') + "$immW0$\\par " +
                                         Caption("Picture: 1 - Wall view n° 1") +
                                         Body("Wall height n° 1: \\tab 3.00 [m]\\par ") +
                                         "Wall width n° 1: \\tab 5.00 [m]\\par " +
                                         "Wall thickness n° 1: \\tab 0.50 [m]\\par " +
                                         "Return of the wall n° 1: \\tab 0.00 [m]\\par ");
}

TEST(WallData, OpeningTieSideWallSlabAndLoadBlocks)
{
    analysis_test::Project p;
    report_test::OneStorey(p, "ITA");
    model::StoreyPanel &s = p.Wall.StoreyPanels[0];
    model::OpeningRecord o = analysis_test::Opening(1.5f, 0.9f, 1.2f, 1.4f);
    // Braces in a user's name must come out escaped as \{ and \}, or they would open and close
    // groups in the document.
    o.Name = "Finestra {tipo}";
    analysis_test::AddOpening(s, o);
    model::TieRecord t = analysis_test::ExistingTie(2.5f, 2.7f, 1);
    t.Name = "Tirante D20";
    analysis_test::AddTie(s, t);
    analysis_test::AddSideWall(s, analysis_test::SideWall(0.0f, 3.0f, 0.45f));
    analysis_test::SetFloor(s);
    s.Slab.Name = "Solaio";
    // Direction 1 turns the slab by 90 degrees, which the expected load lines below depend on.
    s.SlabDirection = 1;
    s.DistributedLoad = 2;
    s.LoadEccentricity = 0.05f;
    ReportContext ctx = ContextOf(p);
    const std::string ita = WriteWallData(ctx, 0);
    // Each piece is looked up from the start of the text, so this loop proves presence but not
    // order, except within a piece that spans several lines.
    for (const std::string &piece :
         {std::string(3, ' ') + "Caratteristiche delle Aperture: \\par" + std::string(6, ' ') +
              "Apertura n° 1:  Finestra \\{tipo\\}\\par" + std::string(8, ' ') +
              "Altezza dell'apertura:  \\tab 1.40 [m]\\par",
          std::string(8, ' ') + "Posizione dell'apertura:  \\tab 1.50 [m]\\par \\par ",
          std::string(6, ' ') + "Tirante n° 1:  Tirante D20\\par" + std::string(8, ' ') +
              "Tipologia del Tirante:  \\tab Nuovo da Verificare\\par",
          std::string(8, ' ') + "Diametro del cavo del Tirante " + RtfSymbol28To20("f") +
              ":  \\tab 20.00 [mm]\\par",
          // The 800 cm bar in metres.
          std::string(8, ' ') + "Lunghezza del cavo del Tirante:  \\tab 8.00 [m]\\par",
          std::string(8, ' ') +
              "Modulo Elastico di Young del Tirante:  \\tab 2.10E+08 [kN/mq]\\par",
          std::string(8, ' ') + "Base del Capochiave:  \\tab 200.00 [mm]\\par",
          std::string(8, ' ') + "Posizione Orizzontale del Tirante:  \\tab 2.50 [m]\\par \\par ",
          std::string(3, ' ') + "Caratteristiche parete di ammorsamento: \\par" +
              std::string(8, ' ') +
              "Posizione orizzontale della parete di Ammorsamento:  \\tab 0.00 [m]\\par",
          // Slab at 90°: no vertical load on the wall, the horizontal one stays.
          std::string(8, ' ') + "p" + RtfSubscript("vd") +
              " carico di calcolo verticale del solaio della parete:  \\tab 0.00 [kN/mq]\\par",
          std::string(8, ' ') + "p" + RtfSubscript("hd") +
              " carico di calcolo orizzontale del solaio della parete:  \\tab 4.50 [kN/mq]\\par "
              "\\par",
          std::string(8, ' ') +
              "es: eccentricità delle reazioni di appoggio del solaio:  \\tab 0.10 [m]\\par",
          std::string(8, ' ') + "e" + RtfSubscript("k") +
              " eccentricità carico permanente della parete:  \\tab 0.05 [m]\\par"})
        EXPECT_NE(ita.find(piece), std::string::npos) << piece;
    EXPECT_EQ(ita.find("Height of the Capochiave"), std::string::npos);

    // English: a rectangular plate has two lines; no slab or load block; the
    // side wall's position comes before its heading.
    p.Session.UiLanguage = "ENG";
    // The session's language and the loaded text table are separate, so both are switched to
    // English before the chapter is written again.
    texts::LoadUiTexts(p.Texts, "ENG", "NTC18");
    ReportContext eng = ContextOf(p);
    const std::string en = WriteWallData(eng, 0);
    // The last piece runs from the end of the tie block through the side wall's position to its
    // heading, which pins that order in one search.
    for (const std::string &piece :
         {std::string(8, ' ') + "Type of tie rods:  \\tab New to Verify\\par",
          std::string(8, ' ') + "Cable length of Tie rods:  \\tab 8.00 [m]\\par",
          std::string(8, ' ') + "Base of the Capochiave:  \\tab 200.00 [mm]\\par" +
              std::string(8, ' ') + "Height of the Capochiave:  \\tab 200.00 [cm]\\par",
          " \\tab 2.50 [m]\\par \\par " + std::string(8, ' ') +
              "Horizontal position of the Adhesion wall:  \\tab 0.00 [m]\\par" +
              std::string(3, ' ') + "Characteristics of the walls : \\par"})
        EXPECT_NE(en.find(piece), std::string::npos) << piece;
    // The slab's name is user text and would show in any language, so its absence means the slab
    // block itself is left out.
    EXPECT_EQ(en.find("Solaio"), std::string::npos);
    EXPECT_EQ(en.find("Peso"), std::string::npos);
}

TEST(WallMasonry, CorrectionFactorsByEdition)
{
    // Type and Improvement together choose the single coefficient and its label; Factor is the
    // total as stored in the material; Want lists pieces that must occur somewhere in the section.
    struct Case {
        const char *Edition, *Language;
        std::int16_t Type;
        int Improvement;
        float Factor;
        std::vector<std::string> Want;
    };
    // The second case sets a total of 1.5 against a single coefficient of 1.30, so the total line
    // must come from the stored factor and not from the improvements. That total has three
    // decimals in Italian and two in English. EC8 cites the same table as NTC18, here without the
    // leading space.
    const Case cases[] = {
        {"NTC08",
         "ITA",
         1,
         0,
         1.5f,
         {Body("Alla muratura della parete vengono applicati i seguenti fattori correttivi "
               "definiti nella ") +
              Body(" Tab. C8A.2.2 circ. n° 617/2009:") + "\\par ",
          Body("- Fattore correttivo dovuto a Malta Buona: \\tab 1.50 [-]") + "\\par ",
          Body("Fattore correttivo complessivo delle proprietà meccaniche:  \\tab 1.500 [-]\\par") +
              "\\par "}},
        {"NTC18",
         "ENG",
         8,
         4,
         1.5f,
         {Body("To the wall of the wall  the following corrective factors defined in the") +
              Body(" Tab. C8A.5.II circ. n° 7/2019:") + "\\par ",
          Body("- Corrective factor due to Plastered Armor: \\tab 1.30 [-]") + "\\par ",
          Body("Total corrective factor of mechanical properties:  \\tab 1.50 [-]\\par") +
              "\\par "}},
        {"EC8",
         "ITA",
         2,
         1,
         1.2f,
         {Body("Tab. C8A.5.II circ. n° 7/2019:"),
          Body("- Fattore correttivo dovuto a Ricorsi o listature: \\tab 1.20 [-]")}},
    };
    for (const Case &c : cases) {
        // A new project for each case, so an improvement flag set in one can't add its line to the
        // next.
        analysis_test::Project p;
        report_test::OneStorey(p, c.Language);
        p.Session.CodeEdition = c.Edition;
        // OneStorey loaded the texts for the edition set before, so they are loaded again once the
        // edition has changed.
        texts::LoadUiTexts(p.Texts, c.Language, c.Edition);
        model::MasonryMaterial &m = p.Wall.StoreyPanels[0].Masonry;
        m.MasonryType = c.Type;
        // Improvement is a zero-based index into the flags; one flag set gives one coefficient
        // line.
        m.Improvements[static_cast<std::size_t>(c.Improvement)] = 1;
        m.CorrectionFactor = c.Factor;
        const std::string s = WriteWallMasonry(ContextOf(p), 0);
        for (const std::string &w : c.Want)
            EXPECT_NE(s.find(w), std::string::npos) << c.Edition << ": " << w;
    }
}

TEST(WallMasonry, ItalianSectionOfTheBrickWall)
{
    analysis_test::Project p;
    report_test::OneStorey(p, "ITA");
    const std::string s = WriteWallMasonry(ContextOf(p), 0);
    // The symbol run ends by returning to size 20, so the words after the letter keep the body
    // size.
    const std::string g = RtfSymbol28To20("g");
    // The title is bold but not underlined. Unlike the geometry lines, each line here opens its
    // own run.
    const std::string want =
        "\\plain\\f0\\fs22\\cf0\\b Proprietà meccaniche e di resistenza della parete\\par \\par " +
        Body("Tipologia muraria: Muratura in mattoni pieni e malta di calce") + "\\par " +
        Body("Modulo Elastico minimo:  \\tab 1.20E+06 [kN/mq]") + "\\par ";
    // The start and the end of the section are compared exactly; the lines between are only
    // searched for.
    EXPECT_EQ(s.substr(0, want.size()), want);
    // Correction factor 1: the safety-factor line with its empty paragraph
    // runs straight into the design strengths.
    EXPECT_NE(s.find(Body("Peso specifico " + g + " \\tab 1.80E+01 [kN/mc]")), std::string::npos);
    EXPECT_NE(s.find(Body(
                  "Livello di Conoscenza LC1 con un fattore di sicurezza pari a: \\tab 1.35 [-]")),
              std::string::npos);
    // The strengths are the Fcd and Fvd set by OneStorey, printed with four decimals. The two \par
    // without a space between them are part of the expected bytes.
    const std::string tail =
        Body("Coefficiente di sicurezza sulle proprietà meccaniche " + g + RtfSubscript("m2") +
             ": \\tab 2.00 [-]") +
        "\\par\\par " + Body("Resistenza di calcolo a compressione:  \\tab 888.8889 [kN/mq]") +
        "\\par " + Body("Resistenza di calcolo a taglio:  \\tab 22.2222 [kN/mq]") + "\\par ";
    // Should the section be shorter than the tail, the subtraction wraps round and substr throws
    // out_of_range, which still fails the test.
    EXPECT_EQ(s.substr(s.size() - tail.size()), tail);
}

TEST(WallsGeometry, FiguresAreNumberedAcrossPanelsAndGable)
{
    analysis_test::Project p;
    analysis_test::FiveStoreyProject(p);
    ReportContext ctx = ContextOf(p);
    // Figures 2 to 4 are the three views of the whole wall, panel i takes 5 + i, and the gable
    // takes 10.
    ctx.FigureCounter = 2;
    const std::string s = WriteWallsGeometry(ctx);
    // A section that fails is reported through the dialogs, so an empty list shows that the
    // chapter ran to its end.
    EXPECT_TRUE(p.Dialogs.Messages.empty());
    // Each search starts behind the previous match, so the list checks order as well as presence.
    // The mechanical properties title also occurs in the panels, but the last entry can only match
    // one written after the cover's slab.
    std::size_t at = 0;
    const std::vector<std::string> order = {"$imm02$ \\par ",
                                            "Figura: 2 - Modello 3D della parete ",
                                            "$imm03$ ",
                                            "Figura: 3 - Prospetto della parete ",
                                            "$imm04$ ",
                                            "Figura: 4 - Sezione della parete ",
                                            "$immW0$",
                                            "Figura: 5 - Prospetto della parete n° 1",
                                            "$immW4$",
                                            "Figura: 9 - Prospetto della parete n° 5",
                                            "Geometria della Copertura:",
                                            "$immcop$",
                                            "Figura: 10 - Prospetto della copertura ",
                                            "Descrizione Tipologia di Solaio: \\par",
                                            "Proprietà meccaniche e di resistenza della parete"};
    for (const std::string &piece : order) {
        const std::size_t found = s.find(piece, at);
        // Must stop the test here: adding the piece's length to npos would wrap round and send the
        // next search back near the start.
        ASSERT_NE(found, std::string::npos) << piece;
        at = found + piece.size();
    }
    // 2 + 3 wall views + 5 panels + 1 gable = 11, the number the next figure would take.
    EXPECT_EQ(ctx.FigureCounter, 11);
    // The literal is ten characters long: twice \par with its space.
    EXPECT_EQ(s.substr(s.size() - 10), "\\par \\par ");
}

TEST(WallsGeometry, ASectionThatFailsEndsTheChapterKeepingTheCompletePanels)
{
    analysis_test::Project p;
    analysis_test::FiveStoreyProject(p);
    // The count now claims a tie that the list doesn't hold, which makes the third panel's section
    // fail while the two panels before it are sound.
    p.Wall.StoreyPanels[2].TieCount = 3; // two ties stored
    // The counter starts at 1: three wall views bring it to 4 and panels 0 to 2 to 7. A number
    // taken by a failed panel isn't given back.
    ReportContext ctx = ContextOf(p);
    const std::string s = WriteWallsGeometry(ctx);
    // The failure doesn't leave the function: it becomes one message and the text gathered so far
    // is returned.
    ASSERT_EQ(p.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(p.Dialogs.Messages[0].Text, "Impossibile Definire Geometria");
    EXPECT_NE(s.find("$immW1$"), std::string::npos);
    // The failed panel leaves nothing behind, not even the placeholder at its head, and neither
    // the later panels nor the cover follow.
    EXPECT_EQ(s.find("$immW2$"), std::string::npos);
    EXPECT_EQ(s.find("Copertura"), std::string::npos);
    // Panel 2's figure number was taken before its section failed.
    EXPECT_EQ(ctx.FigureCounter, 7);
    const std::string lastComplete = "Resistenza di calcolo a taglio: ";
    // The shortened chapter still closes with the same empty paragraph as a complete one, so the
    // next chapter starts cleanly.
    EXPECT_EQ(s.substr(s.size() - 10), "\\par \\par ");
    EXPECT_NE(s.rfind(lastComplete), std::string::npos);
}

TEST(CoverGeometry, PitchedRoofGivesTheSlabOnly)
{
    analysis_test::Project p;
    report_test::OneStorey(p, "ENG");
    p.Wall.RoofKind = 1;
    // A length other than zero is what brings in the slab block; the end of this test sets it to
    // zero and the block disappears.
    p.Wall.GablePanel.HalfFloorLength = 2.5f;
    p.Wall.GablePanel.Slab.Name = "Roof";
    p.Wall.GablePanel.Slab.QuasiPermanentLoad = 2;
    ReportContext ctx = ContextOf(p);
    const std::string s = WriteCoverGeometry(ctx);
    EXPECT_EQ(s.find("$immcop$"), std::string::npos);
    // A pitched roof has no gable masonry to describe, so the mechanical properties section is
    // missing along with the picture.
    EXPECT_EQ(s.find("Mechanical"), std::string::npos);
    EXPECT_NE(s.find(std::string(3, ' ') + "Description Type of Slab: \\par" + std::string(6, ' ') +
                     "Roof\\par"),
              std::string::npos);
    EXPECT_NE(s.find(std::string(8, ' ') + "es: eccentricity of the support reactions of the "
                                           "floor: "),
              std::string::npos);
    const std::string end = " \\tab 2.00 [kN/mq]\\par \\par ";
    EXPECT_EQ(s.substr(s.size() - end.size()), end);
    // No picture means no caption, so the figure counter keeps its starting value.
    EXPECT_EQ(ctx.FigureCounter, 1);

    // The same context is used again and sees the change, so it refers to the project's wall and
    // holds no copy. Without a slab only the title and an empty paragraph are left.
    p.Wall.GablePanel.HalfFloorLength = 0;
    EXPECT_EQ(WriteCoverGeometry(ctx),
              "\\plain\\f0\\fs22\\cf0\\b\\ul Cover Geometry:" + Body("\\par "));
}

} // namespace
