#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/FilePrefsStore.h"
#include "platform/FlushedPrefsStore.h"
#include "platform/Prefs.h"

namespace {

namespace fs = std::filesystem;
using platform::FilePrefsStore;
using platform::FlushedPrefsStore;
using platform::PrefsService;

// A fresh folder for one test, removed with its content afterwards.
class FlushFolder {
 public:
  FlushFolder() {
    std::string pattern = (fs::temp_directory_path() / "taixiu-flush-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~FlushFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  FlushFolder(const FlushFolder&) = delete;
  FlushFolder& operator=(const FlushFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string TextOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file store in a folder, behind the flushing store, with what each flush found on disk.
struct FlushedFiles {
  FlushFolder dir;
  FilePrefsStore* files = nullptr;
  std::vector<std::string> flushedTexts;
  std::unique_ptr<PrefsService> prefs;

  FlushedFiles() {
    auto owned = std::make_unique<FilePrefsStore>(dir.path());
    files = owned.get();
    prefs = std::make_unique<PrefsService>(std::make_unique<FlushedPrefsStore>(
        std::move(owned), [this] { flushedTexts.push_back(TextOf(files->MainPath())); }));
  }
};

TEST(FlushedPrefsStoreTest, EachCompletedSaveIsFlushedAfterItIsWhole) {
  FlushedFiles store;
  store.prefs->SetInt("gold0", 1200);
  ASSERT_TRUE(store.prefs->Save());
  store.prefs->SetInt("gold0", 900);
  ASSERT_TRUE(store.prefs->Save());
  // Each flush sees the file its own save wrote, never the one before it or a part of it.
  ASSERT_EQ(store.flushedTexts.size(), 2u);
  EXPECT_NE(store.flushedTexts[0].find("1200"), std::string::npos);
  EXPECT_NE(store.flushedTexts[1].find("900"), std::string::npos);
  EXPECT_EQ(store.flushedTexts[1].find("1200"), std::string::npos);
  EXPECT_EQ(store.flushedTexts[1], TextOf(store.files->MainPath()));
}

TEST(FlushedPrefsStoreTest, AFailedSaveFlushesNothingAndTheStoredGoldStays) {
  using Step = FilePrefsStore::SaveStep;
  for (Step failing : {Step::kOpenTemp, Step::kWriteTemp, Step::kSyncTemp, Step::kReplace}) {
    SCOPED_TRACE(static_cast<int>(failing));
    FlushedFiles store;
    store.prefs->SetInt("gold0", 1200);
    ASSERT_TRUE(store.prefs->Save());
    store.files->SetFaultHook([failing](Step step) { return step == failing ? EIO : 0; });
    store.prefs->SetInt("gold0", 5);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.prefs->Save());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(store.flushedTexts.size(), 1u);
    // A store opened afresh on the folder, as a reloaded page is, finds the last completed save.
    PrefsService reloaded(std::make_unique<FilePrefsStore>(store.dir.path()));
    EXPECT_EQ(reloaded.GetInt("gold0", 0), 1200);
  }
}

}  // namespace
