/*
 * Reads whole files into memory and replaces files by way of a draft. `writeFile` fills and syncs
 * the draft before renaming it over the target, so a failure leaves the old contents in place.
 */
#include "host/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace parlour::host {

namespace {

// Takes over the descriptor.
bool writeAndClose(int descriptor, std::string_view bytes) {
  // `write` may take only part of the bytes or be interrupted by a signal, so the loop goes on
  // with whatever is left.
  while (!bytes.empty()) {
    const auto written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) break;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  const bool complete = bytes.empty() && fsync(descriptor) == 0;
  // `close` comes first in the condition so that the descriptor is released even after a failed
  // write.
  return close(descriptor) == 0 && complete;
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
  std::error_code ignored;
  std::ifstream file(path, std::ios::binary);
  // Opening a directory as a stream can succeed, hence the separate test.
  if (!file || std::filesystem::is_directory(path, ignored)) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

bool writeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  // The draft lies beside the target because a rename is atomic only within one file system.
  std::string draft = path.string() + ".XXXXXX";
  const int descriptor = mkstemp(draft.data());
  if (descriptor >= 0 && writeAndClose(descriptor, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  logWarning("cannot write {}: {}", path.string(), std::strerror(errno));
  if (descriptor >= 0) std::filesystem::remove(draft, ignored);
  return false;
}

}  // namespace parlour::host
