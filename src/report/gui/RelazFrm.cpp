#include "report/gui/RelazFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFont>
#include <QGroupBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace report
{

namespace
{

const char *AppTitle = "Veltora";

// Places are given in twips, as the window was laid out; 15 twips make a
// pixel at 96 dpi.
QRect Twips(int left, int top, int width, int height)
{
    return {left / 15, top / 15, width / 15, height / 15};
}

QCheckBox *Box(QWidget *parent, const char *caption, QRect place, bool enabled = true)
{
    auto *box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setGeometry(place);
    box->setEnabled(enabled);
    return box;
}

std::int16_t Value(const QCheckBox *box)
{
    return box->isChecked() ? 1 : 0;
}

} // namespace

std::string RunDocxWriter(const std::string &program, const std::string &directive)
{
    QProcess process;
    process.setProgram(QString::fromStdString(program));
    process.setArguments({QString::fromStdString(directive)});
    process.start();
    if (!process.waitForStarted(10000))
        return "impossibile avviare " + program + ": " + process.errorString().toStdString();
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished(2000);
        return program + " non ha terminato entro 5 minuti";
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const std::string why =
            QString::fromLocal8Bit(process.readAllStandardError()).trimmed().toStdString();
        return program + " ha terminato con errore " + std::to_string(process.exitCode()) +
               (why.empty() ? std::string() : ":\n" + why);
    }
    return {};
}

RelazFrm::RelazFrm(const model::WallModel &wall, const model::Session &session,
                   model::UserDialogs &dialogs, DocxExportState &state,
                   DocxPictureRenderer pictures, QWidget *parent)
    : QDialog(parent), m_wall(wall), m_session(session), m_dialogs(dialogs), m_state(state),
      m_pictures(std::move(pictures)), m_launcher(RunDocxWriter)
{
    setWindowTitle(QStringLiteral("Relazione di Calcolo"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(4300 / 15, 5190 / 15);
    // The places were laid out for an 8-point face; the results options and
    // the masonry option are a little wider so that their captions stay whole.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    // A fresh private folder for each opening: never a name another program
    // or user could have prepared.
    const QString base = QString::fromStdString(
        session.TempFolder.empty() ? QDir::tempPath().toStdString() : session.TempFolder);
    m_folder = std::make_unique<QTemporaryDir>(base + QStringLiteral("/veltoraXXXXXX"));
    m_folder->setAutoRemove(false);
    m_state.WorkFolder = m_folder->isValid() ? m_folder->path().toStdString() : std::string();

    auto *frame1 = new QGroupBox(QStringLiteral("Generalità"), this);
    frame1->setGeometry(Twips(50, 0, 4000, 1400));
    m_comboLing = new QComboBox(frame1);
    m_comboLing->setGeometry(Twips(120, 240, 3800, 315));
    m_comboLing->addItems(
        {QStringLiteral("Relazione in Italiano"), QStringLiteral("Relazione in Inglese")});
    m_comboLing->setCurrentIndex(0);
    m_checkPref = Box(frame1, "Prefazione Iniziale", Twips(120, 500, 3700, 495));
    m_check1 = Box(frame1, "Validazione", Twips(120, 840, 3700, 495));

    auto *frame2 = new QGroupBox(QStringLiteral("Dati Ingresso"), this);
    frame2->setGeometry(Twips(50, 1400, 4000, 1700));
    m_check2[0] = Box(frame2, "Geometria", Twips(120, 240, 3700, 255));
    m_check2[1] = Box(frame2, "Pareti", Twips(480, 480, 1600, 255), false);
    m_check2[2] = Box(frame2, "Materiale Muratura", Twips(2040, 480, 1900, 255), false);
    m_check2[3] = Box(frame2, "Aperture", Twips(480, 800, 1600, 255), false);
    m_check2[4] = Box(frame2, "Tirante/cordolo", Twips(2040, 800, 1600, 255), false);
    m_check2[5] = Box(frame2, "Solai", Twips(480, 1100, 1600, 255), false);
    m_check3to7[0] = Box(frame2, "Dati Sismici", Twips(120, 1400, 3255, 225));

    auto *frame3 = new QGroupBox(QStringLiteral("Risultati Analisi"), this);
    frame3->setGeometry(Twips(50, 3100, 4000, 1545));
    m_check3to7[1] = Box(frame3, "Verifica Tiranti", Twips(120, 240, 3700, 250));
    m_check3to7[2] = Box(frame3, "Cinematica Lineare", Twips(120, 550, 3700, 250));
    m_check3to7[3] = Box(frame3, "Cinematica Non Lineare", Twips(120, 850, 3700, 250));
    m_check3to7[4] = Box(frame3, "Analisi PGA", Twips(120, 1150, 3700, 250));

    auto *reset = new QPushButton(QStringLiteral("Reset"), this);
    reset->setGeometry(Twips(120, 4725, 1200, 400));
    auto *ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setGeometry(Twips(1440, 4725, 1200, 400));
    auto *cancel = new QPushButton(QStringLiteral("Annulla"), this);
    cancel->setGeometry(Twips(2760, 4725, 1200, 400));

    // Every option ticked but the validation note.
    m_checkPref->setChecked(true);
    m_check1->setChecked(false);
    for (QCheckBox *box : m_check2)
        box->setChecked(true);
    for (QCheckBox *box : m_check3to7)
        box->setChecked(true);

    connect(m_check2[0], &QCheckBox::clicked, this, [this] { CheckGeometryClicked(); });
    connect(reset, &QPushButton::clicked, this, [this] { ResetClicked(); });
    connect(ok, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });

    if (!HasWorkFolder())
        m_dialogs.Message(AppTitle,
                          "Impossibile creare la cartella di lavoro della relazione in " +
                              base.toStdString(),
                          model::MsgIcon::Critical);
}

RelazFrm::~RelazFrm()
{
    if (!m_cleaned && HasWorkFolder())
        ClearDocxWorkFolder(m_state.WorkFolder, m_dialogs);
}

bool RelazFrm::HasWorkFolder() const
{
    return !m_state.WorkFolder.empty() && m_folder && m_folder->isValid();
}

void RelazFrm::CheckGeometryClicked()
{
    for (std::size_t k = 1; k < m_check2.size(); ++k)
        m_check2[k]->setChecked(m_check2[0]->isChecked());
}

void RelazFrm::ResetClicked()
{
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
    StoreOptions();
    // Only the Italian report has table headings; the English item keeps
    // what an earlier export set.
    if (m_comboLing->currentIndex() == 0)
        SetCsvHeaders(m_state.CsvHeaders);
    const std::string name = m_dialogs.SaveFileName(
        "Relazione di Calcolo", "docx document (*.docx)|*.docx", "relazione", "docx");
    if (name.empty() || name == "*.docx")
        return;
    if (!HasWorkFolder()) {
        m_dialogs.Message(AppTitle, "Cartella di lavoro della relazione non disponibile",
                          model::MsgIcon::Critical);
        return;
    }
    if (const std::string refused = CheckDocxReportName(name); !refused.empty()) {
        m_dialogs.Message(AppTitle, refused, model::MsgIcon::Warning);
        return;
    }
    if (!WriteDocxDirective(m_state, m_session.ProgramFolder, name, m_wall, m_dialogs))
        return;
    if (m_pictures)
        m_pictures(m_state.WorkFolder);
    WriteDocxTables(m_state, m_wall, m_session.DecimalSeparator, m_dialogs);
    const std::string program = m_session.ProgramFolder + "/veltora-docx";
    const std::string failure = m_launcher(program, m_state.DirectivePath);
    if (failure.empty())
        m_dialogs.Message(AppTitle, "Relazione Generata\n" + name, model::MsgIcon::Information);
    else
        m_dialogs.Message(AppTitle, "Impossibile generare la relazione:\n" + failure,
                          model::MsgIcon::Critical);
}

void RelazFrm::done(int result)
{
    if (!m_cleaned && HasWorkFolder()) {
        ClearDocxWorkFolder(m_state.WorkFolder, m_dialogs);
        m_cleaned = true;
    }
    QDialog::done(result);
}

} // namespace report
