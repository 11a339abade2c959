#pragma once

#include <cstdint>

#include "soak/Forger.h"
#include "soak/Monkey.h"

namespace parlour::test {

struct Tally {
  std::int64_t taps = 0, messages = 0, cuts = 0, failures = 0;
  // The returns that waited beyond their usual time for a match that went on, and the virtual seconds added so.
  std::int64_t matchWaits = 0;
  double matchWaitSeconds = 0;
};

// One launch of the client: half a minute of abuse that starts at some place, and then the way back to the lobby.
class Episode {
 public:
  static constexpr int kSeconds = 30;

  Episode(std::uint64_t seed, Tally& tally);

  // Throws when the client has failed.
  void play();
  void savePicture(const std::filesystem::path& file) { rig_.savePicture(file); }

 private:
  void abuse();
  void inject(int messages);
  void breakALink();
  void spoilHttp();
  void stopTheFaults();
  void returnToTheLobby();
  bool isInTheLobby();
  // The most hands that the player's match may still play, if its table has spoken within that many seconds; else 0.
  int handsLeftInAMatch(double silence);
  // How many times something that happens at this rate a second does so in one frame.
  int timesThisFrame(float rate);

  Tally& tally_;
  Random random_;
  bool tableSpoke_ = false;  // the game server has said more than a heartbeat's echo since the last look; it outlives
                             // the stand-in that reports it
  Rig rig_;
  Forger forger_{random_, rig_.standin};
  Monkey monkey_{random_};
  std::set<const standin::Server*> stalled_;
  int backlog_ = 0;  // forged messages that the client has not been able to read yet
};

}  // namespace parlour::test
