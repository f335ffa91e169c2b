// Seismic input window texts: soil, topography and use categories, zones, local response.
// Table data: each row gives a text in Italian and in English. Keep the texts
// exactly as they are, spacing and spelling included: they are the program's
// own wording, and readers take entries by their index.

#include "texts/TextTable.h"

namespace texts
{

// clang-format off
const RecordEntry kNtcFormTexts[] = {
    {0, "Categoria di sottosuolo",
     "Subsoil category"},
    {1, "ammassi rocciosi affioranti o terreni molto rigidi",
     "Rock or other rock-like geological formation"},
    {2, "rocce tenere e depositi di terreni a grana grossa molto addensati o terreni a grana fina molto consistenti",
     "Deposits of very dense sand, gravel, or very stiff clay, at least several tens of metres in thickness, characterised by a gradual increase of mechanical properties with depth."},
    {3, "depositi di terreni a grana grossa mediamente addensati o di terreni a grana fina mediamente consistenti",
     "Deep deposits of dense or mediumdense sand, gravel or stiff clay."},
    {4, "depositi di terreni a grana grossa scarsamente addensati o di terreni a grana fina scarsamente consistenti",
     "Deposits of loose-to-medium cohesionless soil (with or without some soft cohesive layers), or of predominantly soft-to-firm cohesive soil."},
    {5, "terreni dei sottosuoli di tipo C o D per spessore non superiore a 20 m",
     "A soil profile consisting of a surface alluvium layer with vs values of type C or D and thickness less than 20m"},
    {6, "Categoria topografica",
     "Topographic category"},
    {7, "superficie pianeggiante, pendii e rilievi isolati con inclinazione media i <= 15°",
     "Flat surface, slopes and reliefs with average inclination i<= 15°"},
    {8, "pendii con inclinazione media i > 15°",
     "Slopes with an average inclination i> 15°"},
    {9, "rilievi con larghezza in cresta molto minore che alla base e inclinazione media 15 <= i <= 30°",
     "Reliefs with crest width much smaller than the base and average inclination 15° <= i <= 30°"},
    {10, "rilievi con larghezza in cresta molto minore che alla base e inclinazione media  i > 30°",
     "Reliefs with crest width much smaller than the base and average inclinationi> 30 °"},
    {11, "Classe d'uso costruzione",
     "Building Class"},
    {12, "costruzioni con presenza solo occasionale di persone, edifici agricoli",
     "Buildings with occasional presence only of people, agricultural buildings"},
    {13, "costruzioni il cui uso preveda normali affollamenti, senza contenuti pericolosi e senza funzioni essenziali",
     "Buildings whose use involves normal crowding, without dangerous contents and without essential functions"},
    {14, "costruzioni il cui uso preveda affollamenti significativi (industrie con attività pericolose...)",
     "Buildings whose use involves significant crowding (industries with hazardous activities ...)"},
    {15, "costruzioni con funzioni pubbliche o strategiche importanti (reti viarie di tipo A o B...)",
     "Buildings with important public or strategic functions (A or B road networks)"},
    {16, "Tipologia edificio",
     "Building properties"},
    {17, "N° piani",
     "N° floors"},
    {18, "Vn [anni]:",
     "Vn [years]:"},
    {19, "Zona sismica",
     "Seismic zone"},
    {20, "Usa Risposta sismica locale",
     "Local seismic capacity"},
    {21, "Importa RSL",
     "Import RSL"},
    {22, "Pericolosità sismica NTC",
     "Seismic azard NTC"},
};

// The layout differs from kNtcFormTexts even where the subject is the same, so indexes cannot be
// shared: soil descriptions start at 1 there and at 4 here, use classes at 12 there and at 16
// here. Within a group the order carries the meaning. Soil C is the third of its group, 4 + 2 = 6,
// and class III is 16 + 2 = 18. Rows 9 to 12 begin with a colon because they read as the tail of a
// caption, so the leading colon and space must stay.
const RecordEntry kEc8FormTexts[] = {
    {0, "Zona Sismica",
     "Seismic zone"},
    {1, "Zona  ",
     "Zone  "},
    {2, "Manuale ",
     "Manual "},
    {3, "Categoria di Sottosuolo",
     "Subsoil Category"},
    {4, "A: Formazioni litoidi o suoli omogenei molto rigidi",
     "Category A"},
    {5, "B: Depositi di sabbie o ghiaie molto addensate o argille consistenti",
     "Category B"},
    {6, "C: Depositi di sabbie e ghiaie mediamente addensate o di argille di media consistenza",
     "Category C"},
    {7, "D: Depositi di terreni granulari da sciolti a poco addensati o coesivi da poco a mediamente consistenti ",
     "Category D"},
    {8, "E: Profili di terreni costituiti da stati superficiali alluvinali",
     "Category E"},
    {9, ": Sismicità Alta",
     ": High seismicity"},
    {10, ": Sismicità Medio-Alta",
     ": Medium-High Seismicity"},
    {11, ": Sismicità Medio-Bassa",
     ": Medium-Low Seismicity"},
    {12, ": Sismicità Bassa",
     ": Low Seismicity"},
    {13, "Tipologia di Edificio",
     "Type of Building"},
    {14, "N° Piani",
     "N° Floors"},
    {15, "Classe d'Uso - Fattore di Importanza",
     "Class of Use"},
    {16, "I: Edifici di minore importanza per la sicurezza pubblica [edifici agricoli, ...]",
     "I: Buildings of minor importance for public safety"},
    {17, "II: Edifici ordinari",
     "II: Ordinary buildings"},
    {18, "III: Edifici importanti in relazione alle conseguenze di un eventuale collasso [scuole, teatri,...]",
     "III: Important buildings in relation to the consequences of a possible collapse (eg schools)"},
    {19, "IV: Edifici la cui funzionalità ha importanza fondamentale per la protezione civile [ospedali, municipi,...]",
     "IV: Buildings whose functionality is of fundamental importance for civil protection"},
};

// Row 1 tells the user the layout of the text file: the period in seconds in the first column, the
// acceleration as a multiple of g in the second. A line with 0.5 and 0.25 thus means 0.25 g at a
// period of 0.5 s. If the accepted layout or units ever change, this note must change in both
// languages, and so must the units named in rows 5 and 6. The limit states alternate with other
// entries: SLV has rows 2 and 5, SLD rows 4 and 6.
const RecordEntry kRslFormTexts[] = {
    {0, "Risposta sismica locale",
     "Local seismic response"},
    {1, "Nota: Il file txt che contiene le informazioni della risposta sismica locale deve contenere una prima colonna in cui sono riportati i valori del periodo espressi in secondi e una seconda colonna che  contiene il moltiplicatore dell'accelerazione g.",
     "Note: The txt file containing the information of the local seismic response must contain a first column in which the values expressed in seconds are recorded and a second column containing the acceleration multiplier g."},
    {2, "Leggi file SLV",
     "Read file SLV"},
    {3, "Vedi",
     "view"},
    {4, "Leggi file SLD",
     "Read file SLD"},
    {5, "Parametri dipendenti SLV (Unità di misura: [sec]; [g])",
     "SLV dependent parameters (Unit of measure: [sec]; [g])"},
    {6, "Parametri dipendenti SLD (Unità di misura: [sec]; [g])",
     "SLD dependent parameters (Unit of measure: [sec]; [g])"},
};

// clang-format on

void LoadSeismicInputTexts(UiTexts &t, bool english, const std::string &codeEdition)
{
    // The table stops at 22. Entry 23 is set separately below because its wording depends on the
    // edition as well as the language, and a table row has room for only one text per language.
    AssignRecord(t.NtcFormTexts, kNtcFormTexts, english);
    // These texts do not depend on the edition, so codeEdition plays no part in this record or in
    // the next one.
    AssignRecord(t.Ec8FormTexts, kEc8FormTexts, english);
    // All three records are loaded on every call, whichever form is to be shown, so their
    // languages cannot drift apart.
    AssignRecord(t.RslFormTexts, kRslFormTexts, english);
    // The frame of the behaviour factor is named after the edition in force:
    // "fattore di struttura" in NTC 2008, "fattore di comportamento" since NTC 2018.
    const bool ntc08 = codeEdition == "NTC08";
    // Language and edition give four cases. English with "NTC08" yields "Structural Factors", and
    // Italian with any other edition yields "Fattori di Comportamento". The comparison is exact
    // and case-sensitive, so an empty or unknown edition takes the newer wording. Since the text
    // is fixed at loading, changing the edition alone also requires a new call, or the frame keeps
    // its earlier title. A further row added to kNtcFormTexts must not use 23, because this
    // assignment would replace it.
    if (english)
        t.NtcFormTexts[23] = ntc08 ? "Structural Factors" : "Behaviors Factors";
    else
        t.NtcFormTexts[23] = ntc08 ? "Fattori di Struttura" : "Fattori di Comportamento";
}

} // namespace texts
