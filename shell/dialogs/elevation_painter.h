#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class QPainter;

namespace orvex::shell {

class ElevationGeometry;

namespace gui {

// How the elevation view is drawn on one surface: its colours, the font of
// the layer labels and the size of a screen pixel in the surface's pixels
// (1 on the screen, the printer's resolution over the screen's on paper).
struct ElevationStyle {
  QColor background = Qt::white;
  QColor ink = Qt::black;
  QFont label_font;
  double pixel = 1.0;
};

// Draws the soil layers, their labels, the ground surface and the pile of
// `geometry` into `area` of a surface: the one routine for the screen and
// the printer. The geometry is fitted to the area's size here; an area in
// which the picture cannot be fitted is only filled.
void PaintElevation(QPainter& painter, const QRect& area, ElevationGeometry geometry, const ElevationStyle& style);

}  // namespace gui
}  // namespace orvex::shell
