// sfxgen: synthesises Parabola's sound effects and music loops into content/sounds/.
//
//   sfxgen [output-dir] [clip-name...]
//
// With clip names, only those clips are rendered (and sounds.json is left alone).
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "sound_set.h"

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : SFXGEN_DEFAULT_OUTPUT;
  const std::vector<std::string> only(argv + std::min(argc, 2), argv + argc);
  try {
    double total = 0.0;
    for (const sfxgen::WrittenFile& f : sfxgen::WriteSoundSet(dir, only)) {
      std::printf("%-14s %-24s %5d Hz %6.2f s  peak %6.2f dBFS  loudness %6.2f dB\n", f.clip.c_str(), f.file.c_str(), f.rate,
                  f.seconds, f.peakDb, f.loudnessDb);
      total += f.seconds * f.rate * 2 + 44;
    }
    std::printf("%.2f MB written to %s\n", total / 1e6, dir.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sfxgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
