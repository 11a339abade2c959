/*
 * Builds typed access on the textual `find` and `setString` that an implementation supplies.
 * Values are written in forms that the parsers in `Settings` read back.
 */
#include "host/Store.h"

#include "host/Settings.h"

namespace parlour::host {

std::string Store::getString(std::string_view key, std::string_view fallback) const {
  return find(key).value_or(std::string(fallback));
}

// An absent key gives empty text, which `parseBool` rejects, so absent and malformed values both
// end at the fallback.
bool Store::getBool(std::string_view key, bool fallback) const { return parseBool(getString(key)).value_or(fallback); }

std::int64_t Store::getInteger(std::string_view key, std::int64_t fallback) const {
  return parseInteger(getString(key)).value_or(fallback);
}

void Store::setBool(std::string_view key, bool value) { setString(key, value ? "true" : "false"); }

void Store::setInteger(std::string_view key, std::int64_t value) { setString(key, std::to_string(value)); }

}  // namespace parlour::host
