/*
 * Bursts the lettering of a claim or win at a seat, then leaves a badge there if the effect has
 * one. playAnimation picks the art, adds a passing armature to the view and, 1.2 seconds later,
 * removes it and hands over to finish. For a plain win it also raises flags on the view, of which
 * finish lowers bPlayJingAction before it moves the wild tile display on. The badge sprites are
 * made once in the constructor and afterwards just change picture and visibility.
 */
#include "client/app/Game/mj/table/TableEffects.h"

#include <fmt/core.h>

#include <algorithm>

#include "client/app/Game/mj/MJGameView.h"

namespace parlour::mj {
namespace {

struct EffectArt {
  Effect effect;
  const char* armature;
  const char* movement;
  const char* badge = nullptr;
};
// Needs a row for every Effect, because artOf dereferences what it finds without a check. A row
// without a badge keeps nullptr, which showHuIcon takes as nothing to show.
constexpr EffectArt kArt[] = {
    {Effect::Pong, "maj_peng", "chuxian_gang"},
    {Effect::Kong, "maj_gang", "chuxian_gang"},
    {Effect::Win, "maj_hu", "chuxian_gang", "Tips_Hu"},
    {Effect::SelfDrawn, "maj_zimo", "chuxian_zimo", "Tips_zimo"},
    {Effect::Chow, "maj_chi", "chuxian_gang"},
    {Effect::Rain, "maj_xiayu", "Animation1"},
    {Effect::Wind, "maj_guaf", "Animation1"},
    {Effect::LaterWin, "maj_yipaodx", "chuxian_gang", "Tips_yipaoduoxiang"},
    {Effect::CallTransfer, "maj_hujiaozy", "chuxian_gang", "Tips_hujiaozhuanyi"},
};
constexpr BySeat<Vec2> kEffectPlaces{{Vec2{667, 220}, {1034, 430}, {667, 580}, {300, 430}}};
// Those of the side seats stand inside them, clear of the players' heads.
constexpr BySeat<Vec2> kBadgePlaces{{Vec2{667, 100}, {1104, 475}, {667, 700}, {230, 475}}};
constexpr double kEffectSeconds = 1.2;
constexpr int kEffectOrder = 11;
constexpr int kBadgeOrder = 10;

const EffectArt& artOf(Effect effect) { return *std::ranges::find(kArt, effect, &EffectArt::effect); }

bool isPlainWin(Effect effect) { return effect == Effect::Win || effect == Effect::SelfDrawn; }

}  // namespace

TableEffects::TableEffects(MJGameView& view) : view_(view) {
  for (const int seat : kSeats) {
    Sprite* badge = view.node->child("Panel_Card")->addChild(std::make_unique<Sprite>(), kBadgeOrder);
    badge->setName(fmt::format("huNode_{}", seat));
    badge->setPosition(kBadgePlaces[seat]);
    badge->setScale(0.6f);
    huNode_[seat] = badge;
  }
}

void TableEffects::playAnimation(int seat, Effect effect) {
  if (!isSeat(seat)) return;
  // Swapped before the art is looked up and before the callback captures the effect, so finish
  // sees Kong as well.
  if (view_.scene.isJiangxi() && (effect == Effect::Rain || effect == Effect::Wind)) effect = Effect::Kong;
  const EffectArt& art = artOf(effect);
  const std::string file = fmt::format("game/mj/animation/{}.armature", art.armature);
  Armature* figure = view_.node->addChild(std::make_unique<Armature>(file), kEffectOrder);
  figure->setName(art.armature);
  figure->setPosition(kEffectPlaces[seat]);
  figure->setScale(0.8f);
  figure->play(art.movement, false);
  // LaterWin is not a plain win: it gets its badge but leaves both flags alone.
  if (isPlainWin(effect)) {
    view_.bPlayJingAction = JingAction::StartOrWin;
    view_.bChiHu = true;
  }
  figure->after(kEffectSeconds, [this, figure, seat, effect] {
    figure->removeFromParent();
    finish(seat, effect);
  });
}

void TableEffects::finish(int seat, Effect effect) {
  showHuIcon(seat, effect);
  // Only a win holds the table up, so only a win releases it: a meld must not cut into a display of wild tiles.
  if (!isPlainWin(effect)) return;
  // bChiHu stays raised here; just the action goes back to Idle.
  view_.bPlayJingAction = JingAction::Idle;
  if (!view_.scene.isJiangxi()) return;
  if (view_.scene.hasRule(rule::kMines)) {
    view_.jing.runXiaJingAction();
  } else {
    view_.jing.updateJingScore();
  }
}

void TableEffects::showHuIcon(int seat, Effect win) {
  const char* badge = artOf(win).badge;
  // A pong, for instance, reaches this through finish and stops at the missing badge.
  if (!badge || !isSeat(seat) || !view_.scene.bShowHuTip || view_.scene.isBloodFlow()) return;
  huNode_[seat]->setImage(tableImage(badge));
  huNode_[seat]->setVisible(true);
}

void TableEffects::clear() {
  for (Sprite* badge : huNode_) badge->setVisible(false);
}

}  // namespace parlour::mj
