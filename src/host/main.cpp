/*
 * Declares the settings, reads the command line into them, then runs the desktop host with an
 * Application made on request.
 */
#include "client/main.h"

#include <iostream>
#include <random>

#include "client/config.h"
#include "host/desktop/Desktop.h"

int main(int argc, char** argv) {
  using namespace parlour;

  Config config;
  host::DesktopConfig desktop;
  host::Settings settings;
  config.declare(settings);
  desktop.declare(settings);

  const auto parsed = host::parseOptions(argc, argv, settings, std::cout, std::cerr);
  if (const auto* exit = std::get_if<host::ExitCode>(&parsed)) return exit->value;
  const auto& options = std::get<host::Options>(parsed);
  config.openPath = options.openPath;

  try {
    // A configured 0 asks for a random seed, so 0 itself cannot be chosen.
    const std::uint64_t seed = config.seed != 0 ? static_cast<std::uint64_t>(config.seed) : std::random_device()();
    host::runDesktop(options, desktop, seed,
                     [&](host::Host& host) { return std::make_unique<Application>(host, config); });
  } catch (const std::exception& error) {
    // An exception from the run ends as one line and exit code 1.
    std::cerr << "parlour: " << error.what() << '\n';
    return 1;
  }
}
