#pragma once
// The per-user settings of the program, under the application key
// "VELTORA": the language ("LANG_USING"/"Message"), the code edition old
// project files consult ("NORM_USING"/"Message") and the results window's
// placement ("Settings"/"MainLeft", "MainTop", "MainWidth", "MainHeight").

#include <QRect>
#include <QString>

#include <memory>

class QSettings;

namespace ui
{

class AppSettings
{
  public:
    // iniPath empty: the user's own settings store; otherwise that file
    // (tests, portable installs).
    explicit AppSettings(const QString &iniPath = QString());
    ~AppSettings();

    QString Value(const QString &section, const QString &key, const QString &fallback) const;
    void SetValue(const QString &section, const QString &key, const QString &value);

    // The stored language as it is ("ITA" when nothing is stored).
    QString StoredLanguage() const;
    void StoreLanguage(const QString &code);
    // "NORM_USING"/"Message"; empty when absent.
    QString StoredNorm() const;
    // The results window's placement, each value defaulting to current's.
    QRect ResultPlacement(const QRect &current) const;
    void StoreResultPlacement(const QRect &placement);

  private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace ui
