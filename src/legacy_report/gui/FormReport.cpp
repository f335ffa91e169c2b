/*
 * Composes the whole report once, while the window is being constructed, shows it in a preview and
 * writes it to a file on request. The constructor settles the picture source and the opener,
 * builds the controls and then runs ScriviRela, which loads the templates and hands over to
 * RelazioneCalcolo. That step fills m_body and m_slots, and saving reuses both without composing
 * anything again. The picture source and the preview control must therefore exist before
 * ScriviRela runs.
 */
#include "legacy_report/gui/FormReport.h"

#include "legacy_report/LegacyReport.h"
#include "report/gui/ReportPictureDrawer.h"
#include "report/gui/ReportPreview.h"
#include "results/PgaTables.h"
#include "results/gui/PgaCharts.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QUrl>

namespace legacy_report
{

FormReport::FormReport(report::ReportContext &ctx, report::ReportPictureSource *pictures,
                       DocumentOpener opener, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_ctx(ctx),
      m_pictures(pictures), m_open(std::move(opener))
{
    // A source passed in is only borrowed. Otherwise the window makes a drawer that m_ownPictures
    // owns, and m_pictures points at it, so the rest of the code uses one pointer in both cases.
    if (m_pictures == nullptr) {
        m_ownPictures = std::make_unique<report::ReportPictureDrawer>(m_ctx);
        m_ownPictures->SetPainter(report::PictureKind::PgaDiagramEc8,
                                  [this](const report::PictureSlot &slot, QImage &image) {
                                      return PGADesign(m_ctx, slot, image);
                                  });
        m_pictures = m_ownPictures.get();
    }
    if (!m_open)
        m_open = [](const std::string &path) {
            // The file test comes first, so a missing path or a folder gives false without the
            // desktop being asked.
            return QFileInfo(QString::fromStdString(path)).isFile() &&
                   QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
        };

    setWindowTitle(QStringLiteral("Preview-Relazione"));
    setModal(true);
    // 12570 x 8535 twips at 15 twips a pixel.
    resize(838, 569);
    // Taken after the resize above, because resizeEvent measures later changes against this size.
    m_loadedSize = size();

    // Must come before ScriviRela: RelazioneCalcolo dereferences m_preview, which is null until
    // the controls are built.
    SettForm();
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_save, &QPushButton::clicked, this, &FormReport::Command2_Click);

    ScriviRela();
}

// Defined here, where ReportPictureDrawer is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
FormReport::~FormReport() = default;

// The preview above, the buttons and the two boxes below it; "Includi
// Prefazione" ticked, "Includi Validazione" cleared. Laid out once by Qt's
// layouts: a resize keeps what the user ticked.
void FormReport::SettForm()
{
    const report::ReportWindowControls c = report::BuildReportWindow(*this);
    m_preview = c.Preview;
    m_front = c.Front;
    m_validation = c.Validation;
    m_close = c.Close;
    m_save = c.Save;
}

void FormReport::ScriviRela()
{
    // The front page exists for the Italian editions in Italian and in
    // English only; the validation text for every report.
    const std::string &language = m_ctx.Session.UiLanguage;
    const bool frontLanguage = language == "ITA" || language == "ENG";
    m_templates = report::LoadReportTemplates(
        m_ctx.Session.ProgramFolder, frontLanguage ? m_ctx.Session.CodeEdition : std::string(),
        language);
    // A missing template is only reported; the body does not depend on it and is still composed.
    if (!m_templates.Missing.empty())
        m_ctx.Dialogs.Message(report::ReportTitle,
                              "Impossibile importare File\n" + m_templates.Missing,
                              model::MsgIcon::Warning, model::MsgButtons::Ok);
    RelazioneCalcolo();
}

void FormReport::RelazioneCalcolo()
{
    // The order matters: the slots are found in this very body, and the pictures then go in at
    // those slots.
    m_body = ComposeLegacyReport(m_ctx);
    m_slots = LegacyPictureSlots(m_body);
    report::InsertReportImages(m_body, m_slots, *m_pictures, m_ctx.Dialogs);
    report::ShowReportRtf(*m_preview, m_body);
}

bool FormReport::salvaRTFmod()
{
    const std::string path = m_ctx.Dialogs.SaveFileName("Salva", "File (*.rtf)|*.rtf",
                                                        "Verifica_cinematismi.rtf", "rtf");
    if (path.empty())
        return false; // cancelled: nothing written, the window stays
    // Works on a copy, so m_body keeps its placeholders and still matches m_slots if the save
    // fails and the user tries again.
    std::string body = m_body;
    report::RemovePlaceholders(body, m_slots);
    report::ReportSave save;
    save.Body = LegacyReportFile(m_templates.Front, body, m_templates.Validation,
                                 m_front->isChecked(), m_validation->isChecked());
    // LegacyReportFile has already joined both texts to the body, so the writer is not asked to
    // add them.
    save.IncludeFront = false;
    save.IncludeValidation = false;
    if (!report::SaveReportFiles(save, path, m_ctx.Session.UiLanguage, m_ctx.Dialogs))
        return false;
    // Recorded only after a successful write; Command2_Click reads it once the window has closed.
    m_reportFilePath = path;
    accept();
    return true;
}

void FormReport::Command2_Click()
{
    if (!salvaRTFmod())
        return;
    // The window has closed; the file goes to the user's program for RTF
    // files, in place of an outside report writer.
    if (!m_open(m_reportFilePath))
        m_ctx.Dialogs.Message(
            report::ReportTitle,
            (m_ctx.Italian() ? "Impossibile aprire il file " : "The file can not be opened ") +
                m_reportFilePath,
            model::MsgIcon::Warning, model::MsgButtons::Ok);
    // Reached after a failed opening too, since the file has been written by then.
    m_ctx.Dialogs.Message(report::ReportTitle, "Relazione Generata", model::MsgIcon::Information,
                          model::MsgButtons::Ok);
}

void FormReport::resizeEvent(QResizeEvent *event)
{
    if (!report::KeepTwoThirds(*this, m_loadedSize, *event))
        QDialog::resizeEvent(event);
}

bool PGADesign(const report::ReportContext &ctx, const report::PictureSlot &slot, QImage &image)
{
    std::vector<float> linear, nonLinear;
    results::PgaChartOptions options;
    // Fills both PGA lists and both outcome lists in the options, so it has to run before the
    // chart is drawn.
    results::CollectMechPga(ctx.Analysis, ctx.Seismic.Design.Slv.S, linear, nonLinear,
                            &options.Outcomes, &options.NonLinearOutcomes);
    options.Margin = 600;
    options.TickLabels = true;
    options.FrameStyle = 0;
    options.DecimalSeparator = ctx.Separator();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The chart is laid out in twips while the image is measured in pixels, so both sizes are
    // passed.
    results::DrawPgaChart(painter, QSizeF(slot.WidthTwips, slot.HeightTwips), image.size(), 2,
                          ctx.Seismic.Design.Slv.Ag, ctx.Analysis.MechCount, linear, nonLinear,
                          ctx.Texts, options);
    return true;
}

} // namespace legacy_report
