/*
 * Runs the host's HTTP client and its desktop bridges against an httplib server that listens on a
 * loopback port in the same process. The fixture registers the routes, binds, starts the listening
 * thread and waits for it. The tests then send requests and poll the host until it is no longer
 * busy, because replies are delivered during polling. Bridge callbacks land in one list of strings
 * in order of arrival, and the host's log is matched as text. The clock test at the end needs no
 * server.
 */
#include <httplib.h>

#include <future>

#include "HostTest.h"
#include "support/TestHost.h"

namespace parlour::test {
namespace {

using namespace host;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct ListeningClient : EntryPoints {
  using Text = const std::string&;
  void onInit() override {}
  void onUpdate(float) override {}
  void onDestroy() override {}
  void onRespLogin(Text code) override { heard.push_back("wechat " + code); }
  void onQuickLogin(Text uid, Text name, Text token) override { heard.push_back("login " + uid + name + token); }
  void onQuickLogout() override { heard.emplace_back("logout"); }
  void onQuickChangeUser(Text, Text, Text) override {}
  void onIOSChargeToSever(Text receipt, Text order, Text gear) override { heard.push_back(receipt + order + gear); }

  std::vector<std::string> heard;
};

class Web : public HostTest {
 protected:
  Web() {
    server_.Post("/echo", [](const auto& request, auto& reply) { reply.body = request.body; });
    // This handler blocks its server thread until the destructor fulfils the promise, so only the
    // client's own timeout can end the request.
    server_.Get("/slow", [this](const auto&, auto&) { released_.wait(); });
    server_.Get("/escape", [](const auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
    server_.Get("/dev/addresses", [](const auto&, auto& reply) {
      reply.body = R"({"code":0,"data":{"LoginServer":{"ip":"127.0.0.1","port":9900}}})";
    });
    // The user equals "a & b" only if the client escaped it, since a raw ampersand would end the
    // value at "a ". The refusal carries a uid and a token too, so a client that ignored the code
    // would report a login.
    server_.Post("/dev/.*", [](const auto& request, auto& reply) {
      reply.body = request.get_param_value("user") == "a & b"
                       ? R"({"code":1,"message":"banned","data":{"uid":1,"token":"t"}})"
                       : R"({"code":0,"data":{"uid":7,"username":"Li","token":"T","code":"C","receipt":"R"}})";
    });
    base = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    eventually([this] { return server_.is_running(); });
  }

  ~Web() override {
    // The order matters: a handler still waiting in /slow must be let go before the server can
    // wind down, and stop() makes listen_after_bind() return. Only then can the thread be joined,
    // which happens first among the members because it is declared last.
    release_.set_value();
    host.reset();
    server_.stop();
  }

  void settle() {
    ASSERT_TRUE(eventually([&] { return host->poll(), !host->busy(); }));
  }

  // The callback writes to a local list, so fetch must not return before the host has settled. The
  // check before settling shows that send() never calls back from within itself.
  HttpResponse fetch(HttpRequest request) {
    std::vector<HttpResponse> responses;
    host->http.send(std::move(request), [&](const HttpResponse& response) { responses.push_back(response); });
    EXPECT_THAT(responses, IsEmpty());
    settle();
    EXPECT_EQ(responses.size(), 1);
    return responses.at(0);
  }

  std::string base;
  DesktopConfig config;
  ListeningClient client;
  // Declared after config and client so that both exist before the host and outlive it. Tests
  // change config afterwards and expect the host to notice.
  std::optional<TestHost> host{std::in_place, config, folder};

 private:
  httplib::Server server_;
  std::promise<void> release_;
  std::shared_future<void> released_ = release_.get_future();
  std::jthread thread_;
};

TEST_F(Web, CarriesBinaryBodiesAndReportsTheStatus) {
  // The explicit length keeps the zero byte, at which a plain literal would end.
  const std::string bytes("a=\0\xff", 4);
  EXPECT_EQ(fetch({HttpRequest::Method::Post, base + "/echo", bytes}).body, bytes);
  EXPECT_EQ(fetch({.url = base + "/nothing"}).status, 404);
}

TEST_F(Web, ASlowDeadOrForbiddenPeerCompletesWithoutAReplyAndTheQueryStaysOutOfTheLog) {
  for (const std::string& url : {base + "/slow", std::string("http://127.0.0.1:1/dead"), base + "/escape",
                                 std::string("file:///etc/passwd"), std::string("no address")}) {
    const HttpResponse response = fetch({.url = url + "?secret=hunter2", .timeout = 200ms});
    EXPECT_EQ(response.status, 0) << url;
    EXPECT_EQ(response.body, "") << url;
    EXPECT_THAT(log, HasSubstr(url));
  }
  EXPECT_THAT(log, Not(HasSubstr("hunter2")));
}

TEST_F(Web, BridgesCompleteAgainstTheDevelopmentService) {
  config.devService = base + "/dev/";
  host->desktopBridges.attach(client);
  auto& bridges = host->bridges;
  bridges.android_quick_login(), settle();
  bridges.iosWxLogin(), settle();
  // The leading hyphens keep the joints visible once the client has run the three texts together
  // as "R-order-gear".
  bridges.gameChargeRequest({"20001", "-order", "-gear"}), settle();
  bridges.android_quick_logout(), settle();
  // This login is refused, so it must add nothing to the four entries heard.
  config.devUser = "a & b";
  bridges.android_quick_login(), settle();
  EXPECT_THAT(client.heard, ElementsAre("login 7LiT", "wechat C", "R-order-gear", "logout"));
  EXPECT_THAT(log, HasSubstr("banned"));
  EXPECT_THAT(log, HasSubstr("the development service at " + base + "/dev/ logged 7 (Li) in as the channel SDK"));
  EXPECT_THAT(log, HasSubstr("the development service at " + base + "/dev/ authorised player as WeChat"));
  // A setting, like a peer's text, cannot forge a line of the log.
  config.devUser = "Li\x1b[2J\n00:00:00.000 info forged";
  bridges.iosWxLogin(), settle();
  EXPECT_THAT(log, HasSubstr("authorised Li?[2J?00:00:00.000 info forged as WeChat"));

  EXPECT_TRUE(bridges.initAppVest("key", "id"));
  EXPECT_EQ(bridges.callAndroid("a/b/AppActivity", "initYunCeng"), "true");
  EXPECT_EQ(bridges.getAppVestPort("group", "domain", "LoginServer", "1")->port, "9900");
  EXPECT_FALSE(bridges.getAppVestPort("group", "domain", "Elsewhere", "1"));
  EXPECT_THAT(*bridges.callIOS("AppController", "getIPandPort", {{"str3", "LoginServer"}}), HasSubstr("9900"));
}

TEST_F(Web, WithoutTheServiceNoBridgeReportsSuccess) {
  host->desktopBridges.attach(client);
  host->bridges.android_quick_login();
  host->bridges.gameChargeRequest({"20001", "order", "gear"});
  EXPECT_FALSE(host->bridges.initAppVest("key", "id"));
  settle();
  EXPECT_THAT(client.heard, IsEmpty());
  EXPECT_THAT(log, HasSubstr("android_quick_login is unavailable"));
}

TEST(Clock, LocalDatesFollowTheZone) {
  ManualClock clock;
  clock.zone = -5h;
  std::tm local = clock.localTime(1'715'745'600);  // 04:00 UTC on 15 May
  EXPECT_EQ(local.tm_mday, 14);
  EXPECT_EQ(local.tm_hour, 23);
  // The hour becomes 24, which is out of range for a tm. The conversion has to carry it over to
  // 00:00 on the 15th, 3600 seconds after the first timestamp.
  local.tm_hour += 1;
  EXPECT_EQ(clock.timestampOf(local), 1'715'745'600 + 3600);
}

}  // namespace
}  // namespace parlour::test
