/*
 * Fills the line above the ranking with one tile per digit, made from the line's own NumItem,
 * which the constructor takes out so that it does not show as a digit itself.
 */
#include "client/app/Lobby/Warfare/RankGuideInfo.h"

#include "client/app/Lobby/Warfare/SeasonRoutes.h"
#include "client/packages/mvc/mvc.h"

namespace parlour {

RankGuideInfo::RankGuideInfo(ListView& line) : line_(line) {
  Node* digitModel = line.child("NumItem");
  line.setItemModel(*digitModel);
  digitModel->removeFromParent();
  line.setTouchEnabled(false);
  onPress(line.child<Widget>("Panel_guide"), Sound::None, [] { openUI(routes::LevelupGuideView); });
}

void RankGuideInfo::setTimeNum(std::string_view digits) {
  // The list is emptied before the old tiles go, so it never keeps a pointer to a removed one.
  for (Node* tile : std::exchange(numItems_, {})) tile->removeFromParent();
  // Tiles go in from the front, ahead of the line's other items: "12" puts 1 at place 0 and 2 at
  // place 1.
  for (int index = 0; const char digit : digits) {
    Node* tile = numItems_.emplace_back(line_.insertDefaultItem(index++));
    tile->child<Label>("Text_value")->setText(std::string(1, digit));
  }
}

void RankGuideInfo::setInfo(std::string_view unit) const {
  line_.child<Label>("Text_info")->setText(fmt::format("{}后更新赛季", unit));
}

}  // namespace parlour
