#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/wire/Frame.h"

namespace google::protobuf {
class Message;
}

// Turns the generated message classes into frames and back, by name. A type's name ends in its two command ids
// ("CmdGrLogonMobile_1_2"), except for the bodiless command, which holds them in its two fields.
namespace parlour::host::wire {

using Message = google::protobuf::Message;

inline constexpr std::string_view kEmptyMessage = "empty_message";

// Whether a schema file, such as "Login.proto", is built into this program.
bool import(const std::string& schemaFile);

// An empty message of that name; null when no schema has it.
std::unique_ptr<Message> newMessage(std::string_view name);

// The message's name without its package.
const std::string& nameOf(const Message& message);

// Nothing, and an error in the log, for a type whose name carries no ids.
std::optional<Frame> encode(const Message& message);
// The same into a frame kept by the caller, whose strings keep their room: false, and the log, when there are no ids.
bool encode(const Message& message, Frame& frame);

// Null, and a warning in the log, for an unknown name or an unreadable body.
std::unique_ptr<Message> decode(const Frame& frame);

}  // namespace parlour::host::wire
