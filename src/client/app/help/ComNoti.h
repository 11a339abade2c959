#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Json.h"
#include "engine/Node.h"

namespace parlour {

// Events for nodes that are delivered later: in order, one to a frame, and never in the frame that dispatched them.
class ComNoti : public Owner {
 public:
  using Handler = std::function<void(const Json& data)>;

  ComNoti();

  // Replaces the node's earlier handler for that name, and ends with the node.
  void addEventListener(const std::string& eventName, Node* node, Handler handler);
  void dispatchEvent(std::string eventName, Json data = {});
  // Drops the events that wait.
  void cleanupEvent() { eventtab_.clear(); }

 private:
  struct Listener {
    Handle<Node> node;
    Handler handler;
  };
  struct Pending {
    std::string eventName;
    Json data;
    double dispatchedAt;
  };

  void deliverOldest();

  std::map<std::string, std::vector<Listener>> comnoti_;
  std::deque<Pending> eventtab_;
};

}  // namespace parlour
