#include "support/Rig.h"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "client/config.h"
#include "client/main.h"
#include "engine/Stage.h"
#include "engine/render/Renderer.h"
#include "support/Offscreen.h"
#include "support/OrderedHttp.h"
#include "support/Quiet.h"

namespace parlour::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// In real time. Only a fault gets anywhere near it.
constexpr auto kNetworkTimeLimit = 60s;
// The first four polls follow each other at once; from the fifth on the thread sleeps between
// them.
constexpr int kPollsBeforeYielding = 4;
// Now and then a draw list is made, though nobody looks at it, so that the drawing code runs under the sanitizers.
constexpr int kFramesPerDraw = 60;

// mkdtemp writes the unique name over the X's in the string itself, so the string is what gets
// returned.
fs::path makeDataDir() {
  std::string pattern = fs::temp_directory_path() / "parlour-journey-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data folder");
  return pattern;
}

// Both parts declare their settings before any value is applied.
struct Configuration {
  explicit Configuration(const std::map<std::string, std::string>& values) {
    host::Settings settings;
    client.declare(settings);
    desktop.declare(settings);
    for (const auto& [name, value] : values) settings.set(name, value);
  }

  Config client;
  host::DesktopConfig desktop;
};

}  // namespace

// The assets are baked beside the programs, and the tests lie one folder deeper.
fs::path resourceFolder() {
  // For /build/tests/journey the folder is /build/tests; if that has no "res", the result is
  // /build/res.
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  return fs::exists(folder / "res") ? folder / "res" : folder.parent_path() / "res";
}

// One run of the program, put together as the desktop host does it.
struct Rig::Client {
  Client(const std::map<std::string, std::string>& settings, const fs::path& dataDir, std::uint64_t seed)
      : configuration(settings), machine(configuration.desktop, dataDir), stage(resourceFolder(), seed) {}

  // Changes whenever something has crossed the network.
  std::uint64_t bytesMoved() const {
    // The local ports are part of the sum so that a new connection shows even before a byte has
    // crossed it.
    return machine.netsession.bytesSent() + machine.netsession.bytesReceived() + machine.roomSession.bytesSent() +
           machine.roomSession.bytesReceived() + machine.netsession.localPort() + machine.roomSession.localPort();
  }

  // The order matters. The wrappers and the host refer to the machine, so it comes before them;
  // the application comes last and is therefore destroyed first, while all that it uses still
  // exists.
  Configuration configuration;
  TestHost machine;
  OrderedHttp http{machine.http};
  LoopbackSession netsession{machine.netsession}, roomSession{machine.roomSession};
  host::Host host{machine.device, machine.bridges, netsession,    roomSession,  http,
                  machine.store,  machine.secrets, machine.audio, machine.clock};
  Stage stage;
  std::optional<Offscreen> canvas;
  std::optional<Renderer> renderer;
  std::optional<Application> application;
  int frames = 0;
};

Rig::Rig(std::uint64_t seed)
    : listener_([this](LogLevel level, std::string_view text) {
        log_.push_back({level, std::string(text)});
      }),
      standin(clock, {.seed = seed, .resources = resourceFolder(), .keepHistory = true}),
      dataDir_(makeDataDir()),
      settings_(standin.clientSettings()),
      seed_(seed) {}

Rig::~Rig() {
  // The client writes to its store while quitting, so the folder goes afterwards. The error code
  // keeps a failed removal from throwing out of the destructor.
  quit();
  std::error_code ignored;
  fs::remove_all(dataDir_, ignored);
}

// Takes effect at the next launch; a running client keeps the settings it was built with.
void Rig::set(const std::string& setting, const std::string& value) { settings_[setting] = value; }

// Does nothing while a client runs, so any method may call it first. The clock, the screen size
// and the bridges are in place before onInit.
void Rig::launch() {
  if (client_) return;
  client_ = std::make_unique<Client>(settings_, dataDir_, seed_);
  client_->machine.clock = clock;
  client_->machine.audio.exists = [](const std::string& file) { return stage().resources().exists(file); };
  client_->stage.setFrameSize(screenSize_);
  Application& application = client_->application.emplace(client_->host, client_->configuration.client);
  client_->machine.desktopBridges.attach(application);
  application.onInit();
  // frame calls launch again, which returns at once because client_ is already set.
  frame();
}

// The application is told first, while its host still works. Requests are then cancelled so that
// no completion reaches a client that is gone, and the store is flushed for the next launch.
void Rig::quit() {
  if (!client_) return;
  if (client_->application) client_->application->onDestroy();
  client_->machine.http.cancelAll();
  client_->machine.store.flush();
  client_.reset();
  // Leftover requests would still count as waiting, and settleNetwork would take the next client's
  // unanswered request for one of them.
  standin.http.dropWaiting();
}

void Rig::restart() {
  quit();
  launch();
}

// Returns whether anything moved on the network or is still under way, which is what
// Player::settle goes by.
bool Rig::frame() {
  launch();
  Client& client = *client_;
  const std::uint64_t bytesBefore = client.bytesMoved();
  const int requestsBefore = standin.http.arrivals();

  clock.advance(std::chrono::duration<double>(kFrameSeconds));
  client.machine.clock = clock;
  // Before the update, so that answers to the previous frame's requests reach the client in this
  // one.
  settleNetwork();
  client.application->onUpdate(static_cast<float>(kFrameSeconds));
  client.stage.update(kFrameSeconds);
  if (++client.frames % kFramesPerDraw == 0 && !client.renderer) client.stage.draw();
  for (const Stage::Capture& capture : client.stage.takeCaptures()) capture.done(true);

  // Requests made during the update are only kept until the next frame sends them, so they count
  // as activity too.
  return client.bytesMoved() != bytesBefore || standin.http.arrivals() != requestsBefore || client.http.hasKept() ||
         client.machine.netsession.isTryingToConnect() || client.machine.roomSession.isTryingToConnect();
}

void Rig::settleNetwork() {
  TestHost& machine = client_->machine;
  // Measured in real time, as the virtual clock stands still in here.
  const auto deadline = std::chrono::steady_clock::now() + kNetworkTimeLimit;
  for (int polls = 1;; ++polls) {
    standin.poll();
    machine.poll();
    const bool quiet = std::cmp_less_equal(machine.http.inFlight(), standin.http.waiting()) &&
                       isQuiet(machine.netsession, standin.login) && isQuiet(machine.roomSession, standin.game);
    if (quiet && !client_->http.releaseNext()) return;
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The network does not come to rest");
    if (polls > kPollsBeforeYielding) std::this_thread::sleep_for(100us);
  }
}

void Rig::savePicture(const fs::path& file) {
  launch();
  // The canvas and renderer are made for the first picture and kept until the client quits.
  if (!client_->renderer) client_->renderer.emplace(client_->canvas.emplace(client_->stage.frameSize()).target());
  if (!client_->renderer->savePicture(client_->stage, file)) throw std::runtime_error("cannot write " + file.string());
}

TestHost& Rig::host() {
  launch();
  return client_->machine;
}

host::EntryPoints& Rig::entryPoints() {
  launch();
  return *client_->application;
}

bool Rig::logged(std::string_view part) const {
  return std::ranges::any_of(log_, [&](const LogLine& line) { return line.text.find(part) != std::string::npos; });
}

// Letters and digits next to a find rule it out, and the search goes on behind it: "cat" is found
// in "a cat." but not in "concat" or "cat7". An underscore counts as a boundary.
bool Rig::loggedWord(std::string_view word) const {
  const auto isAlnum = [](char next) { return std::isalnum(static_cast<unsigned char>(next)) != 0; };
  return std::ranges::any_of(log_, [&](const LogLine& line) {
    for (std::size_t at = line.text.find(word); at != std::string::npos; at = line.text.find(word, at + 1)) {
      const std::size_t end = at + word.size();
      if ((at == 0 || !isAlnum(line.text[at - 1])) && (end == line.text.size() || !isAlnum(line.text[end]))) {
        return true;
      }
    }
    return false;
  });
}

// Reports errors that nobody expected, each text once, and expectations that no error met. With
// "timeout" expected and the errors "timeout A", "disk" and "disk", the result is a single
// complaint about "disk".
std::vector<std::string> Rig::complaints() const {
  std::vector<std::string> found;
  std::set<std::string> unmet(expectedErrors_.begin(), expectedErrors_.end());
  for (const LogLine& line : log_) {
    if (line.level != LogLevel::Error) continue;
    const auto mentioned = [&](const std::string& part) { return line.text.find(part) != std::string::npos; };
    std::erase_if(unmet, mentioned);
    const std::string complaint = "An error was logged: " + line.text;
    if (std::ranges::none_of(expectedErrors_, mentioned) && std::ranges::count(found, complaint) == 0) {
      found.push_back(complaint);
    }
  }
  for (const std::string& part : unmet) found.push_back("No error was logged about: " + part);
  return found;
}

}  // namespace parlour::test
