// Random but well-formed projects through every capacity method: soil values
// of zero, negative, tiny and huge size, open, closed and paper-thin sections,
// every plug option, compression and tension, with and without CPT points
// (some negative). Whatever the values, the run must complete and the report
// and the plot data file must hold finite numbers or asterisks only.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine_harness.h"
#include "project_builder.h"

namespace orvex {
namespace {

using test::EngineHarness;
using test::SampleLayer;
using test::SampleProject;
using test::SoilValues;

// Builds random but well-formed projects from a seeded generator, so a failing seed in the test
// below can be run again to get the same project.
class RandomProject {
 public:
  explicit RandomProject(unsigned seed) : rng_(seed) {}

  // A soil value: zero, negative, tiny, ordinary or huge.
  double value(double ordinary) {
    // Seven outcomes over six cases: cases 5 and 6 both fall to the default, so an ordinary
    // positive value comes up two times in seven and each extreme kind one time in seven.
    switch (pick(7)) {
      case 0: return 0.0;
      case 1: return -uniform(0.0, ordinary);
      case 2: return -1e15 * uniform(0.1, 1.0);
      case 3: return 1e-12 * uniform(0.1, 1.0);
      case 4: return 1e15 * uniform(0.1, 1.0);
      default: return uniform(0.0, ordinary);
    }
  }

  SoilValues soil() {
    SoilValues v;
    v.ko = value(1.5);
    v.unit_weight = value(130.0);
    v.friction_angle = value(45.0);
    v.nq = value(60.0);
    v.su = value(5000.0);
    v.su_remolded = value(3000.0);
    // The blow count is truncated to a whole number, so a tiny draw such as 5e-13 becomes exactly
    // 0.
    v.blow_count = std::trunc(value(60.0));
    // Draws of magnitude up to 1e15 are pulled back to plus or minus 1e9, with the sign picked
    // afresh rather than kept.
    if (std::fabs(v.blow_count) > 1e9) v.blow_count = pick(2) == 0 ? 1e9 : -1e9;  // an integer field
    v.ysr = value(10.0);
    v.plasticity_index = value(80.0);
    v.qc = value(400000.0);
    v.user_friction = value(5000.0);
    v.user_end_bearing = value(200000.0);
    return v;
  }

  SampleProject project(std::string& cpt_text) {
    SampleProject p;
    // Units 2 is taken as SI here: diameters are then scaled 25.4 per inch and lengths 0.3048 per
    // foot.
    p.units = 1 + pick(2);
    const bool si = p.units == 2;
    const double per_inch = si ? 25.4 : 1.0;
    const double per_foot = si ? 0.3048 : 1.0;
    // Gives 12, 24, 36, 48 or 60 in (or the same in mm).
    p.outer_diameter = (12.0 + 12.0 * pick(5)) * per_inch;
    // Inner diameter choices: solid, a 1 in wall, a paper-thin 0.01 in wall, or half the outer
    // diameter. For 12 in these are 0, 11, 11.99 and 6.
    const double inner[] = {0.0, p.outer_diameter - 1.0 * per_inch, p.outer_diameter - 0.01 * per_inch,
                            0.5 * p.outer_diameter};
    p.inner_diameter = inner[pick(4)];
    if (pick(4) == 0) {
      p.end_section_length = uniform(1.0, 5.0) * per_foot;
      p.end_section_inner_diameter = pick(2) == 0 ? 0.0 : p.outer_diameter * 0.8;
    }
    // Rounded to whole feet before conversion, so SI lengths stay whole multiples of 0.3048 m.
    p.total_length = std::round(uniform(10.0, 40.0)) * per_foot;
    p.stickup_length = pick(3) == 0 ? 2.0 * per_foot : 0.0;
    p.increment = (pick(2) == 0 ? 1.0 : 0.5) * per_foot;
    p.zero_friction_length = pick(3) == 0 ? uniform(0.0, 5.0) * per_foot : 0.0;
    p.pile_type = 1 + pick(7);
    // Only pile types 4, 5 and 7 get a taper angle.
    p.taper_angle = p.pile_type == 4 || p.pile_type == 5 || p.pile_type == 7 ? uniform(0.0, 0.5) : 0.0;
    p.load_transfer_method = 1 + pick(9);
    p.tz_factor_option = pick(2);
    // Every method is switched on so that each one is run.
    for (int& m : p.methods) m = 1;
    p.loading_type = pick(2);
    p.tension_factor = value(1.0);
    p.clay_drained = pick(2);
    p.plug_option = pick(4);  // 3 is outside the documented options
    p.print_interval = 1 + pick(3);

    // Embedded length plus two outer diameters in length units (mm/1000 or in/12). For 30 ft
    // total, 2 ft stickup and 24 in: 28 + 4 = 32 ft.
    const double needed = p.total_length - p.stickup_length + 2.0 * p.outer_diameter / (si ? 1000.0 : 12.0);
    const int layers = 1 + pick(4);
    double bottom = 0.0;
    for (int i = 0; i < layers; ++i) {
      bottom += std::round(uniform(2.0, 20.0)) * per_foot;
      // The deepest layer is pushed to at least one whole foot beyond the needed depth: needed
      // 32.3 ft gives ceil(33.3) = 34 ft.
      if (i == layers - 1 && bottom < needed) bottom = std::ceil(needed / per_foot + 1.0) * per_foot;
      SampleLayer layer;
      layer.soil_type = 1 + pick(3);
      layer.bottom = bottom;
      layer.top = soil();
      // Half of the layers keep the same values at top and bottom.
      layer.bottom_values = pick(2) == 0 ? layer.top : soil();
      layer.max_friction = pick(3) == 0 ? value(3000.0) : 0.0;
      layer.max_bearing = pick(3) == 0 ? value(200000.0) : 0.0;
      layer.friction_factor = pick(3) == 0 ? value(1.0) : 1.0;
      layer.bearing_factor = pick(3) == 0 ? value(1.0) : 1.0;
      p.layers.push_back(layer);
    }

    cpt_text.clear();
    if (pick(2) == 0) {
      std::vector<std::pair<double, double>> points;
      const int count = 1 + pick(30);
      // CPT depths lie anywhere down to the last layer bottom, and their values go through
      // value(), so they may be zero or negative.
      for (int i = 0; i < count; ++i) points.emplace_back(uniform(0.0, bottom), value(si ? 20000.0 : 400.0));
      cpt_text = test::cpt_file_text(p.units, points);
    }
    return p;
  }

 private:
  // Returns 0 to n - 1 inclusive.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }

  std::mt19937 rng_;
};

// Every blank-separated token of the plot data file is a finite number or a
// field of asterisks.
void expect_finite_tokens(const std::string& text, const std::string& what) {
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    // A token made only of asterisks counts as a filled-over field and is skipped.
    if (token.find_first_not_of('*') == std::string::npos) continue;
    char* end = nullptr;
    // The whole token must be consumed, so "1.5e" or "12abc" fails. strtod also parses "nan" and
    // "inf", and isfinite rejects them.
    const double value = std::strtod(token.c_str(), &end);
    EXPECT_TRUE(end != token.c_str() && *end == '\0' && std::isfinite(value)) << what << ": token '" << token << "'";
  }
}

// No "nan" or "inf" standing as a word of its own (as printf would write a
// non-finite value), in any case.
void expect_no_non_finite_words(const std::string& text, const std::string& what) {
  // Any position past the end counts as a non-letter.
  const auto letter = [&](std::size_t i) { return i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])); };
  // Each three-character window is lowercased and compared, so "NaN" and "INF" are caught too.
  for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
    char word[4] = {};
    for (int c = 0; c < 3; ++c) word[c] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + c])));
    if (std::string_view(word) != "nan" && std::string_view(word) != "inf") continue;
    // A match passes only if a letter touches it on either side: "information" passes, but "-inf"
    // or " nan " fails.
    EXPECT_TRUE((i > 0 && letter(i - 1)) || letter(i + 3)) << what << ": '" << text.substr(i > 20 ? i - 20 : 0, 40)
                                                            << "'";
  }
}

bool free_of_nan(const double* values, int count) {
  // The arrays are indexed from 1, so element 0 is never read and each array needs count + 1
  // entries.
  for (int i = 1; i <= count; ++i) {
    if (std::isnan(values[i])) return false;
  }
  return true;
}

TEST(RandomSoilValues, EveryMethodEndsWithFiniteNumbersOrAsterisks) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    RandomProject random(seed);
    std::string cpt;
    const SampleProject p = random.project(cpt);
    const std::string what = "seed " + std::to_string(seed);

    const test::RunOutput run = test::run_engine(p, cpt);
    // A nonzero status stops the test, and the last 2000 characters of the report are shown with
    // it.
    ASSERT_EQ(run.status, 0) << what << "\n" << run.report.substr(run.report.size() > 2000 ? run.report.size() - 2000 : 0);
    expect_finite_tokens(run.plot, what);
    expect_no_non_finite_words(run.report, what);
    expect_no_non_finite_words(run.plot, what);

    // In process: no method leaves a NaN in its results.
    const EngineHarness h(p, cpt);
    // Segment counts bound the top and bottom arrays of f, fi and q, while node counts bound the
    // per-node arrays.
    const int n = h.soil().segment_count;
    const int m = h.soil().node_count;
    for (int index = 1; index <= kMethodCount; ++index) {
      const MethodWorkspace& ws = h.method(static_cast<MethodIndex>(index));
      const std::string method = what + ", method index " + std::to_string(index);
      EXPECT_TRUE(free_of_nan(ws.f_top, n) && free_of_nan(ws.f_bot, n)) << method;
      EXPECT_TRUE(free_of_nan(ws.fi_top, n) && free_of_nan(ws.fi_bot, n)) << method;
      EXPECT_TRUE(free_of_nan(ws.q_top, n) && free_of_nan(ws.q_bot, n)) << method;
      EXPECT_TRUE(free_of_nan(ws.unit_friction, m) && free_of_nan(ws.capped_friction, m))
          << method;
      EXPECT_TRUE(free_of_nan(ws.side_resistance, m) && free_of_nan(ws.load_transfer, m))
          << method;
      EXPECT_TRUE(free_of_nan(ws.end_bearing, m) && free_of_nan(ws.capacity, m)) << method;
      EXPECT_TRUE(free_of_nan(ws.transfer_end_bearing, m)) << method;
    }
  }
}

}  // namespace
}  // namespace orvex
