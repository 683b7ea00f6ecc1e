#pragma once

#include <string>

#include "platform/RunState.h"

namespace Core::Adapter {

// The app's advert and sharing hooks of the Android plug-in. Each one reaches the plug-in only
// while `isShow` is on, which nothing in the game turns on: with it off they do nothing and the
// two that answer give "" and false.
class MyAdvertisement {
 public:
  // Off at the start of every run.
  static bool& isShow() { return platform::RunState::Current().Get<Switch>().on; }

  // Asked for each time the lobby opens its quit dialog, before the dialog shows.
  static void ShowFullWhenExit();
  static void ShowFullNormal();
  static void ShareFace();
  static void RateGoogle();
  static std::string GetNameEmail();
  static bool CheckConnection();
  static void OpenLink(const std::string& link);
  static void ExitGame();

 private:
  struct Switch {
    bool on = false;
  };
};

}  // namespace Core::Adapter
