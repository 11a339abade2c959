/*
 * Tries the lobby's helper functions on a launched client: icon and item lookups, order texts,
 * head pictures and touch behaviour. The lookups are plain tables of input and expected result.
 * The picture and touch tests put sprites on the stage and let time or the network run on before
 * looking at them.
 */
#include "client/app/Lobby/LobbyUtils.h"
#include "client/packages/mvc/mvc.h"
#include "support/Journey.h"

namespace parlour::test {
namespace {

using namespace LobbyUtils;

class Toolbox : public Journey {
 protected:
  // The sprites need a stage, so the client has to be launched before a test body runs.
  Toolbox() { launch(); }

  static Sprite* addSprite() {
    Sprite* sprite = stage().topNode()->add<Sprite>("common/common/gold3.png");
    sprite->setPosition({100, 100});
    return sprite;
  }
};

TEST_F(Toolbox, CurrencyIconsGrowWithTheAmount) {
  // An amount on the threshold already gets the bigger icon: 150 room cards give j5, 149 give j4.
  // A negative amount or a currency with no icon here gives an empty string.
  const std::tuple<CurrencyType, int, const char*> cases[] = {
      {CurrencyType::ROOMCARD, 150, "common/common/j5.png"},
      {CurrencyType::ROOMCARD, 149, "common/common/j4.png"},
      {CurrencyType::MATCHTICKET, 0, "common/common/s1.png"},
      {CurrencyType::GOLD, 1999, "common/common/gold1.png"},
      {CurrencyType::GOLD, -1, ""},
      {CurrencyType::DIAMOND, 5, ""},
  };
  for (const auto& [currency, amount, icon] : cases) EXPECT_EQ(getCurrencyRes(currency, amount), icon);
  for (int currency = 1; currency <= 6; ++currency) {
    for (int level = 0; level <= 7; ++level) {
      EXPECT_TRUE(stage().resources().hasFrame(getCurrencyIconPath(CurrencyType{currency}, level)));
    }
  }
  EXPECT_EQ(getItemInfo(6, 3, 500, 2).num, 500);
  // With 0 as the first argument the count comes from the fourth one, 2, instead of the third,
  // 500.
  EXPECT_EQ(getItemInfo(0, 3, 500, 2).num, 2);
}

TEST_F(Toolbox, OrdersReadByTheirFurthestStage) {
  // Payment 0 or 3 decides alone, whatever the later stages say. Payment 2 passes on to the
  // review, and review 2 to the delivery; delivery 9 is unknown and yields an empty text that
  // still counts as ok.
  const std::tuple<int, int, int, bool, const char*> cases[] = {
      {0, 2, 2, false, "待支付"},     {3, 0, 0, true, "兑换成功"}, {2, 1, 2, false, "审核未通过"},
      {2, 2, 0, false, "待完善地址"}, {2, 2, 4, true, "已退回"},   {2, 2, 9, true, ""}};
  for (const auto& [payment, review, delivery, ok, text] : cases) {
    const OrderState state = getOrderStatus(ExchangeStatus{payment}, ReviewStatus{review}, DeliveryStatus{delivery});
    EXPECT_EQ(state.ok, ok) << text;
    EXPECT_EQ(state.text, text);
  }
}

TEST_F(Toolbox, AHeadIsTheLatestOneAskedFor) {
  const std::string url = standin.pictureUrl("common/icon.png");
  Sprite* kept = addSprite();
  Sprite* reused = addSprite();
  updateHeadIcon(kept, url, Size{76, 76});
  updateHeadIcon(reused, url);
  // Asked for while the download of url may still be under way. The late picture must not replace
  // head 7, which is the newer wish.
  updateHeadIcon(reused, "7");
  player.settle();
  EXPECT_THAT(kept->image(), testing::StartsWith(dataDir().string()));
  EXPECT_EQ(kept->width(), 76);
  EXPECT_EQ(reused->image(), "common/headicons/007.png");

  // No settle is needed here: heads that are not usable fall back to 001 at once.
  for (const char* head : {"", "0", "21", "ftp://a.b/c.png"}) {
    updateHeadIcon(reused, head);
    EXPECT_EQ(reused->image(), "common/headicons/001.png") << head;
  }
}

TEST_F(Toolbox, APressedPictureSwellsActsOnReleaseAndCanBeLocked) {
  Sprite* picture = addSprite();
  std::string trace;
  customizeTouch(picture, {.onRelease = [&] { trace += "tap "; }, .onCancel = [&] { trace += "cancel "; }});
  player.press({100, 100});
  player.wait(0.1);
  EXPECT_FLOAT_EQ(picture->scaleX(), 1.1f);
  player.moveTo({400, 400});
  player.release();
  player.tapAt({100, 100});
  disableButtonNChildren(picture, 1);
  player.tapAt({100, 100});
  EXPECT_TRUE(picture->grey());
  player.wait(1.1);
  EXPECT_FLOAT_EQ(picture->scaleX(), 1);
  player.tapAt({100, 100});
  // The release at 400, 400 is off the picture and cancels. The next tap counts, the one during
  // the one-second lock does not, and the last one counts again.
  EXPECT_EQ(trace, "cancel tap tap ");
}

}  // namespace
}  // namespace parlour::test
