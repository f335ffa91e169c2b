/*
 * Reads and writes the program's settings as text through one QSettings object. The named
 * accessors for language, code edition and window placement all go through Value and SetValue,
 * which join section and key into one path.
 */
#include "ui/gui/AppSettings.h"

#include <QSettings>

namespace ui
{

AppSettings::AppSettings(const QString &iniPath)
    : m_settings(iniPath.isEmpty() ? std::make_unique<QSettings>(QStringLiteral("VELTORA"),
                                                                 QStringLiteral("VELTORA"))
                                   : std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

// Defined here, where QSettings is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
AppSettings::~AppSettings() = default;

QString AppSettings::Value(const QString &section, const QString &key,
                           const QString &fallback) const
{
    // QSettings takes the slash as a group separator, so the language is read from
    // "LANG_USING/Message".
    return m_settings->value(section + QLatin1Char('/') + key, fallback).toString();
}

void AppSettings::SetValue(const QString &section, const QString &key, const QString &value)
{
    m_settings->setValue(section + QLatin1Char('/') + key, value);
    // Writes the change to permanent storage at once instead of waiting for the event loop or the
    // destructor.
    m_settings->sync();
}

QString AppSettings::StoredLanguage() const
{
    return Value(QStringLiteral("LANG_USING"), QStringLiteral("Message"), QStringLiteral("ITA"));
}

void AppSettings::StoreLanguage(const QString &code)
{
    SetValue(QStringLiteral("LANG_USING"), QStringLiteral("Message"), code);
}

QString AppSettings::StoredNorm() const
{
    return Value(QStringLiteral("NORM_USING"), QStringLiteral("Message"), QString());
}

QRect AppSettings::ResultPlacement(const QRect &current) const
{
    const QString section = QStringLiteral("Settings");
    auto number = [&](const char *key, int fallback) {
        bool ok = false;
        const int v =
            Value(section, QString::fromLatin1(key), QString::number(fallback)).toInt(&ok);
        // A stored text that is not a whole number counts as absent, so one bad value falls back
        // to the current one without losing the other three.
        return ok ? v : fallback;
    };
    return QRect(number("MainLeft", current.left()), number("MainTop", current.top()),
                 number("MainWidth", current.width()), number("MainHeight", current.height()));
}

void AppSettings::StoreResultPlacement(const QRect &placement)
{
    const QString section = QStringLiteral("Settings");
    SetValue(section, QStringLiteral("MainLeft"), QString::number(placement.left()));
    SetValue(section, QStringLiteral("MainTop"), QString::number(placement.top()));
    // Size is stored rather than the right and bottom edges, which matches the QRect constructor
    // used when reading back.
    SetValue(section, QStringLiteral("MainWidth"), QString::number(placement.width()));
    SetValue(section, QStringLiteral("MainHeight"), QString::number(placement.height()));
}

} // namespace ui
