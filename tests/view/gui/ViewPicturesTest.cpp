// The views drawn to pictures for a person to look at (under the build
// tree's test-pictures folder), with checks that each picture shows a wall.

#include "analysis/AnalysisTestModel.h"
#include "analysis/BendingStrips.h"
#include "support/TestPictures.h"
#include "ui/ViewInputs.h"
#include "ui/gui/MainForm.h"
#include "view/gui/GlScene.h"
#include "view/gui/PainterCanvas.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtMath>
#include <gtest/gtest.h>

namespace
{

// Share of pixels that are not the white background.
double Drawn(const QImage &image)
{
    if (image.isNull())
        return 0;
    long n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return static_cast<double>(n) / (static_cast<double>(image.width()) * image.height());
}

void Save(const QImage &image, const std::string &name)
{
    ASSERT_FALSE(image.isNull()) << name;
    EXPECT_TRUE(image.save(QString::fromStdString(testsupport::PicturePath(name))));
}

void GiveSlabs(model::StoreyPanel &p)
{
    p.Slab.SlabKind = 1;
    p.Slab.JoistHeight = 0.24f;
    p.Slab.ToppingThickness = 0.04f;
    p.Slab.JoistSpacing = 0.5f;
    p.Slab.JoistWidth = 0.1f;
    p.SlabDepth = 0.24f;
    p.RingBeam = model::False;
}

// The five-storey wall with floors, ties under the upper floors, side walls
// on the lower storeys and a gable with a tie-rod.
void FiveStoreys(analysis_test::Project &p)
{
    analysis_test::FiveStoreyProject(p);
    for (int i = 0; i < p.Wall.PanelCount; ++i)
        GiveSlabs(p.Wall.StoreyPanels[static_cast<std::size_t>(i)]);
    p.Wall.StoreyPanels[4].SlabDirection = 1;
    model::StoreyPanel &g = p.Wall.GablePanel;
    GiveSlabs(g);
    g.SlabDepth = 0.25f;
    g.SlabEccentricity = 0.1f;
    g.HalfFloorLength = 3.0f;
    analysis_test::AddTie(g, analysis_test::ExistingTie(4.5f, 1.0f, 2));
    g.Ties[0].PlateHeight = -1; // a circular plate
    g.LowestTieHeight = 1.0f;
    for (int i = 0; i < p.Wall.PanelCount; ++i) {
        model::StoreyPanel &s = p.Wall.StoreyPanels[static_cast<std::size_t>(i)];
        s.LowestTieHeight = s.TieCount > 0 ? s.Ties[0].Y : s.Height;
    }
}

struct Pictures : ::testing::Test {
    static QImage Scene(const analysis_test::Project &p, bool mechanism, int current = -1)
    {
        analysis::AnalysisState a = p.State;
        a.CurrentMech = static_cast<std::int16_t>(current);
        view::SceneInput in{p.Wall, a};
        in.MechanismScene = mechanism;
        view::ViewState v;
        view::InitMainView3D(v);
        return view::RenderScene3D(v, in, QSize(800, 600),
                                   mechanism ? view::ViewWindow::Results : view::ViewWindow::Main);
    }
    static QImage Drawing(const analysis_test::Project &p, int mode, const char *title,
                          QSize size = QSize(800, 600))
    {
        view::Drawing2DInput in{
            p.Wall, std::span<const model::StoreyPanel>(
                        p.Wall.StoreyPanels.data(), static_cast<std::size_t>(p.Wall.PanelCount))};
        in.Title = title;
        if (mode == 2)
            in.Panels = in.Panels.subspan(0, 1);
        bool ok = false;
        QImage image = view::RenderView2D(mode, in, size, &ok);
        EXPECT_TRUE(ok) << title;
        return image;
    }
};

TEST_F(Pictures, FiveStoreyWallIn3DAndIn2D)
{
    analysis_test::Project p;
    FiveStoreys(p);
    const QImage scene = Scene(p, false);
    Save(scene, "view-five-storeys-3d.png");
    EXPECT_GT(Drawn(scene), 0.15);

    const QImage front = Drawing(p, 0, "Prospetto Frontale", QSize(1600, 1200));
    Save(front, "view-five-storeys-front.png");
    // The masonry of storey 1 between its windows (x 3.3 m, 1.8 m above its
    // base at 3.6 m), and the first window of storey 1 white.
    const model::Extents e = model::ModelExtents(p.Wall);
    const view::Frame2D f = view::FrameFor(1600, 1200, e.Width, e.Height, 1.0);
    EXPECT_EQ(front.pixelColor(qRound(f.Column(3.3f)), qRound(f.Row(5.4f))), QColor(172, 123, 79));
    EXPECT_EQ(front.pixelColor(qRound(f.Column(1.75f)), qRound(f.Row(5.4f))), Qt::white);
    // The square plate of storey 2's first tie (x 2.5 m, 0.3 m below the
    // storey's top at 10.1 m, 0.2 m wide) is blue under its black X.
    int blue = 0;
    for (int y = qFloor(f.Row(9.9f)); y <= qCeil(f.Row(9.7f)); ++y)
        for (int x = qFloor(f.Column(2.4f)); x <= qCeil(f.Column(2.6f)); ++x)
            blue += front.pixelColor(x, y) == QColor(0, 0, 255);
    EXPECT_GT(blue, 20);

    Save(Drawing(p, 1, "Sezione Laterale"), "view-five-storeys-side.png");
    Save(Drawing(p, 2, "Parete Muraria n° 1"), "view-five-storeys-panel.png");
}

// A wall read from a DXF drawing keeps the drawing's coordinates: its
// storeys start 12 m along, the top one further right. The elevation shows
// it whole, inside the drawing area.
TEST_F(Pictures, WallImportedFromDxfIsDrawnWhole)
{
    analysis_test::Project p;
    FiveStoreys(p);
    for (int i = 0; i < p.Wall.PanelCount; ++i)
        p.Wall.StoreyPanels[static_cast<std::size_t>(i)].CoplanarOffset = i < 3 ? 12.0f : 12.6f;
    const QImage front = Drawing(p, 0, "Prospetto Frontale", QSize(800, 600));
    Save(front, "view-dxf-offsets-front.png");
    int left = front.width(), right = -1, masonry = 0;
    for (int y = 0; y < front.height(); ++y)
        for (int x = 0; x < front.width(); ++x)
            if (front.pixelColor(x, y) == QColor(172, 123, 79)) {
                left = std::min(left, x);
                right = std::max(right, x);
                ++masonry;
            }
    EXPECT_GT(masonry, 20000);
    EXPECT_GE(left, 700 / 15);            // right of the vertical ruler
    EXPECT_LE(right, front.width() - 20); // inside the right margin
    // At a useful size, not a sliver at the end of a ruler from 0.
    EXPECT_GT(right - left, 200);
}

TEST_F(Pictures, OneMechanismOfEachFamily)
{
    analysis_test::Project p;
    FiveStoreys(p);
    analysis::BuildBendingStripList(p.Wall);
    for (auto &s : p.Wall.BendingStrips)
        s.WedgeHeight = s.Height / 2;
    struct Family {
        const char *Name;
        std::int16_t Kind, First, Last;
        float Hinge, Second;
    };
    const Family families[] = {
        {"overturning", analysis::MechOverturningMultiple, 3, 4, 0, 0},
        {"gable-overturning", analysis::MechOverturningSingle, 5, 5, 0, 0},
        {"vertical-bending", analysis::MechVerticalBendingMultiple, 2, 3, 4.0f, 0},
        {"vertical-bending-gable", analysis::MechVerticalBendingUnderGable, 4, 4, 1.5f, 0},
        {"horizontal-bending", analysis::MechHorizontalBending, 1, 1, 4.0f, 5.0f},
    };
    for (const Family &fam : families) {
        analysis::MechResult &m = p.State.AppendMechResult();
        m.Kind = fam.Kind;
        m.FirstPanel = fam.First;
        m.LastPanel = fam.Last;
        m.HingePosition = fam.Hinge;
        m.SecondBlockSize = fam.Second;
        m.Name = fam.Name;
    }
    // Strip 1 is the bottom storey's middle strip, 9 m long.
    ASSERT_GT(p.Wall.StripCount, 1);
    for (int k = 0; k < p.State.MechCount; ++k) {
        const QImage image = Scene(p, true, k);
        Save(image, std::string("view-mechanism-") + families[k].Name + ".png");
        EXPECT_GT(Drawn(image), 0.1) << families[k].Name;
    }
}

TEST_F(Pictures, StartUpWallInTheMainWindow)
{
    QTemporaryDir dir;
    model::ScriptedDialogs dialogs;
    ui::MainFormOptions o;
    o.ShowSplash = false;
    o.ShowProgress = false;
    o.SettingsFile = dir.filePath("settings.ini");
    o.ConfigFolder = dir.filePath("config");
    o.ProgramFolder = QStringLiteral(VELTORA_BIN_DIR);
    o.Dialogs = &dialogs;
    ui::MainForm form(o);
    form.show();
    QApplication::processEvents();
    const QImage scene = form.picture()->grabFramebuffer();
    Save(scene, "view-startup-3d.png");
    EXPECT_GT(Drawn(scene), 0.05);
    form.ExecuteCommand(ui::CmdFrontView);
    ASSERT_TRUE(form.picture()->ShowsDrawing());
    Save(form.picture()->Drawing(), "view-startup-front.png");
    EXPECT_EQ(form.picture()->Drawing().size(), form.picture()->size());
    form.ExecuteCommand(ui::CmdSideSection);
    Save(form.picture()->Drawing(), "view-startup-side.png");
    int mode = 0;
    const view::Drawing2DInput single = ui::Drawing2DInputOf(form.state(), 3, mode);
    EXPECT_EQ(mode, 2);
    Save(view::RenderView2D(mode, single, QSize(600, 450)), "view-startup-panel.png");
    form.ExecuteCommand(ui::CmdView3d);
    EXPECT_FALSE(form.picture()->ShowsDrawing());
    EXPECT_TRUE(dialogs.Messages.empty());

    // Saving: the 3-D view, then the single-panel view being edited (view
    // mode 3), each as a BMP of the picture's size; a file that cannot be
    // written is told with its name.
    const QString scenePath = dir.filePath("scene.bmp"), panelPath = dir.filePath("panel.bmp");
    dialogs.FileAnswers.push_back(scenePath.toStdString());
    form.ExecuteCommand(ui::CmdSaveImage);
    QImage saved(scenePath);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), form.picture()->size());
    EXPECT_GT(Drawn(saved), 0.05);
    form.state().Session.ViewMode = 3;
    form.ExecuteCommand(ui::CmdUpperWall); // redraws by the view mode
    ASSERT_TRUE(form.picture()->ShowsDrawing());
    dialogs.FileAnswers.push_back(panelPath.toStdString());
    form.ExecuteCommand(ui::CmdSaveImage);
    QImage panel(panelPath);
    ASSERT_FALSE(panel.isNull());
    EXPECT_EQ(panel.size(), form.picture()->size());
    EXPECT_EQ(panel.pixelColor(2, 2), Qt::white);
    EXPECT_TRUE(dialogs.Messages.empty());
    const std::string missing = dir.filePath("no-such-folder/view.bmp").toStdString();
    dialogs.FileAnswers.push_back(missing);
    form.ExecuteCommand(ui::CmdSaveImage);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_NE(dialogs.Messages[0].Text.find("view.bmp"), std::string::npos);
    EXPECT_TRUE(form.isVisible());
}

} // namespace
