/*
 * Runs an effect as a clock over a flat array of live particles. Update feeds frame time to
 * Simulate, which first ages and moves the particles and then, while playing, walks the cycle and
 * spawns what bursts and rate owe; Draw only reads the result and sends one quad per particle.
 * Spawn is the single place where particles are added, so the maxParticles cap is kept there.
 * Random values come from one generator, so the order of the draws is part of a replay.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/component_registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world_local.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_pusher.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
constexpr float kDegrees = 3.14159265358979f / 180.f;
// Each world pushes its own bodies.
WorldLocal<ParticlePusher*> g_pusher;
}  // namespace

// The pointer is kept, not owned: set null before the pusher goes away, or Age would call through
// a dead one.
void ParticleSystem::SetPusher(ParticlePusher* pusher) { *g_pusher = pusher; }

void ParticleSystem::Visit(FieldVisitor& v) {
  Base::Visit(v);
  v.Field("duration", duration);
  v.Field("looping", looping);
  v.Field("playOnAwake", playOnAwake);
  v.Field("maxParticles", maxParticles);
  v.Field("startLifetime", startLifetime);
  v.Field("startSpeed", startSpeed);
  v.Field("startSize", startSize);
  v.Field("startColor", startColor);
  v.Field("endColor", endColor);
  v.Field("endSizeFactor", endSizeFactor);
  v.Field("gravityModifier", gravityModifier);
  v.Field("rateOverTime", rateOverTime);
  v.Field("bursts", bursts);
  v.Field("coneAngle", coneAngle);
  v.Field("shapeRadius", shapeRadius);
  v.Field("sprite", sprite);
  v.Field("pushBodies", pushBodies);
  v.Field("pushForce", pushForce);
  v.Field("pushLayerMask", pushLayerMask);
  v.Field("randomSeed", randomSeed);
}

void ParticleSystem::Awake() {
  // Xorshift never leaves a state of 0, so the derived seed has its lowest bit set.
  random_ = randomSeed != 0 ? static_cast<std::uint32_t>(randomSeed)
                            : static_cast<std::uint32_t>(GetInstanceID() * 2654435761u) | 1u;
  Reserve();
  if (playOnAwake) Play();
}

void ParticleSystem::Reserve() { particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0))); }

// Starts the cycle over, even after Stop; particles already alive stay.
void ParticleSystem::Play() {
  // Covers a Play that runs before Awake has seeded the generator.
  if (random_ == 0) random_ = 0x9E3779B9u;
  Reserve();
  playing_ = true;
  cycleTime_ = 0;
  rateCarry_ = 0;
  // Bursts at time 0 go off at once.
  for (const ParticleBurst& b : bursts)
    if (b.time <= 0) Emit(b.count);
}

void ParticleSystem::Stop() { playing_ = false; }

int ParticleSystem::GetParticles(std::span<Particle> out) const {
  const size_t n = std::min(out.size(), particles_.size());
  std::copy_n(particles_.begin(), n, out.begin());
  return static_cast<int>(n);
}

// Matches by index, so write back before the next Simulate: Age moves particles into the gaps of
// spent ones.
void ParticleSystem::SetParticles(std::span<const Particle> in) {
  std::copy_n(in.begin(), std::min(in.size(), particles_.size()), particles_.begin());
}

void ParticleSystem::Clear() { particles_.clear(); }

float ParticleSystem::Random01() {
  // xorshift32: cheap, and a fixed seed replays an effect exactly.
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

float ParticleSystem::RandomBetween(glm::vec2 range) { return range.x + (range.y - range.x) * Random01(); }

void ParticleSystem::Spawn() {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  const Transform* t = transform();
  const glm::vec3 up3 = t->up();
  const float base = std::atan2(up3.y, up3.x);
  const float angle = base + (Random01() * 2 - 1) * coneAngle * kDegrees;
  const glm::vec2 direction{std::cos(angle), std::sin(angle)};
  // The square root spreads the starts evenly over the area; a plain draw would crowd the centre.
  const float spread = shapeRadius * std::sqrt(Random01());
  const glm::vec2 origin = glm::vec2(t->position()) + direction * spread;
  // Braces evaluate left to right, so speed, lifetime and size are drawn in a fixed order. The
  // lifetime floor keeps Draw's age / lifetime from dividing by zero.
  particles_.push_back({origin, direction * RandomBetween(startSpeed), 0, std::max(RandomBetween(startLifetime), 1e-3f),
                        RandomBetween(startSize), 0});
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::EmitForInterval(float from, float to) {
  // The interval leaves out `from` and takes in `to`, so a burst on the border of two steps goes
  // off once. Time 0 falls outside it and is handled by Play and Simulate.
  for (const ParticleBurst& b : bursts)
    if (b.time > from && b.time <= to) Emit(b.count);
  // The fraction is carried over: at 50 a second, steps of 0.01 s owe 0.5 each, so about every
  // second step emits one.
  rateCarry_ += rateOverTime * (to - from);
  const int due = static_cast<int>(rateCarry_);
  rateCarry_ -= static_cast<float>(due);
  Emit(due);
}

void ParticleSystem::Age(float seconds) {
  const glm::vec2 gravity{0, -kGravity * gravityModifier};
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += seconds;
    // Velocity changes first and the position then uses the new velocity; the gravity test counts
    // on this order.
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
    bool spent = p.age >= p.lifetime;
    if (!spent && pushBodies && *g_pusher)
      spent = (*g_pusher)->PushAt(p.position, p.size * 0.5f, p.velocity * pushForce, pushLayerMask);
    if (spent) {
      // i stays put, so the particle moved in gets its own turn.
      p = particles_.back();  // order does not matter; removing from the end is cheap
      particles_.pop_back();
    } else {
      ++i;
    }
  }
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  // Ageing comes first, so particles born in this call stay at their start until the next one.
  Age(seconds);
  if (!playing_) return;
  float remaining = seconds;
  while (remaining > 0 && playing_) {
    // Steps stop at the cycle's end: 2.5 s of a looping 1 s cycle run as 1, 1 and 0.5. The floor
    // lets a duration of 0 still use up time, or the loop would not end.
    const float step = std::min(remaining, std::max(duration, 1e-3f) - cycleTime_);
    EmitForInterval(cycleTime_, cycleTime_ + step);
    cycleTime_ += step;
    remaining -= step;
    if (cycleTime_ >= duration) {
      if (!looping) playing_ = false;
      cycleTime_ = 0;
      // A new cycle's bursts at time 0.
      if (looping)
        for (const ParticleBurst& b : bursts)
          if (b.time <= 0) Emit(b.count);
    }
  }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Draw(RenderContext& context) {
  if (particles_.empty()) return;
  const Sprite* custom = sprite.empty() ? nullptr : context.sprites.Get(sprite);
  const float ppu = context.toDraw.pixelsPerUnit;
  for (const Particle& p : particles_) {
    const float life = std::clamp(p.age / p.lifetime, 0.f, 1.f);
    const Rgba8 color = Rgba8::From(Color::Lerp(startColor, endColor, life));
    float half = p.size * (1 + (endSizeFactor - 1) * life) * ppu * 0.5f;
    glm::vec2 c = context.toDraw(p.position);
    const Sprite* s = custom;
    if (!s) {
      // A dot of the particle's size in whole pixels, placed on whole pixels: copied unscaled.
      const int diameter = std::max(2, static_cast<int>(std::lround(half * 2)));
      s = &context.sprites.Disc(diameter);
      half = static_cast<float>(s->texture.width) * 0.5f;
      // With half at 2.5, a centre at 10.2 moves to 10.5 and the edges land on 8 and 13.
      c = glm::round(c - half) + half;
    }
    // Corners counter-clockwise from the top left, turned by the particle's rotation (screen y
    // points down, so a counter-clockwise world turn is a negative screen angle).
    const float turn = -p.rotation * kDegrees;
    const glm::vec2 ax{std::cos(turn) * half, std::sin(turn) * half};
    const glm::vec2 ay{-ax.y, ax.x};
    const std::array<Vertex, 4> quad{Vertex{c - ax + ay, color, {0, 1}}, Vertex{c + ax + ay, color, {1, 1}},
                                     Vertex{c + ax - ay, color, {1, 0}}, Vertex{c - ax - ay, color, {0, 0}}};
    context.draw.AddQuad(s->texture.id, quad);
  }
}

}  // namespace engine

PARABOLA_REGISTER_COMPONENT(engine::ParticleSystem)
