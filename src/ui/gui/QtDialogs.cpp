/*
 * Turns the model's requests for messages and file names into Qt dialogs, and their outcome back
 * into the model's terms. A file request derives a kind from its filter; the kind selects the
 * start folder, and after a successful pick it is the key under which the chosen folder is stored.
 * Open and save dialogs share this memory, so a folder picked in one is offered by the other for
 * the same kind. A cancelled dialog gives an empty string and stores nothing.
 */
#include "ui/gui/QtDialogs.h"

#include "ui/gui/AppSettings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

namespace ui
{

namespace
{

QString Q(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

// Reads the parts in pairs, so a last description without a pattern is dropped. Qt separates
// patterns by spaces, not semicolons: "Images|*.bmp;*.png" becomes "Images (*.bmp *.png)". A
// description's own bracket is cut off and rebuilt from the real patterns, so they don't appear
// twice.
QString QtFileFilter(const std::string &filter)
{
    const QStringList parts = Q(filter).split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (description.contains(QLatin1Char('(')))
            out << description.left(description.indexOf(QLatin1Char('('))).trimmed() +
                       QStringLiteral(" (") + patterns + QStringLiteral(")");
        else
            out << description + QStringLiteral(" (") + patterns + QStringLiteral(")");
    }
    return out.join(QStringLiteral(";;"));
}

QString WithDefaultExtension(const QString &path, const QString &defaultExtension)
{
    if (path.isEmpty() || defaultExtension.isEmpty())
        return path;
    // Whatever follows the last dot counts as an extension: with "rtf" as default, "wall" becomes
    // "wall.rtf" but "wall.v2" stays as typed.
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + defaultExtension;
}

// The settings pointer is kept but not owned, so the settings must outlive this object.
DialogFolders::DialogFolders(AppSettings *settings, std::function<std::string()> projectPath)
    : m_settings(settings), m_projectPath(std::move(projectPath))
{
}

QString DialogFolders::StartFolder(const QString &kind) const
{
    QString last;
    // A folder chosen in this run hides the stored one. If it has since vanished, the search goes
    // on to the project's folder, not back to the settings.
    if (auto it = m_thisRun.find(kind); it != m_thisRun.end())
        last = it->second;
    else if (m_settings != nullptr && !kind.isEmpty())
        last = m_settings->Value(QStringLiteral("FileDialogs"), kind, QString());
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    // Asked afresh at each call, so the folder follows the project now in memory.
    const std::string project = m_projectPath ? m_projectPath() : std::string();
    if (!project.empty()) {
        const QString folder = QFileInfo(Q(project)).absolutePath();
        if (QFileInfo(folder).isDir())
            return folder;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void DialogFolders::Remember(const QString &kind, const QString &chosenFile)
{
    // An empty kind, as "*.*" gives, is not remembered: unrelated files would otherwise share one
    // folder.
    if (kind.isEmpty() || chosenFile.isEmpty())
        return;
    const QString folder = QFileInfo(chosenFile).absolutePath();
    m_thisRun[kind] = folder;
    if (m_settings != nullptr)
        m_settings->SetValue(QStringLiteral("FileDialogs"), kind, folder);
}

QString DialogFileKind(const std::string &filter)
{
    const QStringList parts = Q(filter).split(QLatin1Char('|'));
    if (parts.size() < 2)
        return {};
    const QString pattern = parts[1].split(QLatin1Char(';')).first().trimmed();
    const int dot = pattern.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    // Lower case makes "*.DXF" and "*.dxf" share one folder. For "*.*" the text after the dot is
    // "*", which names no kind and gives an empty result.
    const QString extension = pattern.mid(dot + 1).toLower();
    return extension.contains(QLatin1Char('*')) ? QString() : extension;
}

QString DialogStartPath(const QString &folder, const std::string &initialPath)
{
    // Only the file name of initialPath survives; its folder gives way to the remembered one. With
    // folder "/docs", "/old/wall.qvx" starts the dialog on "/docs/wall.qvx".
    const QString name = QFileInfo(Q(initialPath)).fileName();
    if (name.isEmpty() || name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')))
        return folder;
    return QDir(folder).filePath(name);
}

QString QtDialogs::StartPath(const std::string &filter, const std::string &initialPath) const
{
    const QString folder =
        m_folders ? m_folders->StartFolder(DialogFileKind(filter))
                  : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The home folder stands in when Qt knows no documents folder.
    return DialogStartPath(folder.isEmpty() ? QDir::homePath() : folder, initialPath);
}

// Uses the same filter-to-kind step as StartPath; the two must agree, or a stored folder would
// never be found again.
void QtDialogs::Remember(const std::string &filter, const std::string &chosen)
{
    if (m_folders && !chosen.empty())
        m_folders->Remember(DialogFileKind(filter), Q(chosen));
}

model::MsgAnswer QtDialogs::Message(const std::string &title, const std::string &text,
                                    model::MsgIcon icon, model::MsgButtons buttons)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(title.empty() ? QStringLiteral("Veltora") : Q(title));
    box.setText(Q(text));
    switch (icon) {
    case model::MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case model::MsgIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case model::MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case model::MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case model::MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    switch (buttons) {
    case model::MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case model::MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case model::MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case model::MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case model::MsgButtons::RetryCancel:
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        break;
    case model::MsgButtons::AbortRetryIgnore:
        box.setStandardButtons(QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore);
        break;
    }
    // exec() blocks until the box closes and returns the button chosen. In a box with Ok alone, Qt
    // takes Escape as that button, so the answer there is Ok, not Cancel.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return model::MsgAnswer::Yes;
    case QMessageBox::No:
        return model::MsgAnswer::No;
    case QMessageBox::Retry:
        return model::MsgAnswer::Retry;
    case QMessageBox::Ok:
        return model::MsgAnswer::Ok;
    case QMessageBox::Abort:
        return model::MsgAnswer::Abort;
    case QMessageBox::Ignore:
        return model::MsgAnswer::Ignore;
    default:
        // Escape or the close box: the safe answer.
        return model::MsgAnswer::Cancel;
    }
}

std::string QtDialogs::OpenFileName(const std::string &title, const std::string &filter,
                                    const std::string &initialPath)
{
    QFileDialog dialog(m_parent, Q(title), StartPath(filter, initialPath), QtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().first();
    // Checked again after the dialog, so the caller gets either an existing path or an empty
    // string.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    Remember(filter, path.toStdString());
    return path.toStdString();
}

std::string QtDialogs::SaveFileName(const std::string &title, const std::string &filter,
                                    const std::string &initialPath,
                                    const std::string &defaultExtension)
{
    QFileDialog dialog(m_parent, Q(title), StartPath(filter, initialPath), QtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(Q(defaultExtension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Does nothing when the dialog has already added the suffix. It runs before Remember and the
    // return, so the caller receives the completed name.
    const std::string path =
        WithDefaultExtension(dialog.selectedFiles().first(), Q(defaultExtension)).toStdString();
    Remember(filter, path);
    return path;
}

} // namespace ui
