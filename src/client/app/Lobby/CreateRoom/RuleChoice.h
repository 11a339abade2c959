#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/app/Common/CreateConfig.h"

namespace parlour {

// The rules of a room as they are stored and sent: "1,sub,bits,cap,rounds".
struct GameRuleString {
  int sub = 0;
  int bits = 0;
  int cap = 0;
  int rounds = 0;

  // Nothing for fewer than five numbers. The first one means nothing.
  static std::optional<GameRuleString> parse(std::string_view text);
  std::string withoutRounds() const;
  std::string text() const;
};

// What is ticked on one tab of the creation popup, and how one tick affects the others.
class RuleChoice {
 public:
  enum class Status { Cleared, Selected, Available, Withdrawn };

  struct Box {
    const RuleOption* info;
    int line, column;  // from 0
    Status status = Status::Cleared;
    bool selected = false;
    bool visible = true;
  };

  // Starts from `saved`, unless that is unreadable or does not choose one option of each radio group.
  RuleChoice(const RuleGame& game, const std::vector<RuleOption>& options, std::string_view saved);

  const std::vector<Box>& boxes() const { return boxes_; }
  void tap(std::size_t box);
  GameRuleString encode() const;

 private:
  bool load(std::string_view text);
  void choose(Box& radio);
  void toggle(Box& box);
  void offerSwap(bool offered);
  static void changeChxStatus(Box& box, Status status);

  void applyDependencies(const Box& box);
  void updateRely(RuleFlag flag, int value);
  void withdraw(Box& box);
  void updateRequireOne(const RuleOption& chosen);
  // Clears what requires group `flag` to be other than `value`; without one, all that requires anything of it.
  void updateRequireTwo(RuleFlag flag, std::optional<bool> value);

  std::vector<Box> boxes_;
  int sub_ = 0;
};

}  // namespace parlour
