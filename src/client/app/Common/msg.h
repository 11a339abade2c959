#pragma once

// The table commands. Each builds one message and sends it to the game server; none checks anything.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/model/zq.h"
#include "client/routes/NetMessage.h"

namespace parlour::msg {

// When the cards are opened in Dou Di Zhu.
enum class MingType { None, AtStart, DuringDeal, OnFirstLead };

// Without arguments: any table, any chair, and the user record's sit-down password.
SharedMessage createSitDown(int table = zq::INVALID_TABLE, int chair = zq::INVALID_CHAIR,
                            std::optional<std::string> password = {});
void sendSitDown(int table = zq::INVALID_TABLE, int chair = zq::INVALID_CHAIR,
                 std::optional<std::string> password = {});
void sendReady();
// Asks for the vote to dissolve the room.
void sendDismiss();
// The room's owner dissolves it; anyone else stands up.
void sendExit(std::uint32_t ownerId, int chair);
void sendStandUp(int chair, bool forceLeave = false);

// Table and chair count only at the start, and default to the player's own.
void sendMingCard(MingType kind, std::optional<int> table = {}, std::optional<int> chair = {});
void sendCallScore(int subGame, int value);
void sendJiaScore(int action);
void sendGiveupCard();
void sendOutCard(const std::vector<int>& cards);

}  // namespace parlour::msg
