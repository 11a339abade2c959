// Counts the heap allocations of the thread that asks, by replacing the global allocation functions of this program.

#include <cstdlib>
#include <new>

#include "bench/Bench.h"

namespace {

// One count for each thread, so it needs no lock and other threads' work doesn't show in it.
// Freeing doesn't lower it.
thread_local std::uint64_t allocations = 0;

// Serves the replaced forms of `new`. An alignment of 0 stands for an ordinary request, for which
// malloc's own alignment is enough.
void* allocate(std::size_t size, std::size_t alignment = 0) {
  ++allocations;
  // `new` must give a pointer even for zero bytes, while malloc(0) may return null, which would be
  // taken for a failure below.
  if (size == 0) size = 1;
  void* memory = nullptr;
  if (alignment > alignof(std::max_align_t)) {
    // After a failure the pointer's value can't be relied on, so it is set to null for the common
    // check.
    if (posix_memalign(&memory, alignment, size) != 0) memory = nullptr;
  } else {
    memory = std::malloc(size);
  }
  if (!memory) throw std::bad_alloc();
  return memory;
}

}  // namespace

namespace parlour::test {
std::uint64_t allocationsSoFar() { return allocations; }
}  // namespace parlour::test

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return allocate(size, static_cast<std::size_t>(alignment));
}
// The exception must not leave a noexcept function, so a failure becomes null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// Memory from malloc and from posix_memalign both goes back through free, so the forms of `delete`
// can ignore size and alignment. Null is accepted, as `delete` requires.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
