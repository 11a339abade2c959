#include "StandinTest.h"
#include "host/Crypto.h"
#include "standin/areas/Payments.h"
#include "standin/areas/Relief.h"

namespace parlour::test {
namespace {

using namespace standin;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FrontDoor : public StandinTest {
 protected:
  Json post(const std::string& path, const std::string& form) {
    return Json::parse(fetch({host::HttpRequest::Method::Post, standin.http.url(path), form})).value();
  }
  std::string fetch(host::HttpRequest request) {
    std::optional<std::string> body;
    curl_.send(std::move(request), [&](const host::HttpResponse& response) { body = response.body; });
    while (!body) {
      standin.poll();
      curl_.poll();
    }
    return *body;
  }

  static std::string signatureOf(const std::string& plain) {
    return "&sign=" + host::md5(plain + "&" + HttpApi::kSigningKey);
  }

 private:
  host::CurlHttp curl_;
};

// The noon task expires at two by the local time of the stand-in's clock, the time zone that the client reads too.
TEST_F(FrontDoor, TheNoonTaskExpiresAtTwoByTheLocalClock) {
  constexpr int kNoonTask = 9;
  const struct {
    int zoneHours;
    const char* utc;
    int status;
  } cases[] = {{0, "10:55", 0}, {0, "13:59", 0}, {0, "14:00", 2}, {8, "02:55", 0}, {8, "10:55", 2}};
  logOn();
  for (const auto& [zone, utc, status] : cases) {
    SCOPED_TRACE(fmt::format("{} UTC in UTC+{}", utc, zone));
    clock.zone = std::chrono::hours(zone);
    // `stoi` stops at the colon and `utc + 3` skips it, so "02:55" gives 2 * 60 + 55 = 175 minutes
    // after midnight UTC. In UTC+8 that is 10:55, before the limit, while "10:55" is 18:55 there
    // and reads 2, expired.
    const int minutes = std::stoi(utc) * 60 + std::stoi(utc + 3);
    clock.set(1'715'731'200 + minutes * 60);  // 15 May 2024
    send(login, pb::CMDGPTaskLoadInfoReq_3_240());
    const auto tasks = login.last<pb::CMDGPTaskLoadInfoResp_3_250>().taskstatus();
    EXPECT_EQ(std::ranges::find(tasks, kNoonTask, &pb::tagTaskStatus::wtaskid)->cbtaskstatus(), status);
  }
}

// The sign-in's day counts the days signed in a row: a day without a sign-in begins it again, as the day after a
// finished cycle does.
TEST_F(FrontDoor, TheSignInCountsTheDaysSignedInARow) {
  const std::int64_t noon = clock.now().time_since_epoch() / std::chrono::seconds(1);
  const struct {
    int day;
    bool signs;
    int streak;
  } cases[] = {{0, false, 0}, {0, true, 1}, {1, true, 2}, {2, false, 2}, {3, false, 0}, {3, true, 1},  {4, true, 2},
               {5, true, 3},  {6, true, 4}, {7, true, 5}, {8, true, 6},  {9, true, 7},  {10, false, 0}};
  logOn();
  const std::string form = fmt::format("activity_type_id=1&appid={}&kind_id=0&uid={}", HttpApi::kAppId, me.id);
  // The cases run in order on one account. Day 2 still shows the 2 of day 1, but day 3 reads 0
  // because day 2 went unsigned. Days 3 to 9 then count 1 to 7, and day 10 shows 0 as the seven
  // are complete.
  for (const auto& [day, signs, streak] : cases) {
    SCOPED_TRACE(fmt::format("day {}{}", day, signs ? ", signing" : ""));
    clock.set(noon + day * 24 * 3600);
    const Json reply = post(signs ? "member-signed/signed" : "member-signed/show", form + signatureOf(form));
    EXPECT_EQ(reply["data"]["day"].integer(), streak);
  }
}

TEST_F(FrontDoor, AnswersNothingBeforeTheLogon) {
  connect(login, standin.loginPort);
  send(login, pb::DBRGPUpdateReasureReq_3_255());
  send(login, {500, 500});
  EXPECT_THAT(login.news(), IsEmpty());

  // A made-up token is refused with an answer, whereas the requests above got none.
  pb::CMDMBLogonQuikData_100_8 forged;
  forged.set_szuseruin("42");
  forged.set_sztoken("guessed");
  send(login, forged);
  EXPECT_THAT(login.news(), ElementsAre("100/101"));

  send(login, pb::Logon_100_5());
  const std::vector<std::string> logon = login.news();
  EXPECT_THAT(std::vector(logon.begin(), logon.begin() + 4), ElementsAre("100/100", "101/101", "101/102", "3/180"));
  // The paid gifts follow the end of the logon.
  EXPECT_THAT(std::vector(std::ranges::find(logon, "101/200"), logon.end()),
              testing::UnorderedElementsAre("101/200", "3/405", "11/270"));
}

TEST_F(FrontDoor, NamesAnUnknownPathReadably) {
  std::vector<std::string> lines;
  const LogListener hear([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  // Neither 0xff nor 0xfe can occur in UTF-8, and each becomes one question mark in the log.
  fetch({host::HttpRequest::Method::Get, standin.http.url("nowhere\xff\xfe")});
  EXPECT_THAT(lines, Contains(HasSubstr("The stand-in has nothing at nowhere??")));
}

TEST_F(FrontDoor, RegistersAPhoneOnlyWithItsCode) {
  const std::string form = "appid=10001&phone=13800138000";
  post("member/send-verification-code", form + signatureOf(form));
  connect(login, standin.loginPort);

  pb::CMBMBPhoneLogin_100_7 proof;
  proof.set_szmobilephone("13800138000");
  proof.set_szidentifying("9999");
  // The wrong code brings 1/113, the registration without a proof 100/101, and the right code
  // 1/112 with a password. With that password the same registration goes through below.
  send(login, proof);
  pb::register_100_3 registration;
  registration.set_szaccounts("13800138000");
  send(login, registration);
  proof.set_szidentifying("1234");
  send(login, proof);
  EXPECT_THAT(login.news(), ElementsAre("1/113", "100/101", "1/112"));

  registration.set_szlogonpass(login.last<pb::DBOGPPhoneLoginIdent_1_112>().szpassword());
  send(login, registration);
  EXPECT_TRUE(login.last<pb::LogonSucess_100_100>().isnewplayer());
  send(login, proof);
  EXPECT_THAT(login.news(), Contains("1/111"));
}

TEST_F(FrontDoor, ChecksTheSignatureOverTheDecodedValues) {
  standin.http.on("echo", [](const HttpCall& call) { return Json(call.text("text")); });
  // The value decodes to "a&b=c+ d". A signature over the decoded form passes; one over the form
  // as sent gets code 1.
  const std::string sent = "appid=10001&text=a%26b=c%2B d";
  EXPECT_EQ(post("echo", sent + signatureOf("appid=10001&text=a&b=c+ d"))["data"].text(), "a&b=c+ d");

  errorsExpected = true;
  EXPECT_EQ(post("echo", sent + signatureOf(sent))["code"].integer(), 1);
}

TEST_F(FrontDoor, DeliversAnOrderOnce) {
  int deliveries = 0;
  // One order is paid under two names, the prepay id and then the order number, so the second
  // notice must find it already delivered.
  const Json order = standin.area<Payments>().order(6, "金豆", [&] { ++deliveries; });
  EXPECT_EQ(post("dev/pay", "provider=wechat&order=" + order["datas"]["prepayid"].text())["code"].integer(), 0);
  EXPECT_EQ(post("dev/pay", "provider=quick&order=" + order["ordersn"].text())["code"].integer(), 1);
  EXPECT_EQ(deliveries, 1);
}

TEST_F(FrontDoor, GivesReliefOnlyToThePoorAndOnlySoOften) {
  logOn();
  const std::int64_t wealth = me.gold;
  send(login, {3, 261});
  EXPECT_EQ(me.gold, wealth);

  // One turn more than the daily limit, and that last one leaves the gold at 0.
  for (int taken = 0; taken <= Relief::kPerDay; ++taken) {
    me.gold = 0;
    send(login, {3, 261});
    EXPECT_EQ(me.gold, taken < Relief::kPerDay ? Relief::kAmount : 0);
  }
}

TEST_F(FrontDoor, HoldsAnswersBackAndBreaksLinksOnRequest) {
  logOn();
  login.news();
  // Only this type's answer is held back, so 500/500 overtakes it and 3/255 follows at the
  // release.
  standin.login.withhold<pb::DBRGPUpdateReasureReq_3_255>();
  send(login, pb::DBRGPUpdateReasureReq_3_255());
  send(login, {500, 500});
  standin.login.release();
  settle();
  EXPECT_THAT(login.news(), ElementsAre("500/500", "3/255"));

  standin.login.stall();
  send(login, {500, 500});
  EXPECT_THAT(login.news(), IsEmpty());
  standin.login.restore();
  settle();
  EXPECT_THAT(login.news(), ElementsAre("500/500"));

  standin.login.takeDown();
  logOn();
  EXPECT_FALSE(login.session.isconnect());
}

}  // namespace
}  // namespace parlour::test
