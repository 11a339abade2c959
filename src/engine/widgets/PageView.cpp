/*
 * Rests the content at multiples of the view's width and remembers the page. Releases, the wheel
 * and callers share one path, which starts the glide and a delayed report of the turn; a jump
 * moves at once and cancels a report that is still waiting.
 */
#include "engine/widgets/PageView.h"

#include <algorithm>

namespace parlour {
namespace {

constexpr double kTurnSeconds = 0.3;
// Differs from the scroll view's own motion tag, -2, so that glide and report run side by side.
constexpr int kTurnReport = -3;
// Dragging this share of a page, or flicking this fast, turns it.
constexpr float kTurningShare = 0.25f;
constexpr float kTurningSpeed = 500;

}  // namespace

// The lower limit is applied last: without pages the upper one is -1, and the result is still 0.
int PageView::existingPage(int index) const { return std::max(std::min(index, itemCount() - 1), 0); }

void PageView::jumpToPage(int index) {
  stopActionByTag(kTurnReport);
  currentPage_ = existingPage(index);
  scrollTo(static_cast<float>(currentPage_) * width());
}

void PageView::scrollToPage(int index) {
  stopActionByTag(kTurnReport);
  currentPage_ = existingPage(index);
  scrollTo(static_cast<float>(currentPage_) * width(), kTurnSeconds);
  after(
      kTurnSeconds, [this] { onTurn_(currentPage_); }, kTurnReport);
}

void PageView::childrenChanged() {
  // The sizes must be set before `arrange`, which lines the pages up by them.
  for (Node* page : children()) page->setSize(size());
  arrange();
  currentPage_ = existingPage(currentPage_);
}

void PageView::settle(float velocity) {
  // The current page is still the one where the drag began, so a release turns one page at most.
  // In a view 400 wide, a slow drag of 120 passes the quarter of 100 and turns; one of 80 springs
  // back.
  const float dragged = scrolled() - static_cast<float>(currentPage_) * width();
  if (std::abs(dragged) < 0.01f) return;
  const bool turns = std::abs(dragged) > width() * kTurningShare || std::abs(velocity) > kTurningSpeed;
  scrollToPage(currentPage_ + (turns ? (dragged > 0 ? 1 : -1) : 0));
}

bool PageView::scrollByWheel(Vec2 world, float notches) {
  if (!takesTouchAt(world)) return false;
  // Notches during a turn are taken but ignored, so a quick spin does not skip pages.
  if (!hasAction(kTurnReport)) scrollToPage(currentPage_ + (notches < 0 ? 1 : -1));
  return true;
}

}  // namespace parlour
