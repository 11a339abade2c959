#pragma once

#include <gmock/gmock.h>

#include "client/model/GlobalUserItem.h"
#include "client/routes/Activities.h"
#include "client/routes/Common.h"
#include "engine/Engine.h"
#include "support/Journey.h"

namespace parlour::test {

// What the journeys through gifts, tasks, mail and the backpack share.
class ServicesJourney : public Journey {
 protected:
  // Expects an amount in the rewards popup, and confirms it.
  void collect(const std::string& amount) {
    player.waitForView(routes::ObtainRewardsView, 5);
    player.wait(0.6);
    std::vector<std::string> amounts;
    for (Node* label : player.findAll("app.Lobby.ObtainRewardsView/Text_num"))
      amounts.push_back(label->displayedText());
    EXPECT_THAT(amounts, testing::Contains(amount));
    player.tap("app.Lobby.ObtainRewardsView/Image_confirm");
  }

  void acknowledge(std::string_view text) {
    player.waitForText(text, 5);
    player.tap("Button_yes");
  }

  // On both sides, since the journey began.
  void expectGoldGained(std::int64_t gold) {
    player.settle();
    EXPECT_EQ(account.gold - goldAtStart_, gold);
    EXPECT_EQ(GlobalUserItem->lGold, account.gold);
  }

  bool isEnabled(std::string_view name) { return player.find<Widget>(name)->enabled(); }
  std::string pictureOf(std::string_view name) { return player.find<Sprite>(name)->image(); }

  static Json json(std::string_view text) { return Json::parse(text).value(); }

  standin::Account& account = standin.player();

 private:
  std::int64_t goldAtStart_ = account.gold;
};

}  // namespace parlour::test
