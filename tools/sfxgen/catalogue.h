#pragma once
// The game's sound set: for every clip name the sound manager knows, the file(s) that hold it
// and how each is made. Clips with variants (breakGlass, vorl, stickAngry, stickAudio, antao) list
// their files in the order the game indexes them.
#include <functional>
#include <string>
#include <vector>

#include "sound.h"

namespace sfxgen {

inline constexpr int kBrightRate = 44100;  // short, bright effects (glass, coins, chimes)
inline constexpr int kPlainRate = 22050;   // voices, low and long effects, music

enum class ClipKind { Effect, Music };

struct ClipFile {
  std::string file;                  // file name inside content/sounds/
  std::function<Sound(int)> render;  // renders the raw clip at the given sample rate
};

struct ClipEntry {
  std::string name;  // the sound manager's field name, e.g. "breakGlass"
  ClipKind kind;
  int rate;
  std::vector<ClipFile> files;
};

const std::vector<ClipEntry>& Catalogue();

}  // namespace sfxgen
