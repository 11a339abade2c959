/*
 * Draws the waiting layer of a private room and keeps its places in step with the users who come
 * and go. A place's Text_name doubles as the record of whether it is taken: fill writes it, vacate
 * empties it, and countFreePlaces counts the empty ones, so the count has to follow either of
 * them.
 */
#include "client/app/Game/mj/scene/WaitingRoom.h"

#include "client/app/Game/mj/scene/MahjongScene.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Rooms.h"
#include "client/services.h"

namespace parlour::mj {
namespace {

constexpr int kPlaces = 4;
// The length of each of these two arrays is also the number of players it serves. Four players
// keep the positions of the layout.
constexpr float kThreePlacesX[] = {357, 667, 977};
constexpr float kTwoPlacesX[] = {537, 797};
constexpr float kRuleLineWidth = 840;

}  // namespace

WaitingRoom::WaitingRoom(MahjongScene& scene, Node* layer) : scene_(scene), root_(layer->child("Panel_root")) {
  // show reveals as many places as there are players, so at a table for two the last two stay
  // hidden.
  for (int chair = 0; chair < kPlaces; ++chair) placeOf(chair)->setVisible(false);
  wireButtons();
  if (const auto& room = AllGameManager->roomInfo; room && room->dwPlayCount == 0) showNumber(room->szServerID);
}

void WaitingRoom::wireButtons() {
  onTap(root_->child<Widget>("Button_exit"), Sound::Click, [this] {
    // The answer comes later than the tap, so the callback is guarded by the scene it uses.
    openUI(routes::NoticeView, {.text = "是否要退出房间？",
                                .buttons = routes::NoticeButtons::OkAndCancel,
                                .onOk = guarded(&scene_, [this] { scene_.sendExitMsg(); })});
  });
  onTap(root_->child<Widget>("Button_setting"), Sound::Click, [] { openUI(routes::SettingView); });
  // The number is read at the tap, not when the button is wired, so it is the one the scene holds
  // by then.
  onTap(root_->child<Widget>("Bg_Middle_Green/Button_copy"), Sound::Click, [this] {
    GHost->device.setCopyClip(number());
    showFlyTips(lobbyText("Text_Copy_Success"));
  });
  auto* invite = root_->child<Widget>("Button_invite");
  invite->setVisible(!GConfig->G_IOSAudit);
  onTap(invite, Sound::Click, [this] { LobbyUtils::wxShareToFriend({.text = "房间号:" + number()}); });
}

void WaitingRoom::show(const std::string& rules) {
  scene_.waitLayer->setVisible(true);
  const int players = scene_.playerCount();
  for (int chair = 0; chair < players; ++chair) {
    Node& place = *placeOf(chair);
    place.setVisible(true);
    // Chair 1 goes to 667 among three players and to 797 among two.
    if (players == std::ssize(kThreePlacesX)) place.setX(kThreePlacesX[chair]);
    if (players == std::ssize(kTwoPlacesX)) place.setX(kTwoPlacesX[chair]);
    if (const TableUser user = scene_.userAt(chair)) {
      fill(place, *user);
    } else {
      // A place that is empty from the start has no frame, while one that a user has left keeps
      // it.
      vacate(place, false);
    }
  }
  countFreePlaces();
  if (!number().empty()) showNumber(number());

  auto* line = root_->child<Label>("Bg_Ready_Top/Text_rule");
  line->setText("游戏玩法: " + rules);
  line->setScale(line->width() > kRuleLineWidth ? kRuleLineWidth / line->width() : 1);
}

void WaitingRoom::showNumber(const std::string& number) {
  root_->child<Label>("Bg_Middle_Green/txt_room_id")->setText("房间号：" + number);
}

void WaitingRoom::onEnter(const TableUserItem& user) {
  // A chair outside 0 to 3 has no place and changes nothing.
  if (Node* place = placeOf(user.wChairID)) fill(*place, user);
  countFreePlaces();
}

void WaitingRoom::onLeave(int chair) {
  if (Node* place = placeOf(chair)) vacate(*place, true);
  countFreePlaces();
}

void WaitingRoom::setReady(int chair, bool ready) {
  if (Node* place = placeOf(chair)) place->child("Image_ready")->setVisible(ready);
}

// Leaves the ready mark alone, which in this class belongs to setReady and vacate.
void WaitingRoom::fill(Node& place, const TableUserItem& user) const {
  auto* head = place.child<Sprite>("Image_empty");
  LobbyUtils::updateHeadIcon(head, user.szThirdPartyUrl, head->size());
  place.child("Image_HeadBg")->setVisible(true);
  // Without room data nobody is marked as the host.
  place.child("Image_host")->setVisible(scene_.roomInfo && scene_.roomInfo->dwTableOwnerUserID == user.dwUserID);
  place.child<Label>("Text_name")->setText(Utils::ellipsize(user.szNickName));
}

void WaitingRoom::vacate(Node& place, bool framed) const {
  place.child<Sprite>("Image_empty")->setImage("game/gameWaitLayer/Seat_Empty.png");
  place.child("Image_HeadBg")->setVisible(framed);
  for (const char* mark : {"Image_ready", "Image_host"}) place.child(mark)->setVisible(false);
  place.child<Label>("Text_name")->setText("");
}

void WaitingRoom::countFreePlaces() {
  int free = 0;
  for (int chair = 0; chair < scene_.playerCount(); ++chair) {
    if (placeOf(chair)->child<Label>("Text_name")->text().empty()) ++free;
  }
  root_->child<Label>("txt_player_count/Text_num")->setText(std::to_string(free));
}

Node* WaitingRoom::placeOf(int chair) const {
  // The nodes are numbered from 1: chair 0 is player_1 and chair 3 is player_4.
  return chair >= 0 && chair < kPlaces ? root_->child("player_" + std::to_string(chair + 1)) : nullptr;
}

// Empty without room data, which show tests before it writes the number.
std::string WaitingRoom::number() const { return scene_.roomInfo ? scene_.roomInfo->szServerID : ""; }

}  // namespace parlour::mj
