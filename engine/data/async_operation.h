#pragma once
// A scene load in progress. The scene's files are read on a worker thread; its objects are made
// and woken on the main thread at the start of a frame once reading is done and activation is
// allowed.
#include <atomic>

namespace engine {

class AsyncOperation {
 public:
  // 0 to 0.9 while the files are read; 0.9 while activation is held back; 1 when done.
  float progress() const;
  // The scene is active (or its load failed, which was reported).
  bool isDone() const { return done_; }
  // While false, a finished read waits at progress 0.9 and the old scene stays. True by default.
  bool allowSceneActivation() const { return allowSceneActivation_; }
  void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

  // Set by the scene loader: the worker reports how much it has read, the main thread the end.
  void SetReadFraction(float fraction) { readFraction_.store(fraction, std::memory_order_relaxed); }
  void MarkRead() { read_.store(true, std::memory_order_release); }
  bool isRead() const { return read_.load(std::memory_order_acquire); }
  void MarkDone() { done_ = true; }

 private:
  std::atomic<float> readFraction_{0};
  std::atomic<bool> read_{false};
  bool allowSceneActivation_ = true;
  bool done_ = false;
};

}  // namespace engine
