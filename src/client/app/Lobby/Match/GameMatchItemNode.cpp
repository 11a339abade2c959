/*
 * Draws one match as a row with icon, names and fee, and starts the connection to its server. Both
 * taps end in join, which differs only by its flag: with it the sit-down message is handed to
 * joinMatch, without it the details view opens while the logon is under way.
 */
#include "client/app/Lobby/Match/GameMatchItemNode.h"

#include "client/app/Common/msg.h"
#include "client/app/Lobby/Data/common.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/net/AllGameManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Rooms.h"

namespace parlour {
namespace {

constexpr int kIconLevel = 3;
constexpr float kIconWidth = 60;

// 0 for an empty list.
int smallestId(std::string_view list) {
  // Ids are compared as numbers, not by place: "10,9" gives 9.
  const std::vector<std::int64_t> ids = commaNumbers(list);
  return ids.empty() ? 0 : static_cast<int>(std::ranges::min(ids));
}

// A currency comes before an item. The item list is read only if the smallest currency id is 0, as
// it is for an empty list.
std::string iconOf(const MatchReward& reward) {
  const int currency = smallestId(reward.dwRewardCurrencyType);
  if (currency != 0) return LobbyUtils::getCurrencyIconPath(CurrencyType{currency}, kIconLevel);
  return LobbyUtils::getItemInfo(0, smallestId(reward.dwRewardPropType)).path;
}

}  // namespace

GameMatchItemNode::GameMatchItemNode(RoomEntry room, MatchEntry match)
    : roomInfo_(std::move(room)), matchInfo_(std::move(match)) {
  addChild(loadLayout("lobby/matchView/MatchItemNode.layout"));
  showIcon();
  showFee();
  findIn<Label>(this, "MatchName")->setText(matchInfo_.szMatchName);
  findIn<Label>(this, "MatchDes")->setText(roomInfo_.szServerName);
  onTap(findIn<Widget>(this, "Panel_root"), Sound::Click, [this] { join(false); });
  onTap(findIn<Widget>(this, "Button_Join"), Sound::Click, [this] { join(true); });
}

const char* GameMatchItemNode::feeUnitOf(const MatchEntry& match) {
  return match.cbFeeType == MatchEntry::kFeeInGold ? "金豆" : "参赛券";
}

void GameMatchItemNode::showIcon() {
  auto* icon = findIn<Sprite>(this, "Image_Icon");
  icon->setImage(iconOf(valueAt(matchInfo_.MatchRewardInfo, 0)));
  icon->setVisible(!icon->image().empty());
  // Only shrinks: an icon 120 wide is scaled by 0.5, one 40 wide keeps its size.
  if (icon->width() > kIconWidth) icon->setScale(kIconWidth / icon->width());
}

void GameMatchItemNode::showFee() {
  auto* button = findIn<Sprite>(this, "Button_Join");
  auto* label = button->child<Label>("Text_2");
  const std::int64_t fee = matchInfo_.lSignupFee;
  if (fee != 0) button->setImage("lobby/matchView/matchsign_blue.png");
  // A match with a limit id shows its free entries in place of the price, while the button stays
  // blue if there is a fee. Without a limit, a fee of 500 in gold reads "500金豆".
  if (matchInfo_.wMatchLimitID > 0) return label->setText(fmt::format("每日免费{}次", matchInfo_.wMatchLimitTime));
  label->setText(fee == 0 ? "免费报名" : fmt::format("{}{}", fee, feeUnitOf(matchInfo_)));
}

void GameMatchItemNode::join(bool signUp) {
  AllGameManager->bReconnect = false;
  // Any earlier connection is dropped before the new one is asked for.
  AllGameManager->disconnectIfConnected();
  AllGameManager->joinMatch(
      roomInfo_, matchInfo_, [] { GameSession::logonTo(GlobalUserItem->dwGameID)(); },
      signUp ? msg::createSitDown() : nullptr);
  if (!signUp) AllGameManager->MatchInfoView = openUI(routes::MatchInfoView, {roomInfo_, matchInfo_});
  Loading::show();
}

}  // namespace parlour
