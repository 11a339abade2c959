/*
 * Runs the registered scenes one after another and saves their pictures in a folder. The command
 * line gives the folder, the window's size and an optional filter; Gallery then plays the chosen
 * scenes in the order of their names and gathers what went wrong. Problems go to stderr at the
 * end, and a single one makes the exit code 1.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>

#include "client/packages/mvc/ViewRegistry.h"
#include "gallery/Scene.h"

namespace {

using namespace parlour;
using test::Scene;

// An empty part needs its own test, because a search for nothing returns an empty range, which
// would read as no match. Letters are lowered as unsigned char, since tolower must not get a
// negative value.
bool matches(const std::string& name, const std::string& part) {
  const auto lowered = [](unsigned char letter) { return std::tolower(letter); };
  return part.empty() || !std::ranges::search(name, part, {}, lowered, lowered).empty();
}

struct Gallery {
  std::filesystem::path folder;
  Size size = {1334, 750};
  std::set<std::string> pictured;
  std::vector<std::string> problems;

  // An exception ends only its own scene and is noted as a problem, so the rest still play. The
  // pictures of a failed scene are not merged, so its views may be reported as missing too.
  // Complaints are read after quit(), which includes those raised while quitting.
  void play(const Scene::Entry& entry) {
    const std::unique_ptr<Scene> scene = entry.create();
    scene->setScreenSize(size);
    try {
      pictured.merge(scene->play(folder));
    } catch (const std::exception& error) {
      problems.push_back(entry.name + ": " + error.what());
    }
    scene->quit();
    for (const std::string& complaint : scene->complaints()) problems.push_back(entry.name + ": " + complaint);
  }

  void requireEveryView() {
    for (const std::string& path : ViewRegistry::paths()) {
      if (!pictured.contains(path)) problems.push_back("No scene takes the picture of " + path);
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  Gallery gallery;
  std::string only;
  std::pair<int, int> size{gallery.size.width, gallery.size.height};

  CLI::App commandLine("Takes a picture of every view of the client.");
  commandLine.add_option("folder", gallery.folder, "Where the pictures go")->required();
  commandLine.add_option("--size", size, "The window's size, as 1334x750")->delimiter('x');
  commandLine.add_option("--only", only, "Plays only the scenes whose file or name contains this text");
  CLI11_PARSE(commandLine, argc, argv);
  gallery.size = {size.first, size.second};
  std::filesystem::create_directories(gallery.folder);

  std::vector<Scene::Entry> scenes = Scene::all();
  std::erase_if(scenes, [&](const Scene::Entry& entry) { return !matches(entry.name, only); });
  std::ranges::sort(scenes, {}, &Scene::Entry::name);
  for (const Scene::Entry& entry : scenes) gallery.play(entry);

  // A filtered run leaves views out on purpose, so only a full run is held to cover them all.
  if (only.empty()) gallery.requireEveryView();
  if (scenes.empty()) gallery.problems.push_back("No scene matches");
  for (const std::string& problem : gallery.problems) fmt::print(stderr, "{}\n", problem);
  return gallery.problems.empty() ? 0 : 1;
}
