#include "methods/capacity_framework.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine_harness.h"
#include "hand_values.h"
#include "project_builder.h"
#include "sample_soils.h"

namespace orvex {
namespace {

using test::sand;
using test::agrees;

using test::EngineHarness;
using test::SampleLayer;
using test::SampleProject;
using test::SoilValues;

SampleProject sand_project() {
  SampleProject p;
  p.layers.push_back(SampleLayer::uniform(1, 60.0, sand(30.0)));
  return p;
}

// Self weight at penetration z: full unit weight over 0.1 ft (m), submerged
// below.
double weight(double area, double gamma_pile, double gamma_water, double z) {
  return area * gamma_pile * std::min(z, 0.1) + area * (gamma_pile - gamma_water) * std::max(z - 0.1, 0.0);
}

TEST(CapacityFramework, SelfWeightUnderTension) {
  struct Case {
    const char* name;
    SampleProject project;
    double area, gamma_pile, gamma_water;
  };
  SampleProject pipe = sand_project();
  pipe.outer_diameter = 24.0;
  pipe.inner_diameter = 23.0;
  SampleProject h_pile = sand_project();
  h_pile.pile_type = 6;
  h_pile.perimeter = 47.7;  // equivalent diameter 15.18 in: its full circle is no H-pile
  h_pile.tip_area = 15.5;
  h_pile.outer_diameter = 0.0;
  SampleProject constant = h_pile;
  constant.area_mode = 1;
  constant.section_area = 20.0;
  SampleProject ignored = pipe;
  ignored.section_area = 20.0;  // AreaMode 0: the section area does not count
  SampleProject timber = sand_project();
  timber.pile_type = 2;
  SampleProject concrete_si = sand_project();
  concrete_si.units = 2;
  concrete_si.pile_type = 3;
  concrete_si.outer_diameter = 400.0;
  concrete_si.total_length = 12.0;
  concrete_si.increment = 0.5;
  concrete_si.layers[0].bottom = 20.0;
  const Case cases[] = {
      {"steel pipe ring", pipe, (4.0 - 23.0 * 23.0 / 144.0) * 0.7853975, 0.49, 0.0624},
      {"H-pile tip area", h_pile, 15.5 / 144.0, 0.49, 0.0624},
      {"constant section area", constant, 20.0 / 144.0, 0.49, 0.0624},
      {"section area of mode 0", ignored, (4.0 - 23.0 * 23.0 / 144.0) * 0.7853975, 0.49, 0.0624},
      {"timber", timber, 0.7853975, 0.05, 0.0624},
      {"precast concrete, S.I.", concrete_si, 0.16 * 0.7853975, 23.563, 9.8},
  };
  for (Case c : cases) {
    c.project.loading_type = 1;
    const EngineHarness h(c.project);
    const MethodWorkspace& api = h.method(MethodIndex::Api);
    const int m = h.soil().node_count;
    const double z = h.soil().nodes[m].depth;
    EXPECT_TRUE(agrees(api.end_bearing[m], weight(c.area, c.gamma_pile, c.gamma_water, z))) << c.name;
    EXPECT_TRUE(agrees(api.end_bearing[1], 0.0)) << c.name;
    EXPECT_TRUE(agrees(api.end_bearing[2], weight(c.area, c.gamma_pile, c.gamma_water, h.soil().nodes[2].depth)))
        << c.name;
  }
}

TEST(CapacityFramework, UndrainedStrengthFromConeResistance) {
  // A clay without Su takes qc / 15: 30 ksf (30000 lb/ft2 in the file) gives
  // 2 ksf; the same soil in S.I., 1436.4 kPa, gives 95.76 kPa.
  SoilValues clay;
  clay.unit_weight = 50.0;
  clay.qc = 30000.0;
  clay.ysr = 1.0;
  SampleProject english;
  english.layers.push_back(SampleLayer::uniform(2, 60.0, clay));
  const EngineHarness e(english);
  EXPECT_TRUE(agrees(e.soil().segment(10).su, 2.0));
  EXPECT_TRUE(agrees(e.method(MethodIndex::Api).q_top[10], 18.0));

  SampleProject si = english;
  si.units = 2;
  si.outer_diameter = 304.8;
  si.total_length = 12.192;
  si.increment = 0.3048;
  si.layers[0].bottom = 18.288;
  si.layers[0].top.qc = si.layers[0].bottom_values.qc = 1436.4;
  si.layers[0].top.unit_weight = si.layers[0].bottom_values.unit_weight = 50.0 * 0.157087;
  const EngineHarness s(si);
  EXPECT_TRUE(agrees(s.soil().segment(10).su, 95.76));
  EXPECT_TRUE(agrees(s.soil().segment(10).su / e.soil().segment(10).su, 47.88));
}

TEST(CapacityFramework, ConeResistanceSources) {
  // CPT points hold qc in ksf in English projects (kPa in S.I.), used as
  // they are: 100 ksf at 0 ft to 200 ksf at 20 ft.
  SampleProject english = sand_project();
  english.layers[0].top.blow_count = english.layers[0].bottom_values.blow_count = 10.0;
  const EngineHarness with_cpt(english, test::cpt_file_text(1, {{20.0, 200.0}, {0.0, 100.0}, {10.0, 150.0}}));
  // Read-only harness state, passed where the framework expects its context.
  SoilProfile& soil = const_cast<SoilProfile&>(with_cpt.soil());
  const PileGeometry pile = make_pile_geometry(with_cpt.project());
  test::StringSink sink;
  ReportWriter report(sink);
  MethodContext ctx{with_cpt.project(), with_cpt.cpt(), soil, pile, report};
  EXPECT_TRUE(agrees(cone_resistance(ctx, 6, kPaBearingKsf), 125.0));  // segment 6 starts at 5 ft
  EXPECT_TRUE(agrees(cone_resistance(ctx, 41, kPaBearingKsf), 200.0));  // below the last point

  // Without CPT points: 2.8 N pa.
  const EngineHarness without(english);
  SoilProfile& soil2 = const_cast<SoilProfile&>(without.soil());
  MethodContext ctx2{without.project(), without.cpt(), soil2, pile, report};
  EXPECT_TRUE(agrees(cone_resistance(ctx2, 6, kPaBearingKsf), 2.8 * 10.0 * 2.1168));
  EXPECT_TRUE(agrees(cone_resistance(ctx2, 6, kPaFrictionKsf), 2.8 * 10.0 * 2.08855));

  // The segment's own qc (150000 lb/ft2 = 150 ksf) comes first.
  english.layers[0].top.qc = english.layers[0].bottom_values.qc = 150000.0;
  const EngineHarness own(english, test::cpt_file_text(1, {{0.0, 1.0}}));
  SoilProfile& soil3 = const_cast<SoilProfile&>(own.soil());
  MethodContext ctx3{own.project(), own.cpt(), soil3, pile, report};
  EXPECT_TRUE(agrees(cone_resistance(ctx3, 6, kPaBearingKsf), 150.0));
}

TEST(CapacityFramework, CptPointsDescribeTheSameSoilInBothUnitSystems) {
  // 100 ksf at 0 ft to 200 ksf at 20 ft, and the same points in S.I.:
  // 4788 kPa at 0 m to 9576 kPa at 6.096 m. Segment 6 starts at 5 ft
  // (1.524 m): 125 ksf, 5985 kPa.
  SampleProject english = sand_project();
  SampleProject si = english;
  si.units = 2;
  si.outer_diameter = 304.8;
  si.total_length = 12.192;
  si.increment = 0.3048;
  si.layers[0].bottom = 18.288;
  si.layers[0].top.unit_weight = si.layers[0].bottom_values.unit_weight = 60.0 * 0.157087;
  const EngineHarness e(english, test::cpt_file_text(1, {{0.0, 100.0}, {20.0, 200.0}}));
  const EngineHarness s(si, test::cpt_file_text(2, {{0.0, 4788.0}, {6.096, 9576.0}}));
  test::StringSink sink;
  ReportWriter report(sink);
  const PileGeometry pile_e = make_pile_geometry(e.project());
  const PileGeometry pile_s = make_pile_geometry(s.project());
  MethodContext ctx_e{e.project(), e.cpt(), const_cast<SoilProfile&>(e.soil()), pile_e, report};
  MethodContext ctx_s{s.project(), s.cpt(), const_cast<SoilProfile&>(s.soil()), pile_s, report};
  EXPECT_TRUE(agrees(cone_resistance(ctx_e, 6, kPaBearingKsf), 125.0));
  EXPECT_TRUE(agrees(cone_resistance(ctx_s, 6, kPaKpa), 5985.0));
}

TEST(CapacityFramework, CptPointsAtTheSameDepthDoNotDivideByZero) {
  // A step at 1 ft: the later of the two points holds from there on.
  CptData cpt;
  cpt.count = 4;
  const double depth[] = {0.0, 1.0, 1.0, 2.0};
  const double qc[] = {0.0, 10.0, 20.0, 40.0};
  for (int i = 0; i < 4; ++i) {
    cpt.depth[i] = depth[i];
    cpt.qc[i] = qc[i];
  }
  EXPECT_EQ(cpt_value_at(cpt, 0.5), 5.0);
  EXPECT_EQ(cpt_value_at(cpt, 1.0), 20.0);
  EXPECT_EQ(cpt_value_at(cpt, 1.5), 30.0);
  EXPECT_EQ(cpt_value_at(cpt, 3.0), 40.0);
}

// An open 24 in pipe, 1 in wall, in uniform sand (gamma' 60, Ko 0.8, phi 30,
// Nq 20) at 30 ft: sigma' = 1.8 ksf.
class PlugTest : public ::testing::Test {
 protected:
  static SampleProject pipe() {
    SampleProject p = sand_project();
    p.total_length = 30.0;
    p.outer_diameter = 24.0;
    p.inner_diameter = 22.0;
    return p;
  }
  static constexpr double kRing = (576.0 - 484.0) * 0.7853975 / 144.0;  // ft2
  static double inner_friction(double id_in, double from, double to) {
    // 0.8 * 0.06 z tan 25 along the bore, integrated from `from` to `to`
    // (exactly, where the engine sums trapezoids over stresses accumulated
    // segment by segment: the two agree to eight digits).
    return 3.14159 * id_in / 12.0 * 0.8 * 0.06 * std::tan(25.0 / 57.2958) * (to * to - from * from) / 2.0;
  }
  static constexpr double kPluggedResistance = 0.7853975 * 4.0 * 20.0 * 1.8;  // full area, mean q of a linear q
};

TEST_F(PlugTest, ComputedPlugTakesTheSmallerResistance) {
  const EngineHarness h(pipe());
  const MethodWorkspace& api = h.method(MethodIndex::Api);
  const double unplugged = 20.0 * 1.8 * kRing + inner_friction(22.0, 0.0, 30.0);
  ASSERT_LT(unplugged, kPluggedResistance);
  EXPECT_TRUE(agrees(api.end_bearing[31] / unplugged, "1.0000000"));
  EXPECT_EQ(api.plug_status[31], kUnplugged);
}

TEST_F(PlugTest, PlugOptions) {
  SampleProject plugged = pipe();
  plugged.plug_option = 1;
  const EngineHarness p1(plugged);
  EXPECT_TRUE(agrees(p1.method(MethodIndex::Api).end_bearing[31], kPluggedResistance));
  EXPECT_EQ(p1.method(MethodIndex::Api).plug_status[31], kPlugged);

  SampleProject unplugged = pipe();
  unplugged.plug_option = 2;  // the inner friction is ignored entirely
  const EngineHarness p2(unplugged);
  EXPECT_TRUE(agrees(p2.method(MethodIndex::Api).end_bearing[31], 20.0 * 1.8 * kRing));
  EXPECT_EQ(p2.method(MethodIndex::Api).plug_status[31], kUnplugged);
}

TEST_F(PlugTest, EnhancedEndSection) {
  // A 5 ft end section with a 20 in bore: the wall ring is 24^2 - 20^2 and
  // only the inner friction along the last 5 ft counts.
  SampleProject p = pipe();
  p.end_section_length = 5.0;
  p.end_section_inner_diameter = 20.0;
  const EngineHarness h(p);
  const double ring = (576.0 - 400.0) * 0.7853975 / 144.0;
  const double unplugged = 20.0 * 1.8 * ring + inner_friction(20.0, 25.0, 30.0);
  EXPECT_TRUE(agrees(h.method(MethodIndex::Api).end_bearing[31] / unplugged, "1.0000000"));

  p.end_section_inner_diameter = 0.0;  // a closed end section: always plugged
  const EngineHarness closed(p);
  EXPECT_EQ(closed.method(MethodIndex::Api).plug_status[31], kPlugged);
  EXPECT_TRUE(agrees(closed.method(MethodIndex::Api).end_bearing[31], kPluggedResistance));
}

// A formula can give a unit value below 0 from soil values that are not:
// API friction Ko sigma' tan(phi - 5) of a sand with phi = 3 degrees, or the
// end bearing Nq sigma' with Nq = -20. Neither reaches a sum.
TEST(CapacityFramework, NoNegativeUnitValueReachesASum) {
  SampleProject p = sand_project();
  p.layers[0].top.friction_angle = p.layers[0].bottom_values.friction_angle = 3.0;
  p.layers[0].top.nq = p.layers[0].bottom_values.nq = -20.0;
  const EngineHarness h(p);
  const MethodWorkspace& api = h.method(MethodIndex::Api);
  EXPECT_LT(api.f_bot[20], 0.0);  // the formula's own value: 0.8 x 1.2 x tan(-2 deg)
  for (int k = 1; k <= h.soil().node_count; ++k) {
    EXPECT_EQ(api.capped_friction[k], 0.0) << k;
    EXPECT_EQ(api.side_resistance[k], 0.0) << k;
    EXPECT_EQ(api.end_bearing[k], 0.0) << k;
  }
}

}  // namespace
}  // namespace orvex
