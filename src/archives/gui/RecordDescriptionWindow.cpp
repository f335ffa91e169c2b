/*
 * Turns one archive record into formatted runs of text and shows them in a small tool window.
 * DescribeRecord picks the describing function by archive kind, and the window's constructor takes
 * the finished runs, so the window itself needs no access to the archives.
 */
#include "archives/gui/RecordDescriptionWindow.h"

#include "archives/ArchiveEditor.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace archives
{

std::vector<DescriptionRun> DescribeRecord(const model::ArchiveSet &a, model::ArchiveKind kind,
                                           int position, const texts::UiTexts &t,
                                           const std::string &codeEdition)
{
    // Must come before the conversion below, where a negative position would turn into a huge
    // index.
    if (!DesignatesRecord(a, kind, position))
        return {};
    const auto at = static_cast<std::size_t>(position);
    switch (kind) {
    case model::ArchiveMasonry:
        return DescribeMasonry(a.MasonryArchive[at], t, codeEdition);
    case model::ArchiveTies:
        return DescribeTieType(a.TieArchive[at], t);
    case model::ArchiveSlabs:
        return DescribeSlab(a.SlabArchive[at], t);
    default:
        return DescribeOpening(a.OpeningArchive[at], t);
    }
}

RecordDescriptionWindow::RecordDescriptionWindow(const std::vector<DescriptionRun> &runs,
                                                 const QString &caption, QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setWindowTitle(caption);
    m_text = new QTextEdit(this);
    m_text->setReadOnly(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(7, 7, 7, 7);
    layout->addWidget(m_text);
    // Design size 8220 x 4095 twips at 15 twips a pixel.
    resize(548, 273);

    // The cursor stands after the text it has just inserted, so the runs follow one another in
    // order, each with its own format.
    QTextCursor cursor(m_text->document());
    for (const DescriptionRun &run : runs) {
        QTextCharFormat format;
        format.setFontFamilies({QStringLiteral("Arial")});
        // Size is in half points: 22 gives 11 pt.
        format.setFontPointSize(run.Size / 2.0);
        format.setFontWeight(run.Bold ? QFont::Bold : QFont::Normal);
        cursor.insertText(QString::fromStdString(run.Text), format);
    }
    // Brings the view back to the first line of a long description.
    m_text->moveCursor(QTextCursor::Start);
}

} // namespace archives
