#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"

namespace parlour::test {

// A stage with nothing on it, over the baked resources and a scratch folder for files of the test's own.
class Bare : public testing::Test {
 protected:
  Bare() {
    std::filesystem::create_directories(scratch);
    screen.resources().addSearchPath(scratch);
  }
  ~Bare() override {
    std::filesystem::remove_all(scratch);
    EXPECT_THAT(errors, testing::IsEmpty());
  }

  void pass(double seconds) {
    for (long frame = std::lround(seconds * 60); frame > 0; --frame) screen.update(1.f / 60);
  }
  void tap(Vec2 position) {
    screen.touches().press(position);
    screen.touches().release(position);
  }
  // Leaves the finger down, at rest.
  void pull(Vec2 from, Vec2 to) {
    screen.touches().press(from);
    screen.touches().move(to);
    pass(0.2);
  }
  void write(const std::string& name, std::string_view content) { std::ofstream(scratch / name) << content; }
  std::vector<std::string> takeErrors() { return std::exchange(errors, {}); }

  std::vector<std::string> errors;
  LogListener listener{[this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  }};
  std::filesystem::path scratch = std::filesystem::temp_directory_path() / fmt::format("parlour-engine-{}", getpid());
  Stage screen{std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../res"};
  Node* ui = screen.uiNode();
};

}  // namespace parlour::test
