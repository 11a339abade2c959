#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Action.h"
#include "engine/Frame.h"
#include "engine/Json.h"
#include "engine/Owner.h"

namespace parlour {

// Finds resource files along the search paths and caches what is read from them. A name resolves with or without its
// "res/" or "game/" prefix. Whatever is missing or malformed is logged by name.
class Resources {
 public:
  explicit Resources(const std::filesystem::path& root);

  // Puts a folder ahead of all others.
  void addSearchPath(const std::filesystem::path& folder);
  // An absolute name is taken as it is. These two log nothing.
  std::optional<std::filesystem::path> locate(std::string_view name) const;
  bool exists(std::string_view name) const { return locate(name).has_value(); }

  std::optional<std::string> read(std::string_view name) const;
  // A JSON or ".plist" file, parsed once. Null when it cannot be read.
  const Json& document(std::string_view name);

  // A sheet is named by its path, with or without ".plist". Loading is only ever a head start: frames resolve on
  // demand.
  bool loadSheet(std::string_view sheet);
  // `done` runs in a later frame, and never for a sheet that cannot be read.
  void loadSheetAsync(std::string sheet, const Owner* owner, std::function<void()> done = {});

  // A frame of any sheet, or else a picture file. Null, with a log line, when there is neither.
  const Frame* frame(std::string_view name);
  bool hasFrame(std::string_view name) { return findFrame(name) != nullptr; }
  // Has a picture file read anew when it is next asked for. Whoever shows the old one keeps it.
  void forget(const std::string& name) { forgotten_.push_back(frames_.extract(name)); }

  // Adds the named frame animations of a file.
  void loadAnimations(std::string_view file);
  const FrameAnimation* findAnimation(std::string_view name) const;
  // One of those animations played for ever at a speed, made once, so that all that play it share one plan. Any other
  // animation is made anew.
  Action looping(const FrameAnimation& animation, double speed);

  void update();
  // Hears of each picture file as it is first read, so that its decoding can start before it is drawn. A sheet loaded
  // ahead is not announced, but taken from `takePreloaded`.
  void onRead(std::function<void(const Texture&)> read) { onRead_ = std::move(read); }
  // The textures loaded ahead since the last call, for the renderer to start decoding once the frame is shown.
  std::vector<const Texture*> takePreloaded() { return std::exchange(preloaded_, {}); }

 private:
  struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  template <class Value>
  using ByName = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

  Json parse(std::string_view name) const;
  const Frame* findFrame(std::string_view name);
  const Frame* loadPicture(std::string_view name);
  bool loadSheet(std::string_view sheet, bool announce);
  const Texture* readSheet(const std::string& base, bool announce);
  const ByName<std::string>& frameIndex();

  std::vector<std::filesystem::path> searchPaths_;
  std::deque<Texture> textures_;
  ByName<Json> documents_;
  ByName<Frame> frames_;
  std::vector<ByName<Frame>::node_type> forgotten_;
  ByName<const Texture*> sheets_;
  ByName<FrameAnimation> animations_;
  std::map<std::pair<const FrameAnimation*, double>, Action> loops_;
  std::optional<ByName<std::string>> frameIndex_;
  std::deque<std::pair<std::string, std::function<void()>>> pendingSheets_;
  std::vector<const Texture*> preloaded_;
  std::function<void(const Texture&)> onRead_;
};

}  // namespace parlour
