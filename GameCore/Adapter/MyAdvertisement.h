#pragma once

namespace Core::Adapter {

// The app's full-screen advert hooks. Screens call them at the moments an advert may show;
// until the advertising arrives the calls do nothing.
class MyAdvertisement {
 public:
  static inline bool isShow = false;

  // Asked for each time the lobby opens its quit dialog.
  static void ShowFullWhenExit();
};

}  // namespace Core::Adapter
