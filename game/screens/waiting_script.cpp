/*
 * Ties a repeating label routine to the object's active time.
 */
#include "game/screens/waiting_script.h"

#include "engine/core/component_registry.h"
#include "game/screens/cycling_label.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(WaitingScript);

void WaitingScript::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("text", text);
}

void WaitingScript::OnEnable() { StartCoroutine("Interface", Interface()); }

// Must use the name given in OnEnable, or the running cycle would not be stopped.
void WaitingScript::OnDisable() { StopCoroutine("Interface"); }

engine::Routine WaitingScript::Interface() { return CyclingLabel::Run(*this, text, "connecting", kTexts); }

}  // namespace game
