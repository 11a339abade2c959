#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "HostTest.h"
#include "engine/Stage.h"
#include "host/Files.h"
#include "host/SystemClock.h"
#include "proto/Login.pb.h"
#include "support/Rig.h"

namespace parlour::test {
namespace {

// A shell command that runs beside the test, and ends with it at the latest.
class Process {
 public:
  explicit Process(const std::string& command) {
    const std::string line = "exec " + command;
    const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
    if (posix_spawnp(&id_, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) id_ = 0;
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() { end(); }

  // Both give the wait status, which is 0 after a clean exit.
  int wait() {
    int status = -1;
    if (id_ != 0) waitpid(std::exchange(id_, 0), &status, 0);
    return status;
  }
  int end() {
    if (id_ != 0) kill(id_, SIGTERM);
    return wait();
  }

 private:
  pid_t id_ = 0;
};

class Executable : public HostTest {
 protected:
  // Wider than the design, and smaller, so that a click only lands when it is mapped on both axes.
  static constexpr int kWidth = 1000;
  static constexpr int kHeight = 450;
  static constexpr std::chrono::seconds kPatience{120};

  const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  // The login screen with the guest button and the tester's id field.
  std::map<std::string, std::string> settings = {{"bQuick", "false"}, {"isRelease", "0"}};

  // The xdotool command that clicks a node of the login screen, whose place a run without a window tells.
  std::string clickOn(std::string_view name) const {
    Rig rig;
    for (const auto& [setting, value] : settings) rig.set(setting, value);
    rig.setScreenSize({kWidth, kHeight});
    rig.player.waitForNode(name);
    const Vec2 point = rig.player.centerOf(name);
    const Vec2 pixel = stage().toFrame(point);
    return fmt::format("mousemove {:.0f} {:.0f} click 1", pixel.x, pixel.y);
  }
};

TEST_F(Executable, AGuestLogsInWithTheRealMouseAndKeyboard) {
  const std::string clickField = clickOn("TextField_uuid");
  const std::string clickLogin = clickOn("Button_guest_login");

  const host::SystemClock clock;
  standin::Standin servers(clock, {.resources = build / "res", .keepHistory = true});
  const auto serveUntil = [&](const auto& done) {
    return eventually([&] { return servers.poll(), done(); }, kPatience);
  };
  settings.merge(servers.clientSettings());
  std::string config;
  for (const auto& [setting, value] : settings) config += setting + "=" + value + "\n";
  host::writeFile(folder / "config", config);

  Process screen(fmt::format("Xvfb -displayfd 1 -screen 0 {}x{}x24 >'{}/display'", kWidth, kHeight, folder.string()));
  std::string display;
  ASSERT_TRUE(serveUntil([&] { return (display = host::readFile(folder / "display").value_or("")).ends_with('\n'); }));
  // The graphics drivers keep memory to the end, which is not the game's to free.
  const std::string onScreen = fmt::format(
      "env DISPLAY=:{} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 ", std::stoi(display));

  Process game(onScreen + fmt::format("'{0}/parlour' --size {1}x{2} --config '{3}/config' --data-dir '{3}' 2>'{3}/log'",
                                      build.string(), kWidth, kHeight, folder.string()));
  const auto gameLog = [&] { return host::readFile(folder / "log").value_or(""); };
  ASSERT_TRUE(serveUntil([&] { return servers.http.count("dev/addresses") > 0; })) << gameLog();

  const auto loggedInAsTyped = [&] {
    return servers.login.count<pb::Logon_100_5>() > 0 &&
           servers.login.last<pb::Logon_100_5>().szmachineid().ends_with("tester7");
  };
  ASSERT_EQ(Process(onScreen + "xdotool search --sync --onlyvisible --name Parlour windowfocus --sync").wait(), 0);
  ASSERT_EQ(
      Process(onScreen + "xdotool " + clickField + " sleep 2 key End t e s t e r 7 x BackSpace " + clickLogin).wait(),
      0);
  EXPECT_TRUE(serveUntil(loggedInAsTyped)) << gameLog();
  EXPECT_TRUE(serveUntil([&] { return servers.http.count("message/logined-write-message") > 0; })) << gameLog();

  EXPECT_EQ(game.end(), 0) << gameLog();
  EXPECT_THAT(gameLog(), testing::Not(testing::HasSubstr(" error ")));
}

}  // namespace
}  // namespace parlour::test
