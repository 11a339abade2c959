/*
 * Plays the reveal of an upper and then a lower pair of tiles, and the scoring rounds after it, as
 * one chain of timed steps. runShangJingAction() starts the chain, the last action of each step
 * calls the next, and goOn() leads to updateJingScore(), which shows the next queued round or lets
 * complete() open the play. view_.bPlayJingAction is the lock: while it is not Idle, new rounds
 * only join ShowJingData_, and it must be Idle again before another step is chosen. setJingInfo()
 * lays the pairs out without animation, and clear() cuts the chain.
 */
#include "client/app/Game/mj/table/JingDisplay.h"

#include <fmt/core.h>

#include "client/app/Game/mj/MJGameView.h"
#include "client/net/AllGameManager.h"

namespace parlour::mj {
namespace {

// complete() sends this the first time the queue runs dry and kNothingLeft each time after that.
constexpr Command kOpeningShown{200, 4};
constexpr Command kNothingLeft{200, 5};

constexpr float kTileScale = 0.5f;
constexpr Vec2 kHalfApart{22.5, 0};  // from the middle of a pair to its second tile
constexpr Vec2 kFaceDownPlace{2.5, 0};

// Indexed by cbJingType, so the order matters, and kMirrorRound and kSameSongRound must keep
// pointing at entries 3 and 4. showRound() allows for a type without a title.
constexpr const char* kRoundTitles[] = {"BigText_Shang",      "BigText_Xia",          "BigText_HuiTouYiXiao",
                                        "BigText_ZhaoJingZi", "BigText_TongYiShouGe", "BigText_MaiLei"};
constexpr int kMirrorRound = 3;
constexpr int kSameSongRound = 4;
constexpr int kBullyBit = 1;
constexpr int kBreakthroughBit = 2;

Node* firstTile(const Node* panel) { return panel->child("Image_Card1"); }
Node* secondTile(const Node* panel) { return panel->child("Image_Card2"); }

// The middle of the screen, as a panel's tiles see it.
Vec2 centreFor(const Node* panel) { return kDesignSize.center() - panel->position(); }

// The first tile decides for the pair: 0 or kNone there means that the pair is still face down.
bool isTurnedUp(TilePair lower) { return lower[0] != 0 && lower[0] != kNone; }

void place(Node* tile, Vec2 position) {
  // A tile may be caught halfway through a flip or a fade, so its actions stop first, and its
  // scale and opacity are restored along with its place.
  tile->stopAllActions();
  tile->setPosition(position);
  tile->setScale(kTileScale);
  tile->setOpacity(255);
}

Action flip() {
  // Narrows the tile to no width and widens it again, 0.6 seconds in all with the pauses.
  // revealPair() times the second tile by this length.
  return act::sequence(
      {act::delay(0.1), act::scaleTo(0.2, Vec2(0, kTileScale)), act::scaleTo(0.2, kTileScale), act::delay(0.1)});
}

void showCount(Node* card, TileValue tile, int count) {
  showFace(card, tile);
  card->child<Label>("Text_Num")->setText(fmt::format("x{}", count));
}

// In the letters of the marks' font.
std::string marksOf(const JingScore::Holding& holding) {
  // The two bits are independent: a cbJingRight of 3 with a cbJingGuan of 2 gives "bcx2", and 0
  // gives an empty text.
  std::string marks = (holding.cbJingRight & kBullyBit) != 0 ? "b" : "";
  if ((holding.cbJingRight & kBreakthroughBit) != 0) marks += fmt::format("cx{}", holding.cbJingGuan);
  return marks;
}

}  // namespace

JingDisplay::JingDisplay(MJGameView& view)
    : view_(view),
      upperPanel_(view.node->findChild("Panel_ShangJing")),
      lowerPanel_(view.node->findChild("Panel_XiaJing")),
      showJingNode_(view.node->findChild("Panel_ShowJing")),
      word_(view.node->findChild<Sprite>("Image_Y_Icon")) {}

void JingDisplay::setJingTag(std::optional<TilePair> upper, std::optional<TilePair> lower) {
  // The two arguments treat a missing value differently. Without an upper pair the known one
  // stays, while a missing lower pair becomes kNone and is therefore shown face down.
  upper_ = upper.value_or(upper_);
  lower_ = lower.value_or(TilePair{kNone, kNone});
}

void JingDisplay::setJingInfo(TilePair upper, TilePair lower) {
  upper_ = upper;
  showPair(upperPanel_, upper);
  // With this rule the lower pair is neither stored nor shown, just as runXiaJingAction() skips
  // its reveal.
  if (view_.scene.hasRule(rule::kMirror)) return;
  lower_ = lower;
  showPair(lowerPanel_, lower);
  showLowerAsHidden(!isTurnedUp(lower));
}

// The panels are looked up with findChild and may be absent from a table's layout, which counts as
// not shown.
bool JingDisplay::upperShown() const { return upperPanel_ && upperPanel_->visible(); }

bool JingDisplay::lowerShown() const { return lowerPanel_ && lowerPanel_->visible(); }

void JingDisplay::showPair(Node* panel, TilePair pair) {
  panel->setVisible(true);
  showFace(firstTile(panel), pair[0]);
  showFace(secondTile(panel), pair[1]);
  place(firstTile(panel), -kHalfApart);
  place(secondTile(panel), kHalfApart);
}

void JingDisplay::showLowerAsHidden(bool hidden) {
  firstTile(lowerPanel_)->setVisible(!hidden);
  secondTile(lowerPanel_)->setVisible(!hidden);
  Node* back = lowerPanel_->child("Image_Card0");
  back->setVisible(hidden);
  place(back, kFaceDownPlace);
}

void JingDisplay::showWord(std::string_view image) {
  word_->setImage(tableImage(image));
  word_->setVisible(true);
}

void JingDisplay::hideWord() { word_->setVisible(false); }

void JingDisplay::runShangJingAction() {
  // A second call during the reveal would start its timers twice.
  if (view_.bPlayJingAction != JingAction::Idle) return;
  view_.bPlayJingAction = JingAction::Showing;
  upperPanel_->after(1, [this] { showBanner(); });
  upperPanel_->after(2.5, [this] { revealUpper(); });
}

void JingDisplay::showBanner() {
  if (banner_) return;
  banner_ = view_.node->addChild(std::make_unique<Sprite>(tableImage("Bg_hsz")), 11);
  banner_->setPosition({667, 475});
  banner_->add<Sprite>(tableImage("BigText_DingJingZhong"))->setPosition(banner_->size().center());
}

void JingDisplay::revealUpper() {
  if (banner_) banner_->removeFromParent();
  TableScene& scene = view_.scene;
  const bool scoring = scene.hasRule(rule::kMines) && !ShowJingData_.empty();
  // When mines are in play and a round is waiting, the phase is left alone here, and complete()
  // sets it once the rounds have been shown. A hand that is already over never goes back to play.
  if (!scoring && scene.gameStatus != phase::kHandOver) scene.gameStatus = phase::kPlay;
  // A visible pair whose first tile is at its resting place has been laid out already, for example
  // by setJingInfo(), so only the lower pair is still to be revealed.
  if (upperShown() && firstTile(upperPanel_)->position() == -kHalfApart) return runXiaJingAction();
  showWord("BigText_Shang_y");
  revealPair(upperPanel_, upper_, [this] { runXiaJingAction(); });
}

void JingDisplay::runXiaJingAction() {
  view_.bPlayJingAction = JingAction::Showing;
  if (view_.scene.hasRule(rule::kMirror)) return goOn();
  showWord("BigText_Xia_y");
  showLowerAsHidden(!isTurnedUp(lower_));
  if (isTurnedUp(lower_)) {
    revealPair(lowerPanel_, lower_, [this] { goOn(); });
  } else {
    revealFaceDown([this] { goOn(); });
  }
}

// The first tile flips in the middle of the screen, the second appears from behind it, and both fly to their panel.
void JingDisplay::revealPair(Node* panel, TilePair pair, std::function<void()> done) {
  showPair(panel, pair);
  const Vec2 centre = centreFor(panel);
  firstTile(panel)->setPosition(centre);
  secondTile(panel)->setPosition(centre);
  // The fades and the delay add up to 0.6 seconds, the length of flip(). Both tiles then move
  // apart and fly home together, each taking 1.6 seconds in all, so the callback on the first tile
  // finds the second one arrived too.
  secondTile(panel)->runAction(act::sequence({act::fadeOut(0.1), act::delay(0.4), act::fadeIn(0.1),
                                              act::moveTo(0.5, centre + kHalfApart), act::moveTo(0.5, kHalfApart)}));
  firstTile(panel)->runAction(
      act::sequence({flip(), act::moveTo(0.5, centre - kHalfApart), act::call([this] { hideWord(); }),
                     act::moveTo(0.5, -kHalfApart), act::call(std::move(done))}));
}

void JingDisplay::revealFaceDown(std::function<void()> done) {
  lowerPanel_->setVisible(true);
  Node* back = lowerPanel_->child("Image_Card0");
  back->setPosition(centreFor(lowerPanel_));
  back->runAction(act::sequence({flip(), act::delay(0.5), act::call([this] { hideWord(); }),
                                 act::moveTo(0.5, kFaceDownPlace), act::call(std::move(done))}));
}

void JingDisplay::goOn() {
  // The lock has to open first, because updateJingScore() shows a queued round only while the
  // state is Idle.
  view_.bPlayJingAction = JingAction::Idle;
  updateJingScore();
}

void JingDisplay::updateJingScore(std::optional<JingScore> round) {
  if (round) ShowJingData_.push_back(std::move(*round));
  // An empty queue has two meanings: with the upper pair on the table everything has been shown,
  // and without it the opening has yet to start.
  if (ShowJingData_.empty()) return upperShown() ? complete() : runShangJingAction();
  // A round that arrives while another step is running just waits in the queue, and the goOn() at
  // the end of that step comes back for it.
  if (view_.bPlayJingAction == JingAction::Idle) showRound(ShowJingData_.front());
}

void JingDisplay::complete() {
  TableScene& scene = view_.scene;
  // The exchange sets the flag and returns its earlier value, so only the first completion counts
  // as the opening, even if this object has been through several rounds since.
  const bool opening = !std::exchange(scene.bSend200_4, true);
  if (!scene.isReplay) AllGameManager->send(opening ? kOpeningShown : kNothingLeft);
  view_.bPlayJingAction = JingAction::Idle;
  if (scene.gameStatus != phase::kHandOver) {
    scene.gameStatus = phase::kPlay;
    // The turn may have reached the player while the tiles were being shown, so his right to
    // discard is granted here.
    if (view_.curPlayer == kBottom) view_.canOperateCard = true;
    view_.dial.setCurPlayer(scene.wBankerUser ? scene.SwitchViewChairID(*scene.wBankerUser) : kNoSeat,
                            scene.dwOperateTime);
  }
  // Comes last, when the lock is open and the phase and the dial are set, since the replay goes on
  // from that state.
  if (opening && scene.isReplay) scene.gameReplay();
}

void JingDisplay::showRound(const JingScore& round) {
  view_.bPlayJingAction = JingAction::Showing;
  showJingNode_->setVisible(true);
  // The panels are reused from round to round, so every seat is reset. A seat that gets nothing
  // this time would otherwise keep its old tiles or score.
  for (const int seat : kSeats) {
    showJingNode_->child(fmt::format("player{}", seat))->setVisible(false);
    auto* info = showJingNode_->child<Label>(fmt::format("Text_Info_{}", seat));
    info->setText("");
    info->setVisible(false);
  }
  const char* title = valueAt(kRoundTitles, round.cbJingType);
  // These two types show their title as the large word instead of the panel's title images. Both
  // have an entry in kRoundTitles, so title is not null where the word is formatted.
  const bool asWord = round.cbJingType == kMirrorRound || round.cbJingType == kSameSongRound;
  showJingNode_->child<Sprite>("Image_Icon")->setImage(title ? tableImage(title) : "");
  showTitle(title && !asWord);
  hideWord();
  if (asWord) showWord(fmt::format("{}_y", title));

  // The round is copied into the callbacks, because the argument refers to the front of the queue,
  // which may be gone before they run.
  const auto showAll = [this, round] {
    for (int chair = 0; chair < view_.scene.playerCount(); ++chair) showHolding(round, chair);
  };
  if (round.cbJingType == kMirrorRound) {
    // The chair named by the first holding shows its tiles alone for half a second before all
    // chairs do, itself included.
    showHolding(round, valueAt(round.sMuilet, 0).wFirstChair);
    showJingNode_->after(0.5, showAll);
  } else {
    showAll();
  }
  showJingNode_->after(2, [this] { hideWord(); });
  showJingNode_->after(2.5, [this, round] { payRound(round); });
  // The steps follow one clock: the word goes at 2 seconds, the scores replace the tiles at 2.5,
  // and at 6 the round leaves the queue. It stays at the front until then, so it must be removed
  // before goOn() looks for the next one.
  showJingNode_->after(6, [this] {
    showJingNode_->setVisible(false);
    if (!ShowJingData_.empty()) ShowJingData_.pop_front();
    goOn();
  });
}

void JingDisplay::showTitle(bool shown) {
  for (const char* name : {"Image_Icon", "Image_bg_0", "Image_206"}) showJingNode_->child(name)->setVisible(shown);
}

// A chair's panel shows the wild tiles that it holds, and is half as wide for one kind.
void JingDisplay::showHolding(const JingScore& round, int chair) {
  const MJPlayerNode* player = view_.scene.playerAt(chair);
  const auto* holding = elementAt(round.sMuilet, chair);
  if (!player || !player->node->visible() || !holding) return;
  // In a mirror round all chairs are shown the tiles of the first holding, each with its own
  // counts. The list cannot be empty here, since this chair's holding was found in it.
  const Tiles& tiles = (round.cbJingType == kMirrorRound ? round.sMuilet.front() : *holding).cbJingCards;
  Node* panel = showJingNode_->child(fmt::format("player{}", player->lPos));
  int kinds = 0;
  for (int index = 0; index < 2; ++index) {
    const int count = valueAt(holding->cbJingCardCount, index);
    // Kinds that are not held leave no gap: counts of 0 and 2 put the second tile on Card1, and
    // the panel becomes 160 wide instead of 320.
    if (count > 0) showCount(panel->child(fmt::format("Card{}", ++kinds)), valueAt(tiles, index), count);
  }
  panel->setVisible(kinds > 0);
  if (kinds == 0) return;
  panel->child("Card2")->setVisible(kinds == 2);
  panel->setSize({160 * kinds, 150});
  panel->child("Image_Bg")->setSize({147.5 * kinds, 135});
  panel->child("Image_Bg")->setX(panel->width() / 2);
}

void JingDisplay::payRound(const JingScore& round) {
  showTitle(false);
  for (int chair = 0; chair < view_.scene.playerCount(); ++chair) {
    MJPlayerNode* player = view_.scene.playerAt(chair);
    if (!player) continue;
    const JingScore::Holding holding = valueAt(round.sMuilet, chair);
    showJingNode_->child(fmt::format("player{}", player->lPos))->setVisible(false);
    auto* info = showJingNode_->child<Label>(fmt::format("Text_Info_{}", player->lPos));
    info->setText(marksOf(holding));
    // Shown even when there are no marks, in which case the text is empty.
    info->setVisible(true);
    player->updateScore(holding.wAllJingScrore);
  }
}

void JingDisplay::putTilesAtRest() {
  // Moves nothing while a reveal or a round is running or waiting, because these steps place the
  // tiles themselves.
  if (!upperPanel_ || view_.bPlayJingAction != JingAction::Idle || !ShowJingData_.empty()) return;
  for (const Node* panel : {upperPanel_, lowerPanel_}) {
    // A reveal that is still under way has yet to pass the sequence on.
    if (firstTile(panel)->hasActions()) continue;
    place(firstTile(panel), -kHalfApart);
    place(secondTile(panel), kHalfApart);
  }
  place(view_.node->child("Panel_Ge/Image_Card"), {});
}

// Whatever was being shown belongs to a table that is gone, and must not answer the server for the next one.
void JingDisplay::clear() {
  if (!upperPanel_) return;
  upper_ = lower_ = {};
  ShowJingData_.clear();
  for (Node* panel : {upperPanel_, lowerPanel_, showJingNode_}) {
    panel->setVisible(false);
    panel->stopAllActions();
    // The tiles run their own actions, and the callbacks that continue the chain hang on them, so
    // stopping the panels alone would let a reveal go on.
    for (Node* child : panel->children()) child->stopAllActions();
  }
  if (banner_) banner_->removeFromParent();
  hideWord();
  // Only the state set by this display is taken back, and any other value of the shared field is
  // left as it is.
  if (view_.bPlayJingAction == JingAction::Showing) view_.bPlayJingAction = JingAction::Idle;
}

}  // namespace parlour::mj
