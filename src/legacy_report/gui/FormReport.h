#pragma once
// The older report window, "Preview-Relazione". No command opens it: code
// constructs it, which loads the front page and the validation text of the
// edition and language, composes the whole report and draws its pictures
// into the preview at once. "Salva" saves the report (front page, body and
// validation text in one file, as the two boxes choose), closes the window
// and opens the file with the user's program for RTF files; "Chiudi"
// closes it. The window changes nothing of the model, the seismic input or
// the results.

#include "report/ReportContext.h"
#include "report/ReportFiles.h"
#include "report/ReportPictures.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QImage;
class QPushButton;
class QTextEdit;

namespace report
{
class ReportPictureDrawer;
}

namespace legacy_report
{

// Opens a saved file with the user's program (QDesktopServices); false
// when it cannot. Tests put their own, so nothing is launched.
using DocumentOpener = std::function<bool(const std::string &path)>;

class FormReport : public QDialog
{
    Q_OBJECT
  public:
    // Without `pictures` the window draws its own (spectra, PGA chart, 3-D
    // views); without `opener` it opens the file with QDesktopServices.
    // ctx and pictures must outlive the window.
    explicit FormReport(report::ReportContext &ctx, report::ReportPictureSource *pictures = nullptr,
                        DocumentOpener opener = {}, QWidget *parent = nullptr);
    ~FormReport() override;

    QTextEdit *preview() const { return m_preview; }
    QCheckBox *includeFront() const { return m_front; }
    QCheckBox *includeValidation() const { return m_validation; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *closeButton() const { return m_close; }

    // The body with its pictures, Windows-1252 RTF.
    const std::string &bodyRtf() const { return m_body; }
    const report::ReportTemplates &templates() const { return m_templates; }
    // The report last saved ("" when none).
    const std::string &reportFilePath() const { return m_reportFilePath; }

    // The save dialog, then the file as the boxes choose; records the path
    // and closes the window. False, and nothing written, when the dialog is
    // cancelled or the file cannot be written (the window stays open).
    bool salvaRTFmod();
    // "Salva": salvaRTFmod, then the saved file is opened and
    // "Relazione Generata" is shown.
    void Command2_Click();

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void ScriviRela();
    void RelazioneCalcolo();
    void SettForm();

    report::ReportContext &m_ctx;
    std::unique_ptr<report::ReportPictureDrawer> m_ownPictures;
    report::ReportPictureSource *m_pictures = nullptr;
    DocumentOpener m_open;
    report::ReportTemplates m_templates;
    std::vector<report::PictureSlot> m_slots;
    std::string m_body;
    std::string m_reportFilePath;
    QSize m_loadedSize;
    QTextEdit *m_preview = nullptr;
    QCheckBox *m_front = nullptr;
    QCheckBox *m_validation = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_close = nullptr;
};

// The PGA chart of the mechanisms into `image` (already sized, white): for
// each mechanism its linear and non-linear activation PGA (S of SLV times
// the capacity ground acceleration) side by side, scaled to reach at least
// ag of SLV; margin 600 twips, labels on, solid.
bool PGADesign(const report::ReportContext &ctx, const report::PictureSlot &slot, QImage &image);

} // namespace legacy_report
