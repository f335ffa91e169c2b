/*
 * A Qt dialog that exports the wall geometry as a DOCX document through a separate writer program.
 * Opening it creates a temporary work folder, whose path goes into the export state. Ok stores the
 * options there, asks for a file name, writes the directive, pictures and tables, then starts the
 * writer and returns to the event loop. The writer's end comes back through a callback to
 * WriterEnded, where an empty failure text means success. The running flag, the export number and
 * the process pointer keep this in step, and closing the window stops the writer before the folder
 * is cleared.
 */
#include "report/gui/RelazFrm.h"

#include "texts/FileTexts.h"
#include "texts/UiTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cerrno>
#include <memory>

namespace report
{

namespace
{

const char *AppTitle = "Veltora";

QCheckBox *Box(const char *caption, bool enabled = true)
{
    // Created without a parent; the layout it is added to hands it to the group box, which then
    // owns it.
    auto *box = new QCheckBox(QString::fromUtf8(caption));
    box->setEnabled(enabled);
    return box;
}

std::int16_t Value(const QCheckBox *box)
{
    // Looks at the tick alone, not at whether the box is enabled: the greyed items under
    // "Geometria" still count as 1 when ticked.
    return box->isChecked() ? 1 : 0;
}

QString NoteText(bool english)
{
    return english
               ? QStringLiteral(
                     "The DOCX document holds the geometry of the wall: the tables of its walls, "
                     "openings, tie-rods and floors and three pictures of the wall (3-D view, "
                     "front elevation, side section). The full calculation report, with the "
                     "seismic input, the checks and the results, is the RTF one "
                     "(“Calculation report”).")
               : QStringLiteral(
                     "Il documento DOCX contiene la geometria della parete: le tabelle di pareti, "
                     "aperture, tiranti e solai e tre immagini della parete (vista 3D, prospetto "
                     "frontale, sezione laterale). La relazione di calcolo completa, con i dati "
                     "sismici, le verifiche e i risultati, è quella RTF "
                     "(“Relazione di calcolo”).");
}

// Why the writer did not start, in the user's language: Qt says it in
// English, so the two reasons a user meets (the program missing, or not
// executable) are told from the file itself.
std::string WhyNotStarted(const std::string &program, const QProcess &process,
                          const std::string &language)
{
    // Existence is tested first because a missing file is not executable either and would be
    // reported as a permission problem. A folder with the program's name gets the permission text.
    // For other causes Qt's own message is passed on.
    const QFileInfo file(QString::fromStdString(program));
    if (!file.exists())
        return texts::SystemErrorText(ENOENT, language);
    if (!file.isFile() || !file.isExecutable())
        return texts::SystemErrorText(EACCES, language);
    return process.errorString().toStdString();
}

} // namespace

RelazFrm::RelazFrm(const model::WallModel &wall, const model::Session &session,
                   model::UserDialogs &dialogs, DocxExportState &state,
                   DocxPictureRenderer pictures, QWidget *parent)
    : QDialog(parent), m_wall(wall), m_session(session), m_dialogs(dialogs), m_state(state),
      m_pictures(std::move(pictures))
{
    // Installs the built-in QProcess launcher, so m_launcher can be called even if nobody sets
    // another one.
    SetLauncher({});
    const bool english = session.UiLanguage == "ENG";
    setWindowTitle(QStringLiteral("Relazione di Calcolo"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // A fresh private folder for each opening: never a name another program
    // or user could have prepared.
    const QString base = QString::fromStdString(
        session.TempFolder.empty() ? QDir::tempPath().toStdString() : session.TempFolder);
    // QTemporaryDir replaces the six X's with random characters and creates the folder at once.
    m_folder = std::make_unique<QTemporaryDir>(base + QStringLiteral("/veltoraXXXXXX"));
    // The object must not delete the folder by itself, as the clean-up goes through
    // ClearDocxWorkFolder in done or in the destructor.
    m_folder->setAutoRemove(false);
    // An empty path is the mark of a folder that could not be created; HasWorkFolder tests for it
    // before the folder is used or cleared.
    m_state.WorkFolder = m_folder->isValid() ? m_folder->path().toStdString() : std::string();

    m_note = new QLabel(NoteText(english));
    m_note->setWordWrap(true);
    // A comfortable reading width; the layout gives the note the height its
    // lines need at that width.
    m_note->setMinimumWidth(fontMetrics().averageCharWidth() * 48);

    auto *frame1 = new QGroupBox(QStringLiteral("Generalità"));
    m_comboLing = new QComboBox;
    m_comboLing->addItems(
        {QStringLiteral("Relazione in Italiano"), QStringLiteral("Relazione in Inglese")});
    m_comboLing->setCurrentIndex(0);
    // Preface and validation note belong to the RTF report only.
    m_checkPref = Box("Prefazione Iniziale", false);
    m_check1 = Box("Validazione", false);
    auto *general = new QVBoxLayout(frame1);
    general->addWidget(m_comboLing);
    general->addWidget(m_checkPref);
    general->addWidget(m_check1);

    auto *frame2 = new QGroupBox(QStringLiteral("Dati Ingresso"));
    m_check2[0] = Box("Geometria");
    m_check2[1] = Box("Pareti", false);
    m_check2[2] = Box("Materiale Muratura", false);
    m_check2[3] = Box("Aperture", false);
    m_check2[4] = Box("Tirante/cordolo", false);
    m_check2[5] = Box("Solai", false);
    m_check3to7[0] = Box("Dati Sismici", false);
    auto *input = new QGridLayout(frame2);
    input->addWidget(m_check2[0], 0, 0, 1, 3);
    // Items 1 to 5 follow "Geometria", indented under it.
    input->setColumnMinimumWidth(0, fontMetrics().averageCharWidth() * 2);
    // Two items to a row, starting at row 1 and column 1: k = 1 and 2 fill row 1, and k = 5 lands
    // in row 3, column 1. Row 4 is therefore free for the seismic box below; a sixth item would
    // still fit in row 3, a seventh would not.
    for (int k = 1; k <= 5; ++k)
        input->addWidget(m_check2[static_cast<std::size_t>(k)], 1 + (k - 1) / 2, 1 + (k - 1) % 2);
    input->addWidget(m_check3to7[0], 4, 0, 1, 3);

    auto *frame3 = new QGroupBox(QStringLiteral("Risultati Analisi"));
    m_check3to7[1] = Box("Verifica Tiranti", false);
    m_check3to7[2] = Box("Cinematica Lineare", false);
    m_check3to7[3] = Box("Cinematica Non Lineare", false);
    m_check3to7[4] = Box("Analisi PGA", false);
    auto *results = new QVBoxLayout(frame3);
    // Starts at 1 because entry 0, the seismic data, already sits in the input frame.
    for (std::size_t k = 1; k < m_check3to7.size(); ++k)
        results->addWidget(m_check3to7[k]);

    const QString rtfOnly = english ? QStringLiteral("Only in the RTF calculation report")
                                    : QStringLiteral("Solo nella relazione di calcolo RTF");
    for (QCheckBox *box : {m_checkPref, m_check1})
        box->setToolTip(rtfOnly);
    for (QCheckBox *box : m_check3to7)
        box->setToolTip(rtfOnly);

    m_status = new QLabel;
    m_status->setWordWrap(true);

    auto *reset = new QPushButton(QStringLiteral("Reset"));
    m_ok = new QPushButton(QStringLiteral("Ok"));
    auto *cancel = new QPushButton(QStringLiteral("Annulla"));
    // Enter makes the document: without a default of its own the dialog
    // would give Enter to the first button, Reset, and clear every option.
    m_ok->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(reset);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);

    auto *column = new QVBoxLayout(this);
    column->addWidget(m_note);
    column->addWidget(frame1);
    column->addWidget(frame2);
    column->addWidget(frame3);
    column->addWidget(m_status);
    column->addLayout(buttons);
    // A fixed window as large as its texts need, in either language.
    column->setSizeConstraint(QLayout::SetFixedSize);

    // Every honoured option ticked: the geometry and its tables.
    for (QCheckBox *box : m_check2)
        box->setChecked(true);

    // The clicked signal comes only from the user, not from setChecked, so Reset and the initial
    // ticks do not run this handler.
    connect(m_check2[0], &QCheckBox::clicked, this, [this] { CheckGeometryClicked(); });
    connect(reset, &QPushButton::clicked, this, [this] { ResetClicked(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { OkClicked(); });
    // QDialog's reject goes through the virtual done, as does the title bar's close button, so
    // each of them passes the question and the clean-up there.
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });

    // The window still opens after this message; OkClicked tests the folder again and refuses the
    // export.
    if (!HasWorkFolder())
        m_dialogs.Message(AppTitle,
                          (english
                               ? "The report's work folder cannot be created in "
                               : "Impossibile creare la cartella di lavoro della relazione in ") +
                              base.toStdString(),
                          model::MsgIcon::Critical);
}

RelazFrm::~RelazFrm()
{
    // Covers a dialog destroyed without passing through done. No question is asked here, and the
    // process has to stop before the folder it works in is cleared. After a normal close m_cleaned
    // is set and the folder is left alone.
    StopWriter();
    if (!m_cleaned && HasWorkFolder())
        ClearDocxWorkFolder(m_state.WorkFolder, m_dialogs);
}

bool RelazFrm::HasWorkFolder() const
{
    return !m_state.WorkFolder.empty() && m_folder && m_folder->isValid();
}

void RelazFrm::CheckGeometryClicked()
{
    // The five boxes below are disabled, so this is the user's only way to tick them again after a
    // Reset. The signal arrives after the click has changed the box, so isChecked is already the
    // new state.
    for (std::size_t k = 1; k < m_check2.size(); ++k)
        m_check2[k]->setChecked(m_check2[0]->isChecked());
}

void RelazFrm::ResetClicked()
{
    // Clears every box, "Geometria" too, so this is not the state in which the window opens, where
    // the geometry boxes are ticked.
    m_comboLing->setCurrentIndex(0);
    m_checkPref->setChecked(false);
    m_check1->setChecked(false);
    for (QCheckBox *box : m_check2)
        box->setChecked(false);
    for (QCheckBox *box : m_check3to7)
        box->setChecked(false);
}

void RelazFrm::StoreOptions()
{
    // The positions in the array are fixed: 1 preface, 2 validation, from 3 the geometry group and
    // from 9 the seismic and result boxes. For example m_check2[5] goes to 8 and m_check3to7[0] to
    // 9. Entry 0 is not written here. Adding a box to the first group would overlap the second.
    ReportOptionArray &o = m_state.Options;
    o[1] = Value(m_checkPref);
    o[2] = Value(m_check1);
    for (std::size_t k = 0; k < m_check2.size(); ++k)
        o[k + 3] = Value(m_check2[k]);
    for (std::size_t k = 0; k < m_check3to7.size(); ++k)
        o[k + 9] = Value(m_check3to7[k]);
}

void RelazFrm::OkClicked()
{
    // The button is disabled during an export, and this test also holds for a call that does not
    // come from the button.
    if (m_writerRunning)
        return;
    // Stored before the name is asked for, so the options are kept in the state even if the user
    // cancels.
    StoreOptions();
    const std::string name = m_dialogs.SaveFileName(
        "Relazione di Calcolo", "docx document (*.docx)|*.docx", "relazione", "docx");
    // Cancelling gives an empty name; a bare "*.docx" is treated the same way, without a message.
    if (name.empty() || name == "*.docx")
        return;
    if (!HasWorkFolder()) {
        m_dialogs.Message(AppTitle,
                          m_session.UiLanguage == "ENG"
                              ? "The report's work folder is not available"
                              : "Cartella di lavoro della relazione non disponibile",
                          model::MsgIcon::Critical);
        return;
    }
    // An empty answer means that the name is accepted; otherwise it is the text shown to the user.
    if (const std::string refused = CheckDocxReportName(name); !refused.empty()) {
        m_dialogs.Message(AppTitle, refused, model::MsgIcon::Warning);
        return;
    }
    // The directive comes first, and a false result ends the export before any picture, table or
    // process is made.
    if (!WriteDocxDirective(m_state, m_session.ProgramFolder, name, m_wall, m_session.UiLanguage,
                            m_dialogs))
        return;
    // The renderer is optional: with an empty function the export goes on without drawing
    // pictures.
    if (m_pictures)
        m_pictures(m_state.WorkFolder);
    WriteDocxTables(m_state, m_wall, m_session.DecimalSeparator, m_session.UiLanguage, m_dialogs);

    // Set before the launcher is called, because a launcher may report its end immediately.
    // Setting the flag afterwards would overwrite the reset made by WriterEnded and leave Ok
    // disabled for good.
    m_writerRunning = true;
    m_ok->setEnabled(false);
    m_status->setText(m_session.UiLanguage == "ENG"
                          ? QStringLiteral("Writing the DOCX report…")
                          : QStringLiteral("Generazione della relazione DOCX in corso…"));
    const int exportNumber = ++m_exportNumber;
    m_launcher(m_session.ProgramFolder + "/veltora-docx", m_state.DirectivePath,
               [this, exportNumber, name](const std::string &failure) {
                   // A late answer from an earlier export is ignored: if export 1 reports while
                   // export 2 is running, 1 differs from the current number. The flag also drops a
                   // second report of the same export.
                   if (exportNumber == m_exportNumber && m_writerRunning)
                       WriterEnded(name, failure);
               });
}

void RelazFrm::WriterEnded(const std::string &reportName, const std::string &failure)
{
    // The state is reset before the message is shown, so the window is already usable when the
    // user dismisses it.
    m_writerRunning = false;
    m_ok->setEnabled(true);
    m_status->clear();
    if (failure.empty())
        m_dialogs.Message(AppTitle, "Relazione Generata\n" + reportName,
                          model::MsgIcon::Information);
    else
        // The lead in the user's language, as the writer's reason below it.
        m_dialogs.Message(AppTitle,
                          (m_session.UiLanguage == "ENG" ? "The report could not be made:\n"
                                                         : "Impossibile generare la relazione:\n") +
                              failure,
                          model::MsgIcon::Critical);
}

void RelazFrm::SetLauncher(DocxWriterLauncher launcher)
{
    // An empty launcher restores the built-in process. Another one must call its done callback
    // once at the end, with an empty text for success, and not after this window is destroyed,
    // since the callback holds a plain pointer to it.
    if (launcher)
        m_launcher = std::move(launcher);
    else
        m_launcher = [this](const std::string &program, const std::string &directive,
                            DocxWriterDone done) {
            StartWriterProcess(program, directive, std::move(done));
        };
}

void RelazFrm::StartWriterProcess(const std::string &program, const std::string &directive,
                                  DocxWriterDone done)
{
    // One writer at a time: an earlier process is stopped and detached before the pointer is
    // replaced.
    StopWriter();
    auto *process = new QProcess(this);
    m_process = process;
    process->setProgram(QString::fromStdString(program));
    // The writer gives its reasons in the user's language, as the export does.
    process->setArguments({QStringLiteral("--lang"),
                           QString::fromStdString(texts::EffectiveUiLanguage(m_session.UiLanguage)),
                           QString::fromStdString(directive)});
    // One end is told, whichever of the two signals brings it.
    auto told = std::make_shared<bool>(false);
    const auto tell = [this, process, told, done](const std::string &failure) {
        if (*told)
            return;
        *told = true;
        // Cleared only if it still refers to this process, so that the pointer to a newer one is
        // not lost.
        if (m_process == process)
            m_process = nullptr;
        // This runs inside a signal of the process itself, so deleting it directly would destroy
        // the object that is still emitting.
        process->deleteLater();
        done(failure);
    };
    const std::string language = m_session.UiLanguage;
    const bool english = language == "ENG";
    connect(process, &QProcess::errorOccurred, this,
            [process, program, language, english, tell](QProcess::ProcessError error) {
                // Only a failed start is handled here, since Qt sends no finished signal for it.
                // After a crash finished does follow, and the handler below reports it.
                if (error == QProcess::FailedToStart)
                    tell((english ? "cannot start " : "impossibile avviare ") + program + ": " +
                         WhyNotStarted(program, *process, language));
            });
    connect(process, &QProcess::finished, this,
            [process, program, english, tell](int exitCode, QProcess::ExitStatus status) {
                if (status == QProcess::NormalExit && exitCode == 0) {
                    tell({});
                    return;
                }
                // What the writer printed to standard error is its reason. It is put on a new line
                // under the exit code: code 3 gives "... ended with error 3:" and then the text,
                // while an empty output leaves the colon out.
                const std::string why =
                    QString::fromLocal8Bit(process->readAllStandardError()).trimmed().toStdString();
                tell(program +
                     (status == QProcess::NormalExit
                          ? (english ? " ended with error " : " ha terminato con errore ") +
                                std::to_string(exitCode)
                          : std::string(english ? " was stopped" : " si è interrotto")) +
                     (why.empty() ? std::string() : ":\n" + why));
            });
    // Started after both connections are made, so that an immediate failure is not missed.
    process->start();
}

void RelazFrm::StopWriter()
{
    // A writer still running when the window closes is stopped: its work
    // folder is about to be emptied under it.
    if (m_process == nullptr)
        return;
    QProcess *process = m_process;
    m_process = nullptr;
    // Disconnected before the kill, so the forced end does not reach WriterEnded and no failure is
    // shown. For the same reason nobody else resets m_writerRunning; the callers do it where the
    // window stays alive.
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        // Waits at most two seconds for the killed process, which blocks the window only briefly
        // and gives it time to let go of its files.
        process->waitForFinished(2000);
    }
    process->deleteLater();
}

bool RelazFrm::MayStopWriter()
{
    // With no export running there is nothing to ask, and the window may close.
    if (!m_writerRunning)
        return true;
    const bool english = m_session.UiLanguage == "ENG";
    // Every answer other than Yes keeps the window open and the writer at work.
    if (m_dialogs.Message(AppTitle,
                          english ? "The DOCX report is still being written.\nClosing the window "
                                    "stops it and no DOCX document is made.\nClose all the same?"
                                  : "La relazione DOCX è ancora in preparazione.\nChiudendo la "
                                    "finestra la si interrompe e il documento DOCX non viene "
                                    "creato.\nChiudere comunque?",
                          model::MsgIcon::Question,
                          model::MsgButtons::YesNo) != model::MsgAnswer::Yes)
        return false;
    StopWriter();
    m_writerRunning = false;
    m_dialogs.Message(AppTitle,
                      english ? "The DOCX report was stopped: no DOCX document was made."
                              : "Relazione DOCX interrotta: il documento DOCX non è stato creato.",
                      model::MsgIcon::Information);
    return true;
}

void RelazFrm::done(int result)
{
    // A writer still at work is stopped only when the user agrees, and he
    // is told that no report came of it.
    if (!MayStopWriter())
        return;
    StopWriter();
    m_writerRunning = false;
    // The flag keeps the destructor from clearing the folder a second time. The base class is
    // called last, when the writer has stopped and the folder has been dealt with.
    if (!m_cleaned && HasWorkFolder()) {
        ClearDocxWorkFolder(m_state.WorkFolder, m_dialogs);
        m_cleaned = true;
    }
    QDialog::done(result);
}

} // namespace report
