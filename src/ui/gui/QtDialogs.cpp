#include "ui/gui/QtDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace ui
{

namespace
{

QString Q(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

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
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + defaultExtension;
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
    const QString path =
        QFileDialog::getOpenFileName(m_parent, Q(title), Q(initialPath), QtFileFilter(filter));
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    return path.toStdString();
}

std::string QtDialogs::SaveFileName(const std::string &title, const std::string &filter,
                                    const std::string &initialPath,
                                    const std::string &defaultExtension)
{
    QFileDialog dialog(m_parent, Q(title), Q(initialPath), QtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(Q(defaultExtension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return WithDefaultExtension(dialog.selectedFiles().first(), Q(defaultExtension)).toStdString();
}

} // namespace ui
