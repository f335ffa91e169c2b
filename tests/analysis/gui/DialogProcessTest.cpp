/*
 * Runs the progress window through the calls an analysis makes and reads back its caption and log.
 * The window object comes from Current() after Show() and a first step, and a later Show() works
 * on that same object while it is open. Closing it by key or double-click destroys it, so the next
 * run starts with a new one. Events are sent directly to the widgets, and deferred deletions are
 * flushed by hand because no event loop is running.
 */
#include "analysis/gui/DialogProcess.h"

#include "texts/UiTexts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace
{

// sendEvent delivers the event before it returns and does not take ownership, so the event can
// live on the stack.
void Key(QWidget *w, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

void DoubleClick(QWidget *w)
{
    const QPointF p(5, 5);
    QMouseEvent e(QEvent::MouseButtonDblClick, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST(DialogProcess, LogsOneLinePerStepAndEndsWithoutLineBreak)
{
    texts::UiTexts texts;
    texts::LoadUiTexts(texts, "ITA", "NTC18");
    analysis::ProgressWindow progress(texts);
    progress.Show();
    progress.Preproc();
    progress.VerRibTimp();
    // A step called three times must give three lines: repeated messages are not merged.
    for (int i = 0; i < 3; ++i)
        progress.VerRib();
    progress.VerEsp1();
    progress.VerEsp2();
    progress.EndAnalisi();
    analysis::DialogProcess *w = progress.Current();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Controllo dello Stato - report"));
    // Line breaks stand between the lines and after an unfinished run's last step, but the closing
    // message has none after it.
    EXPECT_EQ(w->LogText(), QStringLiteral("Preprocessing in corso...\n"
                                           "Verifica a Ribaltamento del Timpano in corso...\n"
                                           "Verifica a Ribaltamento in corso...\n"
                                           "Verifica a Ribaltamento in corso...\n"
                                           "Verifica a Ribaltamento in corso...\n"
                                           "Verifica Flessione Verticale in corso...\n"
                                           "Verifica Flessione Orizzontale in corso...\n"
                                           "Analisi Cinematica Completata!"));
    EXPECT_EQ(w->LastLine(), QStringLiteral("Analisi Cinematica Completata!"));

    // A new run reuses the open window and clears its log.
    progress.Show();
    progress.Preproc();
    progress.EndAnalisiFail();
    EXPECT_EQ(progress.Current(), w);
    EXPECT_EQ(w->LogText(),
              QStringLiteral("Preprocessing in corso...\n"
                             "Analisi Cinematica Completata!... Nessun Cinematismo Trovato!!"));
}

TEST(DialogProcess, LanguageSwitchKeepsTheCaptionAndChangesTheLines)
{
    texts::UiTexts texts;
    texts::LoadUiTexts(texts, "ITA", "NTC18");
    analysis::ProgressWindow progress(texts);
    progress.Show();
    progress.Preproc();
    // The texts object is reloaded in place, so the open window's next lines come out in English
    // while its caption stays as created.
    texts::LoadUiTexts(texts, "ENG", "NTC18");
    progress.Show();
    progress.Preproc();
    progress.VerTruss();
    analysis::DialogProcess *w = progress.Current();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Controllo dello Stato - report"));
    EXPECT_EQ(w->LogText(), QStringLiteral("Preprocessing in progress...\n"
                                           "Verification and design Truss in progress...\n"));
}

TEST(DialogProcess, CharacterKeyOrDoubleClickClosesAndDiscardsTheWindow)
{
    texts::UiTexts texts;
    texts::LoadUiTexts(texts, "ENG", "NTC18");
    analysis::ProgressWindow progress(texts);
    progress.Show();
    progress.Preproc();
    // A QPointer turns null when its object is destroyed, which tells a deleted window from one
    // that is only hidden.
    QPointer<analysis::DialogProcess> w = progress.Current();
    ASSERT_TRUE(w);
    // Shift produces no character: the window stays.
    Key(w->Log(), Qt::Key_Shift, QString());
    QApplication::processEvents();
    EXPECT_TRUE(w);
    // Escape carries the character 0x1b as its text, so it counts as a character key, unlike Shift
    // with its empty text.
    Key(w->Log(), Qt::Key_Escape, QStringLiteral("\x1b"));
    // processEvents() does not carry out deferred deletes, so they are sent explicitly here;
    // without this the pointer would still be set.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
    EXPECT_EQ(progress.Current(), nullptr);

    // The next run creates it afresh, with the caption of the language now.
    progress.Show();
    progress.Preproc();
    w = progress.Current();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("State Control - report"));
    // A text edit receives its mouse events through its viewport, so the double-click goes there.
    DoubleClick(w->Log()->viewport());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
}

} // namespace
