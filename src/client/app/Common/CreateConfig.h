#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/global.h"
#include "engine/Geometry.h"

namespace parlour {

// The group of an option, which says what its `content` means.
enum class RuleFlag {
  PlayerMode = 1,  // the sub-game + 1
  Cap = 2,         // a key of `fan`
  Hands = 3,
  OpenCards = 4,  // a rule bit; never offered
  Bit = 10,       // 1: the bit `pos` is set, 0: it is clear
  // The Jiangxi groups, whose content is the rule bit itself.
  Players = 11,
  Payment = 12,
  Climbing = 13,
  Wilds = 14,
  Overlord = 15,
  NoPlainWin = 16,
};

// One house rule that can be ticked.
struct RuleOption {
  enum class Mode { Radio = 1, Toggle };

  // The option is offered only while the choice in group `key` is one of `value`; a toggle's choices are 1 and 0.
  struct Rely {
    RuleFlag key;
    std::vector<int> value;
    std::optional<int> replaceContent = {};  // of the radio that takes over when this one is withdrawn
    bool needSelect = false;                 // a radio that comes back is selected
  };
  // While the option is chosen, all of group `key` are selected, or all cleared.
  struct Requirement {
    RuleFlag key;
    bool value;
  };

  std::string name;
  RuleFlag flag;
  Mode mode;
  int content;
  int pos = 0;
  std::optional<Rely> rely = {};
  std::optional<Requirement> requirement = {};

  bool isRadio() const { return mode == Mode::Radio; }
  bool isRuleBit() const { return flag >= RuleFlag::Bit; }
  // What the option adds to the rule bits when it is chosen, and whether such bits name it.
  int bits() const { return flag == RuleFlag::Bit ? pos * content : isRuleBit() ? content : 0; }
  bool matches(std::int64_t rule) const;
};

struct RuleRow {
  std::string title;
  std::vector<std::vector<std::string>> content;  // lines of option names
  std::string sub_title = {};
};

// One game of a rule table: a tab of the creation popup.
struct RuleGame {
  int gameType;
  GameKindID kind;
  std::string gameName;
  std::vector<std::string> res;  // the tab's label when it is not current, and when it is
  std::string ruleDefault;
  std::vector<RuleRow> layout;
};

// The house rules of a family of games: what the creation popup offers, and the names by which the tables show the
// rules of a room.
struct CreateConfig {
  // Game types are local to their table; they are no game kinds.
  enum LandType { DDZ = 1, HLDDZ };
  enum MahjongType { XZDD = 1, XLCH, SRLF, DDH, LRLF, SCXL, JXMJ };

  // The names of the options that rule bits stand for, in the game that the user has entered.
  std::vector<std::string> getRule(std::int64_t bits) const;
  // "" for a cap without a name.
  std::string fanName(std::int64_t cap) const;
  const std::vector<RuleOption>& optionsOf(GameKindID game) const;

  float spaceX;
  Color ColorSelected, ColorNormal;
  std::map<std::int64_t, std::string> fan;
  std::vector<std::vector<RuleOption>> item;  // the main list and, for mahjong, the Jiangxi list
  std::vector<RuleGame> gameList;             // from the top tab down
};

const CreateConfig& CreateConfig200();  // Dou Di Zhu
const CreateConfig& CreateConfig201();  // mahjong
const CreateConfig& createConfigOf(GameKindID kind);

}  // namespace parlour
