/*
 * Opens, shows again, hides and destroys views, and makes the popups listed in `kPriorities` take
 * turns. `openUI` holds a listed popup back while another is current, and `closeUI` brings on a
 * waiting one; other paths go straight to `show`. `nowOpenLayer`, `waitOpenLayer_` and `sdopen`
 * hold the state of that queue. The views' hooks run inside `runProtected` and may open or close
 * views themselves, so loops that call them walk a copy of `views_`, and handles are tested again
 * afterwards.
 */
#include "client/app/UIManager.h"

#include <algorithm>

#include "client/app/Widgets/FlyTip.h"
#include "client/app/Widgets/Marquee.h"
#include "client/config.h"
#include "client/net/Dispatcher.h"
#include "engine/Stage.h"

namespace parlour {
namespace {

constexpr double kWatchdogSeconds = 3;
constexpr float kMarqueeHeight = 655;

struct Priority {
  std::string_view path;
  int priority;
  bool endsGame = false;  // while such a view is current, other priority popups are dropped
};

constexpr Priority kPriorities[] = {
    {"app.Game.mj.MJGameEndNode", 19700, true},
    {"app.Game.mj.JXMJGameEndView", 19800, true},
    {"app.Game.mj.MJGameEndView", 19900, true},
    {"app.Lobby.guide", 29200},
    {"app.Lobby.ActivityView", 29300},
    {"app.Lobby.LuckyBox.LuckyBackView", 29400},
    {"app.Lobby.LuckyBox.LuckyBoxAwardView", 29500},
    {"app.Lobby.LuckyBox.LuckyBoxView", 29600},
    {"app.Lobby.FirstRechargeView", 29700},
    {"app.Lobby.SigninView", 29800},
    {"app.Lobby.Activity.NewbieGiftView", 29900},
};

// Null means that the path is not listed, and so takes no part in the queue.
const Priority* priorityOf(std::string_view path) {
  const auto* found = std::ranges::find(kPriorities, path, &Priority::path);
  return found == std::end(kPriorities) ? nullptr : found;
}

}  // namespace

ViewManager::~ViewManager() {
  // The services that the views' hooks would use are already going.
  for (const auto& view : views_) {
    if (view) view->removeFromParent();
  }
  if (marquee_) marquee_->removeFromParent();
}

Handle<View> ViewManager::openUI(std::string_view path, std::any arguments) {
  if (!priorityOf(path)) return show(path, arguments);

  // A popup that is dropped, queued or not built gives the same empty handle, so the caller cannot
  // tell these apart by it.
  if (const auto* current = priorityOf(nowOpenLayer); current && current->endsGame) return {};
  if (!nowOpenLayer.empty() && !sdopen && !waitOpenLayer_.contains(path)) {
    // With `SigninView` current, `ActivityView` is kept here with its arguments until a close
    // serves the queue.
    waitOpenLayer_.emplace(path, std::move(arguments));
    return {};
  }
  // Set before `show`, so that a priority popup opened from this view's hooks already finds it
  // current. If nothing was shown, the earlier name returns, unless a hook has changed the current
  // one meanwhile.
  const std::string earlier = std::exchange(nowOpenLayer, std::string(path));
  Handle<View> view = show(path, arguments);
  if (!view && nowOpenLayer == path) nowOpenLayer = earlier;
  return view;
}

Handle<View> ViewManager::show(std::string_view path, const std::any& arguments) {
  const ViewType* type = typeOf(path);
  if (!type) {
    PrintLog(fmt::format("Not found the script : script.Logic.{}", path));
    return {};
  }
  Handle<View> view = getUI(path);
  if (view) {
    // Shown again is shown on top: one that stayed below a later screen would be taken for one on screen.
    view->reparent(view->parent());
    view->setVisible(true);
    runProtected(type->path, [&] { type->reopen(*view, arguments); });
  } else {
    view = create(*type, arguments);
  }
  // Runs for a new view and for one shown again. The handle is empty if `create` failed or
  // `reopen` closed the view.
  if (view) runProtected(type->path, [&] { view->onEnter(); });
  return view;
}

const ViewType* ViewManager::typeOf(std::string_view path) const {
  // A substitute takes precedence over the view registered under the same path.
  const auto substitute = substitutes_.find(path);
  return substitute == substitutes_.end() ? ViewRegistry::find(path) : &substitute->second;
}

Handle<View> ViewManager::create(const ViewType& type, const std::any& arguments) {
  // Handles whose view is gone are cleared first, so that they do not count towards `kMaxViews`.
  std::erase(views_, nullptr);
  if (views_.size() >= kMaxViews) {
    logWarning("{} is not opened: {} views are open already", type.path, views_.size());
    return {};
  }
  std::unique_ptr<View> view;
  const bool built = runProtected(type.path, [&] {
    view = type.create(arguments);
    // `getUI` finds the view by this name, so it has to equal the registered path.
    view->setName(std::string(type.path));
    view->onCreate();
  });
  // On failure the view is still owned by this function, so a half-built one is destroyed here and
  // never listed.
  if (!built) return {};
  return views_.emplace_back(stage().uiNode()->addChild(std::move(view)));
}

Handle<View> ViewManager::getUI(std::string_view path) const {
  const auto found = std::ranges::find_if(views_, [&](const auto& view) { return view && view->name() == path; });
  return found == views_.end() ? Handle<View>() : *found;
}

std::vector<std::string> ViewManager::openPaths() const {
  std::vector<std::string> paths;
  for (const auto& view : views_) {
    if (view) paths.push_back(view->name());
  }
  return paths;
}

void ViewManager::update(float seconds) {
  // Walks a copy, since a hook that opens or closes a view changes `views_`. The test skips views
  // closed earlier in the same round.
  for (const auto& view : std::vector(views_)) {
    if (view) runProtected(view->name(), [&] { view->onUpdate(seconds); });
  }
}

void ViewManager::closeUI(std::string_view path, const std::function<void()>& first, bool hideOnly) {
  const Handle<View> view = getUI(path);
  if (!view) return;
  // Looked up while the view exists: `path` may point into the view's own name, so the comparison
  // below uses the table's string.
  const Priority* priority = priorityOf(path);
  // `first` may itself close the view; `destroy` and the hiding branch both accept an empty
  // handle.
  if (first) first();
  if (!hideOnly) {
    destroy(view);
  } else if (view) {
    view->setVisible(false);
  }
  if (!priority) return;

  if (nowOpenLayer == priority->path) nowOpenLayer.clear();
  // With `sdopen` set, this close only resets the flag, and the queue is not served.
  if (!std::exchange(sdopen, false)) serveQueue();
  if (waitOpenLayer_.empty()) forgetQueue();
}

void ViewManager::destroy(const Handle<View>& view) {
  // Off the list first, because a hook may close views, this one included.
  if (!view || std::erase(views_, view) == 0) return;
  View& closing = *view;
  runProtected(closing.name(), [&] { closing.onExit(); });
  // Unsubscribed before `onDestroy`, so events no longer reach a view that is being taken down.
  GDispatcher->unregisterObject(&closing);
  runProtected(closing.name(), [&] { closing.onDestroy(); });
  // The handle is empty if a hook has already removed the node.
  if (view) closing.removeFromParent();
}

void ViewManager::serveQueue() {
  if (waitOpenLayer_.empty()) return;
  // Both are copied out, because they are still needed after the entry is erased. With
  // `ActivityView` (29300) and `SigninView` (29800) waiting, the latter goes first.
  const auto [path, arguments] = *std::ranges::max_element(
      waitOpenLayer_, {}, [](const auto& entry) { return priorityOf(entry.first)->priority; });
  // It is its waiting entry that lets the popup pass the queue.
  const Handle<View> view = openUI(path, arguments);
  waitOpenLayer_.erase(path);
  if (view) runProtected(path, [&] { view->onDequeued(); });
}

void ViewManager::forgetQueue() {
  waitOpenLayer_.clear();
  nowOpenLayer.clear();
  sdopen = false;
}

void ViewManager::purgeUI() {
  forgetQueue();  // or a hook that closes a priority popup would open the next
  for (const auto& view : std::vector(views_)) destroy(view);
  // Once more, for popups that the hooks queued or opened during the loop.
  forgetQueue();
  stopCheckUI();
  // Stopping first makes the timer start afresh, so the next check comes a full 3 seconds after
  // the purge.
  startCheckUI();
}

void ViewManager::startCheckUI() {
  logDebug("startCheckUI");
  // A call while the timer runs changes nothing.
  if (!watchdog_.active()) watchdog_ = stage().scheduler().every(this, kWatchdogSeconds, [this] { checkUI(); });
}

void ViewManager::stopCheckUI() { watchdog_.cancel(); }

void ViewManager::checkUI() {
  // Not through `openPaths`, which would copy the names at every check.
  const bool anyOpen = std::ranges::any_of(views_, [](const Handle<View>& view) { return bool(view); });
  // Hidden views count as open, since only their handles are tested.
  if (!anyOpen && onEmptyScreen) onEmptyScreen();
}

void ViewManager::showFlyTips(std::string_view text, Color color) {
  if (text.empty() || text == "nil") return;
  stage().uiNode()->addChild(std::make_unique<FlyTip>(text, color), zorder::kFlyTip);
}

void ViewManager::showMarquee(std::optional<Vec2> place) {
  if (GConfig->G_IOSAudit) return;
  // One strip serves all calls while it lives, so `place` matters only to the call that creates
  // it.
  if (!marquee_) {
    auto strip = std::make_unique<Marquee>([this] { return fetchNextMarquee ? fetchNextMarquee() : std::nullopt; });
    strip->setPosition(place.value_or(Vec2{stage().center().x, kMarqueeHeight}));
    marquee_ = stage().uiNode()->addChild(std::move(strip), zorder::kMarquee);
  }
  marquee_->showNext();
}

}  // namespace parlour
