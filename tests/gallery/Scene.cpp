/*
 * Keeps the list of scenes and runs one: play prepares the folder, script makes the journey, and
 * shot or shotNow writes each picture and notes the plain ones.
 */
#include "gallery/Scene.h"

#include "standin/areas/Notices.h"

namespace parlour::test {
namespace {

constexpr double kPopupSeconds = 0.7;

}  // namespace

std::vector<Scene::Entry>& Scene::all() {
  // Local to the function, so that it exists when the first scene registers, in whatever order the
  // files' globals are initialized.
  static std::vector<Entry> entries;
  return entries;
}

bool Scene::add(const std::filesystem::path& file, const std::string& name, std::unique_ptr<Scene> (*create)()) {
  all().push_back({file.stem().string() + "/" + name, create});
  return true;
}

std::set<std::string> Scene::play(const std::filesystem::path& folder) {
  folder_ = folder;
  standin.area<standin::Notices>().greetings.clear();  // they would scroll across the titles of popups
  script();
  return pictured_;
}

void Scene::shot(const ViewPath& view, const std::string& state) {
  player.wait(kPopupSeconds);
  shotNow(view, state);
}

void Scene::shotNow(const ViewPath& view, const std::string& state) {
  const std::filesystem::path file = folder_ / (view.text + (state.empty() ? "" : "@" + state) + ".png");
  // Saved before the check, so a scene that fails still leaves a picture of what was on screen.
  savePicture(file);
  fmt::print("{}\n", file.string());
  if (const auto open = player.isOpen(view); !open)
    throw std::runtime_error(view.text + " is not among the " + open.message());
  if (state.empty()) pictured_.insert(view.text);
}

}  // namespace parlour::test
