#include "host/desktop/Desktop.h"

#include <thread>

#include "engine/Log.h"
#include "host/SystemClock.h"
#include "host/desktop/DesktopDevice.h"
#include "host/desktop/MixerAudio.h"
#include "host/desktop/Services.h"
#include "host/desktop/Window.h"

namespace parlour::host {

namespace {

using FrameClock = std::chrono::steady_clock;

constexpr double kStepSeconds = 1.0 / 60;
constexpr auto kStep = std::chrono::duration_cast<FrameClock::duration>(std::chrono::duration<double>(kStepSeconds));
// A slow frame is made up for, so that the game keeps its pace. A longer stall, such as a suspend, is skipped.
constexpr auto kLongestBacklog = 15 * kStep;

// The assets are baked into a folder beside the program.
std::filesystem::path resourceRoot() {
  const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
  auto root = std::filesystem::path(programFolder ? programFolder.get() : ".") / "res";
  if (!std::filesystem::is_directory(root)) throw std::runtime_error("there are no assets in " + root.string());
  return root;
}

void runFrames(Window& window, const std::function<void()>& step) {
  for (auto due = FrameClock::now(); window.handleEvents(); std::this_thread::sleep_until(due)) {
    const auto now = FrameClock::now();
    for (due = std::max(due, now - kLongestBacklog); due <= now; due += kStep) step();
    runProtected("drawing", [&] { window.draw(); });
  }
}

}  // namespace

void runDesktop(const Options& options, const DesktopConfig& config, std::uint64_t seed,
                const ClientFactory& makeClient) {
  Stage stage(resourceRoot(), seed);
  Window window(stage, options.size);
  MixerAudio audio([&](const std::string& sound) { return stage.resources().locate(sound).value_or(sound).string(); });
  Services services(config, options.dataDir);
  DesktopDevice device(config, services.secrets, options.dataDir);
  SystemClock clock;
  Host host{device,        services.desktopBridges, services.netsession, services.roomSession,
            services.http, services.store,          services.secrets,    audio,
            clock};

  const auto client = makeClient(host);
  services.desktopBridges.attach(*client);
  // The first screen is built before the renderer is made, which takes a while, so that its pictures decode meanwhile.
  client->onInit();
  window.makeRenderer();
  runFrames(window, [&] {
    services.poll();
    runProtected("onUpdate", [&] { client->onUpdate(static_cast<float>(kStepSeconds)); });
    stage.update(kStepSeconds);
    services.store.flush();
  });
  client->onDestroy();
}

}  // namespace parlour::host
