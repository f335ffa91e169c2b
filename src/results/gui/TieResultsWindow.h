#pragma once
// The tie-rod results window ("Risultati Tiranti"), opened after an analysis
// of a wall with tie-rods or ring beams: the front elevation of the wall
// with its tie-rods in the upper left quarter, the anchor-plate checks under
// it, and on the right, stacked, the verified ties, the designed ties and
// the forces taken by the ring beams (results/TieGrids.h).
//
// The window reads the model and the analysis results and changes nothing in
// them; of the shared drawing state it sets only the 2-D zoom to 1. It keeps
// nothing between refreshes: loading, every resize and a click on the
// picture draw the elevation at the picture's current size, then lay the
// controls out (so after a resize the drawing keeps the previous size until
// the next refresh) and fill the grids again. The caption and the frame
// titles are the same in both languages; only the grid headers follow it.
// Sizes are laid out in twips, 15 to a pixel. The elevation never gets
// smaller than a size at which the wall and its title can be read. On a
// screen too small for the grids' texts on one line beside it, the grids'
// headers and cells wrap between words and their rows grow, so that every
// column and value shows whole without scrolling sideways; narrower still,
// the grids stand under the picture, across the window. The window scrolls
// down when it is too low for the rows.

#include "model/AnalysisOptions.h"
#include "model/ModelState.h"
#include "texts/UiTexts.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <string>

class QGroupBox;
class QLabel;
class QTableWidget;

namespace model
{
class UserDialogs;
}

namespace results
{

struct TieGrid;

// The data the window reads; all of it must outlive the window.
struct TieResultsInputs {
    const model::WallModel &Wall;
    const model::AnalysisOptions &Options;
    const texts::UiTexts &Texts;
    char DecimalSeparator = '.';
    model::UserDialogs &Dialogs;
    double &View2DZoom;       // the 2-D drawings' zoom, set to 1 at every refresh
    std::string DrawingTitle; // the title of the front elevation
};

class TieResultsWindow : public QDialog
{
    Q_OBJECT
  public:
    explicit TieResultsWindow(const TieResultsInputs &in, QWidget *parent = nullptr);

    // Draws, lays out and fills again, as Load, Resize and a click on the
    // picture do.
    void Refresh();

    QLabel *Picture() const { return m_picture; }
    const QImage &Drawing() const { return m_drawing; }
    // The last refresh drew the wall (false: the picture was too small).
    bool DrawingMade() const { return m_drawingMade; }
    // 0 verified ties, 1 designed ties, 2 ring beams, 3 anchor plates.
    QGroupBox *Frame(int k) const { return m_frames[static_cast<std::size_t>(k)]; }
    QTableWidget *Grid(int k) const { return m_grids[static_cast<std::size_t>(k)]; }

  protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void DrawElevation();
    void SetFlexGrid();
    void FitToContents();
    // The page's size in a window of the given size.
    QSize PageSize(QSize window) const;
    // The least page: as wide as the picture's least width beside the
    // grids' widest words, and as high as the frames stacked on the right
    // need at a page width. Pixels.
    int LeastPageWidth() const;
    int LeastPageHeight(int pageWidth) const;
    // The width of the column of stacked frames on a page of that width,
    // pixels, and whether it stands beside the picture or under it.
    int StackedWidth(int pageWidth) const;
    bool Beside(int pageWidth) const;
    // The width of the frames' column at its widest (the grids' texts on one
    // line) or least (each column as wide as its widest word), pixels.
    int ColumnWidth(bool least) const;
    // The height of frame k around its grid with the grid's columns fitted
    // to `gridWidth`, pixels.
    int FrameHeightAt(std::size_t k, int gridWidth) const;
    // Pixels from a frame's top to its grid.
    int GridTop() const;
    // The widths the grids need to show their texts on one line.
    QSize GridWidths() const;
    void Fill(QTableWidget *grid, const TieGrid &data);

    TieResultsInputs m_in;
    QWidget *m_page = nullptr; // what the window shows, scrolled when it is larger
    QLabel *m_picture = nullptr;
    QImage m_drawing;
    bool m_drawingMade = false;
    std::array<QGroupBox *, 4> m_frames{};
    std::array<QTableWidget *, 4> m_grids{};
};

} // namespace results
