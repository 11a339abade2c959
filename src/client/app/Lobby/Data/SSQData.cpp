/*
 * Reads region lists from JSON resources, the provinces at construction and each province's file
 * on demand. One file brings the cities of the province and the districts of its cities, and all
 * of them go into one map keyed by the parent's code.
 */
#include "client/app/Lobby/Data/SSQData.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Stage.h"

namespace parlour {
namespace {

constexpr const char* kCountryCode = "86";

Json readList(const std::string& code) {
  const Resources& resources = stage().resources();
  const std::string file = "json/ssq/" + code + ".json";
  // A list that fails to load becomes an empty one after the warning, so callers find no regions
  // instead of an error.
  const auto list = Json::parse(resources.exists(file) ? resources.read(file).value_or("") : "");
  if (!list) logWarning("The region list {} is missing or unreadable", file);
  return list.value_or(Json());
}

Regions toRegions(const Json& names) {
  Regions regions;
  for (const auto& [code, name] : names.members()) regions[code] = name.text();
  return regions;
}

}  // namespace

SSQData::SSQData() : provinces(toRegions(readList(kCountryCode))) {}

const Regions* SSQData::getCity(const std::string& province) {
  if (!province.empty() && !data_.contains(province)) {
    const Json lists = readList(province);
    for (const auto& [code, names] : lists.members()) data_[code] = toRegions(names);
  }
  return below(province);
}

const Regions* SSQData::getDistinct(const std::string& province, const std::string& city) {
  // getCity() goes first because it loads the province's file, which also holds the districts; a
  // city looked up before that wouldn't be found.
  return getCity(province) ? below(city) : nullptr;
}

const Regions* SSQData::below(const std::string& code) const {
  const auto found = data_.find(code);
  return found == data_.end() ? nullptr : &found->second;
}

}  // namespace parlour
