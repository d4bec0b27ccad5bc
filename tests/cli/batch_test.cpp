#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "batch_run.h"
#include "program_fixture.h"

namespace orvex::cli {
namespace {

namespace fs = std::filesystem;

// The same fixed moment for every run, so that reports can be compared
// byte for byte.
const std::string kFixedTime = "SOURCE_DATE_EPOCH=1700000000 TZ=UTC ";

class Batch : public test::OrvexProgram {
 protected:
  // A generated study of `count` projects in dir_/study (scripts/make-study.sh).
  fs::path make_study(int count) {
    const fs::path study = dir_ / "study";
    EXPECT_EQ(shell("bash " + quoted(fs::path(ORVEX_SOURCE_DIR) / "scripts" / "make-study.sh") + " " + quoted(study) +
                    " " + std::to_string(count)),
              0);
    return study;
  }

  // Every file the analyses wrote under a folder, by path, with its text;
  // the outputs are then removed so that the next run starts afresh.
  static std::map<std::string, std::string> take_outputs(const fs::path& folder) {
    std::map<std::string, std::string> files;
    std::vector<fs::path> written;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension == ".or6o" || extension == ".or6p") written.push_back(entry.path());
    }
    for (const fs::path& path : written) {
      files[path.string()] = read_file(path);
      fs::remove(path);
    }
    return files;
  }

  // The rows of a summary CSV file (without its heading), split into fields
  // (the generated studies hold no quoted commas but in the units column).
  static std::vector<std::vector<std::string>> csv_rows(const fs::path& path) {
    std::istringstream lines(read_file(path));
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(lines, line);  // the heading
    while (std::getline(lines, line)) {
      EXPECT_FALSE(line.empty());
      EXPECT_EQ(line.back(), '\r') << "RFC 4180 ends records with CRLF";
      line.pop_back();
      std::vector<std::string> fields;
      std::string field;
      bool quoted_field = false;
      for (const char c : line) {
        if (c == '"') {
          quoted_field = !quoted_field;
        } else if (c == ',' && !quoted_field) {
          fields.push_back(field);
          field.clear();
        } else {
          field += c;
        }
      }
      fields.push_back(field);
      rows.push_back(fields);
    }
    return rows;
  }
};

// Columns of summary.csv.
constexpr std::size_t kProject = 0, kStatus = 1, kUnits = 2, kTipDepth = 4, kApi = 9, kReason = 15;

// 200 generated projects, 8 of them broken on purpose: the summary names
// each project's outcome, the pile tips lie where the generator put them,
// the exit status says some failed, and two workers write exactly the files
// one worker writes.
TEST_F(Batch, StudyOfTwoHundredProjects) {
  const fs::path study = make_study(200);
  const fs::path summary = dir_ / "summary.csv";
  std::string output;
  ASSERT_EQ(shell(kFixedTime + ORVEX_CLI + " batch " + quoted(study) + " --jobs 1 --summary " + quoted(summary), &output), 1)
      << output;
  const std::map<std::string, std::string> serial = take_outputs(study);
  const std::string serial_summary = read_file(summary);
  ASSERT_EQ(shell(kFixedTime + ORVEX_CLI + " batch " + quoted(study) + " --jobs 2 --summary " + quoted(summary), &output), 1)
      << output;
  EXPECT_EQ(take_outputs(study), serial);
  EXPECT_EQ(read_file(summary), serial_summary);
  // Output that is not a terminal gets no progress line.
  EXPECT_EQ(output.find('\r'), std::string::npos);
  EXPECT_EQ(output.rfind("Project", 0), 0u) << output;
  EXPECT_NE(output.find("192 of 200 projects completed."), std::string::npos) << output;

  const auto rows = csv_rows(summary);
  ASSERT_EQ(rows.size(), 200u);
  for (int i = 1; i <= 200; ++i) {
    const std::vector<std::string>& row = rows[static_cast<std::size_t>(i - 1)];
    ASSERT_EQ(row.size(), 16u) << i;
    // Sorted by path: group (i - 1) % 4 + 1 first, then the number.
    char name[32];
    std::snprintf(name, sizeof name, "pile%03d.or6d", i);
    const int group = (i - 1) % 4 + 1;
    const std::size_t index = static_cast<std::size_t>((group - 1) * 50 + (i - 1) / 4);
    const std::vector<std::string>& mine = rows[index];
    EXPECT_EQ(fs::path(mine[kProject]).filename().string(), name);
    if (i % 50 == 0) {
      EXPECT_EQ(mine[kStatus], "failed") << name;
      EXPECT_NE(mine[kReason].find("ENDS AT LINE 2"), std::string::npos) << mine[kReason];
    } else if (i % 50 == 25) {
      EXPECT_EQ(mine[kStatus], "refused") << name;
      EXPECT_EQ(mine[kReason], "the soil profile is not deep enough");
    } else {
      EXPECT_EQ(mine[kStatus], "completed") << name;
      EXPECT_EQ(mine[kUnits], "ft, kips, in");
      // No stick-up: the tip lies at the pile length, 30 + (i mod 7) x 10 ft.
      EXPECT_EQ(std::stod(mine[kTipDepth]), 30 + (i % 7) * 10) << name;
      EXPECT_GT(std::stod(mine[kApi]), 0.0) << name;
    }
  }
}

// Three shards run by GNU parallel write the files of one serial run, and
// their summaries hold its rows.
TEST_F(Batch, ShardsThroughGnuParallel) {
  ASSERT_EQ(shell("command -v parallel"), 0) << "GNU parallel is needed (scripts/ensure-deps.sh installs it)";
  const fs::path study = make_study(30);
  std::string output;
  ASSERT_EQ(shell(kFixedTime + ORVEX_CLI + " batch " + quoted(study) + " --summary " + quoted(dir_ / "serial.csv"), &output), 1)
      << output;
  const std::map<std::string, std::string> serial = take_outputs(study);
  // A report and a plot data file for every project, the refused 25th's
  // plot data file empty.
  ASSERT_EQ(serial.size(), 60u);
  // parallel's status is the number of shards that failed: the first holds
  // the refused project.
  const std::string command = kFixedTime + "parallel --will-cite -j 3 " + ORVEX_CLI + " batch " + quoted(study) +
                              " --jobs 1 --shard {}/3 --summary " + quoted(dir_ / "shard{}.csv") + " ::: 1 2 3";
  EXPECT_EQ(shell(command, &output), 1) << output;
  EXPECT_EQ(take_outputs(study), serial);

  std::multiset<std::vector<std::string>> serial_rows;
  for (const auto& row : csv_rows(dir_ / "serial.csv")) serial_rows.insert(row);
  std::multiset<std::vector<std::string>> shard_rows;
  for (int k = 1; k <= 3; ++k) {
    const auto rows = csv_rows(dir_ / ("shard" + std::to_string(k) + ".csv"));
    EXPECT_EQ(rows.size(), 10u);
    for (const auto& row : rows) shard_rows.insert(row);
  }
  EXPECT_EQ(shard_rows, serial_rows);
}

TEST(BatchProjects, ShardsTakeEveryNthFromTheKth) {
  const std::vector<std::string> projects = {"a", "b", "c", "d", "e", "f", "g"};
  EXPECT_EQ(shard_of(projects, 1, 3), (std::vector<std::string>{"a", "d", "g"}));
  EXPECT_EQ(shard_of(projects, 3, 3), (std::vector<std::string>{"c", "f"}));
  EXPECT_EQ(shard_of(projects, 1, 1), projects);
  EXPECT_EQ(shard_of(projects, 9, 9), std::vector<std::string>{});
}

// Paths that hold no project, and a summary that cannot be written, end
// the batch with status 2 and a clear message; an existing summary is left
// whole.
TEST_F(Batch, BadPaths) {
  std::string output;
  EXPECT_EQ(run("batch " + quoted(dir_ / "nowhere"), &output), 2);
  EXPECT_EQ(output, "orvex: " + (dir_ / "nowhere").string() + ": no such project file or folder\n");
  fs::create_directories(dir_ / "empty");
  EXPECT_EQ(run("batch " + quoted(dir_ / "empty"), &output), 2);
  EXPECT_EQ(output, "orvex: no project file (.or6d) found\n");

  const std::string project = copy_example();
  EXPECT_EQ(run("batch " + quoted(project) + " --summary " + quoted(dir_ / "no" / "summary.csv"), &output), 2);
  EXPECT_NE(output.find("orvex: cannot write " + (dir_ / "no" / "summary.csv").string()), std::string::npos)
      << output;
  // A folder in the place of the summary: it stays a folder, and no
  // temporary file is left beside it.
  fs::create_directories(dir_ / "taken.csv");
  EXPECT_EQ(run("batch " + quoted(project) + " --summary " + quoted(dir_ / "taken.csv"), &output), 2);
  EXPECT_TRUE(fs::is_directory(dir_ / "taken.csv"));
  for (const auto& entry : fs::directory_iterator(dir_)) {
    EXPECT_EQ(entry.path().filename().string().find("taken.csv."), std::string::npos) << entry.path();
  }
}

// --csv and --json write each completed project's tables beside it; a
// project whose export cannot be written is a failed project.
TEST_F(Batch, ExportsBesideEachProject) {
  const std::string project = copy_example();
  fs::copy_file(project, dir_ / "second.or6d");
  fs::create_directories(dir_ / "second.json");  // a folder in the place of the export
  std::string output;
  EXPECT_EQ(run("batch " + quoted(dir_) + " --csv --json --summary " + quoted(dir_ / "s.csv"), &output), 1) << output;
  EXPECT_TRUE(fs::is_regular_file(dir_ / "pipe_pile_sand_over_clay.json"));
  EXPECT_TRUE(fs::is_regular_file(dir_ / "pipe_pile_sand_over_clay-capacity-api-rp-2a.csv"));
  EXPECT_TRUE(fs::is_regular_file(dir_ / "second-load-settlement.csv"));
  EXPECT_TRUE(fs::is_directory(dir_ / "second.json"));
  const auto rows = csv_rows(dir_ / "s.csv");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][kStatus], "completed");
  EXPECT_EQ(rows[1][kStatus], "failed");
  EXPECT_EQ(rows[1][kReason].rfind("cannot write " + (dir_ / "second.json").string(), 0), 0u) << rows[1][kReason];
}

// On a terminal the batch shows how far it is.
TEST_F(Batch, ProgressLineOnATerminal) {
  ASSERT_EQ(shell("command -v script"), 0);
  const std::string project = copy_example();
  std::string output;
  // script(1) gives the program a terminal.
  shell("script -qec \"" + std::string(ORVEX_CLI) + " batch '" + project + "' --summary '" +
            (dir_ / "s.csv").string() + "'\" /dev/null",
        &output);
  EXPECT_NE(output.find("\r\033[K1/1 projects done, 0 failed, "), std::string::npos) << output;
  EXPECT_NE(output.find("1 of 1 projects completed."), std::string::npos) << output;
}

}  // namespace
}  // namespace orvex::cli
