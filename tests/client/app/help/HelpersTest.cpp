/*
 * Covers the small helpers: text conversion, containers, deferred events, the picture cache,
 * effects, payment names and the address lookup through the phone's bridge. The text tests are
 * plain calls, while most others launch a client and advance it by frames or by settling. Where a
 * helper depends on the brand or platform, that setting is made before the client starts.
 */
#include "client/app/Data/Queue.h"
#include "client/app/Data/Stack.h"
#include "client/app/help/ComHelpFuc.h"
#include "client/app/help/ComNoti.h"
#include "client/app/help/CommonUtils.h"
#include "client/app/help/CostTimeTester.h"
#include "client/app/help/NetPicUtils.h"
#include "client/app/help/NodeEffects.h"
#include "client/app/help/TextUtils.h"
#include "client/app/help/WidgetUtils.h"
#include "client/config.h"
#include "support/Journey.h"

namespace parlour::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using Helpers = Journey;

TEST(TextHelpers, ConvertBothWays) {
  using namespace Utils;
  // Digits are cut off, not rounded: 1299 gives 1.2K. A zero decimal is dropped, as in 3M.
  EXPECT_EQ(numThousandExpression(1299) + numThousandExpression(3e6), "1.2K3M");
  // 90061 seconds are one day, one hour, one minute and one second; the day is not shown.
  EXPECT_EQ(toTimeHour(90061), "01:01:01");
  // Spaces stay as they are and a plus becomes %2B; decoding in turn leaves a plus alone. This
  // differs from the form encoding, where a plus means a space.
  EXPECT_EQ(urlEncode("a +中"), "a %2B%E4%B8%AD");
  EXPECT_EQ(urlDecode("a+%E4%B8%AD"), "a+中");
  // The result ends in a zero byte. The s suffix keeps that byte in the expected string, which
  // would otherwise stop before it.
  EXPECT_EQ(changeUnicodeToUtf8(changeUtfToUnicode("a中")), "a中\0"s);
  EXPECT_EQ(addNByteLen("a中b文c", 2), "a中&&&b文&&&c");
  // 288 is 16 * 17 + 16, so both digits are the highest that base 17 has, one beyond F.
  EXPECT_EQ(ConvertStr2Dec(ConvertDec2X(288, 17), 17), 288);
  EXPECT_EQ(calcMatchIdCfgId(0x1230045).middle, 23);
  EXPECT_EQ(checkEmoji("☀"), "flowers_01_01.png");
  EXPECT_FALSE(getFace("/0Xface_25"));
  // Kilometres begin above 1000, not at it, and text that is no number reads as unknown.
  EXPECT_EQ(getDistanceStr(1500) + getDistanceStr(1000) + getDistanceStr("empty"), "相距1.50km相距1000m未知");
  EXPECT_EQ(ComHelpFuc::getStrWithLengthByJSP("张三李四王"), "张三李四..");
  // The second escape has too few digits and is copied unchanged.
  EXPECT_EQ(ComHelpFuc::unicode_to_utf8("\\u4e2d\\u4"), "中\\u4\0"s);
  // One degree on a sphere of radius 6378137 metres is about 111319.49; the fraction is gone.
  EXPECT_EQ(ComHelpFuc::getDistance({0, 0}, {0, 1}), 111319);
}

TEST_F(Helpers, ContainersHoldAndPrintTheirValues) {
  // A queue holds one value less than its size: the first takes 1, 2 and 3 and refuses 4, and the
  // one of size 1 holds nothing. After 1 has left, there is room for 5.
  Queue<int> queue(4), tiny(1);
  Stack<int> stack;
  for (int value = 1; value <= 4; ++value) {
    queue.enQueue(value);
    tiny.enQueue(value);
    stack.push(value);
  }
  EXPECT_EQ(queue.deQueue(), 1);
  queue.enQueue(5);
  EXPECT_FALSE(tiny.deQueue());
  EXPECT_EQ(stack.pop(), 4);
  queue.printElement();
  stack.printElement();
  // The queue prints from its front, the stack from its top.
  EXPECT_TRUE(logged("{2,3,5}") && logged("{3, 2, 1}"));

  CostTimeTester timer;
  timer.setTimer();
  // The first call just sets the starting point; a cost can be logged from the second on.
  EXPECT_FALSE(logged("Cost Time"));
  timer.setTimer("dealt");
  EXPECT_TRUE(logged("Point 2, dealt") && logged("Cost Time"));
}

TEST_F(Helpers, DeferredEventsArriveOneToAFrameAtNodesThatRemain) {
  launch();
  ComNoti events;
  std::vector<int> heard;
  Node* node = stage().topNode()->add();
  events.addEventListener("turn", node, [&](const Json&) { heard.push_back(-1); });
  // The same event and node again: this listener replaces the one above, so no -1 is heard.
  events.addEventListener("turn", node, [&](const Json& data) { heard.push_back(data.int32()); });
  for (int turn = 1; turn <= 3; ++turn) events.dispatchEvent("turn", turn);
  frame();
  frame();
  // Two frames have delivered 1 and 2. The third event is still waiting and is dropped with its
  // node.
  node->removeFromParent();
  frame();
  EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST_F(Helpers, APictureIsFetchedOnceForAllWhoAskAndAFailureIsAnsweredToo) {
  launch();
  const std::string url = standin.pictureUrl("common/icon.png");
  const auto downloads = [&] { return standin.http.count("pictures/common/icon.png"); };
  NetPicUtils cache;
  Sprite first, second, later, unlucky;
  cache.getPic(&first, url);
  // Asked for before the first download has ended, so this request has to share it.
  cache.getPic(&second, url);
  cache.getPic(&unlucky, url + ".gone");
  player.settle();
  // Not followed by a settle: the kept file has to serve this sprite at once, as the width check
  // shows.
  cache.getPic(&later, url);
  EXPECT_EQ(downloads(), 1);
  for (const Sprite* widget : {&first, &second, &later}) EXPECT_EQ(widget->width(), 192);
  EXPECT_EQ(unlucky.image(), "common/null.png");

  // Forgetting the file makes the next request download it again.
  cache.removeFile(url);
  cache.getPic(&later, url);
  player.settle();
  EXPECT_EQ(downloads(), 2);
}

TEST_F(Helpers, EffectsFindTheirPicturesAndCleanUp) {
  launch();
  Node* layer = stage().topNode()->add();
  for (int face = 1; face <= 30; ++face) layer->addChild(WidgetUtils::getFaceeffect(face));
  Node* target = stage().topNode()->add();
  bool landed = false;
  Utils::moveDingQueEffect(layer->children().front(), target, [&] { landed = true; });
  Utils::prompt("你好");
  player.wait(2.9);
  EXPECT_TRUE(landed);
  EXPECT_EQ(target->opacity(), 255);
  // Every effect has to remove its own nodes by now, including the 30 faces and the one that moved
  // to the target.
  EXPECT_EQ(layer->childCount() + target->childCount(), 0);
}

TEST_F(Helpers, TheBrandNamesTheApplicationAndItsPayments) {
  for (const auto& [brand, type, payment] : {std::tuple("0", EnumAppType::WEXO, "WeiXinAppPay"),
                                             {"1", EnumAppType::WEXO, "WeiXinAppPay"},
                                             {"2", EnumAppType::JIANGXI, "WeiXinAppPayJiangXi"}}) {
    set("WEXO_GAME_TYPE", brand);
    // The brand is set before the launch, and the quit below lets the next round start with
    // another one.
    launch();
    EXPECT_EQ(GConfig->APP_TYPE, type) << brand;
    EXPECT_EQ(CommonUtils::WECHAT_PAY_PARAM(), payment);
    quit();
  }
}

TEST_F(Helpers, TheProtectionLookupSpeaksEachPhonesForm) {
  set("platform", "android");
  launch();
  // Android answers with host and port joined by a dash. An answer with nothing after the dash
  // gives no address.
  host().bridges.answers["getYuncengIp"] = "10.0.0.1-9901";
  EXPECT_EQ(CommonUtils::getYunCengIP(9900).value().port, "9901");
  EXPECT_THAT(host().bridges.last("getYuncengIp").arguments, ElementsAre("wexo", testing::_, "LoginServer", "9900"));
  host().bridges.answers["getYuncengIp"] = "10.0.0.1-";
  EXPECT_FALSE(CommonUtils::getYunCengIP(9900));

  set("platform", "ios");
  restart();
  GConfig->isRelease = 0;
  // Here the answer is JSON with the port as a number, and no answer at all gives no address
  // either.
  host().bridges.answers["getIPandPort"] = R"({"ip": "10.0.0.2", "port": 9902})";
  EXPECT_EQ(CommonUtils::getYunCengIP(9900).value().host, "10.0.0.2");
  EXPECT_EQ(host().bridges.last("getIPandPort").named.at("str3"), "LoginServer30101");
  host().bridges.answers["getIPandPort"] = std::nullopt;
  EXPECT_FALSE(CommonUtils::getYunCengIP(9900));
}

}  // namespace
}  // namespace parlour::test
