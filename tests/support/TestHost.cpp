/*
 * Keeps what the client asked of sound and bridges in plain lists, which the tests then count and
 * look through.
 */
#include "support/TestHost.h"

#include "engine/Log.h"

namespace parlour::test {

host::SoundId RecordingAudio::playEffect(const std::string& file, bool loop) {
  check(file);
  played.push_back(file);
  // The size after adding, so the first effect gets 1 and none gets 0.
  const auto id = static_cast<host::SoundId>(played.size());
  if (loop) looping.insert(id);
  return id;
}

void RecordingAudio::stopEffect(host::SoundId id) {
  // Noted even for an effect that does not loop; erasing an unknown id does nothing.
  stopped.push_back(id);
  looping.erase(id);
}

void RecordingAudio::playMusic(const std::string& file) {
  check(file);
  musicStarted.push_back(file);
  music = file;
}

int RecordingAudio::count(std::string_view part) const {
  return static_cast<int>(
      std::ranges::count_if(played, [part](const std::string& file) { return file.find(part) != std::string::npos; }));
}

void RecordingAudio::check(const std::string& file) const {
  if (exists && !exists(file)) logError("the sound {} is missing", file);
}

std::optional<std::string> RecordingBridges::call(const host::BridgeCall& request) {
  calls.push_back(request);
  const auto answer = answers.find(request.method);
  // A prepared answer wins even when it is an empty optional, and the real bridges then never see
  // the call.
  return answer == answers.end() ? real_.call(request) : answer->second;
}

int RecordingBridges::count(std::string_view method) const {
  return static_cast<int>(std::ranges::count(calls, method, &host::BridgeCall::method));
}

// Searches from the newest back. A further call may move the list, so the reference should not be
// kept.
const host::BridgeCall& RecordingBridges::last(std::string_view method) const {
  const auto found = std::ranges::find(calls.rbegin(), calls.rend(), method, &host::BridgeCall::method);
  if (found == calls.rend()) throw std::logic_error(fmt::format("{} was never called", method));
  return *found;
}

}  // namespace parlour::test
