#pragma once
// A round with the sound manager, and cups, balls and floors built in code the way the cup
// prefabs lay them out, for the targets' tests.
#include <string>
#include <vector>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "game/media/sound_manager.h"
#include "game/round/testing/level_fixture.h"
#include "game/targets/cup_trigger.h"

namespace game::testing {

// An effect whose every play leaves one long-lived particle, so its particle count is the
// number of times it was played.
inline engine::ParticleSystem* AddCountingEffect(engine::GameObject* object) {
  auto* effect = object->AddComponent<engine::ParticleSystem>();
  effect->playOnAwake = false;
  effect->bursts = {engine::ParticleBurst{0, 1}};
  effect->startLifetime = {60, 60};
  effect->maxParticles = 50;
  return effect;
}

struct TestCup {
  engine::GameObject* cup = nullptr;
  engine::GameObject* trigger = nullptr;
  CupTrigger* cupTrigger = nullptr;
  engine::Rigidbody2D* body = nullptr;
  engine::GameObject* praise = nullptr;
  engine::WorldText* label = nullptr;
  engine::ParticleSystem *success = nullptr, *spill = nullptr, *appear = nullptr;

  int PraiseShown() const {
    for (int i = 0; i < praise->transform()->childCount(); ++i)
      if (praise->transform()->GetChild(i)->gameObject()->activeSelf()) return i;
    return -1;
  }
};

struct CupScene : RoundScene {
  SoundManager* sounds = nullptr;

  CupScene() { sounds = world.CreateObject("SoundManager")->AddComponent<SoundManager>(); }

  // Starts a round on an empty template (`cups` counting cups win it) and lets it begin.
  void StartCupRound(int balls, int cups = 1, int level = 2, MODE mode = MODE::MODE1) {
    engine::GameObject* levelTemplate = MakeTemplate(world, mode, balls);
    levelTemplate->GetComponent<LevelMap>()->numberOfCup = cups;
    StartRound(levelTemplate, level);
    Run(0.3f);  // past the level's moment of frozen time
  }

  // A cup of the prefab's shape: a body with the wall outline and two sprite layers; children
  // 0 the trigger, 1 and 2 the sprites, 3 the praise texts (seven variants), 4 the effects.
  // Without `withCupTrigger` the trigger object is left bare, for other kinds of cups.
  TestCup MakeCup(glm::vec2 at, const std::string& tag = "TrueCup", bool withCupTrigger = true) {
    TestCup c;
    c.cup = world.CreateObject("Cup");
    c.cup->transform()->SetPosition({at, 0});
    c.body = c.cup->AddComponent<engine::Rigidbody2D>();
    auto* walls = c.cup->AddComponent<engine::PolygonCollider2D>();
    walls->SetPoints({{-0.6f, 0.52f}, {-0.43f, -0.65f}, {0.43f, -0.65f}, {0.6f, 0.52f},
                      {0.52f, 0.52f}, {0.36f, -0.57f}, {-0.36f, -0.57f}, {-0.52f, 0.52f}});
    walls->SetEnabled(false);
    c.trigger = world.CreateObject("Trigger", c.cup->transform());
    c.trigger->SetTag(tag);
    auto* opening = c.trigger->AddComponent<engine::BoxCollider2D>();
    opening->SetIsTrigger(true);
    opening->SetSize({0.8f, 0.45f});
    opening->SetOffset({0, 0.1f});
    opening->SetEnabled(false);
    for (const char* layer : {"Back", "Front"})
      world.CreateObject(layer, c.cup->transform())->AddComponent<engine::SpriteRenderer>()->sprite =
          std::string("cups/cup_classic_") + (layer[0] == 'B' ? "back" : "front");
    c.praise = world.CreateObject("Praise", c.cup->transform());
    for (int i = 0; i < 7; ++i) world.CreateObject("Praise " + std::to_string(i), c.praise->transform())->SetActive(false);
    c.praise->SetActive(false);
    engine::GameObject* effects = world.CreateObject("Effects", c.cup->transform());
    c.success = AddCountingEffect(world.CreateObject("Success", effects->transform()));
    c.spill = AddCountingEffect(world.CreateObject("Break", effects->transform()));
    c.appear = AddCountingEffect(world.CreateObject("Start", effects->transform()));
    engine::GameObject* label = world.CreateObject("TimeText", c.cup->transform()->GetChild(2));
    c.label = label->AddComponent<engine::WorldText>();
    c.label->text = "unset";
    if (!withCupTrigger) return c;
    c.cupTrigger = c.trigger->AddComponent<CupTrigger>();
    c.cupTrigger->text = c.praise;
    c.cupTrigger->timeText = c.label;
    c.cupTrigger->successParticle = c.success;
    c.cupTrigger->breakParticle = c.spill;
    c.cupTrigger->startParticles = c.appear;
    return c;
  }

  engine::GameObject* MakeFloor(glm::vec2 at, glm::vec2 size) {
    engine::GameObject* floor = world.CreateObject("Floor");
    floor->SetTag("Ground");
    floor->transform()->SetPosition({at, 0});
    floor->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return floor;
  }

  engine::GameObject* MakeBall(glm::vec2 at, glm::vec2 velocity = {0, 0}) {
    engine::GameObject* ball = world.CreateObject("Ball");
    ball->SetTag("Ball");
    ball->transform()->SetPosition({at, 0});
    auto* body = ball->AddComponent<engine::Rigidbody2D>();
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    body->SetVelocity(velocity);
    ball->AddComponent<engine::CircleCollider2D>()->SetRadius(0.25f);
    return ball;
  }

  int Heard(const std::string& operation) const {
    int n = 0;
    for (const std::string& op : sounds->operations()) n += op == operation;
    return n;
  }
};

}  // namespace game::testing
