/*
 * Detects a pull past the end of the table, from a scroll, the end of a drag or the wheel, and has
 * the next page fetched. `fetchNextPage` stores the scroll position in `pulledAt_` just before
 * asking, and the next `refresh` uses it up to restore that position. Without a stored position,
 * `refresh` starts from the top.
 */
#include "client/app/Common/PagedList.h"

#include <algorithm>
#include <utility>

#include "client/routes/Common.h"

namespace parlour {
namespace {

constexpr float kPullDistance = 100;
constexpr double kPullStepSeconds = 0.15;
constexpr int kPullTag = 1001;

}  // namespace

PagedList::PagedList(Size size, Source source, Pages pages)
    : TableView(size), cellSize_(source.cellSize), pages_(std::move(pages)) {
  setSource(std::move(source));
  onScroll([this] { pullIfPastEnd(); });
  onDragEnd([this] { pullIfPastEnd(); });
}

void PagedList::refresh() {
  if (!pulledAt_) return reload();
  reloadInPlace();
  // Clamped because the reloaded table may be shorter than the stored position.
  scrollTo(std::clamp(*std::exchange(pulledAt_, {}), 0.0f, scrollRange()));
}

void PagedList::redraw() { reload(); }

void PagedList::pullIfPastEnd() {
  if (scrolled() - scrollRange() >= kPullDistance && !dragging()) fetchNextPage();
}

// The wheel cannot pull past the end, so a turn towards the end that arrives there asks instead.
bool PagedList::scrollByWheel(Vec2 world, float notches) {
  if (!TableView::scrollByWheel(world, notches)) return false;
  if (notches < 0 && scrolled() >= scrollRange()) fetchNextPage();
  return true;
}

void PagedList::fetchNextPage() {
  // The tagged action lasts through both pauses, so further scroll events in that time do not ask
  // for the page again.
  if (hasAction(kPullTag) || !pages_.hasNext()) return;
  Loading::show();
  const Action fetch = act::call([this] {
    pulledAt_ = scrolled();
    pages_.fetchNext();
  });
  const Action pause = act::delay(kPullStepSeconds);
  runAction(act::sequence({pause, fetch, pause, act::call(Loading::hide)}), kPullTag);
}

}  // namespace parlour
