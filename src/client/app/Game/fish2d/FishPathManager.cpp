/*
 * Fills the table of fish paths and answers lookups in it by kind and id. For each kind,
 * init_paths parses the text kept in the key-value store when the stored version matches.
 * Otherwise, or when that text does not parse, it reads the kind's files and writes the text anew.
 * toText and fromText are inverses and must change together. Until init_paths has run, get_paths
 * finds nothing.
 */
#include "client/app/Game/fish2d/FishPathManager.h"

#include "client/config.h"
#include "client/extend/TableText.h"
#include "client/services.h"
#include "engine/Checked.h"
#include "engine/Log.h"
#include "engine/Stage.h"

namespace parlour::fish {
namespace {

using Paths = std::vector<FishPath>;

constexpr std::string_view kVersionKey = "FISH_PATH_VERSION";

// The place in the list is the path's id, so an unreadable file is parsed as empty text rather
// than skipped, which would shift the later ids.
Paths load_path(const PathKind& kind) {
  Paths paths;
  for (int id = 0; id < kind.count; ++id) {
    const auto bytes = stage().resources().read(fmt::format("game/Fish2dGameScene/path/{}/{}.dat", kind.folder, id));
    paths.push_back(parsePathFile(bytes.value_or(""), GConfig->FISH_PATH_KEY));
  }
  return paths;
}

std::string toText(const Paths& paths) {
  Table table;
  for (const FishPath& path : paths) {
    std::vector<TableValue> points;
    for (const auto& [position, angle] : path) {
      points.emplace_back(Table{{"x", double{position.x}}, {"y", double{position.y}}, {"z", double{angle}}});
    }
    // The key is the size before the push, so ids run from 0. The angle travels as "z".
    table.push_back({static_cast<double>(table.size()), listOf(std::move(points))});
  }
  return TableToStr(table);
}

// Throws when the value is not a point.
Move_Point pointFrom(const TableValue& value) {
  Move_Point point;
  for (const auto& [key, number] : std::get<Table>(value)) {
    const auto& name = std::get<std::string>(key);
    (name == "x" ? point.position_.x : name == "y" ? point.position_.y : point.angle_) = std::get<double>(number);
  }
  return point;
}

// Gives nothing unless the text holds exactly `count` entries with ids below it. A value of the
// wrong type makes std::get throw, which also ends as nothing, so the caller never gets half a
// table.
std::optional<Paths> fromText(std::string_view text, int count) {
  const auto table = StrToTable(text);
  if (!table || std::ssize(*table) != count) return std::nullopt;
  Paths paths(count);
  try {
    for (const auto& [id, points] : *table) {
      FishPath* path = elementAt(paths, saturatedCast<int>(std::get<double>(id)));
      if (!path) return std::nullopt;
      for (const TableEntry& point : std::get<Table>(points)) path->push_back(pointFrom(point.value));
    }
  } catch (const std::bad_variant_access&) {
    return std::nullopt;
  }
  return paths;
}

}  // namespace

void FishPathManager::init_paths(int version) {
  host::Store& store = GHost->store;
  const bool cached = store.getInteger(kVersionKey) == version;
  fishPath_.clear();
  for (const PathKind& kind : kPathKinds) {
    auto paths = cached ? fromText(store.getString(kind.storeKey), kind.count) : std::nullopt;
    if (!paths) {
      if (cached) logWarning("the stored {} is damaged; reading its files again", kind.storeKey);
      paths = load_path(kind);
      store.setString(kind.storeKey, toText(*paths));
    }
    fishPath_.push_back(std::move(*paths));
  }
  // Written last: if the run stops earlier, the old version stays and the files are read again
  // next time.
  store.setInteger(kVersionKey, version);
}

// The pointer leads into fishPath_, so it is valid only until the next init_paths.
const FishPath* FishPathManager::get_paths(int id, int kind) const {
  const Paths* paths = elementAt(fishPath_, kind);
  return paths ? elementAt(*paths, id) : nullptr;
}

}  // namespace parlour::fish
