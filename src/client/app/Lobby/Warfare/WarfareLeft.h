#pragma once

#include <functional>

#include "client/app/Lobby/Data/WarfareData.h"
#include "engine/Callback.h"
#include "engine/widgets/Sprite.h"

namespace parlour {

// The season screen's side: a tab for each track, and the ways to the ranking and the guide.
class WarfareLeft {
 public:
  explicit WarfareLeft(Node* panel);

  void refresh(const WarfareInfo& info);
  // Called after a switch of tracks.
  void setWarfareBtnTouched(std::function<void(Authority)> callback) { onSwitch_ = std::move(callback); }

 private:
  Sprite* tabOf(Authority track) const;
  void select(Authority track);
  void drawTabs() const;

  Node* panel_;
  Authority held_ = Authority::None;
  Callback<Authority> onSwitch_;
};

}  // namespace parlour
