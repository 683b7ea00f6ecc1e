/*
 * Loads and saves a preference map through a main file and one backup, telling whole text from
 * damaged, refused and missing text. Load turns bytes into a Reading, picks or merges the two
 * generations and records what it found in flags. Save reads those flags to decide what is kept
 * aside, what becomes the backup and whether it may write at all, so the two share state and a
 * Load comes before the first Save. File system steps go through files_, which is rebuilt whenever
 * a test changes the hooks or the calls.
 */
#include "platform/FilePrefsStore.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Contents = DurableFile::Contents;

void LogError(const std::string& line) { Log::Error(line); }

// Takes errno values: the generic category maps POSIX error numbers to their messages.
std::string ErrorText(int error) { return std::generic_category().message(error); }

// What a file's text gave: its entries, and whether anything in it was lost or changed.
struct Reading {
  // Holds the salvager's result in place of the parser's once salvaged is set.
  PrefsParseResult parsed;
  bool salvaged = false;
  bool utf16 = false;       // written in UTF-16, read as such
  bool checkFails = false;  // it carries a check its values do not give
  std::string problem;      // why it does not parse whole, when salvaged
  bool damaged() const {
    return salvaged || utf16 || checkFails || parsed.dropped > 0 || !parsed.duplicateKeys.empty();
  }
  // Whether its values are the very ones a save wrote.
  bool checked() const { return parsed.check && !damaged(); }
};

// Decodes, parses, and salvages only when the parse gave nothing usable. If salvaging fails too,
// the parser's result stays, so callers can still log its problem.
Reading ReadText(std::string_view raw) {
  Reading reading;
  const std::optional<std::string> decoded = PrefsFileFormat::FromUtf16(raw);
  reading.utf16 = decoded.has_value();
  // A view into decoded or raw, so decoded has to live until parsing and salvaging are done.
  const std::string_view text = decoded ? std::string_view(*decoded) : raw;
  reading.parsed = PrefsFileFormat::Parse(text);
  if (!reading.parsed.usable) {
    PrefsParseResult salvaged = PrefsSalvager::Salvage(text);
    if (salvaged.usable) {
      // The parser's reason is taken out first, because the next line overwrites the result that
      // holds it.
      reading.problem = std::move(reading.parsed.problem);
      reading.parsed = std::move(salvaged);
      reading.salvaged = true;
    }
  }
  // The sum is taken over the values as read, after any drops or salvage, not over the raw text. A
  // text without a check leaves checkFails false, but checked() is then false as well.
  if (reading.parsed.usable && reading.parsed.check)
    reading.checkFails = *reading.parsed.check != PrefsFileFormat::Checksum(reading.parsed.values);
  return reading;
}

// Keeps log lines short. The limit counts bytes: a key of 40 is shown whole, one of 45 as its
// first 40 followed by "...".
std::string Shortened(std::string_view key) {
  constexpr std::size_t kShown = 40;
  std::string shown(key.substr(0, kShown));
  if (key.size() > kShown) shown += "...";
  return "\"" + shown + "\"";
}

std::string Keys(const std::vector<std::string>& keys) {
  std::string list;
  for (const std::string& key : keys) list += (list.empty() ? "" : ", ") + Shortened(key);
  return list;
}

std::string Entries(int count) {
  return std::to_string(count) + (count == 1 ? " unusable entry" : " unusable entries");
}

// What was lost from a damaged file, for the log.
std::string Damage(const Reading& reading) {
  // Each part adds its own separator only if something stands before it, so an undamaged reading
  // gives an empty string. UTF-16 text with one dropped entry gives "written in UTF-16, read as
  // such, ignored 1 unusable entry", plus the key in brackets if it is known.
  std::string line;
  if (reading.utf16) line += "written in UTF-16, read as such";
  if (reading.salvaged) {
    if (!line.empty()) line += ", ";
    line += "does not parse whole (" + reading.problem + "), salvaged " +
            std::to_string(reading.parsed.values.size()) + " entries";
    if (!reading.parsed.mended.empty()) line += " (mended: " + Keys(reading.parsed.mended) + ")";
  }
  if (reading.parsed.dropped > 0) {
    line += (line.empty() ? "ignored " : ", ignored ") + Entries(reading.parsed.dropped);
    const std::vector<std::string>& keys = reading.parsed.droppedKeys;
    if (!keys.empty()) line += " (" + Keys(keys) + ")";
  }
  if (!reading.parsed.duplicateKeys.empty()) {
    line += (line.empty() ? "" : ", ") + std::string("keys stored twice (") +
            Keys(reading.parsed.duplicateKeys) + "), the first readable value of each kept";
  }
  if (reading.checkFails) {
    line += (line.empty() ? "" : ", ") +
            std::string("its values do not give the check it carries: they changed on disk");
  }
  return line;
}

}  // namespace

// An empty folder means the current directory. The initializers lean on the declaration order in
// the class: folder_ comes before the two paths built from it, and calls_ before files_, which is
// given it.
FilePrefsStore::FilePrefsStore(std::filesystem::path folder)
    : folder_(folder.empty() ? fs::path(".") : std::move(folder)),
      mainPath_(folder_ / "prefs.json"),
      backupPath_(folder_ / "prefs.json.bak"),
      files_(calls_, folder_, "prefs.json", kKeptBadCopies) {}

// Wraps the plain calls_ afresh instead of what files_ already uses, so a new hook replaces the
// old one and does not stack on it.
void FilePrefsStore::SetFaultHook(FaultHook hook) {
  faultHook_ = std::move(hook);
  files_ = DurableFile(WithFaults(calls_), folder_, "prefs.json", kKeptBadCopies);
}

void FilePrefsStore::SetOpenFaultHook(OpenFaultHook hook) {
  openFaultHook_ = std::move(hook);
  files_ = DurableFile(WithFaults(calls_), folder_, "prefs.json", kKeptBadCopies);
}

// Hooks set earlier survive this, since WithFaults puts them around the new calls.
void FilePrefsStore::SetFileSystemCalls(FileSystemCalls calls) {
  calls_ = std::move(calls);
  files_ = DurableFile(WithFaults(calls_), folder_, "prefs.json", kKeptBadCopies);
}

// Each step of a save is told apart by the names it works on, which no other call shares.
FileSystemCalls FilePrefsStore::WithFaults(FileSystemCalls calls) const {
  // Each wrapper captures the call it replaces by value before the assignment takes effect, so it
  // forwards to the former function and not to itself. Hooks and paths are copied too, which
  // leaves the wrappers independent of this object's members.
  if (openFaultHook_) {
    calls.openForReading = [hook = openFaultHook_, open = calls.openForReading](
                               const fs::path& path, int& fd) {
      const int error = hook(path);
      if (error == 0) return open(path, fd);
      fd = -1;
      return error;
    };
  }
  if (!faultHook_) return calls;
  const FaultHook hook = faultHook_;
  calls.createUnique = [hook, create = calls.createUnique](const fs::path& prefix, fs::path& made,
                                                           int& fd) {
    const int error = hook(SaveStep::kOpenTemp);
    return error != 0 ? error : create(prefix, made, fd);
  };
  calls.writeAll = [hook, write = calls.writeAll](int fd, std::string_view data) {
    const int error = hook(SaveStep::kWriteTemp);
    if (error == 0) return write(fd, data);
    // A full disk takes part of the data before it refuses the rest.
    write(fd, data.substr(0, data.size() / 2));
    return error;
  };
  calls.sync = [hook, sync = calls.sync](int fd) {
    const int error = hook(SaveStep::kSyncTemp);
    return error != 0 ? error : sync(fd);
  };
  calls.link = [hook, link = calls.link, backup = backupPath_](const fs::path& from,
                                                               const fs::path& to) {
    // Links to other names are no named step of a save and pass straight through.
    const int error = to == backup ? hook(SaveStep::kLinkBackup) : 0;
    return error != 0 ? error : link(from, to);
  };
  calls.rename = [hook, rename = calls.rename, main = mainPath_, backup = backupPath_](
                     const fs::path& from, const fs::path& to) {
    int error = 0;
    // The pair is tested first: moving the main file to the backup name is kMoveBackup, while a
    // rename from elsewhere onto the main name is kReplace.
    if (from == main && to == backup) {
      error = hook(SaveStep::kMoveBackup);
    } else if (to == main) {
      error = hook(SaveStep::kReplace);
    }
    return error != 0 ? error : rename(from, to);
  };
  calls.syncFolderOf = [hook, sync = calls.syncFolderOf, main = mainPath_](const fs::path& entry) {
    const int error = entry == main ? hook(SaveStep::kSyncFolder) : 0;
    return error != 0 ? error : sync(entry);
  };
  return calls;
}

// Works on the path's text without resolving symbolic links, and falls back to the folder as given
// if no absolute path can be formed. The error_code overload reports that failure instead of
// throwing.
std::string FilePrefsStore::Location() const {
  std::error_code error;
  const fs::path absolute = fs::absolute(folder_, error);
  return (error ? folder_ : absolute.lexically_normal()).string();
}

bool FilePrefsStore::WasUnreadable(std::string_view key) const {
  return unreadable_.find(key) != unreadable_.end();
}

std::optional<std::string> FilePrefsStore::DamagedText(std::string_view key) const {
  const auto it = damagedTexts_.find(key);
  if (it == damagedTexts_.end()) return std::nullopt;
  return it->second;
}

// Only marks the generation the values came from; the next Save does the keeping. With source_ at
// kNone it changes nothing.
void FilePrefsStore::KeepLoadedAside() {
  // Once saved over, the loaded generation is no longer there to keep.
  if (source_ == Source::kMain) mainDamaged_ = true;
  if (source_ == Source::kBackup) backupDamaged_ = true;
}

PrefMap FilePrefsStore::LoadPrevious() {
  if (previous_) return *previous_;
  // The empty map is stored before anything is read, so every later call returns the cached result
  // without reading or logging again until Load resets it.
  previous_.emplace();
  // Only the main file has an earlier generation beside it.
  if (source_ != Source::kMain) return *previous_;
  Contents backup = files_.Read(backupPath_, kMaxPrefFileBytes);
  const std::string name = "Backup " + backupPath_.string();
  if (backup.state == Contents::State::kDenied) {
    LogError(name + " cannot be read (" + backup.problem + "); it is moved aside at the next save");
    backupDamaged_ = true;
  } else if (backup.state == Contents::State::kRead) {
    Reading reading = ReadText(backup.text);
    if (reading.parsed.usable) {
      if (reading.damaged()) {
        LogError(name + ": " + Damage(reading));
        backupDamaged_ = true;
      }
      *previous_ = std::move(reading.parsed.values);
      return *previous_;
    }
    // A backup that yields nothing is moved aside at once, whereas one that is merely damaged
    // stays until a save needs its name.
    LogError(name + " is unreadable (" + reading.parsed.problem + "); " +
             files_.MoveAside(backupPath_));
  } else if (backup.state == Contents::State::kUnreadable) {
    LogError(name + " is unreadable (" + backup.problem + "); " + files_.MoveAside(backupPath_));
  }
  return *previous_;
}

PrefMap FilePrefsStore::Load() {
  // Everything an earlier Load recorded is cleared first, or its refusal, damage flags and cached
  // backup would steer this load and the saves after it.
  source_ = Source::kNone;
  mainDamaged_ = false;
  mainCopied_ = false;
  backupDamaged_ = false;
  refusal_.clear();
  previous_.reset();
  unreadable_.clear();
  damagedTexts_.clear();
  unchecked_ = false;
  // Temporary files left by a save that was cut short.
  files_.RemoveTemporaries();

  std::string line = "Preference file " + mainPath_.string();
  Contents main = files_.Read(mainPath_, kMaxPrefFileBytes);
  if (main.state == Contents::State::kDenied) {
    // Save tests this text. Without it, the empty map returned here could be written over a file
    // that may be intact.
    refusal_ = mainPath_.string() + " cannot be read (" + main.problem + ")";
    LogError(line + " cannot be read (" + main.problem +
             "); it is left as it is, and nothing is saved over it");
    return {};
  }
  if (main.state == Contents::State::kRead) {
    Reading reading = ReadText(main.text);
    if (reading.parsed.usable) {
      // Has to be set before the call to LoadPrevious below, which gives an empty map for any
      // other source.
      source_ = Source::kMain;
      if (!reading.damaged()) return std::move(reading.parsed.values);
      mainDamaged_ = true;
      line += ": " + Damage(reading);
      if (reading.checkFails) {
        // Values that changed on disk cannot be told from the right ones: the generation before,
        // when it is the very one a save wrote, is the last one known to be whole.
        Contents backup = files_.Read(backupPath_, kMaxPrefFileBytes);
        Reading before;
        if (backup.state == Contents::State::kRead) before = ReadText(backup.text);
        // The backup must carry a check that holds and have no damage at all; one without a check
        // does not qualify. mainDamaged_ stays true, so the next save will not turn the changed
        // file into the backup over this good one.
        if (before.parsed.usable && before.checked()) {
          source_ = Source::kBackup;
          LogError(line + "; using backup " + backupPath_.string() +
                   ", whose check holds; the file is kept aside at the next save");
          return std::move(before.parsed.values);
        }
        unchecked_ = true;
      }
      damagedTexts_ = std::move(reading.parsed.damagedTexts);
      // What the damaged file lacks, the generation before it may still hold.
      PrefMap values = std::move(reading.parsed.values);
      std::vector<std::string> taken;
      for (auto& [key, value] : LoadPrevious()) {
        // emplace adds only keys that are absent, so the newer file wins. If it still has gold 5
        // but lost vol, and the backup has gold 3 and vol 0.5, the result is gold 5 and vol 0.5,
        // with only vol listed as taken.
        if (values.emplace(key, value).second) taken.push_back(key);
      }
      if (!taken.empty()) {
        line += "; took " + std::to_string(taken.size()) +
                (taken.size() == 1 ? " value" : " values") + " from backup " +
                backupPath_.string() + " (" + Keys(taken) + ")";
      }
      // Runs after the merge, so a key the backup could supply is not reported as unreadable.
      for (const std::string& key : reading.parsed.droppedKeys)
        if (values.find(key) == values.end()) unreadable_.insert(key);
      LogError(line + "; the file is kept aside at the next save");
      return values;
    }
    // Text that could be read but not used joins the path of an unreadable file below.
    main.state = Contents::State::kUnreadable;
    main.problem = std::move(reading.parsed.problem);
  }

  if (main.state == Contents::State::kMissing) {
    line += " is missing; ";
  } else {
    line += " is unreadable (" + main.problem + "); " + files_.MoveAside(mainPath_) + "; ";
  }

  Contents backup = files_.Read(backupPath_, kMaxPrefFileBytes);
  if (backup.state == Contents::State::kDenied) {
    // With the main file missing or just moved aside, this may be the only generation left, so
    // saves are refused here too.
    refusal_ = backupPath_.string() + " cannot be read (" + backup.problem + ")";
    LogError(line + "backup " + refusal_ + "; it is left as it is, and nothing is saved over it");
    return {};
  }
  if (backup.state == Contents::State::kRead) {
    Reading reading = ReadText(backup.text);
    if (reading.parsed.usable) {
      // From here LoadPrevious returns an empty map, as nothing older stands behind the backup.
      source_ = Source::kBackup;
      line += "using backup " + backupPath_.string();
      if (reading.damaged()) {
        backupDamaged_ = true;
        unchecked_ = reading.checkFails;
        line += ": " + Damage(reading);
        unreadable_.insert(reading.parsed.droppedKeys.begin(), reading.parsed.droppedKeys.end());
        damagedTexts_ = std::move(reading.parsed.damagedTexts);
      }
      LogError(line);
      return std::move(reading.parsed.values);
    }
    backup.state = Contents::State::kUnreadable;
    backup.problem = std::move(reading.parsed.problem);
  }

  // A first run has neither file and nothing to report.
  if (main.state == Contents::State::kMissing && backup.state == Contents::State::kMissing) {
    return {};
  }
  if (backup.state == Contents::State::kMissing) {
    line += "no backup " + backupPath_.string();
  } else {
    line += "backup " + backupPath_.string() + " is unreadable too (" + backup.problem + "); " +
            files_.MoveAside(backupPath_);
  }
  // refusal_ is still empty here, so the next save may write a fresh file.
  LogError(line + "; starting with no saved preferences");
  return {};
}

// Prepares the new text completely under a temporary name, settles what happens to the current
// file, then renames. It returns true only once the folder is synced as well.
bool FilePrefsStore::Save(const PrefMap& values) {
  const std::string text = Serialize(values);
  const std::string head = "Cannot save preferences to " + mainPath_.string() + ": ";
  // Load never reads a file above this limit, so writing one would replace readable preferences
  // with unreadable ones. Exactly the limit is allowed.
  if (text.size() > kMaxPrefFileBytes) {
    LogError(head + std::to_string(text.size()) + " bytes is more than the limit of " +
             std::to_string(kMaxPrefFileBytes));
    return false;
  }
  // Only Load clears the refusal, so saves keep failing until a later Load gets through.
  if (!refusal_.empty()) {
    LogError(head + refusal_ + ", and is not saved over");
    return false;
  }
  if (const std::error_code folderError = files_.CreateFolder()) {
    LogError(head + "cannot create folder " + folder_.string() + " (" + folderError.message() +
             ")");
    return false;
  }
  // Whatever is not a file is cleared from both names before the links and renames below need
  // them.
  for (const fs::path& name : {mainPath_, backupPath_}) {
    const std::string moved = files_.ClearObstacle(name);
    if (!moved.empty()) LogError(moved);
  }

  // Empty until the temporary file has a name, which tells fail whether there is anything to
  // remove.
  fs::path tempPath;
  // Every failure leaves the acknowledged file in place; only the temporary file goes.
  auto fail = [&](const std::string& what, int error) {
    LogError(head + what + " (" + ErrorText(error) + ")");
    if (!tempPath.empty()) files_.Remove(tempPath);
    return false;
  };
  if (const DurableFile::Failure written = files_.WriteTemporary(text, tempPath))
    return fail(written.what, written.error);

  int error = 0;
  bool rotated = false;
  // With no main file there is nothing to rotate, and the backup stays as the only earlier
  // generation.
  if (!files_.Exists(mainPath_)) {
    mainDamaged_ = false;
  } else if (mainDamaged_) {
    // The damaged file is kept for a later look under a name of its own, and the backup stays
    // the good generation before it.
    if (!mainCopied_) {
      const std::string kept = files_.SetAside(mainPath_, true, error);
      if (error != 0)
        return fail("cannot keep the damaged " + mainPath_.string() + ": " + kept, error);
      LogError("Preference file " + mainPath_.string() + " had unreadable values; " + kept);
      mainCopied_ = true;
    }
  } else {
    // With A as backup and B as main, saving C normally leaves B as backup and C as main. Had B
    // been damaged, the branch above would leave A as backup and B under a name of its own.
    if (backupDamaged_) {
      if (files_.Exists(backupPath_)) {
        const std::string moved = files_.SetAside(backupPath_, false, error);
        if (error != 0) return fail("cannot keep the damaged backup: " + moved, error);
        LogError("Backup " + backupPath_.string() + " had unreadable values; " + moved);
      }
      backupDamaged_ = false;
    }
    // The current file becomes the backup under a second name, so "prefs.json" stays complete.
    error = files_.KeepAsBackup(backupPath_);
    if (error != 0)
      return fail("cannot keep " + mainPath_.string() + " as backup " + backupPath_.string(),
                  error);
    rotated = true;
  }

  // This is the point where the new values take over; a failure up to here leaves the old file
  // under the main name.
  error = files_.Replace(tempPath);
  if (error != 0)
    return fail("cannot rename " + tempPath.string() + " to " + mainPath_.string(), error);
  // Cleared only after the rename, so a save that failed earlier still treats the main file as
  // damaged next time.
  mainDamaged_ = false;
  mainCopied_ = false;
  // The loaded generation has left the name it was loaded from.
  if (source_ == Source::kMain || rotated) source_ = Source::kNone;

  // The rename itself may be lost in a power cut until the folder is synced. A failure here
  // returns false although the new file already stands at the main name.
  error = files_.SyncFolder();
  if (error != 0) return fail("cannot sync folder " + folder_.string(), error);
  return true;
}

}  // namespace platform
