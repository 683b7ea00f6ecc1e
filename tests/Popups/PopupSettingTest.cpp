/*
 * Checks that the settings popup reads its two switches from stored text, keeps taps as a draft,
 * and stores and applies them when OK is tapped. Build puts the popup and a music node on one
 * screen, Open shows the popup, and ShowsOn reads a switch by its picture. The effect is then read
 * from SoundManager, the background music and the preferences. The draft belongs to the popup and
 * outlives a cancel, so the tests that open it twice depend on what the first opening left behind.
 */
#include <string>

#include "GameCore/Model/BackgroundMusic.h"
#include "GameCore/Model/SoundManager.h"
#include "Popups/PopupFixture.h"
#include "Popups/PopupSetting.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/Prefs.h"
#include "platform/headless/NullAudio.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Image.h"

namespace popup_test {
namespace {

using Core::Model::SoundManager;
using SourthCard::Popups::PopupSetting;

const std::string kPath = "PopupSettingHolder/PopupSetting/";

class SettingTest : public PopupTest {
 protected:
  // Kept out of SetUp because the first test makes worlds of its own. The music node has to exist
  // before MusicMuted is called, which reaches the audio source through
  // BackgroundMusic::Instance().
  void Build() {
    BuildScreen([&](platform::Node* root) {
      popup = Scenes::Popups::BuildPopupSetting(root);
      platform::Node* music = root->AddChild("Music");
      music->AddComponent<platform::AudioSource>();
      music->AddComponent<Core::Model::BackgroundMusic>();
    });
    setting = popup->GetComponent<PopupSetting>();
  }
  void Open() {
    Show(popup);
    Past(0.3);
  }
  // Which of the two switch pictures a switch shows: true for "on".
  bool ShowsOn(const std::string& name) {
    // The check for either picture comes first. Without it, a wrong or absent picture would simply
    // be taken for "off".
    const auto* sprite = world.Find(kPath + name)->GetComponent<platform::Image>()->sprite;
    EXPECT_TRUE(sprite == setting->listSprSetting[0] || sprite == setting->listSprSetting[1]);
    return sprite == setting->listSprSetting[0];
  }
  bool MusicMuted() { return Core::Model::BackgroundMusic::Instance()->audio->mute(); }

  platform::Node* popup = nullptr;
  PopupSetting* setting = nullptr;
};

TEST_F(SettingTest, SwitchesShowTheStoredSettingsWhenFirstShown) {
  struct Case {
    const char* stored;  // nullptr: never stored
    bool on;
  };
  // Only the word "false", in whatever case, turns a switch off. An absent value and an unknown
  // word such as "banana" both count as on.
  for (const Case& c : {Case{nullptr, true}, Case{"False", false}, Case{"fALSE", false},
                        Case{"True", true}, Case{"banana", true}}) {
    SCOPED_TRACE(c.stored ? c.stored : "absent");
    // The switches take the stored values when first shown, so each row needs a popup that has not
    // been shown yet. The values go in after the new world is made and before its popup is built.
    TestWorld fresh;
    if (c.stored) {
      platform::Prefs::SetString("SOUND", c.stored);
      platform::Prefs::SetString("MUSIC", c.stored);
    }
    platform::Node* p = nullptr;
    fresh.Build([&](platform::Node* root) { p = Scenes::Popups::BuildPopupSetting(root); });
    Show(p);
    auto* s = p->GetComponent<PopupSetting>();
    const auto* on = s->listSprSetting[0];
    EXPECT_EQ(fresh.Find(kPath + "BtnSound")->GetComponent<platform::Image>()->sprite == on, c.on);
    EXPECT_EQ(fresh.Find(kPath + "BtnMusic")->GetComponent<platform::Image>()->sprite == on, c.on);
  }
}

TEST_F(SettingTest, ConfirmStoresBothSwitchesAndAppliesThemAtOnce) {
  Build();
  Open();
  EXPECT_EQ(world.TextOf(kPath + "Titler"), "en:setting");
  ASSERT_TRUE(ShowsOn("BtnSound"));
  ASSERT_TRUE(world.Tap(kPath + "BtnSound"));
  ASSERT_TRUE(world.Tap(kPath + "BtnMusic"));
  EXPECT_FALSE(ShowsOn("BtnSound"));
  EXPECT_FALSE(ShowsOn("BtnMusic"));
  EXPECT_TRUE(SoundManager::isSound());  // nothing applied before OK
  EXPECT_FALSE(MusicMuted());

  // Taken just before OK, so that the rise in the count can only come from confirming.
  const int saves = world.store().SaveCount();
  ASSERT_TRUE(world.Tap(kPath + "BtnOk"));
  EXPECT_FALSE(SoundManager::isSound());
  EXPECT_TRUE(MusicMuted());
  EXPECT_EQ(platform::Prefs::GetString("SOUND"), "False");
  EXPECT_EQ(platform::Prefs::GetString("MUSIC"), "False");
  EXPECT_GT(world.store().SaveCount(), saves);  // flushed, not only changed in memory
  // The popup is still closing right after the tap, so time has to pass before it counts as
  // hidden.
  Past(0.3);
  EXPECT_FALSE(popup->activeSelf());

  // Back on: the music plays again.
  Open();
  ASSERT_TRUE(world.Tap(kPath + "BtnSound"));
  ASSERT_TRUE(world.Tap(kPath + "BtnMusic"));
  ASSERT_TRUE(world.Tap(kPath + "BtnOk"));
  EXPECT_TRUE(SoundManager::isSound());
  EXPECT_FALSE(MusicMuted());
  EXPECT_EQ(platform::Prefs::GetString("SOUND"), "True");
  EXPECT_EQ(platform::Prefs::GetString("MUSIC"), "True");
}

TEST_F(SettingTest, CancelAppliesNothingButTheSwitchesKeepTheirPositionsForTheNextOpening) {
  Build();
  Open();
  ASSERT_TRUE(world.Tap(kPath + "BtnSound"));
  ASSERT_TRUE(world.Tap(kPath + "BtnCancel"));
  Past(0.3);
  EXPECT_TRUE(SoundManager::isSound());
  // Cancel must not write even the old value: the key stays absent.
  EXPECT_FALSE(platform::Prefs::HasKey("SOUND"));

  Open();
  // The second opening shows the draft left by the cancelled one and does not read the settings
  // again. The sound is still on, yet the switch says off, and OK then stores "False" without
  // another tap on the switch.
  EXPECT_FALSE(ShowsOn("BtnSound"));
  ASSERT_TRUE(world.Tap(kPath + "BtnOk"));
  EXPECT_EQ(platform::Prefs::GetString("SOUND"), "False");
  EXPECT_FALSE(SoundManager::isSound());
}

TEST_F(SettingTest, SwitchClickFollowsTheSoundInForceNotTheSwitchShown) {
  Build();
  Open();
  int plays = world.audio().playCount();
  ASSERT_TRUE(world.Tap(kPath + "BtnSound"));  // on -> off: still clicks, sound is in force
  EXPECT_EQ(world.audio().playCount(), plays + 1);
  world.Advance(0.2);
  ASSERT_TRUE(world.Tap(kPath + "BtnOk"));  // applies "off"
  Past(0.3);
  Open();
  // Counted afresh, because the tap on OK made a sound of its own before "off" took effect.
  plays = world.audio().playCount();
  ASSERT_TRUE(world.Tap(kPath + "BtnSound"));  // off -> on: silent, sound is off until OK
  EXPECT_EQ(world.audio().playCount(), plays);
}

}  // namespace
}  // namespace popup_test
