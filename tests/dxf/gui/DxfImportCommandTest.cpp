// The DXF import driven from the main window's command 1005: the layer
// dialog marks the wall and opening layers, the facade replaces the model,
// is analysed and saved as a project; refused files, a cancelled dialog and
// a cancelled question leave the model as it was.

#include "dxf/gui/DxfLayerDialog.h"
#include "support/HeadlessMainForm.h"
#include "support/SeismicInput.h"
#include "support/TestPictures.h"
#include "ui/gui/MainForm.h"

#include "model/Format.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <fstream>
#include <functional>
#include <iterator>

namespace
{

std::string Drawing(const char *name)
{
    return std::string(VELTORA_TEST_DIR) + "/dxf/data/" + name;
}

struct DxfImportCommand : ::testing::Test {
    QTemporaryDir dir;
    model::ScriptedDialogs dialogs;

    ui::MainFormOptions Options(const char *language = "ITA")
    {
        return testsupport::HeadlessOptions(dir, dialogs, language);
    }

    // Runs the import; `act` answers the layer dialog (none: no dialog is
    // expected). Returns whether the dialog was shown.
    static bool Import(ui::MainForm &form, const std::function<void(dxf::DxfLayerDialog &)> &act)
    {
        bool shown = false;
        QTimer::singleShot(0, [&]() {
            if (auto *d = qobject_cast<dxf::DxfLayerDialog *>(QApplication::activeModalWidget())) {
                shown = true;
                if (act)
                    act(*d);
                if (d->isVisible())
                    d->reject();
            }
        });
        form.ExecuteCommand(ui::CmdImportDxf);
        // Without a modal dialog the timer is still due: it runs here, while
        // what it refers to exists.
        QApplication::processEvents();
        return shown;
    }

    // Imports a drawing into a new model, answering No to saving the model
    // first and Yes to resetting the archives.
    bool ImportNew(ui::MainForm &form, const char *drawing,
                   const std::function<void(dxf::DxfLayerDialog &)> &act)
    {
        dialogs.FileAnswers = {Drawing(drawing)};
        dialogs.Answers = {model::MsgAnswer::No, model::MsgAnswer::Yes};
        return Import(form, act);
    }

    // The layer window as it stands, for a person to look at.
    static void SavePicture(dxf::DxfLayerDialog &d, const std::string &name)
    {
        QApplication::processEvents();
        d.grab().save(QString::fromStdString(testsupport::PicturePath(name)));
    }

    // Ticks the walls on MURI and the openings on APERTURE, as the user does.
    static void MarkFacade(dxf::DxfLayerDialog &d)
    {
        for (int i = 0; i < d.wallList()->count(); ++i) {
            if (d.wallList()->item(i)->text() == "MURI")
                d.wallList()->item(i)->setCheckState(Qt::Checked);
            if (d.wallList()->item(i)->text() == "APERTURE") {
                // Ticked as a wall first: it must be unticked there before
                // the opening list takes it.
                d.wallList()->item(i)->setCheckState(Qt::Checked);
                d.openingList()->item(i)->setCheckState(Qt::Checked);
                EXPECT_EQ(d.marks()[static_cast<std::size_t>(i)], dxf::LayerWalls);
                d.wallList()->item(i)->setCheckState(Qt::Unchecked);
                d.openingList()->item(i)->setCheckState(Qt::Checked);
                EXPECT_EQ(d.wallList()->item(i)->checkState(), Qt::Unchecked);
            }
        }
    }
};

TEST_F(DxfImportCommand, FacadeImportsAnalysesAndSaves)
{
    const std::string project = dir.filePath("facciata.qvx").toStdString();
    for (const char *language : {"ITA", "ENG"}) {
        ui::MainForm form(Options(language));
        form.show();
        ASSERT_EQ(form.state().Wall.PanelCount, 1); // the start-up wall
        dialogs.FileAnswers = {Drawing("facade_R2018.dxf")};
        // Save the start-up wall first? No. Reset the archives? Yes.
        dialogs.Answers = {model::MsgAnswer::No, model::MsgAnswer::Yes};
        dialogs.Messages.clear();
        const bool shown = Import(form, [&](dxf::DxfLayerDialog &d) {
            EXPECT_EQ(d.unit(), dxf::DxfUnit::Metres); // drawn in metres and says so
            MarkFacade(d);
            QApplication::processEvents();
            EXPECT_FALSE(QFontInfo(d.wallList()->font()).family().isEmpty());
            d.grab().save(QString::fromStdString(
                testsupport::PicturePath(std::string("dxf-layers-") + language + ".png")));
            d.okButton()->click();
        });
        ASSERT_TRUE(shown);
        ASSERT_EQ(dialogs.Messages.size(), 2u);
        EXPECT_EQ(dialogs.Messages[1].Text, "Resettare gli archivi presenti?");
        EXPECT_EQ(dialogs.Messages[1].Title, "Question");
        const model::WallModel &wall = form.state().Wall;
        ASSERT_EQ(wall.PanelCount, 3);
        EXPECT_EQ(wall.StoreyPanels[0].OpeningCount, 2);
        EXPECT_EQ(wall.StoreyPanels[2].OpeningCount, 1);
        EXPECT_NEAR(wall.StoreyPanels[2].BaseZ, 6.2f, 1e-5);

        testsupport::ConfirmSeismicInput(form.state());
        dialogs.Messages.clear();
        form.ExecuteCommand(ui::CmdRunAnalysis);
        EXPECT_EQ(form.state().Analysis.AnalysisDone, -1);
        EXPECT_GT(form.state().Analysis.MechCount, 0);
        dialogs.FileAnswers = {project};
        form.ExecuteCommand(ui::CmdSaveAs);
    }
    ui::MainForm reopened(Options());
    dialogs.FileAnswers = {project};
    dialogs.Answers = {model::MsgAnswer::No}; // the start-up wall is not saved
    reopened.ExecuteCommand(ui::CmdOpen);
    EXPECT_EQ(reopened.state().Wall.PanelCount, 3);
    EXPECT_EQ(reopened.state().Wall.StoreyPanels[1].Openings[0].Name, "Apertura n° 3");
}

TEST_F(DxfImportCommand, NothingChangesWhenTheImportStopsShort)
{
    ui::MainForm form(Options("ENG"));
    const model::WallModel before = form.state().Wall;
    const std::int16_t openingTypes = form.state().Archives.OpeningArchiveCount;
    auto unchanged = [&](const char *what) {
        EXPECT_EQ(form.state().Wall.PanelCount, before.PanelCount) << what;
        EXPECT_FLOAT_EQ(form.state().Wall.StoreyPanels[0].Width, before.StoreyPanels[0].Width)
            << what;
        EXPECT_EQ(form.state().Archives.OpeningArchiveCount, openingTypes) << what;
    };

    // A refused file: told why, no layer dialog.
    for (const char *file : {"binary.dxf", "polylines_3d.dxf"}) {
        dialogs.Messages.clear();
        dialogs.FileAnswers = {Drawing(file)};
        EXPECT_FALSE(Import(form, nullptr)) << file;
        ASSERT_EQ(dialogs.Messages.size(), 1u) << file;
        EXPECT_EQ(dialogs.Messages[0].Icon, model::MsgIcon::Critical);
        unchanged(file);
    }
    // The file dialog cancelled.
    dialogs.Messages.clear();
    EXPECT_FALSE(Import(form, nullptr));
    EXPECT_TRUE(dialogs.Messages.empty());
    unchanged("file dialog cancelled");
    // The layer dialog cancelled.
    dialogs.FileAnswers = {Drawing("facade_R2000.dxf")};
    EXPECT_TRUE(Import(form, [](dxf::DxfLayerDialog &d) {
        MarkFacade(d);
        d.cancelButton()->click();
    }));
    unchanged("layer dialog cancelled");
    // No wall layer marked.
    dialogs.Messages.clear();
    dialogs.FileAnswers = {Drawing("facade_R2000.dxf")};
    EXPECT_TRUE(Import(form, [](dxf::DxfLayerDialog &d) { d.okButton()->click(); }));
    EXPECT_EQ(dialogs.Messages.size(), 1u);
    unchanged("no wall layer");
    // Cancel at the question whether to save the model first.
    dialogs.Messages.clear();
    dialogs.FileAnswers = {Drawing("facade_R2000.dxf")};
    dialogs.Answers = {model::MsgAnswer::Cancel};
    EXPECT_TRUE(Import(form, [](dxf::DxfLayerDialog &d) {
        MarkFacade(d);
        d.okButton()->click();
    }));
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Buttons, model::MsgButtons::YesNoCancel);
    unchanged("save question cancelled");
}

// The R12 facade holds a 3-D polyline on MURI beside its storeys: the
// import says, in the user's language, how many it passed over, and builds
// the storeys.
TEST_F(DxfImportCommand, ThreeDPolylinesPassedOverAreCounted)
{
    for (const char *language : {"ITA", "ENG"}) {
        ui::MainForm form(Options(language));
        dialogs.FileAnswers = {Drawing("facade_R12.dxf")};
        // The message, save the start-up wall first? No, reset? Yes.
        dialogs.Answers = {model::MsgAnswer::Ok, model::MsgAnswer::No, model::MsgAnswer::Yes};
        dialogs.Messages.clear();
        ASSERT_TRUE(Import(form, [](dxf::DxfLayerDialog &d) {
            MarkFacade(d);
            d.okButton()->click();
        }));
        ASSERT_FALSE(dialogs.Messages.empty());
        EXPECT_EQ(dialogs.Messages[0].Icon, model::MsgIcon::Warning);
        EXPECT_EQ(dialogs.Messages[0].Text,
                  std::string(language) == "ENG"
                      ? "1 polyline of the drawing is a 3-D polyline or a mesh, which is not "
                        "read: walls and openings must be drawn as 2-D polylines."
                      : "1 polilinea del disegno è una polilinea 3D o una mesh, che non viene "
                        "letta: pareti ed aperture devono essere disegnate come polilinee 2D.");
        EXPECT_EQ(form.state().Wall.PanelCount, 3);
    }
}

std::string ReadAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// An import into an open project makes a new project: the question before
// it says the model will be replaced, the title names no file, and the next
// Save asks for a name, so the previous project file is never overwritten.
TEST_F(DxfImportCommand, AnImportedDrawingIsANewProjectAndTheOldFileStays)
{
    ui::MainForm form(Options("ENG"));
    form.show();
    const std::string previous = dir.filePath("previous.qvx").toStdString();
    dialogs.FileAnswers = {previous};
    form.ExecuteCommand(ui::CmdSaveAs);
    const std::string before = ReadAll(previous);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(form.windowTitle(), "Veltora previous.qvx");

    dialogs.FileAnswers = {Drawing("facade_R2018.dxf")};
    dialogs.Answers = {model::MsgAnswer::No, model::MsgAnswer::Yes};
    dialogs.Messages.clear();
    ASSERT_TRUE(Import(form, [](dxf::DxfLayerDialog &d) {
        MarkFacade(d);
        d.okButton()->click();
    }));
    ASSERT_EQ(form.state().Wall.PanelCount, 3);
    ASSERT_EQ(dialogs.Messages.size(), 2u);
    EXPECT_EQ(dialogs.Messages[0].Title, "Import from DXF");
    EXPECT_NE(dialogs.Messages[0].Text.find("The current model will be replaced"),
              std::string::npos)
        << dialogs.Messages[0].Text;
    EXPECT_EQ(form.windowTitle(), "Veltora ");
    EXPECT_EQ(form.state().Session.CurrentProjectPath, "");

    // Save asks for a name; cancelled, nothing is written anywhere.
    dialogs.FileAnswers.clear();
    dialogs.FileTitles.clear();
    form.ExecuteCommand(ui::CmdSave);
    EXPECT_EQ(dialogs.FileTitles.size(), 1u);
    EXPECT_EQ(ReadAll(previous), before);
    EXPECT_EQ(form.windowTitle(), "Veltora ");
}

// Drawings made to break the import: each gets its message, and none
// changes the model.
TEST_F(DxfImportCommand, DrawingsNoProjectCanHoldAreRefusedWithTheirMessage)
{
    ui::MainForm form(Options("ENG"));
    const model::WallModel before = form.state().Wall;
    const std::string unpacked = VELTORA_UNPACKED_DXF_DIR;
    const struct {
        std::string Path;
        bool LayerDialog; // refused after the walls were chosen
        const char *MessagePart;
    } cases[] = {
        {unpacked + "/long_polyline.dxf", false, "with 40002 vertices, more than 32767"},
        // Too large in any unit: refused once the unit is chosen.
        {Drawing("huge_coordinates.dxf"), true, "with X = -3e+38 m"},
        {unpacked + "/many_walls.dxf", true,
         "The layers marked as walls hold 40000 polylines; a project holds at most 500 walls"},
    };
    for (const auto &c : cases) {
        dialogs.Messages.clear();
        dialogs.FileAnswers = {c.Path};
        const bool shown = Import(form, [](dxf::DxfLayerDialog &d) {
            for (int i = 0; i < d.wallList()->count(); ++i)
                if (d.wallList()->item(i)->text() == "MURI")
                    d.wallList()->item(i)->setCheckState(Qt::Checked);
            d.okButton()->click();
        });
        EXPECT_EQ(shown, c.LayerDialog) << c.Path;
        ASSERT_EQ(dialogs.Messages.size(), 1u) << c.Path;
        EXPECT_EQ(dialogs.Messages[0].Icon, model::MsgIcon::Critical) << c.Path;
        EXPECT_NE(dialogs.Messages[0].Text.find(c.MessagePart), std::string::npos)
            << dialogs.Messages[0].Text;
        EXPECT_EQ(form.state().Wall.PanelCount, before.PanelCount) << c.Path;
        EXPECT_FLOAT_EQ(form.state().Wall.StoreyPanels[0].Width, before.StoreyPanels[0].Width);
    }
}

// "muri" and "MURI" in the layer table are one layer: the dialog lists it
// once, and that one tick imports the walls of both spellings; the polyline
// skipped on a layer with a control character in its name is named without
// that character.
TEST_F(DxfImportCommand, LayersDifferingInCaseAreListedOnceAndFollowTheirTick)
{
    ui::MainForm form(Options("ENG"));
    dialogs.FileAnswers = {Drawing("layer_case.dxf")};
    // The warning about the skipped polyline, save first? No, reset? Yes.
    dialogs.Answers = {model::MsgAnswer::Ok, model::MsgAnswer::No, model::MsgAnswer::Yes};
    QStringList listed;
    ASSERT_TRUE(Import(form, [&](dxf::DxfLayerDialog &d) {
        for (int i = 0; i < d.wallList()->count(); ++i) {
            listed << d.wallList()->item(i)->text();
            if (d.wallList()->item(i)->text().compare("MURI", Qt::CaseInsensitive) == 0)
                d.wallList()->item(i)->setCheckState(Qt::Checked);
        }
        d.okButton()->click();
    }));
    EXPECT_EQ(listed.filter(QRegularExpression("^muri$", QRegularExpression::CaseInsensitiveOption))
                  .size(),
              1);
    EXPECT_EQ(form.state().Wall.PanelCount, 2);
    ASSERT_FALSE(dialogs.Messages.empty());
    const std::string &warning = dialogs.Messages[0].Text;
    EXPECT_NE(warning.find("\"MU?RI\""), std::string::npos) << warning;
    EXPECT_EQ(warning.find('\x07'), std::string::npos);
}

// Ticks as wall layers the entries that name these layers, whatever the
// case of their letters; returns every entry listed.
QStringList TickWalls(dxf::DxfLayerDialog &d, const QStringList &layers)
{
    QStringList listed;
    for (int i = 0; i < d.wallList()->count(); ++i) {
        QListWidgetItem *item = d.wallList()->item(i);
        listed << item->text();
        for (const QString &layer : layers)
            if (item->text().compare(layer, Qt::CaseInsensitive) == 0)
                item->setCheckState(Qt::Checked);
    }
    return listed;
}

// layer_names_R2000.dxf: "Muratura", "MURATURA" and a wall on "muratura"
// make one entry, "Facciàta" and "FACCIÀTA" one, and SOTTOTETTO, which the
// layer table lacks, is listed too; its tick imports its wall.
TEST_F(DxfImportCommand, EveryLayerOfAPolylineIsListedOnceWhateverItsCase)
{
    for (const char *language : {"ITA", "ENG"}) {
        ui::MainForm form(Options(language));
        form.show();
        QStringList listed;
        ASSERT_TRUE(ImportNew(form, "layer_names_R2000.dxf", [&](dxf::DxfLayerDialog &d) {
            listed = TickWalls(d, {"muratura", "sottotetto"});
            SavePicture(d, std::string("dxf-layer-names-") + language + ".png");
            d.okButton()->click();
        }));
        for (const char *layer : {"muratura", "facciàta", "sottotetto"})
            EXPECT_EQ(
                listed
                    .filter(QRegularExpression(QStringLiteral("^%1$").arg(QString::fromUtf8(layer)),
                                               QRegularExpression::CaseInsensitiveOption))
                    .size(),
                1)
                << layer << " in " << listed.join(", ").toStdString();
        const model::WallModel &wall = form.state().Wall;
        ASSERT_EQ(wall.PanelCount, 4); // three walls on muratura, one on SOTTOTETTO
        EXPECT_FLOAT_EQ(wall.StoreyPanels[3].BaseZ, 15.0f);
        EXPECT_FLOAT_EQ(wall.StoreyPanels[3].Height, 2.0f);
    }
}

// The facade surveyed at X 2,400,000 and Y 4,600,000 m, drawn in
// millimetres and saying so: the layer window takes it in millimetres and
// says where that comes from, in the user's language, and the storeys keep
// their heights.
TEST_F(DxfImportCommand, ADrawingInMillimetresSaysSoAndImportsInMetres)
{
    for (const char *language : {"ITA", "ENG"}) {
        ui::MainForm form(Options(language));
        form.show();
        ASSERT_TRUE(ImportNew(form, "placed_grid_mm.dxf", [&](dxf::DxfLayerDialog &d) {
            EXPECT_EQ(d.unit(), dxf::DxfUnit::Millimetres);
            EXPECT_EQ(d.unitBox()->currentText(), "mm");
            EXPECT_TRUE(d.unitNote()->text().contains(std::string(language) == "ENG"
                                                          ? "names millimetres ($INSUNITS 4)"
                                                          : "indica i millimetri ($INSUNITS 4)"))
                << d.unitNote()->text().toStdString();
            TickWalls(d, {"MURATURA"});
            SavePicture(d, std::string("dxf-layers-mm-") + language + ".png");
            d.okButton()->click();
        }));
        const model::WallModel &wall = form.state().Wall;
        ASSERT_EQ(wall.PanelCount, 3);
        const char *heights[] = {"3.200", "3.050", "2.800"};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(model::FormatDot3(wall.StoreyPanels[i].Height), heights[i]) << i;
    }
}

// The small facade drawn in metres under headers that name no unit (0),
// millimetres (4), centimetres (5) and metres (6), in millimetres under 4
// and 0, and in inches under feet (2). The window preselects the header's unit unless it makes the
// storeys implausible and another unit does not, and then says why; each
// drawing imports with storeys 3.2, 3.05 and 2.8 m high.
TEST_F(DxfImportCommand, TheLayerWindowProposesTheUnitTheStoreysBearOut)
{
    const struct {
        const char *File;
        const char *Unit;              // preselected
        const char *English, *Italian; // in the line below it
    } cases[] = {
        {"units_m_0.dxf", "m", "names no unit ($INSUNITS): the drawing is taken as drawn",
         "non indica l'unità di misura ($INSUNITS): il disegno è preso come disegnato"},
        {"units_m_4.dxf", "m", "but in millimetres the storeys would be 0.0028 to 0.0032 m high",
         "ma in millimetri i piani sarebbero alti da 0.0028 a 0.0032 m"},
        {"units_m_5.dxf", "m", "but in centimetres the storeys would be 0.028 to 0.032 m high",
         "ma in centimetri i piani sarebbero alti da 0.028 a 0.032 m"},
        {"units_m_6.dxf", "m", "names metres ($INSUNITS 6).", "indica i metri ($INSUNITS 6)."},
        {"units_mm_4.dxf", "mm", "names millimetres ($INSUNITS 4).",
         "indica i millimetri ($INSUNITS 4)."},
        {"units_mm_0.dxf", "mm", "but in metres the storeys would be 2800 to 3200 m high",
         "ma in metri i piani sarebbero alti da 2800 a 3200 m"},
        {"units_in_2.dxf", "in", "but in feet the storeys would be 33.6 to 38.4 m high",
         "ma in piedi i piani sarebbero alti da 33.6 a 38.4 m"},
    };
    for (const char *language : {"ITA", "ENG"}) {
        const bool english = std::string(language) == "ENG";
        ui::MainForm form(Options(language));
        form.show();
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.File) + " " + language);
            ASSERT_TRUE(ImportNew(form, c.File, [&](dxf::DxfLayerDialog &d) {
                TickWalls(d, {"MURATURA"});
                EXPECT_TRUE(d.unitBox()->currentText().startsWith(QString(c.Unit) + " ") ||
                            d.unitBox()->currentText() == c.Unit)
                    << d.unitBox()->currentText().toStdString();
                EXPECT_TRUE(d.unitNote()->text().contains(
                    QString::fromUtf8(english ? c.English : c.Italian)))
                    << d.unitNote()->text().toStdString();
                const std::string file = c.File;
                if (file == "units_m_4.dxf" || file == "units_mm_0.dxf" || file == "units_in_2.dxf")
                    SavePicture(d,
                                "dxf-" + file.substr(0, file.size() - 4) + "-" + language + ".png");
                d.okButton()->click();
            }));
            const model::WallModel &wall = form.state().Wall;
            ASSERT_EQ(wall.PanelCount, 3);
            const char *heights[] = {"3.200", "3.050", "2.800"};
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(model::FormatDot3(wall.StoreyPanels[i].Height), heights[i]) << i;
        }
    }
}

// The user's unit is the one applied: the facade in millimetres taken in
// centimetres is ten times as high; taken as drawn, in metres, it is 8 km
// wide, and refused with the polylines named.
TEST_F(DxfImportCommand, TheUnitTheUserChoosesIsApplied)
{
    ui::MainForm form(Options("ENG"));
    const auto choose = [](dxf::DxfLayerDialog &d, const QString &unit) {
        TickWalls(d, {"MURATURA"});
        d.unitBox()->setCurrentIndex(d.unitBox()->findText(unit, Qt::MatchStartsWith));
        d.okButton()->click();
    };
    ASSERT_TRUE(ImportNew(form, "units_mm_4.dxf",
                          [&](dxf::DxfLayerDialog &d) { choose(d, QStringLiteral("cm")); }));
    ASSERT_EQ(form.state().Wall.PanelCount, 3);
    EXPECT_EQ(model::FormatDot3(form.state().Wall.StoreyPanels[0].Height), "32.000");
    EXPECT_EQ(model::FormatDot3(form.state().Wall.StoreyPanels[1].Height), "30.500");

    const model::WallModel before = form.state().Wall;
    dialogs.Messages.clear();
    ASSERT_TRUE(ImportNew(form, "units_mm_4.dxf",
                          [&](dxf::DxfLayerDialog &d) { choose(d, QStringLiteral("m (")); }));
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Icon, model::MsgIcon::Critical);
    EXPECT_NE(dialogs.Messages[0].Text.find("\"MURATURA\" 8000 m wide"), std::string::npos)
        << dialogs.Messages[0].Text;
    EXPECT_EQ(model::FormatDot3(form.state().Wall.StoreyPanels[0].Height), "32.000");
    EXPECT_EQ(form.state().Wall.PanelCount, before.PanelCount);
}

} // namespace
