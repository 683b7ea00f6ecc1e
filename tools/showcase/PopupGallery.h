#pragma once

#include <string>
#include <vector>

#include "GameCore/View/SceneBase.h"
#include "platform/Routine.h"

namespace platform {
class Node;
}
namespace Brivane::Popups {
class HouseBanner;
}

namespace Showcase {

// The controller of the popup gallery, a screen for looking at every popup: its buttons open
// one popup each, and left alone it shows them one after another, each for two seconds.
class PopupGallery : public Core::View::SceneBase {
 public:
  static constexpr float kFirstAt = 0.5f;
  static constexpr float kShownSeconds = 2.0f;
  static constexpr float kGapSeconds = 0.5f;

  struct Entry {
    std::string name;
    platform::Node* popup = nullptr;
  };
  std::vector<Entry> entries;
  platform::Node* notice = nullptr;
  platform::Node* messanger = nullptr;
  Brivane::Popups::HouseBanner* banner = nullptr;
  // The gallery's advert counts down for less than it stays, so its close button shows too.
  static constexpr float kAdvertSeconds = 1.2f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Shows entry `index` as its screen would, with sample data.
  void Show(size_t index);
  void Hide(size_t index);
  // The button of an entry: stops the tour and shows that popup.
  void OnEntryClick(size_t index);

  void ShowNotifySystem(const std::string& msg) override;
  void ShowNotifiPopup(std::string titler, std::string content, bool isOne,
                       bool isCloseParent) override;
  void LoadScene() override {}

 private:
  platform::Routine Tour();
};

}  // namespace Showcase
