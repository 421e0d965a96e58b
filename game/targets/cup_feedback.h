#pragma once
// The feedback of cups and stars that is not their own motion: their effects and the sound of a
// ball dropping in.
#include "engine/render/particle_system.h"
#include "engine/routine/routine.h"

namespace game::cup_feedback {

// Plays an authored effect from its start; a cup without that effect stays quiet.
void Play(engine::ParticleSystem* effect);

// The sound of a ball dropping into a cup: a water drop, and 0.1 s later the praise's whoosh
// when the cup counts.
engine::Routine DropInSounds(bool countingCup);

}  // namespace game::cup_feedback
