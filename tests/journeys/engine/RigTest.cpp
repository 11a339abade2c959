#include "engine/Engine.h"
#include "support/Journey.h"

namespace parlour::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The rig is what every other journey trusts, so these check that it fails when it should.
class TheRig : public Journey {
 protected:
  void SetUp() override { launch(); }

  Widget* addTarget(Node* parent, const std::string& name, Vec2 at) {
    Widget* target = parent->add<Panel>();
    target->setName(name);
    target->setSize({100, 60});
    target->setPosition(at);
    target->onTap([this, name] { tapped.push_back(name); });
    return target;
  }

  // Returns the tap as a callable and does not run it, because ThrowsMessage must make the call
  // itself to catch the exception.
  auto refusalOf(const std::string& name) {
    return [this, name] { player.tap(name); };
  }

  std::vector<std::string> tapped;
};

TEST_F(TheRig, TapsOnlyWhatAFingerCouldReach) {
  Node* top = stage().topNode();
  addTarget(top, "free", {100, 100});
  addTarget(top, "covered", {300, 100});
  // Same place as "covered" but added later, so it lies on top and is the one named in the
  // refusal.
  addTarget(top, "cover", {300, 100});
  addTarget(top, "outside", {-300, 100});
  addTarget(top, "hidden", {500, 100})->setVisible(false);
  addTarget(top, "disabled", {700, 100})->setEnabled(false);

  player.tap("free");
  EXPECT_THAT(refusalOf("covered"), ThrowsMessage<std::runtime_error>(HasSubstr("went to cover")));
  EXPECT_THAT(refusalOf("outside"), ThrowsMessage<std::runtime_error>(HasSubstr("off the screen")));
  EXPECT_THAT(refusalOf("hidden"), ThrowsMessage<std::runtime_error>(HasSubstr("nothing like it is visible")));
  EXPECT_THAT(refusalOf("disabled"), ThrowsMessage<std::runtime_error>(HasSubstr("disabled")));
  EXPECT_THAT(tapped, ElementsAre("free"));
}

TEST_F(TheRig, ScrollsAListToTheRow) {
  auto* list = stage().topNode()->add<ScrollView>(Size{200, 200});
  list->setInnerSize({200, 2000});
  addTarget(list, "deep", {20, 300});

  auto* table = stage().topNode()->add<TableView>(Size{200, 200});
  table->setX(400);
  table->setSource({{200, 60},
                    [] { return 50; },
                    [this](Node& cell, int index) {
                      // Cells are reused for other rows, so without this a cell would keep the
                      // target of the row it showed before.
                      cell.removeAllChildren();
                      addTarget(&cell, "row" + std::to_string(index), {0, 0});
                    }});
  table->reload();

  EXPECT_FALSE(player.seesNode("deep"));
  player.tap("deep");
  // Row 37 starts 37 * 60 = 2220 down a list only 200 high, so the tap has to scroll there first.
  player.tap("row37");
  EXPECT_THAT(tapped, ElementsAre("deep", "row37"));
}

TEST_F(TheRig, ComplainsOfErrorsNobodyExpectedAndOfThoseThatNeverCame) {
  expectError("the first");
  expectError("the second");
  logError("the first fault");
  logError("a third fault");
  EXPECT_THAT(complaints(), ElementsAre(HasSubstr("a third fault"), HasSubstr("the second")));

  // These two settle the account: the third fault gets its expectation and the second expectation
  // its error, so neither is left over when the test ends.
  expectError("a third");
  logError("the second fault");
}

TEST_F(TheRig, RunsTheNetworkInVirtualTime) {
  player.logIn();
  const std::int64_t began = clock.seconds();
  const int before = standin.login.count({500, 500});
  player.wait(300);
  EXPECT_EQ(clock.seconds() - began, 300);
  // 100 messages in 300 virtual seconds is one every 3 seconds.
  EXPECT_EQ(standin.login.count({500, 500}) - before, 100);

  standin.login.cut();
  player.waitUntil([&] { return standin.http.count("message/logined-write-message") == 2; });

  standin.http.delay("message/logined-write-message", 5);
  restart();
  player.logIn(Player::Popups::Keep);
  // The answer is held back for 5 seconds, so the request is still open once the login is through,
  // and closed after the wait below.
  EXPECT_EQ(standin.http.waiting(), 1);
  player.wait(5);
  EXPECT_EQ(standin.http.waiting(), 0);
}

}  // namespace
}  // namespace parlour::test
