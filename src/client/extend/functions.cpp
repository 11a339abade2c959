/*
 * Turns the clock into a countdown to midnight, and lists or removes folders, where a failed
 * removal ends in a warning.
 */
#include "client/extend/functions.h"

#include <algorithm>

#include "client/services.h"
#include "engine/Log.h"

namespace parlour {

// At 22:00:00 `sinceMidnight` is 79200; 23:59:59 less that, plus one second, is today's 02:00:00,
// the two hours left.
std::int64_t GetReaminSecondsTo24() {
  std::tm time = GHost->clock.localTime(GHost->clock.seconds());
  const int sinceMidnight = time.tm_hour * 3600 + time.tm_min * 60 + time.tm_sec;
  time.tm_hour = 23;
  time.tm_min = time.tm_sec = 59;
  return GHost->clock.timestampOf(time) - sinceMidnight + 1;
}

std::vector<std::string> getFileList(const std::filesystem::path& folder) {
  logInfo("{}", folder.string());
  std::vector<std::string> names;
  std::error_code unreadable;
  for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable)) {
    if (const std::string name = entry.path().filename(); !name.starts_with('.')) names.push_back(name);
  }
  std::ranges::sort(names);
  return names;
}

// A folder that does not exist is no error to `remove_all`, so nothing is logged for it.
void deleteAllFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  if (error) logWarning("cannot remove {}: {}", folder.string(), error.message());
}

}  // namespace parlour
