/*
 * Opens a mahjong table that tests can drive by hand. FakeTable takes the place of the scene
 * registered for a kind of game, builds the view and its four seats from the layout, and turns
 * each move the view sends into a line of text in sent. Nothing answers those moves, so a test
 * plays the server itself by calling the view.
 */
#pragma once

#include <fmt/core.h>

#include "client/app/Game/mj/MJGameView.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/TableScenes.h"

namespace parlour::test {

// A scene without a server round the real table view. It seats four, with chair 0 at the bottom, and writes down what
// the view asks it to send.
class FakeTable : public ViewBase, public mj::TableScene {
 public:
  static FakeTable& open(GameKindID kind, bool replay = false) {
    // The kind must be set before the switch, because the constructor reads it to choose the
    // layout.
    GlobalUserItem->dwGameID = kind;
    const routes::TableRoute route = *routes::tableSceneOf(kind);
    UIManager->substitute(ViewType::of<FakeTable>(route));
    // The constructor only asks whether a replay is there, so an empty one is enough.
    const routes::TableArgs args{replay ? std::make_shared<ReplayData>() : nullptr};
    return dynamic_cast<FakeTable&>(*switchUI(route, args));
  }

  explicit FakeTable(const routes::TableArgs& args)
      : ViewBase(GlobalUserItem->dwGameID == GameKindID::JXMJ ? "game/mj/JXMJGameLayer.layout"
                                                              : "game/mj/MJGameLayer.layout") {
    kind = GlobalUserItem->dwGameID;
    isReplay = args.replay != nullptr;
    gameStatus = mj::phase::kPlay;
    bStart = true;
    // The view comes before the seats, which look up their player_1 to player_4 nodes inside it.
    gameView = add<mj::MJGameView>(*this, layout());
    gameView->clearView();
    for (const int seat : mj::kSeats) {
      player[seat] =
          std::make_unique<mj::MJPlayerNode>(*this, gameView->node->child(fmt::format("player_{}", seat)), seat);
    }
    RePickBtn = find<Widget>("Button_RePick");
    StartGameBtn = find<Widget>("Button_StartGame");
    StartGameBtn->setVisible(false);
  }

  int playerCount() const override { return 4; }
  // Chairs 0 to 3 become seats 1 to 4; a number outside that range has no seat.
  int SwitchViewChairID(int chair) const override { return chair >= 0 && chair < 4 ? chair + 1 : mj::kNoSeat; }

  void sendOutCardMsg(mj::TileValue tile) override { sent.push_back(fmt::format("discard {:02x}", tile)); }
  void sendClickArrowMsg(mj::TileValue tile) override { sent.push_back(fmt::format("hint {:02x}", tile)); }
  void sendActionMsg(int operation, mj::TileValue tile, mj::TilePair chow) override {
    // The operation is written in decimal and the tiles in two hex digits, so a kong of 0x05 reads
    // "operate 16 05 00 00".
    sent.push_back(fmt::format("operate {} {:02x} {:02x} {:02x}", operation, tile, chow[0], chow[1]));
  }
  void sendHuanMsg(const mj::Tiles& three) override {
    sent.push_back(fmt::format("swap {:02x} {:02x} {:02x}", three.at(0), three.at(1), three.at(2)));
  }

  void handleMsg(const std::string&, const NetMessage&) override {}
  void sendReadyMsg() override {}
  void clearTable() override {}
  void sendTrusteeMsg(bool) override {}
  void sendExitMsg(bool) override {}
  void sendDismissMsg() override {}
  std::vector<std::string> getRuleTable() const override { return {}; }
  std::map<int, std::string> chatMsg() const override { return {}; }
  void gameReplay() override {}
  void showWheelInResult(const mj::WheelCounter&) override {}

  std::vector<std::string> sent;
};

}  // namespace parlour::test
