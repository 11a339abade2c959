#pragma once

#include <string>

#include "client/routes/TableUser.h"
#include "engine/Engine.h"

namespace parlour::mj {

class MahjongScene;

// Covers the table of a private room until its first deal: the room's number and rules, and who has come so far. Its
// places are in the order of the chairs, not turned towards the player.
class WaitingRoom {
 public:
  WaitingRoom(MahjongScene& scene, Node* layer);

  // Opens the room with the users that the session knows.
  void show(const std::string& rules);
  void showNumber(const std::string& number);

  void onEnter(const TableUserItem& user);
  void onLeave(int chair);
  void setReady(int chair, bool ready);

 private:
  void wireButtons();
  void fill(Node& place, const TableUserItem& user) const;
  void vacate(Node& place, bool framed) const;
  void countFreePlaces();
  Node* placeOf(int chair) const;
  std::string number() const;

  MahjongScene& scene_;
  Node* root_;
};

}  // namespace parlour::mj
