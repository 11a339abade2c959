/*
 * Delivers a payload to the handlers subscribed under its name, in order of subscription, skipping
 * those whose owner has died. Handlers may subscribe or unregister during a delivery, because the
 * walk shares ownership of its list.
 */
#include "client/net/Dispatcher.h"

#include <google/protobuf/message.h>

#include <algorithm>

#include "engine/Log.h"

namespace parlour {

void Dispatcher::add(std::string_view name, const Owner* owner, std::function<void(const void*)> handler) {
  auto& list = msgHandlers_[std::string(name)];
  if (!list) list = std::make_shared<List>();
  // A second reference means that `deliver` is walking this list; erasing dead entries then would
  // shift positions and skip a live handler.
  const bool beingWalked = list.use_count() > 1;
  if (!beingWalked) std::erase_if(*list, [](const auto& subscription) { return !subscription->owner.alive(); });
  list->push_back(std::make_shared<Subscription>(Subscription{owner->lifetime(), std::move(handler)}));
}

void Dispatcher::unregisterObject(const Owner* owner) {
  if (!owner) return;
  const auto isOwned = [lifetime = owner->lifetime()](const auto& entry) { return entry->owner == lifetime; };
  for (auto& [name, list] : msgHandlers_) {
    if (std::ranges::none_of(*list, isOwned)) continue;
    // Editing a copy leaves a running walk its old list and positions.
    list = std::make_shared<List>(*list);
    std::erase_if(*list, isOwned);
  }
}

void Dispatcher::dispatch(const google::protobuf::Message& message) {
  deliver(message.GetDescriptor()->name(), &message);
}

void Dispatcher::deliver(std::string_view name, const void* payload) {
  const auto found = msgHandlers_.find(name);
  if (found == msgHandlers_.end()) return;
  const auto list = found->second;
  // By position, because a handler may append to the list.
  for (std::size_t i = 0; i < list->size(); ++i) {
    // A copy, since an `add` by the handler may reallocate the list.
    const auto subscription = (*list)[i];
    if (subscription->owner.alive()) runProtected(name, [&] { subscription->handler(payload); });
  }
}

}  // namespace parlour
