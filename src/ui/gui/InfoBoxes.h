#pragma once
// The splash box shown while the program starts and the about box of the
// Info command. Both close by themselves after their delay (10 s) or at the
// first key press or click.

#include <QDialog>
#include <QString>

class QLabel;
class QTimer;

namespace ui
{

struct InfoTexts {
    QString BuildText;
    QString VersionText;
    QString ModelVersionText;
};

class InfoForm : public QDialog
{
    Q_OBJECT
  public:
    InfoForm(const InfoTexts &texts, int closeAfterMs, QWidget *parent = nullptr);
    QTimer *timer() const { return m_timer; }

  protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

  private:
    InfoTexts m_texts;
    QTimer *m_timer = nullptr;
};

class InfoAsVeltora : public QDialog
{
    Q_OBJECT
  public:
    InfoAsVeltora(const InfoTexts &texts, int closeAfterMs, QWidget *parent = nullptr);
    QTimer *timer() const { return m_timer; }
    QLabel *versionLabel() const { return m_version; }
    QLabel *buildLabel() const { return m_build; }
    QLabel *modelLabel() const { return m_model; }

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QTimer *m_timer = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_build = nullptr;
    QLabel *m_model = nullptr;
};

} // namespace ui
