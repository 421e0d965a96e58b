#pragma once
// The band that plays the music loops. Tuned instruments follow the Instrument signature
// (rate, Hz, held seconds); drums are single hits that the arrangement reuses.
#include "rng.h"
#include "sound.h"

namespace sfxgen {

// Round plucked bass: saw and sine through a low-pass that closes after the attack.
Sound PluckBass(int rate, double hz, double seconds, double brightness = 1.0);
// Wooden bar: fundamental and the bar's high partial, ringing on past the note.
Sound Marimba(int rate, double hz, double seconds);
// Soft square-and-triangle lead with a vibrato that comes in on long notes.
Sound SoftLead(int rate, double hz, double seconds);
// Small metal bars: bright, inharmonic, quick.
Sound Glockenspiel(int rate, double hz, double seconds);
// Slow, dark, detuned triangles to glue the chords together.
Sound WarmPad(int rate, double hz, double seconds);
// Three detuned saws with a snappy filter: dance chord stabs.
Sound SawStab(int rate, double hz, double seconds);
// Plucky synth lead for the dance hook.
Sound SynthPluck(int rate, double hz, double seconds);

Sound Kick(int rate, double punch = 1.0);
Sound Snare(int rate, Rng& rng);
Sound Clap(int rate, Rng& rng);
// Metallic noise; a short `decay` is a closed hat or shaker, a long one an open hat.
Sound HiHat(int rate, double decay, Rng& rng);

}  // namespace sfxgen
