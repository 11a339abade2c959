#include "standin/core/Timers.h"

#include <cmath>

#include "engine/Log.h"

namespace parlour::standin {

void Timers::after(const Owner& owner, double seconds, Task task) {
  // While paused, the stand-in's time stands where it was paused.
  const std::int64_t now = pausedAt_.value_or(clock_.milliseconds());
  due_.emplace(now + std::llround(seconds * 1000), guarded(&owner, std::move(task)));
}

void Timers::every(const Owner& owner, double seconds, Task task) {
  after(owner, seconds, [this, &owner, seconds, task] {
    every(owner, seconds, task);
    task();
  });
}

void Timers::poll() {
  if (pausedAt_) return;
  const std::int64_t now = clock_.milliseconds();
  while (!due_.empty() && due_.begin()->first <= now) {
    runProtected("A timer of the stand-in", due_.extract(due_.begin()).mapped());
  }
}

void Timers::pause() {
  if (!pausedAt_) pausedAt_ = clock_.milliseconds();
}

void Timers::resume() {
  if (!pausedAt_) return;
  const std::int64_t paused = clock_.milliseconds() - *std::exchange(pausedAt_, std::nullopt);
  std::multimap<std::int64_t, Task> moved;
  for (auto& [at, task] : due_) moved.emplace(at + paused, std::move(task));
  due_ = std::move(moved);
}

}  // namespace parlour::standin
