#pragma once
// Read-only things made from content files (animator controllers, skeletons, sound headers),
// made once per process and shared by every world on every thread. Content does not change
// while the game runs; a file that failed is tried again next time, so a fix on disk is seen.
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

template <class T>
class SharedFileCache {
 public:
  // The value made from `file` by `make` (a callable giving std::shared_ptr<const T>, null on
  // failure). `make` runs outside the lock; when two threads race for a file, the first stored
  // value wins and both get it.
  template <class Make>
  std::shared_ptr<const T> Get(const std::filesystem::path& file, Make&& make) {
    const std::string key = file.lexically_normal().string();
    {
      std::lock_guard lock(mutex_);
      if (auto it = values_.find(key); it != values_.end()) return it->second;
    }
    std::shared_ptr<const T> value = make();
    if (!value) return nullptr;
    std::lock_guard lock(mutex_);
    return values_.emplace(key, std::move(value)).first->second;
  }

 private:
  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<const T>, std::less<>> values_;
};

}  // namespace engine
