// The unit row of the DXF layer window: it follows the proposal for the
// walls ticked so far until the user chooses a unit, and then keeps it.

#include "dxf/gui/DxfLayerDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

namespace
{

dxf::DxfPolyline Rectangle(const char *layer, double y0, double y1)
{
    dxf::DxfPolyline p;
    p.Layer = layer;
    p.Vertices = {{0, y0}, {8, y0}, {8, y1}, {0, y1}};
    p.VertexCount = 4;
    return p;
}

// Storeys drawn in metres on MURI under a header that says millimetres,
// and a dimension line on QUOTE with no height: judged on every polyline
// the header's unit stands, judged on the walls metres are proposed.
TEST(DxfLayerDialog, TheUnitFollowsTheWallsTickedUntilTheUserChoosesOne)
{
    dxf::DxfDrawing drawing;
    drawing.Units = 4;
    drawing.LayerNames = {"MURI", "QUOTE"};
    drawing.Polylines = {Rectangle("MURI", 0, 3.2), Rectangle("MURI", 3.2, 6.2),
                         Rectangle("QUOTE", -1, -1)};
    dxf::DxfLayerDialog d(drawing, "ENG");
    QListWidgetItem *muri = d.wallList()->item(0);

    EXPECT_EQ(d.unit(), dxf::DxfUnit::Millimetres);
    EXPECT_EQ(d.unitNote()->text(), "The file names millimetres ($INSUNITS 4).");
    muri->setCheckState(Qt::Checked);
    EXPECT_EQ(d.unit(), dxf::DxfUnit::Metres);
    EXPECT_EQ(d.unitBox()->currentText(), "m (as drawn)");
    EXPECT_TRUE(d.unitNote()->text().contains("but in millimetres the storeys would be"))
        << d.unitNote()->text().toStdString();
    muri->setCheckState(Qt::Unchecked);
    EXPECT_EQ(d.unit(), dxf::DxfUnit::Millimetres);

    // Chosen by the user: ticks no longer move it, the line still follows.
    d.unitBox()->setCurrentIndex(d.unitBox()->findText("cm"));
    muri->setCheckState(Qt::Checked);
    EXPECT_EQ(d.unit(), dxf::DxfUnit::Centimetres);
    EXPECT_TRUE(d.unitNote()->text().contains("metres are proposed"));
    muri->setCheckState(Qt::Unchecked);
    EXPECT_EQ(d.unit(), dxf::DxfUnit::Centimetres);
}

// Decimetres, inches and feet are offered, and the header's unit
// preselected, only for a drawing that names them; its own unit can always
// be chosen.
TEST(DxfLayerDialog, TheHeadersOwnUnitIsAlwaysOffered)
{
    dxf::DxfDrawing drawing;
    drawing.LayerNames = {"MURI"};
    drawing.Polylines = {Rectangle("MURI", 0, 32)};
    const struct {
        int Units;
        QStringList Entries;
        dxf::DxfUnit Preselected;
    } cases[] = {
        {14, {"m (come disegnato)", "cm", "mm", "dm"}, dxf::DxfUnit::Decimetres},
        {6, {"m (come disegnato)", "cm", "mm"}, dxf::DxfUnit::Metres},
        {2, {"m (come disegnato)", "cm", "mm", "in", "ft"}, dxf::DxfUnit::Feet},
        {21,
         {"m (come disegnato)", "cm", "mm", "in", "ft (topografico USA)"},
         dxf::DxfUnit::SurveyFeet},
    };
    for (const auto &c : cases) {
        drawing.Units = c.Units;
        dxf::DxfLayerDialog d(drawing, "ITA");
        QStringList entries;
        for (int i = 0; i < d.unitBox()->count(); ++i)
            entries << d.unitBox()->itemText(i);
        EXPECT_EQ(entries, c.Entries) << c.Units;
        EXPECT_EQ(d.unit(), c.Preselected) << c.Units;
    }
}

} // namespace
