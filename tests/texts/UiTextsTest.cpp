/*
 * Checks the user-interface texts that LoadUiTexts puts into a UiTexts table for a language and a
 * code edition. Constant tables of pointers to members say which vector or string to look at and
 * what it must hold, so one loop applies the same check to many texts. Tests take a fresh table
 * from Loaded or, where they ask what an earlier load leaves behind, call LoadUiTexts again on the
 * same table. No state passes between tests, so their order is free. Expected texts are compared
 * in full, spaces and capitals included, so a change to a checked wording must be made here too.
 */
#include "texts/UiTexts.h"

#include "model/TextCodec.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{

using texts::LoadUiTexts;
using texts::UiTexts;
using Record = std::vector<std::string> UiTexts::*;
using Single = std::string UiTexts::*;

// For tests whose expectations hold under each of these editions; entries whose wording follows
// the edition are listed in kEditionSpots instead.
const char *const kEditions[] = {"NTC08", "NTC18", "EC8"};

// Starts from a new table on every call, so the result shows one load alone and can serve as the
// reference for a table that was loaded several times. The default edition spares tests in which
// the edition plays no part from naming it.
UiTexts Loaded(const std::string &language, const std::string &edition = "NTC18")
{
    UiTexts t;
    LoadUiTexts(t, language, edition);
    return t;
}

// ---------------------------------------------------------------------------
// Record sizes and how many entries hold text, in both languages.

struct RecordShape {
    // Needed for the trace of a failure, because a pointer to member carries no name that could be
    // printed.
    const char *Name;
    Record Member;
    // Counts the slots, empty ones included: a size of 31 allows the indexes 0 to 30.
    std::size_t Size;
    // Counts the non-empty entries, which is not the highest used index plus one. EditGridTexts
    // has 10 filled entries, yet kRecordSpots finds a text at its index 10; 0 to 10 are eleven
    // positions, so at least one before it is empty.
    std::size_t Filled;
};

// One row serves both languages and every edition, since an edition may change the wording of an
// entry but not fill or empty one. Putting a text into a free slot raises the last number by one
// and leaves the size alone. Records with two equal numbers, such as LoadCategoryTexts with 13 and
// 13, have no free slot.
const RecordShape kShapes[] = {
    {"SideWallTexts", &UiTexts::SideWallTexts, 31, 16},
    {"CriteriaTexts", &UiTexts::CriteriaTexts, 51, 33},
    {"LoadCategoryTexts", &UiTexts::LoadCategoryTexts, 13, 13},
    {"PanelGridTexts", &UiTexts::PanelGridTexts, 201, 59},
    {"ArchiveMenuTexts", &UiTexts::ArchiveMenuTexts, 21, 12},
    {"ArchiveFieldTexts", &UiTexts::ArchiveFieldTexts, 71, 69},
    {"MasonryFieldTexts", &UiTexts::MasonryFieldTexts, 26, 23},
    {"CorrectionFactorTexts", &UiTexts::CorrectionFactorTexts, 26, 9},
    {"MasonryTypeTexts2008", &UiTexts::MasonryTypeTexts2008, 12, 12},
    {"MasonryTypeTexts2018", &UiTexts::MasonryTypeTexts2018, 9, 9},
    {"EditGridTexts", &UiTexts::EditGridTexts, 31, 10},
    {"InputWarningTexts", &UiTexts::InputWarningTexts, 21, 4},
    {"Ec8FormTexts", &UiTexts::Ec8FormTexts, 51, 20},
    {"NtcFormTexts", &UiTexts::NtcFormTexts, 51, 24},
    {"RslFormTexts", &UiTexts::RslFormTexts, 51, 7},
    {"RoofGridTexts", &UiTexts::RoofGridTexts, 51, 10},
    {"MechanismTexts", &UiTexts::MechanismTexts, 51, 13},
    {"MessageTexts", &UiTexts::MessageTexts, 51, 20},
    {"ResultTexts", &UiTexts::ResultTexts, 81, 33},
    {"ProgressTexts", &UiTexts::ProgressTexts, 51, 20},
    {"PgaTexts", &UiTexts::PgaTexts, 51, 26},
    {"GridButtonTexts", &UiTexts::GridButtonTexts, 51, 7},
    {"ModelTreeTexts", &UiTexts::ModelTreeTexts, 51, 2},
};

// Returns positions rather than a count, so two records can be compared slot by slot: {"a", "",
// "b"} gives {0, 2}. An entry made only of spaces counts as filled, and an empty record gives an
// empty set.
std::set<std::size_t> FilledIndexes(const std::vector<std::string> &record)
{
    std::set<std::size_t> filled;
    for (std::size_t i = 0; i < record.size(); ++i)
        if (!record[i].empty())
            filled.insert(i);
    return filled;
}

// Only the Italian entries are counted; the English count follows from the equality of the two
// index sets. Comparing counts alone would miss a text stored at index 3 in one language and at
// index 4 in the other.
TEST(UiTextsTest, RecordsHaveTheirSizeAndFilledEntriesInEveryLanguageAndEdition)
{
    for (const char *edition : kEditions) {
        const UiTexts ita = Loaded("ITA", edition);
        const UiTexts eng = Loaded("ENG", edition);
        for (const RecordShape &s : kShapes) {
            SCOPED_TRACE(std::string(s.Name) + " " + edition);
            // The parentheses are required: a call binds tighter than the pointer-to-member
            // operator, so without them size() would be applied to s.Member instead of the vector
            // it selects.
            EXPECT_EQ((ita.*s.Member).size(), s.Size);
            EXPECT_EQ((eng.*s.Member).size(), s.Size);
            const auto filledIta = FilledIndexes(ita.*s.Member);
            EXPECT_EQ(filledIta.size(), s.Filled);
            // An entry that holds text in one language holds text in the other.
            EXPECT_EQ(FilledIndexes(eng.*s.Member), filledIta);
        }
    }
}

// The sizes belong to the table itself and not to a load, so an index below the size is valid even
// before LoadUiTexts has run and yields an empty string.
TEST(UiTextsTest, FreshTableHasRecordSizesButNoText)
{
    const UiTexts t;
    for (const RecordShape &s : kShapes) {
        EXPECT_EQ((t.*s.Member).size(), s.Size) << s.Name;
        EXPECT_TRUE(FilledIndexes(t.*s.Member).empty()) << s.Name;
    }
}

// ---------------------------------------------------------------------------
// Every single text is filled in both languages.

const Single kSingles[] = {
    &UiTexts::NewCaption,
    &UiTexts::OpenCaption,
    &UiTexts::SaveCaption,
    &UiTexts::SaveAsCaption,
    &UiTexts::CancelCaption,
    &UiTexts::NewToolCaption,
    &UiTexts::OpenToolCaption,
    &UiTexts::SaveToolCaption,
    &UiTexts::SaveAsToolCaption,
    &UiTexts::ArchivesCaption,
    &UiTexts::ImportDxfCaption,
    &UiTexts::PreferencesCaption,
    &UiTexts::LanguageCaption,
    &UiTexts::ItalianCaption,
    &UiTexts::EnglishCaption,
    &UiTexts::CalcOptionsCaption,
    &UiTexts::AdvancedOptionsCaption,
    &UiTexts::DisplayOptionsCaption,
    &UiTexts::ViewAxesCaption,
    &UiTexts::ViewZeroFloorCaption,
    &UiTexts::NormMenuTexts,
    &UiTexts::Ntc2008Caption,
    &UiTexts::Ntc2018Caption,
    &UiTexts::AboutCaption,
    &UiTexts::ManualCaption,
    &UiTexts::MasonryArchiveCaption,
    &UiTexts::TieArchiveCaption,
    &UiTexts::SlabArchiveCaption,
    &UiTexts::OpeningArchiveCaption,
    &UiTexts::ViewsCaption,
    &UiTexts::View3dCaption,
    &UiTexts::FrontViewCaption,
    &UiTexts::SideSectionCaption,
    &UiTexts::AddWallCaption,
    &UiTexts::UpperWallCaption,
    &UiTexts::LowerWallCaption,
    &UiTexts::DeleteWallCaption,
    &UiTexts::SelectedWallCaption,
    &UiTexts::CancelMechanismsCaption,
    &UiTexts::AnalysisMenuCaption,
    &UiTexts::RunAnalysisCaption,
    &UiTexts::RunOptimisedAnalysisCaption,
    &UiTexts::SeismicParamsCaption,
    &UiTexts::ReportCaption,
    &UiTexts::MultiWallReportCaption,
    &UiTexts::PgaHistogramsCaption,
    &UiTexts::SaveImageCaption,
    &UiTexts::WallEditFrameCaption,
    &UiTexts::EditOpeningsCaption,
    &UiTexts::EditTiesCaption,
    &UiTexts::ToolbarTexts,
    &UiTexts::WallFrameTexts,
    &UiTexts::MechanismReportCaption,
    &UiTexts::TieReportCaption,
    &UiTexts::ReflectWallCaption,
};

TEST(UiTextsTest, All55SingleTextsAreFilledInBothLanguages)
{
    // Ties the list to the number in the test's name: a text added to kSingles raises both. ASSERT
    // ends the test here on a mismatch, before the loop reports single texts by their position in
    // a list of the wrong length.
    ASSERT_EQ(std::size(kSingles), 55u);
    for (const char *language : {"ITA", "ENG"}) {
        const UiTexts t = Loaded(language);
        for (std::size_t i = 0; i < std::size(kSingles); ++i)
            EXPECT_FALSE((t.*kSingles[i]).empty()) << language << " single text " << i;
    }
}

// Each pair is compared within one language, so the test fixes that menu and toolbar agree without
// fixing the wording; kSingleSpots does that for some of the captions.
TEST(UiTextsTest, ToolbarRepeatsTheFileMenuCaptions)
{
    for (const char *language : {"ITA", "ENG"}) {
        const UiTexts t = Loaded(language);
        EXPECT_EQ(t.NewToolCaption, t.NewCaption) << language;
        EXPECT_EQ(t.OpenToolCaption, t.OpenCaption) << language;
        EXPECT_EQ(t.SaveToolCaption, t.SaveCaption) << language;
        EXPECT_EQ(t.SaveAsToolCaption, t.SaveAsCaption) << language;
    }
}

// ---------------------------------------------------------------------------
// Spot checks, the same in every code edition.

struct SingleSpot {
    Single Member;
    const char *Ita;
    const char *Eng;
};

// The texts stand as the table stores them, with ampersands, capitals and runs of spaces. Only
// captions that are the same under every code edition belong here, because one row is checked
// against all of them.
const SingleSpot kSingleSpots[] = {
    {&UiTexts::NewCaption, "Nuovo", "New"},
    {&UiTexts::SaveAsCaption, "&Salva con Nome", "&Save with name"},
    {&UiTexts::CancelCaption, "Annulla", "Canceling"},
    {&UiTexts::ArchivesCaption, "&Archivi", "&archives"},
    {&UiTexts::CalcOptionsCaption, "Opzioni di Calcolo", "CALCULATION OPTIONS"},
    {&UiTexts::Ntc2008Caption, "NTC 2008   Circ.n.617/2009", "NTC 2008"},
    {&UiTexts::Ntc2018Caption, "NTC 2018   Circ.n.7/2019", "NTC 2018"},
    {&UiTexts::FrontViewCaption, "Prospetto Frontale", "&prospectus"},
    {&UiTexts::MultiWallReportCaption, "Relazione di più pareti", "Relationship of multiple walls"},
    // Commands 1034 and 3342 keep their Italian caption in English.
    {&UiTexts::RunAnalysisCaption, "Esegui Analisi Cinematica", "Esegui Analisi Cinematica"},
    {&UiTexts::RunOptimisedAnalysisCaption, "Esegui Analisi Cinematica Ottimizzata",
     "Esegui Analisi Cinematica Ottimizzata"},
    {&UiTexts::SeismicParamsCaption, "Parametri sismici",
     "Seismic parameters and level of knowledge"},
    {&UiTexts::ToolbarTexts, "Nascondi/Visualizza Solai", "Hide / Show Slabs"},
    {&UiTexts::ReflectWallCaption, "Specchia Parete", "Reflect Wall"},
};

struct RecordSpot {
    const char *Name;
    Record Member;
    std::size_t Index;
    const char *Ita;
    const char *Eng;
};

// Indexes count from zero, so 12 is the last of the 13 entries of LoadCategoryTexts. Trailing
// spaces, as in "Wall ", are part of the expected value. Entries that change with the edition,
// NtcFormTexts 23 and ResultTexts 49, must stay out of this table, since each row is checked under
// all three editions.
const RecordSpot kRecordSpots[] = {
    {"PanelGridTexts", &UiTexts::PanelGridTexts, 0, "Elemento Parete n° ", "Wall Element n° "},
    {"PanelGridTexts", &UiTexts::PanelGridTexts, 21, "Proprietà Meccaniche",
     "Mechanical properties"},
    {"PanelGridTexts", &UiTexts::PanelGridTexts, 53, "Parete Muraria ", "Wall "},
    {"PanelGridTexts", &UiTexts::PanelGridTexts, 58, "Disassamento Complanare [m]",
     "Offset Coplanar [m]"},
    {"RoofGridTexts", &UiTexts::RoofGridTexts, 0, "Copertura Falda o Timpano",
     "Flap or Timpano cover"},
    {"RoofGridTexts", &UiTexts::RoofGridTexts, 11, "Confinata", "confined"},
    {"SideWallTexts", &UiTexts::SideWallTexts, 0, "Edita Pareti di Ammorsamento",
     "Edita Pareti di Ammorsamento"},
    {"SideWallTexts", &UiTexts::SideWallTexts, 17, "Parete di Ammorsamento ", "Damping wall "},
    {"EditGridTexts", &UiTexts::EditGridTexts, 1, "Apertura numero n°", "Opening n°"},
    {"EditGridTexts", &UiTexts::EditGridTexts, 10, "Altezza superiore apertura [m]",
     "Upper height opening [m]"},
    {"ModelTreeTexts", &UiTexts::ModelTreeTexts, 1, "Pareti:", "Walls:"},
    {"InputWarningTexts", &UiTexts::InputWarningTexts, 0, "Valore non Valido", "Value not valid"},
    {"InputWarningTexts", &UiTexts::InputWarningTexts, 2, "Posizione non Valida",
     "Position not valid"},
    {"ArchiveMenuTexts", &UiTexts::ArchiveMenuTexts, 0, "Esci", "Exit"},
    {"ArchiveMenuTexts", &UiTexts::ArchiveMenuTexts, 6, "Porta", "Door"},
    {"ArchiveMenuTexts", &UiTexts::ArchiveMenuTexts, 10, "Elimina", "Delete"},
    {"ArchiveFieldTexts", &UiTexts::ArchiveFieldTexts, 0, "Definizione Solaio",
     "definition of roofing"},
    {"ArchiveFieldTexts", &UiTexts::ArchiveFieldTexts, 24, "Diametro Tirante \xC3\x98 [mm]",
     "Tie diameter \xC3\x98 [mm]"},
    {"ArchiveFieldTexts", &UiTexts::ArchiveFieldTexts, 38, "E min  [kN/mq]", "E min  [kN/mq]"},
    {"ArchiveFieldTexts", &UiTexts::ArchiveFieldTexts, 68, "Dati Capochiave", "CapoChiave Data"},
    {"GridButtonTexts", &UiTexts::GridButtonTexts, 6, "Info", "Info"},
    {"LoadCategoryTexts", &UiTexts::LoadCategoryTexts, 0,
     "Categoria A - Ambienti ad uso residenziale ", "Category A - Residential environments "},
    {"LoadCategoryTexts", &UiTexts::LoadCategoryTexts, 12,
     "Ulteriori casi (Coperture praticabili,Coperture per usi speciali, altro ) ",
     "Further cases (feasible covers, special purpose covers, other) "},
    {"MasonryFieldTexts", &UiTexts::MasonryFieldTexts, 10, "LC1 Limitata FC = 1.35 ",
     "KL1 Limited FC=1,35 "},
    {"MasonryFieldTexts", &UiTexts::MasonryFieldTexts, 22, "gamma m 2 ", "gamma m 2 "},
    {"CorrectionFactorTexts", &UiTexts::CorrectionFactorTexts, 7,
     "Massimo coefficiente complessivo", "Maximum overall coefficient"},
    {"MasonryTypeTexts2008", &UiTexts::MasonryTypeTexts2008, 11, "Nessuno", "Nobody"},
    {"MasonryTypeTexts2018", &UiTexts::MasonryTypeTexts2018, 0,
     "Muratura in pietrame disordinata (ciotoli, pietre erratiche e irregolari)",
     "Untidy stone masonry (pebbles, irregular and irregular stones)"},
    {"MasonryTypeTexts2018", &UiTexts::MasonryTypeTexts2018, 8, "Nessuno", "Nobody"},
    {"NtcFormTexts", &UiTexts::NtcFormTexts, 0, "Categoria di sottosuolo", "Subsoil category"},
    {"NtcFormTexts", &UiTexts::NtcFormTexts, 22, "Pericolosità sismica NTC", "Seismic azard NTC"},
    {"Ec8FormTexts", &UiTexts::Ec8FormTexts, 1, "Zona  ", "Zone  "},
    {"Ec8FormTexts", &UiTexts::Ec8FormTexts, 19,
     "IV: Edifici la cui funzionalità ha importanza fondamentale per la protezione civile "
     "[ospedali, municipi,...]",
     "IV: Buildings whose functionality is of fundamental importance for civil protection"},
    {"RslFormTexts", &UiTexts::RslFormTexts, 3, "Vedi", "view"},
    {"RslFormTexts", &UiTexts::RslFormTexts, 6,
     "Parametri dipendenti SLD (Unità di misura: [sec]; [g])",
     "SLD dependent parameters (Unit of measure: [sec]; [g])"},
    {"ProgressTexts", &UiTexts::ProgressTexts, 0, "Controllo dello Stato - report",
     "State Control - report"},
    {"ProgressTexts", &UiTexts::ProgressTexts, 17,
     "Cordolo         | Sforzo Assorbito [kN]  | alf   ",
     "Curb         | Absorbed strength [kN]  | alf"},
    {"ProgressTexts", &UiTexts::ProgressTexts, 20, "Verifica Non Lineare SLC",
     "Verifica Non Lineare SLC"},
    {"MechanismTexts", &UiTexts::MechanismTexts, 5, " a quota zero", " at zero"},
    {"MechanismTexts", &UiTexts::MechanismTexts, 13, "Non Calcolabile ", "Not calculable "},
    {"MessageTexts", &UiTexts::MessageTexts, 0, "Tipo di file non supportato.",
     "File type not supported."},
    {"MessageTexts", &UiTexts::MessageTexts, 10, "Vuoi salvare prima di uscire?",
     "Do you want to save before exiting?"},
    {"MessageTexts", &UiTexts::MessageTexts, 21,
     "Manuale in Allestimento... Contattare l'assistenza",
     "Manual under construction ... Contact assistance"},
    {"ResultTexts", &UiTexts::ResultTexts, 0, "Analisi Cinematica Lineare",
     "Verification by linear kinematic analysis"},
    {"ResultTexts", &UiTexts::ResultTexts, 25, "ANALISI CINEMATICA NON LINEARE",
     "NON LINEAR KINEMATIC ANALYSIS"},
    {"ResultTexts", &UiTexts::ResultTexts, 60, "Esporta Risultati Non Lineari Cinematismo",
     "Export Cinematism Non-Linear Results"},
    {"PgaTexts", &UiTexts::PgaTexts, 0, "Tipologia analisi", "Type of analysis"},
    {"PgaTexts", &UiTexts::PgaTexts, 22, "Stato limite Collasso (NL)",
     "Stato limite Collasso (NL)"},
    {"CriteriaTexts", &UiTexts::CriteriaTexts, 0, "Resistenza della Muratura a Ribaltamento",
     "Resistance of the tilting masonry"},
    {"CriteriaTexts", &UiTexts::CriteriaTexts, 24, "Tipologia di Analisi ",
     "Esegui Solo Analisi Non Lineare "},
    {"CriteriaTexts", &UiTexts::CriteriaTexts, 34, "Esegui Solo Analisi Non Lineare SLC",
     "Esegui Solo Analisi Non Lineare SLC"},
};

// Loads both languages once per edition and runs both spot tables over them. A row that fails
// under one edition only points to an entry that has become dependent on the edition.
TEST(UiTextsTest, SpotChecksInEveryEdition)
{
    for (const char *edition : kEditions) {
        const UiTexts ita = Loaded("ITA", edition);
        const UiTexts eng = Loaded("ENG", edition);
        for (const SingleSpot &s : kSingleSpots) {
            EXPECT_EQ(ita.*s.Member, s.Ita) << edition;
            EXPECT_EQ(eng.*s.Member, s.Eng) << edition;
        }
        for (const RecordSpot &s : kRecordSpots) {
            // Gives a failure its place, for example "PanelGridTexts[21] NTC18", as the two
            // comparisons below show only the texts.
            SCOPED_TRACE(std::string(s.Name) + "[" + std::to_string(s.Index) + "] " + edition);
            // With at(), an index beyond the record throws and fails the test instead of reading
            // past the end of the vector.
            EXPECT_EQ((ita.*s.Member).at(s.Index), s.Ita);
            EXPECT_EQ((eng.*s.Member).at(s.Index), s.Eng);
        }
    }
}

// The padding is written as a count of spaces because a long run of blanks in a literal cannot be
// checked by eye.
TEST(UiTextsTest, JoinedTableHeadersKeepTheirSpacing)
{
    const UiTexts ita = Loaded("ITA");
    const UiTexts eng = Loaded("ENG");
    // The visible part has 51 characters and the padding 168, together 219. The English header
    // below reaches the same length with 42 and 177, so a longer or shorter wording needs its
    // padding adjusted to keep the two equal.
    EXPECT_EQ(ita.ProgressTexts[5],
              "Parametro              |Valore        | Descrizione" + std::string(168, ' '));
    EXPECT_EQ(eng.ProgressTexts[5],
              "Parameter         |Value     | Description" + std::string(177, ' '));
    EXPECT_EQ(eng.ProgressTexts[12], "Truss           | Ned [kN]       | Ver.Sch   | Ver. Punz   "
                                     "| Ver. Snerv.  | Ver. Capochiave  | Verification Status  | "
                                     "alf                         ");
}

// In UTF-8 the sign is the two bytes C3 98, which carry the code point 3 * 64 + 24 = 216.
// Windows-1252 gives that character the same number, so the conversion must turn two bytes into
// one.
TEST(UiTextsTest, DiameterSignBecomesCode216InProgramFiles)
{
    const UiTexts ita = Loaded("ITA");
    const std::string cp = model::Utf8ToCp1252(ita.ArchiveFieldTexts[24]);
    // The std::string has to come first and the cast has to stay: together they append one byte
    // with the value 216, whether char is signed or not.
    EXPECT_EQ(cp, std::string("Diametro Tirante ") + char(216) + " [mm]");
}

// ---------------------------------------------------------------------------
// Entries chosen by the code edition.

struct EditionSpot {
    const char *Edition;
    const char *Language;
    Record Member;
    std::size_t Index;
    const char *Expected;
};

// NtcFormTexts 23 sets NTC08 apart from the other two editions in both languages. ResultTexts 49
// reads the same in Italian under NTC08 and NTC18, while its English text names the displacement
// spectrum under NTC08 and the acceleration spectrum otherwise.
const EditionSpot kEditionSpots[] = {
    {"NTC08", "ITA", &UiTexts::NtcFormTexts, 23, "Fattori di Struttura"},
    {"NTC18", "ITA", &UiTexts::NtcFormTexts, 23, "Fattori di Comportamento"},
    {"EC8", "ITA", &UiTexts::NtcFormTexts, 23, "Fattori di Comportamento"},
    {"NTC08", "ENG", &UiTexts::NtcFormTexts, 23, "Structural Factors"},
    {"NTC18", "ENG", &UiTexts::NtcFormTexts, 23, "Behaviors Factors"},
    {"EC8", "ENG", &UiTexts::NtcFormTexts, 23, "Behaviors Factors"},
    {"NTC08", "ITA", &UiTexts::ResultTexts, 49,
     "Domanda di spostamento ottenuta dallo spettro elastico in corrispondenza di Ts amplificato "},
    {"NTC18", "ITA", &UiTexts::ResultTexts, 49,
     "Domanda di spostamento ottenuta dallo spettro elastico in corrispondenza di Ts amplificato "},
    {"NTC08", "ENG", &UiTexts::ResultTexts, 49,
     "Supply of displacement obtained from the elastic displacement spectrum at TS amplified "},
    {"NTC18", "ENG", &UiTexts::ResultTexts, 49,
     "Supply of displacement obtained from the elastic acceleration spectrum at TS amplified "},
    // Under EC8 the English description follows the acceleration spectrum, like
    // its "Sez ampl" label, instead of keeping a text of an earlier load.
    {"EC8", "ENG", &UiTexts::ResultTexts, 49,
     "Supply of displacement obtained from the elastic acceleration spectrum at TS amplified "},
};

TEST(UiTextsTest, EditionDependentEntries)
{
    for (const EditionSpot &s : kEditionSpots) {
        const UiTexts t = Loaded(s.Language, s.Edition);
        // This index is not checked at run time, so a new row must stay below the size given in
        // kShapes; 23 of 51 and 49 of 81 do.
        EXPECT_EQ((t.*s.Member)[s.Index], s.Expected) << s.Language << " " << s.Edition;
    }
}

// Reaches English EC8 by two routes that leave different texts in ResultTexts 49: Italian after
// the first load of one table, the English displacement wording after that of the other. If the
// EC8 load skipped that entry, the two tables would differ.
TEST(UiTextsTest, EnglishEc8EntryDoesNotDependOnThePreviousLoad)
{
    UiTexts afterItalian;
    LoadUiTexts(afterItalian, "ITA", "NTC18");
    LoadUiTexts(afterItalian, "ENG", "EC8");
    UiTexts afterEnglish08;
    LoadUiTexts(afterEnglish08, "ENG", "NTC08");
    LoadUiTexts(afterEnglish08, "ENG", "EC8");
    EXPECT_EQ(afterItalian, afterEnglish08);
    // Comparing with a fresh load also covers an entry that both routes happen to fill alike but
    // that a first load would leave empty.
    EXPECT_EQ(afterItalian, Loaded("ENG", "EC8"));
}

// ---------------------------------------------------------------------------
// Language switches and the stored-language fallback.

TEST(UiTextsTest, SwitchingToEnglishAndBackGivesTheItalianTable)
{
    UiTexts t;
    LoadUiTexts(t, "ITA", "NTC18");
    LoadUiTexts(t, "ENG", "NTC18");
    EXPECT_EQ(t.Language, "ENG");
    // Shows that the English load really changed the table; without this, the final comparison
    // would also hold if both later loads did nothing.
    EXPECT_NE(t, Loaded("ITA"));
    LoadUiTexts(t, "ITA", "NTC18");
    EXPECT_EQ(t, Loaded("ITA"));
}

// The expected table is the NTC18 one with two entries replaced by hand, so the comparison fails
// both when one of these keeps its old wording and when another entry changes. An entry newly made
// dependent on the edition in English has to be added here.
TEST(UiTextsTest, EditionSwitchChangesOnlyTheEditionEntries)
{
    UiTexts t = Loaded("ENG", "NTC18");
    LoadUiTexts(t, "ENG", "NTC08");
    UiTexts expected = Loaded("ENG", "NTC18");
    expected.NtcFormTexts[23] = "Structural Factors";
    expected.ResultTexts[49] =
        "Supply of displacement obtained from the elastic displacement spectrum at TS amplified ";
    EXPECT_EQ(t, expected);
}

// The match is exact: other capitals, a longer word or a leading space already make a language
// unknown, and the load then falls back to Italian rather than keeping what the table held.
TEST(UiTextsTest, UnknownStoredLanguageLoadsTheItalianTexts)
{
    const UiTexts italian = Loaded("ITA");
    for (const char *stored : {"", "eng", "Eng", "ENGLISH", "FRA", " ITA", "ita"}) {
        UiTexts t = Loaded("ENG"); // a previous load must not leak through
        LoadUiTexts(t, stored, "NTC18");
        EXPECT_EQ(t, italian) << "stored language '" << stored << "'";
        // The table records the language actually loaded, not the string passed in. This check and
        // the next use literals because the comparison above would still hold if the reference
        // table itself were not Italian.
        EXPECT_EQ(t.Language, "ITA");
        EXPECT_EQ(t.NewCaption, "Nuovo");
    }
}

// States the fallback rule on the function alone, without a table: "eng" gives "ITA" just as "DEU"
// does. The previous test expects the same rule of LoadUiTexts, so a language added to one must be
// added to the other.
TEST(UiTextsTest, EffectiveLanguageIsEnglishOnlyForExactEng)
{
    EXPECT_EQ(texts::EffectiveUiLanguage("ENG"), "ENG");
    EXPECT_EQ(texts::EffectiveUiLanguage("ITA"), "ITA");
    EXPECT_EQ(texts::EffectiveUiLanguage(""), "ITA");
    EXPECT_EQ(texts::EffectiveUiLanguage("eng"), "ITA");
    EXPECT_EQ(texts::EffectiveUiLanguage("DEU"), "ITA");
}

} // namespace
