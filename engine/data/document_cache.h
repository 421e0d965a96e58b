#pragma once
// Parsed content files by path: each file is read and parsed once, then shared. Safe to use
// from the scene loader's worker thread and the main thread at once.
#include <filesystem>
#include <memory>

#include "engine/data/content_document.h"
#include "engine/platform/content_dir.h"

namespace engine {

class DocumentCache {
 public:
  // The parsed file; null (with a message in `report`) when it is missing or malformed.
  // Failures are not remembered, so a file added or fixed later is found.
  // `content` is the current world's content folder unless a thread without a world names it.
  static std::shared_ptr<const ContentDocument> Get(const std::filesystem::path& file, LoadReport& report,
                                                    const std::filesystem::path& content = ContentDir());
  // Forgets every parsed file (content changed on disk, or another content folder).
  static void Clear();
};

}  // namespace engine
