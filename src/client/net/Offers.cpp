/*
 * Reads the offers pushed as JSON and keeps count of the purchases a limited gift still allows.
 */
#include "client/net/Offers.h"

#include "client/app/UIManager.h"
#include "client/config.h"
#include "engine/Checked.h"
#include "proto/Correspond.pb.h"

namespace parlour {

// Counts from the arrival: with showTime 3600, curTime 1000 and now 1600, 3000 seconds are left.
std::int64_t ComebackOffer::secondsLeft(std::int64_t now) const {
  return saturatedSum(content["showTime"].integer(), curTime - now);
}

std::optional<Json> readOffer(const pb::SUBGRACTIVITYNEW_11_270& push) {
  if (GConfig->G_IOSAudit) return std::nullopt;
  auto content = Json::parse(push.content());
  if (content && !content->isNull()) return content;
  if (!content) logWarning("The activity push {} is not JSON", push.id());
  showFlyTips("限购礼包获取数据失败");
  return std::nullopt;
}

std::vector<LimitGift> limitGiftsOf(const Json& content) {
  std::vector<LimitGift> gifts;
  for (const Json& gift : content.items()) {
    gifts.push_back({
        .serialNum = gift["serialNum"].text(),
        .money = gift["money"].number(),
        .oldMoney = gift["oldMoney"].number(),
        .buyTimes = gift["buyTimes"].int32(),
        .oldBuyTimes = gift["buyTimes"].int32(),
        .isShow = gift["isShow"].int32(),
        .reward = gift["reward"],
    });
  }
  return gifts;
}

void countPurchase(std::vector<LimitGift>& gifts, int serialNumber) {
  for (LimitGift& gift : gifts) {
    if (Json(gift.serialNum).toNumber() != serialNumber) continue;
    // Raising the count to at least 1 first keeps it from going below zero: 2 becomes 1, while 1
    // and 0 both become 0, which also hides the gift.
    gift.oldBuyTimes = std::max(gift.oldBuyTimes, 1) - 1;
    if (gift.oldBuyTimes == 0) gift.isShow = 0;
  }
}

}  // namespace parlour
