/*
 * Writes each line to a coloured stderr logger and then hands it to the registered listeners, in
 * the order they registered. The logger's level filters the console alone. The logger and the list
 * are function statics, built on first use.
 */
#include "engine/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <vector>

#include "engine/Utf8.h"

namespace parlour {
namespace {

spdlog::logger& console() {
  static spdlog::logger logger = [] {
    spdlog::logger made("parlour", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    made.set_pattern("%H:%M:%S.%e %^%l%$ %v");
    return made;
  }();
  return logger;
}

std::vector<const std::function<void(LogLevel, std::string_view)>*>& listeners() {
  static std::vector<const std::function<void(LogLevel, std::string_view)>*> all;
  return all;
}

spdlog::level::level_enum toConsoleLevel(LogLevel level) {
  // Indexed by LogLevel, so the entries keep its order, from Debug at 0 to Error at 3.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

}  // namespace

void writeLog(LogLevel level, std::string_view line) {
  console().log(toConsoleLevel(level), spdlog::string_view_t(line.data(), line.size()));
  // The list is walked in place, so a handler must not create or destroy a LogListener.
  for (const auto* hear : listeners()) (*hear)(level, line);
}

std::string loggable(std::string_view text) {
  // Decoded first, since in the bytes of U+00C0, C3 80, the second would pass for a C1 code.
  std::u32string characters = decodeUtf8(text);
  // The C0 codes, DEL and the C1 codes, which some terminals obey as well.
  const auto unfit = [](char32_t character) {
    return character < 0x20 || (character >= 0x7f && character < 0xa0) || character == kReplacementCharacter;
  };
  std::ranges::replace_if(characters, unfit, U'?');
  return encodeUtf8(characters);
}

void setConsoleLogLevel(LogLevel level) { console().set_level(toConsoleLevel(level)); }

LogListener::LogListener(std::function<void(LogLevel, std::string_view)> hear) : hear_(std::move(hear)) {
  listeners().push_back(&hear_);
}

LogListener::~LogListener() { std::erase(listeners(), &hear_); }

}  // namespace parlour
