#pragma once

#include <functional>
#include <memory>

#include "platform/PrefsStore.h"

namespace platform {

// A store whose saved files reach their lasting place only when flushed, as a browser page's
// files reach its IndexedDB: after every save that succeeded, the whole folder is flushed, so
// that a reload finds the last completed save. Everything else is the wrapped store's.
class FlushedPrefsStore : public PrefsStore {
 public:
  FlushedPrefsStore(std::unique_ptr<PrefsStore> store, std::function<void()> flush);

  PrefMap Load() override { return store_->Load(); }
  bool Save(const PrefMap& values) override;
  PrefMap LoadPrevious() override { return store_->LoadPrevious(); }
  bool WasUnreadable(std::string_view key) const override { return store_->WasUnreadable(key); }
  std::optional<std::string> DamagedText(std::string_view key) const override {
    return store_->DamagedText(key);
  }
  bool LoadedUnchecked() const override { return store_->LoadedUnchecked(); }
  void KeepLoadedAside() override;
  std::string LoadRefusal() const override { return store_->LoadRefusal(); }
  std::string Location() const override { return store_->Location(); }

 private:
  std::unique_ptr<PrefsStore> store_;
  std::function<void()> flush_;
};

}  // namespace platform
