#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>

#include "engine/Json.h"
#include "engine/Service.h"

namespace parlour {

// The display texts of "json/LobbyText.json". A "{}" in a text stands for a value.
class TextTable {
 public:
  void load(Json texts) { texts_ = std::move(texts); }

  // "" for a key that the table lacks.
  std::string find(std::string_view key) const { return texts_[key].text(); }
  std::string format(std::string_view key, fmt::format_args values) const;

 private:
  Json texts_;
};

inline constexpr Service<TextTable> GTextTable;

// lobbyText("Tips_room_not_exist"), lobbyText("Text_resend_verify_code", secondsLeft)
template <class... Values>
std::string lobbyText(std::string_view key, const Values&... values) {
  if constexpr (sizeof...(Values) == 0) {
    return GTextTable->find(key);
  } else {
    return GTextTable->format(key, fmt::make_format_args(values...));
  }
}

}  // namespace parlour
