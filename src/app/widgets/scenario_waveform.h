#pragma once
// Where the waveform of a scenario row is drawn over its duration cells: a
// pulse train that starts at the row's level and changes level at every
// step, and for a cyclic row a return line from the end of the train back to
// its start, with an arrow head at the start while the start is on screen.
// Pure geometry, so the picture can be checked without painting.

#include <QLineF>
#include <QPointF>
#include <QRectF>

#include <optional>
#include <vector>

#include "config/scenario_grid_rules.h"

namespace krx {

struct WaveformGeometry {
    std::vector<QPointF> train;        // the pulse train, as one polyline
    std::optional<QLineF> returnLine;  // cyclic rows only, right to left
    bool returnArrow = false;          // an arrow head at the return line's end
};

// `cells` are the rectangles of the duration cells on screen, first step
// first; `startVisible` tells whether the first duration cell is on screen.
// The return line is always there for a cyclic row (scrolled, it runs out of
// view to the left); only its arrow head needs the start on screen.
WaveformGeometry ComputeWaveform(const ScenarioWaveform& waveform, const std::vector<QRectF>& cells,
                                 bool startVisible);

}  // namespace krx
