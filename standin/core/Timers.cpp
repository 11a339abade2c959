#include "standin/core/Timers.h"

#include <cmath>

#include "engine/Log.h"

namespace parlour::standin {

void Timers::after(const Owner& owner, double seconds, Task task) {
  due_.emplace(clock_.milliseconds() + std::llround(seconds * 1000), guarded(&owner, std::move(task)));
}

void Timers::every(const Owner& owner, double seconds, Task task) {
  after(owner, seconds, [this, &owner, seconds, task] {
    every(owner, seconds, task);
    task();
  });
}

void Timers::poll() {
  const std::int64_t now = clock_.milliseconds();
  while (!due_.empty() && due_.begin()->first <= now) {
    runProtected("A timer of the stand-in", due_.extract(due_.begin()).mapped());
  }
}

}  // namespace parlour::standin
