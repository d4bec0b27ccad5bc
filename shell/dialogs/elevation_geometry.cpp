#include "dialogs/elevation_geometry.h"

#include <algorithm>
#include <cmath>

#include "components/grid_table.h"
#include "components/number_text.h"
#include "dialogs/dialog_texts.h"
#include "document/document_context.h"

namespace orvex::shell {

namespace {

// Beyond the picture's extent on every side, as a fraction of each limit.
constexpr double kMargin = 1.05;
// Diameters are in inches (English) or mm (S.I.), lengths in ft or m.
constexpr double kInchesPerFoot = 12.0;
constexpr double kMillimetresPerMetre = 1000.0;
// The pile of a noncircular section is drawn a quarter of its perimeter wide.
constexpr double kPerimeterToWidth = 0.25;
constexpr double kSmallestDiameter = 0.0001;
constexpr double kDegreesToRadians = 3.1416 / 180.0;
// Depths in labels as the program writes numbers in general format.
constexpr int kLabelDigits = 15;

}  // namespace

QString ElevationGeometry::LayerLabel(double top, double bottom, int soil_type) {
  return QStringLiteral("depth= ") + FormatGeneral(top, kLabelDigits) + QStringLiteral(" - ") +
         FormatGeneral(bottom, kLabelDigits) + QStringLiteral("; ") + dialog_texts::SoilTypeName(soil_type);
}

void ElevationGeometry::Build(DocumentContext& context) {
  const TProgramData& data = context.ProjectData();
  const double per_unit = data.UnitSystem == 2 ? kMillimetresPerMetre : kInchesPerFoot;
  const double diameter = static_cast<double>(data.OuterDiameter);
  const double width = diameter < kSmallestDiameter ? static_cast<double>(data.Perimeter) * kPerimeterToWidth / per_unit
                                                     : diameter / per_unit;
  const double length = static_cast<double>(data.TotalLength);
  const double stickup = static_cast<double>(data.StickupLength);
  const double top = -stickup;
  const double bottom = length - stickup;
  const double narrowing = std::tan(static_cast<double>(data.TaperAngle) * kDegreesToRadians) * length;
  // A taper that would take more than the width ends the pile in a point,
  // never in a crossed outline.
  const double bottom_half = std::clamp(width / 2 - narrowing, 0.0, width / 2);
  outline_ = {QPointF(-width / 2, top), QPointF(width / 2, top), QPointF(bottom_half, bottom),
              QPointF(-bottom_half, bottom)};

  layers_.clear();
  TGridTable& soil = context.Tables().D();
  double layer_top = 0;
  for (int row = 0; row < soil.RowCount(); ++row) {
    const double layer_bottom = static_cast<double>(soil.Cells(soil_column::kBottomDepth, row).Float());
    const int type = soil.Cells(soil_column::kSoilType, row).Int();
    layers_.push_back({layer_top, layer_bottom, type, LayerLabel(layer_top, layer_bottom, type)});
    layer_top = layer_bottom;
  }

  double deepest = bottom;
  if (!layers_.empty()) deepest = std::max(deepest, layers_.back().bottom);
  world_left_ = -width / 2 * kMargin;
  world_right_ = width / 2 * kMargin;
  world_top_ = top * kMargin;
  world_bottom_ = deepest * kMargin;
  if (size_.isValid()) FitTo(size_);
}

void ElevationGeometry::FitTo(QSizeF size) {
  size_ = size;
  view_left_ = world_left_;
  view_right_ = world_right_;
  view_top_ = world_top_;
  view_bottom_ = world_bottom_;
  const double ratio = (size.width() / size.height()) / ((world_right_ - world_left_) / (world_bottom_ - world_top_));
  usable_ = std::isfinite(ratio) && ratio > 0 && size.width() >= 1 && size.height() >= 1;
  if (!usable_) return;
  if (ratio >= 1) {
    view_left_ *= ratio;
    view_right_ *= ratio;
  } else {
    view_top_ /= ratio;
    view_bottom_ /= ratio;
  }
  // A world that lies wholly on one side of an axis cannot be fitted by
  // scaling its limits; nothing sensible can be drawn then.
  usable_ = view_right_ > view_left_ && view_bottom_ > view_top_;
}

QPointF ElevationGeometry::ToScreen(QPointF world) const {
  if (!usable_) return QPointF();
  return QPointF(std::round(size_.width() * (world.x() - view_left_) / (view_right_ - view_left_)),
                 std::round(size_.height() * (world.y() - view_top_) / (view_bottom_ - view_top_)));
}

double ElevationGeometry::DepthAt(double screen_y) const {
  if (!usable_) return 0;
  return view_top_ + screen_y / size_.height() * (view_bottom_ - view_top_);
}

std::optional<QString> ElevationGeometry::Readout(QPointF screen) const {
  if (!usable_) return std::nullopt;
  return dialog_texts::DepthReadout(QString::number(DepthAt(screen.y()), 'f', 1));
}

}  // namespace orvex::shell
