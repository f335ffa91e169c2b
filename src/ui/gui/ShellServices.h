#pragma once
// Documents and web pages handed to the user's default programs. Only a
// local file (as a file URL) or an http/https address is ever handed over,
// through QDesktopServices: never a command line.

#include <QUrl>

#include <functional>
#include <string>

namespace model
{
class UserDialogs;
}

namespace ui
{

// Who opens a URL: QDesktopServices::openUrl unless a test put its own.
using UrlOpener = std::function<bool(const QUrl &)>;

class ShellServices
{
  public:
    explicit ShellServices(UrlOpener opener = {});

    // A local document (the saved report, the manual) with its program.
    // False for an empty path or a file that does not exist.
    bool OpenDocument(const std::string &path) const;
    // An http or https page in the browser; anything else is refused.
    bool OpenWebPage(const std::string &address) const;
    // The manual of the program folder's Help subfolder; without one the
    // user is told the manual is being prepared ("Veltora", information).
    void OpenManual(const std::string &programFolder, const std::string &notFoundText,
                    model::UserDialogs &dialogs) const;

  private:
    UrlOpener m_open;
};

} // namespace ui
