#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "engine/Log.h"
#include "host/Crypto.h"

namespace parlour::test {

// Gives a test an empty folder and the text of the log.
class HostTest : public testing::Test {
 protected:
  HostTest() { std::filesystem::create_directories(folder); }
  ~HostTest() override { std::filesystem::remove_all(folder); }

  // Runs `step` until it returns true; false when that takes absurdly long.
  static bool eventually(const std::function<bool()>& step, std::chrono::seconds limit = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!step()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("parlour-" + host::randomHex(12));
  std::string log;

 private:
  LogListener listener_{[this](LogLevel, std::string_view line) { log += std::string(line) + "\n"; }};
};

}  // namespace parlour::test
