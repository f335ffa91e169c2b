#pragma once
// Where the texts of a drawn chart went (model::ChartTextLog), checked with
// the font's metrics: each label of a marked point lies inside the picture
// and covers no other text of the chart, be it a title, an axis title, a
// tick label, a legend entry or another label.

#include "model/gui/ChartCanvas.h"

#include <gtest/gtest.h>

#include <QRectF>
#include <QSize>

#include <string>
#include <vector>

namespace testsupport
{

inline void ExpectMarkerLabelsClear(const std::string &name,
                                    const std::vector<model::ChartTextItem> &items, QSize picture)
{
    const QRectF whole(QPointF(0, 0), QSizeF(picture));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const model::ChartTextItem &a = items[i];
        if (a.Role != model::ChartTextRole::Marker || a.Text.trimmed().isEmpty())
            continue;
        EXPECT_TRUE(whole.contains(a.Rect))
            << name << ": \"" << a.Text.toStdString() << "\" leaves the picture";
        for (std::size_t j = 0; j < items.size(); ++j)
            if (j != i && !items[j].Text.trimmed().isEmpty() && a.Rect.intersects(items[j].Rect))
                ADD_FAILURE() << name << ": \"" << a.Text.toStdString() << "\" covers \""
                              << items[j].Text.toStdString() << "\"";
    }
}

// The legend box of a chart lies inside the picture, covers no bar and no
// text but its own entries. Returns its rectangle (empty when none was drawn).
inline QRectF ExpectLegendCoversNothing(const std::string &name, const model::ChartTextLog &log,
                                        QSize picture)
{
    QRectF legend;
    for (const model::ChartBoxItem &b : log.Boxes)
        if (b.Role == model::ChartBoxRole::Legend)
            legend = b.Rect;
    EXPECT_FALSE(legend.isEmpty()) << name << ": no legend";
    EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(picture)).contains(legend))
        << name << ": the legend leaves the picture";
    for (const model::ChartBoxItem &b : log.Boxes)
        if (b.Role == model::ChartBoxRole::Bar) {
            EXPECT_FALSE(legend.intersects(b.Rect)) << name << ": the legend covers a bar";
        }
    for (const model::ChartTextItem &t : log.Items)
        if (t.Role != model::ChartTextRole::Legend) {
            EXPECT_FALSE(legend.intersects(t.Rect))
                << name << ": the legend covers \"" << t.Text.toStdString() << "\"";
        }
    return legend;
}

} // namespace testsupport
