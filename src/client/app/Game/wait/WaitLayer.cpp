/*
 * Fills the waiting table of a private room. The constructor copies the room's data, empties the
 * seats, wires the buttons and fits the layout to the screen; after that, updatePlayer and
 * updateGameRule redraw their part when called. taken_ remembers which chairs are occupied, and
 * the number of free seats is counted from it.
 */
#include "client/app/Game/wait/WaitLayer.h"

#include "client/app/Common/CreateConfig.h"
#include "client/app/Common/msg.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/net/AllGameManager.h"
#include "client/routes/Rooms.h"
#include "client/services.h"

namespace parlour::land {
namespace {

constexpr float kWidestRuleLine = 840;
constexpr Size kHeadSize{64, 64};

const RegisterView<WaitLayer> registration(kWaitLayer);

}  // namespace

WaitLayer::WaitLayer(const NoArgs&)
    : ViewBase("game/landWaitLayer/WaitLayer.layout"),
      roomInfo_(AllGameManager->roomInfo.value_or(PersonalTableInfo())),
      myChairID_(AllGameManager->GetMeChairID()) {
  for (int chair = 0; chair < GAME_PLAYER; ++chair) {
    // Chair 0 stands at a quarter of the design width, chair 1 at half.
    find(fmt::format("player_{}", chair + 1))->setX(kDesignSize.width / 4 * static_cast<float>(chair + 1));
    updatePlayer(chair, nullptr);
  }
  wireButtons();
  updateRoomNumber();
  adaptToScreen();
}

void WaitLayer::wireButtons() {
  onTap("Button_exit", Sound::None, [this] {
    // Captures the two ids by value instead of the layer, so the notice's callback does not depend
    // on this view.
    const auto leave = [owner = roomInfo_.dwTableOwnerUserID, chair = myChairID_] { msg::sendExit(owner, chair); };
    openUI(routes::NoticeView, {"是否要退出房间？", routes::NoticeButtons::OkAndCancel, leave});
  });
  onTap("Button_setting", Sound::None, [] { openUI(routes::SettingView); });
  onTap("Button_invite", Sound::None,
        [this] { LobbyUtils::wxShareToFriend({.text = "房间号:" + roomInfo_.szServerID}); });
  onTap("Button_copy", Sound::None, [this] { GHost->device.setCopyClip(roomInfo_.szServerID); });
}

void WaitLayer::adaptToScreen() {
  scalefanchild(find("Panel_root"));
  // Half of the width the stage has beyond the design. At 200 extra the margin is 100: the exit
  // button moves 100 left, the setting button and the signal 70 right. A stage no wider than the
  // design keeps the layout's places.
  const float margin = (stage().size().width - kDesignSize.width) / 2;
  if (margin <= 0) return;
  find("Button_exit")->setX(find("Button_exit")->x() - margin);
  for (Node* node : {find("Button_setting"), find("Bg_TimeSignal")}) node->setX(node->x() + margin - 30);
}

void WaitLayer::updatePlayer(int chair, const TableUser& user) {
  if (!hasIndex(taken_, chair)) return;
  taken_[chair] = user != nullptr;
  // Counts the chairs still free, so taken_ has to be updated first.
  setText("Text_num", std::to_string(std::ranges::count(taken_, false)));

  const Node* seat = find(fmt::format("player_{}", chair + 1));
  // In a match the other players appear under a general name and keep the stock head; the player
  // still sees his own name and picture.
  const bool anonymous = user && AllGameManager->bConnectMatch && user->dwUserID != GlobalUserItem->dwUserID;
  seat->child("Image_ready")->setVisible(user && user->cbUserStatus == zq::US_READY);
  seat->child("Image_host")->setVisible(user && user->dwUserID == roomInfo_.dwTableOwnerUserID);
  seat->child<Label>("Text_name")->setText(!user ? "" : anonymous ? "参赛玩家" : Utils::ellipsize(user->szNickName));

  auto* head = seat->child<Sprite>("Image_empty");
  head->setImage(user ? "common/common/Head.png" : "game/landWaitLayer/Seat_Empty.png");
  head->setSize(user ? kHeadSize : Size(245, 320));
  if (user && !anonymous) LobbyUtils::updateHeadIcon(head, user->szThirdPartyUrl, kHeadSize);
}

void WaitLayer::updateGameRule(const LandConfig& config) {
  std::string line =
      fmt::format("游戏玩法: {} {}局 ", config.isHappy() ? "欢乐斗地主" : "经典斗地主", config.wTotalCount);
  // A cap without a name is left out together with its trailing blank.
  if (const std::string cap = CreateConfig200().fanName(config.wMaxFanRule); !cap.empty()) line += cap + " ";
  for (const std::string& rule : CreateConfig200().getRule(config.wPlayRule)) line += rule + " ";
  auto* label = find<Label>("Text_rule");
  label->setText(line);
  // Shrinks a long line but does not stretch a short one: a width of 1050 gives 0.8, and 420 stays
  // at 1. The text must be set before its width is read.
  label->setScale(std::min(kWidestRuleLine / label->width(), 1.f));
}

void WaitLayer::updateRoomNumber() {
  // Once a hand has been played, the number is no longer written.
  if (roomInfo_.dwPlayCount == 0) setText("txt_room_id", "房间号：" + roomInfo_.szServerID);
}

}  // namespace parlour::land
