#pragma once
// The report preview ("Preview-Relazione"): composes the body at every
// opening, draws its pictures into it, shows it, and saves it as RTF with
// the front page ("Includi Prefazione") and the validation text beside it
// ("Includi Validazione"). Modal; the saved path is read by the main window,
// which opens the file with the user's program once the preview has closed.

#include "report/ReportComposer.h"
#include "report/ReportFiles.h"
#include "report/ReportPictures.h"

#include <QDialog>

#include <string>
#include <string_view>

class QCheckBox;
class QPushButton;
class QTextEdit;

namespace report
{

class ReportPreview : public QDialog
{
    Q_OBJECT
  public:
    // Composes and draws at once (ScriviRela). ctx and pictures must outlive
    // the window.
    ReportPreview(ReportContext &ctx, ReportPictureSource &pictures, const ResultChapters &chapters,
                  QWidget *parent = nullptr);

    QTextEdit *preview() const { return m_preview; }
    QCheckBox *includeFront() const { return m_front; }
    QCheckBox *includeValidation() const { return m_validation; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *closeButton() const { return m_close; }

    // The body with its pictures, Windows-1252 RTF.
    const std::string &bodyRtf() const { return m_body; }
    const ReportTemplates &templates() const { return m_templates; }
    // The report saved by Save; empty when nothing was saved.
    const std::string &savedPath() const { return m_savedPath; }

    // The "Salva" button: asks for the file, writes it and closes. A
    // cancelled dialog or a failed write keeps the window open.
    void Save();

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void Compose(const ResultChapters &chapters);

    ReportContext &m_ctx;
    ReportPictureSource &m_pictures;
    std::vector<PictureSlot> m_slots;
    ReportTemplates m_templates;
    std::string m_body;
    std::string m_savedPath;
    QSize m_loadedSize;
    QTextEdit *m_preview = nullptr;
    QCheckBox *m_front = nullptr;
    QCheckBox *m_validation = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_close = nullptr;
};

// The controls of a report window: the read-only preview above; "Chiudi",
// "Salva" and the boxes "Includi Prefazione" (ticked) and "Includi
// Validazione" (cleared) below it.
struct ReportWindowControls {
    QTextEdit *Preview = nullptr;
    QCheckBox *Front = nullptr;
    QCheckBox *Validation = nullptr;
    QPushButton *Close = nullptr;
    QPushButton *Save = nullptr;
};
ReportWindowControls BuildReportWindow(QDialog &window);

// A report window never smaller than two thirds of the size it opened
// with, in either direction: a smaller size is put back to that bound (true,
// the event is handled).
bool KeepTwoThirds(QWidget &window, QSize loadedSize, const QResizeEvent &event);

// Shows report RTF in a read-only view, its opening paragraph justified,
// the view at the top of the report.
void ShowReportRtf(QTextEdit &view, std::string_view rtf);

} // namespace report
