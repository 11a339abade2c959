#pragma once

#include <memory>
#include <string>
#include <utility>

namespace google::protobuf {
class Message;
}

namespace parlour {

// Any message of the schemas in proto/.
using NetMessage = google::protobuf::Message;

// A message that outlives the call that made or received it.
using SharedMessage = std::shared_ptr<const NetMessage>;

template <class Message>
SharedMessage share(Message message) {
  return std::make_shared<const Message>(std::move(message));
}

struct NamedMessage {
  std::string name;
  SharedMessage message;
};

}  // namespace parlour
