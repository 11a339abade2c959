/*
 * Provides the fixture and the recording views shared by the network tests. The sessions and login
 * screens run for real, while the screens behind them are replaced by recorders that turn calls
 * into short strings. start() launches the client and installs the recorders, logIn() goes on to
 * the lobby, and loginServerSends() then feeds it messages built from protobuf text. Tests read
 * the outcome back through viewOf(), callsOf() and lastLogin().
 */
#pragma once

#include <google/protobuf/text_format.h>

#include <string>
#include <vector>

#include "client/model/GlobalUserItem.h"
#include "client/model/TextTable.h"
#include "client/net/AllGameManager.h"
#include "client/net/LoginNetManager.h"
#include "client/routes/Activities.h"
#include "client/routes/Common.h"
#include "client/routes/Login.h"
#include "client/routes/Rooms.h"
#include "client/routes/TableScenes.h"
#include "support/Journey.h"

namespace parlour::test {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds a message from protobuf text format, so tests can write fields by name. Text that does
// not parse is reported as a failure with the text itself, and the message is still returned.
template <class Message>
Message message(const std::string& fields = "") {
  Message built;
  EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(fields, &built)) << fields;
  return built;
}

// Stands where another area's view would, and notes what the sessions ask of it.
struct Recorder : View {
  // The format string is checked against its arguments at compile time. A call such as note("enter
  // {} {}", 1, 8) is stored as "enter 1 8".
  template <class... Values>
  void note(fmt::format_string<Values...> format, Values&&... values) {
    calls.push_back(fmt::format(format, std::forward<Values>(values)...));
  }
  std::vector<std::string> calls;
};

// Only names, chairs and user ids are noted; message bodies and the flag of showMingStartNode()
// are left out. The shared pointer to the replay is kept, so a test can inspect it after the
// collector that built it is gone.
struct RecordingTable : Recorder, GameControl {
  explicit RecordingTable(const routes::TableArgs& args) : replay(args.replay) {}
  void handleMsg(const std::string& name, const NetMessage&) override { note("{}", name); }
  void onEventUserEnter(int chair, const TableUser& user) override { note("enter {} {}", chair, user->dwUserID); }
  void onEventUserStatus(int chair, const TableUser& user) override { note("status {} {}", chair, user->dwUserID); }
  void onEventUserLeave(int chair) override { note("leave {}", chair); }
  void clearView() override { note("clearView"); }
  void hideOtherPlayer() override { note("hideOtherPlayer"); }
  void showPickUpPanel() override { note("showPickUpPanel"); }
  void showMingStartNode(bool) override { note("showMingStartNode"); }
  std::shared_ptr<const ReplayData> replay;
};

struct RecordingLobby : Recorder, routes::GameLobbyOps {
  // Opening the lobby has an effect beyond the view: it makes AllGameManager leave its tables.
  RecordingLobby() { AllGameManager->leaveTables(); }
  void setBindSuccess(bool) override {}
};

struct RecordingHall : Recorder, routes::MatchOps {
  void updateListView() override { note("updateListView"); }
};

struct RecordingWait : Recorder, routes::MatchWaitOps {
  void updateListView() override { note("updateListView"); }
  void updatePlayerNum(const std::string& text) override { note("{}", text); }
  // Leaves no note, so the recorded calls do not depend on how often the time is updated.
  void updateTime() override {}
};

struct RecordingElimination : Recorder, routes::MatchEliminateEndOps {
  void updatePanel(routes::EliminatePanel panel, const pb::CMDGRMatchTimeRank_10_19*) override {
    note("panel {}", toInt(panel));
  }
  void setGameEndData(Handle<GameControl>, SharedMessage) override {}
};

struct RecordingOffers : Recorder, routes::LuckyBoxOps {
  void refreshData() override { note("refreshData"); }
};

// Writes amount, ordinal and allowed as "2000 2/3". The action for Yes is kept in take so a test
// can run it; the one for No is discarded.
struct RecordingRelief : Recorder, routes::BankruptcyOps {
  void setData(std::int64_t amount, int ordinal, int allowed) override { note("{} {}/{}", amount, ordinal, allowed); }
  void setOnYes(std::function<void()> action) override { take = std::move(action); }
  void setOnNo(std::function<void()>) override {}
  std::function<void()> take;
};

// A journey through the real sessions and login screens, with recorders for the screens that lie behind them.
class NetworkJourney : public Journey {
 protected:
  void start() {
    launch();
    // The recorders are installed after the launch but before any login, so the screens a login
    // opens are already replaced.
    stand<RecordingTable>(routes::MJGameScene, routes::JXMJGameScene, routes::DDZGameScene, routes::Fish2dGameScene);
    stand<RecordingLobby>(routes::GameLobbyLayer);
    stand<RecordingHall>(routes::MatchView);
    stand<RecordingWait>(routes::MatchWaitView);
    stand<RecordingElimination>(routes::MatchEliminateEndView);
    stand<RecordingOffers>(routes::LuckyBoxView);
    stand<RecordingRelief>(routes::BankruptcyView);
    stand<Recorder>(routes::FreeTableLayer, routes::NewbieGiftView, routes::SigninView, routes::ActivityView,
                    routes::FirstRechargeView, routes::LuckyBoxAwardView, routes::LuckyBackView);
  }

  // Ends in an empty lobby, after the time of the first popups.
  void logIn() {
    start();
    player.logIn(Player::Popups::Keep);
    player.wait(3.1);
    switchUI(routes::GameLobbyLayer);
  }

  // Settles after the push, so the caller can check the effect on the next line.
  template <class Message>
  void loginServerSends(const std::string& fields = "") {
    standin.login.push(message<Message>(fields));
    player.settle();
  }

  // The view must be open, as the result of getView() is dereferenced. A view of another type
  // makes the cast throw std::bad_cast. The default suffices for reading calls, which all the
  // recorders inherit.
  template <class Fake = Recorder, class Route>
  static Fake& viewOf(const Route& route) {
    return dynamic_cast<Fake&>(*getView(route));
  }

  // What the view has been asked since the last look.
  template <class Route>
  static std::vector<std::string> callsOf(const Route& route) {
    // The list is handed over and left empty, so a second call returns only what was noted in
    // between.
    return std::exchange(viewOf(route).calls, {});
  }

  static LastLoginData lastLogin() { return LoginNetManager->lastLogin.loadLastLoginData(); }

 private:
  // Installs one kind of recorder for any number of routes, one substitute() call per route.
  template <class Fake, class... Routes>
  static void stand(const Routes&... places) {
    (UIManager->substitute(ViewType::of<Fake>(places)), ...);
  }
};

}  // namespace parlour::test
