#include "DataTest.h"
#include "client/app/Lobby/Data/common.h"
#include "client/app/Lobby/LobbyService.h"
#include "standin/areas/Mailbox.h"

namespace parlour::test {
namespace {

using testing::ElementsAre;

class MessageTest : public DataTest {
 protected:
  static Message& mailbox() { return GDataCenter->getMessage(); }
  static std::vector<std::string> ids() {
    return toVector(mailbox().get(), [](const MessageRecord& mail) { return mail.id; });
  }
};

TEST_F(MessageTest, DeletingAllKeepsWhatIsUnreadOrStillHoldsAGift) {
  launch();
  // Mails 1 and 4 are read and hold no open gift, so they go. Mail 2 still has
  // is_processed_attached 1, and mail 3 is unread. The flags come as text or as numbers.
  mailbox().set(*Json::parse(R"([{"id":1,"is_readed":"2"},{"id":2,"is_readed":"2","is_processed_attached":"1"},
      {"id":3,"is_readed":"1"},{"id":4,"is_readed":"2","is_processed_attached":2}])"));
  // An empty value leaves the list as it was.
  mailbox().set(Json());
  mailbox().deleteAllReadMessage();
  EXPECT_THAT(ids(), ElementsAre("2", "3"));
  EXPECT_EQ(mailbox().getNewMessageNum(), 1);
  EXPECT_FALSE(mailbox().hasDeletableMessage());

  const auto& deleted = heard(E_LOBBY_MESSAGE_DELETED);
  // Position 2 is mail 3. Positions 0 and 3 lie outside the two-entry list and do nothing;
  // removing 1 then moves mail 3 up.
  mailbox().setReaded(2);
  for (const int position : {0, 3, 1}) mailbox().remove(position);
  EXPECT_THAT(deleted, ElementsAre(1));
  EXPECT_EQ(mailbox().positionOf("3"), 1);
  EXPECT_TRUE(mailbox().isReaded(1));
}

TEST_F(MessageTest, NewMailArrivesUnaskedAndItsGiftPaysOnce) {
  player.logIn();
  const std::int64_t gold = GlobalUserItem->lGold;
  standin.area<standin::Mailbox>().add(standin.player(),
                                       {.title = "开服礼包", .attachment = {{{standin::Currency::Gold, 500}}}});
  player.settle();
  // This is a copy, so both claims send the same id and text whatever the first one does to the
  // list.
  const MessageRecord mail = mailbox().get().at(0);
  EXPECT_EQ(mail.title, "开服礼包");

  const auto& claims = heard(E_LOBBY_MESSAGE_GETATTACH);
  for (int attempt = 0; attempt < 2; ++attempt) {
    GLobbyService->reqGetAttachMessage(std::stoll(mail.id), 1, mail.attach_txt);
    player.settle();
  }
  EXPECT_THAT(toVector(claims, [](const AttachResult& claim) { return claim.success; }), ElementsAre(true, false));
  EXPECT_EQ(GlobalUserItem->lGold, gold + 500);
}

using ExchangeDataTest = DataTest;

TEST_F(ExchangeDataTest, TheCatalogueIsGroupedAndRebuiltOnlyWhenItsTextChanges) {
  player.logIn();
  ExchangeData& shop = GDataCenter->getExchangeData();
  const auto fetch = [&](const std::string& name, const std::string& blank = "") {
    standin.http.answer("shop/show", {200, R"({"code":0,"data":[{"product_type_id":"1","product_type_name":")" + name +
                                               R"(","sort":"2"},{"product_type_id":5,"sort":1},)" + blank +
                                               R"({"product_type_id":1,"product_type_name":"x","sort":"10"},
        {"product_type_id":5,"sort":9}]})"});
    shop.reqExchangeShowList();
    player.settle();
  };
  const auto sortsOf = [&](ExchangeShopTabType type) {
    return toVector(shop.shopData[type], [](const Json& good) { return good["sort"].int32(); });
  };
  fetch("实物");
  // SHIWU, type 1, runs from the highest sort down; ROOMCARD, type 5, runs from the lowest up.
  EXPECT_THAT(sortsOf(ExchangeShopTabType::SHIWU), ElementsAre(10, 2));
  EXPECT_THAT(sortsOf(ExchangeShopTabType::ROOMCARD), ElementsAre(1, 9));

  // The emptied tabData serves as a marker: it stays empty while the reply's text is unchanged.
  // After a rebuild the tab bears the name that came first in the reply, not the later x.
  shop.tabData.clear();
  fetch("实物");
  EXPECT_TRUE(shop.tabData.empty());
  fetch("实物", " ");  // the same goods, in a text one byte longer
  EXPECT_EQ(shop.tabData[ExchangeShopTabType::SHIWU], "实物");
  shop.tabData.clear();
  fetch("好物");
  EXPECT_EQ(shop.tabData[ExchangeShopTabType::SHIWU], "好物");
}

}  // namespace
}  // namespace parlour::test
