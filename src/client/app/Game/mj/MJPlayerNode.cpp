/*
 * Dresses one seat's panel by looking its widgets up by name, so the panel itself holds most of
 * what is shown. The constructor places the marks, adds the halo and hides the seat; setInfo then
 * shows it and hands the user on to the setters for name, head, score and status. A score change
 * passes through updateScore into setScore, and the two choice marks share showProgress. The seat
 * number picks positions and the side on which chat opens, while the scene's match and replay
 * flags decide what may be read or tapped.
 */
#include "client/app/Game/mj/MJPlayerNode.h"

#include <fmt/core.h>

#include "client/app/DataCenter.h"
#include "client/app/Game/mj/TableScene.h"
#include "client/app/Game/mj/table/TileNode.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/extend/ui.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"

namespace parlour::mj {
namespace {

// Where the marks of a seat stand, from its panel.
struct Places {
  Vec2 ready;
  Vec2 progress;
  Vec2 suitShown;  // before the missing suit flies to the head; its x counts from the table's edge
};
// The rows run bottom, right, top, left, because BySeat takes seat 1 from the first of them.
constexpr BySeat<Places> kPlaces{{Places{{120, 0}, {120, 0}, {667, 20}},
                                  {{-160, -90}, {-320, -90}, {974, -80}},
                                  {{-360, -80}, {-250, -80}, {667, 20}},
                                  {{160, -90}, {320, -90}, {360, -80}}}};
constexpr Vec2 kSuitAtRest{35, 20};
constexpr int kHaloFrames = 48;
constexpr double kChatSeconds = 3;
constexpr Color kChatColor{19, 91, 86};

std::string amountText(std::int64_t amount, bool plus = false) {
  return Utils::numWYExression(static_cast<double>(amount), {.letters = true, .plus = plus});
}

}  // namespace

// The seat must be 1 to 4: placeMarks looks its places up by it, and BySeat throws for other
// numbers. A masked score is hidden here, and setScore changes only the text, so it stays hidden.
MJPlayerNode::MJPlayerNode(TableScene& scene, Node* panel, int seat) : node(panel), lPos(seat), scene_(scene) {
  placeMarks();
  addHalo();
  mark("Text_score", !masked());
  node->child<Widget>("Button_player")->onTap([this] { openProfile(); });
  setExist(false);
}

void MJPlayerNode::placeMarks() {
  node->child("icon_ready")->setPosition(kPlaces[lPos].ready);
  for (const char* name : {"status_que", "status_huan"}) {
    node->child(name)->setPosition(kPlaces[lPos].progress);
    // The own seat's choice begins at its place rather than centring on it, which would lay it on the left seat's
    // wall that rises beside his head.
    if (lPos == kBottom) node->child(name)->setAnchor({0, 0.5});
  }
  if (lPos == kTop) node->child("Image_Status")->setPosition({-100, -60});
  // The score changes of the right and top seats rise on the heads' left, over the wall rather than the lucky-wheel
  // button and the melds.
  if (lPos != kRight && lPos != kTop) return;
  for (const char* name : {"Text_score_win", "Text_score_lose"}) {
    node->child(name)->setAnchor({1, 0.5});
    // Anchored by its right edge, a longer amount grows to the left. updateScore resets only the
    // height, so this x holds.
    node->child(name)->setPosition({-50, 0});
  }
}

void MJPlayerNode::addHalo() {
  FrameAnimation circling{.delay = 0.1};
  for (int frame = 0; frame < kHaloFrames; ++frame) {
    // The names run from touxiang_00000.png to touxiang_00047.png.
    circling.frames.push_back(fmt::format("game/mj/touxiang/touxiang_{:05}.png", frame));
  }
  halo_ = node->add<Sprite>(circling.frames.front());
  halo_->setName("halo");
  halo_->setY(-25);
  halo_->setVisible(false);
  // The loop starts once, here; playing and stopping the effect only switch visibility. The move
  // comes last because the sprite takes its first picture from the same list.
  halo_->runAction(act::forever(act::animate(std::move(circling))));
}

// In a match nobody learns who the others are.
bool MJPlayerNode::masked() const { return lPos != kBottom && scene_.atMatch(); }

// Chat bubbles and expressions of these two seats go on the left of the head, those of the others
// on the right.
bool MJPlayerNode::facesLeft() const { return lPos == kRight || lPos == kTop; }

void MJPlayerNode::openProfile() const {
  // The test for info has to stand before the next line, which reads through it; a seat that was
  // never filled ignores the tap.
  if (GConfig->G_IOSAudit || scene_.atMatch() || scene_.isReplay || !info) return;
  // After the hand only the player's own profile still opens.
  if (scene_.gameisend && info->dwUserID != GlobalUserItem->dwUserID)
    return showFlyTips("当前玩家已离开，无法查看信息");
  AudioUtils->playClick();
  openUI(routes::MyheadView, {.userId = info->dwUserID, .display = routes::ProfileDisplay::AtTable});
}

void MJPlayerNode::setInfo(TableUserItem user, std::optional<std::int64_t> score) {
  // A new record that lacks a valid table or chair takes both from the one it replaces, even if
  // just one is invalid. The first user of a seat has nothing to take over.
  if (info && (user.wTableID == zq::INVALID_TABLE || user.wChairID == zq::INVALID_CHAIR)) {
    user.wTableID = info->wTableID;
    user.wChairID = info->wChairID;
  }
  // From here on the user is read through info, since the argument has been moved from.
  info = std::move(user);
  setExist(true);
  setName(info->szNickName);
  setHeadUrl(info->szThirdPartyUrl);
  // A replay ends here, with the score hidden and the offline and ready marks untouched.
  if (scene_.isReplay) return mark("Text_score", false);
  // Without a score the stored number and its text stay as they were.
  if (score) setScore(*score);
  isOffLine(info->cbUserStatus == zq::US_OFFLINE);
  setReadyStatus(info->cbUserStatus == zq::US_READY);
}

void MJPlayerNode::setInfo(const ReplayChair& recorded) {
  setInfo(TableUserItem{.dwUserID = recorded.dwUserId,
                        .szNickName = recorded.szNickName,
                        .szThirdPartyUrl = recorded.szThirdPartyUrl,
                        .wChairID = recorded.wChairId});
  // setHeadUrl ignores an empty address, so the picture is asked for by user ID instead.
  if (recorded.szThirdPartyUrl.empty()) {
    GDataCenter->getPlayerData().refeshInfo(recorded.dwUserId, node->child<Sprite>("Image_head"), nullptr);
  }
}

void MJPlayerNode::setName(std::string_view name) {
  auto* label = node->child<Label>("Text_name");
  label->setText(masked() ? kMatchAlias : Utils::ellipsize(name));
  if (masked()) label->setY(-60);
}

void MJPlayerNode::setHeadUrl(const std::string& head) {
  // An empty address keeps the present picture, and a repeated one is not loaded again.
  if (head.empty() || head == headInfo_) return;
  headInfo_ = head;
  auto* image = node->child<Sprite>("Image_head");
  LobbyUtils::updateHeadIcon(image, head, image->size());
}

void MJPlayerNode::setScore(std::int64_t amount) {
  score = amount;
  node->child<Label>("Text_score")->setText(amountText(amount));
}

// A change of 0 counts as a gain. With a score of 100, a change of -30 sets 70, hides the win
// label and floats the lose label.
void MJPlayerNode::updateScore(std::int64_t change) {
  setScore(saturatedSum(score, change));
  auto* figure = node->child<Label>(change >= 0 ? "Text_score_win" : "Text_score_lose");
  mark(change >= 0 ? "Text_score_lose" : "Text_score_win", false);
  figure->setText(amountText(change, change >= 0));
  // The last run may still be going, or has left the label transparent and 30 higher, so it is
  // stopped and undone before the next one starts.
  figure->stopAllActions();
  figure->setOpacity(255);
  figure->setY(0);
  figure->setScale(0);
  figure->setVisible(true);
  // It takes 1.9 seconds in all: 0.2 to grow, 1.5 to stand, 0.2 to fade while rising. The label
  // ends transparent rather than hidden.
  figure->runAction(act::sequence(
      {act::scaleTo(0.2, 0.5f), act::delay(1.5), act::spawn({act::fadeOut(0.2), act::moveBy(0.2, {0, 30})})}));
}

void MJPlayerNode::setUserStatus(SeatStatus status) {
  status_ = status;
  auto* icon = node->child<Sprite>("Image_Status");
  icon->setVisible(status != SeatStatus::None);
  icon->setImage(tableImage(status == SeatStatus::Conceded ? "Text_RenShu" : "Text_Leave"));
}

void MJPlayerNode::setHuanStatus(Progress progress) {
  showProgress("status_huan", progress, "room_xuanpai", "room_yixuanpai");
}

void MJPlayerNode::setQueStatus(Progress progress) {
  showProgress("status_que", progress, "room_Choosing_L", "room_choosing");
}

// Hidden sets the choosing picture too, which does no harm as the mark is not visible.
void MJPlayerNode::showProgress(std::string_view name, Progress progress, std::string_view choosing,
                                std::string_view chosen) {
  mark(name, progress != Progress::Hidden);
  node->child<Sprite>(name)->setImage(tableImage(progress == Progress::Chosen ? chosen : choosing));
}

void MJPlayerNode::setQueIcon(int suit, bool inPlace) {
  auto* icon = node->child<Sprite>("icon_que");
  // An earlier flight would otherwise go on moving the icon and put its old suit back.
  icon->stopAllActions();
  icon->setVisible(suit >= 0 && suit < kNumberedSuits);
  if (!icon->visible()) return;

  // Icon and suit are captured by value, because the flight calls this after the method has
  // returned.
  const auto rest = [icon, suit] {
    icon->setImage(tableImage(fmt::format("room_S_{}", 2 - suit)));
    icon->setPosition(kSuitAtRest);
    icon->setScale(1);
  };
  if (inPlace) return rest();
  // The two picture sets count down from different numbers: suit 0 flies as ding3 and comes to
  // rest as room_S_2.
  icon->setImage(tableImage(fmt::format("ding{}", 3 - suit)));
  // Subtracting the panel's x turns a place on the table into one within the panel. For the bottom
  // seat with its panel at x 100, 667 + 35 - 100 gives 602. The height is not converted.
  icon->setPosition(kPlaces[lPos].suitShown + Vec2(kSuitAtRest.x - node->x(), 0));
  icon->setScale(2);
  icon->runAction(act::sequence(
      {act::delay(1.5), act::spawn({act::scaleTo(0.2, 1.f), act::moveTo(0.2, kSuitAtRest)}), act::call(rest)}));
}

void MJPlayerNode::showMsg(const std::string& text) {
  Node* bubble = node->child(facesLeft() ? "pp_l" : "pp_r");
  bubble->removeAllChildren();
  const Text* label = bubble->addChild(
      ui::newTTFLabel({.text = text, .size = 25, .color = kChatColor, .anchor = {0, 0}, .position = {15, 18}}));
  // The text starts at 15, so adding 30 leaves the same margin on both sides: a text 100 wide gets
  // a bubble of 130.
  bubble->setSize({label->width() + 30, 60});
  bubble->setVisible(true);
  bubble->runAction(act::sequence({act::delay(kChatSeconds), act::hide()}));
}

void MJPlayerNode::showBQ(std::int64_t expression) {
  const std::string image = fmt::format("common/chat/Image_{}.png", expression);
  // A number without a picture shows nothing.
  if (!stage().resources().hasFrame(image)) return;
  auto* face = node->add<Sprite>(image);
  face->setPosition({facesLeft() ? -80 : 80, -60});
  face->setFlippedX(!facesLeft());
  // Each expression is a sprite of its own that goes away by itself, so nothing has to be cleared
  // before the next.
  face->runAction(act::sequence({act::delay(kChatSeconds), act::removeSelf()}));
}

}  // namespace parlour::mj
