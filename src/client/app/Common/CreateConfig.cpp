#include "client/app/Common/CreateConfig.h"

#include "client/model/GlobalUserItem.h"

namespace parlour {
namespace {

using enum RuleFlag;
using enum RuleOption::Mode;

std::vector<std::string> tabLabels(const std::string& resting, const std::string& current) {
  return {"lobby/createroom/" + resting + ".png", "lobby/createroom/" + current + ".png"};
}

RuleRow handsRow() { return {"局数", {{"4局", "8局", "16局"}}}; }

// clang-format off
std::vector<RuleOption> landOptions() {
  return {
      {"8倍", Cap, Radio, 8},
      {"32倍", Cap, Radio, 32},
      {"64倍", Cap, Radio, 64},
      {"不封顶", Cap, Radio, 0},
      {"4局", Hands, Radio, 4},
      {"8局", Hands, Radio, 8},
      {"16局", Hands, Radio, 16},
      {"不洗牌", Bit, Toggle, 1, 1},
      {"加倍", Bit, Toggle, 1, 2},
      {"记牌器", Bit, Toggle, 1, 4},
      {"明牌", Bit, Toggle, 1, 8},
      {"明牌开始", OpenCards, Radio, 16},
      {"发牌明牌", OpenCards, Radio, 32},
      {"地主明牌", OpenCards, Radio, 64},
  };
}

std::vector<RuleOption> sichuanOptions() {
  return {
      {"四人三房", PlayerMode, Radio, 1},
      {"三人两房", PlayerMode, Radio, 3},
      {"两人两房", PlayerMode, Radio, 5},
      {"2番", Cap, Radio, 4},
      {"3番", Cap, Radio, 8},
      {"4番", Cap, Radio, 16},
      {"不封顶", Cap, Radio, 0},
      {"4局", Hands, Radio, 4},
      {"8局", Hands, Radio, 8},
      {"16局", Hands, Radio, 16},
      {"带幺九、将对", Bit, Toggle, 1, 1},
      {"换三张", Bit, Toggle, 1, 2},
      {"门清中张", Bit, Toggle, 1, 4},
      {"海底捞月", Bit, Toggle, 1, 8},
      {"呼叫转根", Bit, Toggle, 1, 16},
      {"天地胡", Bit, Toggle, 1, 32},
      {"过手杠", Bit, Toggle, 1, 64},
      {"自摸加底", Bit, Radio, 0, 128},
      {"自摸加番", Bit, Radio, 1, 128},
      {"点杠花(自摸)", Bit, Radio, 0, 256},
      {"点杠花(点炮)", Bit, Radio, 1, 256},
      {"呼叫转移", Bit, Toggle, 1, 512},
      {"金钩钓", Bit, Toggle, 1, 1024},
      {"大小雨", Bit, Toggle, 1, 2048},
      {"及时雨", Bit, Toggle, 1, 4096},
  };
}

std::vector<RuleOption> jiangxiOptions() {
  return {
      {"2人", Players, Radio, 4096},
      {"3人", Players, Radio, 8192},
      {"4人", Players, Radio, 16384},
      {"4局", Hands, Radio, 4},
      {"8局", Hands, Radio, 8},
      {"16局", Hands, Radio, 16},
      {"点炮一家付", Payment, Radio, 1},
      {"点炮三家付", Payment, Radio, 2},
      {"无平胡", NoPlainWin, Toggle, 64},
      {"不爬", Climbing, Radio, 512},
      {"快下", Climbing, Radio, 1024},
      {"慢下", Climbing, Radio, 2048},
      {"上下翻精", Wilds, Radio, 4},
      {"照镜子", Wilds, Radio, 128},
      {"埋雷", Wilds, Radio, 8},
      {"同一首歌", Wilds, Radio, 256},
      {"霸王加十", Overlord, Toggle, 32768},
  };
}

std::vector<RuleGame> landGames() {
  const auto layout = [](const std::vector<std::string>& caps) -> std::vector<RuleRow> {
    return {handsRow(), {"封顶", {caps}, "(不包含叫分)"}, {"玩法", {{"明牌", "不洗牌", "加倍", "记牌器"}}}};
  };
  return {
      {CreateConfig::DDZ, GameKindID::DDZ, "经典斗地主", tabLabels("ddz_jdddz_2", "ddz_jdddz_1"), "1,0,0,32,4",
       layout({"8倍", "32倍", "64倍", "不封顶"})},
      {CreateConfig::HLDDZ, GameKindID::HLDDZ, "欢乐斗地主", tabLabels("ddz_hlddz_2", "ddz_hlddz_1"), "2,0,23,32,4",
       layout({"8倍", "32倍", "64倍"})},
  };
}

std::vector<RuleGame> mahjongGames() {
  const RuleRow caps{"结算", {{"2番", "3番", "4番", "不封顶"}}};
  const RuleRow play{"玩法", {{"自摸加底", "自摸加番", "点杠花(点炮)", "点杠花(自摸)"},
                             {"天地胡", "门清中张", "呼叫转移", "带幺九、将对"},
                             {"海底捞月", "换三张"}}};
  return {
      {CreateConfig::JXMJ, GameKindID::JXMJ, "江西麻将", tabLabels("yeqianwenzi_jiangxi2", "yeqianwenzi_jiangxi"),
       "7,0,37381,16,8",
       {{"人数", {{"4人", "3人", "2人"}}},
        handsRow(),
        {"结算", {{"点炮一家付", "点炮三家付", "无平胡"}}},
        {"爬楼", {{"不爬", "快下", "慢下"}}},
        {"玩法", {{"上下翻精", "照镜子", "埋雷", "同一首歌"}, {"霸王加十"}}}}},
      {CreateConfig::XZDD, GameKindID::MJ, "四川血战", tabLabels("yeqianwenzi_xuezhan2", "yeqianwenzi_xuezhan"),
       "1,0,552,16,8", {{"人数", {{"四人三房", "三人两房", "两人两房"}}}, handsRow(), caps, play}},
      {CreateConfig::SCXL, GameKindID::XLCH, "四川血流", tabLabels("yeqianwenzi_xueliu2", "yeqianwenzi_xueliu"),
       "6,0,552,16,8", {handsRow(), caps, play}},
  };
}
// clang-format on

}  // namespace

bool RuleOption::matches(std::int64_t rule) const {
  if (flag == Bit) return ((rule & pos) != 0) == (content != 0);
  return (rule & content) != 0;
}

std::vector<std::string> CreateConfig::getRule(std::int64_t bits) const {
  std::vector<std::string> names;
  for (const RuleOption& option : optionsOf(GlobalUserItem->dwGameID)) {
    if (option.isRuleBit() && option.matches(bits)) names.push_back(option.name);
  }
  return names;
}

std::string CreateConfig::fanName(std::int64_t cap) const {
  const auto named = fan.find(cap);
  return named == fan.end() ? "" : named->second;
}

const std::vector<RuleOption>& CreateConfig::optionsOf(GameKindID game) const {
  return game == GameKindID::JXMJ ? item.back() : item.front();
}

const CreateConfig& CreateConfig200() {
  static const CreateConfig kTable{.spaceX = 160,
                                   .ColorSelected = {37, 148, 2},
                                   .ColorNormal = {52, 52, 52},
                                   .fan = {{8, "8倍"}, {32, "32倍"}, {64, "64倍"}, {0, "不封顶"}},
                                   .item = {landOptions()},
                                   .gameList = landGames()};
  return kTable;
}

const CreateConfig& CreateConfig201() {
  static const CreateConfig kTable{.spaceX = 170,
                                   .ColorSelected = {197, 120, 53},
                                   .ColorNormal = {151, 151, 151},
                                   .fan = {{4, "2番"}, {8, "3番"}, {16, "4番"}, {32, "5番"}, {0, "不封顶"}},
                                   .item = {sichuanOptions(), jiangxiOptions()},
                                   .gameList = mahjongGames()};
  return kTable;
}

const CreateConfig& createConfigOf(GameKindID kind) {
  return UserRecord::isLandGame(kind) ? CreateConfig200() : CreateConfig201();
}

}  // namespace parlour
