#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "host/Store.h"

struct sqlite3;

namespace parlour::host {

// The store as an SQLite file, read whole at start and written one transaction to a flush, so that being killed at any
// moment loses nothing flushed. A corrupt file is set aside under the name "<file>.corrupt". When no file can be had
// at all, the values last for the run.
class SqliteStore : public Store {
 public:
  explicit SqliteStore(std::filesystem::path file);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  std::optional<std::string> find(std::string_view key) const override;
  void setString(std::string_view key, std::string_view value) override;
  void remove(std::string_view key) override;
  void flush() override;

 private:
  // These return SQLite's result code.
  int open();
  int readAll();
  int write(const std::string& key);
  int execute(const char* sql);

  void close();
  void setAside();

  std::filesystem::path file_;
  sqlite3* database_ = nullptr;
  std::map<std::string, std::string, std::less<>> values_;
  std::set<std::string> unwritten_;
  bool changed_ = false;  // since the last attempt to write
};

}  // namespace parlour::host
