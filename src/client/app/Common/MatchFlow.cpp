#include "client/app/Common/MatchFlow.h"

#include "client/app/Common/msg.h"
#include "client/app/Lobby/Data/common.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/net/AllGameManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Rooms.h"

namespace parlour::MatchFlow {
namespace {

constexpr int kPrizeSlots = 3;
constexpr float kPrizePitch = 160;

std::vector<RewardEntry> pairUp(std::string_view types, std::string_view amounts) {
  const std::vector<std::int64_t> ids = commaNumbers(types);
  return valueAt(ids, 0) == 0 ? std::vector<RewardEntry>() : pairRewards(ids, commaNumbers(amounts));
}

void switchToHall() { switchUI(routes::MatchView, {GlobalUserItem->dwGameID}); }

}  // namespace

std::vector<Prize> prizesOf(const MatchReward& reward) {
  std::vector<Prize> prizes;
  for (const auto& [id, amount] : pairUp(reward.dwRewardCurrencyType, reward.lRewardCurrencyNum)) {
    if (id > 0) prizes.push_back({.currency = id, .amount = amount});
  }
  for (const auto& [id, amount] : pairUp(reward.dwRewardPropType, reward.lRewardPropNum)) {
    if (id > 0) prizes.push_back({.prop = id, .amount = amount});
  }
  return prizes;
}

void showPrize(const Prize& prize, Sprite* icon) {
  icon->setImage(LobbyUtils::getItemInfo(prize.currency, prize.prop).path);
  if (prize.prop == 0) return removeTouch(icon);
  LobbyUtils::addItemInfo(icon, 0, prize.prop);
}

void showPrizes(const std::vector<Prize>& prizes, Node* panel) {
  const float firstX = (kDesignSize.width - kPrizePitch * static_cast<float>(countWithin(prizes, kPrizeSlots) - 1)) / 2;
  for (int index = 0; index < kPrizeSlots; ++index) {
    Node* slot = findIn(panel, fmt::format("Image_Reward{}", index + 1));
    const Prize* prize = elementAt(prizes, index);
    slot->setVisible(prize != nullptr);
    if (!prize) continue;
    slot->setX(firstX + kPrizePitch * static_cast<float>(index));
    showPrize(*prize, slot->child<Sprite>("Icon_FunBean_6"));
    slot->child<Label>("Text_Reward")->setText(fmt::format("x{}", prize->amount));
  }
}

std::optional<std::string> shortfallFor(const MatchEntry& match) {
  if (match.cbFeeType == MatchEntry::kFeeInGold && GlobalUserItem->lGold < match.lSignupFee) {
    return "抱歉,您身上的金豆不足,系统无法为您报名！";
  }
  if (match.cbFeeType == MatchEntry::kFeeInTickets &&
      GlobalUserItem->dUserBeans < static_cast<double>(match.lSignupFee)) {
    return "抱歉,您身上的参赛券不足,系统无法为您报名！";
  }
  return std::nullopt;
}

bool freeEntriesUsedUp(const MatchEntry& match) {
  const auto left = GlobalUserItem->wMatchLimitTime.find(match.wMatchLimitID);
  return left != GlobalUserItem->wMatchLimitTime.end() && left->second == 0;
}

void signUpAgain() {
  const std::optional<MatchEntry>& match = AllGameManager->matchParam2;
  if (!match) return;
  if (const auto shortfall = shortfallFor(*match)) return showFlyTips(*shortfall);
  if (freeEntriesUsedUp(*match)) {
    showTips(lobbyText("Tips_match_limit"), switchToHall);
    return;
  }
  AllGameManager->waitView = switchUI(routes::MatchWaitView);
  if (AllGameManager->waitView) AllGameManager->waitView->updateTime();
  msg::sendSitDown();
}

void leave() {
  AllGameManager->disconnect();
  switchToHall();
}

}  // namespace parlour::MatchFlow
