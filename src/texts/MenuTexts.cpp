// Menu, toolbar and frame captions.
// Table data: each row gives a text in Italian and in English. Keep the texts
// exactly as they are, spacing and spelling included: they are the program's
// own wording, and readers take entries by their index.

#include "texts/TextTable.h"

namespace texts
{

// clang-format off
const SingleText kSingleTexts[] = {
    {&UiTexts::NewCaption, "Nuovo",
     "New"},
    {&UiTexts::OpenCaption, "&Apri",
     "&Open"},
    {&UiTexts::SaveCaption, "&Salva",
     "&Save"},
    {&UiTexts::SaveAsCaption, "&Salva con Nome",
     "&Save with name"},
    {&UiTexts::CancelCaption, "Annulla",
     "Canceling"},
    {&UiTexts::NewToolCaption, "Nuovo",
     "New"},
    {&UiTexts::OpenToolCaption, "&Apri",
     "&Open"},
    {&UiTexts::SaveToolCaption, "&Salva",
     "&Save"},
    {&UiTexts::SaveAsToolCaption, "&Salva con Nome",
     "&Save with name"},
    {&UiTexts::ArchivesCaption, "&Archivi",
     "&archives"},
    {&UiTexts::ImportDxfCaption, "&Importa da DXF",
     "&Import from DXF"},
    {&UiTexts::PreferencesCaption, "&Preferenze",
     "&Preferences"},
    {&UiTexts::LanguageCaption, "&Lingua",
     "&Language"},
    {&UiTexts::ItalianCaption, "&Italiano",
     "&Italian"},
    {&UiTexts::EnglishCaption, "&Inglese",
     "&English"},
    {&UiTexts::CalcOptionsCaption, "Opzioni di Calcolo",
     "CALCULATION OPTIONS"},
    {&UiTexts::AdvancedOptionsCaption, "Opzioni Avanzate per Analisi Non Lineari",
     "Advanced Options for Nonlinear Analysis"},
    {&UiTexts::DisplayOptionsCaption, "&Opzioni di Visualizzazione",
     "&Display Options"},
    {&UiTexts::ViewAxesCaption, "&Visualizza Assi",
     "&view Axes"},
    {&UiTexts::ViewZeroFloorCaption, "&Visualizza Piano Zero",
     "&view Zero floor"},
    {&UiTexts::NormMenuTexts, "&Normativa di Riferimento",
     "&Reference Regulations"},
    {&UiTexts::Ntc2008Caption, "NTC 2008   Circ.n.617/2009",
     "NTC 2008"},
    {&UiTexts::Ntc2018Caption, "NTC 2018   Circ.n.7/2019",
     "NTC 2018"},
    {&UiTexts::AboutCaption, "&Info su Veltora...",
     "&Info on Veltora..."},
    {&UiTexts::ManualCaption, "&Manuale",
     "&Guide"},
    {&UiTexts::MasonryArchiveCaption, "Materiali Muratura",
     "Materials: masonry"},
    {&UiTexts::TieArchiveCaption, "Tiranti e Capochiave",
     "Tie rods and keyholes"},
    {&UiTexts::SlabArchiveCaption, "Solai e Coperture",
     "Slabs and roofs"},
    {&UiTexts::OpeningArchiveCaption, "Finestre e Porte",
     "Windows and doors"},
    {&UiTexts::ViewsCaption, "&Viste",
     "&Views"},
    {&UiTexts::View3dCaption, "&Modello 3D",
     "&3D"},
    {&UiTexts::FrontViewCaption, "Prospetto Frontale",
     "&prospectus"},
    {&UiTexts::SideSectionCaption, "Sezione Laterale",
     "&side"},
    {&UiTexts::AddWallCaption, "Aggiungi parete",
     "Add wall"},
    {&UiTexts::UpperWallCaption, "Parete Superiore",
     "Upper Wall"},
    {&UiTexts::LowerWallCaption, "Parete Inferiore",
     "Lower Wall"},
    {&UiTexts::DeleteWallCaption, "Elimina parete",
     "Delete wall"},
    {&UiTexts::SelectedWallCaption, "Parete Selezionata",
     "Selected Wall"},
    {&UiTexts::CancelMechanismsCaption, "Annulla il calcolo dei cinematismi",
     "Cancel the kinematics calculation"},
    {&UiTexts::AnalysisMenuCaption, "Progetto e verifica dei tiranti e cinematismi",
     "Design and verification of the tie rods and kinematisms"},
    {&UiTexts::RunAnalysisCaption, "Esegui Analisi Cinematica",
     "Esegui Analisi Cinematica"},
    {&UiTexts::RunOptimisedAnalysisCaption, "Esegui Analisi Cinematica Ottimizzata",
     "Esegui Analisi Cinematica Ottimizzata"},
    {&UiTexts::SeismicParamsCaption, "Parametri sismici",
     "Seismic parameters and level of knowledge"},
    {&UiTexts::ReportCaption, "Relazione di calcolo",
     "Calculation report"},
    {&UiTexts::MultiWallReportCaption, "Relazione di più pareti",
     "Relationship of multiple walls"},
    {&UiTexts::PgaHistogramsCaption, "Istogrammi delle PGA",
     "PGA histograms"},
    {&UiTexts::SaveImageCaption, "Salva immagine",
     "Save image"},
    {&UiTexts::WallEditFrameCaption, "Gestione Parete",
     "Wall management"},
    {&UiTexts::EditOpeningsCaption, "Edita Aperture",
     "Aperture Management"},
    {&UiTexts::EditTiesCaption, "Edita Tiranti",
     "Tie management"},
    {&UiTexts::ToolbarTexts, "Nascondi/Visualizza Solai",
     "Hide / Show Slabs"},
    {&UiTexts::WallFrameTexts, "Gestione Pareti",
     "Walls Management"},
    {&UiTexts::MechanismReportCaption, "Report Cinematismi",
     "Kinematism Report"},
    {&UiTexts::TieReportCaption, "Report Analisi Tiranti",
     "Truss Analysis Report"},
    {&UiTexts::ReflectWallCaption, "Specchia Parete",
     "Reflect Wall"},
};
// clang-format on

void LoadMenuTexts(UiTexts &t, bool english)
{
    // Each row holds a pointer to a member of UiTexts, so one loop fills captions that are
    // separate fields instead of entries of an indexed record. The dot in s.Member binds tighter
    // than .*, so the expression means t.*(s.Member). A new caption needs a row here as well as
    // its field, because a field without a row is not touched by the loop. If two rows named the
    // same field, the later one would win. Some rows carry the same text twice, such as
    // RunAnalysisCaption, which therefore reads the same in both languages.
    for (const SingleText &s : kSingleTexts)
        t.*s.Member = english ? s.Eng : s.Ita;
    // The Standard toolbar repeats the File menu captions.
    t.NewToolCaption = t.NewCaption;
    // These copies have to follow the loop, because the table also has rows for the toolbar fields
    // and would otherwise overwrite them. As it stands, the File menu row decides the wording: to
    // change the Open button, edit the OpenCaption row, since an edit to the OpenToolCaption row
    // would be replaced here. The text is taken over whole, ampersand included, so in Italian the
    // button gets "&Apri".
    t.OpenToolCaption = t.OpenCaption;
    // The copy is made once per load. Code that changes SaveCaption later has to set the toolbar
    // field too, as nothing links the two afterwards.
    t.SaveToolCaption = t.SaveCaption;
    // No language test is needed here: SaveAsCaption already holds the chosen text, "&Salva con
    // Nome" or "&Save with name", and the toolbar field takes whichever it is. Another caption
    // shared by menu and toolbar would need its own line in this group.
    t.SaveAsToolCaption = t.SaveAsCaption;
}

} // namespace texts
