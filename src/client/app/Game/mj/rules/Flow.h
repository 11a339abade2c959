#pragma once

// The kinds of row in a Sichuan hand's money flow, by the number that a row carries on the wire.
namespace parlour::mj {

enum class FlowKind {
  DiscardWin = 1,
  DrawnWin,
  KongMoney,     // 下雨 or 刮风, by the row's description
  KongPassedOn,  // 呼叫转移
  KongReturned,  // 退雨
  ReadyCheck,    // 查叫
  FlowerPig,     // 花猪
};

}  // namespace parlour::mj
