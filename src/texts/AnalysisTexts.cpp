// Analysis progress, mechanism names and verdicts, message boxes.
// Table data: each row gives a text in Italian and in English. Keep the texts
// exactly as they are, spacing and spelling included: they are the program's
// own wording, and readers take entries by their index.

#include "texts/TextTable.h"

namespace texts
{

// clang-format off
const RecordEntry kProgressTexts[] = {
    {0, "Controllo dello Stato - report",
     "State Control - report"},
    {1, "Preprocessing in corso...",
     "Preprocessing in progress..."},
    {2, "Verifica a Ribaltamento in corso...",
     "Verification Overturning in progress..."},
    {3, "Analisi Cinematica Completata!",
     "Kinematics Analysis Completed!"},
    {4, "Report del Cinematismo",
     "Kinematism Report"},
    {5, "Parametro              |Valore        | Descrizione                                                                                                                                                                        ",
     "Parameter         |Value     | Description                                                                                                                                                                                 "},
    {6, "Verifica a Ribaltamento del Timpano in corso...",
     "Verification Overturning of the Tympanum in progress..."},
    {7, "Analisi Cinematica Completata!... Nessun Cinematismo Trovato!!",
     "Kinematics Analysis Completed!... No Cinematism Found!!"},
    {9, "Verifica Lineare SLD",
     "Linear Verification SLD"},
    {10, "Verifica Lineare SLV",
     "Linear Verification SLV"},
    {11, "Verifica Non Lineare SLV",
     "Non Linear Verification SLV"},
    {12, "Tirante         | Ned [kN]       | Ver.Sch   | Ver. Punz   | Ver. Snerv.| Ver. Capochiave  | Stato di Verifica    | alf  ",
     "Truss           | Ned [kN]       | Ver.Sch   | Ver. Punz   | Ver. Snerv.  | Ver. Capochiave  | Verification Status  | alf                         "},
    {13, "Tirante         | Ned [kN]       | base  min. [mm]    | diametro  min [mm]| Ver.Sch   | Ver. Punz   | Ver. Snerv. | Ver. Capochiave  | Stato di Verifica    | alf  ",
     "Truss           | Ned [kN]       | base  min. [mm]   | diameter min [mm]| Ver.Sch   | Ver. Punz   | Ver. Snerv.  | Ver. Capochiave  | Verification Status  | alf                   "},
    {14, "Verifica e/o Progetto dei Tiranti in corso...",
     "Verification and design Truss in progress..."},
    {15, "Verifica Flessione Verticale in corso...",
     "Verification Vertical Bending in progress..."},
    {16, "Verifica Flessione Orizzontale in corso...",
     "Verification Horizontal Bending in progress..."},
    {17, "Cordolo         | Sforzo Assorbito [kN]  | alf   ",
     "Curb         | Absorbed strength [kN]  | alf"},
    {18, "Tirante         | Med [kN*mm]       | Ved [kN]       | ver. M [-]       | ver. V [-]       | Stato di Verifica",
     "Truss          | Med [kN*mm]       | Ved [kN]       | ver. M [-]       | ver. V [-]       | Verification Status      "},
    {19, "Verifica Non Lineare SLD",
     "Verifica Non Lineare SLD"},
    {20, "Verifica Non Lineare SLC",
     "Verifica Non Lineare SLC"},
};

// The leading number is the entry's index, not its place in the table: 2 has no row, so the third
// row is entry 3. A new text takes an unused number, and closing the gap would shift the meaning
// of every later index. Entries 0 and 1 are verdicts, and 5, 6, 8 and 9 are qualifiers of a
// mechanism name. Blanks at either end belong to the wording: "Ribaltamento Singola Parete " ends
// with one and " a quota zero" begins with one.
const RecordEntry kMechanismTexts[] = {
    {0, "Verifica Soddisfatta",
     "Satisfied verification"},
    {1, "Verifica Non Soddisfatta",
     "Not Satisfied verification"},
    {3, "Ribaltamento Singola Parete ",
     "Overturning Single Wall "},
    {4, "Ribaltamento Pareti Multipla ",
     "Overturning Multiple Walls "},
    {5, " a quota zero",
     " at zero"},
    {6, " a quota sopra elevata",
     " at high altitude"},
    {7, "Ribaltamento Timpano",
     "Timpan overturning"},
    {8, " con coinvolgimento di entrambe le pareti ortogonali",
     " with involvement of both orthogonal walls"},
    {9, " con coinvolgimento una delle pareti ortogonali",
     " with involvement of one of the orthogonal walls"},
    {10, " Espulsione Flessionale Verticale Singola",
     " Single Vertical Flexive Expulsion"},
    {11, " Espulsione Flessionale Verticale Multipla",
     " Multiple Vertical Flexive Expulsion"},
    {12, " Espulsione Flessionale Orizzontale",
     " Horizontal Flexive Expulsion"},
    {13, "Non Calcolabile ",
     "Not calculable "},
};

// Numbers 13, 14 and 16 to 19 have no row, so entry 15 is the fourteenth row and entry 20 the
// fifteenth. The 20 rows reach index 25, which means the row count is not a limit for the index.
// Entries 8 and 9 end with a blank that must stay if a name or number is to follow. Some entries
// belong together in sense, such as the statement in 22 and the question in 23, and should be
// reworded together. The accented letters depend on the encoding this source is saved in.
const RecordEntry kMessageTexts[] = {
    {0, "Tipo di file non supportato.",
     "File type not supported."},
    {1, "Caricamento dati annullato.",
     "Loading data canceled."},
    {2, "Per visualizzare la risposta sismica locale è necessario caricare il file, si desidera caricarlo?",
     "To view the local seismic response you need to upload the file, do you want to upload it?"},
    {3, "Impossibile salvare l'immagine",
     "the image can not be saved"},
    {4, "Presenza di Tiranti. Procedere rimuovendo i Tiranti?",
     "Presents of tie rods. Proceed by removing the tie rods?"},
    {5, "Parete già Trattenuta, rimuovere l'opzione per inserire tiranti. Procedere inserendo i Tiranti?",
     "Wall already held, remove the option to insert rods. Proceed by inserting the tie rods?"},
    {6, "Nessuna Parete",
     "No walls"},
    {7, "Nessuna parete selezionata da rimuovere",
     "No selected walls to remove"},
    {8, "Parete ",
     "Wall "},
    {9, "Timpano ",
     "Gable "},
    {10, "Vuoi salvare prima di uscire?",
     "Do you want to save before exiting?"},
    {11, "Uscita da Veltora",
     "Exit from Veltora"},
    {12, "Eliminare i Cinematismi salvati?",
     "Eliminate the saved Cinematisms?"},
    {15, "File realizzato con una versione più recente del programma, Necessario aggiornamento",
     "File made with a newer version of the program, necessary update"},
    {20, "File realizzato con una versione precedente del programma! Si consiglia di controllare i dati in ingresso",
     "File made with an earlier version of the program! We recommend checking the input data"},
    {21, "Manuale in Allestimento... Contattare l'assistenza",
     "Manual under construction ... Contact assistance"},
    {22, "Questi nomi contengono caratteri che il file di progetto non può memorizzare: verranno salvati come \"?\".",
     "These names hold characters that the project file cannot store: they will be saved as \"?\"."},
    {23, "Salvare comunque?",
     "Save anyway?"},
    {24, "Vuoi salvare il progetto prima di aprirne un altro?",
     "Do you want to save the project before opening another one?"},
    {25, "Apri progetto",
     "Open project"},
};

// clang-format on

void LoadAnalysisTexts(UiTexts &t, bool english)
{
    // The flag picks the Italian or the English text of a row, and both sit under one index, so a
    // reader uses the same number in either language. All three tables have the same row type, so
    // nothing in that type reveals a table paired with the wrong member. Index 0 shows the
    // difference: "Controllo dello Stato - report" here, "Verifica Soddisfatta" among the
    // mechanisms, "Tipo di file non supportato." among the messages.
    AssignRecord(t.ProgressTexts, kProgressTexts, english);
    // Each table has its own numbering, so an index means nothing without its table: 8 is a
    // qualifier about both orthogonal walls here, "Parete " among the messages, and has no row
    // among the progress texts.
    AssignRecord(t.MechanismTexts, kMechanismTexts, english);
    // The three calls fill different members from different tables, so their order does not
    // matter. All three take the same flag, which keeps the records in one language. The table is
    // passed whole, with no row count written here, so a new row needs no change to this call,
    // while a new table needs a call of its own.
    AssignRecord(t.MessageTexts, kMessageTexts, english);
}

} // namespace texts
