#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "client/events.h"
#include "engine/Owner.h"
#include "engine/Service.h"

namespace google::protobuf {
class Message;
}

namespace parlour {

// The publish-subscribe hub: server messages travel under their type's name and events under their own.
//
//   GDispatcher->subscribe<pb::CMDMBSearchResult_200_207>(this, &JoinRoomView::onSearchResult);
//   GDispatcher->subscribe(E_USER_RESOURCE_UPDATED, this, [this] { showBalances(); });
//
// A handler is a member of its owner or any callable, and takes the payload or nothing. Handlers run in the order of
// subscription, duplicates included, and one that throws does not stop the rest. A subscription ends with its owner.
class Dispatcher {
 public:
  template <class Payload, class Subscriber, class Handler>
  void subscribe(const Event<Payload>& event, Subscriber* owner, Handler handler) {
    add(event.name, owner, [owner, handler = std::move(handler)](const void* payload) mutable {
      call(owner, handler, *static_cast<const Payload*>(payload));
    });
  }

  template <class Message, class Subscriber, class Handler>
  void subscribe(Subscriber* owner, Handler handler) {
    add(Message::descriptor()->name(), owner, [owner, handler = std::move(handler)](const void* message) mutable {
      call(owner, handler, static_cast<const Message&>(*static_cast<const google::protobuf::Message*>(message)));
    });
  }

  // Ends the subscriptions of an owner that lives on. A dispatch that is under way still reaches it.
  void unregisterObject(const Owner* owner);

  template <class Payload>
  void dispatch(const Event<Payload>& event, const std::type_identity_t<Payload>& payload) {
    deliver(event.name, &payload);
  }
  void dispatch(const Event<>& event) { dispatch(event, {}); }
  void dispatch(const google::protobuf::Message& message);

 private:
  struct Subscription {
    Lifetime owner;
    std::function<void(const void*)> handler;
  };
  // Shared, so that a dispatch finishes over the list that it began with.
  using List = std::vector<std::shared_ptr<Subscription>>;

  template <class Subscriber, class Handler, class Payload>
  static void call(Subscriber* owner, Handler& handler, const Payload& payload) {
    if constexpr (!std::is_member_function_pointer_v<Handler>) {
      if constexpr (requires { handler(); }) {
        handler();
      } else {
        handler(payload);
      }
    } else if constexpr (requires { (owner->*handler)(payload); }) {
      (owner->*handler)(payload);
    } else {
      (owner->*handler)();
    }
  }

  void add(std::string_view name, const Owner* owner, std::function<void(const void*)> handler);
  void deliver(std::string_view name, const void* payload);

  std::map<std::string, std::shared_ptr<List>, std::less<>> msgHandlers_;
};

inline constexpr Service<Dispatcher> GDispatcher;

}  // namespace parlour
