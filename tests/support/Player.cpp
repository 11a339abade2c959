/*
 * Turns a test's wishes into touches, key presses and waiting, all in virtual time that passes
 * only through the rig's frames. Taps by name, text or node go through tapFirst, which repeats
 * tryPress until the finger is down on the wanted node and then releases it. The waits for a
 * condition go through await, which checks it between frames. press, moveTo and release share
 * finger_, the place of the last touch. Failures carry the caller's source location down to fail,
 * which adds what is on the screen.
 */
#include "support/Player.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "client/app/UIManager.h"
#include "engine/Stage.h"
#include "engine/widgets/TextField.h"
#include "support/Rig.h"
#include "support/Screen.h"

namespace parlour::test {
namespace {

constexpr double kPatience = 3;  // seconds that a tap waits for its node
constexpr double kRetryInterval = 0.2;
constexpr double kGreetingSeconds = 3.2;  // for so long after a first logon, popups open by themselves
constexpr int kMostSettlingFrames = 30;
constexpr std::string_view kLobby = "app.Lobby.GameLobbyLayer";
constexpr const char* kLogonNotice = "message/logined-write-message";

// Rounds up, so that a wait is never shorter than asked. The small subtraction absorbs
// floating-point noise: a quotient of 12.0000000001 gives 12 frames, 12.3 gives 13.
int framesIn(double seconds) { return static_cast<int>(std::ceil(seconds / Rig::kFrameSeconds - 1e-6)); }

using screen::openViews;

bool anyInSight(const screen::Match& match) {
  return std::ranges::any_of(screen::find(match), [](const Node* node) { return screen::inSight(*node); });
}

}  // namespace

void Player::logIn(Popups popups, Where where) {
  // Counted first, so that a logon from before a restart does not pass for the new one.
  const int logonsBefore = rig_.standin.http.count(kLogonNotice);
  rig_.launch();
  // The order is the preference: a later button is tried only if no earlier one is present.
  tapFirst(
      {screen::named("Button_quick_login"), screen::named("Button_guest_login"), screen::named("Button_wechat_login")},
      "a login button", where);
  await([&] { return rig_.standin.http.count(kLogonNotice) > logonsBefore; }, 10, "the logon", where);
  settle();
  if (popups == Popups::Dismiss) dismissGreetings();
}

void Player::dismissGreetings() {
  // Keeps watching for the whole time, since popups open with a delay, but stops as soon as the
  // lobby itself is closed. The inner loop is bounded by the number of views that can be open, so
  // a popup that keeps coming back cannot hang it.
  for (int frame = 0; frame < framesIn(kGreetingSeconds) && isOpen(kLobby); ++frame) {
    rig_.frame();
    // Closing one popup may open the next that was waiting.
    for (size_t left = ViewManager::kMaxViews; left > 0 && isOpen(kLobby) && openViews().back() != kLobby; --left) {
      UIManager->closeUI(openViews().back());
      settle();
    }
  }
}

void Player::tap(std::string_view name, Where where) { tapFirst({screen::named(name)}, std::string(name), where); }

void Player::tapText(std::string_view text, Where where) {
  tapFirst({screen::reading(text), screen::mentioning(text)}, fmt::format("the text \"{}\"", text), where);
}

void Player::tap(Node* node, Where where) {
  if (!node) fail("There is no node to tap", where);
  // Compares identity, so that the retries look for this very node and not for another of the same
  // name.
  tapFirst({[handle = Handle<Node>(node)](const Node& one) { return handle == &one; }}, screen::pathOf(*node), where);
}

// Tries at once, then every 0.2 s for about 3 s, with the nodes searched afresh each time. An
// empty obstacle means that the finger is already down, so release has to follow.
void Player::tapFirst(const std::vector<Match>& matches, const std::string& what, Where where) {
  rig_.launch();
  for (double waited = 0;; waited += kRetryInterval) {
    const std::string obstacle = tryPress(matches);
    if (obstacle.empty()) return release();
    if (waited >= kPatience) fail("Cannot tap " + what + ": " + obstacle, where);
    wait(kRetryInterval);
  }
}

// Works through finding, revealing and pressing, and returns at the first obstacle. On an empty
// result the touch is still held; otherwise no touch is left behind.
std::string Player::tryPress(const std::vector<Match>& matches) {
  const auto present = [](const Match& match) { return !screen::find(match).empty(); };
  auto match = std::ranges::find_if(matches, present);
  // Tables are searched only when none of the matches is visible as things stand.
  if (match == matches.end()) match = std::ranges::find_if(matches, screen::searchTables);
  if (match == matches.end()) return "nothing like it is visible";

  const std::vector<Node*> candidates = screen::find(*match);
  const auto inSight = std::ranges::find_if(candidates, [](const Node* node) { return screen::inSight(*node); });
  // Prefers a candidate already in sight; failing that, the foremost one, which reveal then tries
  // to bring into view.
  Node& node = inSight == candidates.end() ? *candidates.front() : **inSight;
  screen::reveal(node);
  if (!screen::inSight(node)) return screen::pathOf(node) + " is off the screen or clipped away";

  TouchDispatcher& touches = stage().touches();
  // The middle of the visible part, not of the node: a row half clipped by its list would
  // otherwise be touched outside the list.
  finger_ = screen::areaInSight(node).center();
  touches.press(finger_);
  // A node that vanished or hid itself on the press has reacted to it, so that counts as reached
  // too.
  if (!node.alive() || !node.shown() || screen::touchReached(node)) return "";
  const auto& claimants = touches.claimants();
  const std::string taker = claimants.empty() || !claimants.front() ? "nothing" : screen::pathOf(*claimants.front());
  // Ends the touch without a release, so that whatever covers the node is not tapped by mistake.
  // The taker's name is fetched before this.
  touches.cancel();
  return fmt::format("{} is covered or disabled; the touch at ({:.0f}, {:.0f}) went to {}", screen::pathOf(node),
                     finger_.x, finger_.y, taker);
}

// No check of what lies there and no retry, unlike tap.
void Player::tapAt(Vec2 point) {
  press(point);
  release();
}

void Player::drag(Vec2 from, Vec2 to, double seconds) {
  press(from);
  moveTo(to, seconds);
  release();
}

void Player::drag(std::string_view name, Vec2 by, double seconds, Where where) {
  const Vec2 from = centerOf(name, where);
  drag(from, from + by, seconds);
}

void Player::press(Vec2 point) {
  rig_.launch();
  stage().touches().press(finger_ = point);
}

void Player::turnWheel(Vec2 point, float notches) {
  rig_.launch();
  stage().touches().wheel(point, notches);
  rig_.frame();
}

// Moves in even steps, one to a frame, starting from the last touch. From x 0 to 100 in four
// frames the finger visits 25, 50, 75 and 100; with 0 seconds it jumps in a single step.
void Player::moveTo(Vec2 point, double seconds) {
  const Vec2 from = finger_;
  const int steps = std::max(1, framesIn(seconds));
  for (int step = 1; step <= steps; ++step) {
    stage().touches().move(finger_ = mix(from, point, static_cast<float>(step) / static_cast<float>(steps)));
    rig_.frame();
  }
}

// Lifts the finger where it last was, then lets the answers arrive.
void Player::release() {
  stage().touches().release(finger_);
  settle();
}

void Player::type(std::string_view name, std::string_view text, Where where) {
  tap(name, where);
  TextField* field = stage().focusedField();
  if (!field) fail(fmt::format("{} does not take the keyboard", name), where);
  // Backspace deletes what is before the cursor, so the cursor goes to the end first.
  field->press(EditKey::End);
  for (size_t left = field->text().size(); left > 0; --left) field->press(EditKey::Backspace);
  field->insert(text);
  stage().focus(nullptr);
  settle();
}

void Player::wait(double seconds) {
  for (int left = framesIn(seconds); left > 0; --left) rig_.frame();
}

// The first frame's result is ignored, as the effect of a tap may reach the network only after it.
// Then at most 30 more run; if the network is still busy after that, it returns without complaint.
void Player::settle() {
  rig_.frame();
  for (int left = kMostSettlingFrames; left > 0 && rig_.frame(); --left) {
  }
}

void Player::waitUntil(const std::function<bool()>& condition, double limit, Where where) {
  await(condition, limit, "the condition", where);
}

void Player::waitForText(std::string_view text, double limit, Where where) {
  await([&] { return anyInSight(screen::mentioning(text)); }, limit, fmt::format("the text \"{}\"", text), where);
}

void Player::waitForNode(std::string_view name, double limit, Where where) {
  await([&] { return anyInSight(screen::named(name)); }, limit, std::string(name), where);
}

void Player::waitForView(const ViewPath& view, double limit, Where where) {
  await([&] { return bool(isOpen(view)); }, limit, view.text, where);
}

// The condition is checked before the first frame and after the last one. With a limit of two
// frames it is checked three times, and a limit of 0 checks once without letting time pass.
void Player::await(const std::function<bool()>& condition, double limit, const std::string& what, Where where) {
  rig_.launch();
  for (int left = framesIn(limit); !condition(); --left) {
    if (left == 0) fail(fmt::format("Waited {} s in vain for {}", limit, what), where);
    rig_.frame();
  }
}

testing::AssertionResult Player::sees(std::string_view text) {
  rig_.launch();
  if (anyInSight(screen::mentioning(text))) return testing::AssertionSuccess();
  return testing::AssertionFailure() << describeScreen();
}

testing::AssertionResult Player::seesNode(std::string_view name) {
  rig_.launch();
  if (anyInSight(screen::named(name))) return testing::AssertionSuccess();
  return testing::AssertionFailure() << describeScreen();
}

// The list of views is attached whatever the result, so a failed expectation of either kind shows
// it.
testing::AssertionResult Player::isOpen(const ViewPath& view) {
  rig_.launch();
  const std::vector<std::string> views = openViews();
  return testing::AssertionResult(std::ranges::count(views, view.text) > 0)
         << fmt::format("open views: {}", fmt::join(views, ", "));
}

std::string Player::textOf(std::string_view name, Where where) { return require(name, where).displayedText(); }

Vec2 Player::centerOf(std::string_view name, Where where) { return require(name, where).worldBounds().center(); }

std::vector<Node*> Player::findAll(std::string_view name) {
  rig_.launch();
  return screen::find(screen::named(name));
}

// Looks once, without waiting, and takes the foremost node.
Node& Player::require(std::string_view name, Where where) {
  const std::vector<Node*> found = findAll(name);
  if (found.empty()) fail(fmt::format("No node {} is visible", name), where);
  return *found.front();
}

// The location is a default argument of the public methods, so it names the line in the test that
// called them.
void Player::fail(const std::string& problem, Where where) {
  throw std::runtime_error(fmt::format("{}:{}: {}\n{}", where.file_name(), where.line(), problem, describeScreen()));
}

std::string Player::describeScreen() {
  return fmt::format("open views: {}\ntexts in sight: {}", fmt::join(openViews(), ", "),
                     fmt::join(screen::texts(), " | "));
}

}  // namespace parlour::test
