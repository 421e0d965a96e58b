// Sound and sprite files as the loaders meet them: a WAV header read for its length, and an
// SVG's declared size bounded before any rasteriser sees it.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/wav_duration.h"
#include "engine/render/svg_size.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  const std::string_view text = fuzz::Text(data, size);
  if (const std::optional<glm::vec2> declared = engine::SvgDeclaredSize(text))
    (void)engine::SpriteRasterSize(*declared, 2.f);
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("parabola-fuzz-" + std::to_string(::getpid()) + ".wav");
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
  (void)engine::WavDurationSeconds(file);
  return 0;
}
