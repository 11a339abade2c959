/*
 * Taps and drags at random, or taps towards an exit. Both ways gather the controls that a finger
 * could reach and mostly aim at the middle of one, otherwise at any point of the screen. A poke
 * may leave the finger down, and whichever call comes next ends that touch before it begins its
 * own.
 */
#include "soak/Monkey.h"

#include <algorithm>
#include <cctype>

#include "engine/Stage.h"
#include "engine/widgets/TextField.h"
#include "support/Screen.h"

namespace parlour::test {
namespace {

const char* const kTyped[] = {"1234", "13800138000", "青禾", " ", "-1", "99999999999999999999999", "'\"&=%{}"};
// These must be in lower case, because names are lowered before the search. A word may stand
// anywhere in the name, so "Button_Close" matches.
const char* const kWaysOut[] = {"close", "back",  "exit",    "leave", "return", "yes", "ok",
                                "agree", "login", "dismiss", "more",  "set",    "out", "tuoguan"};

// The controls in sight whose middle no other control covers.
std::vector<Node*> freeControls() {
  std::vector<Node*> free;
  std::vector<const Widget*> inFront;
  for (Node* node : screen::find([](const Node& one) { return dynamic_cast<const Widget*>(&one); })) {
    const auto* widget = static_cast<const Widget*>(node);
    if (!widget->touchEnabled() || !screen::inSight(*node)) continue;
    const Vec2 middle = screen::areaInSight(*node).center();
    const auto covers = [&](const Widget* other) { return other->swallowsTouchAt(middle); };
    if (std::ranges::none_of(inFront, covers)) free.push_back(node);
    inFront.push_back(widget);
    // A control as large as the screen that takes the touch at its own middle hides what lies
    // behind it, so the search, which relies on the front controls coming first, can stop.
    if (widget->width() >= stage().size().width && widget->height() >= stage().size().height && covers(widget)) break;
  }
  return free;
}

bool promisesAWayOut(const Node* node) {
  std::string name = node->name();
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return std::ranges::any_of(kWaysOut, [&](const char* word) { return name.find(word) != name.npos; });
}

}  // namespace

void Monkey::poke() {
  TouchDispatcher& touches = stage().touches();
  if (touches.pressed()) touches.release(anywhere());
  // A tester who spoils the server's address has only himself to blame.
  TextField* field = stage().focusedField();
  if (field && field->text() != standin::kLoopback) field->insert(random_.pick(kTyped));

  const std::vector<Node*> controls = random_.chance(0.7) ? freeControls() : std::vector<Node*>();
  Vec2 finger = controls.empty() ? anywhere() : screen::areaInSight(*random_.pick(controls)).center();
  touches.press(finger);
  if (random_.chance(0.15)) {
    const Vec2 stride{random_.real(-120, 120), random_.real(-120, 120)};
    for (int step = 0; step < 3; ++step) touches.move(finger = finger + stride);
  }
  if (random_.chance(0.95)) touches.release(finger);
}

void Monkey::lookForTheWayOut() {
  std::vector<Node*> controls = freeControls();
  if (controls.empty() || random_.chance(0.1)) return tap(anywhere());
  // A name may mislead, so one time in five the choice stays among all the controls. Without the
  // any_of, a screen with no such name would leave nothing to pick from.
  if (std::ranges::any_of(controls, promisesAWayOut) && random_.chance(0.8))
    std::erase_if(controls, std::not_fn(promisesAWayOut));
  tap(screen::areaInSight(*random_.pick(controls)).center());
}

// The lower part of the screen, where a hand of tiles or cards lies, comes up more often.
Vec2 Monkey::anywhere() {
  const Size screen = stage().size();
  // On a screen 750 high, 40% of the points are drawn from heights up to 187.5, and a quarter of
  // the rest fall there too: 55% in all.
  return {random_.real(0, screen.width), random_.real(0, screen.height / (random_.chance(0.4) ? 4 : 1))};
}

void Monkey::tap(Vec2 point) {
  stage().touches().cancel();
  stage().touches().press(point);
  stage().touches().release(point);
}

}  // namespace parlour::test
