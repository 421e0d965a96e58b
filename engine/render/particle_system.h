#pragma once
// A particle effect: particles born in bursts (at set times of each cycle) or at a steady
// rate, flying out from the object within a cone around its up direction, pulled by gravity,
// fading from the start colour to the end colour and growing from the start size by the size
// factor over their life. Particles live in world space, so moving the emitter leaves a trail.
// With pushBodies set, each particle pushes the first body it meets (see ParticlePusher) and
// is spent. Capacity is reserved up front: a running effect allocates nothing.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/color.h"
#include "engine/core/field_visitor.h"
#include "engine/render/renderer.h"

namespace engine {

class ParticlePusher;

struct ParticleBurst {
  float time = 0;  // seconds into the cycle
  int count = 10;
  void Visit(FieldVisitor& v) {
    v.Field("time", time);
    v.Field("count", count);
  }
};

class ParticleSystem final : public Renderer {
  PARABOLA_COMPONENT(ParticleSystem, Renderer)
 public:
  struct Particle {
    glm::vec2 position;
    glm::vec2 velocity;
    float age;
    float lifetime;
    float size;
    float rotation = 0;  // degrees counter-clockwise; turns the particle's sprite
  };

  float duration = 1;  // one cycle, seconds
  bool looping = false;
  bool playOnAwake = true;
  int maxParticles = 500;
  glm::vec2 startLifetime{1, 1};  // min, max seconds
  glm::vec2 startSpeed{3, 5};     // min, max units a second
  glm::vec2 startSize{0.2f, 0.3f};  // min, max units
  Color startColor = Color::white();
  Color endColor = Color::white().WithAlpha(0);
  float endSizeFactor = 1;  // size at the end of life, as a share of the start size
  float gravityModifier = 0;  // 1 is the world's gravity (9.81 down)
  float rateOverTime = 0;     // particles a second
  std::vector<ParticleBurst> bursts;
  float coneAngle = 25;  // degrees either side of the object's up direction
  float shapeRadius = 0;  // particles start up to this far from the centre
  std::string sprite;  // empty: a soft round dot
  bool pushBodies = false;
  float pushForce = 1;    // force per unit of particle speed
  int pushLayerMask = -1;
  int randomSeed = 0;     // 0: a seed of its own

  void Visit(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  void Draw(RenderContext& context) override;

  void Play();
  // Stops emitting; particles alive go on until they die.
  void Stop();
  void Clear();
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Copies up to out.size() live particles into `out`; returns how many.
  int GetParticles(std::span<Particle> out) const;
  // Writes the particles back over the first in.size() live ones (no more than are alive).
  void SetParticles(std::span<const Particle> in);
  // Advances the effect by `seconds` (Update does this with the frame's scaled time).
  void Simulate(float seconds);

  // The pusher every particle system uses (null: particles push nothing).
  static void SetPusher(ParticlePusher* pusher);

 private:
  void Reserve();
  void Spawn();
  float Random01();
  float RandomBetween(glm::vec2 range);
  void EmitForInterval(float from, float to);
  void Age(float seconds);

  std::vector<Particle> particles_;
  float cycleTime_ = 0;
  float rateCarry_ = 0;
  bool playing_ = false;
  std::uint32_t random_ = 0;
};

}  // namespace engine
