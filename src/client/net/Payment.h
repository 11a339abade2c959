#pragma once

// Every purchase for money starts here. Its outcome is not awaited: the login server reports it later.

#include <string>

#include "engine/Json.h"

namespace parlour {

// Keeps the order of a pre-pay reply in the user record and hands it to this build's payment bridge. A reply without
// an order starts nothing, and gives false.
bool startPayment(const Json& prepayReply, const std::string& description);

// Buys a recharge gear: from the app store on iOS, elsewhere through a pre-pay order.
void buyItem(const std::string& gearId, int productTag, double price);

}  // namespace parlour
