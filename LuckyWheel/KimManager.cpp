#include "LuckyWheel/KimManager.h"

#include "platform/Node.h"
#include "platform/ui/Collider2D.h"

namespace LuckyWheel::Game {

void KimManager::Awake() {
  if (!contact) contact = GetComponent<platform::Collider2D>();
  if (!contact) return;
  // The contact area is part of the needle, so it never outlives this listener.
  contact->onContactBegin.push_back(
      [this](const std::string& otherName) { colliderObjectName = otherName; });
}

}  // namespace LuckyWheel::Game
