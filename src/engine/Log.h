#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace parlour {

// Warning: a peer or a file sent something unusable. Error: a fault of our own, or a missing resource.
enum class LogLevel { Debug, Info, Warning, Error };

void writeLog(LogLevel level, std::string_view line);

// Text from a peer, a file or the command line, fit for one line of the log: a control code, which could end the line
// or steer the terminal, becomes '?', as does each byte outside a well-formed UTF-8 character and the replacement
// character U+FFFD itself; the rest stays.
std::string loggable(std::string_view text);

// Lines below this level stay off the console. Listeners still get them.
void setConsoleLogLevel(LogLevel level);

// Hears every line for as long as it lives.
class LogListener {
 public:
  explicit LogListener(std::function<void(LogLevel, std::string_view)> hear);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

 private:
  std::function<void(LogLevel, std::string_view)> hear_;
};

template <class... Values>
void logDebug(fmt::format_string<Values...> format, Values&&... values) {
  writeLog(LogLevel::Debug, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values>
void logInfo(fmt::format_string<Values...> format, Values&&... values) {
  writeLog(LogLevel::Info, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values>
void logWarning(fmt::format_string<Values...> format, Values&&... values) {
  writeLog(LogLevel::Warning, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values>
void logError(fmt::format_string<Values...> format, Values&&... values) {
  writeLog(LogLevel::Error, fmt::format(format, std::forward<Values>(values)...));
}

// Runs a handler. An exception stops here and is logged under `what`; the result tells whether the handler finished.
template <class Function>
bool runProtected(std::string_view what, Function&& function) {
  try {
    function();
    return true;
  } catch (const std::exception& error) {
    logError("{} failed: {}", what, error.what());
    return false;
  }
}

}  // namespace parlour
