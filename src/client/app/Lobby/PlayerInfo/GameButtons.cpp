/*
 * Keeps a page's game buttons in step with the selected game. A tap selects first and then calls
 * onTapped, which thus finds the new selection. The callbacks hold this, so the object must not
 * move.
 */
#include "client/app/Lobby/PlayerInfo/GameButtons.h"

#include "client/packages/mvc/mvc.h"

namespace parlour::profile {

GameButtons::GameButtons(Node* page, const Games& games, std::function<void()> onTapped) : page_(page), games_(games) {
  for (const Game& game : games_) {
    onTap(findIn<Widget>(page_, game.button), Sound::Click, [this, kind = game.kind, onTapped] {
      select(kind);
      onTapped();
    });
  }
}

void GameButtons::select(GameKindID kind) {
  // A kind that none of the games has leaves nothing selected.
  selected_.reset();
  for (const Game& game : games_) {
    const bool chosen = game.kind == kind;
    if (chosen) selected_ = kind;
    findIn<Sprite>(page_, game.button)->setImage(fmt::format("lobby/Myhead/{}{}.png", game.image, chosen ? 1 : 2));
  }
}

void GameButtons::hide() const {
  for (const Game& game : games_) findIn(page_, game.button)->setVisible(false);
}

}  // namespace parlour::profile
