#pragma once

// What the store remembers about the user's habits, apart from the record itself.

#include <cstdint>

#include "client/model/zq.h"

namespace parlour::UserMarks {

// Things that happen once a local day for each user.
enum class Daily { CheckIn, Pay, Share, Table, NoAdNotice };

// Whether it has not happened today.
bool todayCheck(Daily action);
void setTodayFirstAction(Daily action);
// Unlike the others, this mark can be taken back.
void setTodayNoAdNotice(bool suppressed);

void setBindingAccount(bool bound = true);
bool getBindingAccount();

constexpr bool isAntiCheat(std::uint32_t serverRule) { return (serverRule & zq::SR_ALLOW_AVERT_CHEAT_MODE) != 0; }

}  // namespace parlour::UserMarks
