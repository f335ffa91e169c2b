// PGA and return-period window texts.
// Table data: each row gives a text in Italian and in English. Keep the texts
// exactly as they are, spacing and spelling included: they are the program's
// own wording, and readers take entries by their index.

#include "texts/TextTable.h"

namespace texts
{

// clang-format off
const RecordEntry kPgaTexts[] = {
    {0, "Tipologia analisi",
     "Type of analysis"},
    {1, "Cinematica lineare",
     "Linear k."},
    {2, "Cinematica non lineare",
     "Non linear k."},
    {3, "Tutte",
     "All"},
    {4, "Valori limite",
     "Limit values"},
    {5, "PGA del sito",
     "PGA of site"},
    {6, "C. lineare",
     "Linear k."},
    {7, "C. non lineare",
     "Non linear k."},
    {8, "PGA di sito",
     "PGA of site"},
    {9, "N° cinematismo",
     "N° kinematism"},
    {10, "PGA relativa ai cinematismi",
     "PGA relatif to kinematisms"},
    {11, "Stato limite Operatività (SLO)",
     "Stato limite Operatività (SLO)"},
    {12, "Stato limite Danno (SLD)",
     "Stato limite Danno (SLD)"},
    {13, "Stato limite Salvaguardia della Vita (SLV)",
     "Stato limite Salvaguardia della Vita (SLV)"},
    {14, "Stato limite Collasso (SLC)",
     "Stato limite Collasso (SLC)"},
    {15, "Stato limite Salvaguardia della Vita (NL)",
     "Stato limite Salvaguardia della Vita (NL)"},
    {16, "Istogrammi PGA e Tempi di Ritorno",
     "Istogrammi PGA e Tempi di Ritorno"},
    {17, "Comandi",
     "Comandi"},
    {18, "Salva Immagine PGA",
     "Salva Immagine PGA"},
    {19, "Salva Immagine TR",
     "Salva Immagine TR"},
    {20, "Report Risultati PGA e TR",
     "Report Risultati PGA e TR"},
    {21, "Salva Report Risultati PGA e TR",
     "Salva Report Risultati PGA e TR"},
    {22, "Stato limite Collasso (NL)",
     "Stato limite Collasso (NL)"},
    {30, "La parete ha un cinematismo senza capacità (alfa0 = 0 o a0* non positivo): ottimizzazione sismica non eseguita",
     "The wall has a mechanism without capacity (alfa0 = 0 or a0* not positive): seismic optimisation not run"},
    {31, "L'ottimizzazione sismica richiede i parametri sismici NTC",
     "The seismic optimisation needs the NTC seismic parameters"},
    {32, "Impossibile salvare il file",
     "The file can not be saved"},
};

// clang-format on

void LoadPgaWindowTexts(UiTexts &t, bool english)
{
    AssignRecord(t.PgaTexts, kPgaTexts, english);
}

} // namespace texts
