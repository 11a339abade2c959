#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "host/EntryPoints.h"
#include "standin/Standin.h"
#include "support/Player.h"
#include "support/TestHost.h"

namespace parlour::test {

// The real client and the stand-in, joined by real loopback sockets and sharing one virtual clock. A frame begins only
// when nothing is under way on the network, so a run does not depend on how busy the machine is.
class Rig {
 public:
  static constexpr double kFrameSeconds = 1.0 / 30;

  explicit Rig(std::uint64_t seed = 1);
  ~Rig();

  // These two hold from the next launch, which the player's first action brings about.
  void set(const std::string& setting, const std::string& value);
  void setScreenSize(Size pixels) { screenSize_ = pixels; }

  // Does nothing while the client runs.
  void launch();
  void quit();
  // The next run of the program, with the same data folder.
  void restart();

  // Returns whether anything crossed the network.
  bool frame();

  // Draws the screen as it is now into a PNG file.
  void savePicture(const std::filesystem::path& file);

  // The running client's host: what it played, copied, shared and stored.
  TestHost& host();
  // For what only the phone's native layer would do, such as a change of user.
  host::EntryPoints& entryPoints();
  const std::filesystem::path& dataDir() const { return dataDir_; }

  // Errors that contain this text are in order, and at least one must be logged.
  void expectError(const std::string& part) { expectedErrors_.push_back(part); }
  // Whether any line of the log, of any level, contains this text.
  bool logged(std::string_view part) const;
  // The same for a word, which has no letter or digit next to it, so that "1234" is not found in "41234".
  bool loggedWord(std::string_view word) const;
  // The errors that nobody expected, and those that were expected in vain.
  std::vector<std::string> complaints() const;

 private:
  struct Client;
  struct LogLine {
    LogLevel level;
    std::string text;
  };

  void settleNetwork();

  std::vector<LogLine> log_;
  LogListener listener_;
  std::vector<std::string> expectedErrors_;

 public:
  ManualClock clock;
  standin::Standin standin;
  Player player{*this};

 private:
  std::filesystem::path dataDir_;
  std::map<std::string, std::string> settings_;
  Size screenSize_{1334, 750};
  std::uint64_t seed_;
  std::unique_ptr<Client> client_;
};

// The folder of the baked assets.
std::filesystem::path resourceFolder();

}  // namespace parlour::test
