#pragma once
// Base of the data tests: content read from this folder's testdata/, nothing cached from an
// earlier test, and the engine log collected in `log`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine::testing {

class ContentFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::vector<std::string> log;
  World world;

 private:
  LogSink previousSink_;
};

}  // namespace engine::testing
