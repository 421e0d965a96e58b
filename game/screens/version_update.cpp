/*
 * Chooses which of two notices is lit by comparing a candidate version with the running one. Start
 * seeds the candidate with the running version, UpdateVersion replaces it, and each return of
 * focus evaluates the last one again.
 */
#include "game/screens/version_update.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/version_compare.h"
#include "engine/prefs/player_prefs.h"
#include "game/progress/pref_keys.h"
#include "game/screens/home_controller.h"
#include "game/services/ads_service.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(VersionUpdate);

void VersionUpdate::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("updateText", updateText);
  v.Field("newVersionText", newVersionText);
  v.Field("tmpVersion", tmpVersion);
}

bool VersionUpdate::CallMethod(std::string_view method) {
  if (method == "OpenUpdate") OpenUpdate();
  else return Base::CallMethod(method);
  return true;
}

void VersionUpdate::Start() { tmpVersion = std::string(engine::Application::version()); }

// An empty tmpVersion means there is no candidate yet, so focus gained before Start changes
// nothing.
void VersionUpdate::OnApplicationFocus(bool focus) {
  if (focus && !tmpVersion.empty()) UpdateVersion(tmpVersion);
}

void VersionUpdate::UpdateVersion(const std::string& newVersion) {
  tmpVersion = newVersion;
  const std::optional<int> order = engine::TryCompareVersions(newVersion, engine::Application::version());
  if (!order) {
    engine::LogWarning("version notice: \"" + newVersion + "\" is not a dotted version; the notice stays as it was");
    return;
  }
  // Equal versions give 0, so the value seeded by Start can light only the reminder.
  const bool newer = *order > 0;
  // Read on each call, so a changed setting shows at the next focus. The two conditions exclude
  // each other: at most one notice is lit.
  const bool reminder = engine::PlayerPrefs::GetInt(PrefKeys::kUpdateEveryWeek, 0) == 1;
  if (updateText) updateText->SetActive(!newer && reminder);
  if (newVersionText) newVersionText->SetActive(newer);
}

void VersionUpdate::OpenUpdate() {
  if (AdsService* ads = AdsService::Instance()) ads->LogEvent("home_click_update_now");
  if (HomeController* home = HomeController::Instance) home->OpenStore();
}

}  // namespace game
