/*
 * Save replaces the whole saved map and counts the save, unless failures are switched on; Load
 * returns a copy of it.
 */
#include "platform/MemoryPrefsStore.h"

#include <utility>

namespace platform {

MemoryPrefsStore::MemoryPrefsStore(PrefMap saved) : saved_(std::move(saved)) {}

PrefMap MemoryPrefsStore::Load() { return saved_; }

bool MemoryPrefsStore::Save(const PrefMap& values) {
  if (failSaves_) return false;
  saved_ = values;
  ++saveCount_;
  return true;
}

void MemoryPrefsStore::SetFailSaves(bool fail) { failSaves_ = fail; }

}  // namespace platform
