#pragma once
// Parsed content files by path: each file is read and parsed once, then shared. Safe to use
// from the scene loader's worker thread and the main thread at once.
#include <filesystem>
#include <memory>

#include "engine/data/content_document.h"

namespace engine {

class DocumentCache {
 public:
  // The parsed file; null (with a message in `report`) when it is missing or malformed.
  // Failures are not remembered, so a file added or fixed later is found.
  static std::shared_ptr<const ContentDocument> Get(const std::filesystem::path& file, LoadReport& report);
  // Forgets every parsed file (content changed on disk, or another content folder).
  static void Clear();
};

}  // namespace engine
