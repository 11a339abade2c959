#include "journeys/activities/ServicesJourney.h"
#include "standin/areas/Mailbox.h"
#include "standin/areas/Providers.h"

namespace parlour::test {
namespace {

using enum standin::Currency;

constexpr const char* kDetail = "app.Lobby.MessageDetailView";
constexpr const char* kPicker = "app.Common.OpenChestView";

class Mail : public ServicesJourney {
 protected:
  // The last is shown first.
  void openWith(const std::vector<standin::Mail>& mails) {
    // Clearing and filling both come before the login, so the mails counted at the end of a test
    // are these and the ones it adds later.
    mailbox.of(account).clear();
    for (const standin::Mail& mail : mails) mailbox.add(account, mail);
    player.logIn();
    player.tap("Button_Mail");
    player.wait(1);
  }

  standin::Mailbox& mailbox = standin.area<standin::Mailbox>();
};

TEST_F(Mail, ChestsComeByMailAndAreOpenedFromTheBackpack) {
  account.props = {};
  openWith({{.title = "宝箱三只", .attachment = {.props = {{10, 3}}}},
            {.title = "长信", .content = "一二三四五六七八九十一二三四五六七八九十"}});
  // The content has 20 characters: the list keeps the first 18 and puts two dots in place of the
  // rest.
  EXPECT_TRUE(player.sees("一二三四五六七八九十一二三四五六七八.."));
  player.tapText("长信");
  player.tap("Button_Back");
  player.tapText("宝箱三只");
  player.tap("Image_Icon");
  EXPECT_EQ(player.textOf("msg1"), "打开后可获得少量金豆。");
  player.tap("touchbg");
  player.tap("Button_attach");
  collect("x3");
  EXPECT_FALSE(player.sees("宝箱三只"));
  player.tap("Button_delete_all");
  EXPECT_TRUE(player.seesNode("Text_no_message"));
  EXPECT_TRUE(mailbox.of(account).empty());
  player.tap("Button_back");

  player.tap("Button_Knapsack");
  player.tap("Button_Other");
  player.tap("Image_use");
  // The picker starts at one chest, so two taps reach all three owned and the button must then be
  // disabled. Three chests at 800 gold each give the 2400 below.
  player.tap("Button_add");
  player.tap("Button_add");
  EXPECT_FALSE(isEnabled(std::string(kPicker) + "/Button_add"));
  player.tap("Image_confirm");
  collect("x2400");
  EXPECT_TRUE(player.seesNode("Text_NoItem"));
  expectGoldGained(2400);
}

TEST_F(Mail, NewMailArrivingWhileOneIsOpenDoesNotCostAnother) {
  openWith({{.title = "旧通知"}, {.title = "旧礼包", .attachment = {{{Gold, 500}}}}});
  player.tapText("旧礼包");
  // The newest mail is listed first, so this one pushes the open mail from the first row to the
  // second. The claim must still reach the mail that was opened, not whatever now stands in its
  // old row.
  mailbox.add(account, {.title = "新甲"});
  player.settle();
  player.tap("Button_attach");
  collect("x500");
  player.tapText("旧通知");
  mailbox.add(account, {.title = "新乙"});
  player.settle();
  // This mail has no attachment, and the same button then removes it: only the two new mails are
  // left.
  player.tap("Button_attach");

  EXPECT_FALSE(player.isOpen(kDetail));
  EXPECT_FALSE(player.sees("旧"));
  EXPECT_TRUE(player.sees("新甲") && player.sees("新乙"));
  EXPECT_EQ(mailbox.of(account).size(), 2);
}

TEST_F(Mail, AnAttachmentOutlivesFailedClaimsAndDeleteAll) {
  openWith({{.title = "已读信", .read = true}, {.title = "礼包", .attachment = {{{Gold, 500}}}}});
  // Removes the read mail by its row button, which is why one mail is left at the end although no
  // delete-all request went out.
  player.tap("Button_func");
  player.tapText("礼包");
  standin.http.refuse("message/get-attach", "系统繁忙");
  player.tap("Button_attach");
  acknowledge("系统繁忙");
  // A refusal brings the server's own words to the popup; a garbled reply has none to show, so the
  // client's own text is expected. The detail stays open after both, so the claim can be repeated.
  standin.http.garble("message/get-attach");
  player.tap("Button_attach");
  acknowledge("领取失败");
  player.tapAt({20, 20});
  EXPECT_FALSE(player.isOpen(kDetail));

  player.tap("Button_delete_all");
  acknowledge("您当前有附件未领取");
  EXPECT_EQ(standin.http.count("message/del-all"), 0);
  ASSERT_EQ(mailbox.of(account).size(), 1);
  EXPECT_TRUE(mailbox.of(account)[0].isWaiting());
}

TEST_F(Mail, AfterAChangeOfUserTheMailboxIsTheNewUsers) {
  openWith({{.title = "私人信件"}});
  player.tapText("私人信件");
  entryPoints().onQuickChangeUser("second", "阿二", standin::Providers::channelToken("second"));
  player.waitForView(routes::NewbieGiftView);
  player.tap("Image_ok");
  collect("x8800");
  // The windows after the gift are closed in the order they come up, with a second before each tap
  // for the next one to appear.
  for (const char* close : {"Button_back", "Button_close", "Button_Back", "Button_close"}) {
    player.wait(1);
    player.tap(close);
  }
  player.tap("Button_Mail");
  player.waitForText("欢迎礼包", 2);
  EXPECT_FALSE(player.sees("私人信件"));
}

TEST_F(Mail, DraggingTheListOpensNothing) {
  openWith(std::vector<standin::Mail>(12, {.title = "通知"}));
  // The drag begins on the list, so a row that took its end for a tap would open the detail and
  // send a read request.
  player.drag("Panel_content", {0, 250});
  EXPECT_FALSE(player.isOpen(kDetail));
  EXPECT_EQ(standin.http.count("message/readed"), 0);
}

using Backpack = ServicesJourney;

TEST_F(Backpack, EachKindOpensItsFilterAndTheSelectedPlaceCarriesOver) {
  set("bQuick", "false");
  account.props = {{2, 5}, {4, 3}, {5, 1}, {6, 2}, {10, 1}, {15, 1}, {77, 1}};
  player.logIn();
  for (const auto& [kind, name] :
       {std::pair{GameKindID::MAIN, "青铜宝箱"}, {GameKindID::JXMJ, "雀神宝箱"}, {GameKindID::HLDDZ, "记牌器(个)"}}) {
    closeUI(routes::PackageView);
    openUI(routes::PackageView, {kind});
    player.waitForText(name, 1);
  }

  player.tapText("超级加倍卡");
  // No prop is tapped after the filter changes, so the description belongs to the prop at the
  // place selected before. The next filter has nothing at that place and hides the panel.
  player.tap("Button_Fish");
  EXPECT_THAT(player.textOf("Text_icon_desc"), testing::StartsWith("召唤"));
  EXPECT_FALSE(player.seesNode("Image_use"));
  player.tap("Button_Other");
  EXPECT_FALSE(player.seesNode("Panel_info"));
  player.tapText("青铜宝箱");
  player.tap("Image_use");  // the only one, so there is nothing to ask
  collect("x800");

  player.tap("Button_Expression");
  EXPECT_FALSE(player.seesNode("Button_MJ"));
  player.tap("Image_toShop");
  EXPECT_FALSE(player.isOpen(routes::PackageView));
}

TEST_F(Backpack, TheSliderPicksFromOneToNinetyNineChests) {
  account.props = {{10, 150}};
  player.logIn();
  openUI(routes::PackageView, {GameKindID::MAIN});
  player.tap("Image_use");
  player.wait(0.6);
  player.drag("Slider_use", {-400, 0});
  EXPECT_EQ(player.textOf("Text_use_num") + player.textOf("Text_use_total"), "1/99");
  EXPECT_GT(player.find<Slider>("Slider_use")->percent(), 0);
  player.drag("Slider_use", {400, 0});
  // At most 99 chests are opened at once, so 150 leave 51.
  player.tap("Image_confirm");
  EXPECT_EQ(account.props[10], 51);
}

TEST_F(Backpack, TheTipStaysOnTheScreenAndDescribesOnlyProps) {
  player.logIn();
  Node* anchor = stage().uiNode()->add();
  // At x 1100 the card stays centred on its anchor, at 1101 it moves in to 1134. It stands above
  // an anchor at height 440 and below one at 500.
  for (const auto& [at, card] :
       {std::pair<Vec2, Vec2>{{1101, 100}, {1134, 250}}, {{150, 500}, {200, 350}}, {{1100, 440}, {1100, 575}}}) {
    anchor->setPosition(at);
    openUI(routes::Itemview, {anchor, toInt(CurrencyType::GOLD), 0});
    EXPECT_EQ(player.centerOf("app.Common.Itemview/main"), card);
    EXPECT_EQ(findIn<Label>(getView(routes::Itemview).get(), "msg1")->text(), "");
    closeUI(routes::Itemview);
  }
}

}  // namespace
}  // namespace parlour::test
