#include "soak/Episode.h"

#include <fmt/ranges.h>

#include <optional>

#include "client/routes/Common.h"
#include "client/routes/Lobby.h"
#include "soak/Places.h"
#include "standin/games/Matches.h"
#include "support/Screen.h"

namespace parlour::test {
namespace {

// A second, one of each for an episode. The slow ones let a hand go on; the fast ones find what depends on a moment.
constexpr float kTapRates[] = {1, 5, 30, 300, 900};
constexpr float kMessageRates[] = {0, 0.5, 5, 150, 1200};
constexpr float kLinkFaultRates[] = {0, 0, 0.1, 0.5, 3};
// The client reads only so much ahead, and the rig begins no frame while bytes are under way.
constexpr int kLongestBacklog = 600;
constexpr double kSecondsToReturn = 900;
// A match goes on whatever the client does, and one of three knockout rounds in which the player keeps calling the
// trustee off lasts longer than that. While its table goes on, the return waits for the hands that the match had left
// when it began, each as long as a hand in which every turn of the player's runs out (some thirty, of 15 to 25 s) and
// the pause after it; then its results are to be left in this time. A table that has said nothing for a minute is
// stuck.
constexpr double kSecondsAfterAMatch = 120;
constexpr double kLongestStandstill = 60;
constexpr double kLongestHand = 600;
constexpr double kSecondsBetweenTries = 0.6;
constexpr std::uint16_t kHeartbeatId = 500;  // both ids of the heartbeat's echo

}  // namespace

Episode::Episode(std::uint64_t seed, Tally& tally) : tally_(tally), random_(seed), rig_(seed) {}

void Episode::play() {
  logInfo("the episode begins at {}", goSomewhere(rig_, random_));
  abuse();
  stopTheFaults();
  returnToTheLobby();
  rig_.quit();
  // A resource that a hostile number names is missing too, and logged; only an exception is a failure.
  for (const std::string& complaint : rig_.complaints()) {
    if (complaint.find(" failed") != complaint.npos) throw std::runtime_error(complaint);
  }
}

void Episode::abuse() {
  const float taps = random_.pick(kTapRates), messages = random_.pick(kMessageRates);
  const float linkFaults = random_.pick(kLinkFaultRates);
  if (random_.chance(0.5)) spoilHttp();
  for (double time = 0; time < kSeconds; time += Rig::kFrameSeconds) {
    for (int left = timesThisFrame(taps); left > 0; --left, ++tally_.taps) monkey_.poke();
    inject(timesThisFrame(messages));
    if (timesThisFrame(linkFaults) > 0) breakALink();
    rig_.frame();
  }
}

void Episode::inject(int messages) {
  if (stalled_.empty()) backlog_ = 0;
  if (!rig_.standin.login.isConnected() && !rig_.standin.game.isConnected()) return;
  for (; messages > 0 && backlog_ < kLongestBacklog; --messages, ++backlog_, ++tally_.messages) forger_.inject();
}

int Episode::timesThisFrame(float rate) { return static_cast<int>(rate * Rig::kFrameSeconds + random_.real()); }

void Episode::breakALink() {
  standin::Server& server =
      rig_.standin.game.isConnected() && random_.chance(0.6) ? rig_.standin.game : rig_.standin.login;
  const int fault = random_.between(0, 9);
  if (fault < 4) {
    stalled_.erase(&server);
    return server.restore();
  }
  if (fault < 5) {
    stalled_.insert(&server);
    return server.stall();
  }
  tally_.cuts += server.isConnected();
  if (fault < 6) return server.takeDown();
  server.cut();
}

void Episode::spoilHttp() {
  rig_.standin.http.extraDelay = [this] { return random_.chance(0.3) ? random_.real(0, 8) : 0; };
  rig_.standin.http.tamper = [this](standin::HttpAnswer& answer) {
    if (random_.chance(0.1)) answer = {500, ""};
    if (random_.chance(0.1)) answer = standin::HttpAnswer::refusal("系统繁忙");
    if (random_.chance(0.5)) answer.body = forger_.spoilJson(answer.body);
  };
}

// The last fault is a cut of both links, after which the servers tell the client the truth again.
void Episode::stopTheFaults() {
  rig_.standin.http.extraDelay = nullptr;
  rig_.standin.http.tamper = nullptr;
  for (standin::Server* server : {&rig_.standin.login, &rig_.standin.game}) {
    server->restore();
    tally_.cuts += server->isConnected();
    server->cut();
  }
}

void Episode::returnToTheLobby() {
  standin::Server& game = rig_.standin.game;
  game.onSent = [this, overheard = game.onSent](const standin::Outgoing& sent) {
    if (overheard) overheard(sent);
    tableSpoke_ |= sent.frame.mainId != kHeartbeatId || sent.frame.subId != kHeartbeatId;
  };
  double deadline = kSecondsToReturn, lastWord = 0;
  std::optional<double> matchOver;  // by when the match that the player was first seen in has played its hands
  bool waited = false;
  for (double time = 0; time < deadline; time += kSecondsBetweenTries) {
    rig_.player.wait(kSecondsBetweenTries);
    if (isInTheLobby()) return;
    if (std::exchange(tableSpoke_, false)) lastWord = time;
    const int handsLeft = handsLeftInAMatch(time - lastWord);
    if (handsLeft > 0 && !matchOver) matchOver = time + handsLeft * kLongestHand;
    if (handsLeft > 0 && time < *matchOver && time + kSecondsAfterAMatch > deadline) {
      tally_.matchWaits += !std::exchange(waited, true);
      tally_.matchWaitSeconds += time + kSecondsAfterAMatch - deadline;
      deadline = time + kSecondsAfterAMatch;
    }
    monkey_.lookForTheWayOut();
  }
  throw std::runtime_error(fmt::format("no way back to the lobby from {}", fmt::join(screen::openViews(), ", ")));
}

// The server's word on it, since a client that has lost its way may well think itself anywhere.
int Episode::handsLeftInAMatch(double silence) {
  if (silence >= kLongestStandstill) return 0;
  return rig_.standin.area<standin::Matches>().handsLeft(rig_.standin.player());
}

bool Episode::isInTheLobby() {
  const std::vector<std::string> views = screen::openViews();
  if (views.empty() || Loading::isShowing()) return false;
  return views.back() == routes::GameLobbyLayer.path || views.back() == routes::MainLobbyLayer.path ||
         views.back() == routes::GoldGameLobbyLayer.path;
}

}  // namespace parlour::test
