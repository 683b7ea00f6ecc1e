/*
 * These tests check the preferences service against an in-memory store, and then the static facade
 * that forwards to whichever service is bound. Each service test reads and changes values through
 * the service, and looks into the store to see what a save wrote. Changes stay in the service's
 * memory until Save succeeds, so the two sides can differ in between. The facade tests share one
 * global binding, which their fixture clears after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "platform/MemoryPrefsStore.h"
#include "platform/Prefs.h"

namespace {

using platform::MemoryPrefsStore;
using platform::PrefMap;
using platform::Prefs;
using platform::PrefsService;

// A service over an in-memory store that the test can still inspect.
struct ServiceOverMemory {
  explicit ServiceOverMemory(PrefMap saved = {}) {
    auto owned = std::make_unique<MemoryPrefsStore>(std::move(saved));
    // The raw pointer has to be taken before the move on the next line, which leaves `owned` null.
    store = owned.get();
    service = std::make_unique<PrefsService>(std::move(owned));
  }
  // Non-owning: ownership went to the service, so this pointer must not be used once `service` is
  // reset or replaced.
  MemoryPrefsStore* store;
  std::unique_ptr<PrefsService> service;
};

TEST(PrefsServiceTest, GettersReturnOnlyTheirOwnKindAndOtherwiseTheDefault) {
  ServiceOverMemory prefs(
      {{"gold0", 5000}, {"volume", 0.25f}, {"username0", std::string("Player1234")}});
  const PrefsService& p = *prefs.service;
  EXPECT_EQ(p.GetInt("gold0", -1), 5000);
  // A number of the other kind is not converted: the int 5000 read as a float yields the default
  // -1.5f. The float values used here are exact in binary, so plain equality works.
  EXPECT_EQ(p.GetFloat("gold0", -1.5f), -1.5f);
  EXPECT_EQ(p.GetString("gold0", "def"), "def");
  EXPECT_EQ(p.GetInt("volume", -1), -1);
  EXPECT_EQ(p.GetFloat("volume", -1.5f), 0.25f);
  EXPECT_EQ(p.GetString("volume", "def"), "def");
  EXPECT_EQ(p.GetInt("username0", -1), -1);
  EXPECT_EQ(p.GetFloat("username0", -1.5f), -1.5f);
  EXPECT_EQ(p.GetString("username0", "def"), "Player1234");
  EXPECT_EQ(p.GetInt("absent", -1), -1);
  EXPECT_EQ(p.GetString("absent"), "");
  EXPECT_EQ(prefs.store->SaveCount(), 0) << "loading must not write";
}

TEST(PrefsServiceTest, SetReplacesTheKindAndDeleteRemovesKeys) {
  ServiceOverMemory prefs({{"SOUND", std::string("True")}, {"MUSIC", std::string("False")}});
  PrefsService& p = *prefs.service;
  p.SetInt("SOUND", 1);
  EXPECT_EQ(p.GetString("SOUND", "def"), "def");
  EXPECT_EQ(p.GetInt("SOUND"), 1);

  p.SetString("", "empty keys are keys too");
  EXPECT_TRUE(p.HasKey(""));
  p.DeleteKey("SOUND");
  // Deleting an absent key must have no effect, and MUSIC has to survive both deletions.
  p.DeleteKey("never there");
  EXPECT_FALSE(p.HasKey("SOUND"));
  EXPECT_TRUE(p.HasKey("MUSIC"));
  p.DeleteAll();
  EXPECT_FALSE(p.HasKey("MUSIC"));
  EXPECT_FALSE(p.HasKey(""));
  ASSERT_TRUE(p.Save());
  EXPECT_TRUE(prefs.store->Saved().empty());
}

TEST(PrefsServiceTest, FailedSaveKeepsValuesInMemoryAndALaterSaveStoresThem) {
  ServiceOverMemory prefs({{"gold0", 100}});
  PrefsService& p = *prefs.service;
  p.SetInt("gold0", 250);
  prefs.store->SetFailSaves(true);
  // After the failed save the service holds 250 while the store still holds 100. The later save
  // needs no new SetInt to write the 250.
  EXPECT_FALSE(p.Save());
  EXPECT_EQ(p.GetInt("gold0"), 250);
  EXPECT_EQ(prefs.store->Saved(), (PrefMap{{"gold0", 100}}));

  prefs.store->SetFailSaves(false);
  EXPECT_TRUE(p.Save());
  EXPECT_EQ(prefs.store->Saved(), (PrefMap{{"gold0", 250}}));
}

TEST(PrefsServiceTest, RefusesWhatCouldNotBeStoredAndKeepsThePreviousValue) {
  constexpr std::size_t kText = platform::kMaxPrefTextBytes;
  constexpr std::size_t kKey = platform::kMaxPrefKeyBytes;
  ServiceOverMemory prefs;
  PrefsService& p = *prefs.service;
  p.SetString("t", "old");
  p.SetFloat("f", 1.5f);

  testing::internal::CaptureStderr();
  p.SetString("t", std::string(kText + 1, 'x'));
  EXPECT_EQ(p.GetString("t"), "old");
  // Each bad byte grows to three when repaired, so the limit applies to the repaired text.
  p.SetString("t", std::string(kText / 2, '\xff'));
  // The raw text has only kText / 2 bytes, but repair makes it about 1.5 times kText, so "old" has
  // to survive.
  EXPECT_EQ(p.GetString("t"), "old");
  p.SetFloat("f", std::numeric_limits<float>::quiet_NaN());
  p.SetFloat("f", -std::numeric_limits<float>::infinity());
  EXPECT_EQ(p.GetFloat("f"), 1.5f);
  p.SetInt(std::string(kKey + 1, 'k'), 1);
  EXPECT_FALSE(p.HasKey(std::string(kKey + 1, 'k')));
  const std::string log = testing::internal::GetCapturedStderr();
  // One line for each refused set: two texts, NaN, minus infinity and the long key. The getters
  // and HasKey add none, even for the overlong key.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 5) << log;

  // The limits are inclusive: exactly kText and kKey bytes are accepted, one more is refused.
  p.SetString("t", std::string(kText, 'x'));
  EXPECT_EQ(p.GetString("t").size(), kText);
  p.SetInt(std::string(kKey, 'k'), 1);
  EXPECT_TRUE(p.HasKey(std::string(kKey, 'k')));
  p.SetFloat("f", std::numeric_limits<float>::max());
  EXPECT_EQ(p.GetFloat("f"), std::numeric_limits<float>::max());
}

TEST(PrefsServiceTest, IllFormedUtf8IsRepairedInKeysAndTexts) {
  struct Case {
    std::string raw;
    std::string repaired;
  };
  const std::string r = "\xEF\xBF\xBD";  // U+FFFD
  // A valid but unfinished prefix becomes a single U+FFFD, as with E2 82. Where the second byte
  // cannot follow the first, each byte is replaced separately: E0 80 80 gives three. The literal
  // before "b" is split because a hex escape would otherwise take in the b as another digit. The
  // last case passes its length, since the embedded NUL would end a plain literal.
  const Case cases[] = {
      {"\xff", r},
      {"\x80", r},
      {"a\xC0\xAF"
       "b",
       "a" + r + r + "b"},                  // overlong '/'
      {"\xE0\x80\x80", r + r + r},          // overlong NUL
      {"\xED\xA0\x80", r + r + r},          // UTF-16 surrogate
      {"\xF4\x90\x80\x80", r + r + r + r},  // beyond U+10FFFF
      {"\xE2\x82", r},                      // cut short at the end
      {"\xE2\x82z", r + "z"},               // cut short before ASCII
      {"\xF0\x9F\x8E", r},
      {"\xF5", r},
      {"T\xC3\xA0i X\xE1\xBB\x89u \xF0\x9F\x8E\xB2", "T\xC3\xA0i X\xE1\xBB\x89u \xF0\x9F\x8E\xB2"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.raw));
    ServiceOverMemory prefs;
    PrefsService& p = *prefs.service;
    // Using the raw bytes as both key and text covers both repairs with one call. Lookups and
    // deletion must repair the key too, or the raw spelling would miss the stored entry.
    p.SetString(c.raw, c.raw);
    EXPECT_EQ(p.GetString(c.raw), c.repaired);
    EXPECT_EQ(p.GetString(c.repaired), c.repaired);
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(prefs.store->Saved(), (PrefMap{{c.repaired, c.repaired}}));
    p.DeleteKey(c.raw);
    EXPECT_FALSE(p.HasKey(c.repaired));
  }
}

class PrefsFacadeTest : public testing::Test {
 protected:
  // The bound services are locals of the test body and are already destroyed here, so the global
  // pointer must be cleared before another test can use it.
  void TearDown() override { Prefs::Bind(nullptr); }
};

TEST_F(PrefsFacadeTest, UnboundFacadeReturnsDefaultsSilently) {
  Prefs::Bind(nullptr);
  testing::internal::CaptureStderr();
  Prefs::SetInt("gold0", 5);
  Prefs::SetFloat("f", 1);
  Prefs::SetString("username0", "x");
  Prefs::DeleteKey("gold0");
  Prefs::DeleteAll();
  EXPECT_EQ(Prefs::GetInt("gold0", 7), 7);
  EXPECT_EQ(Prefs::GetFloat("f", 0.5f), 0.5f);
  EXPECT_EQ(Prefs::GetString("username0", "def"), "def");
  EXPECT_FALSE(Prefs::HasKey("gold0"));
  EXPECT_FALSE(Prefs::Save());
  EXPECT_EQ(Prefs::Current(), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(PrefsFacadeTest, FacadeReachesTheBoundServiceUntilAnotherIsBound) {
  ServiceOverMemory first;
  ServiceOverMemory second({{"gold0", 9}});
  Prefs::Bind(first.service.get());
  EXPECT_EQ(Prefs::Current(), first.service.get());
  Prefs::SetInt("gold0", 5);
  Prefs::SetFloat("f", 0.5f);
  Prefs::SetString("username0", "Player1234");
  EXPECT_TRUE(Prefs::HasKey("f"));
  Prefs::DeleteKey("f");
  EXPECT_TRUE(Prefs::Save());
  // "f" was set and deleted before the save, so it never reaches the store.
  EXPECT_EQ(first.store->Saved(),
            (PrefMap{{"gold0", 5}, {"username0", std::string("Player1234")}}));

  Prefs::Bind(second.service.get());
  EXPECT_EQ(Prefs::GetInt("gold0"), 9);
  Prefs::DeleteAll();
  EXPECT_FALSE(second.service->HasKey("gold0"));
  // Rebinding copies nothing, and DeleteAll touched only the second service, so the first still
  // holds 5.
  EXPECT_EQ(first.service->GetInt("gold0"), 5);
  EXPECT_EQ(Prefs::GetString("username0", "none"), "none");
}

}  // namespace
