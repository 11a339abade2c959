/*
 * Keeps the values in a map in memory and uses the database only to load that map at start and to
 * save changes. Setting or removing a key marks it as unwritten, and flush then writes the marked
 * keys in one transaction, looking each up in the map to choose between storing and deleting.
 * Lookups therefore do not touch the disk, and without a database flush simply does nothing.
 */
#include "host/desktop/SqliteStore.h"

#include <sqlite3.h>

#include <memory>
#include <utility>

#include "engine/Log.h"

namespace parlour::host {

namespace {

// How long to wait for a second window of the game that is writing to the same file.
constexpr int kBusyMilliseconds = 500;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

// Takes the length from SQLite, so a value with zero bytes inside comes back whole.
std::string column(const Statement& statement, int index) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), index));
  return {bytes, bytes + sqlite3_column_bytes(statement.get(), index)};
}

}  // namespace

SqliteStore::SqliteStore(std::filesystem::path file) : file_(std::move(file)) {
  int result = open();
  // A file that is merely busy or cannot be opened is left where it is; these three codes alone
  // move it aside and start a fresh one.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    setAside();
    result = open();
  }
  if (result != SQLITE_OK) {
    logWarning("cannot open {} ({}); nothing will be remembered", file_.string(), sqlite3_errstr(result));
    close();
  }
}

SqliteStore::~SqliteStore() {
  // Keys left over from a failed flush get one last try here, though nothing has changed since.
  changed_ = !unwritten_.empty();
  SqliteStore::flush();
  close();
}

std::optional<std::string> SqliteStore::find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void SqliteStore::setString(std::string_view key, std::string_view value) {
  // An absent key differs from one that holds an empty string, so a first write of an empty value
  // still counts.
  if (find(key) == value) return;
  values_[std::string(key)] = value;
  unwritten_.emplace(key);
  changed_ = true;
}

void SqliteStore::remove(std::string_view key) {
  if (values_.erase(std::string(key)) == 0) return;
  unwritten_.emplace(key);
  changed_ = true;
}

void SqliteStore::flush() {
  // After a failure the keys stay unwritten and go with the next change, rather than fail again in every frame.
  if (!std::exchange(changed_, false) || database_ == nullptr) return;
  // Taking the write lock at once puts the wait for another writer here, before any key is
  // written.
  int result = execute("BEGIN IMMEDIATE");
  for (const auto& key : unwritten_) {
    if (result == SQLITE_OK) result = write(key);
  }
  if (result == SQLITE_OK) result = execute("COMMIT");
  if (result == SQLITE_OK) {
    unwritten_.clear();
  } else {
    logWarning("cannot write {}: {}", file_.string(), sqlite3_errstr(result));
    execute("ROLLBACK");
  }
}

int SqliteStore::open() {
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);
  if (const int result = sqlite3_open(file_.c_str(), &database_); result != SQLITE_OK) return result;
  sqlite3_busy_timeout(database_, kBusyMilliseconds);
  // With a write-ahead log a commit does not wait for the disk, so a flush costs the frame next to nothing.
  const int result = execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = ON;"
      "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value BLOB)");
  return result == SQLITE_OK ? readAll() : result;
}

int SqliteStore::readAll() {
  const Statement rows = prepare(database_, "SELECT key, value FROM store");
  if (!rows) return sqlite3_errcode(database_);
  int result = SQLITE_OK;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) values_[column(rows, 0)] = column(rows, 1);
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SqliteStore::write(const std::string& key) {
  const auto value = find(key);
  const Statement statement =
      prepare(database_, value ? "REPLACE INTO store VALUES (?1, ?2)" : "DELETE FROM store WHERE key = ?1");
  if (!statement) return sqlite3_errcode(database_);
  // The null destructor tells SQLite to make no copy, so key and value must stay alive until the
  // step is done.
  sqlite3_bind_text(statement.get(), 1, key.data(), static_cast<int>(key.size()), nullptr);
  if (value) sqlite3_bind_blob64(statement.get(), 2, value->data(), value->size(), nullptr);
  const int result = sqlite3_step(statement.get());
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SqliteStore::execute(const char* sql) { return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr); }

// A failed sqlite3_open can still leave a handle to be closed, and closing null does nothing, so
// this may be called at any point.
void SqliteStore::close() { sqlite3_close(std::exchange(database_, nullptr)); }

void SqliteStore::setAside() {
  close();
  const std::string aside = file_.string() + ".corrupt";
  logWarning("{} is corrupt; setting it aside as {}", file_.string(), aside);
  std::error_code ignored;
  // The log and its index belong to the old file and must go with it, or SQLite would meet them
  // beside the new one.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::rename(file_.string() + suffix, aside + suffix, ignored);
  }
  // Whatever could be read before the damage goes into the new file.
  for (const auto& [key, value] : values_) unwritten_.insert(key);
  changed_ = true;
}

}  // namespace parlour::host
