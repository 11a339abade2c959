#pragma once

// The offers that the servers push.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace parlour {

namespace pb {
class SUBGRACTIVITYNEW_11_270;
}

enum class OfferID { LimitedTime = 17, Award = 18, Comeback = 19, NewbieWinnings = 21, TimedLogin = 22 };

// One gift of the limited-time offer.
struct LimitGift {
  std::string serialNum;
  double money = 0;
  double oldMoney = 0;
  int buyTimes = 0;
  int oldBuyTimes = 0;  // the purchases still allowed
  int isShow = 0;       // 1: it may be bought now
  Json reward;
};

struct ComebackOffer {
  Json content;
  std::int64_t curTime = 0;  // when it arrived

  // Negative once the offer has run out.
  std::int64_t secondsLeft(std::int64_t now) const;
};

// The content of a push. Nothing in store-review mode; nothing, and a fly tip, when the push has no usable data.
std::optional<Json> readOffer(const pb::SUBGRACTIVITYNEW_11_270& push);

std::vector<LimitGift> limitGiftsOf(const Json& content);
void countPurchase(std::vector<LimitGift>& gifts, int serialNumber);

}  // namespace parlour
