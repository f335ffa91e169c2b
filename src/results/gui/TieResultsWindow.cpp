#include "results/gui/TieResultsWindow.h"

#include "model/gui/FrameTitle.h"
#include "model/gui/ScreenFit.h"
#include "results/TieGrids.h"
#include "results/gui/ResultGrids.h"
#include "view/gui/PainterCanvas.h"

#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <span>

namespace results
{

namespace
{

constexpr double TwipsPerPixel = 15.0;
constexpr double M = 120.0; // margin between the parts and at the borders, twips
// The least width and height of the front elevation, twips: room for its
// rulers, its title and a wall that can be read. A window too small for it
// and the grids scrolls.
constexpr double PictureLeast = 4500.0;

int Px(double twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

// A rectangle given in twips; a window smaller than its margins keeps every
// size at zero.
QRect Twips(double left, double top, double width, double height)
{
    return QRect(Px(left), Px(top), std::max(0, Px(width)), std::max(0, Px(height)));
}

// Frame title, grid inside it: the grid sits 2m from the frame's top and m
// from its sides, and leaves 1.5 times its top offset below.
struct FramePlace {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    double GridWidth() const { return Width - 2 * M; }
    // The grid `top` twips below the frame's top and M above its bottom.
    QRect GridRect(double top) const { return Twips(M, top, GridWidth(), Height - top - M); }
    QRect Rect() const { return Twips(Left, Top, Width, Height); }
};

} // namespace

TieResultsWindow::TieResultsWindow(const TieResultsInputs &in, QWidget *parent)
    : QDialog(parent), m_in(in)
{
    setWindowTitle(QStringLiteral("Risultati Tiranti"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // The controls are laid out by hand on a page that fills the window, and
    // that scrolls when the window is smaller than the least page.
    m_page = new QWidget;
    m_picture = new QLabel(m_page);
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picture->setAutoFillBackground(true);
    QPalette pal = m_picture->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::HighlightedText));
    m_picture->setPalette(pal);
    m_picture->installEventFilter(this);
    // The first drawing is made at the picture's design size.
    m_picture->setGeometry(Twips(0, 0, 6585, 6360));

    static const char *const captions[4] = {"Tiranti Verificati", "Tiranti Progettati",
                                            "Reazioni Cordoli", "Verifica Piastre Capochiave"};
    QFont title(QStringLiteral("MS Sans Serif"));
    title.setPointSizeF(9.75);
    title.setBold(true);
    for (std::size_t k = 0; k < 4; ++k) {
        m_frames[k] = new QGroupBox(QString::fromLatin1(captions[k]), m_page);
        m_frames[k]->setFont(title);
        QTableWidget *grid = new QTableWidget(m_frames[k]);
        UseCompactRows(*grid);
        grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // In a frame too narrow for a grid's texts on one line, its headers
        // and cells wrap between words (FitColumnsWrapping).
        grid->setWordWrap(true);
        m_grids[k] = grid;
    }
    // The page is sized here, once for each size of the window, so that
    // each resize refreshes the window once.
    model::ScrollingContents(this, m_page)->setWidgetResizable(false);
    resize(Px(13545), Px(7995));
    m_page->resize(size());
    Refresh();
    FitToContents();
}

int TieResultsWindow::GridTop() const
{
    // 2m below the frame's top, and below its bold title.
    return std::max(Px(2 * M), model::BelowTitle(m_frames[0]));
}

int TieResultsWindow::FrameHeightAt(std::size_t k, int gridWidth) const
{
    FitColumnsWrapping(*m_grids[k], gridWidth);
    return TableContentSize(*m_grids[k]).height() + GridTop() + Px(M) + 1;
}

int TieResultsWindow::ColumnWidth(bool least) const
{
    // The frames' column as wide as the widest grid's texts need on one
    // line, or as the widest word of each of its columns needs. Pixels,
    // frames' margins included.
    int width = 0;
    for (std::size_t k = 0; k < 4; ++k)
        width = std::max(width, least ? TableLeastWidth(*m_grids[k])
                                      : TableContentSize(*m_grids[k]).width());
    return width + 2 * Px(M) + 1;
}

bool TieResultsWindow::Beside(int pageWidth) const
{
    return pageWidth >= Px(PictureLeast) + ColumnWidth(true) + 3 * Px(M);
}

int TieResultsWindow::StackedWidth(int pageWidth) const
{
    // Beside the picture: as wide as the grids' texts need on one line,
    // else what the picture's least width leaves, never narrower than the
    // widest words need; under the picture: the page's width.
    const int m = Px(M);
    if (!Beside(pageWidth))
        return std::max(0, pageWidth - 2 * m);
    return std::min(ColumnWidth(false),
                    std::max(ColumnWidth(true), pageWidth - 3 * m - Px(PictureLeast)));
}

int TieResultsWindow::LeastPageWidth() const
{
    // The picture's least width and the grids' widest words, one under the
    // other.
    return std::max(Px(PictureLeast), ColumnWidth(true)) + 2 * Px(M);
}

int TieResultsWindow::LeastPageHeight(int pageWidth) const
{
    // The four frames stacked, each as high as its rows need at the width
    // the page gives them: beside the picture at its least height, or under
    // it.
    const int m = Px(M);
    const int grid = StackedWidth(pageWidth) - 2 * m - 1;
    int stacked = 5 * m + 2;
    for (std::size_t k = 0; k < 4; ++k)
        stacked += FrameHeightAt(k, grid);
    if (Beside(pageWidth))
        return std::max(stacked, Px(PictureLeast) + 2 * m);
    return stacked + Px(PictureLeast) + m;
}

void TieResultsWindow::FitToContents()
{
    // The design size holds the grids of a small wall; a window that would
    // cut a header or a value, or hide a row, opens larger, as far as the
    // screen allows. Sizes in pixels: the grid sits m from the frame's
    // sides, GridTop() below its top and m above its bottom; here every
    // grid shows its texts on one line.
    const int m = Px(M), least = Px(PictureLeast);
    int fh = 0, f4 = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const int need = FrameHeightAt(k, TableContentSize(*m_grids[k]).width());
        if (k < 3)
            fh = std::max(fh, need);
        else
            f4 = need;
    }
    const QSize grids = GridWidths();
    const int left = grids.width() + 2 * m + 1, right = grids.height() + 2 * m + 1;
    const int sideBySide = std::max(left, least) + right + 3 * m;
    int w = std::max(width(), sideBySide);
    // Right column: three frames of height (H - 4m) / 3; lower left: the
    // picture and under it the frame of height (H - 3m) / 2 - m.
    int h =
        std::max({height(), 3 * fh + 4 * m + 2, 2 * (f4 + m) + 3 * m + 2, 2 * least + 3 * m + 1});
    if (const QScreen *s = screen()) {
        // The room the screen leaves the window inside its frame.
        const QSize room = s->availableGeometry().size().shrunkBy(model::WindowFrame(this));
        w = std::min(w, room.width());
        // Narrower, the picture takes the left at full height and the four
        // frames are stacked on the right, each as high as its rows need:
        // the least page, which scrolls down in a window lower still.
        if (w < sideBySide)
            h = std::max(h, LeastPageHeight(std::max(w, LeastPageWidth())));
        h = std::min(h, room.height());
    }
    if (w != width() || h != height())
        resize(w, h);
    m_page->resize(PageSize(size()));
    Refresh();
}

QSize TieResultsWindow::PageSize(QSize window) const
{
    // The window less the scroll bars that the least page needs in it, and
    // no smaller than that least page: never narrower than the picture and
    // the grids' widest words beside it, and as high as the stacked frames
    // need at the page's width.
    const int leastWidth = LeastPageWidth();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool across = false, down = false;
    for (int pass = 0; pass < 2; ++pass) {
        across = window.width() - (down ? bar : 0) < leastWidth;
        const int pageWidth = std::max(window.width() - (down ? bar : 0), leastWidth);
        down = window.height() - (across ? bar : 0) < LeastPageHeight(pageWidth);
    }
    const int pageWidth = std::max(window.width() - (down ? bar : 0), leastWidth);
    return {pageWidth, std::max(window.height() - (across ? bar : 0), LeastPageHeight(pageWidth))};
}

QSize TieResultsWindow::GridWidths() const
{
    // Width the left grid (anchor plates) and the widest right grid need to
    // show their texts on one line, frames included, pixels.
    int right = 0;
    for (std::size_t k = 0; k < 3; ++k)
        right = std::max(right, TableContentSize(*m_grids[k]).width());
    return {TableContentSize(*m_grids[3]).width(), right};
}

void TieResultsWindow::Refresh()
{
    m_in.View2DZoom = 1.0;
    DrawElevation();
    SetFlexGrid();
}

void TieResultsWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    m_page->resize(PageSize(size()));
    Refresh();
}

bool TieResultsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_picture && event->type() == QEvent::MouseButtonRelease)
        Refresh();
    return QDialog::eventFilter(watched, event);
}

void TieResultsWindow::DrawElevation()
{
    const model::WallModel &w = m_in.Wall;
    const std::size_t count = std::min<std::size_t>(
        static_cast<std::size_t>(std::max<std::int16_t>(w.PanelCount, 0)), w.StoreyPanels.size());
    view::Drawing2DInput input{w,
                               std::span<const model::StoreyPanel>(w.StoreyPanels.data(), count)};
    input.Title = m_in.DrawingTitle;
    input.DecimalSeparator = m_in.DecimalSeparator;
    input.Zoom = m_in.View2DZoom;
    m_drawing = view::RenderView2D(0, input, m_picture->size(), &m_drawingMade);
    m_picture->setPixmap(QPixmap::fromImage(m_drawing));
}

void TieResultsWindow::SetFlexGrid()
{
    const TieGrids grids =
        TieResultGrids({m_in.Wall, m_in.Options, m_in.Texts, m_in.DecimalSeparator, m_in.Dialogs});
    Fill(m_grids[0], grids.VerifiedTies);
    Fill(m_grids[1], grids.DesignedTies);
    Fill(m_grids[2], grids.RingBeams);
    Fill(m_grids[3], grids.AnchorPlates);
    // Without the anchor-plate check its rows stay blank and the grid takes
    // no mouse or keyboard input.
    m_grids[3]->setEnabled(grids.AnchorPlatesChecked);

    const double W = m_page->width() * TwipsPerPixel, H = m_page->height() * TwipsPerPixel;
    // Two equal halves of the width, unless one side needs more than its
    // half (the grids, or on the left the picture's least width): that side
    // then takes what it needs, and the other the rest, as long as it still
    // has what it needs.
    double pw = (W - 3 * M) / 2, rw = pw;
    const QSize needs = GridWidths();
    const double needLeft = needs.width() * TwipsPerPixel + 2 * M + TwipsPerPixel;
    const double needRight = needs.height() * TwipsPerPixel + 2 * M + TwipsPerPixel;
    const double leftColumn = std::max(needLeft, PictureLeast);
    if (rw < needRight && W - 3 * M - needRight >= std::min(pw, leftColumn)) {
        rw = needRight;
        pw = W - 3 * M - rw;
    } else if (pw < leftColumn && W - 3 * M - leftColumn >= std::min(rw, needRight)) {
        pw = leftColumn;
        rw = W - 3 * M - pw;
    }
    const double ph = (H - 3 * M) / 2;
    FramePlace f1, f2, f3, f4;
    if (pw + 1 >= leftColumn && rw + 1 >= needRight && ph + 1 >= PictureLeast) {
        m_picture->setGeometry(Twips(M, M, pw, ph));
        const double right = M + M + pw, fh = (H - 4 * M) / 3;
        f1 = {right, M, rw, fh};
        f2 = {right, f1.Top + M + f1.Height, rw, fh};
        f3 = {right, f2.Top + M + f2.Height, rw, fh};
        const double top4 = M + M + ph;
        f4 = {M, top4, pw, H - M - top4};
    } else {
        // Too narrow for the grids side by side: the four frames are
        // stacked, each as high as its rows need and sharing what height is
        // left. Beside the picture, which takes the left at full height, they
        // are as wide as their texts need on one line when the picture keeps
        // its least width, else their texts wrap; on a page too narrow for
        // that, they stand under the picture, which keeps its least height,
        // across the page.
        const bool beside = Beside(m_page->width());
        rw = std::min(StackedWidth(m_page->width()) * TwipsPerPixel,
                      std::max(0.0, W - (beside ? 3 : 2) * M));
        double left = M, top = M;
        if (beside) {
            pw = std::max(0.0, W - 3 * M - rw);
            m_picture->setGeometry(Twips(M, M, pw, H - 2 * M));
            left = M + M + pw;
        } else {
            m_picture->setGeometry(Twips(M, M, rw, PictureLeast));
            top = M + PictureLeast + M;
        }
        const int grid = Px(rw - 2 * M);
        std::array<double, 4> heights{};
        double total = 0;
        for (std::size_t k = 0; k < 4; ++k)
            total += heights[k] = FrameHeightAt(k, grid) * TwipsPerPixel;
        const double room = H - top - 4 * M;
        const double extra = (room - total) / 4;
        const std::array<FramePlace *, 4> stack = {&f1, &f2, &f3, &f4};
        for (std::size_t k = 0; k < 4; ++k) {
            const double h =
                extra >= 0 ? heights[k] + extra : heights[k] * room / std::max(total, 1.0);
            *stack[k] = {left, top, rw, h};
            top += h + M;
        }
    }
    const std::array<const FramePlace *, 4> places = {&f1, &f2, &f3, &f4};
    for (std::size_t k = 0; k < 4; ++k) {
        m_frames[k]->setGeometry(places[k]->Rect());
        const QRect gridRect = places[k]->GridRect(GridTop() * TwipsPerPixel);
        m_grids[k]->setGeometry(gridRect);
        // Equal columns over 98 % of the grid, in whole twips, when every
        // text fits them.
        const double gridTwips = std::max(0.0, places[k]->GridWidth());
        const int n = std::max(m_grids[k]->columnCount(), 1);
        FitColumnsWrapping(*m_grids[k], gridRect.width(), Px(std::round(gridTwips * 0.98 / n)));
    }
}

void TieResultsWindow::Fill(QTableWidget *grid, const TieGrid &data)
{
    const int n = static_cast<int>(data.Columns.size());
    grid->clear();
    grid->setColumnCount(n);
    grid->setRowCount(static_cast<int>(data.Rows.size()));
    // The titles without the blanks that padded them to the columns of the
    // old fixed-width grid.
    QStringList titles;
    for (const std::string &c : data.Columns)
        titles << QString::fromStdString(c).trimmed();
    grid->setHorizontalHeaderLabels(titles);
    for (int r = 0; r < grid->rowCount(); ++r) {
        const auto &row = data.Rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < n && c < static_cast<int>(row.size()); ++c) {
            const GridCell &cell = row[static_cast<std::size_t>(c)];
            auto *item = new QTableWidgetItem(QString::fromStdString(cell.Text));
            if (c < 2)
                item->setTextAlignment(Qt::AlignCenter);
            if (const QColor f = CellQColor(cell.Foreground); f.isValid())
                item->setForeground(f);
            grid->setItem(r, c, item);
        }
    }
}

} // namespace results
