#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/RunState.h"

namespace platform {
struct Sprite;
struct SpriteSheet;
}  // namespace platform

namespace Core::Manager {

// The game's two sprite sheets, loaded once and kept for the whole run. The first manager
// created survives screen changes; later ones remove themselves.
class LoadSpriteManager : public platform::Component {
 public:
  static LoadSpriteManager*& Instance() {
    return platform::RunState::Current().Instance<LoadSpriteManager>();
  }
  static inline const std::string GUI_SHEET = "GUI";
  static inline const std::string CHIP_SHEET = "CHIP";

  void Awake() override;
  void OnDestroy() override;

  // Loads a sheet into the map unless it is there already.
  void LoadSprite(std::string_view nameSpriteSheet);
  bool IsLoaded(std::string_view nameSpriteSheet) const;

  // The image named `spriteName` of the sheet, loading the sheet first if needed; nullptr when
  // the sheet has no such image. Works before any manager exists, straight from the resources.
  static const platform::Sprite* getSpriteLoaded(std::string_view spriteName,
                                                 std::string_view nameSpriteSheet);

 private:
  std::map<std::string, const platform::SpriteSheet*, std::less<>> dictionarySprite;
};

}  // namespace Core::Manager
