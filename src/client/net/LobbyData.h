#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Json.h"
#include "engine/Service.h"

namespace parlour {

// The outcome of claiming a mail's attachment.
struct AttachResult {
  bool success = false;
  std::int64_t id = 0;
  int idx = 0;  // the position that the claim was made with
  Json attach;
  std::optional<std::string> message;  // none when the reply was not JSON
};

// What the sessions and the HTTP API service need of the lobby's data objects, which are built on top of them.
class LobbyData {
 public:
  virtual ~LobbyData() = default;

  // Forgets the user: the last login and all that the servers have sent.
  virtual void reset() = 0;
  virtual void reqUpdateResource() = 0;
  virtual void reqTaskInfo() = 0;

  virtual void setMessages(const Json& mails) = 0;
  virtual void deleteAllReadMessage() = 0;
  virtual void onGetAttachMessage(const AttachResult& result) = 0;
};

inline constexpr Service<LobbyData> GLobbyData;

}  // namespace parlour
