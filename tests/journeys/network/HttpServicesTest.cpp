#include <fmt/core.h>

#include "NetworkJourney.h"
#include "client/app/Lobby/LobbyService.h"
#include "client/app/help/Sheets.h"
#include "client/net/Dispatcher.h"
#include "client/net/HotUpdateManager.h"
#include "client/net/Payment.h"
#include "engine/Stage.h"
#include "host/Crypto.h"
#include "host/Files.h"

namespace parlour::test {
namespace {

namespace fs = std::filesystem;

class HttpServices : public NetworkJourney {
 protected:
  // Lives as long as the test, so callbacks tied to it can still run at each settle.
  Owner caller;
};

TEST(HttpText, QueriesSortWholePairsAndExtensionsEndThePath) {
  // The finished "key=value" texts are sorted, not the keys: '2' comes before '=' in ASCII, so
  // "b2=5" precedes "b=1" although the key b is shorter. Values stay unescaped here, and 5.0 is
  // written as 5.
  EXPECT_EQ(HttpClient::dataParse({{"b", 1}, {"b2", 5.0}, {"a", "x &y"}}), "a=x &y&b2=5&b=1");
  EXPECT_EQ(getExtension("http://a.b/c.png?v=1.2"), "png");
  // The only dot belongs to the host, so it must not yield an extension such as "b/head/132".
  EXPECT_EQ(getExtension("http://a.b/head/132"), "");
}

TEST_F(HttpServices, TypedTextArrivesWholeAndStillPassesTheSignature) {
  logIn();
  // Holds characters that would split or alter a query if sent raw: & and = would start a second
  // uid pair, + could turn into a space, and # would cut off the rest.
  const std::string typed = "好&uid=1 100% a+b #c\n";
  standin.http.on("echo", [](const standin::HttpCall& call) { return Json(call.text("text")); });
  std::vector<std::string> echoes;
  const auto keep = [&](const Json& reply) { echoes.push_back(reply["data"].text()); };
  HttpManager->apiGET("echo", {{"text", typed}}, &caller, keep);
  HttpManager->apiPOST("echo", {{"text", typed}}, &caller, keep);
  player.settle();
  EXPECT_THAT(echoes, ElementsAre(typed, typed));
}

TEST_F(HttpServices, SomeRequestsNameTheirOwnGameOrUser) {
  logIn();
  // Stays the same for all five requests, so a kind_id that differs from the one in message/show
  // was chosen by the request itself or by its argument.
  GlobalUserItem->dwGameID = GameKindID::DDZ;
  GLobbyService->reqMessageShow();
  GLobbyService->reqFirstRechargeInfo(1, &caller, {});
  GLobbyService->reqNewbieGiftInfo(&caller, {});
  GLobbyService->reqChargeItem(GameKindID::JXMJ, &caller, {});
  GLobbyService->reqIsBindedMobile(&caller, {}, 77);
  player.settle();
  const std::pair<std::string, std::string> sent[] = {
      {"message/show", "200"},
      {"recharge/first-reward", "201"},
      {"member/get-member-reward-for-new-register", "0"},
      {"recharge/gear", "205"},
  };
  for (const auto& [path, kind] : sent) EXPECT_EQ(standin.http.last(path).text("kind_id"), kind) << path;
  EXPECT_EQ(standin.http.last("recharge/gear").text("channel_id"), "4");
  EXPECT_EQ(standin.http.last("member/is-binded-mobile").text("uid"), "77");
}

TEST_F(HttpServices, OnlyASuccessCallsBackAndOnlyALivingOwner) {
  launch();
  std::vector<int> answered;
  for (const int status : {200, 300, 404, 500}) {
    standin.http.answer("status", {status, ""});
    HttpManager->sendGET(standin.http.url("status"), {}, &caller,
                         [&, status](const auto&) { answered.push_back(status); });
    player.settle();
  }
  // The loop left status 500 in place. With a 200 the only reason left for silence is the dead
  // owner.
  standin.http.answer("status", {200, ""});
  {
    // Destroyed at the closing brace, before settle() delivers the answer; a callback that still
    // ran would add a 0 to the list.
    const Owner gone;
    HttpManager->sendGET(standin.http.url("status"), {}, &gone, [&](const auto&) { answered.push_back(0); });
  }
  player.settle();
  EXPECT_THAT(answered, ElementsAre(200, 300));
}

TEST_F(HttpServices, APictureIsFetchedOnceAndAgainAfterAFailure) {
  launch();
  const std::string url = standin.http.url("head.jpg?size=96");
  std::vector<std::string> paths;
  const auto ask = [&] {
    HttpManager->downloadImage(url, &caller, [&](const std::string& path) { paths.push_back(path); });
  };
  // The second failure arrives with status 200, so the body has to be examined as well as the
  // status. Neither may be kept as the picture, or the later requests would never reach the
  // server.
  for (const standin::HttpAnswer& failure : {standin::HttpAnswer{404, ""}, {200, "<html>"}}) {
    standin.http.answer("head.jpg", failure);
    ask();
    player.settle();
  }
  EXPECT_THAT(paths, IsEmpty());

  standin.http.answer("head.jpg", {200, stage().resources().read("login/Bg_lake.jpg").value()});
  ask();
  ask();
  player.settle();
  ask();
  // Two failed fetches plus one good one. The pair of requests made before the settle shares a
  // single fetch, and the last is met from the stored file, yet all three call back with the same
  // path.
  EXPECT_EQ(standin.http.count("head.jpg"), 3);
  EXPECT_EQ(paths, std::vector(3, host().device.getWritablePath() + host::md5(url) + ".jpg"));
}

// A picture's address comes from a peer, and reaches the log only as readable text.
TEST_F(HttpServices, AnAddressThatIsNoPictureIsLoggedReadably) {
  launch();
  standin.http.answer("head.jpg", {200, "<html>"});
  // The two bytes are not valid UTF-8; each becomes one question mark in the log.
  HttpManager->downloadImage(standin.http.url("head.jpg?n=\xff\xfe"), &caller, [](const std::string&) {});
  player.settle();
  EXPECT_TRUE(logged(fmt::format("The download of {} is no picture", standin.http.url("head.jpg?n=??"))));
}

// A picture spoilt on its way is told in the log alone: the decoder, which it never reaches, has nothing to print.
TEST_F(HttpServices, ASpoiltPictureIsToldOnlyInTheLog) {
  launch();
  std::string png = stage().resources().read("lobby/Suggestion/drawn.png").value();
  // Dropping the CR of each CRLF always damages a PNG, since its eight-byte signature contains
  // that pair.
  for (std::size_t at = 0; (at = png.find("\r\n", at)) != std::string::npos;) png.erase(at, 1);  // as a text download
  standin.http.answer("head.png", {200, png});
  const std::string url = standin.http.url("head.png");
  // Starts after launch(), so that startup output is not counted against the download.
  testing::internal::CaptureStderr();
  HttpManager->downloadImage(url, &caller, [](const std::string&) {});
  player.settle();
  std::istringstream printed(testing::internal::GetCapturedStderr());
  EXPECT_TRUE(logged(fmt::format("The download of {} is no picture", url)));
  for (std::string line; std::getline(printed, line);) EXPECT_THAT(line, testing::HasSubstr("is no picture"));
}

TEST_F(HttpServices, EachBuildOrdersUnderItsNameAndPaysThroughItsBridge) {
  struct Build {
    std::string brand, bQuick, bTalkingData, payName, bridge;
    std::vector<std::string> arguments;
  };
  const std::string order = R"({"data": {"ordersn": "o1", "money": 6, "datas": {"prepayid": "p", "partnerid": "m",
      "timestamp": 9, "noncestr": "n", "sign": "s", "productName": "礼包", "goodsId": 4, "extrasParams": "x"}}})";
  for (const Build& build : std::vector<Build>{
           {"0", "true", "true", "QuickAppPayGame", "quickChargeRequest", {"0", "", "o1", "礼包", "4", "1", "6", "x"}},
           {"2",
            "false",
            "false",
            "WeiXinAppPayGameJiangXi",
            "wxChargeRequest",
            {"m", "p", "9", "n", "s", "o1", "6", "宝箱"}},
           {"0", "false", "false", "WeiXinAppPayGame", "wxChargeRequest", {"m", "p", "9", "n", "s"}},
       }) {
    set("WEXO_GAME_TYPE", build.brand);
    set("bQuick", build.bQuick);
    set("bTalkingData", build.bTalkingData);
    // The new settings take effect with the restart. It must also start the bridge counts afresh,
    // because the second and third builds share wxChargeRequest and each expects a count of 1.
    restart();
    host().bridges.answers[build.bridge] = "";
    // The first reply lacks "datas" and the second is not JSON; neither may reach the bridge, so
    // only the full order accounts for the single call.
    for (const std::string& reply : {std::string(R"({"data": {"ordersn": "o0"}})"), std::string("<html>"), order}) {
      standin.http.answer("recharge/pre-pay-game", {200, reply});
      GLobbyService->reqGiftRecharge(OfferID::Comeback, "2");
      player.settle();
    }
    EXPECT_EQ(standin.http.last("recharge/pre-pay-game").text("pay_name"), build.payName);
    ASSERT_EQ(host().bridges.count(build.bridge), 1);
    EXPECT_EQ(host().bridges.last(build.bridge).arguments, build.arguments);
  }
}

TEST_F(HttpServices, TheAppStoreNeedsNoOrder) {
  set("platform", "ios");
  set("bQuick", "false");
  launch();
  GlobalUserItem->dwUserID = 42;
  host().bridges.answers["gameChargeRequest"] = "";
  // The price goes out in hundredths: 19.9 becomes 1990. In doubles 19.9 * 100 falls just below
  // 1990, so truncating instead of rounding would give 1989. The order number is the current
  // second followed by the user id 42.
  buyItem("7", 3, 19.9);
  EXPECT_THAT(host().bridges.last("gameChargeRequest").arguments,
              ElementsAre("0", "3", std::to_string(clock.seconds()) + "42", "7", "1990"));
}

class Updates : public HttpServices {
 protected:
  Updates() {
    launch();
    for (const char* manifest : {"Fish2dGameVersion.txt", "LandGameVersion.txt", "MJGameVersion.txt"}) {
      // Leaves the manifest that a test publishes as the only one init() can obtain.
      standin.http.fail(manifest, 404);
    }
  }

  // The packaged manifests know none of these files and the update folder holds none, so each is listed twice.
  void publish(const std::string& manifest, const std::string& version, const std::vector<std::string>& paths) {
    Json assets = Json::object();
    for (const std::string& path : paths) {
      // The md5 is that of the path, not of the served body: it marks the entry in the manifest
      // and does not describe the downloaded bytes.
      assets.set(path, Json::object({{"md5", host::md5(path)}}));
      standin.http.answer(path, {200, "bytes of " + path});
    }
    standin.http.answer(manifest, {200, Json::object({{"version", version}, {"assets", assets}}).dump()});
    HotUpdateManager->init();
    player.settle();
  }

  void download() {
    // Twenty rounds are ample for the six entries queued by the longest test; settling in each
    // lets answers arrive before the next check.
    for (int frames = 0; frames < 20; ++frames) {
      HotUpdateManager->CheckDownload();
      player.settle();
    }
  }

  static fs::path folder() { return fs::path(updatePath()) / "res/game"; }
};

TEST_F(Updates, ANewVersionIsFetchedReportedAndRememberedAndStaysInItsFolder) {
  std::vector<int> reports;
  GDispatcher->subscribe(UpdateProgess, &caller,
                         [&](const UpdateProgress& progress) { reports.push_back(progress.written); });
  const std::string forging = "mj/../../escape\n00:00:00.000 info forged";
  publish("MJGameVersion.txt", "2.0.0", {"mj/a", "mj/b", "../escape", "/tmp/escape", forging, "mj/c"});
  EXPECT_TRUE(HotUpdateManager->game(UpdateQueue::Mahjong).needUpdate);
  EXPECT_TRUE(logged("An update names a file outside its folder: mj/../../escape?00:00:00.000 info forged"));

  HotUpdateManager->ResumeDownLoad(UpdateQueue::Mahjong);
  download();
  // Three of the six paths stay inside the folder, and each is listed twice, which makes six
  // writes. Progress is reported at the fifth and at the last.
  EXPECT_THAT(reports, ElementsAre(5, 6));
  EXPECT_EQ(host::readFile(folder() / "mj/c"), "bytes of mj/c");

  HotUpdateManager->init();
  player.settle();
  EXPECT_FALSE(HotUpdateManager->game(UpdateQueue::Mahjong).needUpdate);
  EXPECT_THAT(HotUpdateManager->game(UpdateQueue::Mahjong).updateList, IsEmpty());
}

TEST_F(Updates, ABrokenLocalManifestIsReportedAndEveryFileFetchedAgain) {
  // Cut off in mid-JSON. Its version equals the published one, so the update is needed only
  // because the text cannot be parsed.
  host::writeFile(folder() / "LandGameVersion.txt", R"({"version": "3", "ass)");
  publish("LandGameVersion.txt", "3", {"land/a"});
  EXPECT_TRUE(logged("The local LandGameVersion is no manifest"));
  EXPECT_TRUE(HotUpdateManager->game(UpdateQueue::Doudizhu).needUpdate);
  EXPECT_THAT(HotUpdateManager->game(UpdateQueue::Doudizhu).updateList, ElementsAre("land/a", "land/a"));
}

TEST_F(Updates, RepairingFilesKeepsTheManifestAndASecondQueueWaits) {
  host::writeFile(folder() / "MJGameVersion.txt", R"({"version": "3", "assets": {}})");
  publish("MJGameVersion.txt", "3", {"mj/a"});
  HotUpdateManager->ResumeDownLoad(UpdateQueue::Mahjong);
  // No settle follows these checks, so the Mahjong queue is still busy when the second one is
  // requested and has to wait.
  HotUpdateManager->CheckDownload();
  HotUpdateManager->CheckDownload();
  HotUpdateManager->ResumeDownLoad(UpdateQueue::Doudizhu);
  EXPECT_EQ(HotUpdateManager->curID(), UpdateQueue::Mahjong);
  EXPECT_TRUE(player.sees("等待上个下载队列完成后开始新的下载"));

  player.settle();
  EXPECT_EQ(HotUpdateManager->curID(), UpdateQueue::Doudizhu);
  EXPECT_TRUE(fs::exists(folder() / "MJGameVersion.txt"));
}

}  // namespace
}  // namespace parlour::test
