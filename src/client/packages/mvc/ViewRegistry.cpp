/*
 * Keeps the registered view types by path.
 */
#include "client/packages/mvc/ViewRegistry.h"

#include <map>
#include <stdexcept>

namespace parlour::ViewRegistry {
namespace {

// Built on first use, so registrations that run during static initialisation in other files find
// it ready.
std::map<std::string_view, ViewType>& types() {
  static std::map<std::string_view, ViewType> registered;
  return registered;
}

}  // namespace

void add(ViewType type) {
  if (!types().emplace(type.path, type).second) throw std::logic_error("two views claim " + std::string(type.path));
}

// Null for an unknown path. The pointer survives later additions, since a map does not move its
// elements.
const ViewType* find(std::string_view path) {
  const auto found = types().find(path);
  return found == types().end() ? nullptr : &found->second;
}

std::vector<std::string> paths() {
  std::vector<std::string> all;
  for (const auto& [path, type] : types()) all.emplace_back(path);
  return all;
}

}  // namespace parlour::ViewRegistry
