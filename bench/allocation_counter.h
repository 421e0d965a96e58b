#pragma once
// Counting heap allocations in a benchmark: this header replaces the global operator new with
// one that counts while counting is switched on. Include it in the one source file of a
// benchmark program (the replacement operators may be defined only once per program).
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {
namespace detail {
inline std::atomic<bool> counting{false};
inline std::atomic<long> allocations{0};

inline void* Allocate(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

inline void* AllocateAligned(std::size_t size, std::align_val_t align) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  const auto alignment = static_cast<std::size_t>(align);
  const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
  if (void* p = std::aligned_alloc(alignment, rounded ? rounded : alignment)) return p;
  throw std::bad_alloc();
}
}  // namespace detail

inline void CountAllocations(bool on) { detail::counting = on; }
inline long AllocationCount() { return detail::allocations.load(); }

// How many times `run` allocates.
template <class Run>
long AllocationsOf(Run&& run) {
  const long before = AllocationCount();
  CountAllocations(true);
  run();
  CountAllocations(false);
  return AllocationCount() - before;
}

}  // namespace bench

void* operator new(std::size_t size) { return bench::detail::Allocate(size); }
void* operator new[](std::size_t size) { return bench::detail::Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return bench::detail::AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return bench::detail::AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
