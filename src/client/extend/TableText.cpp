/*
 * Turns nested tables into compact text and back, and offers two one-way forms, one run together
 * and one indented for reading. Writer and reader share a rule: a value without a key takes the
 * next position, counted from 1. Both recurse into inner tables, and the reader gives up on the
 * whole text at the first mismatch.
 */
#include "client/extend/TableText.h"

#include <algorithm>
#include <map>
#include <utility>

#include "client/extend/stringEx.h"

namespace parlour {
namespace {

// Deeper than anything that is written, and shallow enough that a damaged store cannot exhaust the stack.
constexpr int kMaxDepth = 200;

TableValue valueOf(const TableKey& key) {
  return std::visit([](const auto& value) { return TableValue(value); }, key);
}

std::string plainText(const TableValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  return text ? *text : ToStringEx(value);
}

// Eats the text from the front and never backs up. After a failure the rest is left wherever
// parsing stopped, so the result must be dropped.
class Parser {
 public:
  explicit Parser(std::string_view text) : rest_(text) {}

  bool atEnd() const { return rest_.empty(); }

  std::optional<Table> table(int depth) {
    // The outermost table has depth 0, so 201 nested levels pass and the next one fails.
    if (depth > kMaxDepth || !skip("{")) return std::nullopt;
    Table entries;
    if (skip("}")) return entries;
    std::map<TableKey, std::size_t> places;
    double position = 0;
    do {
      // Only values without a key advance the position: "{5,['a']=7,9}" puts 5 at 1 and 9 at 2.
      auto entryKey = skip("[") ? bracketedKey() : TableKey(++position);
      auto entryValue = entryKey ? value(depth) : std::nullopt;
      if (!entryValue) return std::nullopt;
      // A repeated key keeps its first place but takes the last value, so "{5,[1]=7}" yields a
      // single entry, 7.
      const auto [place, isNew] = places.emplace(*entryKey, entries.size());
      if (isNew) entries.push_back({std::move(*entryKey), {}});
      entries[place->second].value = std::move(*entryValue);
    } while (skip(","));
    if (!skip("}")) return std::nullopt;
    return entries;
  }

 private:
  bool skip(std::string_view token) {
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  // The stop itself stays in the text for the caller to check; without one, everything left is
  // taken.
  std::string_view takeUntil(std::string_view stops) {
    const auto taken = rest_.substr(0, rest_.find_first_of(stops));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::optional<TableKey> textOrNumber() {
    // Without a quote it must be a number. The "]" among the stops ends a key such as "[12]=",
    // while "," and "}" end a value.
    if (!skip("'")) return strings::toNumber(takeUntil(",}]"));
    const std::string text(takeUntil("'"));
    if (!skip("'")) return std::nullopt;
    return text;
  }

  std::optional<TableKey> bracketedKey() {
    auto key = textOrNumber();
    return skip("]=") ? key : std::nullopt;
  }

  std::optional<TableValue> value(int depth) {
    // The brace is only looked at here, because `table` consumes it.
    if (rest_.starts_with('{')) return table(depth + 1);
    if (skip("true")) return TableValue(true);
    if (skip("false")) return TableValue(false);
    const auto scalar = textOrNumber();
    if (!scalar) return std::nullopt;
    return valueOf(*scalar);
  }

  std::string_view rest_;
};

}  // namespace

// Written out, since clang 16 cannot default the comparison of a type that holds a list of itself.
bool TableEntry::operator==(const TableEntry& other) const { return key == other.key && value == other.value; }

Table listOf(std::vector<TableValue> values) {
  Table list;
  for (TableValue& value : values) list.push_back({static_cast<double>(list.size() + 1), std::move(value)});
  return list;
}

std::string ToStringEx(const TableValue& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  if (const auto* number = std::get_if<double>(&value)) return strings::fromNumber(*number);
  if (const auto* text = std::get_if<std::string>(&value)) return "'" + *text + "'";
  return TableToStr(std::get<Table>(value));
}

std::string TableToStr(const Table& table) {
  std::string text = "{";
  double place = 0;
  bool inOrder = true;  // after a bracketed key, a value written alone would read back at the wrong position
  for (const auto& [key, value] : table) {
    if (++place > 1) text += ',';
    // Once false it stays false. With keys 1, 'a' and 3 the third entry matches its place, yet the
    // reader would count it as 2, so it is written "{7,['a']=8,[3]=9}".
    inOrder = inOrder && key == TableKey(place);
    if (!inOrder) text += "[" + ToStringEx(valueOf(key)) + "]=";
    text += ToStringEx(value);
  }
  return text + "}";
}

std::optional<Table> StrToTable(std::string_view text) {
  Parser parser(text);
  auto table = parser.table(0);
  // Text left after the closing brace spoils the whole result: "{'a'}x" gives nothing.
  if (!parser.atEnd()) return std::nullopt;
  return table;
}

// Drops the keys and joins the values depth first, without quotes or separators:
// {'a',{'b','c'},true} becomes "abctrue".
std::string concatR(const Table& table) {
  std::string text;
  for (const TableEntry& entry : table) {
    const auto* inner = std::get_if<Table>(&entry.value);
    text += inner ? concatR(*inner) : plainText(entry.value);
  }
  return text;
}

std::string tostring(const Table& table, const std::string& indent, std::size_t limit) {
  // The margin doubles with each level: an indent of two blanks gives four here and eight in an
  // inner table.
  const std::string margin = indent + indent;
  std::string text = "{\n";
  for (std::size_t i = 0; i < std::min(table.size(), limit); ++i) {
    const auto* inner = std::get_if<Table>(&table[i].value);
    text += margin + plainText(valueOf(table[i].key)) + " = ";
    text += (inner ? tostring(*inner, margin, limit) : ToStringEx(table[i].value)) + ",\n";
  }
  // The limit holds for each table separately; five entries with a limit of 3 show three and then
  // the dots.
  if (table.size() > limit) text += margin + "...\n";
  return text + "}";
}

}  // namespace parlour
