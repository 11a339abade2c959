/*
 * Shows who asked to dissolve the room, how each player has voted and how much time is left. The
 * constructor seats the players, which fills `player_`, and then marks the requester as agreeing
 * through the same `updateStatus` that later votes use. Pressing a button only sends the vote; the
 * buttons disappear when `updateStatus` is called with the player's own id. The countdown is for
 * display and does not close the view.
 */
#include "client/app/Data/HeadIcon.h"
#include "client/net/AllGameManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Rooms.h"
#include "proto/PersonalTable.pb.h"

namespace parlour {
namespace {

constexpr int kPanels = 4;

// Where the panels of a smaller table stand. Those of a full one stay where they are laid out.
std::vector<float> placesFor(int playerCount) {
  if (playerCount == 3) return {-202, 0, 202};
  if (playerCount == 2) return {-90, 90};
  return {};
}

// The vote on a player's request to dissolve the room. The table opens it, reports the votes and closes it.
class DismissView : public PopboxBaseView, public routes::DismissOps {
 public:
  explicit DismissView(const routes::DismissArgs& request)
      : PopboxBaseView("common/dismissView/dismissView.layout"), lastTime_(request.dwCurTime) {
    // If the requester cannot be found, the text is left as it is.
    if (const TableUser requester = AllGameManager->GetUserItem(request.dwUserID)) {
      setText("Panel_root/Text_1", fmt::format("玩家【{}】申请解散房间", requester->szNickName));
    }
    seatPlayers(request.playerCount);
    // Must follow `seatPlayers`, since the requester's panel is looked up in `player_`. If the
    // requester is this player, the call also hides both buttons.
    updateStatus(request.dwUserID, true);
    onTap("Button_agree", Sound::Click, [] { vote(true); });
    onTap("Button_deny", Sound::Click, [] { vote(false); });
    showTime();
    countdown_ = every(1, [this] { tick(); });
  }

  void updateStatus(std::uint32_t dwUserID, bool cbAgree) override {
    if (dwUserID == GlobalUserItem->dwUserID) {
      find("Button_agree")->setVisible(false);
      find("Button_deny")->setVisible(false);
    }
    // A vote from someone without a panel changes no picture.
    if (const auto panel = player_.find(dwUserID); panel != player_.end()) {
      findIn<Sprite>(panel->second, "Image_bg")
          ->setImage(cbAgree ? "common/dismissView/Dis_Agree.png" : "common/dismissView/Dis_Refuse.png");
    }
  }

 private:
  void seatPlayers(int playerCount) {
    const std::vector<float> places = placesFor(playerCount);
    for (int chair = 0; chair < kPanels; ++chair) {
      Node* panel = find(fmt::format("player_{}", chair + 1));
      panel->setVisible(chair < playerCount);
      // A chair without an entry in `places` keeps its x from the layout, which covers all four
      // chairs of a full table and the hidden ones of a smaller one.
      panel->setX(valueAt(places, chair, panel->x()));
      const TableUser user = AllGameManager->getTableUserItem(AllGameManager->GetTableID(), chair);
      // The panel of an empty chair is still shown if it is below `playerCount`, but it gets no
      // name, head or entry in `player_`.
      if (!user) continue;
      findIn<Label>(panel, "Text_name")->setText(Utils::ellipsize(user->szNickName));
      LobbyUtils::updateHeadIcon(findIn<Sprite>(panel, "Image_Head"), user->szThirdPartyUrl);
      player_[user->dwUserID] = panel;
    }
  }

  void tick() {
    // The test comes before the subtraction because `lastTime_` is unsigned and would wrap round
    // below 0. Starting from 3, the view shows 3, 2, 1 and 0, and the fourth tick stops the timer.
    if (lastTime_ == 0) return countdown_.cancel();
    --lastTime_;
    showTime();
  }

  void showTime() { setText("ListView_txt/Text_3", fmt::format("{}s", lastTime_)); }

  static void vote(bool agree) {
    pb::CMDGRRequestReply_210_6 reply;
    reply.set_dwuserid(GlobalUserItem->dwUserID);
    reply.set_dwtableid(AllGameManager->GetTableID());
    reply.set_cbagree(agree);
    AllGameManager->send(reply);
  }

  std::uint32_t lastTime_;
  Timer countdown_;
  std::map<std::uint32_t, Node*> player_;  // by user id
};

const RegisterView<DismissView> registration(routes::DismissView);

}  // namespace
}  // namespace parlour
