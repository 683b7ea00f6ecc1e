#pragma once

namespace Brivane::Core {

// A table controller's game hooks.
class IGame {
 public:
  virtual ~IGame() = default;
  virtual void StartGame() = 0;
  virtual void EndGame() = 0;
  virtual void CreatePlayer() = 0;
  virtual void CreateGame() = 0;
};

}  // namespace Brivane::Core
