// Design criteria dialog texts (grid captions and descriptions, list choices, Structure data menu).
// Table data: each row gives a text in Italian and in English. Keep the texts
// exactly as they are, spacing and spelling included: they are the program's
// own wording, and readers take entries by their index.

#include "texts/TextTable.h"

namespace texts
{

// clang-format off
const RecordEntry kCriteriaTexts[] = {
    {0, "Resistenza della Muratura a Ribaltamento",
     "Resistance of the tilting masonry"},
    {1, "Resistenza della Muratura a Flessione Verticale ",
     "Resistance of Vertical Bending Masonry "},
    {2, "Resistenza della Muratura a Flessione Orizzontale",
     "Resistance of Horizontal Flexural Masonry"},
    {3, "Resistenza Infinita",
     "Infinite Resistance"},
    {4, "Distribuzione Lineare delle Tensioni ",
     "Linear Distribution of Tensions "},
    {7, "base capochiave minima [mm]",
     "basic minimum key cap"},
    {8, "altezza capochiave minima [mm]",
     "height minimum key cap"},
    {9, "diametro tirante minimo[mm] ",
     "minimum draft diameter"},
    {10, "Dati Struttura",
     "Structure Data"},
    {11, "Criterio di Progetto",
     "Project Criteria"},
    {12, "base capochiave massima [mm]",
     "basic maximum key cap"},
    {13, "altezza capochiave massima [mm]",
     "height maximum  key cap"},
    {14, "diametro tirante massima [mm]",
     "maximum  draft diameter"},
    {15, "Smorzamento viscoso per analisi non lineare SLV",
     "smorzamento viscoso per analisi non lineare"},
    {16, "Smorzamento viscoso per analisi non lineare SLV (Circ.7/2019 consiglia un valore pari ad 8.00)",
     "smorzamento viscoso per analisi non lineare (Circ.7/2019 consiglia un valore pari ad 8.00)"},
    {17, "Parete Superiore ",
     "Parete Superiore "},
    {18, "Parete Superiore nel calcolo degli sforzi dei tiranti",
     "Parete Superiore nel calcolo del moltiplicatore per gli sforzi dei tiranti"},
    {19, "Parete Inferiore ",
     "Parete Inferiore "},
    {20, "Parete Inferiore nel calcolo degli sforzi dei tiranti",
     "Parete Inferiore nel calcolo del moltiplicatore per gli sforzi dei tiranti"},
    {21, "Moltiplicatore Tiranti ",
     "Moltiplicatore Tiranti "},
    {22, "Moltiplicatore per gli sforzi dei tiranti",
     "Moltiplicatore per gli sforzi dei tiranti"},
    {23, "Esegui Verifica Piastra Capochiave ",
     "Esegui Verifica Piastra Capochiave "},
    {24, "Tipologia di Analisi ",
     "Esegui Solo Analisi Non Lineare "},
    {25, "Esegui Analisi Lineare e Analisi Non Lineare",
     "Esegui Analisi Lineare e Analisi Non Lineare"},
    {26, "Esegui Solo Analisi Lineare ",
     "Esegui Solo Analisi Lineare "},
    {27, "Esegui Solo Analisi Non Lineare ",
     "Esegui Solo Analisi Non Lineare "},
    {28, "Considera Impostazioni Avanzate solo per Analisi Non Lineare ",
     "Considera Impostazioni Avanzate solo per Analisi Non Lineare "},
    {29, "Smorzamento viscoso per analisi non lineare SLC",
     "Smorzamento viscoso per analisi non lineare SLC"},
    {30, "Smorzamento viscoso per analisi non lineare SLC (Circ.7/2019 consiglia un valore pari ad 10.00)",
     "Smorzamento viscoso per analisi non lineare SLC (Circ.7/2019 consiglia un valore pari ad 10.00)"},
    {31, "Tipologia di Analisi Non Lineare",
     "Tipologia di Analisi Non Lineare"},
    {32, "Esegui Analisi Non Lineare SLV e SLC",
     "Esegui Analisi Non Lineare SLV e SLC"},
    {33, "Esegui Solo Analisi Non Lineare SLV",
     "Esegui Solo Analisi Non Lineare SLV"},
    {34, "Esegui Solo Analisi Non Lineare SLC",
     "Esegui Solo Analisi Non Lineare SLC"},
};

// clang-format on

void LoadCriteriaTexts(UiTexts &t, bool english)
{
    // The row numbers skip 5 and 6, so the sixth row is entry 7, and the 33 rows end at index 34.
    // Neighbouring entries often form a set: 15 and 16, 17 and 18, 19 and 20, 21 and 22 are each a
    // short caption followed by its longer description, 24 is a caption with its choices in 25 to
    // 27, and 31 one with its choices in 32 to 34. When a caption is reworded, check its set as
    // well. Readers hold these indexes, so an added text needs an unused number, and moving a
    // choice to another number changes what they show.
    AssignRecord(t.CriteriaTexts, kCriteriaTexts, english);
}

} // namespace texts
