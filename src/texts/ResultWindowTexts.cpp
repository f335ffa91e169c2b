// Results window texts: groups, result labels and descriptions, toolbar.
// Table data: each row gives a text in Italian and in English. Keep the texts
// exactly as they are, spacing and spelling included: they are the program's
// own wording, and readers take entries by their index.

#include "texts/TextTable.h"

namespace texts
{

// clang-format off
const RecordEntry kResultTexts[] = {
    {0, "Analisi Cinematica Lineare",
     "Verification by linear kinematic analysis"},
    {3, "Analisi Cinematica Non lineare",
     "Verification by non linear kinematic analysis"},
    {5, "Cinematismo n° ",
     "Verification parameters"},
    {7, "Moltiplicatore di collasso dei carichi orizzontali",
     "Collapse multiplier of horizontal loads"},
    {8, "Massa partecipante [kN/g]",
     "Partecipant mass"},
    {9, "Frazione di massa partecipante al meccanismo",
     "Mass fraction participating in the kinematism"},
    {10, "Primo modo normalizzato ad 1",
     "First mode normalized to 1"},
    {11, "Accelerazione spettrale di attivazione del cinematismo [g]",
     "Spectral acceleration of cinematic activation [g]"},
    {13, "Quota CP [m]:",
     "CP Quote [m]:"},
    {25, "ANALISI CINEMATICA NON LINEARE",
     "NON LINEAR KINEMATIC ANALYSIS"},
    {35, "Cinematismo a quota zero",
     "Kinematism at zero quote"},
    {36, "Cinematismo a quota sopraelevata",
     "Kinematism at elevated quote"},
    {37, "accelerazione orizzontale massima attesa in condizioni di campo libero su sito [g]",
     " maximum horizontal acceleration expected in free field conditions on a rigid reference site"},
    {38, "accelerazione orizzontale massima al sito allo SLD [g]",
     "maximum horizontal acceleration at SLD"},
    {39, "coefficiente che tiene conto della categoria di sottosuolo e delle condizioni topografiche",
     "coefficient that takes into account the subsoil category and topographic conditions"},
    {40, "accelerazione orizzontale massima al sito allo SLV [g]",
     "maximum horizontal acceleration at SLV"},
    {41, "accelerazione orizzontale al suolo allo SLD [g]",
     "horizontal acceleration on the ground at SLD"},
    {42, "accelerazione assoluta alla quota della porzione di edificio interessata dal cinematismo amplificata allo SLD [g]",
     "absolute acceleration to the portion of the building portion affected by the amplified kinematic system at SLD"},
    {43, "accelerazione orizzontale al suolo allo SLV [g]",
     "horizontal acceleration on the ground at SLV"},
    {44, "accelerazione assoluta alla quota della porzione di edificio interessata dal cinematismo amplificata allo SLV [g]",
     "absolute acceleration to the portion of the building portion affected by the amplified kinematic system at SLV"},
    {45, "Quota del Punto di Controllo",
     "Control Point Share"},
    {46, "Periodo Secante",
     "Secant period"},
    {47, "Capacità di spostamento ultimo del meccanismo locale ",
     "Lst displacement capacity of the local mechanism"},
    {48, "Domanda di spostamento ottenuta dallo spettro elastico di spostamento in corrispondenza di Ts ",
     "Supply of displacement obtained from the elastic displacement spectrum at TS "},
    {52, "Salva Immagine Cinematismo",
     "Save Cinematism Image"},
    {53, "Esporta Risultati Cinematismo",
     "Export Cinematism Results"},
    {54, "Visualizza Risultati Cinematismo",
     "View Cinematism Results"},
    {55, "Cinematismo Precedente",
     "Previous Cinematism "},
    {56, "Cinematismo Successivo",
     "Following Cinematism"},
    {57, "Esporta Risultati di Tutti i Cinematismi",
     "Export Results of All Cinematisms"},
    {59, "Salva Curva Capacità-Domanda",
     "Save Capacity-Demand Curve"},
    {60, "Esporta Risultati Non Lineari Cinematismo",
     "Export Cinematism Non-Linear Results"},
};

// clang-format on

void LoadResultWindowTexts(UiTexts &t, bool english, const std::string &codeEdition)
{
    // The table has gaps in its numbering, so a row's number, not its position, tells which entry
    // it is: the fourth row is entry 7. Entry 49 is left out of the table on purpose of its
    // wording, which depends on the edition in English, and is set after this call so that the
    // table load cannot come later and disturb it. Only the exact text "NTC08" selects the
    // displacement wording; an empty or different edition selects the acceleration one. The
    // Italian text ignores the edition. After a change of edition or language this function must
    // run again, as the choice is made only at loading.
    AssignRecord(t.ResultTexts, kResultTexts, english);
    // The English description of the amplified displacement demand names the
    // spectrum it is read from: the displacement spectrum under NTC 2008, the
    // acceleration spectrum otherwise (the same split as its "Sez ampl" label).
    if (english)
        t.ResultTexts[49] = codeEdition == "NTC08"
                                ? "Supply of displacement obtained from the elastic displacement "
                                  "spectrum at TS amplified "
                                : "Supply of displacement obtained from the elastic acceleration "
                                  "spectrum at TS amplified ";
    else
        t.ResultTexts[49] = "Domanda di spostamento ottenuta dallo spettro elastico in "
                            "corrispondenza di Ts amplificato ";
}

} // namespace texts
