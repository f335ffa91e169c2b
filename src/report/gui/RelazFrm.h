#pragma once
// The options window of the DOCX report ("Relazione di Calcolo"): report
// language and chapters, then the export into a private work folder and the
// writer veltora-docx. Its captions are Italian only, as the export's are;
// its note follows the interface language.
//
// The DOCX holds the wall's geometry: the tables of walls, openings,
// tie-rods and floors and the three pictures of the wall. The window says so
// and that the full calculation report is the RTF one; the boxes of the
// chapters the DOCX does not hold are cleared and disabled. The writer runs
// on its own while the window goes on answering; when it ends, the user is
// told how it went. Closing the window meanwhile asks first: the writer is
// stopped and no DOCX made.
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
class QLabel;
class QProcess;
class QPushButton;
class QTemporaryDir;

namespace report
{

// Draws the three wall pictures (3-D view, front elevation, side section)
// as BMP files in the work folder, named as DocxPictureNames gives. Left
// empty, the export goes on without pictures.
using DocxPictureRenderer = std::function<void(const std::string &workFolder)>;

// How the writer is started: program and its one argument, the directive.
// The launcher starts it and returns at once; `done` is called later, on the
// window's thread, when the writer has ended: with an empty text on success,
// otherwise what went wrong. The window's own launcher runs `program` with
// QProcess (an argument list, never a shell string), telling it the interface
// language for its messages ("--lang ITA" before the directive); tests put
// theirs in its place.
using DocxWriterDone = std::function<void(const std::string &failure)>;
using DocxWriterLauncher = std::function<void(const std::string &program,
                                              const std::string &directive, DocxWriterDone done)>;

class RelazFrm : public QDialog
{
    Q_OBJECT
  public:
    // state keeps the options between openings, as the program's other
    // settings of a run do.
    RelazFrm(const model::WallModel &wall, const model::Session &session,
             model::UserDialogs &dialogs, DocxExportState &state, DocxPictureRenderer pictures,
             QWidget *parent = nullptr);
    ~RelazFrm() override;

    // An empty launcher puts the window's own back.
    void SetLauncher(DocxWriterLauncher launcher);
    // Whether a writer started by Ok has not ended yet. Meanwhile the window
    // answers as usual, but Ok waits: the next export would rewrite the files
    // the writer is reading.
    bool WriterRunning() const { return m_writerRunning; }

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
    QPushButton *OkButton() const { return m_ok; }
    // What the DOCX holds and where the full report is; the writer's progress.
    QLabel *Note() const { return m_note; }
    QLabel *Status() const { return m_status; }

  protected:
    void done(int result) override;

  private:
    void StoreOptions();
    void StartWriterProcess(const std::string &program, const std::string &directive,
                            DocxWriterDone done);
    void WriterEnded(const std::string &reportName, const std::string &failure);
    void StopWriter();
    // Closing while the writer runs: asks first; on Yes the writer is
    // stopped and the user told that no DOCX was made. False keeps the
    // window open.
    bool MayStopWriter();

    const model::WallModel &m_wall;
    const model::Session &m_session;
    model::UserDialogs &m_dialogs;
    DocxExportState &m_state;
    DocxPictureRenderer m_pictures;
    DocxWriterLauncher m_launcher;
    std::unique_ptr<QTemporaryDir> m_folder;
    bool m_cleaned = false;
    QProcess *m_process = nullptr; // the writer the window's own launcher started
    bool m_writerRunning = false;
    int m_exportNumber = 0; // which Ok a writer's end belongs to

    QComboBox *m_comboLing = nullptr;
    QCheckBox *m_checkPref = nullptr;
    QCheckBox *m_check1 = nullptr;
    std::array<QCheckBox *, 6> m_check2{};
    std::array<QCheckBox *, 5> m_check3to7{};
    QPushButton *m_ok = nullptr;
    QLabel *m_note = nullptr;
    QLabel *m_status = nullptr;
};

} // namespace report
