#pragma once
#include <glm/vec2.hpp>

namespace engine {

class Collider2D;
class Rigidbody2D;

// What a ray met first.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  glm::vec2 point{0, 0};
  glm::vec2 normal{0, 0};
  float distance = 0;
  float fraction = 0;  // of the ray's length
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
