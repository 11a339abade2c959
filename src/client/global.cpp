/*
 * Gives shared helpers their client-wide behaviour: currency names by number, a log line behind a
 * setting, and thin wrappers over `strings`.
 */
#include "client/global.h"

#include <array>

#include "client/config.h"
#include "client/extend/stringEx.h"
#include "engine/Checked.h"
#include "engine/Log.h"

namespace parlour {

std::string CurrencyString(CurrencyType currency) {
  // Indexed by the enumerator's number. ROOMCARD is 1, so slot 0 stays empty, and a new currency
  // needs its name at its own number.
  static constexpr std::array kNames = {"", "房卡", "参赛券", "话费碎片", "福卡", "海星", "金豆", "积分", "体验积分"};
  return valueAt(kNames, toInt(currency), "");
}

void PrintLog(std::string_view text) {
  if (GConfig->needPrint) logInfo("{}", text);
}

std::optional<std::vector<std::string>> split(std::string_view text, std::string_view separator) {
  // `explode` would return the whole text as one piece here, which a caller could not tell from a
  // separator that did not occur.
  if (separator.empty()) return std::nullopt;
  return strings::explode(text, separator);
}

std::string trim(std::string_view text) { return strings::trim(text, " \t\n\r"); }

}  // namespace parlour
