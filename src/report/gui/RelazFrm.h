#pragma once
// The options window of the DOCX report ("Relazione di Calcolo"): report
// language and chapters, then the export into a private work folder and the
// writer veltora-docx. Its texts are Italian only, as the export's are.
//
// The work folder is a fresh private folder under the session's temporary
// folder, created when the window opens; when it closes, the files the export
// wrote are deleted and the folder removed (nothing else is ever touched).

#include "model/ModelState.h"
#include "model/Session.h"
#include "model/UserDialogs.h"
#include "report/DocxExport.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTemporaryDir;

namespace report
{

// Draws the three wall pictures (3-D view, front elevation, side section)
// as BMP files in the work folder, named as DocxPictureNames gives. Left
// empty, the export goes on without pictures.
using DocxPictureRenderer = std::function<void(const std::string &workFolder)>;

// How the writer is started: program and its one argument, the directive.
// The default runs `program` with QProcess (an argument list, never a shell
// string), waits for it and returns an empty text on success, otherwise what
// went wrong. Tests put their own in its place.
using DocxWriterLauncher =
    std::function<std::string(const std::string &program, const std::string &directive)>;
std::string RunDocxWriter(const std::string &program, const std::string &directive);

class RelazFrm : public QDialog
{
    Q_OBJECT
  public:
    // state keeps the options and table headers between openings, as the
    // program's other settings of a run do.
    RelazFrm(const model::WallModel &wall, const model::Session &session,
             model::UserDialogs &dialogs, DocxExportState &state, DocxPictureRenderer pictures,
             QWidget *parent = nullptr);
    ~RelazFrm() override;

    void SetLauncher(DocxWriterLauncher launcher) { m_launcher = std::move(launcher); }

    // The window's events, public so that tests drive them.
    void CheckGeometryClicked(); // Check2 item 0: items 1 to 5 follow it
    void ResetClicked();
    void OkClicked();

    // Whether the work folder exists (false when it could not be created).
    bool HasWorkFolder() const;

    QComboBox *ComboLing() const { return m_comboLing; }
    QCheckBox *CheckPref() const { return m_checkPref; }
    QCheckBox *Check1() const { return m_check1; }
    QCheckBox *Check2(int index) const { return m_check2[static_cast<std::size_t>(index)]; }
    QCheckBox *Check(int index) const { return m_check3to7[static_cast<std::size_t>(index - 3)]; }

  protected:
    void done(int result) override;

  private:
    void StoreOptions();

    const model::WallModel &m_wall;
    const model::Session &m_session;
    model::UserDialogs &m_dialogs;
    DocxExportState &m_state;
    DocxPictureRenderer m_pictures;
    DocxWriterLauncher m_launcher;
    std::unique_ptr<QTemporaryDir> m_folder;
    bool m_cleaned = false;

    QComboBox *m_comboLing = nullptr;
    QCheckBox *m_checkPref = nullptr;
    QCheckBox *m_check1 = nullptr;
    std::array<QCheckBox *, 6> m_check2{};
    std::array<QCheckBox *, 5> m_check3to7{};
};

} // namespace report
