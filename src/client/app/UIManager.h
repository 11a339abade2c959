#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/packages/mvc/ViewRegistry.h"
#include "engine/Service.h"

namespace parlour {

class Marquee;

// What lies on the UI root, from the bottom up. Views are at 0 unless they say otherwise.
namespace zorder {
inline constexpr int kMarquee = 2;
inline constexpr int kFlyTip = 3;
inline constexpr int kRewards = 3;
inline constexpr int kMessageBox = 4;
inline constexpr int kBusyIndicator = 5;
}  // namespace zorder

// Owns every open view, at most one to a path. Popups that open by themselves (results, offers, the first popups of a
// logon) have a priority, and wait their turn instead of piling up. Most callers use the typed functions below it.
class ViewManager : public Owner {
 public:
  static constexpr std::size_t kMaxViews = 21;

  ~ViewManager() override;

  // Empty when the view has to wait, or was dropped or refused. An open view is shown again.
  Handle<View> openUI(std::string_view path, std::any arguments = {});
  // `first` runs only when the view is open. A view that is only hidden keeps its subscriptions and counts as open.
  void closeUI(std::string_view path, const std::function<void()>& first = {}, bool hideOnly = false);
  Handle<View> getUI(std::string_view path) const;
  // Closes all views and forgets those that wait: the first half of a change of screen.
  void purgeUI();
  // Forgets the popups that wait, and the one taken to be on screen: for a view that opens over them all.
  void forgetQueue();
  // In the order of opening.
  std::vector<std::string> openPaths() const;
  // Passes a frame's time to the open views. The frame loop does not call it: a view that needs the time asks for it
  // with `everyFrame`.
  void update(float seconds);

  // The watchdog: every 3 seconds, it calls `onEmptyScreen` when no view is open.
  void startCheckUI();
  void stopCheckUI();

  void showFlyTips(std::string_view text, Color color = {255, 241, 173});
  // Scrolls the next notice unless one is on its way. The place counts only for the first call.
  void showMarquee(std::optional<Vec2> place = {});

  // Puts a view in the place of the registered one, or gives a path its first.
  void substitute(ViewType type) { substitutes_.insert_or_assign(type.path, type); }

  std::function<void()> onEmptyScreen;
  // Takes the next notice off the player's queue.
  std::function<std::optional<std::string>()> fetchNextMarquee;

  // The priority popup taken to be on screen, or "".
  std::string nowOpenLayer;
  // Whether the player asked for that popup. Set before opening one, it skips the queue.
  bool sdopen = false;

 private:
  const ViewType* typeOf(std::string_view path) const;
  Handle<View> show(std::string_view path, const std::any& arguments);
  Handle<View> create(const ViewType& type, const std::any& arguments);
  void destroy(const Handle<View>& view);
  void serveQueue();
  void checkUI();

  std::vector<Handle<View>> views_;
  std::map<std::string, std::any, std::less<>> waitOpenLayer_;
  std::map<std::string_view, ViewType> substitutes_;
  Timer watchdog_;
  Handle<Marquee> marquee_;
};

inline constexpr Service<ViewManager> UIManager;

// The operations of a view, for as long as it is open.
template <class Ops>
Handle<Ops> operationsOf(const Handle<View>& view) {
  if (auto* operations = dynamic_cast<Ops*>(view.get())) return {operations, view.lifetime()};
  return {};
}

//   if (auto box = openUI(routes::TipsView, {.msg = text, .isYesNoConfirm = true})) box->setOnYes(leave);
template <class Args, class Ops>
Handle<Ops> openUI(const Route<Args, Ops>& route, std::type_identity_t<Args> arguments = {}) {
  return operationsOf<Ops>(UIManager->openUI(route.path, std::move(arguments)));
}

// For a priority popup that the player has asked for.
template <class Args, class Ops>
Handle<Ops> openUIByTap(const Route<Args, Ops>& route, std::type_identity_t<Args> arguments = {}) {
  UIManager->sdopen = true;
  return openUI(route, std::move(arguments));
}

// A change of screen: a purge, then the opening.
template <class Args, class Ops>
Handle<Ops> switchUI(const Route<Args, Ops>& route, std::type_identity_t<Args> arguments = {}) {
  UIManager->purgeUI();
  return openUI(route, std::move(arguments));
}

template <class Args, class Ops>
Handle<Ops> getUI(const Route<Args, Ops>& route) {
  return operationsOf<Ops>(UIManager->getUI(route.path));
}

// The open view as a node, whatever its operations.
template <class Args, class Ops>
Handle<View> getView(const Route<Args, Ops>& route) {
  return UIManager->getUI(route.path);
}

template <class Args, class Ops>
void closeUI(const Route<Args, Ops>& route) {
  UIManager->closeUI(route.path);
}

inline void showFlyTips(std::string_view text) { UIManager->showFlyTips(text); }

}  // namespace parlour
