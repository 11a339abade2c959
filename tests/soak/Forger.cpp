#include "soak/Forger.h"

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>

#include <cctype>
#include <limits>

#include "host/wire/Codec.h"

namespace parlour::test {
namespace {

namespace wire = host::wire;
using standin::Message;
template <class T>
using Limits = std::numeric_limits<T>;

// The split also decides the link: invented() counts a message from one of these files as the
// login server's and any other as the game server's.
const char* const kLoginSchemas[] = {"Login", "MixDataServerProtobuf", "Correspond"};
const char* const kGameSchemas[] = {
    "GameServerProtobuf", "gameUserCmd", "PersonalTable", "immediateMatch", "Mahjong",
    "xuezhandaodi",       "SparrowJXNC", "doudizhu",      "buyu",           "PublicData"};

constexpr std::int64_t kExtremes[] = {0,
                                      -1,
                                      255,
                                      256,
                                      65535,
                                      65536,
                                      -65536,
                                      Limits<std::int32_t>::max(),
                                      Limits<std::int32_t>::min(),
                                      Limits<std::uint32_t>::max(),
                                      Limits<std::int64_t>::max(),
                                      Limits<std::int64_t>::min()};
constexpr double kExtremeReals[] = {0, -1, 1e-30, 1e30, -1e30, Limits<double>::infinity(), Limits<double>::quiet_NaN()};
constexpr int kListLengths[] = {1, 2, 3, 4, 4, 14, 17};
constexpr int kExtremeListLengths[] = {0, 5, 21, 60, 300};
const char* const kTexts[] = {"",         "0",
                              "1",        "1,2",
                              "1,0,4,32", "3,1,100201",
                              "青禾",     "\xff\xfe\xc0",
                              "\xe4\xb8", "{}",
                              "[]",       "{\"id\":",
                              "[[[[",     "null",
                              "%s{}{0}",  "../../x",
                              ",,,",      "-1,99999999999999999999",
                              "a\nb\r\t", "<font color='"};
const char* const kJsonValues[] = {"0",
                                   "-1",
                                   "255",
                                   "65535",
                                   "1e300",
                                   "0.5",
                                   "9223372036854775807",
                                   "-9223372036854775808",
                                   "null",
                                   "true",
                                   "\"\"",
                                   "\"x\"",
                                   "\"1,2,3\"",
                                   "[]",
                                   "{}",
                                   "[null]",
                                   "[{}]"};

std::vector<std::string> messagesOf(std::string_view schema) {
  const auto* file =
      google::protobuf::DescriptorPool::generated_pool()->FindFileByName(fmt::format("{}.proto", schema));
  if (!file) throw std::logic_error(fmt::format("there is no schema {}", schema));
  std::vector<std::string> names;
  for (int index = 0; index < file->message_type_count(); ++index) {
    const std::string& name = file->message_type(index)->name();
    // Takes names of the form CMDGRReplayRecordReq_7_15, with a digit at the end and at least two
    // underscores. Other types are never invented by themselves, but may still be filled as
    // fields.
    if (std::isdigit(name.back()) && std::ranges::count(name, '_') >= 2) names.push_back(name);
  }
  return names;
}

// Where the string or number that starts here ends; `at` itself if none does.
size_t endOfValue(const std::string& json, size_t at) {
  if (json[at] != '"') return std::min(json.find_first_not_of("-.0123456789", at), json.size());
  // Skips the character after a backslash, so an escaped quote does not end the string. A
  // backslash at the very end carries the index past the text, hence the min below.
  for (++at; at < json.size() && json[at] != '"'; ++at) at += json[at] == '\\';
  return std::min(at + 1, json.size());
}

}  // namespace

Forger::Forger(Random& random, standin::Standin& standin)
    : random_(random), standin_(standin), hostility_(random.real(0.02, 0.6)), sampleChoice_(random.next()) {
  chooseTypes();
  for (standin::Server* server : {&standin.login, &standin.game}) {
    server->onSent = [this, server](const standin::Outgoing& sent) {
      const bool chosen = Random(sampleChoice_ ^ std::hash<std::string>()(sent.frame.name)).chance(0.4);
      if (chosen) samples_.insert_or_assign(sent.frame.name, Sample{server, sent.frame});
    };
  }
}

void Forger::chooseTypes() {
  const float share = random_.real(0.05, 0.6);
  const auto take = [&](const auto& schemas) {
    for (const char* schema : schemas) {
      for (const std::string& name : messagesOf(schema)) {
        if (random_.chance(share)) types_.push_back(name);
      }
    }
  };
  // With a small share a pass may take nothing, and invented() needs at least one type to pick
  // from.
  while (types_.empty()) {
    take(kLoginSchemas);
    take(kGameSchemas);
  }
}

void Forger::inject() {
  const auto [server, frame] = !samples_.empty() && random_.chance(0.5) ? spoilt() : invented();
  server->pushBytes(wire::pack(frame).value_or(""));
}

Forger::Sample Forger::invented() {
  const auto message = wire::newMessage(random_.pick(types_));
  fill(*message, 0);
  wire::Frame frame = *wire::encode(*message);
  if (random_.chance(0.02))
    frame = standin::Outgoing(standin::Command{frame.mainId, frame.subId + random_.between(-2, 2)}).frame;
  if (random_.chance(0.01)) frame.body = text();

  const std::string& file = message->GetDescriptor()->file()->name();
  const bool ofLogin = std::ranges::any_of(kLoginSchemas, [&](const char* one) { return file.find(one) != file.npos; });
  // Four times in five a message goes over the link that its schema belongs to, otherwise over the
  // wrong one. Without a game connection everything goes over the login link.
  const bool byLogin = !standin_.game.isConnected() || ofLogin != random_.chance(0.2);
  return {byLogin ? &standin_.login : &standin_.game, frame};
}

Forger::Sample Forger::spoilt() {
  // Works on a copy, so faults do not pile up in the kept sample. With no faults drawn, or a body
  // that is empty or cannot be decoded, the client gets the sampled message once more.
  auto [server, frame] = random_.pick(samples_).second;
  if (const auto message = wire::decode(frame); message && !frame.body.empty()) {
    for (int faults = random_.between(0, 3); faults > 0; --faults) spoil(*message, 0);
    frame.body = message->SerializeAsString();
  }
  return {server, frame};
}

void Forger::fill(Message& message, int depth) {
  const auto& type = *message.GetDescriptor();
  for (int index = 0; index < type.field_count(); ++index) invent(message, *type.field(index), depth);
}

// Follows one random path down the message and replaces something at its end. Each level has a 20%
// chance to stop and invent the whole field anew, which also happens where nothing lies deeper, as
// with a single number or an empty list.
void Forger::spoil(Message& message, int depth) {
  const auto& type = *message.GetDescriptor();
  if (type.field_count() == 0) return;
  const Field& field = *type.field(random_.between(0, type.field_count() - 1));
  const auto& access = *message.GetReflection();
  const int length = field.is_repeated() ? access.FieldSize(message, &field) : 0;
  const bool deeper = random_.chance(0.8);

  if (deeper && field.message_type() && !field.is_repeated())
    return spoil(*access.MutableMessage(&message, &field), depth + 1);
  if (deeper && length > 0) {
    const int at = random_.between(0, length - 1);
    if (field.message_type()) return spoil(*access.MutableRepeatedMessage(&message, &field, at), depth + 1);
    // Replaces one element and keeps the length: in a list of 4 with at = 1, the new element is
    // appended at index 4 and swapped with index 1, and the old one is then removed from the end.
    put(message, field, depth);
    access.SwapElements(&message, &field, at, length);
    return access.RemoveLast(&message, &field);
  }
  if (deeper && field.cpp_type() == Field::CPPTYPE_STRING && !field.is_repeated()) {
    return access.SetString(&message, &field, spoilJson(access.GetString(message, &field)));
  }
  invent(message, field, depth);
}

void Forger::invent(Message& message, const Field& field, int depth) {
  // put() appends to a list, so the old elements must go first. After the early return below, the
  // field stays unset.
  message.GetReflection()->ClearField(&message, &field);
  if (random_.chance(hostility_ / 3)) return;
  int count = 1;
  if (field.is_repeated()) {
    // Extreme lengths have a chance of up to 30% at the top, up to 6% one level down, and none
    // deeper. With the cap of 6 on nested messages this keeps the total down: 300 rows hold at
    // most 6 parts each in any one list.
    const bool extreme = depth < 2 && random_.chance(depth == 0 ? hostility_ / 2 : hostility_ / 10);
    count = extreme ? random_.pick(kExtremeListLengths) : random_.pick(kListLengths);
    if (depth > 0 && field.message_type()) count = std::min(count, 6);
  }
  for (; count > 0; --count) put(message, field, depth);
}

void Forger::put(Message& message, const Field& field, int depth) {
  using Access = google::protobuf::Reflection;
  const Access& access = *message.GetReflection();
  // The setter alone fixes T, and the value is cast to it, so -1 becomes 4294967295 in a uint32
  // field.
  const auto write = [&]<class T>(void (Access::*set)(Message*, const Field*, T) const, decltype(set) add, auto value) {
    (access.*(field.is_repeated() ? add : set))(&message, &field, static_cast<T>(value));
  };
  switch (field.cpp_type()) {
    case Field::CPPTYPE_INT32: return write(&Access::SetInt32, &Access::AddInt32, number());
    case Field::CPPTYPE_INT64: return write(&Access::SetInt64, &Access::AddInt64, number());
    case Field::CPPTYPE_UINT32: return write(&Access::SetUInt32, &Access::AddUInt32, number());
    case Field::CPPTYPE_UINT64: return write(&Access::SetUInt64, &Access::AddUInt64, number());
    case Field::CPPTYPE_ENUM: return write(&Access::SetEnumValue, &Access::AddEnumValue, number());
    case Field::CPPTYPE_DOUBLE: return write(&Access::SetDouble, &Access::AddDouble, real());
    case Field::CPPTYPE_FLOAT: return write(&Access::SetFloat, &Access::AddFloat, real());
    case Field::CPPTYPE_BOOL: return write(&Access::SetBool, &Access::AddBool, random_.chance(0.5));
    case Field::CPPTYPE_STRING: return write(&Access::SetString, &Access::AddString, text());
    case Field::CPPTYPE_MESSAGE:
      return fill(
          *(field.is_repeated() ? access.AddMessage(&message, &field) : access.MutableMessage(&message, &field)),
          depth + 1);
  }
}

// The likely numbers are chairs, counts, tiles, cards, game kinds and the player's own id.
std::int64_t Forger::number() {
  if (random_.chance(hostility_)) return random_.pick(kExtremes);
  const std::int64_t likely[] = {random_.between(0, 1),     random_.between(0, 3),    random_.between(0, 3),
                                 random_.between(0, 8),     random_.between(0, 0x4f), random_.between(0, 0x29),
                                 random_.between(199, 205), standin_.player().id};
  return random_.pick(likely);
}

double Forger::real() { return random_.chance(hostility_) ? random_.pick(kExtremeReals) : random_.real(-2, 800); }

std::string Forger::text() { return random_.chance(0.01) ? std::string(2000, 'W') : random_.pick(kTexts); }

std::string Forger::spoilJson(const std::string& text) {
  if (random_.chance(0.1)) return text.substr(0, random_.between(0, static_cast<int>(text.size())));
  std::string result;
  for (size_t at = 0; at < text.size();) {
    // For a character that starts no value, such as a brace or comma, endOfValue() returns the
    // same place. The max then steps over it, or the loop would never end.
    const size_t end = std::max(endOfValue(text, at), at + 1);
    // A string right before a colon is a key and stays, so in {"id":5} only the 5 can change,
    // perhaps to {"id":[]}. A negative number does not begin with a digit and is copied whole. If
    // the value ends the text, text[end] reads the terminating null.
    const bool isValue = (text[at] == '"' || std::isdigit(static_cast<unsigned char>(text[at]))) && text[end] != ':';
    result += isValue && random_.chance(hostility_ / 2) ? random_.pick(kJsonValues) : text.substr(at, end - at);
    at = end;
  }
  return result;
}

}  // namespace parlour::test
