/*
 * Finds nodes by path and gives widgets sound, press feedback, timed locks and a springing
 * entrance. Scale animations run under fixed tags, one for presses and one for pops, so a new one
 * can replace its predecessor without stopping the node's other actions. The touch helpers build
 * on each other: onPress wraps its action with a sound and passes it to customizeTouch as the
 * release callback.
 */
#include "client/app/help/Controls.h"

#include <utility>

#include "client/extend/stringEx.h"
#include "engine/widgets/Sprite.h"

namespace parlour {
namespace {

constexpr int kPopTag = 20000;
constexpr float kPopPeriod = 0.95f;

constexpr int kPressTag = 20001;
constexpr float kPressStep = 0.1f;
constexpr double kPressSeconds = 0.05;

void callIfSet(const std::function<void()>& callback) {
  if (callback) callback();
}

std::function<void()> withSound(Sound sound, std::function<void()> action) {
  return [sound, action = std::move(action)] {
    AudioUtils->play(sound);
    callIfSet(action);
  };
}

void pressTo(Node& node, Vec2 scale) {
  node.stopActionByTag(kPressTag);
  node.runAction(act::scaleTo(kPressSeconds, scale), kPressTag);
}

}  // namespace

Node* searchIn(const Node* root, std::string_view path) {
  Node* found = nullptr;
  for (const std::string& name : strings::split(path, "/")) {
    // Catches a null start as well as a name that the round before did not find.
    if (!root) return nullptr;
    root = found = root->findDescendant(name);
  }
  return found;
}

void onTap(Widget* widget, Sound sound, std::function<void()> action) {
  if (widget) widget->onTap(withSound(sound, std::move(action)));
}

void customizeTouch(Widget* widget, TouchFeedback feedback) {
  if (!widget) return;
  const float step = feedback.press == Press::Grow ? kPressStep : -kPressStep;
  // The lambda is mutable because `resting` must last from the press to the release that restores
  // it.
  widget->onTouch([=, resting = widget->scale()](TouchPhase phase, const Touch&) mutable {
    if (phase == TouchPhase::Began) {
      // A second press may come before the widget is back at rest.
      if (!widget->hasAction(kPressTag)) resting = widget->scale();
      // The step is added, not multiplied: a widget resting at 1 grows to 1.1 or shrinks to 0.9.
      pressTo(*widget, resting + Vec2{step, step});
      callIfSet(feedback.onPress);
    } else if (phase != TouchPhase::Moved) {
      pressTo(*widget, resting);
      callIfSet(phase == TouchPhase::Ended ? feedback.onRelease : feedback.onCancel);
    }
  });
}

void onPress(Widget* widget, Sound sound, std::function<void()> action, Press press) {
  // With no onCancel set, a cancelled touch restores the scale but plays no sound and runs no
  // action.
  customizeTouch(widget, {.onRelease = withSound(sound, std::move(action)), .press = press});
}

void removeTouch(Widget* widget) {
  if (widget) widget->setTouchEnabled(false);
}

void disableButton(Widget* button, double seconds) {
  if (!button) return;
  button->setEnabled(false);
  button->after(seconds, [button] { button->setEnabled(true); });
}

void disableButtonNChildren(Widget* button, double seconds) {
  if (!button) return;
  setButtonNChildrenEnabled(button, false);
  button->after(seconds, [button] { setButtonNChildrenEnabled(button, true); });
}

void setButtonNChildrenEnabled(Widget* button, bool enabled) {
  if (!button) return;
  button->setEnabled(enabled);
  button->setGrey(!enabled);
  for (Node* child : button->children()) {
    if (dynamic_cast<Sprite*>(child)) child->setGrey(!enabled);
  }
}

void elasticPop(Node* node, double seconds, std::function<void()> done) {
  if (!node) return;
  // Two pops at once would both drive the scale. A pop stopped here never runs its `done`, which
  // is the last step of its sequence.
  stopElasticPop(node);
  node->setScale(0);
  node->runAction(act::sequence({act::show(), act::scaleTo(seconds, 1, ease::elasticOut(kPopPeriod)),
                                 act::call([done = std::move(done)] { callIfSet(done); })}),
                  kPopTag);
}

void stopElasticPop(Node* node) {
  if (node) node->stopActionByTag(kPopTag);
}

}  // namespace parlour
