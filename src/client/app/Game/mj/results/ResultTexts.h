#pragma once

#include <string>
#include <vector>

#include "client/app/Game/mj/HandEnd.h"

// The wording of the result popups.
namespace parlour::mj {

// The names of the Sichuan patterns whose bits are set, lowest bit first.
std::vector<std::string> patternNames(std::uint32_t patterns);
// The same for a Jiangxi win, joined by commas.
std::string jiangxiPatternText(std::uint32_t patterns);
// The doublings that reach a multiple.
int fanOf(std::int64_t multiple);
// How a Sichuan hand ended for the player in this chair.
std::string outcomeText(const ChairResult& result, int chair);
// What a Jiangxi score is made of.
std::string breakdownText(const ScoreBreakdown& scores);

// What happened, from the side of the player whose record it is. "" for an event that has no name.
std::string flowText(const FlowRecord& record);
std::string counterpartyText(const std::vector<int>& seats);
// The gravest limit that the payment has met at any chair.
std::string limitText(const FlowRecord& record);

// A score in the letters of the score font: the sign, the ten digits, the point, 万 and 亿 are a to n for a gain, and
// A to N for a loss.
std::string getLogicScoreString2(std::int64_t score);

}  // namespace parlour::mj
