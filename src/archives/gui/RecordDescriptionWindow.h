#pragma once
// The read-only window that describes one archive record in formatted
// text; the archive editor's Info command shows it for the current record.

#include "archives/RecordDescription.h"
#include "model/ModelState.h"

#include <QDialog>

class QTextEdit;

namespace archives
{

// The description of the record at a position of the kind's archive; empty
// when the position designates no record.
std::vector<DescriptionRun> DescribeRecord(const model::ArchiveSet &archives,
                                           model::ArchiveKind kind, int position,
                                           const texts::UiTexts &t, const std::string &codeEdition);

class RecordDescriptionWindow : public QDialog
{
    Q_OBJECT
  public:
    RecordDescriptionWindow(const std::vector<DescriptionRun> &runs, const QString &caption,
                            QWidget *parent = nullptr);
    QTextEdit *text() const { return m_text; }

  private:
    QTextEdit *m_text = nullptr;
};

} // namespace archives
