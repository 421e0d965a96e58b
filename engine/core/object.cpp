#include "engine/core/object.h"

namespace engine {
namespace {
uint64_t g_nextId = 1;
}

Object::Object() : id_(g_nextId++), lifetime_(new Lifetime) {}

Object::~Object() {
  lifetime_->alive = false;
  lifetime_->Release();
}

}  // namespace engine
