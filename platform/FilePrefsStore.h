#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DurableFile.h"
#include "platform/FileSystemCalls.h"
#include "platform/PrefsFileFormat.h"
#include "platform/PrefsSalvager.h"
#include "platform/PrefsStore.h"

namespace platform {

// Keeps the preferences in "prefs.json" inside one folder, so that a crash or a power cut at any
// moment leaves the last acknowledged save readable.
//
// A save writes a temporary file under a name never used before ("prefs.json.tmp-..."), syncs
// it, keeps the current file as "prefs.json.bak" (a hard link, so "prefs.json" never goes
// missing), renames the new file over "prefs.json" and syncs the folder. A load reads
// "prefs.json", or the backup when it is missing, and removes temporary files a killed save left.
// A file that cannot be used is never overwritten or deleted: it is moved aside to
// "<name>.bad-<UTC time>", and the backup (or, failing that, an empty map) is used instead; so is
// a folder or anything else that is not a file standing at one of the names. Only the newest
// kKeptBadCopies of those copies are kept.
//
// The file is one JSON object: {"values":{"gold":{"i":5},"vol":{"f":0.5},"name":{"s":"Tài"}},
// "version":1,"check":"<CRC-32 of the values' text>"}. Parse refuses a file as a whole when it is
// not valid JSON (which includes text that is not valid UTF-8), or lacks the version and the values
// object; inside a usable file, single entries that make no sense (an "i" that does not fit an int,
// a float beyond float range, a text over kMaxPrefTextBytes, a key over kMaxPrefKeyBytes, an
// unknown or missing kind) are dropped with one log line, and the rest is kept. A file Parse
// refuses is salvaged entry by entry (Salvage) before it is given up; one larger than
// kMaxPrefFileBytes is never read.
//
// A file written in UTF-16 is read as such. A key stored twice keeps its first readable value.
// A file whose values do not give the check it carries changed on disk: the backup is used
// instead when its own check holds, and otherwise the file's values are, and LoadedUnchecked
// says so. A file that carries no check (written before there was one) is read as it is.
//
// A file that lost entries, dropped or salvaged, was written in UTF-16, holds a key twice, fails
// its check, or that the game reports it cannot fully use (KeepLoadedAside), is damaged: entries it
// lacks are taken from the backup, and it stays in place until the first save, which keeps a copy
// of it aside and leaves the backup as it was, so that a damaged file never becomes the backup. A
// file that exists but cannot be opened for lack of permission is not damaged: it is left alone,
// and every save is refused.
//
// These are the rules; the text is PrefsFileFormat's and PrefsSalvager's, and the file system
// steps are DurableFile's, made through one table of FileSystemCalls.
class FilePrefsStore : public PrefsStore {
 public:
  // The steps of a save, named so that tests can make one of them fail.
  enum class SaveStep {
    kOpenTemp,
    kWriteTemp,
    kSyncTemp,
    kLinkBackup,
    kMoveBackup,
    kReplace,
    kSyncFolder
  };

  // How many copies of unusable files are kept beside the preferences; each may be as large as a
  // preference file, so the oldest go.
  static constexpr int kKeptBadCopies = 5;

  // What the loader made of one file's text.
  using ParseResult = PrefsParseResult;

  // The folder is created by the first save if it does not exist.
  explicit FilePrefsStore(std::filesystem::path folder);

  PrefMap Load() override;
  bool Save(const PrefMap& values) override;
  PrefMap LoadPrevious() override;
  bool WasUnreadable(std::string_view key) const override;
  std::optional<std::string> DamagedText(std::string_view key) const override;
  bool LoadedUnchecked() const override { return unchecked_; }
  void KeepLoadedAside() override;
  std::string LoadRefusal() const override { return refusal_; }
  std::string Location() const override;

  // Reads the text of a preference file; never throws, whatever the bytes.
  static ParseResult Parse(std::string_view text) { return PrefsFileFormat::Parse(text); }
  // Reads what can be read of a text Parse cannot use: every entry that is whole, in order, with
  // the broken ones dropped, up to where the text ends. Usable only when it kept an entry and the
  // text claims no version but 1. Never throws and never recurses, whatever the bytes.
  static ParseResult Salvage(std::string_view text) { return PrefsSalvager::Salvage(text); }
  // Writes the text of a preference file. Entries Parse would drop are left out, so that
  // Parse(Serialize(m)) gives m back for any map of valid UTF-8.
  static std::string Serialize(const PrefMap& values) { return PrefsFileFormat::Serialize(values); }

  // Called before each step of every later save; a non-zero result makes that step fail as if the
  // system had returned that errno (a failing write first writes half of the data, as a full disk
  // does). An empty hook removes the faults.
  using FaultHook = std::function<int(SaveStep)>;
  void SetFaultHook(FaultHook hook);
  // Called before a load opens each file; a non-zero result makes the open fail with that errno.
  using OpenFaultHook = std::function<int(const std::filesystem::path&)>;
  void SetOpenFaultHook(OpenFaultHook hook);
  // Every later load and save makes its system calls through `calls` (the two hooks above still
  // apply on top of them), so that a test can make any single one fail.
  void SetFileSystemCalls(FileSystemCalls calls);

  const std::filesystem::path& MainPath() const { return mainPath_; }
  const std::filesystem::path& BackupPath() const { return backupPath_; }

 private:
  // Which file the loaded values came from, while it still holds that role on disk.
  enum class Source { kNone, kMain, kBackup };

  // The system calls with the hooks' faults put in front of the steps they name.
  FileSystemCalls WithFaults(FileSystemCalls calls) const;
  std::filesystem::path folder_;
  std::filesystem::path mainPath_;
  std::filesystem::path backupPath_;
  FaultHook faultHook_;
  OpenFaultHook openFaultHook_;
  FileSystemCalls calls_ = FileSystemCalls::System();
  DurableFile files_;
  Source source_ = Source::kNone;
  // The file at the main name lost values: kept aside by the next save, never made the backup.
  bool mainDamaged_ = false;
  bool mainCopied_ = false;  // its copy aside is made
  // The backup lost values: moved aside before a save replaces it.
  bool backupDamaged_ = false;
  std::string refusal_;
  std::optional<PrefMap> previous_;
  std::set<std::string, std::less<>> unreadable_;
  std::map<std::string, std::string, std::less<>> damagedTexts_;
  bool unchecked_ = false;  // the values loaded failed their check, and no backup passed its own
};

}  // namespace platform
