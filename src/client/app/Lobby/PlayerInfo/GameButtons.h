#pragma once

#include <array>
#include <functional>
#include <optional>

#include "client/global.h"
#include "engine/Node.h"

namespace parlour::profile {

// The three buttons that choose whose game's figures a page of the profile shows.
class GameButtons {
 public:
  struct Game {
    GameKindID kind;
    const char* button;
    const char* image;  // its picture ends in "1.png" when chosen and in "2.png" when not
  };
  using Games = std::array<Game, 3>;

  GameButtons(Node* page, const Games& games, std::function<void()> onTapped);
  GameButtons(const GameButtons&) = delete;

  // A kind without a button leaves none chosen.
  void select(GameKindID kind);
  std::optional<GameKindID> selected() const { return selected_; }
  void hide() const;

 private:
  Node* page_;
  Games games_;
  std::optional<GameKindID> selected_;
};

}  // namespace parlour::profile
