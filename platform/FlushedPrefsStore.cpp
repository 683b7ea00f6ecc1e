#include "platform/FlushedPrefsStore.h"

#include <utility>

namespace platform {

FlushedPrefsStore::FlushedPrefsStore(std::unique_ptr<PrefsStore> store, std::function<void()> flush)
    : store_(std::move(store)), flush_(std::move(flush)) {}

bool FlushedPrefsStore::Save(const PrefMap& values) {
  // A refused save changed nothing worth flushing, and a half-written one must not be flushed.
  if (!store_->Save(values)) return false;
  flush_();
  return true;
}

void FlushedPrefsStore::KeepLoadedAside() {
  // The copy set aside is a file of its own, which has to last as the save does.
  store_->KeepLoadedAside();
  flush_();
}

}  // namespace platform
