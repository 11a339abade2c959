#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "engine/Owner.h"
#include "host/Clock.h"

namespace parlour::standin {

// Runs work later by the injected clock, in order of time and then of asking. Work is dropped with its owner.
class Timers {
 public:
  using Task = std::function<void()>;

  explicit Timers(const host::Clock& clock) : clock_(clock) {}

  void after(const Owner& owner, double seconds, Task task);
  void every(const Owner& owner, double seconds, Task task);

  // Runs what has fallen due.
  void poll();

  // For tests: while paused nothing falls due. Resuming moves all that waits by the time that has passed, so the
  // stand-in goes on as if none had.
  void pause();
  void resume();
  bool paused() const { return pausedAt_.has_value(); }

 private:
  const host::Clock& clock_;
  std::multimap<std::int64_t, Task> due_;  // by millisecond
  std::optional<std::int64_t> pausedAt_;
};

}  // namespace parlour::standin
