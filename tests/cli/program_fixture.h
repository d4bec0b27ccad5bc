/*
 * Gives each test a fresh temporary folder, cleared before and removed after the test, plus
 * helpers that other tests build on. It runs shell command lines or the orvex program, capturing
 * both output streams and the exit status. It also copies the example project and its CPT file
 * into the folder and reads files back byte for byte.
 */
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace orvex::cli::test {

// The orvex program itself, run as a user runs it, in a folder of its own.
class OrvexProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep test processes running at once, and the tests in one
    // process, out of each other's folders.
    dir_ = std::filesystem::temp_directory_path() / ("orvex-cli-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything a previous run with the same name left behind.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Runs a shell command line; returns the exit status and the output (both
  // streams).
  static int shell(const std::string& command, std::string* output = nullptr) {
    // "2>&1" merges the error stream into the pipe, so messages printed there appear in the
    // captured output.
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string text;
    std::array<char, 4096> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) text += buffer.data();
    const int status = pclose(pipe);
    if (output != nullptr) *output = text;
    // A command ended by a signal, not by exiting, reports -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Runs orvex with the arguments.
  int run(const std::string& args, std::string* output = nullptr) {
    return shell(std::string(ORVEX_CLI) + " " + args, output);
  }

  std::string copy_example() {
    // The CPT file goes beside the project file, overwriting any earlier copy.
    for (const char* name : {"pipe_pile_sand_over_clay.or6d", "pipe_pile_sand_over_clay.cpt"}) {
      std::filesystem::copy_file(std::filesystem::path(ORVEX_EXAMPLES_DIR) / name, dir_ / name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    return (dir_ / "pipe_pile_sand_over_clay.or6d").string();
  }

  static std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

  std::filesystem::path dir_;
};

}  // namespace orvex::cli::test
