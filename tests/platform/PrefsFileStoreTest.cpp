/*
 * Saves and loads preferences through real files in a fresh folder per test, then compares the
 * values, the files left behind and the text logged to stderr. Damage is made by writing bad
 * bytes, links, FIFOs or folders at the names the store uses; failing saves come from a hook on
 * the store's steps or from a helper program run as a separate process. Two promises run through
 * the tests: a failed save leaves a generation that can be loaded, and an unusable file is kept
 * aside and not overwritten. Loading may itself move files, so the order of checks within a test
 * matters.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/FilePrefsStore.h"
#include "platform/Prefs.h"

// POSIX leaves this declaration to the program. RunTool passes it on so that the helper inherits
// the environment of the test.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using platform::FilePrefsStore;
using platform::PrefMap;
using platform::PrefsService;
using platform::PrefValue;
using SaveStep = platform::FilePrefsStore::SaveStep;

// A fresh folder for one test, removed with its content afterwards.
class TempFolder {
 public:
  // mkdtemp writes the final name over the X's in the string itself, which is why it gets the
  // writable data() of a local copy. The folder it makes is open to its owner alone; tests whose
  // helper may run as another user widen that.
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "taixiu-prefs-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  // Some tests take rights away from a folder inside this one. They are given back first, on the
  // way down, because a folder without write permission would keep its content from being removed.
  ~TempFolder() {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
      if (entry.is_directory(ignored)) fs::permissions(entry.path(), fs::perms::owner_all, ignored);
    }
    fs::remove_all(path_, ignored);
  }
  // Two objects with the same path would both remove the folder, so copying is ruled out.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The old content is replaced as a whole. The folder must already exist, since an ofstream does
// not create one.
void WriteFile(const fs::path& path, std::string_view content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

// The files beside "name" that an unusable "name" was moved to.
std::vector<fs::path> MovedAside(const fs::path& folder, const std::string& name) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // For "prefs.json" the prefix is "prefs.json.bad-", which does not match
    // "prefs.json.bak.bad-...", so copies of the main file and of the backup are counted apart.
    if (entry.path().filename().string().rfind(name + ".bad-", 0) == 0)
      found.push_back(entry.path());
  }
  return found;
}

// The temporary files of saves left in the folder.
std::vector<std::string> Temporaries(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // Only the start of the name is compared, so a temporary file with a unique ending is found
    // too.
    if (name.rfind("prefs.json.tmp", 0) == 0) found.push_back(name);
  }
  return found;
}

std::string FileWithGold(int gold) { return FilePrefsStore::Serialize({{"gold0", gold}}); }

// The gold a file holds, or nothing when the file is missing or unusable.
std::optional<int> GoldIn(const fs::path& path) {
  // The check for existence keeps a missing file from being read as an empty one. The value must
  // be an int: std::get throws on a "gold0" of another kind.
  if (!fs::exists(path)) return std::nullopt;
  const FilePrefsStore::ParseResult parsed = FilePrefsStore::Parse(ReadFile(path));
  const auto it = parsed.values.find("gold0");
  if (!parsed.usable || it == parsed.values.end()) return std::nullopt;
  return std::get<int>(it->second);
}

struct LoadOutcome {
  PrefMap values;
  std::string log;
};

// Each call builds its own store, so the result depends on the files alone and not on what an
// earlier store remembers. The capture starts before the store is built and ends after the load.
LoadOutcome LoadCapturingLog(const fs::path& folder) {
  testing::internal::CaptureStderr();
  PrefMap values = FilePrefsStore(folder).Load();
  return {std::move(values), testing::internal::GetCapturedStderr()};
}

// Counts newlines, which lets a test demand that one event is told in one line.
long Lines(const std::string& log) { return std::count(log.begin(), log.end(), '\n'); }

TEST(PrefsFileStoreTest, RoundTripKeepsKindsAndExactValues) {
  TempFolder dir;
  // The three fives check that the kind survives and not just the number. Strings holding a NUL
  // are given their length, as they would otherwise end at that byte. The longest text and the
  // longest key sit exactly on their limits and must still pass.
  const PrefMap values = {
      {"gold0", 5000},
      {"int_min", INT_MIN},
      {"int_max", INT_MAX},
      {"five_int", 5},
      {"five_float", 5.0f},
      {"five_text", std::string("5")},
      {"tenth", 0.1f},
      {"negative_zero", -0.0f},
      {"float_max", FLT_MAX},
      {"float_min", -FLT_MIN},
      {"denormal", std::numeric_limits<float>::denorm_min()},
      {"empty", std::string()},
      {"username0", std::string("Tài Xỉu 🎲")},
      {"escapes", std::string("\"\\/\n\t\x01\x7f")},
      {std::string("nul\0key", 7), std::string("a\0b", 3)},
      {"longest_text", std::string(platform::kMaxPrefTextBytes, 'x')},
      {std::string(platform::kMaxPrefKeyBytes, 'k'), 1},
      {"", std::string("empty key")},
  };
  // None of these three folders exists yet, so Save has to make them.
  ASSERT_TRUE(FilePrefsStore(dir.path() / "made/on/save").Save(values));
  const PrefMap loaded = FilePrefsStore(dir.path() / "made/on/save").Load();
  EXPECT_EQ(loaded, values);
  // -0.0f compares equal to 0.0f, so the comparison of the maps cannot tell whether the sign was
  // lost.
  EXPECT_TRUE(std::signbit(std::get<float>(loaded.at("negative_zero"))));

  // A separate JSON parser reads the file here, because a mistake shared by Save and Load would
  // cancel itself out in the round trip. An entry is an object whose one key names the kind, such
  // as {"i":5000}.
  const auto file = nlohmann::json::parse(ReadFile(dir.path() / "made/on/save/prefs.json"));
  EXPECT_EQ(file["version"], 1);
  EXPECT_EQ(file["values"]["gold0"], nlohmann::json({{"i", 5000}}));
  EXPECT_EQ(file["values"]["five_text"], nlohmann::json({{"s", "5"}}));
}

TEST(PrefsFileStoreTest, EachSaveKeepsThePreviousGenerationAsBackup) {
  TempFolder dir;
  FilePrefsStore store(dir.path());
  for (int gold = 1; gold <= 3; ++gold) {
    ASSERT_TRUE(store.Save({{"gold0", gold}}));
    EXPECT_EQ(GoldIn(store.MainPath()), gold);
    // The first save has nothing to back up. After the third, the main file holds 3 and the backup
    // 2.
    EXPECT_EQ(GoldIn(store.BackupPath()), gold == 1 ? std::nullopt : std::optional(gold - 1));
    EXPECT_EQ(Temporaries(dir.path()), std::vector<std::string>{});
  }
}

TEST(PrefsFileStoreTest, UnusableFileIsMovedAsideIntactAndTheBackupUsed) {
  const std::string good = FileWithGold(5);
  struct Case {
    const char* what;
    std::string content;
  };
  // None of these contents leaves an entry that could be rescued, so the values must come from the
  // backup. The "cut short" case, for one, ends right after the quote that opens "i", before any
  // number. Files with something left to rescue are tested further down.
  const Case cases[] = {
      {"empty", ""},
      {"cut short", good.substr(0, good.find("\"i\"") + 1)},
      {"not JSON", "gold0=5\n"},
      {"binary", std::string("\0\x01\xFF\xFE", 4)},
      {"array at the top", "[]"},
      {"number at the top", "5"},
      {"no version", R"({"values":{}})"},
      {"version 2", R"({"version":2,"values":{}})"},
      {"version as text", R"({"version":"1","values":{}})"},
      {"no values", R"({"version":1})"},
      {"values as array", R"({"version":1,"values":[]})"},
      {"two values objects", R"({"version":1,"values":{},"values":{}})"},
      {"ill-formed UTF-8 in a text", "{\"version\":1,\"values\":{\"a\":{\"s\":\"\xFF\"}}}"},
      {"ill-formed UTF-8 in a key", "{\"version\":1,\"values\":{\"\xC0\xAF\":{\"i\":1}}}"},
      {"lone surrogate escape", R"({"version":1,"values":{"a":{"s":"\ud800"}}})"},
      {"number beyond double range", R"({"version":1,"values":{"a":{"f":1e400}}})"},
      {"over the file size limit",
       R"({"version":1,"values":{"a":{"s":")" + std::string(10 * 1024 * 1024, 'a') + "\"}}}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    FilePrefsStore store(dir.path());
    WriteFile(store.MainPath(), c.content);
    WriteFile(store.BackupPath(), FileWithGold(7));

    const LoadOutcome outcome = LoadCapturingLog(dir.path());
    EXPECT_EQ(outcome.values, (PrefMap{{"gold0", 7}}));
    EXPECT_FALSE(fs::exists(store.MainPath()));
    // The backup is read where it lies and stays there, so the next load could use it again.
    EXPECT_EQ(GoldIn(store.BackupPath()), 7);
    const std::vector<fs::path> aside = MovedAside(dir.path(), "prefs.json");
    ASSERT_EQ(aside.size(), 1u);
    // A plain comparison inside EXPECT_TRUE keeps a failure from printing both strings, one of
    // which is over 10 MiB long.
    EXPECT_TRUE(ReadFile(aside[0]) == c.content) << "the bad file must be kept byte for byte";
    EXPECT_EQ(Lines(outcome.log), 1) << outcome.log;
    EXPECT_NE(outcome.log.find(store.MainPath().string() + " is unreadable"), std::string::npos);
    EXPECT_NE(outcome.log.find("moved aside to " + aside[0].string()), std::string::npos);
    EXPECT_NE(outcome.log.find("using backup " + store.BackupPath().string()), std::string::npos);
  }
}

TEST(PrefsFileStoreTest, WithoutAUsableFileLoadStartsEmptyAndKeepsWhatWasThere) {
  {
    SCOPED_TRACE("first run");
    TempFolder dir;
    // A folder that does not exist is an ordinary first run, so nothing may be logged.
    const LoadOutcome outcome = LoadCapturingLog(dir.path() / "not yet made");
    EXPECT_TRUE(outcome.values.empty());
    EXPECT_EQ(outcome.log, "");
  }
  {
    SCOPED_TRACE("main file missing");
    TempFolder dir;
    // A save can leave this state behind: when the backup is made by renaming the main file and
    // the next step fails, only the backup remains.
    WriteFile(dir.path() / "prefs.json.bak", FileWithGold(7));
    const LoadOutcome outcome = LoadCapturingLog(dir.path());
    EXPECT_EQ(outcome.values, (PrefMap{{"gold0", 7}}));
    EXPECT_EQ(Lines(outcome.log), 1);
    EXPECT_NE(outcome.log.find("is missing; using backup"), std::string::npos) << outcome.log;
  }
  {
    SCOPED_TRACE("both unusable");
    TempFolder dir;
    // The two files differ in content, so the checks below can tell which one ended up under which
    // name.
    WriteFile(dir.path() / "prefs.json", "{");
    WriteFile(dir.path() / "prefs.json.bak", "[");
    const LoadOutcome outcome = LoadCapturingLog(dir.path());
    EXPECT_TRUE(outcome.values.empty());
    const auto main = MovedAside(dir.path(), "prefs.json");
    const auto backup = MovedAside(dir.path(), "prefs.json.bak");
    ASSERT_EQ(main.size(), 1u);
    ASSERT_EQ(backup.size(), 1u);
    EXPECT_EQ(ReadFile(main[0]), "{");
    EXPECT_EQ(ReadFile(backup[0]), "[");
    EXPECT_EQ(Lines(outcome.log), 1);
    EXPECT_NE(outcome.log.find("starting with no saved preferences"), std::string::npos);
  }
  {
    SCOPED_TRACE("unusable without backup");
    TempFolder dir;
    WriteFile(dir.path() / "prefs.json", "{");
    const LoadOutcome outcome = LoadCapturingLog(dir.path());
    EXPECT_TRUE(outcome.values.empty());
    EXPECT_EQ(MovedAside(dir.path(), "prefs.json").size(), 1u);
    EXPECT_NE(outcome.log.find("no backup"), std::string::npos) << outcome.log;
  }
}

TEST(PrefsFileStoreTest, RepeatedCorruptionNeverOverwritesAnEarlierBadFile) {
  TempFolder dir;
  std::set<std::string> written;
  // The rounds follow each other at once, so the names of the copies must differ even for files
  // moved aside in quick succession. Sets are compared because a folder is listed in no particular
  // order.
  for (int i = 0; i < 4; ++i) {
    const std::string bad = "corrupt #" + std::to_string(i);
    WriteFile(dir.path() / "prefs.json", bad);
    written.insert(bad);
    LoadCapturingLog(dir.path());
  }
  std::set<std::string> kept;
  for (const fs::path& path : MovedAside(dir.path(), "prefs.json")) kept.insert(ReadFile(path));
  EXPECT_EQ(kept, written);
}

TEST(PrefsFileStoreTest, ServiceRecoveredFromBackupSavesOnTopOfIt) {
  TempFolder dir;
  WriteFile(dir.path() / "prefs.json", "not json");
  WriteFile(dir.path() / "prefs.json.bak", FileWithGold(7));
  testing::internal::CaptureStderr();
  PrefsService prefs(std::make_unique<FilePrefsStore>(dir.path()));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(prefs.GetInt("gold0"), 7);
  // The load moved the bad main file away and took 7 from the backup. With no main file to turn
  // into a backup, the save of 8 must leave that 7 where it is.
  prefs.SetInt("gold0", 8);
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(FilePrefsStore(dir.path()).Load(), (PrefMap{{"gold0", 8}}));
  EXPECT_EQ(GoldIn(dir.path() / "prefs.json.bak"), 7);
  ASSERT_EQ(MovedAside(dir.path(), "prefs.json").size(), 1u);
  EXPECT_EQ(ReadFile(MovedAside(dir.path(), "prefs.json")[0]), "not json");
}

TEST(PrefsFileStoreTest, FailedStepOfASaveKeepsTheLastAcknowledgedGeneration) {
  // Before each case gold 1 and then gold 2 were saved; the failing save tries to store gold 3.
  struct Case {
    const char* what;
    // The hook answers with `error` at each of these steps; the other steps run normally.
    std::set<SaveStep> failing;
    int error;
    bool saved;
    // For both files, nothing means that the file must be missing or unusable after the failed
    // step.
    std::optional<int> main;
    std::optional<int> backup;
    int loaded;
  };
  // The results follow from the order of the steps. The old backup is already gone when linking
  // fails, so "no backup possible" ends with main 2 and no backup. If only the last rename fails,
  // main and backup both hold 2. If the backup was made by renaming, main is missing and the load
  // finds 2 in the backup. A failed sync of the folder comes after the rename: the file already
  // holds 3, yet the save must report failure.
  const Case cases[] = {
      {"cannot create the temporary file", {SaveStep::kOpenTemp}, EACCES, false, 2, 1, 2},
      {"disk full while writing", {SaveStep::kWriteTemp}, ENOSPC, false, 2, 1, 2},
      {"sync of the temporary file fails", {SaveStep::kSyncTemp}, EIO, false, 2, 1, 2},
      {"no hard links: backup by rename", {SaveStep::kLinkBackup}, EPERM, true, 3, 2, 3},
      {"no backup possible",
       {SaveStep::kLinkBackup, SaveStep::kMoveBackup},
       EACCES,
       false,
       2,
       std::nullopt,
       2},
      {"rename fails", {SaveStep::kReplace}, EIO, false, 2, 2, 2},
      {"rename fails after backup by rename",
       {SaveStep::kLinkBackup, SaveStep::kReplace},
       EIO,
       false,
       std::nullopt,
       2,
       2},
      {"sync of the folder fails", {SaveStep::kSyncFolder}, EIO, false, 3, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    auto owned = std::make_unique<FilePrefsStore>(dir.path());
    // The service takes over the store, but the object itself does not move, so this reference
    // stays good for setting the hook as long as `prefs` lives.
    FilePrefsStore& store = *owned;
    PrefsService prefs(std::move(owned));
    prefs.SetInt("gold0", 1);
    ASSERT_TRUE(prefs.Save());
    prefs.SetInt("gold0", 2);
    ASSERT_TRUE(prefs.Save());

    // Returning 0 lets a step go ahead; another value is the errno it fails with.
    store.SetFaultHook([&](SaveStep step) { return c.failing.count(step) ? c.error : 0; });
    prefs.SetInt("gold0", 3);
    testing::internal::CaptureStderr();
    EXPECT_EQ(prefs.Save(), c.saved);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(GoldIn(store.MainPath()), c.main);
    EXPECT_EQ(GoldIn(store.BackupPath()), c.backup);
    EXPECT_EQ(Temporaries(dir.path()), std::vector<std::string>{});
    // This comes after the checks on both files, because a load may move files, and after the
    // capture of the save's log, so that its own messages are not counted there.
    EXPECT_EQ(LoadCapturingLog(dir.path()).values, (PrefMap{{"gold0", c.loaded}}));
    if (c.saved) {
      EXPECT_EQ(log, "");
    } else {
      EXPECT_EQ(Lines(log), 1);
      EXPECT_NE(log.find("Cannot save preferences to " + store.MainPath().string()),
                std::string::npos);
      EXPECT_NE(log.find(std::generic_category().message(c.error)), std::string::npos) << log;
    }

    // A failed save must not cost the player the new value in memory. Once the hook is gone, the
    // same service has to write it without a new SetInt.
    EXPECT_EQ(prefs.GetInt("gold0"), 3);
    store.SetFaultHook(nullptr);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(FilePrefsStore(dir.path()).Load(), (PrefMap{{"gold0", 3}}));
  }
}

TEST(PrefsFileStoreTest, MapTooLargeForTheFileIsNotSaved) {
  TempFolder dir;
  FilePrefsStore store(dir.path());
  ASSERT_TRUE(store.Save({{"gold0", 2}}));
  PrefMap huge;
  // The loop goes on until the texts together exceed the file limit. If the limit were exactly
  // four texts long, i would run from 0 to 4 and make five of them.
  for (int i = 0; i * platform::kMaxPrefTextBytes <= platform::kMaxPrefFileBytes; ++i) {
    huge["text" + std::to_string(i)] = std::string(platform::kMaxPrefTextBytes, 'x');
  }
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.Save(huge));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("more than the limit"), std::string::npos);
  EXPECT_EQ(GoldIn(store.MainPath()), 2);
}

struct ToolRun {
  // Stays -1 when the program could not be started, which no real exit status equals.
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs a helper program from tests/tools with its output sent to files in logs.
ToolRun RunTool(const std::string& name, const std::vector<std::string>& args,
                const fs::path& logs) {
  const std::string program = std::string(TAIXIU_TOOLS_DIR) + "/" + name;
  std::vector<std::string> words = {program};
  words.insert(words.end(), args.begin(), args.end());
  // The pointers are taken only once `words` is complete, since a vector that grows moves its
  // strings and would leave them dangling. The null at the end is how the new program finds the
  // end of its arguments.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string out = (logs / "out").string();
  const std::string err = (logs / "err").string();
  // The actions apply in the child only, so the output of the test itself is not redirected. With
  // files instead of pipes the child cannot block on a full pipe while the parent waits for it to
  // end.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  ToolRun run;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A program killed by a signal has no exit status, so it gets 128 plus the signal number, as
    // in a shell: SIGKILL, which is 9, gives 137.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = ReadFile(out);
  run.err = ReadFile(err);
  return run;
}

TEST(PrefsFileStoreTest, SaveRefusedBySystemFailsKeepsOldFileAndValuesInMemory) {
  struct Case {
    const char* what;
    std::vector<std::string> mode;
    fs::perms folderPerms;
  };
  // The second case leaves the folder writable, so only the limit can stop the save: a text of
  // 60000 bytes does not fit under 16384.
  const Case cases[] = {
      {"read-only folder", {"read-only"}, fs::perms(0555)},
      {"file size limit, as a full disk", {"file-size-limit", "16384"}, fs::perms(0755)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder root;
    TempFolder logs;
    // The tool may run as an unprivileged user, who must still reach the folder.
    fs::permissions(root.path(), fs::perms(0755));
    const fs::path data = root.path() / "data";
    PrefsService prefs(std::make_unique<FilePrefsStore>(data));
    prefs.SetInt("n", 41);
    ASSERT_TRUE(prefs.Save());
    const std::string before = ReadFile(data / "prefs.json");
    // The rights change only after the first save, which had to create the folder and write the
    // file in it.
    fs::permissions(data, c.folderPerms);

    std::vector<std::string> args = {data.string()};
    args.insert(args.end(), c.mode.begin(), c.mode.end());
    // A separate process keeps a lowered limit or a change of user away from the tests that
    // follow.
    const ToolRun run = RunTool("prefs_save_once", args, logs.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "loaded=41 saved=00 n=42 text=60000\n");
    EXPECT_NE(run.err.find("Cannot save preferences to " + (data / "prefs.json").string()),
              std::string::npos)
        << run.err;
    EXPECT_EQ(ReadFile(data / "prefs.json"), before);
    EXPECT_EQ(Temporaries(data), std::vector<std::string>{});

    // With the rights restored, the service in this process, which still holds its own values,
    // must be able to save again.
    fs::permissions(data, fs::perms(0755));
    prefs.SetInt("n", 43);
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(FilePrefsStore(data).Load(), (PrefMap{{"n", 43}}));
  }
}

TEST(PrefsFileStoreTest, SenselessEntriesReadAsDefaultWhileTheRestLoads) {
  constexpr int kIntDefault = -7;
  constexpr float kFloatDefault = -7.5f;
  const std::string kTextDefault = "default";
  enum class Getter { kInt, kFloat, kString };
  struct Case {
    std::string entry;  // the "key": value text inside "values"
    Getter getter;
    std::optional<PrefValue> expected;  // nothing: the getter gives its default
    // Not the same as getting the default. A text read with GetInt gives the default although the
    // entry was kept and HasKey finds it; an entry that was dropped is not there under any kind.
    bool dropped;
  };
  const std::string longText(platform::kMaxPrefTextBytes, 'x');
  const std::string longKey(platform::kMaxPrefKeyBytes, 'k');
  // The cases sit on both sides of each border. 2147483647 is the largest int and loads, one more
  // is dropped and not clamped. 1e-50 is too small for a float and becomes 0, while 3.5e38 lies
  // above the largest float and is dropped. 5.0 is no int although its value is whole, but 3 is
  // accepted as a float. Texts and keys pass at exactly their limit and fail one character later.
  const Case cases[] = {
      {R"("x":{"i":2147483647})", Getter::kInt, PrefValue(INT_MAX), false},
      {R"("x":{"i":-2147483648})", Getter::kInt, PrefValue(INT_MIN), false},
      {R"("x":{"i":2147483648})", Getter::kInt, std::nullopt, true},
      {R"("x":{"i":-2147483649})", Getter::kInt, std::nullopt, true},
      {R"("x":{"i":18446744073709551616})", Getter::kInt, std::nullopt, true},
      {R"("x":{"i":5.0})", Getter::kInt, std::nullopt, true},
      {R"("x":{"i":"5"})", Getter::kInt, std::nullopt, true},
      {R"("x":{"i":true})", Getter::kInt, std::nullopt, true},
      {R"("x":{"i":null})", Getter::kInt, std::nullopt, true},
      {R"("x":{"f":3})", Getter::kFloat, PrefValue(3.0f), false},
      {R"("x":{"f":-3.4028234663852886e38})", Getter::kFloat, PrefValue(-FLT_MAX), false},
      {R"("x":{"f":1e-50})", Getter::kFloat, PrefValue(0.0f), false},
      {R"("x":{"f":3.5e38})", Getter::kFloat, std::nullopt, true},
      {R"("x":{"f":1e300})", Getter::kFloat, std::nullopt, true},
      {R"("x":{"s":5})", Getter::kString, std::nullopt, true},
      {R"("x":{"s":"gold"})", Getter::kInt, std::nullopt, false},
      {R"("x":{"i":5})", Getter::kString, std::nullopt, false},
      {R"("x":{"i":5})", Getter::kFloat, std::nullopt, false},
      {R"("x":{"i":1,"s":"a"})", Getter::kInt, std::nullopt, true},
      {R"("x":{})", Getter::kInt, std::nullopt, true},
      {R"("x":{"b":true})", Getter::kInt, std::nullopt, true},
      {R"("x":5)", Getter::kInt, std::nullopt, true},
      {R"("x":"five")", Getter::kString, std::nullopt, true},
      {R"("x":[1,2])", Getter::kInt, std::nullopt, true},
      {R"("x":{"i":[1]})", Getter::kInt, std::nullopt, true},
      {R"("x":{"s":{"s":"a"}})", Getter::kString, std::nullopt, true},
      {R"("x":{"s":")" + longText + "\"}", Getter::kString, PrefValue(longText), false},
      {R"("x":{"s":")" + longText + "y\"}", Getter::kString, std::nullopt, true},
      {"\"" + longKey + R"(":{"i":1})", Getter::kInt, PrefValue(1), false},
      {"\"" + longKey + R"(k":{"i":1})", Getter::kInt, std::nullopt, true},
  };
  for (const Case& c : cases) {
    // Cut to 60 characters, as some entries hold a text of the full permitted length.
    SCOPED_TRACE(c.entry.substr(0, 60));
    TempFolder dir;
    // The entry stands between two good ones, so the reader must also find its place again after
    // it and reach "zz".
    WriteFile(dir.path() / "prefs.json",
              R"({"version":1,"values":{"keep":{"i":7},)" + c.entry + R"(,"zz":{"s":"z"}}})");
    testing::internal::CaptureStderr();
    PrefsService prefs(std::make_unique<FilePrefsStore>(dir.path()));
    const std::string log = testing::internal::GetCapturedStderr();
    // Takes what lies between the first two quotes: for "x":{"i":5} the second quote is at index
    // 2, which leaves the one character x.
    const std::string key = c.entry.substr(1, c.entry.find('"', 1) - 1);

    EXPECT_EQ(prefs.GetInt("keep"), 7);
    EXPECT_EQ(prefs.GetString("zz"), "z");
    EXPECT_EQ(prefs.HasKey(key), !c.dropped);
    switch (c.getter) {
      case Getter::kInt:
        EXPECT_EQ(prefs.GetInt(key, kIntDefault),
                  c.expected ? std::get<int>(*c.expected) : kIntDefault);
        break;
      case Getter::kFloat:
        EXPECT_EQ(prefs.GetFloat(key, kFloatDefault),
                  c.expected ? std::get<float>(*c.expected) : kFloatDefault);
        break;
      case Getter::kString:
        EXPECT_EQ(prefs.GetString(key, kTextDefault),
                  c.expected ? std::get<std::string>(*c.expected) : kTextDefault);
        break;
    }
    EXPECT_TRUE(MovedAside(dir.path(), "prefs.json").empty())
        << "one bad entry spoils nothing else";
    // The two sides must agree, so the message is required when the entry is dropped and forbidden
    // when it is kept.
    EXPECT_EQ(log.find("ignored 1 unusable entry") != std::string::npos, c.dropped) << log;
  }
}

TEST(PrefsFileStoreTest, DeepNestingIsSkippedOrRefusedWithoutRecursion) {
  // Enough levels that a parser calling itself once per bracket would be likely to run out of
  // stack.
  constexpr std::size_t kDepth = 200000;
  const std::string open(kDepth, '[');
  const std::string close(kDepth, ']');
  const std::string objects = [&] {
    std::string text;
    // An eighth of the depth gives 25000 nested objects, with a 1 in the innermost and as many
    // closing braces after it.
    for (std::size_t i = 0; i < kDepth / 8; ++i) text += "{\"a\":";
    text += "1";
    text.append(kDepth / 8, '}');
    return text;
  }();
  struct Case {
    const char* what;
    std::string text;
    bool usable;
    std::size_t kept;
  };
  // Nesting at the top makes the whole file unusable. Inside one entry it costs that entry alone,
  // so "b" is the one kept. Members of the top level that the format does not know are skipped,
  // even when they come before the version.
  const Case cases[] = {
      {"arrays at the top", open + close, false, 0},
      {"arrays never closed", open, false, 0},
      {"arrays as an entry", R"({"version":1,"values":{"a":)" + open + close + R"(,"b":{"i":1}}})",
       true, 1},
      {"objects inside an entry",
       R"({"version":1,"values":{"a":{"s":)" + objects + R"(},"b":{"i":1}}})", true, 1},
      {"unknown member of the top level",
       R"({"note":)" + objects + R"(,"version":1,"extra":)" + open + close +
           R"(,"values":{"b":{"i":1}}})",
       true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FilePrefsStore::ParseResult parsed = FilePrefsStore::Parse(c.text);
    EXPECT_EQ(parsed.usable, c.usable) << parsed.problem;
    EXPECT_EQ(parsed.values.size(), c.kept);
  }
}

// Every regular file under `folder` with this content, wherever it was moved.
int CopiesOf(const fs::path& folder, const std::string& content) {
  int found = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // is_regular_file follows links, so links are ruled out separately and a file is not counted
    // twice through one. FIFOs are passed over without being opened, which could block.
    if (entry.is_regular_file() && !entry.is_symlink() && ReadFile(entry.path()) == content)
      ++found;
  }
  return found;
}

TEST(PrefsFileStoreTest, AFileThatDoesNotParseWholeIsSalvagedEntryByEntry) {
  // The long run of x's makes sure that cutting 40 bytes off the end lands inside this last text,
  // leaving "a" and "b" whole.
  const std::string name = "Tài Xỉu " + std::string(200, 'x');
  const std::string good = FilePrefsStore::Serialize({{"a", 1}, {"b", 2}, {"name", name}});
  struct Case {
    const char* what;
    std::string content;
    PrefMap backup;  // empty: no backup file
    PrefMap loaded;
  };
  const std::string head = R"({"version":1,"values":{"a":{"i":1},)";
  // What the main file still holds wins, and the backup only fills in keys that were lost: with
  // trailing garbage "a" stays 1 although the backup says 7, but a "name" that was cut short comes
  // from the backup. In the case of broken brackets, the object of "b" closes only after "c", so
  // both are lost and reading resumes at "d".
  const Case cases[] = {
      {"trailing garbage", good + "x", {{"a", 7}}, {{"a", 1}, {"b", 2}, {"name", name}}},
      {"cut short in the last entry",
       good.substr(0, good.size() - 40),
       {{"name", std::string("n")}},
       {{"a", 1}, {"b", 2}, {"name", std::string("n")}}},
      {"cut short, no backup", good.substr(0, good.size() - 40), {}, {{"a", 1}, {"b", 2}}},
      {"ill-formed UTF-8 in one text",
       head + "\"b\":{\"s\":\"x\xFF\"},\"c\":{\"i\":3}}}",
       {{"b", 9}},
       {{"a", 1}, {"b", 9}, {"c", 3}}},
      {"ill-formed UTF-8 in one key",
       head + "\"\xC0\xAF\":{\"i\":2},\"c\":{\"i\":3}}}",
       {},
       {{"a", 1}, {"c", 3}}},
      {"lone surrogate in one text",
       head + R"("b":{"s":"\ud800"},"c":{"i":3}}})",
       {},
       {{"a", 1}, {"c", 3}}},
      {"number beyond double range",
       head + R"("b":{"f":1e400},"c":{"i":3}}})",
       {{"b", 0.5f}},
       {{"a", 1}, {"b", 0.5f}, {"c", 3}}},
      {"control character in a text",
       head + "\"b\":{\"s\":\"x\ny\"},\"c\":{\"i\":3}}}",
       {},
       {{"a", 1}, {"c", 3}}},
      {"an entry's brackets broken",
       head + R"("b":{"i":2,,"c":{"i":3}},"d":{"i":4}}})",
       {},
       {{"a", 1}, {"d", 4}}},
      {"one senseless entry, the rest parses",
       head + R"("b":{"i":null},"c":{"i":3}}})",
       {{"b", 8}},
       {{"a", 1}, {"b", 8}, {"c", 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    FilePrefsStore store(dir.path());
    WriteFile(store.MainPath(), c.content);
    const std::string backup = FilePrefsStore::Serialize(c.backup);
    if (!c.backup.empty()) WriteFile(store.BackupPath(), backup);

    testing::internal::CaptureStderr();
    auto prefs = std::make_unique<PrefsService>(std::make_unique<FilePrefsStore>(dir.path()));
    const std::string log = testing::internal::GetCapturedStderr();
    const PrefMap& expected = c.loaded;
    for (const auto& [key, value] : expected) {
      SCOPED_TRACE(key);
      EXPECT_TRUE(prefs->HasKey(key));
      // The getter has to fit the kind, as one for another kind would give its default.
      if (const auto* i = std::get_if<int>(&value)) {
        EXPECT_EQ(prefs->GetInt(key), *i);
      } else if (const auto* f = std::get_if<float>(&value)) {
        EXPECT_EQ(prefs->GetFloat(key), *f);
      } else {
        EXPECT_EQ(prefs->GetString(key), std::get<std::string>(value));
      }
    }
    EXPECT_FALSE(log.empty());
    // This differs from a file with nothing to rescue, which the load itself moves aside. Here the
    // damaged file stays until a save needs its name.
    EXPECT_TRUE(ReadFile(store.MainPath()) == c.content) << "nothing is moved before a save";

    // The first save keeps the damaged file aside; the backup stays the older good generation.
    prefs->SetInt("a", 10);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(prefs->Save());
    // A second save is needed to see what becomes the backup: it turns the file of the first save,
    // with "a" at 10, into the backup, and the main file then holds 11.
    prefs->SetInt("a", 11);
    ASSERT_TRUE(prefs->Save());
    testing::internal::GetCapturedStderr();
    const std::vector<fs::path> aside = MovedAside(dir.path(), "prefs.json");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(ReadFile(aside[0]) == c.content);
    // The damaged content exists once in the whole folder, so it was moved and not also left at an
    // old name.
    EXPECT_EQ(CopiesOf(dir.path(), c.content), 1);
    PrefMap afterFirst = expected;
    afterFirst["a"] = 10;
    EXPECT_EQ(FilePrefsStore::Parse(ReadFile(store.BackupPath())).values, afterFirst)
        << "the damaged file never becomes the backup";
    afterFirst["a"] = 11;
    EXPECT_EQ(LoadCapturingLog(dir.path()).values, afterFirst);
  }
}

TEST(PrefsFileStoreTest, AFifoIsReadAsUnreadableWithoutWaitingForAWriter) {
  struct Case {
    const char* what;
    const char* fifo;
    bool backup;
    PrefMap loaded;
  };
  const Case cases[] = {
      {"main file", "prefs.json", true, {{"gold0", 7}}},
      {"backup without a main file", "prefs.json.bak", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    const fs::path fifo = dir.path() / c.fifo;
    // Opening a FIFO for reading normally waits until someone opens it for writing, and nobody
    // does so here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    if (c.backup) WriteFile(dir.path() / "prefs.json.bak", FileWithGold(7));

    // The load runs in its own thread so that this one can give up on it after a time instead of
    // hanging with it.
    auto load = std::async(std::launch::async, [&] { return LoadCapturingLog(dir.path()); });
    if (load.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
      ADD_FAILURE() << "the load waits for someone to write into the FIFO";
      // Opening the write end releases a reader that is still waiting; without it, get() below
      // would never return. O_NONBLOCK keeps this open from waiting in turn: if nobody is reading,
      // it fails and there is nothing to close.
      const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
    }
    const LoadOutcome outcome = load.get();
    EXPECT_EQ(outcome.values, c.loaded);
    EXPECT_NE(outcome.log.find("not a regular file"), std::string::npos) << outcome.log;
    // symlink_status looks at the name itself and does not open it.
    EXPECT_FALSE(fs::exists(fs::symlink_status(fifo))) << "the FIFO is moved aside";
    EXPECT_EQ(MovedAside(dir.path(), c.fifo).size(), 1u);
  }
}

TEST(PrefsFileStoreTest, SomethingElseAtTheBackupOrTemporaryNameDoesNotStopSaves) {
  struct Case {
    const char* what;
    const char* name;
    bool directory;
  };
  const Case cases[] = {
      {"directory at the backup", "prefs.json.bak", true},
      {"directory at the temporary file", "prefs.json.tmp", true},
      {"FIFO at the backup", "prefs.json.bak", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    ASSERT_TRUE(FilePrefsStore(dir.path()).Save({{"gold0", 1}}));
    const fs::path obstacle = dir.path() / c.name;
    // Clears the name if something is already there. One save has left no backup yet, and removing
    // a missing file is not an error.
    fs::remove(obstacle);
    if (c.directory) {
      fs::create_directory(obstacle);
      // With a file inside, the folder can be neither replaced by a rename nor deleted by a plain
      // remove, so the store has to get past it in another way.
      WriteFile(obstacle / "kept.txt", "the player's own file");
    } else {
      ASSERT_EQ(::mkfifo(obstacle.c_str(), 0644), 0);
    }

    PrefsService prefs(std::make_unique<FilePrefsStore>(dir.path()));
    testing::internal::CaptureStderr();
    // One save might get through by chance. After three, main must hold 4 and the backup 3, which
    // shows that generations are again passed on normally.
    for (int gold = 2; gold <= 4; ++gold) {
      prefs.SetInt("gold0", gold);
      EXPECT_TRUE(prefs.Save()) << gold;
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(GoldIn(dir.path() / "prefs.json"), 4);
    EXPECT_EQ(GoldIn(dir.path() / "prefs.json.bak"), 3);
    if (c.directory) {
      // The search covers the whole tree, so the folder may have been moved as long as its content
      // survives exactly once.
      EXPECT_EQ(CopiesOf(dir.path(), "the player's own file"), 1) << log;
    }
  }
}

TEST(PrefsFileStoreTest, ALinkAtTheTemporaryNameIsNeverFollowedNorReused) {
  struct Case {
    const char* what;
    bool symbolic;
  };
  const Case cases[] = {{"symbolic link", true}, {"hard link", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    const fs::path data = dir.path() / "data";
    fs::create_directory(data);
    // The target lies outside the data folder. A save that opened the existing temporary name for
    // writing would change this file through either kind of link.
    const fs::path victim = dir.path() / "victim.txt";
    WriteFile(victim, "not the game's to write");
    if (c.symbolic)
      fs::create_symlink(victim, data / "prefs.json.tmp");
    else
      fs::create_hard_link(victim, data / "prefs.json.tmp");

    FilePrefsStore store(data);
    ASSERT_TRUE(store.Save({{"gold0", 5}}));
    ASSERT_TRUE(store.Save({{"gold0", 6}}));
    EXPECT_EQ(ReadFile(victim), "not the game's to write");
    EXPECT_EQ(GoldIn(data / "prefs.json"), 6);
    // Had the symbolic link itself been renamed into place, prefs.json would now be a link.
    // symlink_status does not follow one and would show it.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "prefs.json")));
  }
}

TEST(PrefsFileStoreTest, OnlyTheNewestCopiesOfUnusableFilesAreKept) {
  TempFolder dir;
  std::vector<std::string> written;
  for (int i = 0; i < 12; ++i) {
    const std::string bad = "corrupt #" + std::to_string(i);
    // Rounds 0, 3, 6 and 9 damage the backup and the other eight the main file, so copies pile up
    // under both names.
    WriteFile(dir.path() / (i % 3 == 0 ? "prefs.json.bak" : "prefs.json"), bad);
    written.push_back(bad);
    LoadCapturingLog(dir.path());
  }
  std::set<std::string> kept;
  for (const std::string name : {"prefs.json", "prefs.json.bak"})
    for (const fs::path& path : MovedAside(dir.path(), name)) kept.insert(ReadFile(path));
  // The limit holds for both names together and the oldest copies go first. With a limit of 3, for
  // example, #9 from the backup and #10 and #11 from the main file would remain.
  const std::set<std::string> newest(written.end() - FilePrefsStore::kKeptBadCopies, written.end());
  EXPECT_EQ(kept, newest);
}

TEST(PrefsFileStoreTest, AFileThatCannotBeOpenedIsLeftAloneAndNeverSavedOver) {
  struct Case {
    const char* what;
    const char* name;
  };
  const Case cases[] = {
      {"main file", "prefs.json"},
      {"backup without a main file", "prefs.json.bak"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder root;
    TempFolder logs;
    // The tool may run as an unprivileged user, who must reach the folder and could write in it.
    fs::permissions(root.path(), fs::perms(0755));
    const fs::path data = root.path() / "data";
    fs::create_directory(data);
    // Anyone may write in the folder, so its rights do not stand in the way of a save. The store
    // itself has to refuse, because it could not read what it would replace.
    fs::permissions(data, fs::perms(0777));
    const fs::path file = data / c.name;
    const std::string content = FilePrefsStore::Serialize({{"n", 41}});
    WriteFile(file, content);
    fs::permissions(file, fs::perms::none);

    const ToolRun run = RunTool("prefs_save_once", {data.string(), "read-only"}, logs.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The 41 in the file must not show up as loaded, and the saves must be reported as refused.
    EXPECT_EQ(run.out, "loaded=-1 saved=00 n=0 text=60000\n");
    EXPECT_NE(run.err.find(file.string() + " cannot be read (Permission denied)"),
              std::string::npos)
        << run.err;
    // The test needs the rights back to read the file and compare its content.
    fs::permissions(file, fs::perms(0644));
    EXPECT_EQ(ReadFile(file), content);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data))
      names.push_back(entry.path().filename().string());
    // In the second case this also means that no new main file appears beside a backup that could
    // not be read.
    EXPECT_EQ(names, std::vector<std::string>{c.name}) << "nothing is added, moved or replaced";
  }
}

}  // namespace
