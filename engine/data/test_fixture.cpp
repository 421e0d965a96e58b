/*
 * Points content at the test data and captures the log for each test, then undoes both.
 */
#include "engine/data/test_fixture.h"

#include "engine/data/resources.h"
#include "engine/platform/content_dir.h"

namespace engine::testing {

void ContentFixture::SetUp() {
  SetContentDir(PARABOLA_TEST_DATA_DIR);
  Resources::UnloadAll();
  previousSink_ = SetLogSink([this](LogLevel, std::string_view m) { log.emplace_back(m); });
}

void ContentFixture::TearDown() {
  // The installed sink captures `this`, so it must not outlive the fixture.
  SetLogSink(previousSink_);
  Resources::UnloadAll();
  SetContentDir({});
}

}  // namespace engine::testing
