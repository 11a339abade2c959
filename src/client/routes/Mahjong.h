#pragma once

// The settlement popups of the mahjong tables. The tables themselves are in TableScenes.h.

#include "client/app/UIManager.h"
#include "client/routes/HandResult.h"

namespace parlour::routes {

struct MJGameEndNodeArgs {
  HandResult hand;
  bool isEnd = false;  // false: the running scores of a hand that goes on
};

class MJGameEndNodeOps : public ViewOps {
 public:
  // Turns the open popup into the result of this hand.
  virtual void showGameEnd(const HandResult& hand) = 0;
};

inline constexpr Route<HandResult> MJGameEndView{"app.Game.mj.MJGameEndView"};
inline constexpr Route<HandResult> JXMJGameEndView{"app.Game.mj.JXMJGameEndView"};
inline constexpr Route<MJGameEndNodeArgs, MJGameEndNodeOps> MJGameEndNode{"app.Game.mj.MJGameEndNode"};

}  // namespace parlour::routes
