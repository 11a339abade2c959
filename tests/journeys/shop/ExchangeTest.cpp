/*
 * Plays the exchange shop from choosing a good through the address form to the order, against a
 * simulated server whose replies can be withheld, refused or garbled. The fixture's helpers follow
 * the order of a purchase: open the shop, confirm a good, fill the form, answer the message box.
 * Tests then compare what the screen shows with the requests the server counted and with the
 * address kept in the host's store. The region wheels are also tested alone, by scrolling their
 * table directly.
 */
#include "client/app/DataCenter.h"
#include "client/app/Lobby/Shop/PickerView.h"
#include "client/app/Lobby/Shop/ShopRoutes.h"
#include "client/config.h"
#include "client/model/GlobalUserItem.h"
#include "client/routes/Common.h"
#include "client/routes/Rooms.h"
#include "engine/Stage.h"
#include "standin/areas/Shop.h"
#include "support/Journey.h"

namespace parlour::test {
namespace {

constexpr const char* kSaveAddress = "address/add-or-update-one-addr";
constexpr const char* kConvert = "orders/convert";
// Height of one wheel row, used both to turn rows into finger travel and to work out where a wheel
// must come to rest.
constexpr float kWheelRow = 56;

class Exchange : public Journey {
 protected:
  void openShop() {
    player.logIn();
    player.tap("Button_Exchange");
  }

  void confirmGood(const std::string& price) {
    player.tapText(price);
    player.tap("Button_yes");
  }

  // The finger rests before it lifts, so the wheel does not coast.
  void turnWheel(const std::string& wheel, float rows) {
    player.wait(0.6);
    const Vec2 middle = player.centerOf(wheel + "/item");
    player.press(middle);
    player.moveTo(middle + Vec2{0, rows * kWheelRow}, 0.3);
    player.wait(0.5);
    player.release();
    player.wait(0.3);
  }

  // Opening the wheels and pressing OK without turning them accepts the entries they stand on,
  // which is 北京市北京市东城区 on a new form. The ampersand in the detail line has to reach the server
  // intact, as the first test compares the whole address.
  void fillForm() {
    player.type("TextField_receiver", "林小满");
    player.type("TextField_phone", "13800138000");
    player.type("TextField_detail", "桂花巷 8 号 A&B 座");
    player.tap("Button_edit");
    player.tap("Button_ok");
  }

  void expectBox(const std::string& text) {
    EXPECT_TRUE(player.sees(text));
    player.tap("Button_yes");
  }
};

TEST_F(Exchange, AGoodIsOrderedToARealDistrict) {
  openShop();
  player.tap("Panel_YYYP");
  confirmGood("1800");
  fillForm();
  player.tap("Button_edit");
  // From the first entries, 2.4 rows lead to the third province, 0.6 rows round up to the second
  // city and one row leads to the second district. The province must be turned first, because
  // changing it resets the other two wheels.
  turnWheel("provincePicker", 2.4f);
  turnWheel("cityPicker", 0.6f);
  turnWheel("districtPicker", 1);
  player.tap("Button_ok");
  EXPECT_EQ(player.textOf("TextField_ssq"), "河北省唐山市路北区");
  // Counted just before saving, so that the later comparison proves that the order itself made the
  // client ask for its mail again.
  const int mailRequests = standin.http.count("message/show");
  player.tap("Button_save");
  expectBox("兑换成功");

  EXPECT_FALSE(player.isOpen(routes::ExchangeAddressView));
  EXPECT_EQ(standin.player().state<standin::Shop::Customer>().address,
            "河北省 唐山市 路北区 桂花巷 8 号 A&B 座 林小满 13800138000");
  EXPECT_EQ(standin.http.last(kSaveAddress).text("province_code"), "510");
  EXPECT_GT(standin.http.count("message/show"), mailRequests);
  // The balance was 2680, so the good for 1800 leaves 880.
  EXPECT_EQ(player.textOf("Panel_1/Text_Gold"), "880");

  player.tap("Panel_DuiHuanRecord");
  player.waitForText("审核中");
  EXPECT_EQ(player.textOf("Text_1"), "1800");
  EXPECT_THAT(player.textOf("Text_2"), testing::StartsWith("2024-05-15 12:0"));
  player.tap("Button_back");
  player.tap("Panel_DuiHuanInfo");
  player.waitForText("如何兑换");
  EXPECT_FALSE(player.sees("ttx"));
}

TEST_F(Exchange, AGoodThatIsTooDearAndAnEmptyRecordLeadToTheMatches) {
  openShop();
  player.tapText("3000");
  // 3000 - 2680 = 320 are missing. Accepting the box swaps the shop for the matches instead of
  // opening the form.
  expectBox("还差320福卡");
  EXPECT_TRUE(player.isOpen(routes::MatchView));
  EXPECT_FALSE(player.isOpen(routes::ExchangeShopView));

  closeUI(routes::MatchView);
  GlobalUserItem->dwGameID = GameKindID::DDZ;
  openUI(routes::ExchangeShopView);
  player.tap("Panel_DuiHuanRecord");
  player.tap("btnbsnj");
  // From the empty record, the button has to close both the record and the shop beneath it, not
  // just the top view.
  EXPECT_TRUE(player.isOpen(routes::MatchView));
  EXPECT_FALSE(player.isOpen(routes::ExchangeShopView));
  EXPECT_FALSE(player.isOpen(routes::ExchangeRecordView));
}

TEST_F(Exchange, TheListAlwaysMatchesTheMarkedTab) {
  auto& goods = standin.area<standin::Shop>().goods;
  std::erase_if(goods, [](const auto& good) { return good.type == 2; });
  std::ranges::reverse(goods);
  // The reply is held back so that a tab can be tapped before there are goods to list. When the
  // goods arrive they decide the tab, and the mark has to move with them, away from the tapped
  // one.
  standin.http.withhold("shop/show");
  openShop();
  player.tap("Panel_HF");
  standin.http.restore("shop/show");
  player.wait(1);
  EXPECT_TRUE(player.seesNode("Panel_SHYP/Image_Sel"));
  EXPECT_FALSE(player.seesNode("Panel_HF/Image_Sel"));
  EXPECT_EQ(player.findAll("Panel_Exchange/Text_title").back()->displayedText(), "竹浆抽纸 6包");

  player.tap("Panel_SSSM");
  player.wait(1);
  // A tab without goods must empty the list rather than keep the rows of the previous tab.
  EXPECT_FALSE(player.seesNode("Panel_Exchange/Text_title"));

  player.tap("Panel_HF");
  player.tap("Panel_1/Image_ZoDouBg");
  player.waitForText("加赠6000金豆");
  player.tap("Panel_3/Image_GoldBg");
  player.waitForText("10元话费");
}

// Each row sets the build's flags, asks for a currency and names the left-hand entry that must be
// marked, with a text that only turns up if its content has loaded. The same wish can end
// differently: ROOMCARD shows card prices in the first row but gold offers in the quick build.
TEST_F(Exchange, EachBuildOpensOnWhatItSells) {
  using enum CurrencyType;
  const struct {
    bool quick, review;
    int brand;
    std::optional<CurrencyType> wanted;
    const char *entry, *sight;
  } cases[] = {{false, false, 0, ROOMCARD, "Panel_Recharge", "6f"},
               {true, false, 0, ROOMCARD, "Panel_Recharge", "加赠6000金豆"},
               {true, false, 0, ZOBEAN, "Panel_DuiHuan", "五常香米"},
               {true, true, 0, {}, "Panel_CanSaiQuan", "12c"},
               {true, false, 2, MATCHTICKET, "Panel_CanSaiQuan", "加赠6000金豆"}};
  player.logIn();
  for (const auto& build : cases) {
    // The flags are set before the view is opened, so each case sees a shop built under its own
    // settings.
    GConfig->bQuick = build.quick;
    GConfig->G_IOSAudit = build.review;
    GConfig->WEXO_GAME_TYPE = build.brand;
    openUI(routes::ExchangeShopView, {build.wanted});
    player.waitForText(build.sight, 2);
    EXPECT_TRUE(player.seesNode(std::string("Panel_Left/") + build.entry + "/Image_Sel"));
    player.tap("Button_Back");
  }
}

TEST_F(Exchange, TheFormNamesItsFirstFaultAndKeepsWhatWasSent) {
  openShop();
  player.tap("Panel_DuiHuanAddress");
  // The steps build on one another: fields typed earlier stay filled, so each save complains about
  // the next fault. The remarks alone leave the receiver missing, the receiver leaves the phone, a
  // phone in a refused format is named as such, and a good phone leaves the region.
  const std::tuple<const char*, const char*, const char*> steps[] = {{"TextField_remarks", "放门口", "收货人"},
                                                                     {"TextField_receiver", "林", "联系电话"},
                                                                     {"TextField_phone", "19800138000", "号码格式"},
                                                                     {"TextField_phone", "13800138000", "所在地区"}};
  for (const auto& [field, text, complaint] : steps) {
    player.type(field, text);
    player.tap("Button_save");
    EXPECT_THAT(player.textOf("Tips_desc"), testing::HasSubstr(complaint));
    player.tap("Button_yes");
  }
  EXPECT_EQ(standin.http.count(kSaveAddress), 0);

  fillForm();
  // The server's own message is shown only when the reply has an array as its data. An error
  // status, a body that is not JSON and false as data all give the general failure text. The form
  // stays open after each reply, so the next round can save again.
  const std::pair<standin::HttpAnswer, const char*> replies[] = {
      {{500, ""}, "地址保存失败"},
      {{200, "<html>"}, "地址保存失败"},
      {{200, R"({"data":false,"message":"不送"})"}, "地址保存失败"},
      {{200, R"({"data":[],"message":"不送"})"}, "不送"},
      {Json(true), "收货地址已保存"}};
  for (const auto& [reply, message] : replies) {
    standin.http.answer(kSaveAddress, reply);
    player.tap("Button_save");
    expectBox(message);
  }
  // The form was opened from the address entry and not for a good, so even a successful save must
  // not place an order.
  EXPECT_EQ(standin.http.count(kConvert), 0);

  player.tap("Button_back");
  player.tap("Panel_DuiHuanAddress");
  player.wait(1);
  EXPECT_EQ(player.textOf("TextField_ssq"), "北京市北京市东城区");
  EXPECT_EQ(player.textOf("TextField_remarks"), "放门口");
}

TEST_F(Exchange, ARegionNameThatWasNeverSetIsNotSent) {
  player.logIn();
  // The stored address lacks district_name. The gap must stay a gap in the request and in the
  // store, rather than turn into an empty or placeholder name.
  host().store.setString("address", R"({"recipient_name": "林小满", "mobile": "13800138000", "province_name": "北京市",
                                        "city_name": "北京市", "address": "桂花巷 8 号"})");
  player.tap("Button_Exchange");
  player.tap("Panel_DuiHuanAddress");
  EXPECT_EQ(player.textOf("TextField_ssq"), "北京市北京市");
  player.tap("Button_save");
  player.waitForView(routes::TipsView);

  const auto& sent = standin.http.last(kSaveAddress).parameters;
  EXPECT_EQ(sent.at("city_name"), "北京市");
  EXPECT_FALSE(sent.contains("district_name"));
  EXPECT_FALSE(Json::parse(host().store.getString("address")).value_or(Json()).has("district_name"));
}

TEST_F(Exchange, GarbledRepliesAndAStoredAddressThatIsNoObjectAreLoggedAndLeaveTheShopUsable) {
  standin.http.garble("shop/show");
  // The reply is valid JSON, but its data is a string where a list belongs.
  standin.http.answer("orders/convert-list", Json::object({{"data", "none"}}));
  player.logIn();
  host().store.setString("address", "[1, 2]");
  player.tap("Button_Exchange");
  player.tap("Panel_DuiHuanRecord");
  player.wait(1);
  // A broken reply must not pass for an empty record, so the notice for having no orders stays
  // hidden.
  EXPECT_FALSE(player.seesNode("Text_no_record"));
  player.tap("Button_back");
  player.tap("Panel_DuiHuanAddress");
  player.tap("Button_back");
  EXPECT_FALSE(player.seesNode("Panel_Exchange/Text_title"));
  EXPECT_TRUE(logged("not JSON"));
  EXPECT_TRUE(logged("orders came without a list"));
  EXPECT_TRUE(logged("stored delivery address is not a JSON object"));

  standin.http.restore("shop/show");
  player.tap("Panel_Left/Panel_Recharge");
  player.waitForText("加赠6000金豆");
}

TEST_F(Exchange, NeitherASecondTapNorALateReplyOrdersTwice) {
  openShop();
  confirmGood("600");
  fillForm();
  // The form is left while the address is still being saved. The reply that arrives afterwards
  // must not go on to place the order.
  standin.http.withhold(kSaveAddress);
  player.tap("Button_save");
  player.tap("Button_back");
  standin.http.restore(kSaveAddress);
  player.settle();
  EXPECT_EQ(standin.http.count(kConvert), 0);

  // The form is not filled again here: it opens with the address from the earlier save.
  confirmGood("600");
  standin.http.refuse(kConvert, "缺货");
  player.tap("Button_save");
  expectBox("兑换失败");
  standin.http.restore(kConvert);

  standin.http.withhold(kConvert);
  player.tap("Button_save");
  // This second tap comes while the first order is unanswered and must send nothing. Leaving the
  // form does not cancel the order already sent, so its success is still reported.
  player.tapAt(player.centerOf("Button_save"));
  player.tap("Button_back");
  standin.http.restore(kConvert);
  player.waitForText("兑换成功");
  player.settle();
  // One refused order and one accepted order make two requests. Only the accepted one is paid for:
  // 2680 - 600 = 2080.
  EXPECT_EQ(standin.http.count(kConvert), 2);
  EXPECT_EQ(GlobalUserItem->lUserIngot, 2080);
}

TEST_F(Exchange, AWheelRestsOnTheNearestEntryAndAHalfRowGoesTowardsTheEnd) {
  player.logIn();
  auto* wheel = stage().uiNode()->add<PickerView>("testPicker");
  wheel->setData(&GDataCenter->getSSQData().provinces);
  TableView* table = nullptr;
  for (Node* child : wheel->children().front()->child("item")->children())
    table = table ? table : dynamic_cast<TableView*>(child);
  ASSERT_TRUE(table);
  // There are 34 provinces, and two extra rows at either end let the first and the last entry
  // reach the middle.
  EXPECT_EQ(table->cellCount(), 34 + 2 * 2);

  // Rows scrolled from the first entry, and the entry that the wheel comes to rest on.
  const std::pair<float, int> rests[] = {{0.4f, 1}, {30.6f, 32}, {30.5f, 32}, {30.4f, 31}, {33.4f, 34}, {-1, 1}};
  for (const auto& [rows, entry] : rests) {
    table->scrollTo(rows * kWheelRow);
    player.wait(0.3);
    EXPECT_EQ(wheel->getSelectedIndex(), entry) << rows;
    EXPECT_FLOAT_EQ(table->scrolled(), static_cast<float>(entry - 1) * kWheelRow) << rows;
  }
  table->scrollTo(33 * kWheelRow);
  player.wait(0.3);
  EXPECT_EQ(wheel->getSelectedName(), "澳门特别行政区");
}

TEST_F(Exchange, AnotherProvinceResetsTheWheelsAndCancelKeepsThem) {
  openShop();
  player.tap("Panel_DuiHuanAddress");
  player.tap("Button_edit");
  // The district is moved first so that the reset can be seen: after the province changes, the
  // district wheel is back on its first entry, 和平区. Cancelling leaves the form's text alone, yet
  // the wheels keep their place for the next opening.
  turnWheel("districtPicker", 2);
  turnWheel("provincePicker", 1);
  player.tap("Button_cancel");
  EXPECT_FALSE(player.sees("天津市"));
  player.tap("Button_edit");
  player.tap("Button_ok");
  EXPECT_EQ(player.textOf("TextField_ssq"), "天津市天津市和平区");

  player.tap("Button_edit");
  player.tap("Button_cancel");
  player.tap("Button_back");
  // The chooser was only cancelled, so leaving the form has to remove it too.
  EXPECT_FALSE(getView(routes::AddressChooseView));
}

}  // namespace
}  // namespace parlour::test
