#pragma once

#include "client/app/Game/mj/Records.h"
#include "engine/Engine.h"

namespace parlour::mj {

class MJGameView;

enum class Effect {
  Pong = 1,
  Kong = 2,  // any kong in Jiangxi
  Win = 3,
  SelfDrawn = 4,
  Chow = 5,
  Rain = 7,  // a concealed kong, or the kong of a discard
  Wind = 8,  // a kong added to a pong
  LaterWin = 9,
  CallTransfer = 10,
};

// The lettering that bursts out at a seat for a claim or a win, and the badge that stays with a winner.
class TableEffects {
 public:
  explicit TableEffects(MJGameView& view);

  void playAnimation(int seat, Effect effect);
  void showHuIcon(int seat, Effect win);
  void clear();

 private:
  void finish(int seat, Effect effect);

  MJGameView& view_;
  BySeat<Sprite*> huNode_;
};

}  // namespace parlour::mj
