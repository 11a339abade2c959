/*
 * Turns the codes, bit masks and amounts of a finished hand into the strings that the popups show.
 * Pattern masks go through one bit reader with a table for each game. flowText builds on
 * eventName, which names a money-flow row, and adds the side of the player who pays. Nothing is
 * kept between calls.
 */
#include "client/app/Game/mj/results/ResultTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <span>

#include "client/Utils.h"
#include "client/app/Game/mj/rules/Flow.h"

namespace parlour::mj {
namespace {

// The win patterns of the two games by bit, from the lowest.
constexpr const char* HU_TYPE[] = {
    "抢杠",   "杠上炮", "杠上花", "天胡",   "地胡",   "大对子", "清一色",   "暗七对",   "带幺",
    "将对",   "平胡",   "清对",   "龙七对", "清七对", "清幺九", "清龙七对", "海底捞月", "海底炮",
    "金钩钓", "门清",   "中张",   "带一根", "带二根", "带三根", "带四根",
};
// A pattern's place in the table is its bit, and the two games differ: 抢杠 is bit 0 above but bit 1
// here. A mask must be read with its own game's table, and moving an entry renames the patterns
// after it.
constexpr const char* JX_HU_TYPE[] = {
    "屁胡",     "抢杠", "杠上炮", "杠上花", "天胡", "地胡",   "13烂",
    "七星13烂", "精吊", "小七对", "大七对", "德国", "德中德",
};

// Walks the table and shifts the mask along with it, so a mask of 5 picks entries 0 and 2. Bits
// beyond the end of the table are ignored.
std::vector<std::string> namesOfBits(std::uint32_t bits, std::span<const char* const> table) {
  std::vector<std::string> names;
  for (const char* name : table) {
    if (bits & 1) names.emplace_back(name);
    bits >>= 1;
  }
  return names;
}

std::string eventName(const FlowRecord& record) {
  const auto withPatterns = [&](const char* name) {
    return fmt::format("{}({})", name, fmt::join(patternNames(record.dwFlowDes), ","));
  };
  switch (static_cast<FlowKind>(record.cbFlowType)) {
    // The same kind of row serves both sides of a discard win, and the sign of the score tells the
    // one who paid from the one who won.
    case FlowKind::DiscardWin: return withPatterns(record.lScore < 0 ? "点炮" : "接炮");
    case FlowKind::DrawnWin: return withPatterns("自摸");
    case FlowKind::KongMoney: return record.dwFlowDes == 1 ? "下雨" : record.dwFlowDes == 2 ? "刮风" : "";
    case FlowKind::KongPassedOn: return "呼叫转移";
    case FlowKind::KongReturned: return "退雨";
    case FlowKind::ReadyCheck: return "查叫";
    case FlowKind::FlowerPig: return "花猪";
    default: return "";
  }
}

}  // namespace

std::vector<std::string> patternNames(std::uint32_t patterns) { return namesOfBits(patterns, HU_TYPE); }

std::string jiangxiPatternText(std::uint32_t patterns) {
  return fmt::format("{}", fmt::join(namesOfBits(patterns, JX_HU_TYPE), ","));
}

int fanOf(std::int64_t multiple) {
  // This is the base-2 logarithm rounded up: 8 gives the bit width of 7, which is 3, and 5 gives
  // that of 4, also 3. Multiples of 1 or less are caught first, as subtracting 1 from 0 or below
  // would turn into a huge unsigned number.
  return multiple > 1 ? static_cast<int>(std::bit_width(static_cast<std::uint64_t>(multiple - 1))) : 0;
}

std::string outcomeText(const ChairResult& result, int chair) {
  // No win on record means the hand was lost or drawn, and 花猪 takes precedence over whether the
  // player was ready.
  if (result.ChiHuRight.empty()) return result.bPlayerHuaZhu ? "花猪" : result.bPlayerTing ? "未胡牌" : "未听牌";
  std::string text;
  // Of several wins only the last is worded. Each name brings its own space, which also parts it
  // from 自摸.
  for (const std::string& name : patternNames(result.ChiHuRight.back().chihuRightData)) text += name + " ";
  return result.wProvideUser == chair ? text + "自摸" : text;
}

std::string breakdownText(const ScoreBreakdown& scores) {
  const auto amount = [](std::int64_t score) {
    return (score >= 0 ? "+" : "") + Utils::numWYExression(static_cast<double>(score));
  };
  return fmt::format("上精{} 下精{} 奖励分{} 胡牌分{}", amount(scores.lJingUpScore), amount(scores.lJingDownScore),
                     amount(scores.lGangScore), amount(scores.lChiHuScore));
}

std::string flowText(const FlowRecord& record) {
  const std::string name = eventName(record);
  // A loser's row gets 被 in front, so 自摸 becomes 被自摸. A discard win is left out because 点炮 already
  // speaks for the loser, and an unnamed event stays empty instead of becoming a lone 被.
  return record.lScore < 0 && static_cast<FlowKind>(record.cbFlowType) != FlowKind::DiscardWin && !name.empty()
             ? "被" + name
             : name;
}

std::string counterpartyText(const std::vector<int>& seats) {
  constexpr BySeat<const char*> kNames{{"自家", "下家", "对家", "上家"}};
  std::vector<const char*> names;
  for (const int seat : seats) {
    if (isSeat(seat)) names.push_back(kNames[seat]);
  }
  // Seats 1 and 3 give 下家，上家. Three valid seats are summed up as 三家, whichever they are.
  return names.size() == 3 ? "三家" : fmt::format("{}", fmt::join(names, "，"));
}

std::string limitText(const FlowRecord& record) {
  // The empty list is handled apart because max needs at least one element. Levels 0, 3 and 1 give
  // 3, which reads as 封顶.
  const int gravest = record.wLogType.empty() ? 0 : std::ranges::max(record.wLogType);
  return gravest >= 4 ? "破产" : gravest >= 2 ? "封顶" : gravest == 1 ? "上限" : "";
}

std::string getLogicScoreString2(std::int64_t score) {
  // Converting before taking the size avoids the overflow that the smallest 64-bit value would
  // cause as an integer.
  const double size = std::abs(static_cast<double>(score));
  const std::string figure = size >= 1e8   ? fmt::format("{:.2f}y", size / 1e8)
                             : size >= 1e4 ? fmt::format("{:.2f}w", size / 1e4)
                                           : fmt::format("{:.0f}", size);
  const char sign = score < 0 ? 'A' : 'a';
  std::string letters{sign};
  // Each character's index in the list, plus 1 for the sign, is its distance from the sign letter.
  // 12345 becomes 1.23w and then acldem, and -12345 becomes ACLDEM. The list must hold every
  // character that the formats above can produce.
  for (const char each : figure) letters += static_cast<char>(sign + 1 + std::string_view("0123456789.wy").find(each));
  return letters;
}

}  // namespace parlour::mj
