#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BrivaneCore/Config/GameStatic.h"
#include "GameCore/Dialog/DialogHandler.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "GameCore/View/SceneBase.h"
#include "platform/Node.h"
#include "support/TestWorld.h"

namespace popup_test {

// Texts that name their own key, so a test sees which key a caption came from.
inline const char* kTexts = R"({
  "en": {"ok": "en:ok", "cancel": "en:cancel", "yes": "en:yes", "no": "en:no",
         "exit_game": "en:exit_game", "dialog_pause": "en:dialog_pause",
         "menu_titler": "en:menu_titler", "exit_lobby": "en:exit_lobby", "setting": "en:setting",
         "thong_ke": "en:thong_ke", "thong_ke_titler": "en:thong_ke_titler", "total": "en:total",
         "dice": "en:dice", "help_titler": "en:help_titler", "profile_titler": "en:profile_titler",
         "input_name_hint": "en:input_name_hint", "user_lenght": "en:user_lenght",
         "notifi": "en:notifi", "gold": "en:gold", "level": "en:level",
         "name_char_refused": "en:name_char_refused",
         "help_content": "en:help_content"},
  "vi": {"help_titler": "vi:help_titler", "help_content": "vi:help_content"}
})";

// A screen controller that only records what the popups ask of it.
class RecordingScene : public Core::View::SceneBase {
 public:
  struct Notice {
    std::string titler, content;
    bool isOne, isCloseParent;
  };
  void Awake() override { Instance() = this; }
  void OnDestroy() override {
    if (Instance() == this) Instance() = nullptr;
  }
  void LoadScene() override { ++loads; }
  void ShowNotifiPopup(std::string titler, std::string content, bool isOne,
                       bool isCloseParent) override {
    notices.push_back({std::move(titler), std::move(content), isOne, isCloseParent});
  }
  void PlayerInfoUpdate() override { ++infoUpdates; }

  int loads = 0;
  int infoUpdates = 0;
  std::vector<Notice> notices;
};

// A headless world with the fixture texts in English, sound on and a recording scene.
class PopupTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  void SetUp() override {
    Core::Model::Helper::Init();
    Core::Model::Helper::Parse(kTexts);
    Core::Model::Helper::lang() = "en";
  }

  // Builds a screen with the recording controller and whatever `build` adds.
  template <class F>
  void BuildScreen(F build) {
    world.Build([&](platform::Node* root) {
      scene = root->AddChild("Controller")->AddComponent<RecordingScene>();
      build(root);
    });
  }

  // Shows a popup as its screen does: holder, popup, then Open().
  template <class T = Core::Dialog::DialogHandler>
  T* Show(platform::Node* popup) {
    auto* dialog = popup->GetComponent<T>();
    dialog->Show();
    return dialog;
  }

  // Runs the frames that cover `seconds` and one frame more, so that a movement of exactly
  // that length has ended.
  void Past(double seconds) { world.Advance(seconds + kFrame); }
  // Runs to one frame before `seconds` have passed.
  void Before(double seconds) { world.Advance(seconds - kFrame); }
  // The same after a tap: the tap's own frame has already moved the popup once.
  void BeforeSinceTap(double seconds) { Before(seconds - kFrame); }

  TestWorld world;
  RecordingScene* scene = nullptr;
};

}  // namespace popup_test
