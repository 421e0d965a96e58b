/*
 * Checks that draining replaces the target's contents, keeps the push order and leaves the queue
 * usable.
 */
#include "engine/input/input_queue.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(InputQueue, DrainingHandsOverEveryEventInOrderAndEmptiesTheQueue) {
  InputQueue queue;
  std::vector<InputEvent> out = {InputEvent::FocusLost()};  // stale contents are replaced
  queue.Push(InputEvent::PointerDown(0, {1, 2}));
  queue.Push(InputEvent::KeyDown(Key::A));
  EXPECT_EQ(queue.size(), 2u);
  queue.DrainInto(out);
  EXPECT_EQ(out, (std::vector<InputEvent>{InputEvent::PointerDown(0, {1, 2}), InputEvent::KeyDown(Key::A)}));
  EXPECT_TRUE(queue.empty());
  // The second round runs after the buffers have changed places: the two events drained before
  // must not come back.
  queue.Push(InputEvent::KeyUp(Key::A));
  queue.DrainInto(out);
  EXPECT_EQ(out, (std::vector<InputEvent>{InputEvent::KeyUp(Key::A)}));
}

}  // namespace
}  // namespace engine
