#pragma once
// The small window that logs the progress of an analysis run. It stays open
// beside the run (modeless) until the user closes it with any character
// key, a double click on the log or its close box. Given the main window as
// its parent, it stands in front of it: the desktop keeps it there, and it
// comes to the front again when the main window is first shown after it
// (a project named at start-up is analysed before the main window shows).

#include "analysis/MechResult.h"

#include <QDialog>
#include <QPointer>
#include <QString>

namespace texts
{
struct UiTexts;
}

class QPushButton;
class QTextEdit;

namespace analysis
{

class DialogProcess : public QDialog
{
    Q_OBJECT
  public:
    // texts: the live text table; every line is read from it when written,
    // the caption once, here. parent: the window it stands in front of, or
    // none.
    explicit DialogProcess(const texts::UiTexts &texts, QWidget *parent = nullptr);

    void Preproc();        // replaces the log with the preprocessing line
    void VerRib();         // storey overturning line
    void VerRibTimp();     // gable overturning line
    void VerTruss();       // tie-rod run line
    void VerEsp1();        // vertical bending line
    void VerEsp2();        // horizontal bending line
    void EndAnalisi();     // completion line, no line break after it
    void EndAnalisiFail(); // completion line of a run without mechanisms

    QString LogText() const;
    QString LastLine() const { return m_lastLine; }
    QTextEdit *Log() const { return m_log; }

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void Append(int textIndex, bool lineBreak);
    QString Text(int textIndex) const;

    const texts::UiTexts &m_texts;
    QTextEdit *m_log = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QString m_lastLine;
};

// The progress sink of the program: creates the window when it is first
// needed (again after the user closed it, which discards it) and forwards
// every line to it.
class ProgressWindow : public ProgressSink
{
  public:
    // owner: the window the progress window stands in front of (the main
    // window), or none; it must outlive this sink's windows.
    explicit ProgressWindow(const texts::UiTexts &texts, QWidget *owner = nullptr)
        : m_texts(texts), m_owner(owner)
    {
    }
    ~ProgressWindow() override;

    void Show() override;
    void Preproc() override { Window().Preproc(); }
    void VerRib() override { Window().VerRib(); }
    void VerRibTimp() override { Window().VerRibTimp(); }
    void VerTruss() override { Window().VerTruss(); }
    void VerEsp1() override { Window().VerEsp1(); }
    void VerEsp2() override { Window().VerEsp2(); }
    void EndAnalisi() override { Window().EndAnalisi(); }
    void EndAnalisiFail() override { Window().EndAnalisiFail(); }

    // The window while it exists, else null.
    DialogProcess *Current() const { return m_window.data(); }

  private:
    DialogProcess &Window();

    const texts::UiTexts &m_texts;
    QPointer<QWidget> m_owner;
    QPointer<DialogProcess> m_window;
};

} // namespace analysis
