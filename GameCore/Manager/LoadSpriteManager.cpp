/*
 * Caches sprite sheets by name in a map that fills on demand. Awake claims the shared instance and
 * loads both named sheets up front; getSpriteLoaded goes through that instance's map, or asks the
 * resources directly when there is no instance but an engine is running.
 */
#include "GameCore/Manager/LoadSpriteManager.h"

#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Resources.h"

namespace Core::Manager {

void LoadSpriteManager::Awake() {
  if (Instance() && Instance() != this) {
    node()->Destroy();
    return;
  }
  Instance() = this;
  LoadSprite(GUI_SHEET);
  LoadSprite(CHIP_SHEET);
  engine().DontDestroyOnLoad(node());
}

void LoadSpriteManager::OnDestroy() {
  if (Instance() == this) Instance() = nullptr;
}

void LoadSpriteManager::LoadSprite(std::string_view nameSpriteSheet) {
  if (IsLoaded(nameSpriteSheet)) return;
  // The resources report a missing sheet themselves.
  dictionarySprite.emplace(std::string(nameSpriteSheet),
                           platform::Resources::LoadSheet(nameSpriteSheet));
}

bool LoadSpriteManager::IsLoaded(std::string_view nameSpriteSheet) const {
  // The key decides, not the pointer: a name stored with a null sheet counts as loaded and is not
  // requested again.
  return dictionarySprite.find(nameSpriteSheet) != dictionarySprite.end();
}

const platform::Sprite* LoadSpriteManager::getSpriteLoaded(std::string_view spriteName,
                                                           std::string_view nameSpriteSheet) {
  const platform::SpriteSheet* sheet = nullptr;
  if (Instance()) {
    Instance()->LoadSprite(nameSpriteSheet);
    // LoadSprite has just made sure of an entry, so find cannot return end() here, though the
    // pointer in it may be null.
    sheet = Instance()->dictionarySprite.find(nameSpriteSheet)->second;
  } else if (platform::Engine::TryCurrent()) {
    sheet = platform::Resources::LoadSheet(nameSpriteSheet);
  }
  return sheet ? sheet->Find(spriteName) : nullptr;
}

}  // namespace Core::Manager
