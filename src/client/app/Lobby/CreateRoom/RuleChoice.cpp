/*
 * Holds the ticks of one game's rule boxes, from a stored rule string through taps back to a rule
 * string. The constructor makes the boxes from the layout, loads ticks into them and then applies
 * the dependencies between them. A tap goes to choose() or toggle(), and both end in
 * applyDependencies(), which may come back to choose() when a radio option appears or disappears.
 * The box list is filled only during construction, so indices and references into it stay valid
 * from then on.
 */
#include "client/app/Lobby/CreateRoom/RuleChoice.h"

#include <fmt/core.h>

#include <algorithm>

#include "client/extend/stringEx.h"
#include "engine/Checked.h"
#include "engine/Log.h"

namespace parlour {
namespace {

constexpr int kSwapThreeBit = 2;
constexpr int kFourPlayers = 0;  // the only sub-game with a swap

bool inOneGroup(const RuleOption& a, const RuleOption& b) {
  return a.isRadio() && b.isRadio() && a.flag == b.flag && a.pos == b.pos;
}

// The player mode's content counts from 1 and `sub` from 0, so the option with content 1 is chosen
// when sub is 0.
bool isChosen(const RuleOption& option, const GameRuleString& rules) {
  switch (option.flag) {
    case RuleFlag::PlayerMode: return option.content - 1 == rules.sub;
    case RuleFlag::Cap: return option.content == rules.cap;
    case RuleFlag::Hands: return option.content == rules.rounds;
    default: return option.matches(rules.bits);
  }
}

}  // namespace

// "1,0,6,50,8" gives sub 0, bits 6, cap 50 and rounds 8. Numbers after the fifth are ignored.
std::optional<GameRuleString> GameRuleString::parse(std::string_view text) {
  const std::vector<double> numbers = strings::splitToNumber(text, ",");
  if (numbers.size() < 5) return std::nullopt;
  const auto field = [&](int index) { return saturatedCast<int>(numbers[index]); };
  return GameRuleString{field(1), field(2), field(3), field(4)};
}

std::string GameRuleString::withoutRounds() const { return fmt::format("1,{},{},{}", sub, bits, cap); }

std::string GameRuleString::text() const { return fmt::format("{},{}", withoutRounds(), rounds); }

RuleChoice::RuleChoice(const RuleGame& game, const std::vector<RuleOption>& options, std::string_view saved) {
  int line = 0;
  for (const RuleRow& row : game.layout) {
    for (const std::vector<std::string>& names : row.content) {
      for (int column = 0; column < std::ssize(names); ++column) {
        const auto option = std::ranges::find(options, names[column], &RuleOption::name);
        // A name without an option gets no box but still uses up its column, which leaves a gap.
        // The box points into `options`, so that vector must outlive this object and must not be
        // reallocated.
        if (option != options.end()) boxes_.push_back({&*option, line, column});
      }
      ++line;
    }
  }
  if (!load(saved)) {
    if (!saved.empty())
      logWarning("The stored rules \"{}\" of {} are unusable; its defaults are taken", loggable(saved), game.gameName);
    load(game.ruleDefault);
  }
  const auto isPlayerMode = [](const Box& box) { return box.info->flag == RuleFlag::PlayerMode; };
  // A layout without player modes never gets here, and its swap option stays visible as boxes
  // start out.
  if (std::ranges::any_of(boxes_, isPlayerMode)) offerSwap(sub_ == kFourPlayers);
  for (const Box& box : boxes_) {
    // load() sets the ticks alone, so what they show, hide or force is worked out here, box by box
    // in layout order.
    applyDependencies(box);
    if (!box.selected && !box.info->isRadio()) updateRequireTwo(box.info->flag, std::nullopt);
  }
}

bool RuleChoice::load(std::string_view text) {
  const std::optional<GameRuleString> rules = GameRuleString::parse(text);
  if (!rules) return false;
  sub_ = rules->sub;
  // The ticks are overwritten before they are checked. After a failure the constructor's second
  // load() therefore has to set every box again, and does.
  for (Box& box : boxes_) changeChxStatus(box, isChosen(*box.info, *rules) ? Status::Selected : Status::Cleared);
  return std::ranges::all_of(boxes_, [this](const Box& box) {
    const auto chosenOfGroup = [&](const Box& other) { return other.selected && inOneGroup(*box.info, *other.info); };
    // Each radio group needs exactly one tick: none, or two options with equal content, makes the
    // text unusable. Check boxes pass in any state.
    return !box.info->isRadio() || std::ranges::count_if(boxes_, chosenOfGroup) == 1;
  });
}

// `box` is an index into boxes(); at() throws std::out_of_range for one beyond the end.
void RuleChoice::tap(std::size_t box) {
  Box& tapped = boxes_.at(box);
  tapped.info->isRadio() ? choose(tapped) : toggle(tapped);
}

// Clears the group before it ticks the radio, so tapping the option that is already chosen leaves
// it chosen.
void RuleChoice::choose(Box& radio) {
  for (Box& box : boxes_) {
    if (box.selected && inOneGroup(*box.info, *radio.info)) changeChxStatus(box, Status::Cleared);
  }
  changeChxStatus(radio, Status::Selected);
  if (radio.info->flag == RuleFlag::PlayerMode) {
    sub_ = radio.info->content - 1;
    offerSwap(sub_ == kFourPlayers);
  }
  applyDependencies(radio);
}

void RuleChoice::toggle(Box& box) {
  changeChxStatus(box, box.selected ? Status::Cleared : Status::Selected);
  applyDependencies(box);
}

// The hidden option keeps its tick, and its bit is still sent.
void RuleChoice::offerSwap(bool offered) {
  for (Box& box : boxes_) {
    if (box.info->pos == kSwapThreeBit) box.visible = offered;
  }
}

GameRuleString RuleChoice::encode() const {
  GameRuleString rules{.sub = sub_};
  for (const Box& box : boxes_) {
    if (!box.selected) continue;
    // The bits are added, not or-ed: two ticked options that shared a bit would carry into the
    // next one.
    rules.bits += box.info->bits();
    if (box.info->flag == RuleFlag::Cap) rules.cap = box.info->content;
    if (box.info->flag == RuleFlag::Hands) rules.rounds = box.info->content;
  }
  return rules;
}

// Selected and Cleared set the tick and leave the visibility alone. Available shows the box and
// keeps its tick, so a ticked box need not have the status Selected. Withdrawn hides the box and
// also unticks it, which keeps it out of encode().
void RuleChoice::changeChxStatus(Box& box, Status status) {
  box.status = status;
  if (status != Status::Available) box.selected = status == Status::Selected;
  if (status == Status::Available || status == Status::Withdrawn) box.visible = status == Status::Available;
}

// A ticked radio stands for its content and a check box for 1 or 0. An unticked radio does
// nothing, because the ticked one of its group speaks for the flag.
void RuleChoice::applyDependencies(const Box& box) {
  const RuleOption& option = *box.info;
  if (box.selected) {
    updateRely(option.flag, option.isRadio() ? option.content : 1);
    updateRequireOne(option);
  } else if (!option.isRadio()) {
    updateRely(option.flag, 0);
    updateRequireTwo(option.flag, false);
  }
}

void RuleChoice::updateRely(RuleFlag flag, int value) {
  for (Box& box : boxes_) {
    const auto& rely = box.info->rely;
    if (!rely || rely->key != flag) continue;
    // With rely values 8 and 16, choosing 8 keeps the box and choosing 4 withdraws it.
    if (std::ranges::count(rely->value, value) == 0) {
      withdraw(box);
      continue;
    }
    // Must be read before the next line makes the box visible. Without it, a `needSelect` radio
    // that was there all along would take the choice back at every update.
    const bool comesBack = !box.visible;
    changeChxStatus(box, Status::Available);
    if (comesBack && box.info->isRadio() && rely->needSelect) choose(box);
  }
}

void RuleChoice::withdraw(Box& box) {
  // Must be read before the status change, which clears the tick. Only a radio that held its
  // group's choice passes it on, to the option whose content is `replaceContent`; `rely` is set
  // here because updateRely() has checked it.
  const bool handsOver = box.selected && box.info->isRadio();
  changeChxStatus(box, Status::Withdrawn);
  if (!handsOver) return;
  const auto heir = std::ranges::find_if(boxes_, [&](const Box& other) {
    return inOneGroup(*other.info, *box.info) && other.info->content == box.info->rely->replaceContent;
  });
  if (heir != boxes_.end()) choose(*heir);
}

// If A requires B to be ticked, ticking A ticks B here, and unticking B later clears A in
// updateRequireTwo().
void RuleChoice::updateRequireOne(const RuleOption& chosen) {
  if (!chosen.requirement) return;
  for (Box& box : boxes_) {
    if (box.info->flag != chosen.requirement->key) continue;
    changeChxStatus(box, chosen.requirement->value ? Status::Selected : Status::Cleared);
  }
}

void RuleChoice::updateRequireTwo(RuleFlag flag, std::optional<bool> value) {
  for (Box& box : boxes_) {
    const auto& needed = box.info->requirement;
    // An empty `value` differs from both true and false, so it clears every ticked option that has
    // a requirement on this flag.
    if (box.selected && needed && needed->key == flag && needed->value != value) changeChxStatus(box, Status::Cleared);
  }
}

}  // namespace parlour
