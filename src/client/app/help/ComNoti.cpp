#include "client/app/help/ComNoti.h"

#include "engine/Log.h"
#include "engine/Stage.h"

namespace parlour {

ComNoti::ComNoti() {
  stage().scheduler().everyFrame(this, [this](float) { deliverOldest(); });
}

void ComNoti::addEventListener(const std::string& eventName, Node* node, Handler handler) {
  if (eventName.empty()) return logError("ComNoti:addEventListener() - invalid eventName");
  if (!node) return logError("ComNoti:addEventListener() - invalid node");
  auto& listeners = comnoti_[eventName];
  std::erase_if(listeners, [&](const Listener& listener) { return !listener.node || listener.node.get() == node; });
  listeners.push_back({node, std::move(handler)});
}

void ComNoti::dispatchEvent(std::string eventName, Json data) {
  eventtab_.push_back({std::move(eventName), std::move(data), stage().scheduler().now()});
}

void ComNoti::deliverOldest() {
  if (eventtab_.empty() || eventtab_.front().dispatchedAt == stage().scheduler().now()) return;
  const Pending event = std::move(eventtab_.front());
  eventtab_.pop_front();
  if (event.eventName.empty()) return logError("ComNoti:dispatchEvent() - invalid eventName");
  for (const Listener& listener : std::vector(comnoti_[event.eventName])) {
    if (listener.node) runProtected(event.eventName, [&] { listener.handler(event.data); });
  }
}

}  // namespace parlour
