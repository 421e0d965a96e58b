#pragma once
// The authored feedback pieces of cups and stars: particle effects and text labels, reached as
// objects so that whichever effect or text component the content puts on them does the drawing.
#include <string>

#include "engine/routine/routine.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game::cup_feedback {

// Plays an effect object from its start: it is switched off and on again, so its particle
// system (which plays when enabled) bursts anew.
void PlayEffect(engine::GameObject* effect);

// Writes `text` into the "text" field of the label's components (a world text or a UI text).
// Returns false when none of them has such a field.
bool SetLabelText(engine::GameObject* label, const std::string& text);

// The sound of a ball dropping into a cup: a water drop, and 0.1 s later the praise's whoosh
// when the cup counts.
engine::Routine DropInSounds(bool countingCup);

}  // namespace game::cup_feedback
