/*
 * Switches Qt's Italian translator on and off with the program's language, loading the catalogue
 * on first need.
 */
#include "ui/gui/QtTranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <utility>

namespace ui
{

QString QtItalianCatalogue()
{
    return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        .filePath(QStringLiteral("qtbase_it.qm"));
}

QtTranslation::QtTranslation(QString catalogue)
    : m_catalogue(std::move(catalogue)), m_italian(std::make_unique<QTranslator>())
{
}

// Defaulted here, where QTranslator is a complete type that unique_ptr can delete.
QtTranslation::~QtTranslation() = default;

void QtTranslation::Follow(const std::string &uiLanguage)
{
    const bool italian = uiLanguage == "ITA";
    // A failed load leaves m_loaded false, so the next "ITA" call tries again.
    if (italian && !m_loaded)
        m_loaded = m_italian->load(m_catalogue);
    const bool wanted = italian && m_loaded;
    if (wanted != m_installed) {
        if (wanted)
            QCoreApplication::installTranslator(m_italian.get());
        else
            QCoreApplication::removeTranslator(m_italian.get());
        m_installed = wanted;
    }
}

} // namespace ui
