/*
 * Measures whole processes: how long the client takes to show a frame, and how much memory it
 * holds. run() starts a program as a child and waits for it. benchStart times it on this same
 * executable, whose main turns to drawFirstFrame when it is given kFirstFrameOption, and on a bare
 * window for scale. benchMemory and benchGrowth play inside the current process instead and read
 * its resident size from /proc.
 */
#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "bench/Bench.h"
#include "client/config.h"
#include "client/main.h"
#include "client/net/AllGameManager.h"
#include "client/net/LoginNetManager.h"
#include "host/desktop/Desktop.h"
#include "support/Angler.h"
#include "support/LandlordPlayer.h"
#include "support/MahjongPlayer.h"

namespace parlour::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSelf = fs::read_symlink("/proc/self/exe");
const fs::path kBareWindow = kSelf.parent_path() / "parlour-bare-window";

// Runs a program to its end, and returns the most megabytes that it held.
double run(const fs::path& program, const char* argument = nullptr) {
  // The variables are set in the child alone, so the benchmark's own environment stays as it was.
  // execl returns only when it fails, and _Exit then ends the copy without running the exit
  // handlers it shares with the parent.
  if (fork() == 0) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execl(program.c_str(), program.c_str(), argument, nullptr);
    std::_Exit(EXIT_FAILURE);
  }
  int status = 0;
  rusage usage{};
  // wait3 reaps whichever child ends first and gives that child's usage, so no other child may be
  // running here. A status other than zero covers both a failing exit code and a death by signal.
  if (wait3(&status, 0, &usage) < 0 || status != 0) throw std::runtime_error(program.string() + " has failed");
  // Linux counts ru_maxrss in kilobytes.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

double residentMegabytes() {
  double pages = 0;
  // The first field of statm is the total size and the second the resident pages; reading twice
  // into one variable keeps the second.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * getpagesize() / (1024 * 1024);
}

// Asks to quit during its first frame, which is drawn all the same.
class OneFrame : public Application {
 public:
  using Application::Application;

  void onUpdate(float seconds) override {
    Application::onUpdate(seconds);
    SDL_Event quit{SDL_QUIT};
    SDL_PushEvent(&quit);
  }
  // Ends the process on the spot, so that the teardown is not part of the time that benchStart
  // takes.
  void onDestroy() override { std::_Exit(EXIT_SUCCESS); }
};

void leaveAndLogOut(Rig& rig) {
  AllGameManager->disconnect(true);
  AllGameManager->leaveTables();
  LoginNetManager->logOut();
  rig.player.waitUntil([&] { return !rig.standin.area<standin::Tables>().tableOf(rig.standin.player()); }, 900);
}

}  // namespace

void drawFirstFrame() {
  Config config;
  const host::Options options{.dataDir = kSelf.parent_path() / "bench-data"};
  host::runDesktop(options, {}, 1, [&](host::Host& host) { return std::make_unique<OneFrame>(host, config); });
}

void benchStart() {
  std::vector<double> ratios;
  for (int start = 0; start < 7; ++start) {
    // The two programs run back to back in each round, so a busy spell on the machine tends to
    // slow both, and the median of seven rounds drops the outliers.
    ratios.push_back(secondsOf([] { run(kSelf, kFirstFrameOption); }) / secondsOf([] { run(kBareWindow); }));
  }
  report("start_ratio", median(ratios));
}

// The stand-in shares the process, so both figures are on the high side.
void benchMemory() {
  const double bare = run(kBareWindow);
  Rig rig;
  rig.launch();
  FrameMeter meter;
  const auto watch = [&](int seconds) {
    for (; seconds > 0; --seconds) {
      rig.player.wait(1);
      meter.drawFrame();
    }
  };
  const auto visit = [&](const std::function<void()>& sitDown) {
    watch(1);
    sitDown();
    watch(40);
    leaveAndLogOut(rig);
  };
  const auto freeTable = [&](int kind) {
    return rig.standin.area<standin::RoomList>().get(kind, standin::RoomType::Free);
  };
  rig.player.logIn();
  watch(2);
  // Each visit begins logged out, as leaveAndLogOut leaves it after the one before.
  LoginNetManager->logOut();
  visit([&] { Angler(rig).sitDown(); });
  visit([&] { LandlordPlayer(rig).enter(freeTable(standin::kinds::kHappyLandlord)); });
  visit([&] { MahjongPlayer(rig).enter(freeTable(standin::kinds::kJiangxi)); });
  visit([&] { MahjongPlayer(rig).enter(freeTable(standin::kinds::kBloodBattle)); });
  report("memory_mb", residentMegabytes() - bare);
}

void benchGrowth() {
  constexpr int kRooms = 10, kHandsInARoom = 10;
  Rig rig;
  rig.standin.player().roomCards = 1000;
  rig.launch();
  MahjongPlayer me(rig);
  FrameMeter meter;
  double afterTheFirst = 0;
  for (int room = 1; room <= kRooms; ++room) {
    me.createRoom(standin::kinds::kBloodBattle, {.hands = kHandsInARoom});
    for (int hand = 1; hand <= kHandsInARoom; ++hand) {
      me.playHand();
      rig.player.waitForView(me.scene().traits.settlement);
      meter.drawFrame();
      rig.player.tap("Button_ok");
    }
    leaveAndLogOut(rig);
    // The first room loads what later rooms use again, so it sets the base: a result of 1 means
    // that the nine rooms after it added nothing.
    if (room == 1) afterTheFirst = residentMegabytes();
  }
  report("memory_growth", residentMegabytes() / afterTheFirst);
}

}  // namespace parlour::test
