/*
 * Shows the popups that follow a hand: its result, and the totals of a private room. Both copy the
 * HandResult, take the end message from its record and fill the rows through fillRows. What the
 * buttons of the first do depends on whether this is a match, a pick-up table or a private room,
 * and on whether play has finished. A finished private room leads on to the totals, whose button
 * leaves the table.
 */
#include "client/app/Common/msg.h"
#include "client/app/Game/land/ddzaudio.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/config.h"
#include "client/net/AllGameManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Doudizhu.h"
#include "client/services.h"
#include "proto/doudizhu.pb.h"

namespace parlour::land {
namespace {

using GameEnd = pb::CMDSGameConclude_200_105;

enum Limit { shangxian = 1, fengding = 2, pochang = 4 };

// Flags may come together, and the first test that fits wins: 6, which is 4 and 2, gives the note
// for 4.
std::string_view limitNote(int flags) {
  if (flags & pochang) return "（破产）";
  if (flags & shangxian) return "（上限）";
  return flags & fengding ? "（封顶）" : "";
}

// What the two result popups share: a row for each player, the local one first.
class ResultPopup : public PopboxBaseView {
 protected:
  ResultPopup(std::string_view layoutFile, const HandResult& hand)
      : PopboxBaseView(layoutFile, Backdrop::Clear), hand_(hand) {
    // A missing record, or one of another kind, leaves data at its defaults.
    if (const auto* end = dynamic_cast<const GameEnd*>(hand.record.get())) data = *end;
    // Only chairs that the list lacks are asked of the session. The filled list goes on to the
    // totals popup, which then need not ask again.
    for (int chair = static_cast<int>(hand_.users.size()); chair < GAME_PLAYER; ++chair) {
      hand_.users.push_back(AllGameManager->getTableUserItem(AllGameManager->GetTableID(), chair, true));
    }
    // Not the session's own chair, which a finished room has already taken away.
    for (int chair = 0; chair < GAME_PLAYER; ++chair) {
      if (hand_.users[chair] && hand_.users[chair]->dwUserID == GlobalUserItem->dwUserID) myChairId = chair;
    }
  }

  void fillRows(const std::function<void(const Node& row, int chair)>& fill) const {
    int nextRow = 2;
    for (int chair = 0; chair < GAME_PLAYER; ++chair) {
      // With the local player on chair 1, chairs 0, 1 and 2 get rows 2, 1 and 3. An empty chair
      // uses up its number too, but its row is not switched on.
      Node* row = find(fmt::format("player_{}", chair == myChairId ? 1 : nextRow++));
      const TableUser& user = hand_.users[chair];
      if (!user) continue;
      row->setVisible(true);
      row->child<Label>("Text_name")->setText(Utils::ellipsize(user->szNickName));
      LobbyUtils::updateHeadIcon(row->child<Sprite>("Image_head"), user->szThirdPartyUrl);
      fill(*row, chair);
    }
  }

  std::int64_t ownScore() const { return valueAt(data.lgamescore(), myChairId); }

  HandResult hand_;
  GameEnd data;
  int myChairId = 0;
};

// The result of one hand. Its buttons lead to the next hand, a new seat or the room's totals.
class DDZGameEndView : public ResultPopup {
 public:
  explicit DDZGameEndView(const HandResult& hand) : ResultPopup("game/land/LandGameEndView.layout", hand) {
    const bool won = ownScore() > 0;
    find<Sprite>("Panel_root/Image_title")
        ->setImage(won ? "game/land/title_result_vic.png" : "game/land/title_result_los.png");
    won ? ddzaudio::playWinBGM() : ddzaudio::playLoseBGM();
    fillRows([this](const Node& row, int chair) {
      const std::string_view note = AllGameManager->bConnectMatch ? "" : limitNote(valueAt(data.cbfengding(), chair));
      row.child<Label>("Text_score")->setText(fmt::format("{}{}", valueAt(data.lgamescore(), chair), note));
      row.child<Label>("Text_bei")->setText(std::to_string(valueAt(data.lmultipledetails(), chair).ltotalmultiple()));
    });
    closeOnTap("Button_back")->setVisible(AllGameManager->bPickup);
    wireShare();
    wireOk();
  }

  void onEnter() override { elasticPop(find("Panel_root")); }

 private:
  void closeAfter(std::string_view button, std::function<void()> action) {
    onTap(button, Sound::None, [this, action = std::move(action)] {
      // The action runs first because it may still need the popup: the step to the totals reads
      // hand_.
      if (action) action();
      close();
    });
  }

  void wireShare() {
    if (AllGameManager->bPickup) {
      // At a pick-up table this button sends the AtStart request instead of sharing. Unlike
      // sharing, that closes the popup.
      find<Sprite>("Button_share/Image_title")->setImage("common/common/Word_OpenStartGame.png");
      return closeAfter("Button_share",
                        [] { msg::sendMingCard(msg::MingType::AtStart, zq::INVALID_TABLE, zq::INVALID_CHAIR); });
    }
    onTap("Button_share", Sound::None,
          [] { GHost->bridges.wxShareToFriend("青禾麻将", "青禾四川麻将，下载夺IPhone", GConfig->DOWNLOAD_PAGE); });
  }

  void setOk(std::string_view label, std::function<void()> action) {
    find<Sprite>("Image_ok")->setImage(fmt::format("common/common/{}.png", label));
    closeAfter("Button_ok", std::move(action));
  }

  void wireOk() {
    const GameSession& session = *AllGameManager;
    const bool finished = data.cbfinsh() == 1;
    const auto sitDown = [] { msg::sendSitDown(); };
    // A match is handled before the other cases: the button asks for a new seat, unless the match
    // has finished or is an elimination, where it just closes the popup.
    if (session.bConnectMatch) {
      const bool goesOn = !finished && session.iMatchType != MatchType::Elimination;
      return goesOn ? setOk("Word_NewGame", sitDown) : setOk("Word_Confirm_White", {});
    }
    if (!finished) return setOk("Word_Confirm_White", msg::sendReady);
    if (session.bPickup) return setOk("Word_StartGame", sitDown);
    setOk("Word_FniallyGrade", [this] { openUI(routes::DDZGameFinal, hand_); });
  }
};

// The totals of a private room. Its title follows the last hand.
class DDZGameFinal : public ResultPopup {
 public:
  explicit DDZGameFinal(const HandResult& hand) : ResultPopup("game/land/LandGameFinal.layout", hand) {
    const std::string_view title = ownScore() > 0 ? "Win" : ownScore() < 0 ? "Failed" : "Equal";
    find<Sprite>("Panel_root/Image_title")->setImage(fmt::format("common/common/Word_{}.png", title));
    fillRows([this](const Node& row, int chair) {
      // Rows carry the collected totals and the title only the last hand, so the two may differ in
      // sign.
      row.child<Label>("Text_score")->setText(std::to_string(valueAt(data.lcollectscore(), chair)));
      row.child("Image_bigWinner")->setVisible(valueAt(data.cbbigwiner(), chair) != 0);
    });
    onTap("Button_ok", Sound::None, [this] { leave(); });
  }

 private:
  void leave() {
    close();
    // At a pick-up table only the popup closes. A match skips the switch to the lobby but, like a
    // private room, drops its game control and connection.
    if (AllGameManager->bPickup) return;
    if (!AllGameManager->bConnectMatch) GameSession::switchToLobby();
    AllGameManager->gameControl.reset();
    AllGameManager->disconnect();
  }
};

// Built at program start, these tie each view to the route by which openUI asks for it.
const RegisterView<DDZGameEndView> handRegistration(routes::DDZGameEndView);
const RegisterView<DDZGameFinal> finalRegistration(routes::DDZGameFinal);

}  // namespace
}  // namespace parlour::land
