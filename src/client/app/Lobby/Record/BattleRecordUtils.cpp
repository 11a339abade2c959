/*
 * Turns record data into the texts, layout names and picture names that the record views show, and
 * filters records by type. The functions keep no state of their own; getTime reads the clock, and
 * showsLandRecords the lobby that was entered.
 */
#include "client/app/Lobby/Record/BattleRecordUtils.h"

#include <fmt/core.h>

#include <algorithm>

#include "client/Utils.h"
#include "client/model/GlobalUserItem.h"
#include "client/services.h"

namespace parlour::BattleRecordUtils {
namespace {

constexpr int kMatchNameWidth = 10, kPlayerNameWidth = 12;

struct GameNames {
  GameKindID kind;
  const char *full, *mini;
};

constexpr GameNames kGames[] = {{GameKindID::JXMJ, "江西麻将", "江西"},
                                {GameKindID::MJ, "血战到底", "血战"},
                                {GameKindID::XLCH, "血流成河", "血流"},
                                {GameKindID::DDZ, "经典斗地主", "经典"},
                                {GameKindID::HLDDZ, "欢乐斗地主", "欢乐"}};

// An unlisted kind yields empty strings rather than null pointers, because the callers build a
// std::string from them.
GameNames namesOf(GameKindID kind) {
  const auto* game = std::ranges::find(kGames, kind, &GameNames::kind);
  return game == std::end(kGames) ? GameNames{kind, "", ""} : *game;
}

}  // namespace

std::string getGameName(GameKindID kind) { return namesOf(kind).full; }

std::string getMiniGameName(GameKindID kind) { return namesOf(kind).mini; }

std::string getMatchName(std::string_view name) { return Utils::ellipsize(name, kMatchNameWidth); }

std::string getMatchTypeName(int matchType) { return matchType == 0 ? "定时赛" : "淘汰赛"; }

std::string getTime(std::int64_t timestamp) {
  // Both years go through the same formatting, so they are compared alike. A record from December
  // shows its year once January has come.
  const bool thisYear = Utils::formatTime("%Y", timestamp) == Utils::formatTime("%Y", GHost->clock.seconds());
  return Utils::formatTime(thisYear ? "%m/%d %H:%M" : "%Y/%m/%d %H:%M", timestamp);
}

std::string matchTitle(const MatchRecord& match) {
  return fmt::format("{} {}：{}", getMatchName(match.szMatchName), getMiniGameName(match.wKindID),
                     getMatchTypeName(match.wMatchType));
}

std::string rankText(const MatchRecord& match) { return fmt::format("第 {}/{} 名", match.wcurRank, match.wtotalRank); }

std::string roomText(const GameRecord& game) { return "房间号：" + game.szPersonalRoomID; }

std::string totalText(int hands) { return fmt::format("共 {} 局", hands); }

std::string playerName(std::string_view name) { return Utils::ellipsize(name, kPlayerNameWidth); }

// The plus sign is asked for above zero; 0 goes without.
std::string scoreText(std::int64_t score) {
  return Utils::numWYExression(static_cast<double>(score), {.plus = score > 0});
}

bool showsLandRecords() { return GlobalUserItem->dwGameID == GameKindID::DDZ; }

// In the DDZ lobby BattleRecordView becomes lobby/BattleRecord/BattleRecordViewDDZ.layout;
// elsewhere the DDZ is left out.
std::string layoutFile(std::string_view view) {
  return fmt::format("lobby/BattleRecord/{}{}.layout", view, showsLandRecords() ? "DDZ" : "");
}

std::string picture(std::string_view name) { return fmt::format("lobby/BattleRecord/{}.png", name); }

std::vector<ScoreRecord> recordsOfType(std::vector<ScoreRecord> records, BattleRecordType type) {
  std::erase_if(records, [type](const ScoreRecord& record) {
    // Friend and Free are not told apart here, since neither keeps a MatchRecord; the caller must
    // pass the list of the right tab.
    return std::holds_alternative<MatchRecord>(record) != (type == BattleRecordType::Match);
  });
  return records;
}

}  // namespace parlour::BattleRecordUtils
