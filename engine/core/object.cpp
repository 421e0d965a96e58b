#include "engine/core/object.h"

#include <atomic>

namespace engine {
namespace {
// Shared by every world, so an id names one object in the whole process.
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : id_(g_nextId.fetch_add(1, std::memory_order_relaxed)), lifetime_(new Lifetime) {}

Object::~Object() {
  lifetime_->alive = false;
  lifetime_->Release();
}

}  // namespace engine
