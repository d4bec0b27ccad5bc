#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace orvex::shell {

class DocumentContext;

// One soil layer of the elevation view: its depth range below the ground
// surface (ft or m) and the text written at its top.
struct ElevationLayer {
  double top = 0;
  double bottom = 0;
  int soil_type = 0;
  QString label;
};

// The picture of the elevation view without a surface to draw on: the pile
// outline and the soil layers in world coordinates (x across the pile axis,
// y the depth below the ground surface, positive downward, both in the
// project's length unit), and the mapping of the world onto a window of a
// given size with equal scales in both directions. The screen and the
// printer draw the same geometry, each fitted to its own size.
class ElevationGeometry {
 public:
  // Builds the outline and the layers from the document: from the pile
  // alone when there are no layers.
  void Build(DocumentContext& context);

  // The pile outline: top left, top right, bottom right, bottom left. The
  // bottom is narrowed on each side by the taper over the total length, at
  // most to a point.
  const std::array<QPointF, 4>& Outline() const { return outline_; }
  const std::vector<ElevationLayer>& Layers() const { return layers_; }
  // The world window: the outline and the layers with 5 % added beyond each
  // limit (x from left to right, y from top to bottom).
  double WorldLeft() const { return world_left_; }
  double WorldRight() const { return world_right_; }
  double WorldTop() const { return world_top_; }
  double WorldBottom() const { return world_bottom_; }

  // Fits the world window to a window of `size` pixels (widening it across
  // or lengthening it downward) so that one world unit has the same length
  // in both directions. A window without area, or a world without extent,
  // leaves the view unusable: nothing is drawn and no depth is read.
  void FitTo(QSizeF size);
  bool Usable() const { return usable_; }
  // The fitted window in world coordinates.
  QRectF View() const { return QRectF(QPointF(view_left_, view_top_), QPointF(view_right_, view_bottom_)); }
  // A world point in pixels of the fitted window, rounded; a screen point
  // back in world units.
  QPointF ToScreen(QPointF world) const;
  double DepthAt(double screen_y) const;
  // The caption that reads out the depth under the mouse, "  Depth: 12.3";
  // none while the view is unusable.
  std::optional<QString> Readout(QPointF screen) const;

  // "depth= 0 - 30; Sand" (depths in the general format).
  static QString LayerLabel(double top, double bottom, int soil_type);

 private:
  std::array<QPointF, 4> outline_{};
  std::vector<ElevationLayer> layers_;
  double world_left_ = 0;
  double world_right_ = 0;
  double world_top_ = 0;
  double world_bottom_ = 0;
  double view_left_ = 0;
  double view_right_ = 0;
  double view_top_ = 0;
  double view_bottom_ = 0;
  QSizeF size_;
  bool usable_ = false;
};

}  // namespace orvex::shell
