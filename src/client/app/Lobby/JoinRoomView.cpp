/*
 * Collects a six-digit number from a keypad and turns it into a seat at a table. The last digit
 * sends a lookup over the login link and drops the game link. The answer names a game server and a
 * table, the room list supplies that server's address, and joining then carries a request to sit
 * down.
 */
#include "client/app/Common/msg.h"
#include "client/net/AllGameManager.h"
#include "client/net/LoginNetManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Common.h"
#include "client/routes/Lobby.h"
#include "engine/Log.h"
#include "proto/Correspond.pb.h"

namespace parlour {
namespace {

constexpr std::size_t kDigits = 6;
constexpr double kDigitPopSeconds = 0.3;

// The keypad for the number of a friend's room. The sixth digit asks where the room is, and the answer leads to a seat.
class JoinRoomView : public PopboxBaseView {
 public:
  JoinRoomView()
      : PopboxBaseView(GlobalUserItem->dwGameID == GameKindID::DDZ ? "lobby/join/joinRoomViewDDZ.layout"
                                                                   : "lobby/join/joinRoomView.layout") {
    closeOnTap("Button_back");
    for (Node* key : find("keypadNode")->children()) {
      parlour::onPress(
          dynamic_cast<Widget*>(key), Sound::Click, [this, key] { setRoomNumValue(key->name()); }, Press::Shrink);
    }
    showNumber();
    GDispatcher->subscribe<pb::CMDMBSearchResult_200_207>(this, &JoinRoomView::onJoinRoom);
  }

  void onEnter() override { elasticPop(find("main")); }

 private:
  Label* digitAt(std::size_t index) const { return find<Label>(fmt::format("join_num_{}", index + 1)); }

  void showNumber() {
    for (std::size_t i = 0; i < kDigits; ++i) digitAt(i)->setText(i < number_.size() ? number_.substr(i, 1) : "");
  }

  void setRoomNumValue(const std::string& key) {
    // The key's node name is its meaning: "again" clears, "delete" takes off the last digit if
    // there is one, and another name is appended as it stands while there is room.
    if (key == "again") {
      number_.clear();
    } else if (key == "delete") {
      if (!number_.empty()) number_.pop_back();
    } else if (number_.size() < kDigits) {
      // Runs before the append, when the size is still the index of the slot to fill: after "123"
      // it pops join_num_4.
      elasticPop(digitAt(number_.size()), kDigitPopSeconds);
      number_ += key;
    }
    showNumber();
    // Checked after the drawing, so the sixth digit has been set on its label before the lookup
    // goes out.
    if (number_.size() == kDigits) enterRoom();
  }

  void enterRoom() const {
    pb::CMDMBSearchServerTable_200_206 search;
    search.set_szserverid(number_);
    search.set_dwkindid(toInt(GlobalUserItem->dwGameID));
    logInfo("{}: looking up room {} (200/206)", LoginNetManager->name(), number_);
    LoginNetManager->send(search);
    AllGameManager->disconnect();
  }

  void onJoinRoom(const pb::CMDMBSearchResult_200_207& result) {
    // The answer carries a server id while the address is in the room list, so an id that is
    // absent there ends the attempt.
    const RoomEntry* room = LoginNetManager->getRoomByServerID(result.dwserverid());
    if (!room) {
      logInfo("{}: room {} is on game server {}, which is not in the room list (200/207)", LoginNetManager->name(),
              number_, result.dwserverid());
      close();
      showTips(lobbyText("Tips_room_not_exist"));
      return;
    }
    logInfo("{}: room {} is table {} of game server {} (200/207)", LoginNetManager->name(), number_, result.dwtableid(),
            result.dwserverid());
    // The room decides the game, which may differ from the one entered so far.
    GlobalUserItem->dwGameID = room->wKindID;
    AllGameManager->joinRoom(
        room->szServerAddr, room->wServerPort, GameSession::logonTo(room->wKindID),
        msg::createSitDown(static_cast<int>(result.dwtableid()), zq::INVALID_CHAIR, GConfig->ROOM_PASSWORD));
  }

  std::string number_;
};

const RegisterView<JoinRoomView> registration(routes::JoinRoomView);

}  // namespace
}  // namespace parlour
