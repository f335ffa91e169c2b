// Masonry archive texts: correction factors, knowledge levels, typologies of both code tables.
// Table data: each row gives a text in Italian and in English. Keep the texts
// exactly as they are, spacing and spelling included: they are the program's
// own wording, and readers take entries by their index.

#include "texts/TextTable.h"

namespace texts
{

// clang-format off
const RecordEntry kMasonryFieldTexts[] = {
    {0, "Fattori Correttivi ",
     "Corrective Factors "},
    {1, "Malta Buona",
     "Good Malta"},
    {2, "Giunti Sottili ( < 10 mm)",
     "Thin joints( < 10 mm)"},
    {3, "Ricorsi o listature",
     "Appeals or listings"},
    {4, "Connessione Trasversale",
     "Transversal connection"},
    {5, "Nucleo Scadente o Ampio",
     "Poor or Wide Core"},
    {6, "Iniezione di miscele leganti",
     "Injection of binder mixtures"},
    {7, "Intonaco Armato",
     "Plastered Armor"},
    {8, "Nessuno",
     "Nobody"},
    {9, "Livello di Conoscenza LC ",
     "Knowledge level KL "},
    {10, "LC1 Limitata FC = 1.35 ",
     "KL1 Limited FC=1,35 "},
    {11, "LC2 Adeguata FC = 1.20 ",
     "KL2 Appropriate FC=1,20 "},
    {12, "LC3 Accurata FC = 1.00 ",
     "KL3 Accurate FC=1,00 "},
    {13, "Livello di Conoscenza  ",
     "Knowledge level  "},
    {14, "Informazioni coefficiente gammam2 Tab 4 5 II ",
     "Gamma coefficient information Tab 4 5 II "},
    {15, "Materiale ",
     "Material "},
    {16, "Muratura con elementi resistenti di categoria I, malta a prestazione garantita ",
     "Masonry with resistant elements of category I, mortar with guaranteed performance "},
    {17, "Muratura con elementi resistenti di categoria I, malta a composizione prescritta",
     "Masonry with resistant elements of category I, mortar with prescribed composition"},
    {18, "Muratura con elementi resistenti di categoria II, ogni tipo di malta",
     "Masonry with resistant elements of category II, each type of mortar"},
    {19, "Classe di Esecuzione ",
     "Execution Class "},
    {20, "Classe 1 ",
     "Class 1 "},
    {21, "Classe 2 ",
     "Class 2 "},
    {22, "gamma m 2 ",
     "gamma m 2 "},
};

// These indexes are not those of kMasonryFieldTexts, although many texts are the same. This list
// has no thin joints and no poor or wide core, so what follows moves down: "Ricorsi o listature"
// is 3 there and 2 here, "Iniezione di miscele leganti" 6 there and 4 here, "Intonaco Armato" 7
// there and 5 here. Rows 6 and 7 exist only here. Entries 0, 1 and 8 happen to agree in both, so
// checking those alone would not reveal a mix-up of the two records.
const RecordEntry kCorrectionFactorTexts[] = {
    {0, "Fattori Correttivi ",
     "Corrective Factors "},
    {1, "Malta Buona",
     "Good Malta"},
    {2, "Ricorsi o listature",
     "Appeals or listings"},
    {3, "Connessione Trasversale",
     "Transversal connection"},
    {4, "Iniezione di miscele leganti",
     "Injection of binder mixtures"},
    {5, "Intonaco Armato",
     "Plastered Armor"},
    {6, "Ristilatura armata con connessione dei paramenti",
     "Armed reinforcement with the connection of the vestments"},
    {7, "Massimo coefficiente complessivo",
     "Maximum overall coefficient"},
    {8, "Nessuno",
     "Nobody"},
};

// The index identifies a masonry type only together with its table, because the 2018 list numbers
// the types differently. Rows 7 to 10, the semi-hollow brick and concrete block types, have no
// counterpart there. The "Nessuno" entry closes the list at 11, so a row added before it would
// move it and every reader that relies on that number. The percentages are part of the wording;
// nothing here computes with them.
const RecordEntry kMasonryTypeTexts2008[] = {
    {0, "Muratura in pietrame disordinata (ciotoli, pietre erratiche e irregolari)",
     "Untidy stone masonry (pebbles, irregular and irregular stones)"},
    {1, "Muratura a conci sbozzati, con paramento di limitato spessore e nucleo interno",
     "Masonry with rough hewn, with a limited thickness and internal core"},
    {2, "Muratura in pietre a spacco con buona tessitura",
     "Masonry in splitted stones with good weaving"},
    {3, "Muratura a conci di pietra tenera (tufo, calcarenite, ecc)",
     "Soft stone ashlar masonry (tuff, calcarenite, etc.)"},
    {4, "Muratura a blocchi lapidei squadrati",
     "Masonry with squared stone blocks"},
    {5, "Muratura in mattoni pieni e malta di calce",
     "Masonry in full bricks and lime mortar"},
    {6, "Muratura in mattoni semipieni e malta cementizia (es doppio UNI perc for<40%)",
     "Masonry in semi-brick and cement mortar (es double UNI percentage holes<40%)"},
    {7, "Muratura in blocchi laterizi semipieni (perc =for <45%)",
     "Masonry in semi-hollow brick blocks (percentage holes <45%)"},
    {8, "Muratura in blocchi laterizi semipieni con giunti verticali a secco (perc for < 45%)",
     "Masonry in semi-hollow brick blocks with dry vertical joints (percentage holes < 45%)"},
    {9, "Muratura in blocchi di calcestruzzo o argilla espansa (perc for tra 45% e 65%)",
     "Masonry in blocks of concrete or expanded clay (percentage holes between 45% e 65%)"},
    {10, "Muratura in blocchi di calcestruzzo semipieni (perc for < 45%)",
     "masonry in semi-concrete blocks of concrete(percentage holes < 45%)"},
    {11, "Nessuno",
     "Nobody"},
};

// Row 3, the irregular soft stone type, pushes the following types up by one against the 2008
// list: soft stone ashlar goes from 3 to 4, squared blocks from 4 to 5, solid bricks from 5 to 6.
// "Nessuno" is 8 here but 11 there, and 8 in the 2008 list is a real type, the semi-hollow brick
// blocks with dry vertical joints. An index taken under one edition therefore has to be
// translated, not reused, under the other.
const RecordEntry kMasonryTypeTexts2018[] = {
    {0, "Muratura in pietrame disordinata (ciotoli, pietre erratiche e irregolari)",
     "Untidy stone masonry (pebbles, irregular and irregular stones)"},
    {1, "Muratura a conci sbozzati, con paramenti di spessore disomogeneo",
     "Masonry with rough hewn, with a limited thickness inhomogeneous"},
    {2, "Muratura in pietre a spacco con buona tessitura",
     "Masonry in splitted stones with good weaving"},
    {3, "Muratura irregolare di pietra tenera (tufo, calcarenite, ecc)",
     "Irregular Soft stone ashlar masonry (tuff, calcarenite, etc.)"},
    {4, "Muratura a conci di pietra tenera (tufo, calcarenite, ecc)",
     "Soft stone ashlar masonry (tuff, calcarenite, etc.)"},
    {5, "Muratura a blocchi lapidei squadrati",
     "Masonry with squared stone blocks"},
    {6, "Muratura in mattoni pieni e malta di calce",
     "Masonry in full bricks and lime mortar"},
    {7, "Muratura in mattoni semipieni e malta cementizia (es doppio UNI perc for<40%)",
     "Masonry in semi-brick and cement mortar (es double UNI percentage holes<40%)"},
    {8, "Nessuno",
     "Nobody"},
};

// clang-format on

void LoadMasonryArchiveTexts(UiTexts &t, bool english)
{
    // The same flag goes to all four calls, so the archive's labels and its type names stay in one
    // language. To switch language, the whole function has to run again.
    AssignRecord(t.MasonryFieldTexts, kMasonryFieldTexts, english);
    AssignRecord(t.CorrectionFactorTexts, kCorrectionFactorTexts, english);
    // Both editions are loaded whichever is in force, as this function receives no code edition.
    // Choosing the list, and with it the meaning of an index, is left to whoever reads the
    // records.
    AssignRecord(t.MasonryTypeTexts2008, kMasonryTypeTexts2008, english);
    AssignRecord(t.MasonryTypeTexts2018, kMasonryTypeTexts2018, english);
}

} // namespace texts
