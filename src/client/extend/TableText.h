#pragma once

// The text form in which nested lists and maps are kept in the key-value store: "{1,2,['name']='a'}". Texts are not
// escaped, so one that holds an apostrophe does not read back.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace parlour {

struct TableEntry;

// A list or map: its entries in the order in which they are written. A list's keys are 1, 2, 3 and so on.
using Table = std::vector<TableEntry>;
using TableKey = std::variant<double, std::string>;
using TableValue = std::variant<bool, double, std::string, Table>;

struct TableEntry {
  TableKey key;
  TableValue value;

  bool operator==(const TableEntry& other) const;
};

// The list of these values.
Table listOf(std::vector<TableValue> values);

std::string ToStringEx(const TableValue& value);
std::string TableToStr(const Table& table);

// Nothing when the text is not in the text form.
std::optional<Table> StrToTable(std::string_view text);

// Every value that is no table, from all levels, joined.
std::string concatR(const Table& table);

// A rendering for people, one entry to a line; a level is cut off with "..." after `limit` entries.
std::string tostring(const Table& table, const std::string& indent = " ", std::size_t limit = 1000);

}  // namespace parlour
