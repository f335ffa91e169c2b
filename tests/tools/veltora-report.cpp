// veltora-report PROJECT.qvx REPORT.rtf [--lang ITA|ENG] [--no-front] [--validation]
//
// Headless calculation report of one project, for the end-to-end tests and
// the report benchmark: opens and analyses the project as veltora-batch does,
// composes the report, draws its pictures and saves it as the preview's
// "Salva" does (front page unless --no-front, the validation file beside it
// with --validation). Runs under a display (xcb, Xvfb in the tests): the
// pictures are drawn with the program's own painters.
// Exit status: 0 done, 1 bad arguments, 2 the project cannot be read,
// 3 the model was not analysed (the pre-processing refused it, or
// the project file cannot hold it as it stands), 4 the report cannot be written.

#include "HeadlessProject.h"
#include "report/ReportComposer.h"
#include "report/ReportFiles.h"
#include "report/gui/ReportPictureDrawer.h"

#include <QApplication>

#include <iostream>
#include <string>

namespace
{

int Usage()
{
    std::cerr << "usage: veltora-report PROJECT.qvx REPORT.rtf [--lang ITA|ENG] [--no-front] "
                 "[--validation]\n";
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::string projectPath, reportPath, language = "ITA";
    bool front = true, validation = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--lang") {
            if (i + 1 >= argc)
                return Usage();
            language = argv[++i];
            if (language != "ITA" && language != "ENG")
                return Usage();
        } else if (arg == "--no-front") {
            front = false;
        } else if (arg == "--validation") {
            validation = true;
        } else if (projectPath.empty()) {
            projectPath = arg;
        } else if (reportPath.empty()) {
            reportPath = arg;
        } else {
            return Usage();
        }
    }
    if (projectPath.empty() || reportPath.empty())
        return Usage();

    headless::HeadlessProject h;
    if (const int opened = headless::OpenAndAnalyse(h, projectPath, language, "veltora-report"))
        return opened;

    report::ReportContext ctx{h.Wall,     h.Session, h.Options, h.Seismic,
                              h.Analysis, h.Texts,   h.Dialogs};
    const report::ReportTemplates templates =
        report::LoadReportTemplates(h.Session.ProgramFolder, h.Session.CodeEdition, language);
    if (!templates.Missing.empty())
        std::cerr << "veltora-report: missing " << templates.Missing;
    report::ReportSave save;
    save.Body = report::ComposeReportRtf(ctx, report::DefaultResultChapters());
    const std::vector<report::PictureSlot> pictureSlots = report::ReportPictureSlots(ctx);
    report::ReportPictureDrawer drawer(ctx);
    report::InsertReportImages(save.Body, pictureSlots, drawer, h.Dialogs);
    report::RemovePlaceholders(save.Body, pictureSlots);
    save.Front = templates.Front;
    save.Validation = templates.Validation;
    save.IncludeFront = front;
    save.IncludeValidation = validation;
    return report::SaveReportFiles(save, reportPath, language, h.Dialogs) ? 0 : 4;
}
