/*
 * Turns resource names into file contents, parsed documents, textures, frames and animations, and
 * keeps what it has made. A frame is sought among those already read, then through the index that
 * names its sheet, and last as a picture file of its own. Frames point into textures_, and callers
 * hold pointers to frames and animations, so the containers are ones whose elements stay put as
 * they grow. Sheets asked for ahead wait in a queue that update takes one at a time.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "engine/Log.h"
#include "engine/render/Bitmap.h"

namespace parlour {
namespace {

constexpr std::string_view kFrameIndex = "frames.json";
constexpr std::string_view kPlist = ".plist";

std::string_view withoutRes(std::string_view name) { return name.starts_with("res/") ? name.substr(4) : name; }

// One key for several spellings: "res/ui/a.plist", "ui/a.plist" and "ui/a" all give "ui/a", so the
// sheet is read once.
std::string sheetBase(std::string_view sheet) {
  if (sheet.ends_with(kPlist)) sheet.remove_suffix(kPlist.size());
  return std::string(withoutRes(sheet));
}

Json fromPlist(pugi::xml_node element, int depth = 0) {
  constexpr int kMaxDepth = 32;
  const std::string_view kind = element.name();
  // Bounds the recursion; what is nested deeper reads as null.
  if (depth > kMaxDepth) return {};
  if (kind == "true" || kind == "false") return kind == "true";
  if (kind == "integer" || kind == "real") return element.text().as_double();
  if (kind == "string") return element.text().as_string();
  if (kind == "array") {
    Json::Array items;
    for (pugi::xml_node item : element.children()) items.push_back(fromPlist(item, depth + 1));
    return Json::array(std::move(items));
  }
  if (kind != "dict") return {};
  Json::Object members;
  for (pugi::xml_node key : element.children("key")) {
    // A value is the element after its key. A last key without one gets an empty node, whose empty
    // name matches no kind and so reads as null.
    members.emplace_back(key.text().as_string(), fromPlist(key.next_sibling(), depth + 1));
  }
  return Json::object(std::move(members));
}

std::optional<Json> parsePlist(const std::string& text) {
  pugi::xml_document xml;
  if (!xml.load_buffer(text.data(), text.size())) return std::nullopt;
  Json content = fromPlist(xml.child("plist").first_child());
  // Null also comes from a missing plist element or an unknown first tag, so both count as
  // malformed.
  return content.isNull() ? std::nullopt : std::optional(std::move(content));
}

Frame readFrame(const Json& entry, const Texture& texture, float density) {
  const auto value = [](const Json& list, int index) { return static_cast<float>(list[index].number()); };
  const Json& rect = entry["rect"];
  const Size whole{texture.width, texture.height};
  // The rect is in pixels; the texture part becomes a share of the whole and the size is divided
  // by density. At x 64 and width 128 in a texture 256 wide with density 2, the part starts at
  // 0.25, spans 0.5, and the frame is 64 wide.
  Frame frame{&texture,
              {value(rect, 0) / whole.width, value(rect, 1) / whole.height, value(rect, 2) / whole.width,
               value(rect, 3) / whole.height},
              {value(rect, 2) / density, value(rect, 3) / density}};
  if (const Json& slice = entry["slice"]; slice.isArray()) {
    frame.slice = Insets{value(slice, 0), value(slice, 1), value(slice, 2), value(slice, 3)};
  }
  return frame;
}

}  // namespace

// With both folders searched, "game/x" is found under the first and "x" under the second.
Resources::Resources(const std::filesystem::path& root) : searchPaths_{root, root / "game"} {}

void Resources::addSearchPath(const std::filesystem::path& folder) {
  // A folder added again moves to the front instead of being listed twice.
  std::erase(searchPaths_, folder);
  searchPaths_.insert(searchPaths_.begin(), folder);
}

std::optional<std::filesystem::path> Resources::locate(std::string_view name) const {
  // With an error code, a path that cannot be examined counts as not found instead of throwing.
  std::error_code ignored;
  for (const auto& folder : searchPaths_) {
    for (const std::string_view relative : {name, withoutRes(name)}) {
      // Joining an absolute name discards the folder, which is how such a name is taken as it is.
      if (auto file = folder / relative; std::filesystem::is_regular_file(file, ignored)) return file;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::read(std::string_view name) const {
  // An empty path does not open, so a name not found and a file that cannot be opened end in the
  // same log line.
  std::ifstream file(locate(name).value_or(""), std::ios::binary);
  if (!file) {
    logError("missing resource \"{}\"", name);
    return std::nullopt;
  }
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

Json Resources::parse(std::string_view name) const {
  const auto text = read(name);
  if (!text) return {};
  auto content = name.ends_with(kPlist) ? parsePlist(*text) : Json::parse(*text);
  if (!content) logError("malformed resource \"{}\"", name);
  return std::move(content).value_or(Json());
}

const Json& Resources::document(std::string_view name) {
  if (const auto known = documents_.find(name); known != documents_.end()) return known->second;
  // A null result is kept as well, so a missing file is read and logged once. References stay
  // valid as the map grows.
  return documents_.emplace(name, parse(name)).first->second;
}

bool Resources::loadSheet(std::string_view sheet) { return loadSheet(sheet, true); }

bool Resources::loadSheet(std::string_view sheet, bool announce) {
  // The entry is made before reading and stays null on failure, so a bad sheet is neither tried
  // nor logged again.
  const auto [entry, added] = sheets_.try_emplace(sheetBase(sheet));
  if (added) entry->second = readSheet(entry->first, announce);
  return entry->second != nullptr;
}

const Texture* Resources::readSheet(const std::string& base, bool announce) {
  const Json list = parse(base + ".plist");
  if (list.isNull()) return nullptr;
  const auto file = locate(base + ".png");
  const auto size = file ? Bitmap::measure(*file) : std::nullopt;
  const auto density = static_cast<float>(list["density"].number(1));
  // These checks come before readFrame, which divides by the density.
  if (!size || !list["frames"].isObject() || density <= 0) {
    logError("missing or malformed sheet \"{}\"", base);
    return nullptr;
  }
  const Texture& texture = textures_.emplace_back(Texture{*file, size->first, size->second, {}, 0, density});
  for (const auto& [name, entry] : list["frames"].members()) {
    // The first sheet to bring a name keeps it; later ones do not replace a frame that callers may
    // hold.
    if (const auto [added, fresh] = frames_.try_emplace(name, readFrame(entry, texture, density)); fresh) {
      // Taken from the map's own key, since the list the loop reads from ends with this method.
      added->second.name = added->first;
    }
  }
  if (announce && onRead_) onRead_(texture);
  return &texture;
}

void Resources::loadSheetAsync(std::string sheet, const Owner* owner, std::function<void()> done) {
  pendingSheets_.emplace_back(std::move(sheet), guarded(owner, [done = std::move(done)] {
                                if (done) done();
                              }));
}

// One frame list a frame. The renderer decodes their pictures in the background, from when it has shown the frame
// that is being drawn, which they must not slow.
void Resources::update() {
  if (pendingSheets_.empty()) return;
  // Moved out and popped before it runs, so the completion can queue further sheets.
  const auto [sheet, done] = std::move(pendingSheets_.front());
  pendingSheets_.pop_front();
  if (!loadSheet(sheet, false)) return;
  preloaded_.push_back(sheets_.at(sheetBase(sheet)));
  runProtected("a sheet's completion", done);
}

const Frame* Resources::frame(std::string_view name) {
  const Frame* found = findFrame(name);
  if (found) return found;
  // A picture outside the resources was downloaded, so its faults are the peer's.
  writeLog(name.starts_with('/') ? LogLevel::Warning : LogLevel::Error,
           fmt::format("missing or malformed picture \"{}\"", name));
  return nullptr;
}

const Frame* Resources::findFrame(std::string_view name) {
  if (const auto known = frames_.find(name); known != frames_.end()) return &known->second;
  for (const std::string_view candidate : {name, withoutRes(name)}) {
    const auto sheet = frameIndex().find(candidate);
    // A sheet that cannot be read, or that lacks the frame the index promised, is passed over, and
    // the name may still be found as a picture file.
    if (sheet == frameIndex().end() || !loadSheet(sheet->second)) continue;
    if (const auto loaded = frames_.find(candidate); loaded != frames_.end()) return &loaded->second;
  }
  return loadPicture(name);
}

const Frame* Resources::loadPicture(std::string_view name) {
  const auto file = locate(name);
  const auto size = file ? Bitmap::measure(*file) : std::nullopt;
  // Failure is not remembered, so a picture that appears later is found on the next request.
  if (!size) return nullptr;
  const Texture& texture = textures_.emplace_back(Texture{*file, size->first, size->second});
  if (onRead_) onRead_(texture);
  const auto added = frames_.emplace(name, Frame{&texture, {0, 0, 1, 1}, {texture.width, texture.height}}).first;
  added->second.name = added->first;
  return &added->second;
}

const Resources::ByName<std::string>& Resources::frameIndex() {
  if (!frameIndex_) {
    // Set before reading, so a missing or malformed index leaves an empty one that is not read
    // again. Asking exists first keeps a missing index out of the log.
    frameIndex_.emplace();
    const Json index = exists(kFrameIndex) ? parse(kFrameIndex) : Json();
    for (const auto& [frame, sheet] : index.members()) frameIndex_->emplace(frame, sheet.text());
  }
  return *frameIndex_;
}

void Resources::loadAnimations(std::string_view file) {
  for (const auto& [name, entry] : document(file)["animations"].members()) {
    FrameAnimation animation{.delay = entry["delay"].number()};
    for (const Json& frame : entry["frames"].items()) animation.frames.push_back(frame.text());
    // A name already present keeps its animation, since looping caches plans by its address.
    animations_.try_emplace(name, std::move(animation));
  }
}

Action Resources::looping(const FrameAnimation& animation, double speed) {
  const auto made = loops_.find({&animation, speed});
  if (made != loops_.end()) return made->second;
  Action loop = act::forever(act::animate({animation.frames, animation.delay / speed}));
  // Entries of animations_ are never removed, so their addresses can serve as keys. Any other
  // animation could be destroyed and its address reused, and would then be given the wrong loop.
  const bool ours = std::ranges::any_of(animations_, [&](const auto& entry) { return &entry.second == &animation; });
  if (ours) loops_.emplace(std::pair{&animation, speed}, loop);
  return loop;
}

const FrameAnimation* Resources::findAnimation(std::string_view name) const {
  const auto animation = animations_.find(name);
  return animation == animations_.end() ? nullptr : &animation->second;
}

}  // namespace parlour
