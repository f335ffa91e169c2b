#pragma once
// Qt's own texts (the buttons of message boxes, the labels of file dialogs,
// the entries of a text box's context menu) in the program's language. Qt
// ships them in English; its Italian catalogue "qtbase_it.qm" lies in Qt's
// translations folder (Debian: qt6-translations-l10n). It is installed while
// the program speaks Italian and removed in English. Without the file Qt's
// texts stay English and the program runs all the same.

#include <QString>

#include <memory>
#include <string>

class QTranslator;

namespace ui
{

// The full path of Qt's Italian catalogue in Qt's translations folder,
// whether or not the file is there.
QString QtItalianCatalogue();

class QtTranslation
{
  public:
    // catalogue: Qt's Italian catalogue; another path only in tests.
    explicit QtTranslation(QString catalogue = QtItalianCatalogue());
    ~QtTranslation(); // removes the catalogue from the application

    // "ITA": Qt's texts in Italian (English when the catalogue cannot be
    // read); any other language: Qt's English.
    void Follow(const std::string &uiLanguage);

  private:
    QString m_catalogue;
    std::unique_ptr<QTranslator> m_italian;
    bool m_loaded = false;
    bool m_installed = false;
};

} // namespace ui
