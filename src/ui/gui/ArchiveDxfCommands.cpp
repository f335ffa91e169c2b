/*
 * Opens the archive editor and runs the import of a DXF drawing as a new model. The import goes
 * through reading, choice of layers and unit, selection of the wall polylines, an offer to save
 * and the building of the model; each stage can end it with false. The state's wall, archives and
 * seismic data are replaced only after the build has succeeded, and the project is then detached
 * from its file.
 */
#include "ui/gui/ArchiveDxfCommands.h"

#include "archives/gui/ArchiveEditorWindow.h"
#include "dxf/DxfImport.h"
#include "dxf/DxfReader.h"
#include "dxf/DxfUnits.h"
#include "dxf/gui/DxfLayerDialog.h"
#include "project/ClearModel.h"
#include "project/ProjectCommands.h"
#include "ui/Commands.h"

namespace ui
{

void ShowArchiveEditor(AppState &s, model::UserDialogs &dialogs, model::ArchiveKind kind,
                       QWidget *parent)
{
    archives::ArchiveEditorContext context{s.ArchiveEditor, s.Archives, s.Wall,
                                           s.Session,       s.Texts,    dialogs};
    archives::ArchiveEditorWindow window(context, kind, parent);
    // Runs modally and returns when the editor closes, so the context and window on this stack
    // frame outlive their use.
    window.exec();
}

bool ImportDxfDrawing(AppState &s, project::ProjectState &project, QWidget *parent)
{
    model::UserDialogs &dialogs = project.Dialogs;
    const std::string path = dialogs.OpenFileName(StripAccessKeys(s.Texts.ImportDxfCaption),
                                                  "File DXF (*.DXF)|*.DXF", "*.DXF");
    // An empty path or the unchanged default pattern means that no file was chosen, so the import
    // ends without a message.
    if (path.empty() || path == "*.DXF")
        return false;

    const dxf::DxfReadResult read = dxf::ReadDxfFile(path);
    if (!read.Ok) {
        dialogs.Message("Veltora", dxf::DxfReadMessage(read, s.Session.UiLanguage),
                        model::MsgIcon::Critical, model::MsgButtons::Ok);
        return false;
    }

    // The dialog lists the layers of the drawing as read; its unit and layer marks are used only
    // after it is accepted.
    dxf::DxfLayerDialog layers(read.Drawing, s.Session.UiLanguage, parent);
    if (layers.exec() != QDialog::Accepted)
        return false;
    // Which polylines are too large depends on the unit chosen: those are
    // told now, with those the reader passed over.
    const dxf::DxfReadResult drawing = dxf::DrawingInMetres(read, layers.unit());
    // A message does not always mean failure: with Ok still set it is shown as a warning and the
    // import goes on, otherwise it is shown as critical and the import stops below.
    if (const std::string message = dxf::DxfReadMessage(drawing, s.Session.UiLanguage);
        !message.empty())
        dialogs.Message("Veltora", message,
                        drawing.Ok ? model::MsgIcon::Warning : model::MsgIcon::Critical,
                        model::MsgButtons::Ok);
    if (!drawing.Ok)
        return false;
    const dxf::DxfSelection selection = dxf::SelectLayerPolylines(drawing.Drawing, layers.marks());
    if (selection.Walls.empty()) {
        dialogs.Message("Veltora",
                        s.Session.UiLanguage == "ENG"
                            ? "No polyline lies on the layers marked as wall layers: the model "
                              "is unchanged."
                            : "Nessuna polilinea sui layer scelti come pareti: il modello non è "
                              "stato modificato.",
                        model::MsgIcon::Warning, model::MsgButtons::Ok);
        return false;
    }

    const bool english = s.Session.UiLanguage == "ENG";
    // A problem with the chosen walls stops the import here, before the user is asked to save or
    // replace anything.
    if (const std::string why = dxf::DxfWallsProblem(selection, s.Session.UiLanguage);
        !why.empty()) {
        dialogs.Message("Veltora", why, model::MsgIcon::Critical, model::MsgButtons::Ok);
        return false;
    }
    // Tells what the selection left out; this is only a warning and the import continues.
    if (const std::string skipped = dxf::DxfSelectionMessage(selection, s.Session.UiLanguage);
        !skipped.empty())
        dialogs.Message("Veltora", skipped, model::MsgIcon::Warning, model::MsgButtons::Ok);

    std::string title;
    // The caption is also used as the title of the save question, where the menu's mnemonic marks
    // would show as plain characters.
    for (char c : s.Texts.ImportDxfCaption)
        if (c != '&')
            title += c;
    const std::string question =
        english ? "The current model will be replaced by the walls of the drawing.\n"
                  "Do you want to save it first?"
                : "Il modello corrente sarà sostituito dalle pareti del disegno.\n"
                  "Vuoi salvarlo prima?";
    // Anything but Done, such as a cancelled or failed save, ends the import with the current
    // model still in place.
    if (project::SaveBeforeReplacing(project, question, title).Outcome !=
        project::CommandOutcome::Done)
        return false;
    // Yes clears the archives together with the model; any other answer clears only panels and
    // seismic data, and the new walls are built with the current archives.
    const bool reset = dialogs.Message(dxf::ResetArchivesTitle, dxf::ResetArchivesQuestion,
                                       model::MsgIcon::Question,
                                       model::MsgButtons::YesNo) == model::MsgAnswer::Yes;
    // Built aside and taken over whole, so a drawing refused at this point
    // leaves the model as it was.
    model::WallModel wall = s.Wall;
    model::ArchiveSet archives = s.Archives;
    seismic::SeismicState seismicState = s.Seismic;
    if (reset)
        project::ClearModel(wall, archives, seismicState, s.Session, dialogs);
    else
        project::ClearPanels(wall, seismicState);
    // The copied wall may still carry a panel under edit from the old model, which must not
    // survive into the new one.
    wall.PanelWorkingCopy.clear();
    std::string refusal;
    // The build works on the local copies. On failure they are dropped, and a message appears only
    // if the builder gave a reason.
    if (!dxf::BuildDxfModel(wall, archives, s.Session, dialogs, selection, &refusal)) {
        if (!refusal.empty())
            dialogs.Message("Veltora", refusal, model::MsgIcon::Critical, model::MsgButtons::Ok);
        return false;
    }
    s.Wall = std::move(wall);
    s.Archives = std::move(archives);
    s.Seismic = std::move(seismicState);
    // The analysis results belong to the replaced walls, so they are reset, and the edit mode and
    // item kind below are reset with them.
    s.Analysis = analysis::AnalysisState{};
    s.Session.EditMode = -1;
    s.Shell.EditItemKind = 0;
    // The drawing is a new project: it must never be saved over the file
    // of the model it replaced.
    project::DetachFromProjectFile(project);
    return true;
}

} // namespace ui
