#pragma once
// Rendering, finishing and writing the whole sound set, and the index file the game loads.
#include <string>
#include <vector>

#include "catalogue.h"

namespace sfxgen {

inline constexpr double kEffectLoudnessDb = -18.0;  // Loudness every effect is brought to
inline constexpr double kMusicLoudnessDb = -22.0;   // music sits a little under the effects
inline constexpr double kCeilingDb = -1.0;          // no sample may come closer to full scale

// Effects: tail trimmed, loudness evened out (within the peak ceiling), short fades at both
// ends. Music: loudness and ceiling only, since a fade would break the loop.
void Finish(Sound& sound, ClipKind kind);
// Renders one file of an entry at the entry's rate and finishes it.
Sound RenderFinished(const ClipEntry& entry, const ClipFile& file);

struct WrittenFile {
  std::string clip, file;
  int rate;
  double seconds, peakDb, loudnessDb;
};

// The index: {"clips": {"<name>": {"files": [...], "loop": bool, "music": bool}, ...}} in
// catalogue order.
std::string SoundsJson(const std::vector<ClipEntry>& catalogue);
// Writes every file of the catalogue (or only the clips named in `only`, when not empty) into
// `dir`; sounds.json is written only for the full set.
std::vector<WrittenFile> WriteSoundSet(const std::string& dir, const std::vector<std::string>& only = {});

}  // namespace sfxgen
