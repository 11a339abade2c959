#pragma once

// The texts that the records window and the round list have in common.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/app/Lobby/Data/BattleRecord.h"

namespace parlour::BattleRecordUtils {

// "" for a kind that has no records.
std::string getGameName(GameKindID kind);
std::string getMiniGameName(GameKindID kind);
std::string getMatchName(std::string_view name);
std::string getMatchTypeName(int matchType);
// The year shows only when it is not the current one.
std::string getTime(std::int64_t timestamp);

std::string matchTitle(const MatchRecord& match);
std::string rankText(const MatchRecord& match);
std::string roomText(const GameRecord& game);
std::string totalText(int hands);
std::string playerName(std::string_view name);
std::string scoreText(std::int64_t score);

// The Dou Di Zhu lobby has layouts of its own, and lists only its own games.
bool showsLandRecords();
std::string layoutFile(std::string_view view);
// The frame of this name in the records' sheet.
std::string picture(std::string_view name);

// Only the records of the sort that a tab shows: matches on the match tab, games on the others.
std::vector<ScoreRecord> recordsOfType(std::vector<ScoreRecord> records, BattleRecordType type);

}  // namespace parlour::BattleRecordUtils
