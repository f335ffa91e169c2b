/*
 * Checks a path or address, then passes it as a URL to the one opener function held in m_open; the
 * manual takes the same path as other documents.
 */
#include "ui/gui/ShellServices.h"

#include "model/UserDialogs.h"
#include "ui/ShellCore.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace ui
{

ShellServices::ShellServices(UrlOpener opener) : m_open(std::move(opener))
{
    // Calling an empty std::function throws, so a default is put in here and the methods below
    // need no test.
    if (!m_open)
        m_open = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

bool ShellServices::OpenDocument(const std::string &path) const
{
    const QString file = QString::fromStdString(path);
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return false;
    // Made absolute because a file URL carries no working folder.
    return m_open(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
}

bool ShellServices::OpenWebPage(const std::string &address) const
{
    if (!IsWebAddress(address))
        return false;
    // StrictMode rejects a malformed address instead of repairing it. The scheme is then tested on
    // the parsed URL, the very object handed to the opener.
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return false;
    return m_open(url);
}

void ShellServices::OpenManual(const std::string &programFolder, const std::string &notFoundText,
                               model::UserDialogs &dialogs) const
{
    const std::string manual = FindManual(programFolder);
    if (manual.empty()) {
        dialogs.Message("Veltora", notFoundText, model::MsgIcon::Information,
                        model::MsgButtons::Ok);
        return;
    }
    OpenDocument(manual);
}

} // namespace ui
