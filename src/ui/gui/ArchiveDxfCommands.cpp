#include "ui/gui/ArchiveDxfCommands.h"

#include "archives/gui/ArchiveEditorWindow.h"
#include "dxf/DxfImport.h"
#include "dxf/DxfReader.h"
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
    window.exec();
}

bool ImportDxfDrawing(AppState &s, project::ProjectState &project, QWidget *parent)
{
    model::UserDialogs &dialogs = project.Dialogs;
    const std::string path = dialogs.OpenFileName(StripAccessKeys(s.Texts.ImportDxfCaption),
                                                  "File DXF (*.DXF)|*.DXF", "*.DXF");
    if (path.empty() || path == "*.DXF")
        return false;

    const dxf::DxfReadResult read = dxf::ReadDxfFile(path);
    const std::string message = dxf::DxfReadMessage(read, s.Session.UiLanguage);
    if (!message.empty())
        dialogs.Message("Veltora", message,
                        read.Ok ? model::MsgIcon::Warning : model::MsgIcon::Critical,
                        model::MsgButtons::Ok);
    if (!read.Ok)
        return false;

    dxf::DxfLayerDialog layers(read.Drawing.LayerNames, parent);
    if (layers.exec() != QDialog::Accepted)
        return false;
    const dxf::DxfSelection selection = dxf::SelectLayerPolylines(read.Drawing, layers.marks());
    if (selection.Walls.empty()) {
        dialogs.Message("Veltora",
                        s.Session.UiLanguage == "ENG"
                            ? "No polyline lies on the layers marked as wall layers: the model "
                              "is unchanged."
                            : "Nessuna polilinea sui layer scelti come pareti: il modello non e' "
                              "stato modificato.",
                        model::MsgIcon::Warning, model::MsgButtons::Ok);
        return false;
    }

    if (project::SaveBeforeReplacing(project).Outcome != project::CommandOutcome::Done)
        return false;
    const bool reset = dialogs.Message(dxf::ResetArchivesTitle, dxf::ResetArchivesQuestion,
                                       model::MsgIcon::Question,
                                       model::MsgButtons::YesNo) == model::MsgAnswer::Yes;
    if (reset)
        project::ClearModel(s.Wall, s.Archives, s.Seismic, s.Session, dialogs);
    else
        project::ClearPanels(s.Wall, s.Seismic);
    s.Wall.PanelWorkingCopy.clear();
    s.Analysis = analysis::AnalysisState{};
    s.Session.EditMode = -1;
    s.Shell.EditItemKind = 0;
    return dxf::BuildDxfModel(s.Wall, s.Archives, s.Session, dialogs, selection);
}

} // namespace ui
