/*
 * Measures what it costs to draw a screen and to open a view. Each benchmark builds its own Rig,
 * plays the client to a settled point and only then starts measuring, so logging in and dealing
 * stay out of the figures. Costs are given as ratios to other work timed in the same run, or as
 * plain counts.
 */
#include "bench/Bench.h"
#include "client/app/UIManager.h"
#include "client/routes/Rooms.h"
#include "engine/Stage.h"
#include "support/LandlordPlayer.h"
#include "support/MahjongPlayer.h"

namespace parlour::test {
namespace {

constexpr int kFrames = 60;

void reportFrames(const std::string& screen) {
  FrameMeter meter;
  report("frame_ratio_" + screen, meter.ratio([] { stage().update(kStep); }, kFrames));
  report("draw_calls_" + screen, meter.drawCalls());
}

// The first opening loads the view's sheets, and does not count.
double secondsToOpen(Rig& rig, const std::string& path) {
  std::vector<double> times;
  for (int opening = 0; opening < 4; ++opening) {
    // Clearing the old view and running a frame stay outside the timed part, which holds openUI
    // alone.
    UIManager->purgeUI();
    rig.frame();
    times.push_back(secondsOf([&] { UIManager->openUI(path); }));
  }
  // Of four times the first is dropped, and the median of the other three is the middle one.
  return median({times.begin() + 1, times.end()});
}

}  // namespace

void benchLobby() {
  Rig rig;
  rig.player.logIn();
  reportFrames("lobby");
}

void benchMahjong() {
  Rig rig;
  MahjongPlayer me(rig);
  me.createRoom(standin::kinds::kBloodFlow, {.subGame = 1});
  rig.player.waitUntil([&] { return me.scene().bStart; });
  while (me.awaitMove() && me.dealer.hand().wall.size() > 10) me.move();
  reportFrames("mahjong");
}

void benchDouDiZhu() {
  Rig rig;
  LandlordPlayer me(rig);
  me.join(standin::kinds::kLandlord, {.playRule = land::kCardCounter, .cap = 32});
  rig.player.waitForView(routes::DDZGameScene);
  // Six moves at most, so that the hand is still being played when the frames are measured;
  // awaitMove may end the loop sooner.
  for (int moves = 0; me.awaitMove() && moves < 6; ++moves) me.move();
  reportFrames("doudizhu");
}

// The login and the lobbies are never still, so this is the battle record by itself, once the notices have passed.
void benchIdle() {
  Rig rig;
  rig.player.logIn();
  UIManager->purgeUI();
  UIManager->openUI(routes::BattleRecordView.path);
  rig.player.wait(120);
  FrameMeter meter;
  // One drawing before the count, so that the meter's first picture of the view is not taken for a
  // change in it.
  meter.drawFrame();
  int submitted = 0;
  for (double time = 0; time < 5; time += Rig::kFrameSeconds) {
    rig.frame();
    submitted += meter.renderer().render(stage());
  }
  report("idle_frames", submitted);
}

void benchOpening() {
  Rig rig;
  rig.player.logIn();
  FrameMeter meter;
  std::vector<double> frames;
  for (int frame = 0; frame < kFrames; ++frame) frames.push_back(secondsOf([&] { meter.drawFrame(); }));

  std::pair<double, std::string> slowest;
  // Pairs compare by their seconds first and by path only on a tie, so the maximum carries the
  // name of the slowest view along.
  for (const std::string& path : ViewRegistry::paths()) slowest = std::max(slowest, {secondsToOpen(rig, path), path});
  fmt::print(stderr, "the slowest view to open is {}\n", slowest.second);
  report("open_ratio", slowest.first / median(frames));
}

}  // namespace parlour::test
