// The chapters of the older report on the one-storey wall and on small
// hand-made cases, checked against hand-written text in both languages.

#include "legacy_report/LegacyChapters.h"
#include "analysis/AnalysisRun.h"
#include "report/RtfRuns.h"

#include "e2e/FixtureProjects.h"
#include "report/ReportTestSupport.h"
#include "support/TextPieces.h"

#include <gtest/gtest.h>

namespace
{

using namespace legacy_report;
using report::RtfSubscript;
using report::RtfSymbol28To20;
using report_test::ContextOf;
using testsupport::CountOf;
using testsupport::InOrder;

// Wraps text in the plain 10-point run (\fs counts half points) that the hand-written chapters
// expect. Body, Line, Title and Heading all begin with \plain, which resets the character format,
// so the tests can join their results in any order without bold or underline leaking from one
// piece into the next. The space after \b0 ends the control word and is not printed.
std::string Body(const std::string &text)
{
    return "\\plain\\f0\\fs20\\cf0\\b0 " + text;
}

// Closes the run's paragraph with \par. Where the text itself already ends in \par, as in the
// subsoil category line, the result holds two paragraph ends, which is how the expected chapters
// spell a blank line.
std::string Line(const std::string &text)
{
    return Body(text) + "\\par ";
}

// The 11-point bold underlined run of a chapter title. It adds no \par, so a caller that expects
// one writes it inside the text, and underlining then lasts until the next \plain.
std::string Title(const std::string &text)
{
    return "\\plain\\f0\\fs22\\cf0\\b\\ul " + text;
}

// Underlined like a title, but \b0 and 10 points set it apart; it marks the SLV and SLD blocks.
// The paragraph end is left to the caller because some checks need the heading directly after the
// line before it.
std::string Heading(const std::string &text)
{
    return "\\plain\\f0\\fs20\\cf0\\b0\\ul " + text;
}

// Hand-worked from the fixture: H 3.00 m, VN 50, q 2.00, T1 = 0.05 x 3^0.75
// = 0.114 s, gamma 1.00, soil B; SLV 475 years / 10 %, SLD 50 years / 63 %.
TEST(LegacySeismicAction, OneStoreyWallInBothLanguages)
{
    // The separator is a field of its own, apart from the language. The Italian case takes the
    // point and the English one the comma, so a chapter that derived the separator from the
    // language would fail both.
    struct Case {
        const char *Language;
        char Separator;
        std::string Want;
    };
    // The spectral periods can be followed by hand for soil B. SLV: Tc = 1.10 x 0.350^-0.20 x
    // 0.350 = 0.475, shown as 0.48; Tb = Tc / 3 = 0.16; Td = 4 x 0.261 + 1.6 = 2.64. SLD: Tc =
    // 1.10 x 0.280^-0.20 x 0.280 = 0.397, shown as 0.40; Tb = 0.13; Td = 4 x 0.104 + 1.6 = 2.02.
    // The misspelt words are part of the expected text and must match letter by letter.
    const Case cases[] = {
        {"ITA", '.',
         Title("Parametri sismici\\par ") + "\\par " + Line("Località: Foligno") +
             Line("Altezza totale dell'edificio: 3.00 m ") +
             Line("Vita nominale dell'edificio: 50.00 anni") +
             Line("Coefficiente di struttura: 2.00") +
             Line("Periodo del modo perincipale di vibrare (T1): 0.114 sec ") +
             Line("Coefficiente di partecipazione modale: " + RtfSymbol28To20("g") + ": 1.00") +
             Line("Categoria di sottosuolo: Tipo B\\par ") + Heading("SLV") + "\\par " +
             Line("Periodo di ritorno per lo SLV (Tr): 475 anni ") +
             Line("Probabilità di superamento per lo SLV (Pver): 10 % ") +
             Line("Periodo di inizio del tratto a velocià costante per lo SLV (Tc*): 0.350 sec ") +
             Line("Accelerazione orizzontale massima al sito per lo SLV (ag): 0.261 g ") +
             Line("Fattore di amplificazione dello spettro in accelerazione orizzontale per lo "
                  "SLV (F0): 2.36") +
             Line("Periodo dello spettro Tb: 0.16 sec") +
             Line("Periodo dello spettro Tc: 0.48 sec") +
             Line("Periodo dello spettro Td: 2.64 sec ") +
             Line("Coefficiente di sottosuolo S: 1.14\\par ") + Heading("SLD") + "\\par " +
             Line("Periodo di ritorno per lo SLD (Tr): 50 anni ") +
             Line("Probabilità di superamento per lo SLD (Pver): 63 % ") +
             Line("Periodo di inizio del tratto a velocià costante per lo SLD (Tc*): 0.280 sec ") +
             Line("Accelerazione orizzontale massima al sito per lo SLD (ag): 0.104 g ") +
             Line("Fattore di amplificazione dello spettro in accelerazione orizzontale per lo "
                  "SLD (F0) 2.33") +
             Line("Periodo dello spettro Tb: 0.13 sec") +
             Line("Periodo dello spettro Tc: 0.40 sec") +
             Line("Periodo dello spettro Td: 2.02 sec ") +
             Line("Coefficiente di sottosuolo S: 1.20\\par ") + "§\\par "},
        // The English form has no return period, probability or Tc*.
        {"ENG", ',',
         Title("Seismic parameters\\par ") + "\\par " + Line("Location: Foligno") +
             Line("Total height of the building: 3,00 m ") +
             Line("Nominal life of the building: 50,00 anni") +
             Line("Coefficient of structure: 2,00") +
             Line("Period of the main vibrating mode (T1): 0,114 sec ") +
             Line("Modal participation coefficient: " + RtfSymbol28To20("g") + ": 1,00") +
             Line("Subsoil category: Type B\\par ") + Heading("SLV") + "\\par " +
             Line("Maximum horizontal acceleration of the site for SLV (ag): 0,261 g ") +
             Line("Amplification factor of horizontal acceleration for SLV(F0): 2,36") +
             Line("Spectral period Tb: 0,16 sec") + Line("Spectral period Tc: 0,48 sec") +
             Line("Spectral period Td: 2,64 sec ") + Line("Soil coefficient S: 1,14\\par ") +
             Heading("SLD") + "\\par " +
             Line("Maximum horizontal acceleration of the site for SLD (ag): 0,104 g ") +
             Line("Amplification factor of horizontal acceleration for SLD (F0) 2,33") +
             Line("Spectral period Tb: 0,13 sec") + Line("Spectral period Tc: 0,40 sec") +
             Line("Spectral period Td: 2,02 sec ") + Line("Soil coefficient S: 1,20\\par ") +
             "§\\par "},
    };
    for (const Case &c : cases) {
        analysis_test::Project p;
        report_test::OneStorey(p, c.Language);
        p.Session.DecimalSeparator = c.Separator;
        // Azione_Sismica adds to the string it is given. The text put in first must still stand in
        // front of the chapter, so a version that assigned instead of appending would fail here.
        std::string text = "before";
        Azione_Sismica(ContextOf(p), text);
        EXPECT_EQ(text, "before" + c.Want) << c.Language;
    }
}

TEST(LegacySeismicAction, SiteBlockFollowsTheConfirmedInput)
{
    // Ntc and Ec8 are the two "active" flags of the seismic input, with -1 for set, and Zone goes
    // into the Eurocode 8 block. Together they select which lines about the site stand before the
    // SLV heading.
    struct Case {
        const char *What;
        const char *Language;
        std::int16_t Ntc, Ec8, Zone;
        std::vector<std::string> Present, Absent;
    };
    const std::string engF0 = "Amplification factor of horizontal acceleration (F0): 2.36";
    // With neither input active there is no location or height, and F0 is written without naming a
    // limit state. Eurocode 8 in zone 1 adds height, spectrum type, importance factor and v. In
    // zone 4 the height line runs straight into the SLV heading, and its label has no space after
    // the colon.
    const Case cases[] = {
        {"no input confirmed, English",
         "ENG",
         0,
         0,
         1,
         {Line(engF0), Heading("SLV") + "\\par " +
                           Line("Maximum horizontal acceleration of the "
                                "site for SLV (ag): 0.261 g ")},
         {"Location", "Total height", "for SLD (F0)"}},
        {"Eurocode 8 zone 1, Italian",
         "ITA",
         0,
         -1,
         1,
         {Line("Altezza totale dell'edificio: 4.50 m ") + Line("Tipo di spettro: 1") +
          Line("Fattore d'importanza: 1.20") + Line("Fattore v: 0.50\\par ") + Heading("SLV")},
         {"Località", "SLD (F0)"}},
        {"Eurocode 8 zone 4: the height alone",
         "ENG",
         0,
         -1,
         4,
         {Line("Total height of the building:4.50 m ") + Heading("SLV")},
         {"Spectrum type", "Factor v"}},
    };
    for (const Case &c : cases) {
        analysis_test::Project p;
        report_test::OneStorey(p, c.Language);
        p.Seismic.NtcActive = c.Ntc;
        p.Seismic.Ec8Active = c.Ec8;
        // The Eurocode 8 block is filled in every case, even where its flag is 0 or the zone is 4.
        // A line listed as absent is therefore missing because of the flag or the zone, not
        // because there was no value to write.
        seismic::Ec8SeismicBlock &e = p.Seismic.Ec8Input;
        e.Zone = c.Zone;
        e.BuildingHeight = 4.5f;
        e.SpectrumType = 1;
        e.ImportanceFactor = 1.2f;
        e.FactorV = 0.5f;
        std::string text;
        Azione_Sismica(ContextOf(p), text);
        // Each piece may stand anywhere in the chapter, but lines joined into one piece must be
        // direct neighbours. That is how the zone 4 case shows that nothing comes between the
        // height and the SLV heading.
        for (const std::string &s : c.Present)
            EXPECT_NE(text.find(s), std::string::npos) << c.What << ": " << s;
        for (const std::string &s : c.Absent)
            EXPECT_EQ(text.find(s), std::string::npos) << c.What << ": " << s;
        // Seven bytes, not six characters: the section sign takes two bytes in UTF-8 and "\par "
        // takes five. The chapter is still UTF-8 at this stage, so a one-byte section sign would
        // break this check.
        EXPECT_EQ(text.substr(text.size() - 7), "§\\par ") << c.What;
    }
}

TEST(LegacyMaterials, OneStoreyWallInItalian)
{
    analysis_test::Project p;
    report_test::OneStorey(p, "ITA");
    // The averages are the midpoints of the ranges: (2400 + 4000) / 2 = 3200 and (60 + 92) / 2 =
    // 76. The design values in the last row agree with the minimum strengths divided by both
    // factors: 2400 / (1.35 x 2.00) = 888.889 and 60 / (1.35 x 2.00) = 22.222. The table's header
    // and row carry no run prefix of their own, so they continue in the format of the Body before
    // them.
    const std::string want =
        Title("Proprietà meccaniche caratteristiche delle pareti e coefficienti correttivi\\par ") +
        "\\par " + "\\plain\\f0\\fs20\\cf0\\b0\\ul Parete n°: 1\\par " +
        Line("Tipologia muraria: Muratura in mattoni pieni e malta di calce") +
        Line("Modulo Elastico minimo [kN/mq]: 1200000.000") +
        Line("Modulo Elastico massimo [kN/mq]: 1800000.000") +
        Line("Resistenza minima a compressione [kN/mq]: 2400.000") +
        Line("Resistenza massima a compressione [kN/mq]: 4000.000") +
        Line("Resistenza minima a taglio [kN/mq]: 60.000") +
        Line("Resistenza massima a taglio [kN/mq]: 92.000") +
        Line("Resistenza media a compressione [kN/mq]: 3200.000") +
        Line("Resistenza media a taglio [kN/mq]: 76.000") + Line("Peso specifico [kN/mc]: 18.00") +
        Line("Livello di Conoscenza LC1 con un fattore di sicurezza pari a: 1.35") +
        Body("Coefficiente di sicurezza sulle proprietà meccaniche " + RtfSymbol28To20("g") +
             "m2: 2.00") +
        "\\par\\par " + Title("Proprietà meccaniche delle pareti, valori di progetto:") +
        Body("\\par ") + "n° \\tab" + RtfSymbol28To20("g") + " [kN/m" +
        report::RtfSuperscript("3") + "]\\tab f" + RtfSubscript("cd") + " [kN/mq]\\tab f" +
        RtfSubscript("vd") + " [kN/mq]\\par " + "1\\tab 18.00\\tab 888.889\\tab 22.222 \\par ";
    EXPECT_EQ(Materiali(ContextOf(p)), want);
}

// Each improvement is named and valued from the edition in force, and the
// sentence cites that edition's table and circular (type 1, improvements 0
// and 1, overall factor 1.95).
TEST(LegacyMaterials, CorrectionFactorsPairNameAndCoefficientOfTheEdition)
{
    struct Case {
        const char *Edition, *Language;
        std::vector<std::string> Lines;
    };
    // For 2018 the two coefficients multiply to the stored overall factor, 1.50 x 1.30 = 1.95. In
    // the 2008 table the second improvement has another name and the value 1.00, so taking the
    // name from one edition and the number from the other shows up at once. Name and number are
    // expected without a space between them.
    const Case cases[] = {
        {"NTC18",
         "ITA",
         {Line("Alla muratura della parete n° 1 vengono applicati i seguenti fattori correttivi "
               "definiti nella Tab. C8.5.II della Circolare n. 7 del 2019:"),
          Line("- Fattore correttivo dovuto a Malta Buona1.50"),
          Line("- Fattore correttivo dovuto a Ricorsi o listature1.30"),
          Line("Fattore correttivo complessivo delle proprietà meccaniche: 1.95\\par")}},
        {"NTC08",
         "ITA",
         {Line("Alla muratura della parete n° 1 vengono applicati i seguenti fattori correttivi "
               "definiti nella Tab. C8A.2.2 della Circolare 617 del 2009:"),
          Line("- Fattore correttivo dovuto a Malta Buona1.50"),
          Line("- Fattore correttivo dovuto a Giunti Sottili ( < 10 mm)1.00")}},
        {"NTC18",
         "ENG",
         {Line("To the wall of the wall n° 1 the following corrective factors defined in the Tab. "
               "C8.5.II della Circolare n. 7 del 2019:"),
          Line("- Corrective factor due to Appeals or listings1.30"),
          Line("Total corrective factor of mechanical properties: 1.95\\par")}},
    };
    for (const Case &c : cases) {
        analysis_test::Project p;
        report_test::OneStorey(p, c.Language);
        p.Session.CodeEdition = c.Edition;
        // The texts are loaded again for the case's edition because the session's edition has just
        // been changed. Both have to agree before Materiali runs, or the improvement names and
        // their coefficients could belong to different tables.
        texts::LoadUiTexts(p.Texts, c.Language, c.Edition);
        model::MasonryMaterial &m = p.Wall.StoreyPanels[0].Masonry;
        m.MasonryType = 1;
        m.Improvements[0] = 1;
        m.Improvements[1] = -1; // any nonzero flag applies
        // The overall factor is a stored value, set by hand here and not computed from the two
        // flags above. Whoever changes the flags must change it too if the total line is to stay
        // consistent with the lines before it.
        m.CorrectionFactor = 1.95f;
        const std::string text = Materiali(ContextOf(p));
        EXPECT_TRUE(InOrder(text, c.Lines)) << c.Edition << c.Language;
    }
    // An overall factor of exactly 1 writes no correction block.
    analysis_test::Project p;
    report_test::OneStorey(p, "ITA");
    // An improvement is flagged on purpose. What suppresses the block is thus the overall factor
    // of 1, not an empty list of improvements.
    p.Wall.StoreyPanels[0].Masonry.Improvements[0] = 1;
    EXPECT_EQ(Materiali(ContextOf(p)).find("Alla muratura"), std::string::npos);
}

TEST(LegacyGeometryAndLoads, TablesWithTheUsersCommaAndTheRoofRow)
{
    analysis_test::Project p;
    report_test::OneStorey(p, "ENG");
    p.Session.DecimalSeparator = ',';
    // The values differ from one another so that a swapped column in the load row is noticed. The
    // self weight is not set here: 135.00 is the wall itself, 3 x 5 x 0.5 m at 18 kN/m3.
    model::StoreyPanel &s = p.Wall.StoreyPanels[0];
    s.CentroidZ = 1.5f;
    s.Slab.G1k = 3;
    s.Slab.G2k = 1;
    s.Slab.Qk = 2;
    s.Slab.Psi2 = 0.3f;
    s.HalfFloorLength = 2.5f;
    s.SlabLoadOnPanel = 10;
    s.SlabLoadTotal = 20.25f;
    const report::ReportContext ctx = ContextOf(p);

    EXPECT_EQ(Geometria(ctx), Title("Geometry of walls:") + Body("\\par ") +
                                  "n°\\tab Width [m]\\tab Height [m]\\tab Thickness [m]\\par "
                                  "1\\tab 5,00\\tab 3,0\\tab 0,50 \\par ");

    // After the panel number come self weight, centroid height, G1k, G2k, Qk, psi2, half floor
    // length, slab load on the panel and total slab load, in that order.
    const std::string row =
        "1\\tab 135,00\\tab 1,50\\tab 3,00\\tab 1,00\\tab 2,00\\tab 0,30\\tab 2,50\\tab "
        "10,00\\tab 20,25\\par ";
    std::string loads = Carichi(ctx);
    // The assertion protects the next line. Were the chapter shorter than the row, the unsigned
    // subtraction would wrap round and substr would throw instead of reporting a plain failure.
    ASSERT_GT(loads.size(), row.size());
    EXPECT_EQ(loads.substr(loads.size() - row.size()), row) << "no roof: the panel row ends it";
    EXPECT_NE(loads.find("\\pard \\par \\tqr\\tx850\\tqr\\tx1701\\tqr\\tx2551\\tqr\\tx3260"),
              std::string::npos);
    // The English legend has its "if:" line; the roof lines are there without
    // a roof.
    EXPECT_NE(loads.find("if: pitched floor wheelbase\\par "), std::string::npos);
    EXPECT_NE(loads.find("ic: semi-length of the floor\\par "), std::string::npos);

    // Any change of the roof has to reach the table on the next call, so the chapter is composed
    // again from the same project with the roof switched on and its panel filled.
    p.Wall.RoofKind = 1;
    p.Wall.GablePanel.SelfWeight = 0;
    p.Wall.GablePanel.Slab.G1k = 1.5f;
    p.Wall.GablePanel.HalfFloorLength = 2;
    p.Wall.GablePanel.SlabLoadTotal = 15;
    loads = Carichi(ContextOf(p));
    // The roof row has eight values where a panel row has nine, because it gives no centroid
    // height: self weight 0, G1k 1.50, G2k, Qk and psi2 0, half length 2.00, load on panel 0 and
    // total 15.00. It therefore needs the header of its own that the check below expects between
    // the panel row and this one.
    const std::string roofRow = "\\plain\\f0\\fs16\\cf0\\b0 cop\\tab 0,00\\tab 1,50\\tab 0,00\\tab "
                                "0,00\\tab 0,00\\tab 2,00\\tab 0,00\\tab 15,00\\par ";
    EXPECT_EQ(loads.substr(loads.size() - roofRow.size()), roofRow);
    EXPECT_NE(loads.find(row + "\\par " + Body("n°\\tab P" + RtfSubscript("P") + "\\tab G")),
              std::string::npos);

    // Only the session's language changes here; the texts are not loaded again. The legend must
    // follow the session, dropping the English "if:" line and using the Italian symbol for the
    // half length.
    p.Session.UiLanguage = "ITA";
    loads = Carichi(ContextOf(p));
    EXPECT_EQ(loads.find("if:"), std::string::npos);
    EXPECT_NE(loads.find("is: semi-lunghezza del solaio\\par "), std::string::npos);
}

TEST(LegacyGeometryAndLoads, SideWallsGetARowUnderTheOrthogonalHeader)
{
    analysis_test::Project p;
    report_test::OneStorey(p, "ITA");
    model::StoreyPanel &s = p.Wall.StoreyPanels[0];
    analysis_test::AddSideWall(s, analysis_test::SideWall(0, 3, 0.45f));
    analysis_test::AddSideWall(s, analysis_test::SideWall(5, 3, 0.45f));
    // Only the second side wall gets loads. Its values must turn up in the row Amm.2 while Amm.1
    // stays at zero, which shows that each row reads its own side wall.
    s.SideWalls[1].Slab.G1k = 2.5f;
    s.SideWalls[1].Slab.Psi2 = 0.3f;
    const std::string text = Carichi_orto(ContextOf(p));
    // The units line is joined to the rows in the check below, so the first side wall must follow
    // the header directly. In each row an empty cell stands between the third load and psi2.
    const std::string units =
        "\\plain\\f0\\fs16\\cf0\\b0  \\tab [kN/m" + report::RtfSuperscript("2") + "]\\tab [kN/m" +
        report::RtfSuperscript("2") + "]\\tab [kN/m" + report::RtfSuperscript("2") + "] \\par ";
    EXPECT_NE(text.find(units + "Par.1 Amm.1\\tab 0.00\\tab 0.00\\tab 0.00\\tab \\tab 0.00\\par "
                                "Par.1 Amm.2\\tab 2.50\\tab 0.00\\tab 0.00\\tab \\tab 0.30\\par "),
              std::string::npos)
        << text;
}

// The floor's combination factor is the code's psi2 (NTC 2.5.3, EN 1990),
// in the legend, the column header and the side walls' lines alike; phi is
// a different quantity.
TEST(LegacyGeometryAndLoads, CombinationFactorIsPsi)
{
    analysis_test::Project p;
    report_test::OneStorey(p, "ITA");
    // Without a side wall the orthogonal chapter would have no line of its own to check, and a
    // wrong symbol there could pass unnoticed.
    analysis_test::AddSideWall(p.Wall.StoreyPanels[0], analysis_test::SideWall(0, 3, 0.45f));
    const std::string psi = "\\u968", phi = "\\u966";
    for (const std::string &chapter : {Carichi(ContextOf(p)), Carichi_orto(ContextOf(p))}) {
        EXPECT_NE(chapter.find(psi), std::string::npos);
        EXPECT_EQ(chapter.find(phi), std::string::npos);
    }
}

// Panel 1 has no ties; panel 2 a tie to design (circular plate) and then
// an existing one whose punching capacity was never computed.
void TwoTies(analysis_test::Project &p)
{
    analysis_test::AddStorey(p, 3, 5, 0.5f);
    // The panel is looked up after AddStorey because index 1 is the storey just added. In the
    // reports it is Par.2, since numbering starts at 1.
    model::StoreyPanel &s = p.Wall.StoreyPanels[1];
    model::TieRecord designed = analysis_test::ExistingTie(1.0f, 2.7f, 2);
    // A height of -1 stands for a circular plate, with the base as its diameter. The description
    // writes " - " in the height cell for it, while the design table prints the number as it is,
    // -1.00.
    designed.PlateHeight = -1;
    designed.PlateBase = 180;
    designed.Diameter = 16;
    designed.AssignedForce = 20.5f;
    designed.YieldForce = 45.0f;
    designed.PunchingCapacity = 50.0f;
    designed.BearingCapacity = 25.5f;
    model::TieRecord existing = analysis_test::ExistingTie(4.0f, 2.7f, 0);
    // The tie's axial force is this value plus the 5 kN that ExistingTie brings along, so the
    // tables show 15 + 5 = 20.00.
    existing.AssignedForce = 15;
    existing.YieldForce = 80;
    // Zero means that there is no capacity to divide by. The check table must then show " - " for
    // the punching ratio while still printing the capacity as 0.00.
    existing.PunchingCapacity = 0;
    existing.BearingCapacity = 40;
    analysis_test::AddTie(s, designed);
    analysis_test::AddTie(s, existing);
}

TEST(LegacyTieRods, DescriptionRowsCountEveryPanelAndTie)
{
    analysis_test::Project p;
    report_test::OneStorey(p, "ITA");
    TwoTies(p);
    const std::string text = DescTiranti(ContextOf(p));
    // N = 5 + 20.5; a circular plate has no height; the 800 cm bars in
    // metres, as the unit line says.
    EXPECT_NE(text.find("Par.2 Tir.1\\tab 5.00\\tab 2.70\\tab 1.00\\tab 180.00\\tab  - \\tab "
                        "20.0\\tab 223810\\tab 210000000\\tab 16\\tab 8.00\\tab 25.50\\tab "
                        "N.P.\\par Par.2 Tir.2\\tab 5.00\\tab 2.70\\tab 4.00\\tab 200.00\\tab "
                        "200.00\\tab 20.0\\tab 223810\\tab 210000000\\tab 20\\tab 8.00\\tab "
                        "20.00\\tab E.V.\\par "),
              std::string::npos)
        << text;
    // A panel without ties writes no row, yet it is counted: the first row of the table is Par.2,
    // not Par.1.
    EXPECT_EQ(text.find("Par.1"), std::string::npos);
    // The Italian unit line starts with its empty cell; entries 11 to 13
    // close their own paragraph.
    EXPECT_NE(text.find("tipo \\par \\tab [kN]\\tab  [m]"), std::string::npos);
    EXPECT_NE(text.find("\\tab [mm]\\tab  [m]\\tab [kN]\\tab  \\par "), std::string::npos);
    // The Italian text was composed before this switch and stays in its own variable, so the last
    // check of the test can still read it.
    p.Session.UiLanguage = "ENG";
    const std::string english = DescTiranti(ContextOf(p));
    EXPECT_NE(english.find("\\tab L [m]\\tab N [kN]\\par "), std::string::npos) << english;
    EXPECT_NE(english.find("\\tab 16\\tab 8.00\\tab 25.50"), std::string::npos) << english;
    EXPECT_NE(text.find(Body("N: azione assiale sulla catena\\par ") +
                        Body("E.V.: esistente da verificare\\par ") + Body("N.V.")),
              std::string::npos);
}

TEST(LegacyTieRods, ChecksAndDesignListEachKindInItsTable)
{
    struct Case {
        const char *Language;
        // How often the designed tie's full check row appears. The Italian form lists it once in
        // that layout, the English form not at all.
        std::size_t DesignRowsAsChecks;
    };
    // N_Ed 25.50 / 45 = 0.57, / 50 = 0.51, / 25.5 = 1.00 (no verdict, no
    // colour); the existing tie's punching ratio has no value.
    const std::string designedCheck =
        "Par.2 Tir.1\\tab 25.50\\tab 45.00\\tab 50.00\\tab 25.50\\tab 0.57\\tab 0.51\\tab "
        "1.00\\par ";
    // Ratios are force over capacity: 20 / 80 = 0.25 for the steel and 20 / 40 = 0.50 for the
    // bearing. The dash between them is the punching ratio, which a capacity of 0 leaves without a
    // value.
    const std::string existingCheck =
        "Par.2 Tir.2\\tab 20.00\\tab 80.00\\tab 0.00\\tab 40.00\\tab 0.25\\tab  - \\tab 0.50\\par ";
    // The design row gives the axial force, the plate's base and height and the bar's diameter,
    // with no capacities or ratios.
    const std::string designRow = "Par.2 Tir.1\\tab 25.50\\tab 180.00\\tab -1.00\\tab 16.00\\par ";
    for (const Case &c : {Case{"ITA", 1}, Case{"ENG", 0}}) {
        analysis_test::Project p;
        report_test::OneStorey(p, c.Language);
        TwoTies(p);
        const std::string text = Tiranti_Verifiche(ContextOf(p));
        const std::size_t design = text.find(
            c.Language == std::string("ITA") ? "Progetto dei Tiranti" : "Design of braces");
        // The position of the design title divides the chapter for the checks that follow. Had it
        // not been found, npos would be larger than any position and the "before" comparison would
        // pass for nothing.
        ASSERT_NE(design, std::string::npos);
        EXPECT_NE(text.find(existingCheck), std::string::npos) << c.Language;
        EXPECT_LT(text.find(existingCheck), design);
        EXPECT_GT(text.find(designRow), design) << c.Language;
        EXPECT_EQ(CountOf(text, designedCheck), c.DesignRowsAsChecks) << c.Language;
        // An existing tie belongs to the checks alone, so its label must occur once in the chapter
        // and not again under the design title.
        EXPECT_EQ(CountOf(text, "Par.2 Tir.2"), 1u) << c.Language;
        EXPECT_EQ(text.find("\\cf1"), std::string::npos);
    }
}

// A mechanism at ground level: the Italian form writes "N.R" for the values
// at height, the English one their zeros; accelerations are shown in g.
TEST(LegacyMechanisms, GroundLevelMechanismInBothLanguages)
{
    // The record is filled by hand, without an analysis. Accelerations are stored in m/s2 and
    // shown divided by g: 0.9806 / 9.806 = 0.100. The mass 101.6 is shown without decimals, as
    // 102.
    analysis::MechResult r;
    r.Name = "Ribaltamento {semplice}";
    r.ActivationLevel = 0;
    r.A0Star = 2.4515f; // 0.250 g
    r.MStar = 101.6f;
    r.EStar = 0.875f;
    r.AccDemandSldGround = 0.9806f;
    r.AccRatioSldGround = 0.4f;
    // A value other than zero at height, although the mechanism is at ground level. The Italian
    // form must write "N.R" in its place, so the choice depends on the level and not on the
    // number.
    r.AccRatioSldHeight = -0.2f;
    r.DispDemandSlvGround = 0.012f;
    struct Case {
        const char *Language;
        std::vector<std::string> Present, Absent;
    };
    // The braces in the name come out escaped, since bare ones would open and close an RTF group.
    // The closing piece, 21 spaces and a cedilla, is the marker that the whole report later turns
    // into the mechanism's picture. The English form has no "fs =" lines at all.
    const Case cases[] = {
        {"ITA",
         {Title("Cinematismi: \\par ") + "\\par " +
              "\\plain\\f0\\fs22\\cf0\\b Cinematismo n°: 1\\par \\par " +
              Line("Tipo: Ribaltamento \\{semplice\\}  ") + Line(""),
          Line("accelerazione spettrale di attivazione del cinematismo a" + RtfSubscript("0") +
               "*: 0.250 [g]"),
          Line("Massa partecipante al cinematismo M*: 102 [kN/g]"),
          Line("Accelerazione di riferimento allo SLD a quota zero: 0.100 [g]"),
          Line("Accelerazione di riferimento allo SLD a quota diversa da zero: N.R [g]"),
          Line("Fattore di verifica allo SLD a quota zero: fs = 0.400 [-]"),
          Line("Fattore di verifica allo SLD a quota diversa da zero: fs = N.R [-]") + "\\par ",
          Line("Accelerazione di riferimento allo SLV  a quota diversa da zero: N.R [g]"),
          Line("Domanda di spostamento nel caso di cinematismo a quota maggiore di zero " +
               RtfSymbol28To20("D") + RtfSubscript("d, quota sopraelev") + ": N.R [m]"),
          Line("Fattore di verifica non lineare allo SLV a quota diversa da zero: fs = N.R [-]") +
              "\\par " + Body("") + std::string(21, ' ') + "ç\\par "},
         {}},
        {"ENG",
         {Line("Participating mass of kinematism M*: 102 [kN]"),
          Line("SLD reference acceleration (quote > 0): 0.000 [g]"),
          Line("Displacement request for kinematism at quote > 0 " + RtfSymbol28To20("D") +
               RtfSubscript("d, quota sopraelev") + ": 0.000 [m]") +
              Body("") + std::string(21, ' ') + "ç\\par "},
         {"N.R", "fs ="}},
    };
    for (const Case &c : cases) {
        analysis_test::Project p;
        report_test::OneStorey(p, c.Language);
        // The list holds one record more than MechCount says. The chapter must stop at the count:
        // a loop over the whole list would write a second mechanism and a second picture marker,
        // which the count of markers below would catch.
        p.State.MechResults = {r, analysis::MechResult{}};
        p.State.MechCount = 1;
        std::string text;
        Cinematismi(ContextOf(p), text);
        for (const std::string &s : c.Present)
            EXPECT_NE(text.find(s), std::string::npos) << c.Language << ": " << s;
        for (const std::string &s : c.Absent)
            EXPECT_EQ(text.find(s), std::string::npos) << c.Language << ": " << s;
        EXPECT_EQ(CountOf(text, "ç"), 1u);
    }
    // With no mechanisms the chapter shrinks to its title and a blank paragraph, without a picture
    // marker.
    analysis_test::Project none;
    report_test::OneStorey(none, "ITA");
    std::string text;
    Cinematismi(ContextOf(none), text);
    EXPECT_EQ(text, Title("Cinematismi: \\par ") + "\\par ");
}

// The two capacity PGAs as their searches found them: a bound after "> ",
// "N.D." where the search has no value.
TEST(LegacyMechanisms, PgaLinesShowBoundsAndMissingValues)
{
    analysis::MechResult r;
    r.Name = "M";
    r.A0Star = 2.4515f;
    r.AgCapacityLinear = 0.2f;
    // A number that appears nowhere else in the record. Its outcome is NoValue, so the line must
    // read "N.D." and the search for 5.0007 at the end shows that the stored number did not slip
    // through.
    r.AgCapacityNonLinear = 5.0007f;
    r.PgaOutcomes[analysis::LsSlv] = pga::PgaOutcome::BeyondEnd;
    r.PgaOutcomes[analysis::LsSlvNonLinear] = pga::PgaOutcome::NoValue;
    analysis_test::Project p;
    report_test::OneStorey(p, "ITA");
    p.State.MechResults = {r, analysis::MechResult{}};
    p.State.MechCount = 1;
    std::string text;
    Cinematismi(ContextOf(p), text);
    EXPECT_NE(text.find(Line("PGA relativa al cinematismo nel caso di analisi cinematica "
                             "lineare: > 0.2000 [g]")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(Line("PGA relativa al cinematismo nel caso di analisi cinematica non "
                             "lineare: N.D.")),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("5.0007"), std::string::npos);
}

} // namespace

namespace
{

// The analysed one-storey wall (3 x 5 x 0.5 m): one overturning at ground
// level, alpha0 = M_st / M_rib = 31.016 / 202.5 = 0.153, e* = 1 for a single
// block, a0* = alpha0 g / (e* FC) = 0.113 g. Its capacity ground
// accelerations are the SLV activation PGAs over S = 1.14: linear 0.2004 g,
// non-linear 0.2128 / 1.14 = 0.1866 g (the SLV check fails, 1.563).
TEST(LegacyMechanisms, AnalysedOneStoreyWallInBothLanguages)
{
    struct Case {
        const char *Language;
        std::vector<std::string> Lines;
    };
    // Labels with subscripts and Greek letters are the same in both languages, so they are built
    // once and joined to each language's wording and number.
    const std::string mrib = "M" + RtfSubscript("rib") + ": ";
    const std::string mst = "M" + RtfSubscript("st") + ": ";
    const std::string alpha = RtfSymbol28To20("a") + RtfSubscript("0") + ": ";
    const std::string a0 = "a" + RtfSubscript("0") + "*: ";
    const std::string delta = RtfSymbol28To20("D") + RtfSubscript("d, quota zero") + ": ";
    // The overturning moment is the wall's weight at half its height, 135 kN x 1.5 m = 202.5, and
    // the mass is 135 / 9.806 = 13.8, shown as 14. The factors are demand over capacity, about
    // 0.149 / 0.113 = 1.31 and 0.142 / 0.091 = 1.56, so a value above 1 means that the check is
    // not met. Dividing the rounded figures gives slightly different last digits.
    const Case cases[] = {
        {"ITA",
         {"Quota: 0.00[m]", "analisi cinematica lineare: 0.2004 [g]",
          "analisi cinematica non lineare: 0.1866 [g]",
          "Momento Ribaltante " + mrib + "202.500[kN*m]",
          "Momento Stabilizzante " + mst + "31.016[kN*m]",
          "Moltiplicatore di collasso dei carichi orizzontali " + alpha + "0.153",
          "del cinematismo " + a0 + "0.113 [g]", "Massa partecipante al cinematismo M*: 14 [kN/g]",
          "struttura e*: 1.000\\par ", "allo SLD a quota zero: 0.125 [g]",
          "Fattore di verifica allo SLD a quota zero: fs = 1.100 [-]",
          "allo SLV a quota zero: 0.149 [g]",
          "Fattore di verifica allo SLV a quota zero: fs = 1.311 [-]",
          "Periodo secante T" + RtfSubscript("s") + ": 1.950[sec]",
          "Spostamento spettrale d" + RtfSubscript("u") + "*: 0.091[m]",
          "a quota zero " + delta + "0.142 [m]",
          "Fattore di verifica non lineare allo SLV a quota zero: fs = 1.563 [-]"}},
        {"ENG",
         {"Quote: 0.00[m]", "PGA of kinematism for linear kinematic analysis: 0.2004 [g]",
          "PGA of kinematism for non linear kinematic analysis: 0.1866 [g]",
          "Tipping Moment " + mrib + "202.500[kN*m]", "Stabilizing moment " + mst + "31.016[kN*m]",
          "Collaps multiplier of horizontal loads " + alpha + "0.153",
          "involve the kinematism " + a0 + "0.113 [g]",
          "Participating mass of kinematism M*: 14 [kN]", "Partecipant mass fraction e*: 1.000",
          "SLD reference acceleration for kinematism at ground level: 0.125 [g]",
          "SLV reference acceleration for kinematism at ground level: 0.149 [g]",
          "Secant period T" + RtfSubscript("s") + ": 1.950[sec]",
          "Spectral displacement d" + RtfSubscript("u") + "*: 0.091[m]",
          "at ground level " + delta + "0.142 [m]"}},
    };
    for (const Case &c : cases) {
        analysis_test::Project p;
        // The chapter only prints what the analysis left in the project's state, so a failed
        // analysis ends the test here instead of producing a list of misleading text differences.
        ASSERT_TRUE(report_test::AnalysedOneStorey(p, c.Language));
        ASSERT_EQ(p.State.MechCount, 1);
        std::string text;
        Cinematismi(ContextOf(p), text);
        EXPECT_TRUE(InOrder(text, c.Lines)) << c.Language;
    }
}

// The mechanisms of a wall analysed in one language, in the older report of
// the other: each is named as an analysis in the report's language names it,
// and the whole chapter is the one of such an analysis. The five-storey wall
// gives the gable, single and multiple overturning, a side wall and vertical
// bending; the wall between two side walls horizontal bending.
TEST(LegacyMechanisms, NamesInTheReportsLanguageWhateverTheAnalysisRanIn)
{
    using Fixture = void (*)(analysis_test::Project &);
    const Fixture walls[] = {analysis_test::FiveStoreyProject, e2e_test::BetweenSideWalls};
    for (const Fixture wall : walls) {
        // Both directions are needed: names left in the language of the analysis would show in
        // either one, but a chapter fixed to a single language would pass one of them.
        for (const auto &[analysis, report] : {std::pair{"ENG", "ITA"}, std::pair{"ITA", "ENG"}}) {
            SCOPED_TRACE(std::string(analysis) + " analysis, " + report + " report");
            analysis_test::Project p = report_test::AnalysedIn(wall, analysis);
            // The reference is the same wall analysed in the report's language from the start. It
            // supplies the expected names and the whole expected chapter, so no text has to be
            // written by hand.
            analysis_test::Project native = report_test::AnalysedIn(wall, report);
            ASSERT_EQ(p.State.MechCount, native.State.MechCount);
            ASSERT_GT(p.State.MechCount, 0);
            // The switch comes after the analysis, so the stored results still date from the other
            // language. Session language and texts change together, as the chapter draws on both.
            p.Session.UiLanguage = report;
            texts::LoadUiTexts(p.Texts, report, p.Session.CodeEdition);
            std::string text, want;
            Cinematismi(ContextOf(p), text);
            Cinematismi(ContextOf(native), want);
            // The language is a plain C string in this loop; wrapping it in std::string compares
            // the letters and not the two pointers.
            const std::string type = std::string(report) == "ITA" ? "Tipo: " : "Type: ";
            for (int k = 0; k < p.State.MechCount; ++k) {
                const std::string name = native.State.MechResults[static_cast<std::size_t>(k)].Name;
                // Inside the loop "report" is also a variable, but a name before :: is looked up
                // among namespaces and types only, so report::RtfEscape still finds the namespace.
                // The name is escaped because the chapter writes it that way.
                EXPECT_NE(text.find(Line(type + report::RtfEscape(name) + "  ")), std::string::npos)
                    << name;
            }
            EXPECT_EQ(text, want);
        }
    }
}

} // namespace
