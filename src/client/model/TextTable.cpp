/*
 * Fills in a looked-up text; if `vformat` throws, `text` still holds the unfilled wording.
 */
#include "client/model/TextTable.h"

#include "engine/Log.h"

namespace parlour {

std::string TextTable::format(std::string_view key, fmt::format_args values) const {
  std::string text = find(key);
  runProtected(key, [&] { text = fmt::vformat(text, values); });
  return text;
}

}  // namespace parlour
