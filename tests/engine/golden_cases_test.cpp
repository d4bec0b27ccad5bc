// Runs every golden case folder under tests/engine/cases: each holds a
// project file (project.or6d, with project.cpt when the project has CPT
// points) and expected.txt, the values worked out by hand from the formulas
// with the working written beside them. Lines of expected.txt:
//
//   # ...                               the hand working (ignored)
//   tolerance REL reason...             relative tolerance of the values below
//   status N                            the run's status (0, 1 or 2)
//   report contains TEXT                the report holds TEXT
//   report lacks TEXT                   the report does not hold TEXT
//   value METHOD DEPTH QUANTITY X       a result at the node at DEPTH (ft / m):
//                                       skin, end (end bearing or self weight),
//                                       capacity or unit (unit friction)
//   segment DEPTH PROPERTY X            a property of the soil segment holding
//                                       DEPTH: su, su_remolded, qc, blow_count,
//                                       plasticity_index
//   never-negative                      no skin, end bearing or capacity below 0
//                                       at any node of any method computed
//   rising METHOD                       the skin friction grows at every node
//
// METHOD is one of general, fhwa, usace, lambda, api, ngi, icp, fugro, uwa.
// An expected 0 must come out as exactly 0.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine_harness.h"

namespace orvex {
namespace {

namespace fs = std::filesystem;

const std::map<std::string, MethodIndex> kMethodNames = {
    {"general", MethodIndex::General}, {"fhwa", MethodIndex::Fhwa}, {"usace", MethodIndex::Usace},
    {"lambda", MethodIndex::RevisedLambda}, {"api", MethodIndex::Api}, {"ngi", MethodIndex::Ngi},
    {"icp", MethodIndex::Icp}, {"fugro", MethodIndex::Fugro}, {"uwa", MethodIndex::Uwa},
};

std::vector<std::string> case_folders() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(ORVEX_ENGINE_CASES_DIR)) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The rest of a line after its first `words` words, leading blanks removed.
std::string rest_after(const std::string& line, int words) {
  std::istringstream in(line);
  std::string word;
  for (int i = 0; i < words; ++i) in >> word;
  std::string rest;
  std::getline(in, rest);
  const std::size_t start = rest.find_first_not_of(' ');
  return start == std::string::npos ? std::string() : rest.substr(start);
}

class GoldenCase : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    folder_ = fs::path(ORVEX_ENGINE_CASES_DIR) / GetParam();
    project_ = test::read_text_file((folder_ / "project.or6d").string());
    if (fs::exists(folder_ / "project.cpt")) cpt_ = test::read_text_file((folder_ / "project.cpt").string());
    expected_ = test::lines_of(test::read_text_file((folder_ / "expected.txt").string()));
    ASSERT_FALSE(project_.empty()) << folder_;
    ASSERT_FALSE(expected_.empty()) << folder_;
  }

  const test::EngineHarness& harness() {
    if (!harness_) harness_ = std::make_unique<test::EngineHarness>(project_, cpt_);
    return *harness_;
  }

  MethodIndex method(const std::string& name) {
    const auto found = kMethodNames.find(name);
    if (found == kMethodNames.end()) {
      ADD_FAILURE() << "unknown method " << name;
      return MethodIndex::Api;
    }
    return found->second;
  }

  // The node standing at `depth`, or 0 when none does.
  int node_at(double depth) {
    const SoilProfile& soil = harness().soil();
    for (int k = 1; k <= soil.node_count; ++k) {
      if (std::fabs(soil.nodes[k].depth - depth) < 1e-9) return k;
    }
    ADD_FAILURE() << "no pile node at depth " << depth;
    return 0;
  }

  void expect_value(double actual, double expected, const std::string& line) {
    EXPECT_NEAR(actual, expected, tolerance_ * std::fabs(expected)) << line;
  }

  void check_value(const std::string& line) {
    std::istringstream in(line);
    std::string word, name, quantity;
    double depth = 0.0;
    double expected = 0.0;
    in >> word >> name >> depth >> quantity >> expected;
    const MethodWorkspace& ws = harness().method(method(name));
    const int k = node_at(depth);
    if (k == 0) return;
    if (quantity == "skin") {
      expect_value(ws.side_resistance[k], expected, line);
    } else if (quantity == "end") {
      expect_value(ws.end_bearing_reduced[k], expected, line);
    } else if (quantity == "capacity") {
      expect_value(ws.capacity[k], expected, line);
    } else if (quantity == "unit") {
      expect_value(ws.capped_friction[k], expected, line);
    } else {
      ADD_FAILURE() << "unknown quantity in: " << line;
    }
  }

  void check_segment(const std::string& line) {
    std::istringstream in(line);
    std::string word, property;
    double depth = 0.0;
    double expected = 0.0;
    in >> word >> depth >> property >> expected;
    const SoilProfile& soil = harness().soil();
    const SoilSegment& s = soil.segment(soil.segment_above(depth));
    ASSERT_TRUE(s.top <= depth && depth <= s.bottom) << line;
    const std::map<std::string, double> properties = {
        {"su", s.su}, {"su_remolded", s.su_remolded}, {"qc", s.qc}, {"blow_count", s.blow_count()},
        {"plasticity_index", s.plasticity_index}};
    const auto found = properties.find(property);
    ASSERT_NE(found, properties.end()) << "unknown property in: " << line;
    expect_value(found->second, expected, line);
  }

  void check_never_negative() {
    const SoilProfile& soil = harness().soil();
    for (const auto& [name, index] : kMethodNames) {
      const MethodWorkspace& ws = harness().method(index);
      if (!ws.computed) continue;
      for (int k = 1; k <= soil.node_count; ++k) {
        EXPECT_GE(ws.side_resistance[k], 0.0) << name << " skin at node " << k;
        EXPECT_GE(ws.end_bearing_reduced[k], 0.0) << name << " end bearing at node " << k;
        EXPECT_GE(ws.capacity[k], 0.0) << name << " capacity at node " << k;
      }
    }
  }

  void check_rising(const std::string& name) {
    const MethodWorkspace& ws = harness().method(method(name));
    const SoilProfile& soil = harness().soil();
    ASSERT_GT(soil.node_count, 1);
    for (int k = 2; k <= soil.node_count; ++k) {
      EXPECT_GT(ws.side_resistance[k], ws.side_resistance[k - 1]) << name << " skin at node " << k;
    }
  }

  fs::path folder_;
  std::string project_;
  std::string cpt_;
  std::vector<std::string> expected_;
  double tolerance_ = 0.0;
  std::unique_ptr<test::EngineHarness> harness_;
};

TEST_P(GoldenCase, MatchesTheHandWorking) {
  const test::RunOutput out = test::run_engine(project_, cpt_);
  bool tolerance_given = false;
  int checks = 0;
  for (const std::string& line : expected_) {
    std::istringstream in(line);
    std::string word;
    if (!(in >> word) || word[0] == '#') continue;
    SCOPED_TRACE(line);
    if (word == "tolerance") {
      in >> tolerance_;
      ASSERT_FALSE(rest_after(line, 2).empty()) << "a tolerance needs its reason";
      tolerance_given = true;
      continue;
    }
    ++checks;
    if (word == "status") {
      int status = -1;
      in >> status;
      EXPECT_EQ(out.status, status) << out.report;
    } else if (word == "report") {
      std::string how;
      in >> how;
      const std::string text = rest_after(line, 2);
      ASSERT_FALSE(text.empty());
      if (how == "contains") {
        EXPECT_NE(out.report.find(text), std::string::npos) << out.report;
      } else if (how == "lacks") {
        EXPECT_EQ(out.report.find(text), std::string::npos) << out.report;
      } else {
        ADD_FAILURE() << "unknown report check";
      }
    } else if (word == "value" || word == "segment") {
      ASSERT_TRUE(tolerance_given) << "values need a tolerance line before them";
      if (word == "value") check_value(line); else check_segment(line);
    } else if (word == "never-negative") {
      check_never_negative();
    } else if (word == "rising") {
      std::string name;
      in >> name;
      check_rising(name);
    } else {
      ADD_FAILURE() << "unknown line";
    }
  }
  EXPECT_GT(checks, 0) << "a case without checks";
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenCase, ::testing::ValuesIn(case_folders()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace orvex
