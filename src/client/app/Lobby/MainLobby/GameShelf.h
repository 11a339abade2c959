#pragma once

#include <map>
#include <optional>

#include "client/net/HotUpdateManager.h"
#include "engine/RadialProgress.h"

namespace parlour {

// The main lobby's three game buttons. Each has a button that pauses and resumes the download of its resources, and
// shows that download's progress on itself.
class GameShelf : public Node {
 public:
  explicit GameShelf(Node* panel);

 private:
  void onUpdateTap(UpdateQueue queue);
  void onProgress(const UpdateProgress& progress);
  RadialProgress& dialOf(UpdateQueue queue);
  void finish(UpdateQueue queue);
  Widget* gameButton(UpdateQueue queue) const;
  Sprite* updateButton(UpdateQueue queue) const;

  Node* panel_;
  std::optional<UpdateQueue> running_;
  std::map<UpdateQueue, Handle<RadialProgress>> progressTimer_;
};

}  // namespace parlour
