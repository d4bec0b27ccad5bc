// The shared library as a host loads it: by path, resolving _IORVEX.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "engine_harness.h"
#include "project_builder.h"

namespace orvex {
namespace {

using Entry = std::int32_t (*)(std::int32_t);

// Each test gets a fresh load of the library. SetUp resolves _IORVEX, saves the working directory
// and moves into the temporary folder. TearDown undoes both in reverse order.
class EngineLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // RTLD_NOW resolves every symbol at load time, so an unresolved one fails here rather than
    // inside a test; RTLD_LOCAL keeps the library's symbols out of later lookups.
    handle_ = dlopen(ORVEX_ENGINE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << dlerror();
    entry_ = reinterpret_cast<Entry>(dlsym(handle_, "_IORVEX"));
    ASSERT_NE(entry_, nullptr) << dlerror();
    previous_ = std::filesystem::current_path();
    // The entry point is given only a request code, and write_run puts names.dat in this folder,
    // which is now the working directory.
    std::filesystem::current_path(dir_.path());
  }
  void TearDown() override {
    // The working directory goes back before dir_ is destroyed with the fixture, so later tests do
    // not run inside a removed folder.
    std::filesystem::current_path(previous_);
    if (handle_ != nullptr) dlclose(handle_);
  }

  // Writes one uniform sand layer down to profile_bottom, plus a CRLF names.dat that lists the
  // project, output and plot paths.
  void write_run(double profile_bottom) {
    test::SampleProject p;
    test::SoilValues sand;
    sand.ko = 0.8;
    sand.unit_weight = 60.0;
    sand.friction_angle = 30.0;
    sand.nq = 20.0;
    p.layers.push_back(test::SampleLayer::uniform(1, profile_bottom, sand));
    test::write_text_file(dir_.file("p.or6d"), test::project_file_text(p));
    test::write_text_file(dir_.file("names.dat"), "2014.6.7\r\nx\r\nx\r\n1\r\n" + dir_.file("p.or6d") + "\r\n" +
                                                     dir_.file("p.or6o") + "\r\n" + dir_.file("p.or6p") + "\r\n\r\n");
  }

  test::TempDir dir_;
  void* handle_ = nullptr;
  Entry entry_ = nullptr;
  std::filesystem::path previous_;
};

TEST_F(EngineLibraryTest, BothNamesAreTheSameFunction) {
  EXPECT_EQ(reinterpret_cast<void*>(entry_), dlsym(handle_, "IORVEX"));
}

TEST_F(EngineLibraryTest, OnlyTheEntryPointIsExported) {
  std::FILE* pipe = popen(("nm -D --defined-only '" + std::string(ORVEX_ENGINE_LIBRARY) + "'").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::set<std::string> names;
  char line[1024];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    const std::string text(line);
    const std::size_t last = text.find_last_of(' ');
    // Keeps the last blank-separated word and trims the line end, e.g. "0000000000001139 T
    // IORVEX\n" gives "IORVEX".
    names.insert(text.substr(last + 1, text.find_last_not_of("\r\n") - last));
  }
  ASSERT_EQ(pclose(pipe), 0);
  EXPECT_EQ(names, (std::set<std::string>{"IORVEX", "_IORVEX"}));
}

TEST_F(EngineLibraryTest, RequestCodesAndStatuses) {
  write_run(60.0);
  // Code 5 returns 1 and writes nothing, while code 6 returns 0 and writes the plot file.
  EXPECT_EQ(entry_(5), 1);
  EXPECT_FALSE(std::filesystem::exists(dir_.file("p.or6o")));  // code 5 touches no file
  EXPECT_EQ(entry_(6), 0);
  const std::string first = test::read_text_file(dir_.file("p.or6p"));
  EXPECT_NE(first, "");
  EXPECT_EQ(entry_(6), 0);  // a second call in the same loaded library
  EXPECT_EQ(test::read_text_file(dir_.file("p.or6p")), first);
  // The 12 in pile needs 40 + 2 ft, so a 41 ft profile makes code 6 return 1.
  write_run(41.0);  // 40 ft pile, 12 in: 42 ft needed
  EXPECT_EQ(entry_(6), 1);
}

}  // namespace
}  // namespace orvex
