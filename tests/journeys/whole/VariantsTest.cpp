/*
 * Logs the player in under several sets of client settings and checks that the game lobby opens
 * and leads on to the view for creating a room. The test runs once for each row of the table and
 * applies that row before the login.
 */
#include "client/model/GlobalUserItem.h"
#include "client/routes/Lobby.h"
#include "support/Journey.h"

namespace parlour::test {
namespace {

struct Variant {
  const char* name;
  std::map<std::string, std::string> settings;

  // gtest makes the test's name from this output too, so the names must be unique and hold only
  // letters, digits or underscores.
  friend void PrintTo(const Variant& variant, std::ostream* out) { *out << variant.name; }
};

const Variant kVariants[] = {
    {"AsShipped", {}},
    {"FishingFirst", {{"WEXO_GAME_TYPE", "1"}}},
    {"SecondBrand", {{"WEXO_GAME_TYPE", "2"}}},
    {"WithoutChannel", {{"bQuick", "false"}}},
    {"StoreReview", {{"G_IOSAudit", "true"}, {"platform", "ios"}}},
    {"BloodBattleOnly", {{"_bLine", "true"}}},
    {"TestEnvironment", {{"isRelease", "0"}, {"bQuick", "false"}}},
    {"Ios", {{"platform", "ios"}}},
    {"Android", {{"platform", "android"}}},
    {"AndroidWithoutChannel", {{"platform", "android"}, {"bQuick", "false"}}},
};

class EachVariant : public Journey, public testing::WithParamInterface<Variant> {};

TEST_P(EachVariant, LogsInAndReachesItsLobby) {
  for (const auto& [name, value] : GetParam().settings) set(name, value);
  player.logIn();
  EXPECT_TRUE(player.isOpen(routes::GameLobbyLayer));
  EXPECT_EQ(GlobalUserItem->dwUserID, standin.player().id);
  player.tap("Button_Create");
  player.waitForView("app.Lobby.CreateRoomView");
}

INSTANTIATE_TEST_SUITE_P(Whole, EachVariant, testing::ValuesIn(kVariants), testing::PrintToStringParamName());

}  // namespace
}  // namespace parlour::test
