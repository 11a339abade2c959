#pragma once

#include <google/protobuf/message.h>

#include <memory>
#include <string>

#include "host/wire/Frame.h"

namespace parlour::standin {

using Message = google::protobuf::Message;

// A bodiless command, such as `Command{500, 500}`.
struct Command {
  int mainId = 0;
  int subId = 0;

  bool operator==(const Command&) const = default;
};

// A message or a bodiless command on its way out. Both convert to it, so whatever sends takes either.
struct Outgoing {
  Outgoing(const Message& message);
  Outgoing(Command command);
  // Any frame, also one that no client can read.
  Outgoing(host::wire::Frame anyFrame) : frame(std::move(anyFrame)) {}

  host::wire::Frame frame;
};

// A message or a bodiless command that has arrived.
class Incoming {
 public:
  Incoming(Command ids, std::shared_ptr<const Message> body) : ids_(ids), body_(std::move(body)) {}

  // Null when it is something else.
  template <class M>
  const M* as() const {
    return dynamic_cast<const M*>(body_.get());
  }
  bool is(Command command) const { return !body_ && ids_ == command; }

  Command ids() const { return ids_; }
  // What it is routed and counted by: the message's name, or "500/500" for a bodiless command.
  std::string key() const { return body_ ? body_->GetDescriptor()->name() : keyOf(ids_); }

  template <class M>
  static std::string keyOf() {
    return M::descriptor()->name();
  }
  static std::string keyOf(Command command) {
    return std::to_string(command.mainId) + "/" + std::to_string(command.subId);
  }

 private:
  Command ids_;
  std::shared_ptr<const Message> body_;
};

}  // namespace parlour::standin
