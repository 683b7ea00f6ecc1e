#pragma once

#include "platform/PrefsStore.h"

namespace platform {

// Keeps the "saved" preferences in memory, for tests and for runs that must leave no file behind.
class MemoryPrefsStore : public PrefsStore {
 public:
  MemoryPrefsStore() = default;
  // Starts as if these values had been saved by an earlier run.
  explicit MemoryPrefsStore(PrefMap saved);

  PrefMap Load() override;
  bool Save(const PrefMap& values) override;

  // While set, every save fails and leaves the saved values as they were.
  void SetFailSaves(bool fail);

  const PrefMap& Saved() const { return saved_; }
  int SaveCount() const { return saveCount_; }

 private:
  PrefMap saved_;
  bool failSaves_ = false;
  int saveCount_ = 0;
};

}  // namespace platform
