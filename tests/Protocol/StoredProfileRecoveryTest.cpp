// The player's profile read from a real data folder whose preference file has been damaged: the
// start-up profile step must keep what can be read, take the rest from the backup, and leave the
// damaged file aside instead of saving over it or rotating the good backup away.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "BrivaneCore/Profile/PlayerProfile.h"
#include "Protocol/LoginResult.h"
#include "platform/FilePrefsStore.h"
#include "platform/Prefs.h"
#include "support/FileStoreEngine.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Brivane::Core::Profile::PlayerProfile;
using Brivane::Protocol::LoginResult;

// Binary mode keeps line endings as they are, so results can be compared byte for byte. A file
// that can't be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file with exactly these bytes. The stream closes on return, so the content is
// on hand for the engine started next.
void WriteFile(const fs::path& path, std::string_view content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

// A preference file with these entries, written as the game writes them.
std::string Profile(const std::string& gold, const std::string& name, const std::string& avatar) {
  return platform::FilePrefsStore::Serialize(
      {{"gold0", gold}, {"username0", name}, {"avatar0", avatar}});
}

// A preference file with these raw entries inside its "values" object.
std::string RawFile(const std::string& entries) {
  // The entries are pasted in unescaped, which lets a case hold nulls, mixed kinds or broken
  // bytes. The caller joins them with commas and leaves none at the end.
  return R"({"version":1,"values":{)" + entries + "}}\n";
}

// Finding the prefix at position 0 means the name starts with it. Directory order is unspecified,
// so callers should rely on the count before picking an element.
std::vector<fs::path> BadCopies(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().rfind("prefs.json.bad-", 0) == 0)
      found.push_back(entry.path());
  return found;
}

struct Loaded {
  int64_t gold = 0;
  std::string name;
  std::string avatar;
};

// What one launch produced: whether CreateIfMissing reported making a name, the profile in memory
// before the save, and everything written to stderr.
struct Launch {
  bool madeName = false;
  Loaded profile;
  std::string log;
};

// One start of the game on `folder` up to its first save of the profile.
Launch LaunchAndSave(const fs::path& folder) {
  Launch launch;
  // Capture begins before the engine is built and ends after it is destroyed, so messages from
  // opening and closing the store are included. The inner scope also ends this launch completely
  // before the caller inspects the folder or starts another.
  testing::internal::CaptureStderr();
  {
    FileStoreEngine world(folder);
    launch.madeName = PlayerProfile::CreateIfMissing();
    // Copied after CreateIfMissing has filled LoginResult, and before the save.
    launch.profile = {LoginResult::gold(), LoginResult::userName(), LoginResult::pathAvatar()};
    LoginResult::Save(0);
  }
  launch.log = testing::internal::GetCapturedStderr();
  return launch;
}

const std::string kGoodBackup = Profile("120000", "Lan", "GUI_9");

TEST(StoredProfileRecoveryTest, ADamagedValueKeepsTheRestAndTakesTheBackupsValue) {
  // One byte over the limit, the shortest text that is too long.
  const std::string longName(platform::kMaxPrefTextBytes + 1, 'a');
  struct Case {
    const char* what;
    std::string main;
    std::optional<std::string> backup;
    Loaded expected;  // an empty expected name: a new "Player" name
    const char* logged;
  };
  // Gold is stored as text under "s", which is why a case with the same digits under "i" counts as
  // damaged.
  const std::string gold = R"("gold0":{"s":"123456"})";
  const std::string avatar = R"("avatar0":{"s":"GUI_8"})";
  const std::string name = R"("username0":{"s":"Minh"})";
  // The backup differs from the main file in all three fields, so each expected value tells which
  // file it came from: {123456, "Lan", "GUI_8"} means only the name was taken from the backup.
  // Without a backup, a damaged name leads to a new one and damaged gold to 0.
  const std::vector<Case> cases = {
      {"name is null",
       RawFile(gold + "," + R"("username0":{"s":null},)" + avatar),
       kGoodBackup,
       {123456, "Lan", "GUI_8"},
       "username0"},
      {"name entry is null",
       RawFile(gold + "," + R"("username0":null,)" + avatar),
       kGoodBackup,
       {123456, "Lan", "GUI_8"},
       "username0"},
      {"name over the text limit",
       RawFile(gold + "," + R"("username0":{"s":")" + longName + R"("},)" + avatar),
       kGoodBackup,
       {123456, "Lan", "GUI_8"},
       "username0"},
      {"name entry of two kinds",
       RawFile(gold + "," + R"("username0":{"s":"Minh","i":1},)" + avatar),
       kGoodBackup,
       {123456, "Lan", "GUI_8"},
       "username0"},
      {"flipped bit in the name's key, not UTF-8",
       RawFile(gold + "," + "\"usern\xE1me0\":{\"s\":\"Minh\"}," + avatar),
       kGoodBackup,
       {123456, "Lan", "GUI_8"},
       "username0"},
      {"flipped bit in the name's key, another key",
       RawFile(gold + "," + R"("usernamm0":{"s":"Minh"},)" + avatar),
       kGoodBackup,
       {123456, "Lan", "GUI_8"},
       "username0"},
      {"one bad byte in the name",
       RawFile(gold + "," + "\"username0\":{\"s\":\"Minh\xC3\"}," + avatar),
       kGoodBackup,
       {123456, "Lan", "GUI_8"},
       "username0"},
      {"gold is not a number",
       RawFile(R"("gold0":{"s":"12#456"},)" + name + "," + avatar),
       kGoodBackup,
       {120000, "Minh", "GUI_8"},
       "gold0"},
      {"gold of another kind",
       RawFile(R"("gold0":{"i":123456},)" + name + "," + avatar),
       kGoodBackup,
       {120000, "Minh", "GUI_8"},
       "gold0"},
      {"one bad byte in the name, no backup",
       RawFile(gold + "," + "\"username0\":{\"s\":\"Minh\xC3\"}," + avatar),
       std::nullopt,
       {123456, "", "GUI_8"},
       "username0"},
      {"name is null, no backup",
       RawFile(gold + "," + R"("username0":{"s":null},)" + avatar),
       std::nullopt,
       {123456, "", "GUI_8"},
       "username0"},
      {"name is empty, no backup",
       RawFile(gold + "," + R"("username0":{"s":""},)" + avatar),
       std::nullopt,
       {123456, "", "GUI_8"},
       "username0"},
      {"gold is not a number, no backup",
       RawFile(R"("gold0":{"s":"12#456"},)" + name + "," + avatar),
       std::nullopt,
       {0, "Minh", "GUI_8"},
       "gold0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh folder for each case, so bad copies and backups from one can't be counted in the
    // next.
    TempFolder dir("taixiu-profile");
    WriteFile(dir.path() / "prefs.json", c.main);
    if (c.backup) WriteFile(dir.path() / "prefs.json.bak", *c.backup);

    const Launch first = LaunchAndSave(dir.path());
    const bool newName = c.expected.name.empty();
    EXPECT_EQ(first.madeName, newName);
    EXPECT_EQ(first.profile.gold, c.expected.gold);
    if (newName) {
      // The whole name must match: Player0042 does, Player42 doesn't.
      EXPECT_TRUE(std::regex_match(first.profile.name, std::regex("Player\\d{4}")))
          << first.profile.name;
    } else {
      EXPECT_EQ(first.profile.name, c.expected.name);
    }
    EXPECT_EQ(first.profile.avatar, c.expected.avatar);
    // The log must name the key that was looked for. In the usernamm0 case that is username0, not
    // the stray key found in the file.
    EXPECT_NE(first.log.find(c.logged), std::string::npos) << first.log;

    // The damaged file is kept byte for byte and never becomes the backup, which stays the good
    // generation while it is there.
    const std::vector<fs::path> bad = BadCopies(dir.path());
    // Stops the test here on any other count, since bad[0] is read next.
    ASSERT_EQ(bad.size(), 1u) << first.log;
    // Compared inside EXPECT_TRUE, so a failure doesn't print the damaged bytes or the overlong
    // name.
    EXPECT_TRUE(ReadFile(bad[0]) == c.main);
    const fs::path backup = dir.path() / "prefs.json.bak";
    if (c.backup) {
      EXPECT_EQ(ReadFile(backup), *c.backup);
    } else if (fs::exists(backup)) {
      // Making a name saves once, and the launch's own save then turns that file into the backup.
      // When only the gold was lost there is a single save, so no backup may exist yet.
      EXPECT_TRUE(newName) << "only the new name's save came before the first one of the game";
      EXPECT_FALSE(ReadFile(backup) == c.main);
    }

    // The next launch finds the mended profile and nothing to complain about.
    const Launch second = LaunchAndSave(dir.path());
    EXPECT_FALSE(second.madeName);
    EXPECT_EQ(second.log, "");
    EXPECT_EQ(second.profile.gold, first.profile.gold);
    EXPECT_EQ(second.profile.name, first.profile.name);
    EXPECT_EQ(second.profile.avatar, first.profile.avatar);
    EXPECT_EQ(BadCopies(dir.path()).size(), 1u);
    EXPECT_EQ(ReadFile(dir.path() / "prefs.json.bak"), ReadFile(dir.path() / "prefs.json"))
        << "from now on the backup is a mended generation";
  }
}

TEST(StoredProfileRecoveryTest, OutOfRangeGoldIsClampedWithALogLine) {
  struct Case {
    const char* stored;
    int64_t loaded;
  };
  // The values lie on and beyond both ends of the range, including the 64-bit extremes, so
  // clamping must work without overflow.
  const Case cases[] = {
      {"-5", 0},
      {"-9223372036854775808", 0},
      {"9223372036854775807", LoginResult::kMaxGold},
      {"1000000000000001", LoginResult::kMaxGold},
      {"1000000000000000", LoginResult::kMaxGold},
      {"0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    TempFolder dir("taixiu-profile");
    WriteFile(dir.path() / "prefs.json", Profile(c.stored, "Hùng", "GUI_8"));
    // Started before the engine so that a message from loading is caught wherever in start-up it
    // is written.
    testing::internal::CaptureStderr();
    FileStoreEngine world(dir.path());
    EXPECT_FALSE(PlayerProfile::CreateIfMissing());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(LoginResult::gold(), c.loaded);
    EXPECT_EQ(LoginResult::userName(), "Hùng");
    // A changed value is what calls for a log line: -5 loads as 0 and must be logged, while 0
    // loads as 0 and must not be.
    const bool clamped = std::to_string(c.loaded) != c.stored;
    EXPECT_EQ(log.find("gold0") != std::string::npos, clamped) << log;
  }
}

// The file as UTF-16 code units, little or big end first, with or without a byte-order mark.
std::string Utf16(const std::string& ascii, bool little, bool mark) {
  std::string out = mark ? (little ? std::string("\xFF\xFE") : std::string("\xFE\xFF")) : "";
  for (const char c : ascii) {
    out += little ? std::string{c, '\0'} : std::string{'\0', c};
  }
  return out;
}

// One byte of `text` replaced.
std::string WithByte(std::string text, std::size_t at, char byte) {
  text.at(at) = byte;
  return text;
}

// A real save's text cut after the entry of `key`, as a power cut while it was written leaves
// it on a system that does not order the data of a file.
std::string CutAfter(const std::string& text, const std::string& key) {
  const std::size_t entry = text.find("\"" + key + "\"");
  return text.substr(0, text.find('}', entry) + 1);
}

// Damaged files with no way left to the value saved before them: each must give the gold it
// still holds, keep the name when it can be read, and set the file aside byte for byte.
TEST(StoredProfileRecoveryTest, ADamagedSaveGivesTheGoldItStillHolds) {
  // As the game writes it, with more entries around the profile's, in the order they sort.
  const platform::PrefMap saved = {{"MUSIC", 1},
                                   {"SOUND", 1},
                                   {"avatar0", std::string("GUI_8")},
                                   {"dice_faces0", std::string("1,1,1,0,0,0")},
                                   {"gold0", std::string("123456")},
                                   {"username0", std::string("Minh")}};
  const std::string whole = platform::FilePrefsStore::Serialize(saved);
  const std::string oldWhole = R"({"values":{"MUSIC":{"i":1},"SOUND":{"i":1},)"
                               R"("avatar0":{"s":"GUI_8"},"gold0":{"s":"123456"},)"
                               R"("username0":{"s":"Minh"}},"version":1})"
                               "\n";
  const std::string name = R"("username0":{"s":"Minh"})";
  const std::string avatar = R"("avatar0":{"s":"GUI_8"})";
  const std::size_t check = whole.find("\"check\"");
  ASSERT_NE(check, std::string::npos) << whole;
  const std::size_t goldDigit = whole.find("123456");
  const std::size_t valuesBracket = whole.find('{', 1);
  struct Case {
    std::string what;
    std::string main;
    int64_t gold;
    bool keepsName;
    bool damaged;  // set aside and logged
  };
  std::vector<Case> cases = {
      {"kind letter flipped", RawFile(R"("gold0":{"r":"123456"},)" + name + "," + avatar), 123456,
       true, true},
      {"kind letter of an int", RawFile(R"("gold0":{"i":123456},)" + name + "," + avatar), 123456,
       true, true},
      {"kind of an int holding a text", RawFile(R"("gold0":{"i":"123456"},)" + name + "," + avatar),
       123456, true, true},
      {"a bare text", RawFile(R"("gold0":"123456",)" + name + "," + avatar), 123456, true, true},
      {"a bare number", RawFile(R"("gold0":123456,)" + name + "," + avatar), 123456, true, true},
      {"kind letter flipped, not a whole number",
       RawFile(R"("gold0":{"r":"12.5"},)" + name + "," + avatar), 0, true, true},
      {"cut before the gold and the name", CutAfter(whole, "avatar0"), LoginResult::kStartGold,
       false, true},
      {"cut before the name", CutAfter(whole, "gold0"), 123456, false, true},
      {"UTF-16 with a byte-order mark", Utf16(oldWhole, true, true), 123456, true, true},
      {"UTF-16, big end first, no mark", Utf16(oldWhole, false, false), 123456, true, true},
      {"UTF-16 without a mark", Utf16(whole, true, false), 123456, true, true},
      {"a letter of \"values\" flipped", WithByte(whole, 5, 'E'), 123456, true, true},
      {"the quote before \"values\" flipped", WithByte(whole, 1, '#'), 123456, true, true},
      {"the opening bracket flipped", WithByte(whole, 0, 'z'), 123456, true, true},
      {"the colon after \"values\" flipped", WithByte(whole, 9, ';'), 123456, true, true},
      // A lost quote or bracket around the gold spoils neither the name nor, as the check
      // confirms the gold read as it was written, the gold.
      {"the quote closing the gold flipped", WithByte(whole, goldDigit + 6, '#'), 123456, true,
       true},
      {"the quote opening the gold flipped to a space", WithByte(whole, goldDigit - 1, ' '), 123456,
       true, true},
      {"the bracket closing the gold flipped", WithByte(whole, goldDigit + 7, 'm'), 123456, true,
       true},
      // Any one flipped bit that breaks the gold's entry is found as the check confirms it.
      {"the quote opening the gold flipped", WithByte(whole, goldDigit - 1, '#'), 123456, true,
       true},
      {"the bracket opening the gold's entry flipped", WithByte(whole, goldDigit - 6, 'z'), 123456,
       true, true},
      {"the colon after the gold's key flipped", WithByte(whole, goldDigit - 7, ';'), 123456, true,
       true},
      {"two bytes of the gold's entry flipped, which the check cannot mend",
       WithByte(WithByte(whole, goldDigit - 1, '#'), goldDigit - 6, 'z'), 0, true, true},
      {"the quote closing the gold flipped, no check to confirm it",
       WithByte(oldWhole, oldWhole.find("123456") + 6, '#'), 0, true, true},
      {"the gold stored twice",
       RawFile(R"("gold0":{"s":"123456"},)" + name + "," + avatar +
               R"(,"gold0":{"s":"999999999"})"),
       123456, true, true},
      {"the gold stored twice, the first unreadable",
       RawFile(R"("gold0":{"s":"123456"x},)" + name + "," + avatar + R"(,"gold0":{"s":"123456"})"),
       123456, true, true},
      {"a flipped digit, no backup to check it against", WithByte(whole, goldDigit, '3'), 323456,
       true, true},
      {"the check flipped", WithByte(whole, check + 9, 'x'), 123456, true, true},
      {"an older file without a check", oldWhole, 123456, true, false},
      {"as the game writes it", whole, 123456, true, false},
  };
  for (int bit = 0; bit < 8; ++bit) {
    cases.push_back(
        {"bit " + std::to_string(bit) + " of the bracket opening the values flipped",
         WithByte(whole, valuesBracket, static_cast<char>(whole[valuesBracket] ^ (1 << bit))),
         123456, true, true});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir("taixiu-profile");
    WriteFile(dir.path() / "prefs.json", c.main);

    const Launch first = LaunchAndSave(dir.path());
    EXPECT_EQ(first.profile.gold, c.gold) << first.log;
    EXPECT_EQ(first.madeName, !c.keepsName) << first.log;
    if (c.keepsName) {
      EXPECT_EQ(first.profile.name, "Minh");
    } else {
      EXPECT_TRUE(std::regex_match(first.profile.name, std::regex("Player\\d{4}")))
          << first.profile.name;
    }
    EXPECT_EQ(first.profile.avatar, "GUI_8");
    const std::vector<fs::path> bad = BadCopies(dir.path());
    if (c.damaged) {
      ASSERT_EQ(bad.size(), 1u) << first.log;
      EXPECT_TRUE(ReadFile(bad[0]) == c.main);
      EXPECT_NE(first.log.find("prefs.json"), std::string::npos) << first.log;
    } else {
      EXPECT_TRUE(bad.empty());
      EXPECT_EQ(first.log, "");
    }
    // What was taken is saved whole, and the next start reads it without a word.
    const Launch second = LaunchAndSave(dir.path());
    EXPECT_EQ(second.log, "");
    EXPECT_EQ(second.profile.gold, first.profile.gold);
    EXPECT_EQ(second.profile.name, first.profile.name);
  }
}

// A version one flipped bit away from 1 is taken for 1 only when the values give the file's check;
// any other version, or one the check cannot confirm, refuses the file as before.
TEST(StoredProfileRecoveryTest, AFlippedVersionIsReadOnlyWhenTheCheckConfirmsTheValues) {
  const std::string checked = Profile("123456", "Minh", "GUI_8");
  const std::size_t version = checked.find("\"version\":1") + 10;
  const std::string old = RawFile(R"("avatar0":{"s":"GUI_8"},"gold0":{"s":"123456"},)"
                                  R"("username0":{"s":"Minh"})");
  const std::size_t oldVersion = old.find("\"version\":1") + 10;
  ASSERT_EQ(checked.at(version), '1');
  ASSERT_EQ(old.at(oldVersion), '1');
  struct Case {
    const char* what;
    std::string main;
    bool kept;  // the profile is read; otherwise the file is refused and a new player starts
  };
  const Case cases[] = {
      {"the digit flipped to 3", WithByte(checked, version, '3'), true},
      {"the digit flipped to 0", WithByte(checked, version, '0'), true},
      {"the digit flipped to 9", WithByte(checked, version, '9'), true},
      {"the comma after it flipped to a minus", WithByte(checked, version + 1, '-'), true},
      {"the comma after it flipped to a point", WithByte(checked, version + 1, '.'), true},
      {"version 2, not one bit away", WithByte(checked, version, '2'), false},
      {"the digit flipped and a gold digit too",
       WithByte(WithByte(checked, version, '3'), checked.find("123456"), '3'), false},
      {"the digit flipped in a file without a check", WithByte(old, oldVersion, '3'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir("taixiu-profile");
    WriteFile(dir.path() / "prefs.json", c.main);
    const Launch first = LaunchAndSave(dir.path());
    EXPECT_EQ(first.madeName, !c.kept) << first.log;
    if (c.kept) {
      EXPECT_EQ(first.profile.gold, 123456) << first.log;
      EXPECT_EQ(first.profile.name, "Minh");
      EXPECT_EQ(first.profile.avatar, "GUI_8");
      EXPECT_NE(first.log.find("version"), std::string::npos) << first.log;
    } else {
      EXPECT_EQ(first.profile.gold, LoginResult::kStartGold) << first.log;
    }
    // Either way the file is kept aside as it was.
    const std::vector<fs::path> bad = BadCopies(dir.path());
    ASSERT_EQ(bad.size(), 1u) << first.log;
    EXPECT_TRUE(ReadFile(bad[0]) == c.main);
  }
}

// With a backup whose own check holds, a file whose values fail their check gives way to it; a
// file that carries no check, or a backup that fails its own, keep the rules older files had.
TEST(StoredProfileRecoveryTest, AFileFailingItsCheckGivesWayToABackupThatPassesIts) {
  const std::string checked = Profile("123456", "Minh", "GUI_8");
  const std::string flipped = WithByte(checked, checked.find("123456"), '3');
  const std::string oldStyle = RawFile(R"("avatar0":{"s":"GUI_8"},"gold0":{"s":"323456"},)"
                                       R"("username0":{"s":"Minh"})");
  const std::string uncheckedBackup = RawFile(R"("avatar0":{"s":"GUI_9"},"gold0":{"s":"120000"},)"
                                              R"("username0":{"s":"Lan"})");
  struct Case {
    const char* what;
    std::string main;
    std::string backup;
    int64_t gold;
    const char* name;
    bool setAside;
    bool told;  // the player is told the save was damaged
  };
  const Case cases[] = {
      {"a flipped digit, a checked backup", flipped, kGoodBackup, 120000, "Lan", true, false},
      {"a flipped digit, a backup without a check", flipped, uncheckedBackup, 323456, "Minh", true,
       true},
      {"a flipped digit, a backup failing its check", flipped,
       WithByte(kGoodBackup, kGoodBackup.find("120000"), '9'), 323456, "Minh", true, true},
      {"no check, a checked backup", oldStyle, kGoodBackup, 323456, "Minh", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir("taixiu-profile");
    WriteFile(dir.path() / "prefs.json", c.main);
    WriteFile(dir.path() / "prefs.json.bak", c.backup);
    testing::internal::CaptureStderr();
    {
      FileStoreEngine world(dir.path());
      EXPECT_FALSE(PlayerProfile::CreateIfMissing());
      EXPECT_EQ(LoginResult::gold(), c.gold);
      EXPECT_EQ(LoginResult::userName(), c.name);
      EXPECT_EQ(platform::Prefs::Current()->LoadedUnchecked(), c.told);
      EXPECT_TRUE(LoginResult::Save(0));
    }
    const std::string log = testing::internal::GetCapturedStderr();
    const std::vector<fs::path> bad = BadCopies(dir.path());
    ASSERT_EQ(bad.size(), c.setAside ? 1u : 0u) << log;
    if (c.setAside) {
      EXPECT_TRUE(ReadFile(bad[0]) == c.main);
      EXPECT_NE(log.find("check"), std::string::npos) << log;
    }
  }
}

}  // namespace
