/*
 * Turns comma lists and protobuf messages into plain numbers and Json, and orders API entries.
 * Messages are read by reflection: checkMessage walks the caller's descriptions and valueOf reads
 * one value by its C++ type. A nested message goes back to checkMessage with the nested
 * descriptions, so the recursion ends where the descriptions do, even for a type that contains
 * itself.
 */
#include "client/app/Lobby/Data/common.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "client/extend/stringEx.h"

namespace parlour {
namespace {

using Field = google::protobuf::FieldDescriptor;

// `index` counts only in a repeated field.
Json valueOf(const NetMessage& message, const Field* field, int index, const FieldDescription& description) {
  const auto& read = *message.GetReflection();
  // Reflection getters must match both the type of the field and whether it is repeated; protobuf
  // treats a mismatch as a fatal error.
  const bool many = field->is_repeated();
  switch (field->cpp_type()) {
    case Field::CPPTYPE_INT32:
      return many ? read.GetRepeatedInt32(message, field, index) : read.GetInt32(message, field);
    case Field::CPPTYPE_UINT32:
      return many ? read.GetRepeatedUInt32(message, field, index) : read.GetUInt32(message, field);
    case Field::CPPTYPE_INT64:
      return many ? read.GetRepeatedInt64(message, field, index) : read.GetInt64(message, field);
    case Field::CPPTYPE_UINT64:
      return many ? read.GetRepeatedUInt64(message, field, index) : read.GetUInt64(message, field);
    case Field::CPPTYPE_FLOAT:
      return many ? read.GetRepeatedFloat(message, field, index) : read.GetFloat(message, field);
    case Field::CPPTYPE_DOUBLE:
      return many ? read.GetRepeatedDouble(message, field, index) : read.GetDouble(message, field);
    case Field::CPPTYPE_BOOL: return many ? read.GetRepeatedBool(message, field, index) : read.GetBool(message, field);
    case Field::CPPTYPE_ENUM:
      return many ? read.GetRepeatedEnumValue(message, field, index) : read.GetEnumValue(message, field);
    case Field::CPPTYPE_STRING:
      return many ? read.GetRepeatedString(message, field, index) : read.GetString(message, field);
    case Field::CPPTYPE_MESSAGE:
      // A nested message whose description lists no fields becomes an empty record.
      return checkMessage(many ? read.GetRepeatedMessage(message, field, index) : read.GetMessage(message, field),
                          description.fields);
  }
  return {};
}

}  // namespace

std::vector<std::int64_t> commaNumbers(std::string_view list) {
  return toVector(strings::split(list, ","), [](const std::string& field) { return Json(field).integer(); });
}

void sortByPriority(std::vector<Json>& entries) {
  // Entries of equal `sort` keep the order they came in.
  std::ranges::stable_sort(entries, std::greater(), [](const Json& entry) { return entry["sort"].number(); });
}

Json checkMessage(const NetMessage& message, const std::vector<FieldDescription>& fields) {
  const auto& read = *message.GetReflection();
  Json record = Json::object();
  for (const FieldDescription& description : fields) {
    const Field* field = message.GetDescriptor()->FindFieldByName(description.name);
    if (field == nullptr) continue;
    // Repeated fields are taken first because HasField may not be asked about them. An empty one
    // is still recorded, as an empty array.
    if (field->is_repeated()) {
      Json list = Json::array();
      for (int i = 0; i < read.FieldSize(message, field); ++i) list.push(valueOf(message, field, i, description));
      record.set(description.name, std::move(list));
    } else if (read.HasField(message, field)) {
      // In proto3, a plain scalar without `optional` has no presence while it holds its default,
      // so a 0 is then left out too.
      record.set(description.name, valueOf(message, field, 0, description));
    }
  }
  return record;
}

}  // namespace parlour
