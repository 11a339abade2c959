/*
 * Finds protobuf types by name in the pool of schemas linked into the program and moves messages
 * in and out of frames. Encoding reads the two command ids off the end of the type's name, while
 * decoding picks the type by the frame's name and parses the body into it. The empty message
 * bypasses both: its ids travel in the frame alone, with no body.
 */
#include "host/wire/Codec.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <charconv>

#include "engine/Log.h"
#include "proto/PublicData.pb.h"

namespace parlour::host::wire {

namespace {

// Removes a trailing "_<id>" from the name.
std::optional<std::uint16_t> takeLastId(std::string_view& name) {
  const auto underscore = name.rfind('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  std::uint16_t id = 0;
  const char* const end = name.data() + name.size();
  const auto [stop, error] = std::from_chars(name.data() + underscore + 1, end, id);
  // Trailing text as in "_1a", no digits, or a number above 65535 such as "_70000" all fail, and
  // the name is left uncut.
  if (error != std::errc() || stop != end) return std::nullopt;
  name = name.substr(0, underscore);
  return id;
}

}  // namespace

bool import(const std::string& schemaFile) {
  const auto* pool = google::protobuf::DescriptorPool::generated_pool();
  // A schema is registered under the path it was generated from, so "Login.proto" is also looked
  // for as "proto/Login.proto".
  return pool->FindFileByName(schemaFile) != nullptr || pool->FindFileByName("proto/" + schemaFile) != nullptr;
}

std::unique_ptr<Message> newMessage(std::string_view name) {
  const auto* type =
      google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName("parlour.pb." + std::string(name));
  if (type == nullptr) return nullptr;
  // New makes an object of the prototype's own type, and the unique_ptr takes over its ownership.
  return std::unique_ptr<Message>(google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

const std::string& nameOf(const Message& message) { return message.GetDescriptor()->name(); }

std::optional<Frame> encode(const Message& message) {
  Frame frame;
  if (!encode(message, frame)) return std::nullopt;
  return frame;
}

bool encode(const Message& message, Frame& frame) {
  // Comes first, because "empty_message" ends in no number and would be refused below.
  if (const auto* command = dynamic_cast<const pb::empty_message*>(&message)) {
    frame.mainId = static_cast<std::uint16_t>(command->wmaincmdid());
    frame.subId = static_cast<std::uint16_t>(command->wsubcmdid());
    frame.name = kEmptyMessage;
    frame.body.clear();
    return true;
  }
  std::string_view stem = nameOf(message);
  // The last number is the sub id, so the order of these calls matters: "CmdGrLogonMobile_1_2"
  // gives 2, then "CmdGrLogonMobile_1" gives 1.
  const auto subId = takeLastId(stem);
  const auto mainId = takeLastId(stem);
  if (!mainId || !subId) {
    logError("{} cannot be sent: its name has no command ids", nameOf(message));
    return false;
  }
  frame.mainId = *mainId;
  frame.subId = *subId;
  frame.name = nameOf(message);
  if (!message.SerializeToString(&frame.body)) frame.body.clear();
  return true;
}

std::unique_ptr<Message> decode(const Frame& frame) {
  if (frame.name == kEmptyMessage) {
    auto command = std::make_unique<pb::empty_message>();
    command->set_wmaincmdid(frame.mainId);
    command->set_wsubcmdid(frame.subId);
    return command;
  }
  auto message = newMessage(frame.name);
  if (!message) {
    logWarning("skipping the unknown message \"{}\" ({}/{})", loggable(frame.name), frame.mainId, frame.subId);
    return nullptr;
  }
  if (!message->ParseFromString(frame.body)) {
    logWarning("skipping {}: its body is unreadable", frame.name);
    return nullptr;
  }
  return message;
}

}  // namespace parlour::host::wire
