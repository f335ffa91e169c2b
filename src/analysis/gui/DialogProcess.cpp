#include "analysis/gui/DialogProcess.h"

#include "texts/UiTexts.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

namespace analysis
{

namespace
{

// Entries of the progress texts of the text table.
enum ProgressText : int {
    CaptionText = 0,
    PreprocText = 1,
    VerRibText = 2,
    EndText = 3,
    VerRibTimpText = 6,
    EndFailText = 7,
    VerTrussText = 14,
    VerEsp1Text = 15,
    VerEsp2Text = 16,
};

// The window's layout was drawn in twips, 15 to a pixel at 96 dpi.
constexpr int Px(int twips)
{
    return twips / 15;
}

} // namespace

DialogProcess::DialogProcess(const texts::UiTexts &texts, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_texts(texts)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(Text(CaptionText));
    setGeometry(Px(2760), Px(3750), Px(6030), Px(3195));
    setFixedSize(Px(6030), Px(3195));

    m_log = new QTextEdit(this);
    m_log->setGeometry(Px(100), Px(100), Px(5850), Px(3000));
    m_log->setReadOnly(true);
    m_log->setAcceptRichText(false);
    m_log->installEventFilter(this);
    m_log->viewport()->installEventFilter(this);

    // Two buttons the window has always carried and never shows.
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setGeometry(Px(4680), Px(120), Px(1215), Px(375));
    m_ok->hide();
    m_cancel = new QPushButton(QStringLiteral("Annulla"), this);
    m_cancel->setGeometry(Px(4680), Px(600), Px(1215), Px(375));
    m_cancel->hide();

    if (parent != nullptr)
        parent->window()->installEventFilter(this);
}

QString DialogProcess::Text(int textIndex) const
{
    const auto &t = m_texts.ProgressTexts;
    if (textIndex < 0 || static_cast<std::size_t>(textIndex) >= t.size())
        return {};
    return QString::fromStdString(t[static_cast<std::size_t>(textIndex)]);
}

QString DialogProcess::LogText() const
{
    return m_log->toPlainText();
}

void DialogProcess::Append(int textIndex, bool lineBreak)
{
    const QString line = Text(textIndex);
    QTextCursor cursor(m_log->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(lineBreak ? line + QLatin1Char('\n') : line);
    m_lastLine = line;
    // The run does not return to the event loop: paint the new line now.
    if (isVisible())
        m_log->viewport()->repaint();
}

void DialogProcess::Preproc()
{
    m_log->clear();
    Append(PreprocText, true);
}

void DialogProcess::VerRib()
{
    Append(VerRibText, true);
}
void DialogProcess::VerRibTimp()
{
    Append(VerRibTimpText, true);
}
void DialogProcess::VerTruss()
{
    Append(VerTrussText, true);
}
void DialogProcess::VerEsp1()
{
    Append(VerEsp1Text, true);
}
void DialogProcess::VerEsp2()
{
    Append(VerEsp2Text, true);
}
void DialogProcess::EndAnalisi()
{
    Append(EndText, false);
}
void DialogProcess::EndAnalisiFail()
{
    Append(EndFailText, false);
}

void DialogProcess::keyPressEvent(QKeyEvent *event)
{
    // Any key that produces a character (letters, digits, Enter, Esc,
    // Backspace...) closes the window; Shift, arrows and the like do not.
    if (!event->text().isEmpty()) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool DialogProcess::eventFilter(QObject *watched, QEvent *event)
{
    // The main window shown after this window would stand in front of it:
    // once it is on the screen, this window comes to the front again.
    if (parentWidget() != nullptr && watched == parentWidget()->window() &&
        event->type() == QEvent::Show && isVisible())
        QMetaObject::invokeMethod(this, &DialogProcess::raise, Qt::QueuedConnection);
    if (watched == m_log || watched == m_log->viewport()) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            close();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (!key->text().isEmpty()) {
                close();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

ProgressWindow::~ProgressWindow()
{
    if (m_window)
        delete m_window.data();
}

DialogProcess &ProgressWindow::Window()
{
    if (!m_window)
        m_window = new DialogProcess(m_texts, m_owner);
    return *m_window;
}

void ProgressWindow::Show()
{
    DialogProcess &w = Window();
    w.show();
    w.raise();
}

} // namespace analysis
