#pragma once
// Line chart of up to three spectra with axes, grid, labels, title and
// legend: the design spectra of SLV and SLD (RslMode 5) or a local seismic
// response with its fit and the code spectrum (RslMode 0 SLV, 1 SLD).
//
// The chart is laid out in the picture's logical units, twips (1/1440 in):
// the design-spectrum picture of the Italian-code window is 10215 x 3855.

#include "seismic/SeismicRecords.h"

#include <QImage>
#include <QPainter>
#include <QSizeF>

#include <cstdint>
#include <span>
#include <string>

namespace seismic
{

struct SpectrumPlotData {
    // Curve k: periods [s] and values [g]; curve 3 is drawn only outside
    // RslMode 5 (from its point 1), but always counts for the scales.
    std::span<const float> Periods1, Values1;
    std::span<const float> Periods2, Values2;
    std::span<const float> Periods3, Values3;
    float Margin = 600.0f;             // twips around the plot
    bool Labels = true;                // numbers on the axes
    int DrawStyle = 0;                 // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot
    std::int16_t RslMode = 5;          // 5 design spectra, 0 local response SLV, 1 SLD
    std::string CodeEdition = "NTC18"; // in the design-spectra title
    char DecimalSeparator = '.';       // the user's, for the axis numbers
};

// The design spectra of SLD and SLV (RslMode 5) as the Italian-code windows
// draw them, from the curves of `state` (BuildSpectrumPoints).
SpectrumPlotData DesignSpectraPlot(const SeismicState &state, const std::string &codeEdition,
                                   char decimalSeparator);

// Draws the chart on `painter` over a picture of logicalSize twips whose
// device size is deviceSize pixels (the painter's device).
void DrawSpectra(QPainter &painter, QSizeF logicalSize, QSize deviceSize,
                 const SpectrumPlotData &data);

// The chart as an image, twipsPerPixel twips to a pixel (15 at 96 dpi).
QImage RenderSpectra(const SpectrumPlotData &data, QSizeF logicalSize = QSizeF(10215, 3855),
                     double twipsPerPixel = 15.0);

} // namespace seismic
