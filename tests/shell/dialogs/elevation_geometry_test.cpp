#include "dialogs/elevation_geometry.h"

#include <cmath>

#include "document_test_support.h"

namespace orvex::shell {
namespace {

// Positions are exact in binary or computed from few operations; 1e-9 ft
// leaves room for the rounding of tan and the 5 % margins.
constexpr double kTolerance = 1e-9;

void ExpectPoint(QPointF actual, double x, double y) {
  EXPECT_NEAR(actual.x(), x, kTolerance);
  EXPECT_NEAR(actual.y(), y, kTolerance);
}

// A 24 in pipe, 80 ft long with 5 ft stick-up, in sand to 30 ft and clay
// to 100 ft.
void SetExample(DocumentContext& context) {
  TProgramData& data = context.ProjectData();
  data.OuterDiameter = 24;
  data.TotalLength = 80;
  data.StickupLength = 5;
  test::SetLayers(context, {{kSand, 30}, {kClay, 100}});
}

TEST(ElevationGeometry, ThePileStandsItsStickupAboveTheGround) {
  DocumentContext context;
  SetExample(context);
  ElevationGeometry geometry;
  geometry.Build(context);
  // 24 in is 2 ft wide; the head at -5 ft, the tip at 80 - 5 = 75 ft.
  ExpectPoint(geometry.Outline()[0], -1, -5);
  ExpectPoint(geometry.Outline()[1], 1, -5);
  ExpectPoint(geometry.Outline()[2], 1, 75);
  ExpectPoint(geometry.Outline()[3], -1, 75);
  // 5 % beyond the outline across, the head and the last layer's bottom.
  EXPECT_NEAR(geometry.WorldLeft(), -1.05, kTolerance);
  EXPECT_NEAR(geometry.WorldRight(), 1.05, kTolerance);
  EXPECT_NEAR(geometry.WorldTop(), -5.25, kTolerance);
  EXPECT_NEAR(geometry.WorldBottom(), 105, kTolerance);
  ASSERT_EQ(geometry.Layers().size(), 2u);
  EXPECT_EQ(geometry.Layers()[0].label, "depth= 0 - 30; Sand");
  EXPECT_EQ(geometry.Layers()[1].label, "depth= 30 - 100; Clay");
  EXPECT_EQ(geometry.Layers()[1].top, 30);
}

TEST(ElevationGeometry, APileLongerThanTheProfileExtendsThePicture) {
  DocumentContext context;
  SetExample(context);
  context.ProjectData().TotalLength = 125;
  ElevationGeometry geometry;
  geometry.Build(context);
  EXPECT_NEAR(geometry.WorldBottom(), 120 * 1.05, kTolerance);
}

TEST(ElevationGeometry, WidthComesFromTheDiameterOrAQuarterOfThePerimeter) {
  struct Case {
    int units;
    long double diameter, perimeter;
    double half_width;
  };
  const Case cases[] = {{1, 24, 0, 1},       // 24 in = 2 ft
                        {1, 0, 48, 0.5},     // 48 in / 4 = 12 in = 1 ft
                        {2, 600, 0, 0.3},    // 600 mm = 0.6 m
                        {2, 0, 2000, 0.25}}; // 2000 mm / 4 = 0.5 m
  for (const Case& c : cases) {
    DocumentContext context;
    TProgramData& data = context.ProjectData();
    data.UnitSystem = c.units;
    data.OuterDiameter = c.diameter;
    data.Perimeter = c.perimeter;
    data.TotalLength = 20;
    ElevationGeometry geometry;
    geometry.Build(context);
    EXPECT_NEAR(geometry.Outline()[1].x(), c.half_width, kTolerance);
    EXPECT_NEAR(geometry.Outline()[2].x(), c.half_width, kTolerance);
  }
}

TEST(ElevationGeometry, TheTaperNarrowsTheTipAtMostToAPoint) {
  // tan(0.5 x 3.1416 / 180) x 80 ft = 0.698151 ft off each side of the
  // 1 ft half width; at 1 degree the 1.3963 ft would cross the outline.
  const struct {
    long double angle;
    double tip_half_width;
  } cases[] = {{0, 1}, {0.5L, 0.301848944079364}, {1, 0}, {30, 0}};
  for (const auto& c : cases) {
    DocumentContext context;
    SetExample(context);
    context.ProjectData().TaperAngle = c.angle;
    ElevationGeometry geometry;
    geometry.Build(context);
    EXPECT_NEAR(geometry.Outline()[2].x(), c.tip_half_width, kTolerance) << static_cast<double>(c.angle);
    EXPECT_NEAR(geometry.Outline()[3].x(), -c.tip_half_width, kTolerance);
    EXPECT_NEAR(geometry.Outline()[1].x(), 1, kTolerance) << "the head keeps its width";
  }
}

TEST(ElevationGeometry, WithoutLayersThePictureIsThePileAlone) {
  DocumentContext context;
  SetExample(context);
  context.Tables().D().SetRowCount(0);
  ElevationGeometry geometry;
  geometry.Build(context);
  EXPECT_TRUE(geometry.Layers().empty());
  EXPECT_NEAR(geometry.WorldBottom(), 75 * 1.05, kTolerance);
  geometry.FitTo(QSizeF(400, 300));
  EXPECT_TRUE(geometry.Usable());
}

TEST(ElevationGeometry, FittingKeepsEqualScalesInBothDirections) {
  DocumentContext context;
  SetExample(context);
  ElevationGeometry geometry;
  geometry.Build(context);
  for (const QSizeF size : {QSizeF(400, 300), QSizeF(10, 1000), QSizeF(2000, 50), QSizeF(1, 1)}) {
    geometry.FitTo(size);
    ASSERT_TRUE(geometry.Usable());
    const QRectF view = geometry.View();
    EXPECT_NEAR(size.width() / view.width(), size.height() / view.height(), 1e-9 * size.height() / view.height());
    // The world window stays inside the view.
    EXPECT_LE(view.left(), geometry.WorldLeft());
    EXPECT_GE(view.right(), geometry.WorldRight());
    EXPECT_LE(view.top(), geometry.WorldTop() + kTolerance);
    EXPECT_GE(view.bottom(), geometry.WorldBottom() - kTolerance);
  }
  // 400 x 300: (400/300) / (2.1/110.25) = 70, so the view is 70 times wider
  // than the world: x from -73.5 to 73.5 ft, y as the world.
  geometry.FitTo(QSizeF(400, 300));
  EXPECT_NEAR(geometry.View().left(), -73.5, kTolerance);
  EXPECT_NEAR(geometry.View().top(), -5.25, kTolerance);
  ExpectPoint(geometry.ToScreen(QPointF(0, 0)), 200, std::round(300 * 5.25 / 110.25));
  EXPECT_EQ(geometry.Readout(QPointF(17, 150)), QString("  Depth: 49.9"));  // -5.25 + 110.25 / 2
}

TEST(ElevationGeometry, AWindowOrPictureWithoutExtentIsUnusable) {
  DocumentContext context;
  SetExample(context);
  ElevationGeometry geometry;
  geometry.Build(context);
  for (const QSizeF size : {QSizeF(0, 300), QSizeF(300, 0), QSizeF(0, 0)}) {
    geometry.FitTo(size);
    EXPECT_FALSE(geometry.Usable());
    EXPECT_EQ(geometry.Readout(QPointF(1, 1)), std::nullopt);
  }
  DocumentContext empty;  // no diameter, no length, one layer at 0
  geometry.Build(empty);
  geometry.FitTo(QSizeF(400, 300));
  EXPECT_FALSE(geometry.Usable());
}

TEST(ElevationGeometry, LayersAreLabelledByTheirDepthsAndSoil) {
  EXPECT_EQ(ElevationGeometry::LayerLabel(0, 12.5, kSand), "depth= 0 - 12.5; Sand");
  EXPECT_EQ(ElevationGeometry::LayerLabel(12.5, 20, kClay), "depth= 12.5 - 20; Clay");
  EXPECT_EQ(ElevationGeometry::LayerLabel(20, 31.25, kSilt), "depth= 20 - 31.25; Silt");
}

}  // namespace
}  // namespace orvex::shell
