/*
 * Keeps one process-wide map from file path to parsed document, guarded by a mutex. Get holds the
 * lock to look up and again to store, but not while it reads the file.
 */
#include "engine/data/document_cache.h"

#include <map>
#include <mutex>
#include <string>

namespace engine {
namespace {
struct Cache {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const ContentDocument>, std::less<>> documents;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}
}  // namespace

std::shared_ptr<const ContentDocument> DocumentCache::Get(const std::filesystem::path& file, LoadReport& report,
                                                          const std::filesystem::path& content) {
  Cache& cache = TheCache();
  // Normalised so that two spellings, such as "levels/./A.json" and "levels/A.json", share one
  // entry.
  const std::string key = file.lexically_normal().string();
  {
    std::lock_guard lock(cache.mutex);
    if (auto it = cache.documents.find(key); it != cache.documents.end()) return it->second;
  }
  // Read outside the lock; if two threads race for one file, the first stored copy wins.
  std::shared_ptr<const ContentDocument> document = ContentDocument::Read(file, report, content);
  if (!document) return nullptr;
  std::lock_guard lock(cache.mutex);
  // emplace keeps an entry that is already there, so the thread that loses a race returns the
  // winner's document and drops its own.
  return cache.documents.emplace(key, std::move(document)).first->second;
}

void DocumentCache::Clear() {
  Cache& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  // Documents already handed out live on through their shared pointers.
  cache.documents.clear();
}

}  // namespace engine
