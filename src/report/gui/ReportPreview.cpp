/*
 * Shows the report in a modal dialog and saves it as RTF on request. The constructor builds the
 * controls and then composes at once: templates are loaded, the body is written, pictures are
 * inserted at their slots and the result goes to the text view. The body, slots and templates stay
 * in members, and saving assembles the file from these, not from what the text view holds. The
 * free functions at the end build the controls, limit shrinking and load RTF into a view.
 */
#include "report/gui/ReportPreview.h"

#include "report/gui/ReportTextView.h"
#include "report/gui/RtfDocument.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace report
{

ReportPreview::ReportPreview(ReportContext &ctx, ReportPictureSource &pictures,
                             const ResultChapters &chapters, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_ctx(ctx),
      m_pictures(pictures)
{
    setWindowTitle(QStringLiteral("Preview-Relazione"));
    setModal(true);
    // 12570 x 8535 twips at 15 twips a pixel.
    resize(838, 569);
    // Taken right after the resize, so the smallest size allowed later derives from 838 x 569 and
    // not from a size the user has dragged to.
    m_loadedSize = size();

    // The controls must exist before Compose runs, since it ends by writing into m_preview.
    const ReportWindowControls c = BuildReportWindow(*this);
    m_preview = c.Preview;
    m_front = c.Front;
    m_validation = c.Validation;
    m_close = c.Close;
    m_save = c.Save;

    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_save, &QPushButton::clicked, this, &ReportPreview::Save);

    Compose(chapters);
}

void ReportPreview::Compose(const ResultChapters &chapters)
{
    m_templates = LoadReportTemplates(m_ctx.Session.ProgramFolder, m_ctx.Session.CodeEdition,
                                      m_ctx.Session.UiLanguage);
    if (!m_templates.Missing.empty())
        // The body and its pictures are still composed and can be saved.
        m_ctx.Dialogs.Message(ReportTitle, "Impossibile importare File\n" + m_templates.Missing,
                              model::MsgIcon::Warning, model::MsgButtons::Ok);
    m_body = ComposeReportRtf(m_ctx, chapters);
    m_slots = ReportPictureSlots(m_ctx);
    // An exception while inserting pictures costs a message, not the window: the body is still
    // shown below and can be saved.
    try {
        InsertReportImages(m_body, m_slots, m_pictures, m_ctx.Dialogs);
    } catch (const std::exception &) {
        m_ctx.Dialogs.Message(ReportTitle, "Impossibile importare Immagine in RTF",
                              model::MsgIcon::None, model::MsgButtons::Ok);
    }
    ShowReportRtf(*m_preview, m_body);
}

void ReportPreview::Save()
{
    const std::string path = m_ctx.Dialogs.SaveFileName("Salva", "File (*.rtf)|*.rtf",
                                                        "Verifica_cinematismi.rtf", "rtf");
    if (path.empty())
        return; // cancelled: nothing written, the preview stays
    ReportSave save;
    // Placeholders are removed from a copy, so m_body still matches the preview if the save fails
    // and the user tries again.
    save.Body = m_body;
    RemovePlaceholders(save.Body, m_slots);
    save.Front = m_templates.Front;
    save.Validation = m_templates.Validation;
    save.IncludeFront = m_front->isChecked();
    save.IncludeValidation = m_validation->isChecked();
    // On failure the dialog stays open and m_savedPath is left as it was; the path is recorded
    // only for a completed save.
    if (!SaveReportFiles(save, path, m_ctx.Session.UiLanguage, m_ctx.Dialogs))
        return;
    m_savedPath = path;
    accept();
}

void ReportPreview::resizeEvent(QResizeEvent *event)
{
    if (!KeepTwoThirds(*this, m_loadedSize, *event))
        QDialog::resizeEvent(event);
}

ReportWindowControls BuildReportWindow(QDialog &window)
{
    ReportWindowControls c;
    c.Preview = new ReportTextView(&window);
    c.Front = new QCheckBox(QStringLiteral("Includi Prefazione"), &window);
    c.Front->setChecked(true);
    c.Validation = new QCheckBox(QStringLiteral("Includi Validazione"), &window);
    c.Validation->setChecked(false);
    c.Close = new QPushButton(QStringLiteral("Chiudi"), &window);
    c.Save = new QPushButton(QStringLiteral("Salva"), &window);

    auto *options = new QVBoxLayout;
    options->addWidget(c.Front);
    options->addWidget(c.Validation);
    auto *frame = new QHBoxLayout;
    frame->addWidget(c.Close);
    frame->addWidget(c.Save);
    frame->addLayout(options);
    frame->addStretch(1);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(c.Preview, 1);
    layout->addLayout(frame);
    return c;
}

bool KeepTwoThirds(QWidget &window, QSize loadedSize, const QResizeEvent &event)
{
    // The cast drops the fraction: 838 x 569 gives a minimum of 558 x 379.
    const QSize least(static_cast<int>(loadedSize.width() / 1.5),
                      static_cast<int>(loadedSize.height() / 1.5));
    if (event.size().width() >= least.width() && event.size().height() >= least.height())
        return false;
    // Only the side that is too small grows: 500 x 600 becomes 558 x 600. The resize event this
    // causes meets the minimum, so the correction does not repeat.
    window.resize(event.size().expandedTo(least));
    return true;
}

void ShowReportRtf(QTextEdit &view, std::string_view rtf)
{
    QTextDocument *doc = view.document();
    ReadRtfInto(*doc, rtf);
    // The opening paragraph is fully justified, as the program has always
    // shown it.
    QTextCursor cursor(doc);
    // The new cursor stands at the document's start with no selection, so the merge changes the
    // first paragraph's alignment only and keeps its other block properties.
    QTextBlockFormat justify;
    justify.setAlignment(Qt::AlignJustify);
    cursor.mergeBlockFormat(justify);
    // The view's own cursor followed the text as it was read in and would
    // scroll the window to the end of the report: the reader starts at the
    // top.
    view.setTextCursor(cursor);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->minimum());
}

} // namespace report
