/*
 * Tints nodes, follows touches on them, and shakes, flies and times them with actions. Most
 * flights go through one helper that makes the flier a child of the target, so their paths are in
 * the target's own coordinates, and that ends each with hiding, the callback and removal. The
 * flight functions differ in the flier they pass, a given node or a clone of the source, and in
 * the steps before that ending.
 */
#include "client/app/help/NodeEffects.h"

#include <utility>
#include <vector>

#include "client/extend/ui.h"
#include "engine/Stage.h"

namespace parlour::Utils {
namespace {

constexpr double kFlightSeconds = 0.9;
constexpr double kSettleSeconds = 0.07;

int between(int low, int high) { return stage().random().between(low, high); }

Action randomHop() {
  const Vec2 offset{between(-80, 80), between(20, 60)};
  return act::jumpBy(0.4, offset, static_cast<float>(between(20, 60)), 1);
}

// An empty callback becomes a delay of no length, so a sequence can take this step without a
// check.
Action report(Done done) { return done ? act::call(std::move(done)) : act::delay(0); }

// Puts the flier into the target, over the source's centre, and lets it take these steps.
void fly(std::unique_ptr<Node> flier, const Node& source, Node& target, std::vector<Action> steps, Done done) {
  // The source may sit under another parent, so its centre goes through world coordinates into the
  // target's space.
  flier->setPosition(target.toLocal(source.worldBounds().center()));
  // Hiding comes before the callback so that the flier no longer covers what the callback changes.
  // Removal must stay last, as it takes away the node that runs the sequence.
  steps.insert(steps.end(), {act::hide(), report(std::move(done)), act::removeSelf()});
  target.addChild(std::move(flier))->runAction(act::sequence(std::move(steps)));
}

Action flightInto(const Node& target, double seconds = kFlightSeconds) {
  return act::moveTo(seconds, target.size().center());
}

void setLandingOpacity(Node& target, int opacity) {
  target.setOpacity(opacity);
  // The picture needs its own opacity, since moveDingQueEffect turns off the target's cascade
  // while the flier is in the air.
  if (Node* picture = target.findDescendant("Image_8")) picture->setOpacity(opacity);
}

}  // namespace

void setImageViewGray(Node* image) {
  if (image) image->setGrey(true);
}

void setImageViewNormal(Node* image) {
  if (image) image->setGrey(false);
}

void setSenderColor(Node* node, Color color) {
  node->setColor(color);
  for (Node* child : node->children()) setSenderColor(child, color);
}

bool isContainsPoint(Vec2 center, Size size, Vec2 point) {
  // A size of 100 by 40 around (50, 50) gives a rectangle from (0, 30) to (100, 70).
  const Vec2 corner = center - size.center();
  return Rect{corner.x, corner.y, size.width, size.height}.contains(point);
}

void addTouchEventToNode(Node* node, std::function<void(TouchPhase, bool)> callback, TouchOptions options) {
  // The resting scale is read once, when the listener is set, and not at each touch.
  const auto follow = [=, resting = node->scale()](TouchPhase phase) {
    return [=](const Touch& touch) {
      const bool inside = node->containsWorldPoint(touch.position);
      const bool held = phase == TouchPhase::Began || phase == TouchPhase::Moved;
      // Scaling starts from the resting value each time, so repeated moves do not add up.
      if (options.swell) node->setScale(held ? resting * 1.05f : resting);
      callback(phase, inside);
    };
  };
  const auto began = [node, begin = follow(TouchPhase::Began)](const Touch& touch) {
    // Only a touch that begins on a shown node is claimed. Later phases are reported wherever the
    // finger is, with `inside` false once it has left.
    const bool claimed = node->shown() && node->containsWorldPoint(touch.position);
    if (claimed) begin(touch);
    return claimed;
  };
  node->setTouchListener(
      {began, follow(TouchPhase::Moved), follow(TouchPhase::Ended), follow(TouchPhase::Cancelled), options.swallow});
}

void addShakeAction(Node* node) {
  const auto jolt = [](int x, int y) { return act::moveBy(0.067, {x, y}); };
  node->stopAllActions();
  // The jolts add up to zero on both axes (-2 + 3 - 4 + 3 and 1 - 1), so the node does not drift
  // from round to round.
  node->runAction(act::forever(act::sequence({jolt(-2, 0), jolt(3, 1), jolt(-4, -1), jolt(3, 0), act::delay(2)})));
}

void createScreenMoveEffect(Node* node, Vec2 target, Done done) {
  // Both control points lie within 170 of the start on each axis, and are taken before the hop
  // moves the node.
  const auto nearStart = [node] { return node->position() + Vec2{between(-170, 170), between(-170, 170)}; };
  const Vec2 first = nearStart();
  const Vec2 second = nearStart();
  node->runAction(
      act::sequence({randomHop(), act::bezierTo(kFlightSeconds, first, second, target), report(std::move(done))}));
}

void moveNodeDirectEffect(std::unique_ptr<Node> node, const Node* source, Node* target, Done done) {
  fly(std::move(node), *source, *target, {flightInto(*target)}, std::move(done));
}

void moveNodeEffect(std::unique_ptr<Node> node, const Node* source, Node* target, Done done) {
  fly(std::move(node), *source, *target, {randomHop(), flightInto(*target)}, std::move(done));
}

void moveDingQueEffect(const Node* source, Node* target, Done done) {
  target->setCascadeOpacity(false);  // or the flier would vanish with it
  setLandingOpacity(*target, 0);
  // This runs as a step of the flier, after it has landed and before it is hidden, so the target
  // appears without a gap.
  const Action reveal = act::call([target] {
    setLandingOpacity(*target, 255);
    target->setCascadeOpacity(true);
  });
  fly(source->clone(), *source, *target, {flightInto(*target), reveal}, std::move(done));
}

void moveItemDirectEffect(const Node* source, Node* target, Done done) {
  // A source 80 wide and a target 60 wide give 0.75; a source without width would mean a division
  // by zero and keeps 1.
  const float scale = source->width() > 0 ? target->width() / source->width() : 1;
  fly(source->clone(), *source, *target, {flightInto(*target, 0.05), act::scaleTo(kSettleSeconds, scale)},
      std::move(done));
}

void moveItemEffect(const Node* source, Node* target, Done done) {
  fly(source->clone(), *source, *target,
      {act::jumpBy(0.1, {40, 20}, 20, 1), flightInto(*target), act::scaleTo(kSettleSeconds, 0.8f)}, std::move(done));
}

void schedule(Node* node, double interval, std::function<void(double)> callback, int times) {
  // The count is shared because the callback must find it again at each tick. The seconds are
  // ticks times interval, not measured: the third tick at 0.2 reports 0.6.
  const auto ticks = std::make_shared<int>(0);
  const Action tick = act::sequence({act::delay(interval), act::call([=] { callback(++*ticks * interval); })});
  node->runAction(times > 0 ? act::repeat(tick, times) : act::forever(tick));
}

void tipAction(Label* label, const std::string& text) {
  const auto dots = std::make_shared<std::size_t>(0);
  // The first tick comes after 0.2 seconds, and until then the label keeps its old text.
  schedule(label, 0.2, [=](double) { label->setText(text + std::string((*dots)++ % 3 + 1, '.')); });
}

void prompt(std::string_view text) {
  Sprite* board = stage().topNode()->add<Sprite>("banner/board_fuzi.png");
  board->setPosition(stage().center());
  // The text is a child of the board, so its centre is that of the board's own size, and it leaves
  // with the board.
  board->addChild(ui::newText(std::string(text)))->setPosition(board->size().center());
  board->runAction(act::sequence({act::delay(2), act::fadeOut(0.3), act::removeSelf()}));
}

}  // namespace parlour::Utils
