/*
 * Turns requests from the game into calls on effects already placed in the scene, reached through
 * the references that Visit fills. Fireworks are handled as lists of objects to show or hide,
 * while the splash, the small burst and the blast are moved to a spot and played. A reference that
 * is empty is skipped, so a scene may leave effects out.
 */
#include "game/media/effect_controller.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/media/sound_manager.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(EffectController);

namespace {

// Shows or hides the first `count` objects of the list (fewer when the list is shorter).
template <class Each>
void ForFirst(const std::vector<engine::Ref<engine::GameObject>>& list, int count, Each each) {
  // The count must not be negative, as the cast would turn it into a huge number; the callers pass
  // 6 and 3. A list of 2 with a count of 6 gives 2.
  const size_t n = std::min(list.size(), static_cast<size_t>(count));
  for (size_t i = 0; i < n; ++i)
    if (engine::GameObject* object = list[i]) each(*object);
}

}  // namespace

void EffectController::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("fireWorks", fireWorks);
  v.Field("waterSplash", waterSplash);
  v.Field("TNTEffect", TNTEffect);
  v.Field("explosion", explosion);
  v.Field("miniBall", miniBall);
  v.Field("listFireWorkEndGame", listFireWorkEndGame);
}

void EffectController::Awake() { Instance = this; }

void EffectController::StartFireWork() {
  if (SoundManager* sounds = SoundManager::Instance) sounds->FireWork();
  ForFirst(fireWorks, kWinFireWorks, [](engine::GameObject& firework) {
    firework.SetActive(true);
    if (auto* particles = firework.GetComponent<engine::ParticleSystem>()) particles->Play();
  });
}

void EffectController::HideFireWork() {
  ForFirst(fireWorks, kWinFireWorks, [](engine::GameObject& firework) {
    if (auto* particles = firework.GetComponent<engine::ParticleSystem>()) {
      // Stop ends the emission and Clear removes the particles still alive, so the next showing
      // starts from nothing.
      particles->Stop();
      particles->Clear();
    }
    firework.SetActive(false);
  });
}

void EffectController::FireWorkEndGame() {
  // Activation is enough here: these fireworks run their own course once shown.
  ForFirst(listFireWorkEndGame, kChapterFireWorks, [](engine::GameObject& firework) { firework.SetActive(true); });
}

void EffectController::ClearFireWorkEndChapter() {
  ForFirst(listFireWorkEndGame, kChapterFireWorks, [](engine::GameObject& firework) { firework.SetActive(false); });
}

void EffectController::BallMini(glm::vec3 position) {
  engine::ParticleSystem* burst = miniBall;
  if (!burst) return;
  burst->transform()->SetPosition(position);
  // Without this, particles of an earlier burst would jump to or linger beside the new one.
  burst->Clear();
  burst->Play();
}

void EffectController::ExplosionEffect(glm::vec3 position) {
  // The smoke and the blast are independent, so either plays when the other is absent.
  if (ExplodeFX* smoke = TNTEffect) smoke->Active(position);
  if (Explosion* blast = explosion) blast->Active(position);
}

void EffectController::WaterSplash(const engine::Transform& t, glm::vec3 position) {
  engine::ParticleSystem* splash = waterSplash;
  if (!splash) return;
  engine::Transform* at = splash->transform();
  // The depth stays the splash's own: `t` at x 2, `position` at y -1 and a splash at z 3 give (2,
  // -1, 3).
  at->SetPosition({t.position().x, position.y, at->position().z});
  splash->Play();
}

}  // namespace game
