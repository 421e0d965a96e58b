#pragma once
// A physical block of a level. A block whose gravity points up, left or right is pushed that way
// every physics step while the world gravity leaves it alone, and its flow texture scrolls;
// in water it sinks, floats or rises by its material. Its authored start velocity and spin are
// given once, when it starts.
#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

namespace game {

enum class BlockType { Default, BrownWood, Yellow, Orange, BlueBery, Green, Lavender, Red, Grass, Brown, Wood };
enum class BlockMaterial { Metal, Plastic, Wood };

}  // namespace game

template <>
struct engine::EnumNames<game::BlockType> {
  static constexpr std::array<const char*, 11> names{"Default", "BrownWood", "Yellow", "Orange",
                                                     "BlueBery", "Green", "Lavender", "Red",
                                                     "Grass", "Brown", "Wood"};
};
template <>
struct engine::EnumNames<game::BlockMaterial> {
  static constexpr std::array<const char*, 3> names{"Metal", "Plastic", "Wood"};
};

namespace game {

class Block : public engine::Behaviour {
  PARABOLA_COMPONENT(Block, engine::Behaviour)
 public:
  enum class GravityType { Up, Down, Left, Right };

  static constexpr float kGravity = 9.81f;
  // Drag and gravity scale in water, by material; every material turns with angular drag 0.1.
  struct WaterReaction {
    float drag;
    float gravityScale;
  };
  static constexpr WaterReaction WaterReactionOf(BlockMaterial m) {
    switch (m) {
      case BlockMaterial::Metal: return {4, 1};
      case BlockMaterial::Wood: return {3, -1};
      case BlockMaterial::Plastic: break;
    }
    return {3, 0};
  }
  static constexpr float kWaterAngularDrag = 0.1f;
  static constexpr float kDryAngularDrag = 0.05f;
  static glm::vec3 GravityOf(GravityType type);

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  void SetRigidbody(engine::Rigidbody2D* body) { rb2d = body; }
  engine::Rigidbody2D* GetRigidbody() const { return rb2d; }
  void Wake();
  void Destroy();
  void DelayDestroy() { Deactive(); }
  void Deactive();
  void DelayDeactive(float delay);
  void Active();
  void Watered();
  void ExitWater();
  void DropTimerReset() { canDropSFX = true; }

  BlockType type = BlockType::Default;
  bool isCuttable = true;
  bool canMakeSound = false;
  bool isEffectByCustomGravity = false;
  GravityType gravityType = GravityType::Down;
  engine::Ref<engine::Rigidbody2D> rb2d;
  engine::Ref<engine::GameObject> _transform;
  glm::vec3 newGravity{0, 0, 0};
  engine::Ref<engine::SpriteRenderer> sr;
  BlockMaterial material = BlockMaterial::Plastic;
  glm::vec3 initVelocity{0, 0, 0};
  float initAngularVelocity = 0;
  glm::vec2 scrollVel{0, 0};
  float scrollSpeed = 0.1f;
  bool canDropSFX = true;

 private:
  void ApplyInitialMotion();
  void SetUpCustomGravity();
  engine::Routine WakeWhenTimeRuns();
  void ScrollFlow();
  // The shared material the renderer names, which every block using it scrolls in step; none
  // when the renderer uses the default material, which every other sprite shares too.
  engine::Material* FlowMaterial() const;
};

}  // namespace game

template <>
struct engine::EnumNames<game::Block::GravityType> {
  static constexpr std::array<const char*, 4> names{"Up", "Down", "Left", "Right"};
};
