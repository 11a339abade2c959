#pragma once

#include <algorithm>
#include <set>

#include "host/Host.h"
#include "host/desktop/DesktopDevice.h"
#include "host/desktop/Services.h"

namespace parlour::test {

// A wall clock that moves only when it is told to.
class ManualClock : public host::Clock {
 public:
  std::chrono::system_clock::time_point now() const override { return now_; }
  std::chrono::seconds utcOffset(std::int64_t /*timestamp*/) const override { return zone; }

  void set(std::int64_t timestamp) { now_ = std::chrono::system_clock::time_point(std::chrono::seconds(timestamp)); }
  void advance(std::chrono::duration<double> time) { now_ += std::chrono::round<std::chrono::nanoseconds>(time); }

  std::chrono::seconds zone = std::chrono::hours(8);

 private:
  // Wednesday 15 May 2024, noon in that zone.
  std::chrono::system_clock::time_point now_{std::chrono::seconds(1'715'745'600)};
};

// Notes what would have been heard.
class RecordingAudio : public host::Audio {
 public:
  host::SoundId playEffect(const std::string& file, bool loop) override;
  void preloadEffect(const std::string& file) override { check(file); }
  void stopEffect(host::SoundId id) override;
  void stopAllEffects() override { looping.clear(); }
  void setEffectsVolume(float volume) override { effectsVolume = volume; }
  void playMusic(const std::string& file) override;
  void stopMusic() override { music.clear(); }
  bool isMusicPlaying() const override { return !music.empty(); }
  void setMusicVolume(float volume) override { musicVolume = volume; }

  // How often an effect whose path contains the text was played.
  int count(std::string_view part) const;

  std::vector<std::string> played;  // effects; an id is its place here, from 1
  std::vector<host::SoundId> stopped;
  std::set<host::SoundId> looping;
  std::vector<std::string> musicStarted;
  std::string music;  // playing now
  float effectsVolume = 1;
  float musicVolume = 1;
  // When set, a file that it denies is logged as a missing resource.
  std::function<bool(const std::string& file)> exists;

 private:
  void check(const std::string& file) const;
};

// Notes every bridge call, then answers it from `answers` or else leaves it to the desktop's bridges.
class RecordingBridges : public host::Bridges {
 public:
  explicit RecordingBridges(host::Bridges& real) : real_(real) {}

  std::optional<std::string> call(const host::BridgeCall& request) override;

  int count(std::string_view method) const;
  // The latest call of a method; throws when there was none.
  const host::BridgeCall& last(std::string_view method) const;

  std::vector<host::BridgeCall> calls;
  std::map<std::string, std::optional<std::string>> answers;  // by method

 private:
  host::Bridges& real_;
};

// The desktop device with a clipboard of its own, and facts that a test can change.
class RecordingDevice : public host::DesktopDevice {
 public:
  using DesktopDevice::DesktopDevice;

  bool getIOSConnect() const override { return networkUp; }
  std::string getCurrentVersion() const override { return version.value_or(DesktopDevice::getCurrentVersion()); }
  int getPowerInfo() const override { return battery; }
  void setCopyClip(const std::string& text) override { clipboard = text; }

  bool networkUp = true;
  std::optional<std::string> version;
  int battery = 80;
  std::string clipboard;
};

// The host of the tests: real sockets, HTTP and store, with a manual clock and recorded sound, bridges and clipboard.
// A second one on the same folder is the next run of the program. `config` must outlive it.
struct TestHost : host::Services {
  TestHost(const host::DesktopConfig& config, const std::filesystem::path& dataDir)
      : Services(config, dataDir), device(config, secrets, dataDir) {}

  // Whether an HTTP request or a connection attempt is under way. For bytes on the wire, compare a session's counts
  // with its peer's.
  bool busy() const { return http.inFlight() > 0 || netsession.isTryingToConnect() || roomSession.isTryingToConnect(); }

  RecordingDevice device;
  RecordingBridges bridges{desktopBridges};
  RecordingAudio audio;
  ManualClock clock;
  host::Host host{device, bridges, netsession, roomSession, http, store, secrets, audio, clock};
};

}  // namespace parlour::test
