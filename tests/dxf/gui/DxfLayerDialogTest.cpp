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

// Decimetres are offered, and preselected, only for a drawing that names
// them; its own unit can always be chosen.
TEST(DxfLayerDialog, TheHeadersOwnUnitIsAlwaysOffered)
{
    dxf::DxfDrawing drawing;
    drawing.LayerNames = {"MURI"};
    drawing.Polylines = {Rectangle("MURI", 0, 32)};
    for (const int units : {14, 6}) {
        drawing.Units = units;
        dxf::DxfLayerDialog d(drawing, "ITA");
        QStringList entries;
        for (int i = 0; i < d.unitBox()->count(); ++i)
            entries << d.unitBox()->itemText(i);
        const QStringList expected = units == 14
                                         ? QStringList{"m (come disegnato)", "cm", "mm", "dm"}
                                         : QStringList{"m (come disegnato)", "cm", "mm"};
        EXPECT_EQ(entries, expected) << units;
        EXPECT_EQ(d.unit(), units == 14 ? dxf::DxfUnit::Decimetres : dxf::DxfUnit::Metres);
    }
}

} // namespace
