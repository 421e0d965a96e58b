#pragma once
// The software-rendered target the drawing benchmarks measure. A machine without a software
// renderer skips the benchmark with SDL's reason rather than failing it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/backends/sdl/sdl_render_device.h"

namespace bench {

// The device, or null once the benchmark has been marked skipped.
inline std::unique_ptr<engine::SdlRenderDevice> OffscreenDeviceOrSkip(benchmark::State& state, int width, int height) {
  std::string error;
  auto device = engine::SdlRenderDevice::Offscreen(width, height, error);
  if (!device) state.SkipWithError(("no software renderer: " + error).c_str());
  return device;
}

}  // namespace bench
