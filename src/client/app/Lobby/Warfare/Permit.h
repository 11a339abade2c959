#pragma once

// The two permits of the season pass: what they cost, and the prompts that sell them.

#include <optional>
#include <string>

#include "client/app/Lobby/Data/WarfareData.h"
#include "client/global.h"

namespace parlour {

struct PermitPrice {
  std::optional<CurrencyType> currency;  // none: paid in yuan
  std::string row;                       // of the settings, which holds the amount
  std::optional<std::string> amount;

  // "3万" or "30元".
  std::string label() const;
};

PermitPrice priceOf(Authority permit);

namespace WarfareUtils {

// Whether the player holds the permit. If not, it is offered for sale.
bool checkAuthority(Authority permit);
void buyAuthority(Authority permit);

}  // namespace WarfareUtils

namespace WarfareItem {

// The same for the older season screen, which puts another worth on the permits.
bool checkAuthority(Authority permit);

}  // namespace WarfareItem

}  // namespace parlour
