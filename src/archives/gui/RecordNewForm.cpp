/*
 * Edits a single archive record in a modal window. The constructor loads the record into the
 * editor's working copy and DefineNewElem draws the grid from it; each change of a row goes
 * through ValueChanged into the working copy, either here or through the shared RowChanged
 * handlers. Picking another record in the reference row reloads the working copy and redraws the
 * grid. RecordElem alone writes to the archive, so leaving by Exit discards the edits.
 */
#include "archives/gui/RecordNewForm.h"

#include "archives/gui/ArchiveGrids.h"
#include "model/ArchiveRecords.h"
#include "model/Format.h"
#include "model/UserDialogs.h"
#include "model/gui/PropertyGrid.h"

#include <QPushButton>
#include <QTreeWidgetItem>

namespace archives
{

namespace
{

QString Q(const std::string &s)
{
    return QString::fromStdString(s);
}

// Sizes in pixels of a window laid out in twips (15 twips a pixel): the
// window 7875 x 5505, the grid at 60, 60 of 7755 x 4935, the buttons
// 1455 x 315 at the top 5060, Ok at the left 4000 and Exit at 6000.
constexpr int Px(int twips)
{
    // Integer division drops the remainder: 7875 gives 525 pixels, and the buttons' top of 5060
    // gives 337.
    return twips / 15;
}

// Window caption, reference category caption and reference row id by kind.
struct KindLayout {
    int CaptionIndex;   // ArchiveFieldTexts
    int ReferenceIndex; // ArchiveFieldTexts
    int ReferenceRow;
};

// Kinds other than masonry, ties and slabs take the opening's layout. For masonry the code edition
// decides the caption of the reference category: text 33 for NTC08, text 50 for the others.
KindLayout LayoutOf(ArchiveKind kind, const std::string &codeEdition)
{
    switch (kind) {
    case model::ArchiveMasonry:
        return {32, codeEdition == "NTC08" ? 33 : 50, RowReferenceMasonry};
    case model::ArchiveTies:
        return {16, 17, RowReferenceTie};
    case model::ArchiveSlabs:
        return {0, 1, RowReferenceSlab};
    default:
        return {8, 9, RowReferenceOpening};
    }
}

// The reference row has a different id for each kind, and ValueChanged must catch all of them
// before the shared handlers see the id.
bool IsReferenceRow(int id)
{
    return id == RowReferenceMasonry || id == RowReferenceTie || id == RowReferenceSlab ||
           id == RowReferenceOpening;
}

} // namespace

RecordNewForm::RecordNewForm(const ArchiveEditorContext &context, ArchiveKind kind, QWidget *parent)
    : QDialog(parent), m_context(context), m_kind(kind)
{
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(Px(7875), Px(5505));
    setWindowTitle(QStringLiteral("RecordNewForm"));
    m_grid = new ui::PropertyGrid(this);
    m_grid->setGeometry(Px(60), Px(60), Px(7755), Px(4935));
    m_ok = new QPushButton(QStringLiteral("Ok"), this);
    m_ok->setGeometry(Px(4000), Px(5060), Px(1455), Px(315));
    m_exit = new QPushButton(Q(m_context.Texts.ArchiveMenuTexts[0]), this);
    m_exit->setGeometry(Px(6000), Px(5060), Px(1455), Px(315));
    connect(m_ok, &QPushButton::clicked, this, [this]() { RecordElem(); });
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &ui::PropertyGrid::ValueChanged, this, &RecordNewForm::ValueChanged);

    // The working copy has to be loaded before the grid is built, because DefineNewElem reads its
    // values from there and not from the archive.
    OpenSingleRecordEditor(m_context.Editor, m_context.Archives, m_kind);
    DefineNewElem();
}

// The context holds references to the grid and the editor state, and its Rebuild captures this
// form, so it is made afresh for each change and must not outlive the form. The last member raises
// the GammaM limit to the one of this window.
RowChangeContext RecordNewForm::Changes()
{
    return RowChangeContext{*m_grid,
                            m_context.Editor,
                            m_context.Session,
                            m_context.Texts,
                            m_context.Dialogs,
                            [this]() { DefineNewElem(); },
                            RecordNewGammaMMaximum};
}

void RecordNewForm::AddReferenceRow()
{
    const texts::UiTexts &t = m_context.Texts;
    const model::ArchiveSet &a = m_context.Archives;
    const ArchiveEditorState &e = m_context.Editor;
    const KindLayout k = LayoutOf(m_kind, m_context.Session.CodeEdition);
    QTreeWidgetItem *category =
        m_grid->AddCategory(Q(t.ArchiveFieldTexts[static_cast<std::size_t>(k.ReferenceIndex)]));
    m_grid->SetExpanded(category, true);
    QTreeWidgetItem *row =
        m_grid->AddItem(category, ui::PropertyKind::List, Q(t.ArchiveFieldTexts[2]));
    ui::PropertyGrid::SetId(row, k.ReferenceRow);
    // Stays 0 when the archive is empty, as the working copy's id is read inside the loop.
    std::int16_t current = 0;
    const int count = ArchiveCount(a, m_kind);
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        std::string text;
        switch (m_kind) {
        case model::ArchiveMasonry:
            text = a.MasonryArchive[at].Name;
            current = e.MasonryWorkingCopy.Id;
            break;
        case model::ArchiveTies:
            text = a.TieArchive[at].Name;
            current = e.TieTypeWorkingCopy.Id;
            break;
        case model::ArchiveSlabs:
            text = model::SlabName(a.SlabArchive[at]);
            current = e.SlabWorkingCopy.Id;
            break;
        default:
            // Here the name comes first, then the kind.
            text = a.OpeningArchive[at].Name + ": " +
                   model::OpeningKindText(a.OpeningArchive[at].Kind, t.ArchiveMenuTexts[5],
                                          t.ArchiveMenuTexts[6]);
            current = e.OpeningWorkingCopy.Id;
            break;
        }
        // The choice carries the record's id, not its position in the list; ValueChanged passes
        // that id on to PickReferenceRecord.
        m_grid->AddChoice(row, Q(text), RecordId(a, m_kind, i));
    }
    // Set after the choices have been added, so that the id has an entry to select.
    m_grid->SetValue(row, QString::number(current));
}

// The grid is emptied first, so the method can be called again and again, and items obtained
// earlier are no longer valid afterwards. A kind outside the four archives leaves the grid empty
// and the caption unchanged.
void RecordNewForm::DefineNewElem()
{
    m_grid->Clear();
    if (m_kind < model::ArchiveMasonry || m_kind > model::ArchiveOpenings)
        return;
    const texts::UiTexts &t = m_context.Texts;
    const ArchiveEditorState &e = m_context.Editor;
    const char sep = m_context.Session.DecimalSeparator;
    const KindLayout k = LayoutOf(m_kind, m_context.Session.CodeEdition);
    setWindowTitle(Q(t.ArchiveFieldTexts[static_cast<std::size_t>(k.CaptionIndex)]));
    AddReferenceRow();
    switch (m_kind) {
    case model::ArchiveMasonry:
        BuildMasonryGrid(*m_grid, e.MasonryWorkingCopy, t, m_context.Session.CodeEdition, sep);
        break;
    case model::ArchiveTies:
        BuildTieRecordGrid(*m_grid, e.TieTypeWorkingCopy, t, sep);
        break;
    case model::ArchiveSlabs:
        BuildSlabGrid(*m_grid, e.SlabWorkingCopy, t, sep, SlabRows::LoadsOnly);
        break;
    default:
        BuildOpeningGrid(*m_grid, e.OpeningWorkingCopy, t, sep);
        break;
    }
}

int RecordNewForm::RecordElem()
{
    // The name is taken from its grid row at this moment and passed separately from the working
    // copy, which holds the other values.
    const std::string name = NameRowText(*m_grid, m_kind, 1).toStdString();
    const int written = StoreSingleRecord(m_context.Editor, m_context.Archives, m_kind, name);
    // A negative position means that nothing was stored; the user is told the archive is full and
    // the model is not relinked. The window closes in both cases.
    if (written >= 0)
        RelinkModelToArchives(m_context.Wall, m_context.Archives, m_context.Session,
                              m_context.Dialogs);
    else
        m_context.Dialogs.Message("Veltora", ArchiveFullText(m_context.Session.UiLanguage),
                                  model::MsgIcon::Warning, model::MsgButtons::Ok);
    accept();
    return written;
}

void RecordNewForm::TieKindChanged(QTreeWidgetItem *item)
{
    // A tie-rod to design has its bar and plate sized by the analysis: its
    // sizes start from 1 and cannot be typed.
    model::TieType &t = m_context.Editor.TieTypeWorkingCopy;
    t.TieKind = RowCode(item);
    // Kind 2 puts 1 in the four sizes and locks their rows. Going back to another kind unlocks the
    // rows but does not restore the earlier sizes: they stay at 1 until typed again.
    const bool designed = t.TieKind == 2;
    if (designed)
        t.Diameter = t.PlateHeight = t.PlateBase = t.PlateThickness = 1.0f;
    for (int id :
         {int(RowDiameter), int(RowPlateHeight), int(RowPlateBase), int(RowPlateThickness)}) {
        // Rows the grid does not show are passed over; the working copy has its sizes all the
        // same.
        if (QTreeWidgetItem *row = FindRow(*m_grid, id)) {
            if (designed)
                m_grid->SetValue(row,
                                 Q(model::FormatFixed2(1.0f, m_context.Session.DecimalSeparator)));
            m_grid->SetReadOnly(row, designed);
        }
    }
}

void RecordNewForm::ValueChanged(QTreeWidgetItem *item)
{
    const int id = ui::PropertyGrid::Id(item);
    if (IsReferenceRow(id)) {
        PickReferenceRecord(m_context.Editor, m_context.Archives, m_kind, RowCode(item));
        // This clears the grid, and the item with it, so the method returns at once.
        DefineNewElem();
        return;
    }
    // The shared tie handler would only store the kind; here the size rows have to follow it too,
    // so this row is taken out before the dispatch.
    if (m_kind == model::ArchiveTies && id == RowTieKind)
        TieKindChanged(item);
    else
        RowChanged(Changes(), m_kind, item, id);
}

} // namespace archives
